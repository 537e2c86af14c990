// The quotation search: no criterion refused with the focus on the description, the person
// condition unless the user holds behaviour 138, the supplier, product and description
// conditions, and the outputs the quotation window reads.

#include "client/purchasing/UfrmProcura_CO_Cotacao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Opens the quotation search, fills its criteria, clicks its real buttons and reads the outcome
// back as the properties its caller would use. The rows here supply the status, the parameter and
// the product the criteria refer to. Each expected select is put together from the shared prefixes
// below plus the conditions that the filled criteria add. Pickers are replaced by substitute
// windows whose handlers check what the search passed in and set the selection it reads back.
const QString kPCT_Fixture = QStringLiteral(R"(
INSERT INTO CO_Status_Cotacao (ID_Status_Cotacao, Descricao_Status_Cotacao) VALUES (1, 'Em Digitação'), (5, 'Reprovada');
INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Compra_Improdutiva) VALUES (1, 4);
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (40, 'LUVA DE RASPA', 'PR');
)");

const QString kPCT_Base = QStringLiteral("Select *  From CO_Cotacao  Where ID_Empresa = 1");
// Expected right after the base and before the typed criteria, for a user without behaviour 138.
// The selects are compared as whole strings, so its place matters too.
const QString kPCT_Pessoa = QStringLiteral(" and (ID_Resp_Inclusao = 1 or ID_Resp_Aprovacao_Cotacao = 1)");

class ProcuraCOCotacao : public RegistroTeste {
protected:
    ProcuraCOCotacao() : RegistroTeste(kPCT_Fixture) {}
    Modals modals;
};

} // namespace

TEST_F(ProcuraCOCotacao, SemCriterio_RecusaComFocoNaDescricao_FecharSemFiltrar)
{
    auto w = abrir<TfrmProcura_CO_Cotacao>();
    EXPECT_EQ(w->windowTitle(), "Procura de Cotações");
    // Blanks alone do not count as a criterion, so this is refused like an empty field.
    w->edtDescricao_Geral->setText(QStringLiteral("   "));
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->edtDescricao_Geral->hasFocus());
    EXPECT_FALSE(w->property("Faz_Novo_Filtro").toBool());
    EXPECT_EQ(w->property("Sentenca_SQL").toString(), "");
}

TEST_F(ProcuraCOCotacao, Criterios_FornecedorProdutoDescricaoEStatus)
{
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    JanelaSubstituta produtos(QStringLiteral("TfrmCE_Procura_Produto"));
    auto w = abrir<TfrmProcura_CO_Cotacao>();
    modals.expect<QDialog>("TfrmProcura_Terceiro_Grid", [&](QDialog &j) {
        // The allowed third party types are already set on the picker when its handler runs.
        EXPECT_EQ(j.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({2, 3, 4}));
        j.setProperty("ID_Terceiro_Selecionado", 77);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Papelaria Beta"));
    });
    click(w.get(), "btnProcura_Terceiro");
    modals.expect<QDialog>("TfrmCE_Procura_Produto", [&](QDialog &j) {
        EXPECT_TRUE(j.property("Somente_Materiais_Improdutivos").toBool());
        // Only the id is handed back here; the text "LUVA DE RASPA" checked below comes from
        // product 40 of the fixture. The supplier's name, by contrast, is passed by its picker.
        j.setProperty("ID_Produto_Selecionado", 40);
    });
    click(w.get(), "btnProcura_Produto");
    modals.verify();
    EXPECT_EQ(w->edtFornecedor->text(), "Papelaria Beta");
    EXPECT_EQ(w->edtProduto->text(), "LUVA DE RASPA");
    w->edtDescricao_Geral->setText(QStringLiteral(" tub "));
    w->dblkpStatus_Cotacao->setKeyValue(vx::Value(5));
    // With only an end date there is no lower bound, and the time 23:59:59 keeps the whole of 31
    // January in.
    w->edtFinal_Inclusao->setDate(QDate(2024, 1, 31));
    click(w.get(), "btnFiltrar");
    EXPECT_FALSE(w->isVisible());
    // The conditions follow a fixed order (date, supplier, product, description, status), not the
    // order of filling in. The description is trimmed, so " tub " becomes '%tub%'.
    EXPECT_EQ(w->property("Sentenca_SQL").toString(),
              kPCT_Base + kPCT_Pessoa
                  + " and Data_Inclusao_Cotacao <= '20240131 23:59:59'"
                    " and ID_Cotacao in (Select Distinct ID_Cotacao  From CO_Cotacao_Item_Terceiro  Where ID_Terceiro = 77)"
                    " and ID_Cotacao in (Select ID_Cotacao  From CO_Cotacao_Item  Where ID_Produto = 40)"
                    " and Descricao_Geral_Cotacao like '%tub%' and ID_Status_Cotacao = 5");
    EXPECT_TRUE(w->property("Faz_Novo_Filtro").toBool());
    EXPECT_EQ(w->property("ID_Terceiro").toInt(), 77);
}

TEST_F(ProcuraCOCotacao, Comportamento138_TodasAsCotacoesDaEmpresa)
{
    // Granted before the window opens; the expected select then goes from the base straight to the
    // quotation number, with no person condition.
    session.server.grant({}, {138});
    auto w = abrir<TfrmProcura_CO_Cotacao>();
    w->edtCotacao->setValue(vx::Decimal(7));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL, kPCT_Base + " and ID_Cotacao = 7");
}

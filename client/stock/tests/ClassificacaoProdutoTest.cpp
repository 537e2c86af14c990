// The product classification registers: typed group and subgroup codes and when they may be
// typed, the product types with their defaults and the parameters locked while browsing, and
// the rights the server asks for their changes.

#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Grupo_Produto.h"
#include "client/stock/UfrmCE_SubGrupo_Produto.h"
#include "client/stock/UfrmCE_Tipo_Produto.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

using namespace vx::test;

namespace {

// Type 20 belongs to company 2 and must stay out of the list. Types 10 and 11 share group 1 but
// have subgroups 2 and 1, so ordering by subgroup gives 11, 10, the reverse of the code order.
const QString kClassificacaoFixture = QStringLiteral(R"(
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Laminados a Frio'), (7, 'Não Produtivos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES (2, 'Bobina'), (1, 'Chapa');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Controle_de_SkipLote, Descr_Editavel_CadProduto)
VALUES (10, 1, 1, 2, 'Bobina a Frio', 'BOBINA', 'S', 'N', 'N'), (11, 1, 1, 1, 'Chapa a Frio', 'CHAPA', 'S', 'N', 'N'),
       (20, 2, 1, 1, 'Chapa da Filial', 'CHAPA', 'S', 'N', 'N');
)");

class ClassificacaoProduto : public RegistroTeste {
protected:
    ClassificacaoProduto() : RegistroTeste(kClassificacaoFixture)
    {
        // The tests that save depend on these menu items; the last test shows the same save
        // refused in a session that was granted none.
        session.server.grant({"CE_Grupo_Produtos", "CE_SubGrupos_Produtos", "CE_Tipo_Produto"});
    }
};

} // namespace

// Insert opens the code field and edit keeps it closed, since the code is what identifies the
// group. The last insert, by Ctrl+I, checks that the field opens again after an edit was
// cancelled.
TEST_F(ClassificacaoProduto, Grupo_CodigoDigitadoNaInclusao_SomenteLeituraNaAlteracao)
{
    Modals modals;
    // The script is registered before open(), which runs it against the window; the query after
    // open() relies on that script having finished. It ends with reject(), so that the window
    // closes.
    modals.expect<TfrmCE_Grupo_Produto>("TfrmCE_Grupo_Produto", [&](TfrmCE_Grupo_Produto &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Grupos de Produtos");
        EXPECT_EQ(coluna(w.cdsCE_Grupo_Produto, "ID_Grupo_Produto"), QStringList({"1", "7"}));
        click(&w, "btnIncluir");
        EXPECT_TRUE(w.edtCodigo->isEnabled());
        typeText(w.edtCodigo, "9");
        typeText(&w, "dbedtDescricao_Grupo_Produto", "Especiais");
        click(&w, "btnconfirmar");
        EXPECT_TRUE(w.Atualizacao_OK);
        click(&w, "btnAlterar");
        EXPECT_FALSE(w.edtCodigo->isEnabled()) << "an existing group keeps its code";
        click(&w, "btnCancelar");
        pressKeys(&w, QKeySequence("Ctrl+I"));
        EXPECT_TRUE(w.edtCodigo->isEnabled());
        w.reject();
    });
    vx::WindowRegistry::instance().open("TfrmCE_Grupo_Produto", nullptr);
    EXPECT_EQ(servidor("SELECT Descricao_Grupo_Produto FROM CE_Grupo_Produto WHERE ID_Grupo_Produto = 9"), "Especiais");
}

// Follows the code field through its whole cycle: closed while browsing, open on insert, closed by
// cancel, still open after a refused save, closed by a good one and closed during edit.
TEST_F(ClassificacaoProduto, SubGrupo_CodigoAbertoDaInclusaoAteConfirmarOuCancelar)
{
    Modals modals;
    modals.expect<TfrmCE_SubGrupo_Produto>("TfrmCE_SubGrupo_Produto", [&](TfrmCE_SubGrupo_Produto &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Sub-Grupos de Produtos");
        EXPECT_EQ(coluna(w.cdsCE_SubGrupo_Produto, "ID_SubGrupo_Produto"), QStringList({"1", "2"}));
        EXPECT_FALSE(w.edtCodigo->isEnabled());
        pressKeys(&w, QKeySequence("Ctrl+I"));
        EXPECT_TRUE(w.edtCodigo->isEnabled());
        // In these windows Ctrl+C cancels the edit, and the code field has to close with it.
        pressKeys(&w, QKeySequence("Ctrl+C"));
        EXPECT_FALSE(w.edtCodigo->isEnabled());

        click(&w, "btnIncluir");
        // Only the code is typed, so the description is the missing field that the message names.
        typeText(w.edtCodigo, "12");
        // A save refused for a missing field leaves the code open to correction.
        messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\r"
                                     "Preencha o campo Descrição do Sub-Grupo antes de prosseguir");
        pressKeys(&w, QKeySequence("Ctrl+S"));
        messages.verify();
        EXPECT_TRUE(w.edtCodigo->isEnabled());
        replaceText(&w, "dbedtDescricao_SubGrupo_Produto", "Servicos");
        pressKeys(&w, QKeySequence("Ctrl+S"));
        EXPECT_TRUE(w.Atualizacao_OK);
        EXPECT_FALSE(w.edtCodigo->isEnabled());
        click(&w, "btnAlterar");
        EXPECT_FALSE(w.edtCodigo->isEnabled());
        w.reject();
    });
    vx::WindowRegistry::instance().open("TfrmCE_SubGrupo_Produto", nullptr);
    EXPECT_EQ(servidor("SELECT Descricao_SubGrupo_Produto FROM CE_SubGrupo_Produto WHERE ID_SubGrupo_Produto = 12"), "Servicos");
}

// The parameters follow the window's state: disabled while browsing, enabled by insert and by
// edit, disabled again by save and by cancel. In between, the defaults of a new row are read
// before anything is typed.
TEST_F(ClassificacaoProduto, Tipo_ValoresDoNovo_ParametrosTravadosNaNavegacao)
{
    Modals modals;
    modals.expect<TfrmCE_Tipo_Produto>("TfrmCE_Tipo_Produto", [&](TfrmCE_Tipo_Produto &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Tipos de Produtos");
        // The company's types, by group and subgroup.
        EXPECT_EQ(coluna(w.cdsCE_Tipo_Produto, "ID_Tipo_Produto"), QStringList({"11", "10"}));
        // The size is asserted first because the loops below would pass without checking anything
        // on an empty list, and first() further down needs an element.
        ASSERT_EQ(w.Controles_de_Edicao.size(), 8);
        for (QWidget *c : w.Controles_de_Edicao)
            EXPECT_FALSE(c->isEnabled()) << describe(c).toStdString();

        click(&w, "btnIncluir");
        EXPECT_TRUE(w.edtCodigo->hasFocus());
        for (QWidget *c : w.Controles_de_Edicao)
            EXPECT_TRUE(c->isEnabled()) << describe(c).toStdString();
        // Reads the dataset's current row, which at this point is the one just inserted, so the
        // values are defaults and not input.
        auto campo = [&](const char *nome) { return w.cdsCE_Tipo_Produto.fieldByName(nome)->asString(); };
        EXPECT_EQ(campo("ID_Empresa"), "1");
        EXPECT_EQ(campo("Controle_de_SkipLote"), "N");
        EXPECT_EQ(campo("Controle_por_Lote"), "N");
        EXPECT_EQ(campo("Descr_Editavel_CadProduto"), "N");
        EXPECT_EQ(campo("Ativo_Imobilizado"), "N");
        EXPECT_EQ(campo("Validacao_Dimensional_de_Largura"), "S");
        EXPECT_EQ(campo("Aplicacao_Processo_Produtivo"), "");

        typeText(w.edtCodigo, "30");
        escolher(find<QComboBox>(&w, "dblkpID_Grupo_Produto"), "Não Produtivos");
        typeText(&w, "dbedtDescricao_Tipo_Produto", "Material de Consumo");
        typeText(w.edtDescricao_Resumida, "MATERIAL");
        // Changes a default of N, so the saved S shows that the choice reached the row.
        escolher(find<QComboBox>(&w, "dbcbDescr_Editavel_CadProduto"), "Sim");
        // Return sent to the window confirms the row, as the button does in the other tests.
        pressKey(&w, Qt::Key_Return);
        EXPECT_TRUE(w.Atualizacao_OK);
        for (QWidget *c : w.Controles_de_Edicao)
            EXPECT_FALSE(c->isEnabled()) << describe(c).toStdString();

        pressKeys(&w, QKeySequence("Ctrl+A"));
        // Edit starts at the short description, while insert started at the code.
        EXPECT_TRUE(w.edtDescricao_Resumida->hasFocus());
        EXPECT_TRUE(w.Controles_de_Edicao.first()->isEnabled());
        pressKey(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.Controles_de_Edicao.first()->isEnabled());
        w.reject();
    });
    vx::WindowRegistry::instance().open("TfrmCE_Tipo_Produto", nullptr);
    // One string checks five columns: company 1, group 7 chosen by its description, S picked for
    // the editable description, then the untouched defaults N for lot control and S for the width
    // check. A null in any of them would make the whole SQL concatenation null and fail the
    // comparison.
    EXPECT_EQ(servidor("SELECT ID_Empresa || ID_Grupo_Produto || Descr_Editavel_CadProduto || Controle_por_Lote || "
                       "Validacao_Dimensional_de_Largura FROM CE_Tipo_Produto WHERE ID_Tipo_Produto = 30"),
              "17SNS");
}

TEST_F(ClassificacaoProduto, SemOItemDeMenu_OServidorRecusaAGravacao)
{
    // A second session over the same rows, with no menu items granted. The final count is read
    // from this session's own server, not from the fixture's.
    ClientSession semDireito(kClassificacaoFixture);
    Modals modals;
    modals.expect<TfrmCE_Grupo_Produto>("TfrmCE_Grupo_Produto", [&](TfrmCE_Grupo_Produto &w) {
        click(&w, "btnIncluir");
        typeText(w.edtCodigo, "9");
        typeText(&w, "dbedtDescricao_Grupo_Produto", "Especiais");
        // The window lets the user insert and type without the right; the refusal comes only when
        // the row is sent. The message is registered before the click that causes it.
        messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
        click(&w, "btnconfirmar");
        messages.verify();
        EXPECT_FALSE(w.Atualizacao_OK);
        w.reject();
    });
    vx::WindowRegistry::instance().open("TfrmCE_Grupo_Produto", nullptr);
    EXPECT_EQ(semDireito.server.value("SELECT COUNT(*) FROM CE_Grupo_Produto WHERE ID_Grupo_Produto = 9"), "0");
}

// The receipt search: a criterion is asked for, the receipt number is a whole number sent as
// one, the periods reach the end of their last day, the partner company's receipts come too,
// the lines' criteria, and a typed description quoted.

#include "client/purchasing/UfrmProcura_CO_Recebimento.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "tests/support/Ui.h"

#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1, its partner 51 and company 2. Receipts 12 (entered 31/03/2024 at 18:00, a line of
// order 500 item 1 described "Chapa d'aço", entry type 11) and 13 of the partner (entered in
// April); 14 of company 2.
const QString kPRC_Fixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz'), (2, 'Filial'), (51, 'Parceira');
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 51);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (3003, 1, 'Usinas Siderúrgicas');
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação'), (2, 'Ativo');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 11, '101', 'E', 'Compra para Industrialização', 'S', 'N'),
  (1, 18, '000', 'E', 'Aquisição de Serviço', 'S', 'S');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (2702, 'BOBINA SAE 1008', 'TON');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES
  (12, 1, 3003, 3003, '1', 9101, '2024-03-28 00:00:00', '2024-03-31 18:00:00', 1),
  (13, 51, 3003, 3003, '1', 9102, '2024-04-01 00:00:00', '2024-04-02 09:00:00', 2),
  (14, 2, 3003, 3003, '1', 9103, '2024-03-28 00:00:00', '2024-03-30 09:00:00', 1);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Entrada_Saida,
  ID_Produto, Descricao_Compl_Item) VALUES (12, 1, 1, 500, 1, 11, 2702, 'Chapa d''aço'), (14, 1, 2, 500, 1, 11, 2702, 'Chapa d''aço');
)");

// Opens the receipt search as a user of company 1 and judges each select by running it on the
// fixture rows, not only by its text.
class ProcuraRecebimento : public RegistroTeste {
protected:
    ProcuraRecebimento() : RegistroTeste(kPRC_Fixture, 1, 1)
    {
        session.server.grant({"CO_Recebimento"});
        // Company 2 is allowed as well, so when receipt 14 is left out below, it is the select
        // that excludes it and not a missing permission.
        session.server.allowCompanies({1, 2, 51});
    }
    // Hides the base class's template of the same name, so the tests need not repeat the window
    // type.
    std::unique_ptr<TfrmProcura_CO_Recebimento> abrir() { return RegistroTeste::abrir<TfrmProcura_CO_Recebimento>(); }
    // The receipts the select finds, as the receipt window would list them.
    static QString encontrados(const QString &sentenca)
    {
        // Returns the count and the sum of the receipt ids, which is enough to tell the receipts
        // apart: "1:12" is receipt 12 alone, and "2:25" is 12 and 13 together.
        return Select_Generico_Valor_SCO(QStringLiteral("Select Count(*) From (") + sentenca + QStringLiteral(") X")).trimmed() + QLatin1Char(':')
               + Select_Generico_Valor_SCO(QStringLiteral("Select Sum(ID_Recebimento) From (") + sentenca + QStringLiteral(") X")).trimmed();
    }
};

} // namespace

TEST_F(ProcuraRecebimento, AskForACriterion_AndAWholeReceiptNumberSentAsANumber)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Procura de Recebimento");
    messages.expect(Information, "Informe um Critério de Seleção!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());

    // The text must be a number as a whole; the leading 12 is not taken on its own. The refusal
    // leaves the window open and no select for the caller.
    typeText(w->edtID_Recebimento, QStringLiteral("12a"));
    messages.expect(Information, "Informe um número de Recebimento válido!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->property("Sentenca_SQL").toString().isEmpty());

    // Blanks around the number are accepted and dropped, and the condition compares with a plain
    // 12, without quotes.
    replaceText(w->edtID_Recebimento, QStringLiteral(" 12 "));
    click(w.get(), "btnFiltrar");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->Sentenca_SQL.contains(QStringLiteral("A.ID_Recebimento = 12")));
    EXPECT_EQ(w->property("Sentenca_SQL").toString(), w->Sentenca_SQL);
    EXPECT_EQ(encontrados(w->Sentenca_SQL), "1:12");
}

TEST_F(ProcuraRecebimento, ThePeriodsReachTheEndOfTheDay_ThePartnersReceiptsCome_AnOrderItemAloneAddsNothing)
{
    auto w = abrir();
    w->edtInicial_Entrada->setDate(QDate(2024, 3, 1));
    // Receipt 12 entered on this last day at 18:00, so an end at midnight would lose it. Receipt
    // 13 entered on 2 April and stays out.
    w->edtFinal_Entrada->setDate(QDate(2024, 3, 31));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(encontrados(w->Sentenca_SQL), "1:12");

    w = abrir();
    // The same day at both ends is a valid period. It finds receipt 13, issued on 1 April, which
    // belongs to partner company 51.
    w->edtFinal_Emissao->setDate(QDate(2024, 4, 1));
    w->edtInicial_Emissao->setDate(QDate(2024, 4, 1));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(encontrados(w->Sentenca_SQL), "1:13");

    // Every receipt of the company and of its partner; company 2's not.
    w = abrir();
    // An item number means nothing without its order, so it passes as a criterion but adds no
    // condition, and the select returns all receipts of companies 1 and 51.
    w->edtPedido_Compra_Item->setValue(vx::strToDecimal("1"));
    click(w.get(), "btnFiltrar");
    EXPECT_FALSE(w->Sentenca_SQL.contains(QStringLiteral("ID_Pedido_Compra_Item")));
    EXPECT_EQ(encontrados(w->Sentenca_SQL), "2:25");

    w = abrir();
    // Receipts 12 and 14 both have a line for order 500 item 1; only 12 is found, because 14
    // belongs to company 2.
    w->edtPedido_Compra->setValue(vx::strToDecimal("500"));
    w->edtPedido_Compra_Item->setValue(vx::strToDecimal("1"));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(encontrados(w->Sentenca_SQL), "1:12");
}

TEST_F(ProcuraRecebimento, AServiceEntryTypeSearchesTheDescription_ApostropheQuoted)
{
    auto w = abrir();
    // A product is chosen first, to show that switching to a service entry type discards it.
    w->ID_Produto = 2702;
    w->edtProduto->setText(QStringLiteral("BOBINA SAE 1008"));
    EXPECT_TRUE(w->edtDescricao_Complementar->isHidden());
    // Type 18 is marked as a service in the fixture, so the complementary description takes the
    // place of the product field and its button.
    w->dblkpTipo_Entrada->setKeyValue(vx::Value(qint64(18)));
    EXPECT_FALSE(w->edtDescricao_Complementar->isHidden());
    EXPECT_TRUE(w->edtProduto->isHidden());
    EXPECT_TRUE(w->btnProcura_Produto->isHidden());
    // The id is cleared along with the text; a product left behind in a hidden field would still
    // narrow the search.
    EXPECT_EQ(w->ID_Produto, 0);
    EXPECT_TRUE(w->edtProduto->text().isEmpty());
    // Back to a goods entry type: the description is cleared.
    w->edtDescricao_Complementar->setText(QStringLiteral("perdida"));
    w->dblkpTipo_Entrada->setKeyValue(vx::Value(qint64(11)));
    EXPECT_TRUE(w->edtDescricao_Complementar->text().isEmpty());
    EXPECT_FALSE(w->edtProduto->isHidden());
    w->dblkpTipo_Entrada->setKeyValue(vx::Value(qint64(18)));
    w->edtDescricao_Complementar->setText(QStringLiteral("d'aço"));
    // Receipt 12's line has entry type 11, so type 18 is removed before filtering. The description
    // is then set again and is the criterion under test.
    w->dblkpTipo_Entrada->setKeyValue(vx::Value());
    w->edtDescricao_Complementar->setText(QStringLiteral("d'aço"));
    click(w.get(), "btnFiltrar");
    // The apostrophe is doubled inside the literal, and the select then really finds the line
    // "Chapa d'aço" of receipt 12. Receipt 14 has the same text but belongs to company 2.
    EXPECT_TRUE(w->Sentenca_SQL.contains(QStringLiteral("like '%d''aço%'")));
    EXPECT_EQ(encontrados(w->Sentenca_SQL), "1:12");
}

// The processing returns of a receipt: the series looked up for a typed exit invoice (the
// receipt's supplier, an ordinary series, an issued invoice on a 901 or 905 exit), the confirm
// that names every invoice not found and applies nothing then, the apply, cancel and delete, and
// a receipt that may not change.

#include "client/purchasing/UfrmCO_Recebimento_Retorno.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBGrid.h"

#include <QPushButton>

using namespace vx::test;

namespace {

// Receipt 12 of supplier 3003 being entered. Exit types S-901 (41), S-905 (45), S-101 (42).
// Series 1 ordinary, 2 special. Invoices to 3003: 500 (series 1, issued, on S-901), 501 on S-905,
// 502 on S-101, 503 cancelled (status 5), 504 of the special series; 505 to supplier 3004.
const QString kRR_Fixture = QStringLiteral(R"(
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Única', '2016-01-01', NULL),
  (2, 1, 'Especial', '2016-01-01', 'E');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (1, 41, '901', 'S', 'Remessa para industrialização'), (1, 45, '905', 'S', 'Remessa para depósito'), (1, 42, '101', 'S', 'Venda');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento) VALUES (12, 1, 3003, 1);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento) VALUES (1, 500, 1, 3003, 3),
  (1, 501, 1, 3003, 3), (1, 502, 1, 3003, 3), (1, 503, 1, 3003, 5), (2, 504, 1, 3003, 3), (1, 505, 1, 3004, 3);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida) VALUES (1, 500, 1, 1, 41),
  (1, 501, 1, 1, 45), (1, 502, 1, 1, 42), (1, 503, 1, 1, 41), (2, 504, 1, 1, 41), (1, 505, 1, 1, 41);
)");

// The tests write to the window's dataset and then compare it with what the server holds, because
// edits stay local until the confirm.
class Recebimento_Retorno : public RegistroTeste {
protected:
    // The 7 appears twice and has to agree: the behaviour rows are built for the same user number
    // that the session is opened with.
    Recebimento_Retorno() : RegistroTeste(kRR_Fixture + Comportamentos_Usuario({66}, 7), 1, 7) { session.server.grant({"CO_Recebimento"}); }

    // Both properties are set before the window is shown, since the receipt's rows and the state
    // of the buttons are already in place when this returns.
    std::unique_ptr<TfrmCO_Recebimento_Retorno> abrir(bool permite = true)
    {
        auto w = std::make_unique<TfrmCO_Recebimento_Retorno>(&session.main());
        w->setProperty("ID_Recebimento", 12);
        w->setProperty("Permite_Alteracao", permite);
        showWindow(w.get());
        return w;
    }
    // Writes the field and not the grid cell. The series lookup answers to the change of the
    // field, so no focus or key press is needed.
    static void digitar(TfrmCO_Recebimento_Retorno &w, int nota)
    {
        w.cdsCO_Recebimento_Retorno.fieldByName("ID_Nota_Fiscal")->setAsInteger(nota);
    }
    // Counts the stored rows of every receipt; the fixture starts with none.
    QString servidor() { return session.server.value("SELECT COUNT(*) FROM CO_Recebimento_Retorno"); }
};

} // namespace

TEST_F(Recebimento_Retorno, ATypedInvoiceTakesItsSeries_OneThatDoesNotQualifyIsClearedAndNamed)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Retorno Beneficiamento");
    click(w.get(), "btnAlterar_Item");
    vx::ClientDataSet &ds = w->cdsCO_Recebimento_Retorno;
    // One invoice for each accepted exit, 901 and 905. Both are typed into the same row, the
    // second over the first.
    for (int nota : {500, 501}) {
        digitar(*w, nota);
        EXPECT_EQ(ds.fieldByName("ID_Serie")->asInteger(), 1) << nota;
    }
    for (int nota : {502, 503, 504, 505}) {
        // The series left by the previous invoice is removed first, so that the 1 found for 501
        // cannot stand in for a failed lookup. An empty series is the 0 in the message.
        ds.fieldByName("ID_Serie")->clear();
        // Each number fails for one reason only: 502 has exit 101, 503 is in status 5, 504 is of
        // the special series and 505 belongs to supplier 3004.
        messages.expect(Information, QStringLiteral("As seguintes notas fiscais informadas não pertencem a este terceiro, ou o tipo de operação "
                                                    "não confere: \r Série: 0  -   NF: %1\r")
                                         .arg(nota));
        digitar(*w, nota);
        messages.verify();
        EXPECT_TRUE(ds.fieldByName("ID_Nota_Fiscal")->isNull()) << nota;
    }
}

TEST_F(Recebimento_Retorno, TheConfirmNamesEveryInvoiceNotFound_AndAppliesNothing)
{
    // The rows are stored before the window opens, so they arrive as existing returns and no
    // typing has checked them. Neither 123 nor 456 is among the fixture's invoices.
    session.server.exec("INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES"
                        " (12, 1, 123, 10), (12, 1, 456, 20);");
    auto w = abrir();
    click(w.get(), "btnAlterar_Item");
    // Both rows are stored with series 1, yet the text says 0: the confirm looks each series up
    // again and overwrites it before it reports. The text is compared exactly, including the
    // second number's six digits.
    messages.expect(Information, "As seguintes notas fiscais informadas não pertencem a este terceiro, ou o tipo de operação não confere: \r"
                                 " Série: 0  -   NF: 123\r Série: 0  -   NF: 000456\r");
    click(w.get(), "btnConfirmar_Item");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_TRUE(w->btnConfirmar_Item->isEnabled());
    // The sum 1 + 1 shows that the server still has the old series; had the confirm's zeros been
    // applied, it would be 0.
    EXPECT_EQ(session.server.value("SELECT SUM(ID_Serie) FROM CO_Recebimento_Retorno"), "2");

    // Cancel discards the series the confirm wrote.
    click(w.get(), "btnCancelar_Item");
    EXPECT_FALSE(w->btnConfirmar_Item->isEnabled());
    // The dataset is back to the stored values, so a later edit does not start from the zeros.
    EXPECT_EQ(coluna(w->cdsCO_Recebimento_Retorno, "ID_Serie"), QStringList({"1", "1"}));
}

TEST_F(Recebimento_Retorno, FoundInvoicesAreApplied_AndDeletedAtOnce)
{
    auto w = abrir();
    click(w.get(), "btnAlterar_Item");
    vx::ClientDataSet &ds = w->cdsCO_Recebimento_Retorno;
    // The receipt has no returns yet, so the edit button must already have left a row that can be
    // typed into; only the second return needs an append.
    digitar(*w, 500);
    ds.fieldByName("Valor_Mercadoria_Retorno")->setAsString("350,00");
    ds.post();
    ds.append();
    digitar(*w, 501);
    // The second row has not been posted when the button is clicked. The count of 2 shows that the
    // confirm takes the pending row along.
    click(w.get(), "btnConfirmar_Item");
    EXPECT_EQ(servidor(), "2");
    EXPECT_EQ(session.server.value("SELECT Valor_Mercadoria_Retorno FROM CO_Recebimento_Retorno WHERE ID_Nota_Fiscal = 500").toDouble(), 350.0);
    EXPECT_FALSE(w->btnConfirmar_Item->isEnabled());
    EXPECT_TRUE(w->btnAlterar_Item->isEnabled());

    // The delete works on the current row, so the cursor is placed first. One row is gone from the
    // server after the answer, with no further confirm.
    ds.first();
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor(), "1");
}

// The receipt number is the same as in the other tests; only the permission property differs, and
// it alone must hold the buttons and the grid off.
TEST_F(Recebimento_Retorno, AReceiptThatMayNotChange_KeepsTheButtonsOff)
{
    auto w = abrir(false);
    EXPECT_FALSE(w->btnAlterar_Item->isEnabled());
    EXPECT_FALSE(w->btnExcluir->isEnabled());
    EXPECT_FALSE(w->dbgRetorno->isEnabled());
}

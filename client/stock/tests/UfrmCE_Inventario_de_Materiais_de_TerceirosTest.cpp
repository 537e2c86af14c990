// The inventory of material held for third parties by base date: the owner picker, the checks
// and their messages, the technical-sheet checks, the lines with their running balance, and
// the printed report.

#include "client/stock/UfrmCE_Inventario_de_Materiais_de_Terceiros.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/UrptCE_Inventario_de_Materiais_de_Terceiros.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QLineEdit>

#include <gtest/gtest.h>

// Declared outside the unnamed namespace on purpose: inside it, this would name a different
// function, local to this test, and the calls below would find no definition.
void registerWindows_UfrmCE_Inventario_de_Materiais_de_Terceiros();

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Owner 200 with the valid sheets of MP-10 and MP-20 (MP-99's sheet is not valid). Parent lot
// A000001 (code MP-10, supplier 300, invoice 9001 of 04/03/2024) holds 4 and its child A000002
// holds 6: a balance of 10. Receipt 10 of 05/03/2024 brought the 4 in (symbolic invoice 555);
// invoice 501 of 10/03/2024 took 1 + 2 of A000002 out. Lot A000009 belongs to another owner.
const QString kFixtureMateriaisTerceiros = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, ID_Terceiro_Empresa_Atual) VALUES (1, 'Aços Vale Ltda', 'S', 100);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário de Teste', 'teste');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (100, 1, 'Vale Aços', 'Aços Vale Ltda'), (200, 1, 'Dono', 'Cliente Dono Ltda'), (300, 1, 'Usina', 'Usina Ltda');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES
  (1, 10, '901', 'E'), (1, 11, '924', 'E'), (1, 12, '101', 'E'), (1, 20, '124', 'S'), (1, 21, '125', 'S'), (1, 22, '903', 'S'),
  (1, 23, '5101', 'S');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
  Cod_Materia_Prima_Cliente) VALUES
  (1, 200, 77, 'C-10', 4, 'MP-10'), (1, 200, 78, 'C-20', 4, 'MP-20'), (1, 200, 79, 'C-99', 1, 'MP-99');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 1, 1, 1), (19, 1, 6, 9);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto) VALUES (77, 1, 10), (88, 1, 19);
INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto, Entrada_ou_Saida) VALUES
  (60, 'Saída de sucata', 'SAI SUCATA', 'S'), (61, 'Retorno de sucata', 'ENT SUCATA', 'E');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote, ID_Fornecedor, Numero_Lote_Fornecedor,
  Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES
  (1, 'A', 1, 77, 200, 300, 'MP-10 ', 'A', 1, 9001, '2024-03-04 00:00:00'),
  (1, 'A', 2, 77, 200, 300, NULL, 'A', 1, 9001, '2024-03-04 00:00:00'),
  (1, 'A', 9, 77, 201, 300, 'MP-10', 'A', 9, 9002, '2024-03-04 00:00:00');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 1, 1, 200, 4), (1, 'A', 2, 1, 200, 6), (1, 'A', 9, 1, 201, 50);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, Data_Entrada_NF_Receb,
  ID_Status_Recebimento) VALUES (10, 1, 300, 9001, '2024-03-04 00:00:00', '2024-03-05 09:00:00', 2);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,
  Quantidade_Recebida) VALUES (10, 1, 10, 'A', 1, 4);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero)
  VALUES (10, 1, 555, 555);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento, Data_Emissao_NF_Fat)
  VALUES (1, 501, 1, 200, 3, 1, '2024-03-10 14:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Produto_Item_Fat, ID_Entrada_Saida, Serie_Lote_Item_Fat,
  ID_Lote_Item_Fat, Quantidade_Item_Fat) VALUES (1, 501, 1, 77, 20, 'A', 2, 1), (1, 501, 2, 77, 20, 'A', 2, 2);
)");

// Each test starts from a fresh session and an open, empty window. The usual path is preencher()
// to set the parameters, processar() to run the report, and linhas() to read what the window's
// dataset was filled with.
class Inventario_Materiais_Terceiros : public ::testing::Test {
protected:
    Inventario_Materiais_Terceiros() : session(kFixtureMateriaisTerceiros)
    {
        session.server.grant({"CE_Inventario_de_Materiais_de_Terceiros"});
        // Runs again for each test of the same program, so registering the windows must bear being
        // repeated.
        registerWindows_UfrmCE_Inventario_de_Materiais_de_Terceiros();
        // Built in the body and not in the initializer list, so that the right and the window
        // registration above are in place first.
        w = std::make_unique<TfrmCE_Inventario_de_Materiais_de_Terceiros>(&session.main());
        showWindow(w.get());
    }

    // Owner 200 and the base date; the filter text when given.
    void preencher(const QDate &base = QDate(2024, 3, 1), const QString &filtro = {})
    {
        // Sets the owner directly instead of going through the picker, which has a test of its
        // own. The id and the name must be set together, as the picker would do.
        w->ID_Proprietario_do_Lote = 200;
        w->edtProprietario_Lote->setText(QStringLiteral("Cliente Dono Ltda"));
        // The default, 1 March 2024, lies before the receipt of the 5th and the invoice of the
        // 10th, so both become movement lines.
        w->edtData_Base_Inicial->setDate(base);
        // Written even when no filter is given, so a second call on the same window also clears
        // the text left by the first.
        w->edtMateria_Prima_Cliente->setText(filtro);
    }

    // Processes and keeps the preview's page model (the preview is closed).
    vx::report::PageModel processar()
    {
        vx::report::PageModel modelo;
        // Messages and Modals are local to the call, so expectations of one run cannot answer a
        // later one.
        Messages messages;
        messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes);
        Modals modals;
        modals.expect<ReportPreview>(QStringLiteral("ReportPreview"), [&](ReportPreview &p) {
            // Copied out while the preview is still there, since the caller examines the model
            // after it has been closed.
            modelo = p.model();
            reject(p);
        });
        click(w.get(), "btnProcessar");
        return modelo;
    }

    // The window's lines as "code|movement|document|in|out|balance|symbolic".
    QStringList linhas()
    {
        QStringList out;
        // The dataset is a member of the window object, which w keeps alive, so the lines can
        // still be read after the window has closed itself.
        vx::ClientDataSet &t = w->RxMDInventario_de_Materiais;
        // The walk moves the dataset's own cursor and leaves it on the last line, which the
        // running balance test relies on.
        for (t.first(); !t.eof(); t.next()) {
            // Gives the field's own text, not the printed one: 8.75 becomes "8,75" without
            // padding, and a missing symbolic invoice shows as 0 where the report prints a blank.
            auto f = [&](const char *campo) { return t.fieldByName(QString::fromLatin1(campo))->asString(); };
            out << QStringList{f("Numero_Lote_Fornecedor"), f("Descricao_Movimento"), f("Numero_Documento"), f("Qtde_Total_Recebida"),
                               f("Qtde_Total_Faturada"), f("Saldo_Atual_Total"), f("Nota_Fiscal_Simbolica_Numero")}
                       .join(QLatin1Char('|'));
        }
        return out;
    }

    // The order of the members matters. The clock is set before the session and the window exist,
    // so both see 20/03/2024 16:45:10, and w comes last so that it is destroyed while the session
    // and its main window still stand.
    FixedClock clock{QDateTime(QDate(2024, 3, 20), QTime(16, 45, 10))};
    ClientSession session;
    std::unique_ptr<TfrmCE_Inventario_de_Materiais_de_Terceiros> w;
};

} // namespace

TEST_F(Inventario_Materiais_Terceiros, OwnerPicker_OpensTheSearchForCustomers_TheChosenOwnerIsKept)
{
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    Modals modals;
    modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [](QWidget &janela) {
        // The owner must be looked up with type 2 preselected. A property never set would read as
        // 0 and fail here.
        EXPECT_EQ(janela.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
        EXPECT_FALSE(janela.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
        janela.setProperty("ID_Terceiro_Selecionado", 200);
        janela.setProperty("Razao_Social_Terceiro_Selecionado", "Cliente Dono Ltda");
        accept(janela);
    });
    click(w.get(), "btnBuscar_Proprietario_Lote");
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 200);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Cliente Dono Ltda");
    EXPECT_TRUE(w->edtProprietario_Lote->isReadOnly());

    // Nothing chosen: the owner stays.
    modals.expect(QStringLiteral("TfrmProcura_Terceiro_Grid"), [](QWidget &janela) {
        janela.setProperty("ID_Terceiro_Selecionado", 0);
        reject(janela);
    });
    click(w.get(), "btnBuscar_Proprietario_Lote");
    // The search left 0 in its result property, so this shows that a rejected search does not
    // overwrite the owner already chosen.
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 200);
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Cliente Dono Ltda");
}

TEST_F(Inventario_Materiais_Terceiros, Checks_InOrder_NoStopsFirst_ThenOwner_ThenBaseDate)
{
    {
        // Each click has a Messages of its own in its own block, so each step is judged only by
        // the messages it should raise.
        Messages messages;
        // Neither owner nor base date is set yet, but no message about them is expected: a No ends
        // the processing before the checks.
        messages.expect(Confirmation, "Confirma o processamento?", Answer::No);
        click(w.get(), "btnProcessar");
    }
    {
        Messages messages;
        messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes)
            .expect(Information, "Obrigatório informar o Proprietário do Lote");
        click(w.get(), "btnProcessar");
    }
    // Only the id is set and the name stays empty, which is enough to pass the owner check. The
    // base date has not been touched, so the next message also shows that the window opens without
    // one.
    w->ID_Proprietario_do_Lote = 200;
    {
        Messages messages;
        messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes).expect(Information, "Obrigatório informar a Data Base Inicial");
        click(w.get(), "btnProcessar");
    }
    // None of the three attempts may open the dataset of lines, because the checks come before the
    // data is fetched.
    EXPECT_FALSE(w->RxMDInventario_de_Materiais.active());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Inventario_Materiais_Terceiros, RunningBalance_FromTheBaseDate_EndsAtTheCurrentBalance)
{
    preencher();
    // The balance is worked back from today's and then forward again: 10 - 4 + 3 = 9, then 9 + 4 =
    // 13 and 13 - 3 = 10. The two items of invoice 501 make one line of 3, and the trailing space
    // in 'MP-10 ' must not split the code. The symbolic invoice 555 belongs to the parent's
    // receipt and is repeated on the invoice of the child A000002.
    const vx::report::PageModel modelo = processar();
    // 10 now, 4 received and 1 + 2 invoiced since: 9 at the base date. A sheet code without
    // lots starts (and stays) at 0; the invalid sheet's code and the other owner's lot do not count.
    EXPECT_EQ(linhas(), QStringList({"MP-10|Saldo Inicial||0|0|9|0", "MP-10|Entrada|9001|4|0|13|555", "MP-10|Saída|501|0|3|10|555",
                                     "MP-20|Saldo Inicial||0|0|0|0"}));
    // Depends on linhas() having run just before, which leaves the dataset on MP-20's only line.
    // Moved above that call it could read another line.
    EXPECT_EQ(w->RxMDInventario_de_Materiais.fieldByName("Data_Movimento")->asDate(), QDate(2024, 3, 1)); // the last line's: an initial one
    ASSERT_EQ(modelo.pageCount(), 1);
    EXPECT_FALSE(w->isVisible()); // the window closes after the preview
}

TEST_F(Inventario_Materiais_Terceiros, AdjustmentRequests_ListedWithTheirNumber_InTheirDirection)
{
    // Added after the window was opened but before processing, which is when the data is read.
    // Type 36 comes out as an entry and type 37 as an exit.
    session.server.exec(QStringLiteral(
        "INSERT INTO CE_Solicitacao_Movto_Estoque (ID_Solicitacao_Movto_Estoque, ID_Empresa, ID_Status_Solic_Movto_Estoque, Serie_Lote, ID_Lote, "
        "ID_Tipo_Movimento, Quantidade_do_Movimento, Data_Aprovacao) VALUES "
        "(77, 1, 3, 'A', 2, 36, 0.5, '2024-03-12 10:00:00'), (78, 1, 3, 'A', 2, 37, 0.25, '2024-03-15 10:00:00'), "
        "(79, 1, 2, 'A', 2, 36, 9, '2024-03-15 10:00:00'), (80, 1, 3, 'A', 2, 36, 9, '2024-02-28 10:00:00');"));
    preencher();
    // The adjustments are undone in the opening balance too: 10 - 4 + 3 - 0.5 + 0.25 = 8.75. Going
    // forward it passes 12.75, 9.75 and 10.25 and ends at 10 again. Request 80 came before the
    // base date, so it is already part of the 8.75 and gets no line.
    processar();
    // Request 79 is not approved, 80 was approved before the base date.
    EXPECT_EQ(linhas(), QStringList({"MP-10|Saldo Inicial||0|0|8,75|0", "MP-10|Entrada|9001|4|0|12,75|555",
                                     "MP-10|Saída|501|0|3|9,75|555", "MP-10|Ajuste Entrada|77|0,5|0|10,25|0",
                                     "MP-10|Ajuste Saída|78|0|0,25|10|0", "MP-20|Saldo Inicial||0|0|0|0"}));
}

TEST_F(Inventario_Materiais_Terceiros, ScrapInvoice_OutOfTheScrapLot_AnEntryMovementCountsBack)
{
    // The scrap items name no lot, so the owner can only be reached through the stock movements
    // that carry the invoice's series and number. These lead to lot A000003, a child of A000001,
    // whose product 88 is of the type in group 6 and subgroup 9. The lot gets no balance row, so
    // the current balance stays at 10.
    session.server.exec(QStringLiteral(
        "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote, "
        "Primeiro_Lote_Pai_ID_Lote) VALUES (1, 'A', 3, 88, 200, 'A', 1);"
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento, "
        "Data_Emissao_NF_Fat) VALUES (1, 502, 1, 200, 6, 1, '2024-03-15 08:00:00'), (1, 503, 1, 200, 3, NULL, '2024-03-15 08:00:00');"
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Produto_Item_Fat, ID_Entrada_Saida, "
        "Quantidade_Item_Fat) VALUES (1, 502, 1, 88, 22, 0.5), (1, 503, 1, 88, 22, 7);"
        "INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Tipo_Documento, "
        "Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote, ID_Tipo_Movimento) VALUES "
        "(1, 1, 'A', 3, '2024-03-15 08:10:00', 1, '1', 502, 0.5, 60), (2, 1, 'A', 3, '2024-03-15 09:00:00', 1, '1', 502, 0.1, 61), "
        "(3, 1, 'A', 3, '2024-03-15 09:30:00', 1, '1', 503, 7, 60), (4, 1, 'A', 3, '2024-03-15 09:30:00', 1, 'X', 502, 7, 60);"));
    // "MP-1" is contained in MP-10 but not in MP-20, which is why the result has no MP-20 line.
    preencher(QDate(2024, 3, 1), QStringLiteral("MP-1"));
    // The quantity comes from the movements, signed by the direction of their type: 0.5 out less
    // 0.1 back gives 0.4, although the invoice item says 0.5. The opening balance follows: 10 - 4
    // + 3 + 0.4 = 9.4.
    processar();
    // 0,5 out and 0,1 back on invoice 502; invoice 503 has no payment condition, and a
    // movement whose document series is no invoice's does not count.
    EXPECT_EQ(linhas(), QStringList({"MP-10|Saldo Inicial||0|0|9,4|0", "MP-10|Entrada|9001|4|0|13,4|555",
                                     "MP-10|Saída|501|0|3|10,4|555", "MP-10|Saída|502|0|0,4|10|555"}));
}

TEST_F(Inventario_Materiais_Terceiros, BaseDateToday_OnlyInitialLines_EachTheCurrentBalance)
{
    // This is the date of the fixture's clock. With no movement from that day on, nothing is taken
    // back, and the opening balances are the current 10 and 0.
    preencher(QDate(2024, 3, 20));
    processar();
    EXPECT_EQ(linhas(), QStringList({"MP-10|Saldo Inicial||0|0|10|0", "MP-20|Saldo Inicial||0|0|0|0"}));
}

TEST_F(Inventario_Materiais_Terceiros, NothingToPrint_MessageAndTheWindowStaysOpen)
{
    // No customer code of owner 200 contains "ZZ", so not even an opening line is left.
    preencher(QDate(2024, 3, 1), QStringLiteral("ZZ"));
    Messages messages;
    messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes)
        .expect(Information, "Não existem informações a serem impressas para os parâmetros informados");
    // No preview is expected here: an empty result ends in the message alone, and the window stays
    // open so that the parameters can be changed.
    click(w.get(), "btnProcessar");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Inventario_Materiais_Terceiros, ReceiptWithoutTechnicalSheet_OneMessagePerItem_NoReport_UnlessTheFilterLeavesItOut)
{
    // Beside the three items that must be reported, this adds near misses: receipt 122 has status
    // 1, receipt 123 came one second before the base date, item 2 of receipt 121 and item 2 of
    // invoice 601 use operations 12 and 23, and invoice 602 has status 6. Invoice 601 is dated
    // 23:00 of the current day, later than the clock's 16:45, so the period must run to the end of
    // that day.
    session.server.exec(QStringLiteral(
        "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, Numero_Lote_Fornecedor, Primeiro_Lote_Pai_Serie_Lote, "
        "Primeiro_Lote_Pai_ID_Lote) VALUES (1, 'A', 45, 200, 'MP-77', 'A', 45), (1, 'B', 46, 200, NULL, 'A', 45);"
        "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES "
        "(120, 1, '2024-03-06 08:00:00', 2), (121, 1, '2024-03-07 08:00:00', 2), (122, 1, '2024-03-07 08:00:00', 1), "
        "(123, 1, '2024-02-29 23:59:59', 2);"
        "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Controle_Lote_Serie_Lote, "
        "Controle_Lote_ID_Lote, Quantidade_Recebida) VALUES (120, 1, 10, 'A', 45, 1), (121, 1, 11, 'B', 46, 1), "
        "(121, 2, 12, 'B', 46, 1), (122, 1, 10, 'A', 45, 1), (123, 1, 10, 'A', 45, 1);"
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Data_Emissao_NF_Fat) VALUES "
        "(1, 601, 1, 3, '2024-03-20 23:00:00'), (1, 602, 1, 6, '2024-03-20 10:00:00');"
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida, Serie_Lote_Item_Fat, "
        "ID_Lote_Item_Fat, Quantidade_Item_Fat) VALUES (1, 601, 1, 21, 'B', 46, 1), (1, 601, 2, 23, 'B', 46, 1), "
        "(1, 602, 1, 21, 'B', 46, 1);"));
    preencher();
    {
        Messages messages;
        // The receipts are reported first and the invoices after them. Receipt 121 and invoice 601
        // concern the child B000046, but the message names its first parent A000045, the lot that
        // carries the code MP-77. One failure does not stop the checks, so the user sees all three
        // at once.
        messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes)
            .expect(Warning, "Impossível prosseguir, o Lote: A000045, recebido no AR 120 não possue Ficha Técnica cadastrada. "
                             "Código de Matéria-Prima: MP-77. Verifique!")
            .expect(Warning, "Impossível prosseguir, o Lote: A000045, recebido no AR 121 não possue Ficha Técnica cadastrada. "
                             "Código de Matéria-Prima: MP-77. Verifique!")
            .expect(Warning, "Impossível prosseguir, o Lote: A000045, cujo filho foi faturado na NF 601, não possue Ficha Técnica "
                             "cadastrada. \rCódigo de Matéria-Prima: MP-77. Verifique!");
        click(w.get(), "btnProcessar"); // no preview is expected
    }
    // A single item without a sheet holds back the whole report, including MP-10 and MP-20, whose
    // sheets are valid.
    EXPECT_FALSE(w->RxMDInventario_de_Materiais.active());
    EXPECT_TRUE(w->isVisible());

    // A filter text that "MP-77" does not contain keeps its items out of the checks.
    w->edtMateria_Prima_Cliente->setText(QStringLiteral("MP-1"));
    processar();
    // The three lines are MP-10's opening balance, entry and exit. MP-20 is left out by the same
    // filter.
    EXPECT_EQ(linhas().size(), 3);
}

TEST_F(Inventario_Materiais_Terceiros, FilterText_EntersOnlyAsAQuotedLikePattern)
{
    // digitado is the text typed and padrao the exact condition it must turn into.
    struct Caso {
        const char *digitado, *padrao;
    };
    // A quote stays inside the literal; a "%1" typed is not taken for a placeholder.
    for (const Caso &c : {Caso{"x' or '1'='1", "like '%x'' or ''1''=''1%'"}, Caso{"%1", R"(like '%\%1%' escape '\')"}}) {
        // Both cases use the same window, which stays open because neither finds anything to
        // print.
        preencher(QDate(2024, 3, 1), QString::fromUtf8(c.digitado));
        Messages messages;
        // For "%1" the message is a check in itself: with the % left as a wildcard the pattern
        // would match any code with a 1 in it, MP-10 among them, and a report would appear.
        messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes)
            .expect(Information, "Não existem informações a serem impressas para os parâmetros informados");
        click(w.get(), "btnProcessar");
        const QString sql = w->cdsInventario_Material.commandText();
        // The whole condition is compared, so it also shows that the code is trimmed before
        // matching and that the escape clause appears with the typed % but not with the quotes,
        // which are only doubled.
        EXPECT_TRUE(sql.contains(QStringLiteral("RTrim(Cod_Materia_Prima_Cliente) ") + QString::fromUtf8(c.padrao))) << sql.toStdString();
        // The company and the owner must still limit the query, whatever text was typed.
        EXPECT_TRUE(sql.contains("ID_Empresa = 1 and ID_Terceiro = 200")) << sql.toStdString();
    }
}

TEST_F(Inventario_Materiais_Terceiros, Report_HeaderColumnsRulesAndFooter)
{
    preencher();
    const vx::report::PageModel modelo = processar();
    ASSERT_EQ(modelo.pageCount(), 1);
    EXPECT_EQ(modelo.title(), "Relatório de Inventário de Materiais de Terceiros");
    const vx::report::Page &p = modelo.page(0);
    // The heading takes the Nome_Fantasia of the company's third party 100. The fixture words it
    // differently from 'Aços Vale Ltda' so that the two cannot be confused.
    EXPECT_EQ(p.text("qrlNome_Empresa"), "Vale Aços");
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório de Inventário de Materiais de Terceiros");
    EXPECT_EQ(p.text("qrlData_Base"), "Data Base: 01/03/2024");
    EXPECT_EQ(p.text("qrlProprietario_Lote"), "Proprietário Lote: Cliente Dono Ltda");
    EXPECT_EQ(p.text("qrlMateria_Prima_Cliente"), "");
    QStringList titulos;
    // Each heading is looked up by the name of its field, so the list follows this array and does
    // not prove the order of the columns on the page.
    for (const char *campo : {"Numero_Lote_Fornecedor", "Data_Movimento", "Numero_Documento", "Nota_Fiscal_Simbolica_Numero",
                              "Descricao_Movimento", "Qtde_Total_Recebida", "Qtde_Total_Faturada", "Saldo_Atual_Total"})
        titulos << p.text(QStringLiteral("qrlTitulo_") + QString::fromLatin1(campo));
    EXPECT_EQ(titulos, QStringList({"Lote Fornecedor", "Data", "Nº Nota Fiscal", "NF Simbolica", "Movimento", "Recebida", "Faturada", "Saldo"}));
    EXPECT_EQ(p.texts("qrdbNumero_Lote_Fornecedor"), QStringList({"MP-10", "MP-10", "MP-10", "MP-20"}));
    EXPECT_EQ(p.texts("qrdbData_Movimento"), QStringList({"01/03/2024", "05/03/2024", "10/03/2024", "01/03/2024"}));
    EXPECT_EQ(p.texts("qrdbNumero_Documento"), QStringList({"", "9001", "501", ""}));
    // The dataset holds 0 for a line without a symbolic invoice, and the report prints it as a
    // blank. The quantities below are treated otherwise and print their zeros as "0,000".
    EXPECT_EQ(p.texts("qrdbNota_Fiscal_Simbolica_Numero"), QStringList({"", "555", "555", ""}));
    EXPECT_EQ(p.texts("qrdbDescricao_Movimento"), QStringList({"Saldo Inicial", "Entrada", "Saída", "Saldo Inicial"}));
    EXPECT_EQ(p.texts("qrdbQtde_Total_Recebida"), QStringList({"0,000", "4,000", "0,000", "0,000"}));
    EXPECT_EQ(p.texts("qrdbQtde_Total_Faturada"), QStringList({"0,000", "0,000", "3,000", "0,000"}));
    EXPECT_EQ(p.texts("qrdbSaldo_Atual_Total"), QStringList({"9,000", "13,000", "10,000", "0,000"}));
    // One rule above each initial line, at the top of its band.
    const auto regras = p.find("qrsSaldo_Inicial");
    // Stops the test when the count is wrong, because the comparisons below index both rules. Two
    // codes give two opening lines and so two rules.
    ASSERT_EQ(regras.size(), 2u);
    const auto codigos = p.find("qrdbNumero_Lote_Fornecedor");
    // A smaller top means higher on the page. Texts 0 and 3 are the opening lines of MP-10 and
    // MP-20 and text 2 is MP-10's last, so the second rule has to lie between the two groups.
    EXPECT_LT(regras[0]->rect.top(), codigos[0]->rect.top());
    EXPECT_LT(regras[1]->rect.top(), codigos[3]->rect.top());
    EXPECT_GT(regras[1]->rect.top(), codigos[2]->rect.bottom());
    // The exact time can be compared only because the fixture fixes the clock.
    EXPECT_EQ(p.text("qrlEmissao"), "Emissão: 20/03/2024 16:45:10");
    EXPECT_EQ(p.text("qrlResponsavel_Impressao"), "Responsável Impressão: Usuário de Teste");
    EXPECT_EQ(p.text("qrlPagina"), "Página: 1");
}

TEST_F(Inventario_Materiais_Terceiros, Report_FilterInTheHeader_NothingPrintedWhenEmpty)
{
    // The spaces must be dropped both in the printed heading and in the search, which still has to
    // find MP-10's three lines.
    preencher(QDate(2024, 3, 1), QStringLiteral(" MP-10 "));
    const vx::report::PageModel modelo = processar();
    ASSERT_EQ(modelo.pageCount(), 1);
    EXPECT_EQ(modelo.page(0).text("qrlMateria_Prima_Cliente"), "Matéria Prima Cliente: MP-10");
    EXPECT_EQ(modelo.page(0).texts("qrdbNumero_Lote_Fornecedor"), QStringList({"MP-10", "MP-10", "MP-10"}));

    TrptCE_Inventario_de_Materiais_de_Terceiros vazio;
    // Copying first and emptying afterwards leaves the report an open dataset with all its fields
    // but no rows, which is the case to test, and not a closed one.
    vazio.RxMDInventario_de_Materiais_Relatorio.copyDataFrom(w->RxMDInventario_de_Materiais);
    vazio.RxMDInventario_de_Materiais_Relatorio.emptyDataSet();
    Modals modals; // no preview may be shown
    vazio.Visualizar();
    // Visualizar() called directly must also return without a preview when there are no rows,
    // whatever the window has checked before.
    EXPECT_TRUE(modals.shown().isEmpty());
}

// Uses neither the fixture class nor its SQL: the session starts without a script and is filled by
// createDemo(), so the lines below depend on the demo data and change with it.
TEST(Inventario_Materiais_Terceiros_Demo, TheDemoCustomersMaterial_EndsAtItsCurrentBalance)
{
    // Set before the session and the demo data are created, so that everything in the test sees
    // the same date.
    FixedClock clock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), "DemoSenha1", "1.0.0.0");
    registerWindows_UfrmCE_Inventario_de_Materiais_de_Terceiros();
    TfrmCE_Inventario_de_Materiais_de_Terceiros w(&session.main());
    showWindow(&w);
    // Only the id is set and the name field stays empty. The handler below still expects the
    // owner's name in the heading, so the report has to get it from the id.
    w.ID_Proprietario_do_Lote = 3502;
    w.edtData_Base_Inicial->setDate(QDate(2026, 11, 1));
    Messages messages;
    messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes);
    Modals modals;
    QStringList linhas;
    modals.expect<ReportPreview>(QStringLiteral("ReportPreview"), [&](ReportPreview &p) {
        const vx::report::Page &pagina = p.model().page(0);
        const QStringList documentos = pagina.texts("qrdbNumero_Documento"), movimentos = pagina.texts("qrdbDescricao_Movimento"),
                          simbolicas = pagina.texts("qrdbNota_Fiscal_Simbolica_Numero"), saldos = pagina.texts("qrdbSaldo_Atual_Total");
        // The columns are joined by position, so each list needs one entry for each line, with
        // blanks kept for empty cells. A skipped blank would shift the values of the lines after
        // it.
        for (qsizetype i = 0; i < saldos.size(); ++i)
            linhas << QStringList{pagina.texts("qrdbNumero_Lote_Fornecedor")[i], pagina.texts("qrdbData_Movimento")[i], movimentos[i],
                                  documentos[i], simbolicas[i], saldos[i]}
                          .join(QLatin1Char('|'));
        EXPECT_EQ(pagina.text("qrlProprietario_Lote"), "Proprietário Lote: Aços Zavov Indústria e Comércio Ltda");
        reject(p);
    });
    click(&w, "btnProcessar");
    // Lines go by code and then by date, each balance following from the one before: ZV095 runs 0
    // + 10 - 2.7 - 0.8 + 0.05 = 6.55 and ZV120 runs 5 + 8 - 3 - 0.1 = 9.9. Invoice 15802 covers
    // two codes and gives a line under each. Number 5601 is both an invoice and an adjustment
    // request, so a document number alone does not identify a line.
    EXPECT_EQ(linhas, QStringList({"ZV095|01/11/2026|Saldo Inicial|||0,000", "ZV095|26/11/2026|Entrada|45601|7701|10,000",
                                   "ZV095|08/12/2026|Saída|5601|7701|7,300", "ZV095|10/12/2026|Saída|5602|7701|6,500",
                                   "ZV095|14/12/2026|Ajuste Entrada|5601||6,550", "ZV120|01/11/2026|Saldo Inicial|||5,000",
                                   "ZV120|03/12/2026|Entrada|45602||13,000", "ZV120|11/12/2026|Saída|5603||10,000",
                                   "ZV120|15/12/2026|Ajuste Saída|5602||9,900", "ZV158|01/11/2026|Saldo Inicial|||0,000",
                                   "ZV158|02/12/2026|Entrada|45800|45800|12,000", "ZV158|16/12/2026|Saída|15802|45800|0,000",
                                   "ZV159|01/11/2026|Saldo Inicial|||0,000", "ZV159|04/12/2026|Entrada|45801||8,000",
                                   "ZV159|16/12/2026|Saída|15802||4,000"}));
}

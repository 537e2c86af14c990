// The financial history of a CNPJ root: the register's page (list newest first, shared by the
// branches), the history window (its checks in order, no delete, the entries it lists after an
// insert) and the printed history with the open titles of every company of the root.

#include "client/registers/UfrmPG_Terceiro.h"
#include "client/registers/UfrmPG_Terceiro_Historico_Financeiro.h"
#include "client/registers/UrptPG_Terceiro_Historico_Financeiro.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

void registerWindows_UfrmPG_Terceiro();
void registerWindows_UfrmPG_Terceiro_Historico_Financeiro();

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Root 11222333: ACME (10) in company 1 and its branch (12) in company 2. Root 99888777: 20.
// Today is 05/03/2024: of the root's open titles, 1 to 3 are overdue and 4 (due today) and 5
// fall due; 6 is settled, 7 of another species, 8 without balance and 9 of another root.
const QString kHistoricoFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz Aços'), (2, 'Filial Aços');"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Zeca', 'zeca'), (2, 'Ana', 'ana');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Endereco, Bairro,"
    " ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado) VALUES"
    " (10, 1, 'ACME', 'ACME Ltda', 'J', '11222333000181', 'Rua A', 'Centro', 55, 35, 3550308, 1),"
    " (12, 2, 'ACME Filial', 'ACME Filial Ltda', 'J', '11222333000262', 'Rua B', 'Centro', 55, 35, 3550308, 1),"
    " (20, 1, 'Outro', 'Outro S.A.', 'J', '99888777000166', 'Rua C', 'Centro', 55, 35, 3550308, 1);"
    "INSERT INTO PG_Terceiro_Historico_Financeiro (ID_Terceiro_Historico_Financ, Raiz_do_CNPJ, Data_do_Historico,"
    " Valor_Total_Devido_na_Data, Observacao, Data_Inclusao, ID_Resp_Inclusao) VALUES"
    " (1, '11222333', '2024-01-10 00:00:00', 1000.00, 'Primeira cobrança', '2024-01-10 09:00:00', 2),"
    " (2, '11222333', '2024-02-20 00:00:00', 1500.50, 'Promessa de pagamento', '2024-02-20 10:00:00', 2),"
    " (3, '99888777', '2024-02-01 00:00:00', 10.00, 'Outra raiz', '2024-02-01 10:00:00', 2);"
    "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, Data_Emissao, Data_Vencimento,"
    " Titulo_Saldo, Juros_Saldo, Multa_Saldo) VALUES"
    " (1, 1, 10, 1, 1, '2024-01-01 00:00:00', '2024-03-01 00:00:00', 100.00, 1.50, 2.00),"
    " (2, 2, 12, 8, 1, '2024-01-01 00:00:00', '2024-02-10 00:00:00', 200.00, 0, 0.50),"
    " (3, 1, 10, 2, 1, '2024-01-01 00:00:00', '2024-03-04 00:00:00', NULL, 5.00, NULL),"
    " (4, 1, 10, 3, 1, '2024-01-01 00:00:00', '2024-03-05 00:00:00', 50.00, 0, 0),"
    " (5, 2, 12, 1, 1, '2024-01-01 00:00:00', '2024-04-01 00:00:00', 25.25, 0.25, 0),"
    " (6, 1, 10, 1, 2, '2024-01-01 00:00:00', '2024-03-01 00:00:00', 999.00, 0, 0),"
    " (7, 1, 10, 5, 1, '2024-01-01 00:00:00', '2024-03-01 00:00:00', 999.00, 0, 0),"
    " (8, 1, 10, 1, 1, '2024-01-01 00:00:00', '2024-03-01 00:00:00', 0, 0, 0),"
    " (9, 1, 20, 1, 1, '2024-01-01 00:00:00', '2024-03-01 00:00:00', 999.00, 0, 0);");

// Each test starts from the rows above with the clock fixed at 05/03/2024 11:20. pagina() and
// janela() open one of the two windows and run the test's script while it is shown; servidor()
// then reads what reached the database. The signed-in user is ID 1, Zeca, so rows saved by a test
// can be told from the fixture's, which carry ID 2, Ana.
class HistoricoFinanceiro : public RegistroTeste {
protected:
    // The clock is a member, so it is fixed after the base has been constructed with the fixture
    // and before the body below runs. The date decides which titles are overdue, and the time is
    // expected as the stamp of inserted entries and as the report's issue date.
    HistoricoFinanceiro() : RegistroTeste(kHistoricoFixture), clock(QDateTime(QDate(2024, 3, 5), QTime(11, 20, 0)))
    {
        registerWindows_UfrmPG_Terceiro();
        registerWindows_UfrmPG_Terceiro_Historico_Financeiro();
        session.server.grant({"PG_Cadastro_Terceiros"}, {169});
        // The root's records and titles of every company: the user may enter each.
        session.server.allowCompanies({1, 2, 3});
    }

    // The register on one third party, its history page selected.
    void pagina(int terceiro, const std::function<void(TfrmPG_Terceiro &)> &script)
    {
        // The expectation goes in before open(), because the script runs while the window is shown
        // modally, inside that call. Capturing by reference is therefore enough.
        Modals modals;
        modals.expect<TfrmPG_Terceiro>("TfrmPG_Terceiro", [&](TfrmPG_Terceiro &w) {
            w.pcPadrao->setCurrentWidget(w.tbsHistorico_Financeiro);
            script(w);
        });
        // The register takes its record from this SELECT. With 12 it stands on the branch of
        // company 2, with 10 on ACME of company 1, two records of the same root.
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro", &session.main(), [&](QWidget &w) {
            w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = %1").arg(terceiro));
        });
    }

    // The history window, opened by name.
    void janela(int terceiro, int entrada, const std::function<void(TfrmPG_Terceiro_Historico_Financeiro &)> &script)
    {
        // An entrada of 0 stands for no chosen entry. A double click on the page's list fills the
        // same property with the ID of the entry to open alone.
        Modals modals;
        modals.expect<TfrmPG_Terceiro_Historico_Financeiro>("TfrmPG_Terceiro_Historico_Financeiro", script);
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Historico_Financeiro", &session.main(), [&](QWidget &w) {
            w.setProperty("ID_Terceiro_Atual", terceiro);
            w.setProperty("ID_Terceiro_Historico_Financeiro", entrada);
        });
    }

    // Writes straight to the dataset's fields, not through the editors, so the window must already
    // be inserting or editing. The value is text with a decimal comma, as in "2300,75".
    static void preencher(TfrmPG_Terceiro_Historico_Financeiro &w, const char *valor, const char *observacao, bool data)
    {
        auto &ds = w.cdsPG_Terceiro_Historico_Financeiro;
        ds.fieldByName("Valor_Total_Devido_na_Data")->setAsString(valor);
        ds.fieldByName("Observacao")->setAsString(observacao);
        // With data false the date keeps whatever it held, including one put there by an earlier
        // call. A caller that needs it empty has to clear the field itself.
        if (data)
            ds.fieldByName("Data_do_Historico")->setAsDate(QDate(2024, 3, 5));
    }

    FixedClock clock;
};

} // namespace

// Works from the branch, third party 12, although the entries belong to the root 11222333. An
// entry added there has to appear on the page of third party 10 as well.
TEST_F(HistoricoFinanceiro, Page_ListsTheRootsEntriesNewestFirst_LocksTheToolbar_AndABranchSeesWhatAnotherAdded)
{
    pagina(12, [&](TfrmPG_Terceiro &w) {
        // Entry 2 is of 20/02/2024 and entry 1 of 10/01/2024, so 2 comes first. Entry 3 carries
        // the root 99888777 and stays out.
        EXPECT_EQ(coluna(w.cdsPG_Terceiro_Historico_Financeiro, "ID_Terceiro_Historico_Financ"), QStringList({"2", "1"}));
        EXPECT_EQ(w.edtHistorico_Nome_Fantasia->text(), "ACME Filial");
        EXPECT_EQ(w.edtHistorico_Razao_Social->text(), "ACME Filial Ltda");
        EXPECT_EQ(w.dbedtRaiz_do_CNPJ->text(), "11222333");
        // The editors follow the current row, which is the first one after opening: entry 2, of
        // 1500.50, included by Ana.
        EXPECT_EQ(w.dbedtValor_Total_Devido_na_Data->text(), "1.500,50");
        EXPECT_EQ(w.dbedtResp_Inclusao_ou_Alteracao->text(), "Ana");
        // While the history page is selected, the register's own insert, delete and edit buttons
        // are off; entries are changed through the history window instead.
        for (QToolButton *b : {w.btnIncluir, w.btnExcluir, w.btnAlterar})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();

        // A second set of expectations, for the window that opens on top of the register while
        // this script is still running.
        Modals modals;
        modals.expect<TfrmPG_Terceiro_Historico_Financeiro>("TfrmPG_Terceiro_Historico_Financeiro", [&](TfrmPG_Terceiro_Historico_Financeiro &h) {
            EXPECT_EQ(h.ID_Terceiro_Atual, 12);
            // The window lists the same two entries as the page, but oldest first.
            EXPECT_EQ(coluna(h.cdsPG_Terceiro_Historico_Financeiro, "ID_Terceiro_Historico_Financ"), QStringList({"1", "2"}));
            EXPECT_EQ(h.edtNome_Fantasia->text(), "ACME Filial");
            EXPECT_EQ(h.edtRaiz_CNPJ->text(), "11222333");
            click(&h, "btnIncluir");
            preencher(h, "2300,75", "Cliente pediu prorrogação", true);
            click(&h, "btnconfirmar");
            // Only the entries this user saved, the new one current.
            EXPECT_EQ(coluna(h.cdsPG_Terceiro_Historico_Financeiro, "Observacao"), QStringList({"Cliente pediu prorrogação"}));
            // The author and time are not typed by the test: they come from the session's user, ID
            // 1, and from the fixed clock.
            EXPECT_EQ(h.edtResp_Inclusao->text(), "Zeca");
            EXPECT_EQ(h.edtData_Inclusao->text(), "05/03/2024 11:20:00");
        });
        click(&w, "btnIncluir_Editar_Historico");
        // The click returns after the history window has closed, and by then the page has read its
        // list again: the entry of 05/03/2024 leads. coluna() gives plain field text, so 1500.50
        // reads "1500,5" here, while the editor above shows "1.500,50".
        EXPECT_EQ(coluna(w.cdsPG_Terceiro_Historico_Financeiro, "Valor_Total_Devido_na_Data"), QStringList({"2300,75", "1500,5", "1000"}));
    });
    // The fixture's IDs end at 3, so a higher one is the new entry. The row keeps the root, not
    // third party 12; the history date is stored at midnight and the inclusion stamp with its
    // time.
    EXPECT_EQ(servidor("SELECT Raiz_do_CNPJ || '|' || Data_do_Historico || '|' || ID_Resp_Inclusao || '|' || Data_Inclusao"
                       " FROM PG_Terceiro_Historico_Financeiro WHERE ID_Terceiro_Historico_Financ > 3"),
              "11222333|2024-03-05 00:00:00|1|2024-03-05 11:20:00");
    // The other branch of the root lists it too.
    pagina(10, [&](TfrmPG_Terceiro &w) {
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of stopping the run.
        EXPECT_EQ(coluna(w.cdsPG_Terceiro_Historico_Financeiro, "Observacao").value(0), "Cliente pediu prorrogação");
        // Two entries of the root from the fixture plus the one added by the branch.
        EXPECT_EQ(w.cdsPG_Terceiro_Historico_Financeiro.recordCount(), 3);
    });
}

// The refusals must leave the record in edit, and none of the steps may change the table. The
// final count of three covers the deletes, the refused confirms and the cancelled insert together.
TEST_F(HistoricoFinanceiro, Window_ConfirmChecksInOrder_DeleteRefusedByButtonAndKey_EnterDoesNotSave)
{
    // One refused confirm: the values to fill in, whether the date is set or cleared, and the
    // message expected.
    struct Caso {
        const char *valor;
        const char *observacao;
        bool data;
        const char *mensagem;
    };
    // Each row has a single wrong field, so the message shows which check refused it. Zero and a
    // negative value get the same text, and an observation of blanks counts as empty.
    const Caso casos[] = {
        {"0", "Nota", true, "É obrigatório preencher o Valor Total Devido na Data!!!"},
        {"-5", "Nota", true, "É obrigatório preencher o Valor Total Devido na Data!!!"},
        {"10", "   ", true, "É obrigatório preencher a Observação!!!"},
        {"10", "Nota", false, "É obrigatório preencher a Data do Histórico!!!"},
    };
    janela(10, 0, [&](TfrmPG_Terceiro_Historico_Financeiro &w) {
        EXPECT_EQ(w.windowTitle(), "Histórico Financeiro");
        // One message for the button and one for Ctrl+D. They are announced first because each
        // message comes up during the action that causes it.
        messages.expect(Information, "Exclusão não permitida!").expect(Information, "Exclusão não permitida!");
        click(&w, "btnExcluir");
        pressKeys(w.DBGPadrao, QKeySequence("Ctrl+D"));
        messages.verify();
        // One insert serves the four cases: a refused confirm leaves the record open, so the next
        // case overwrites its fields without a new click here.
        click(&w, "btnIncluir");
        for (const Caso &c : casos) {
            preencher(w, c.valor, c.observacao, c.data);
            // The earlier cases have already set the date, so it must be emptied for the last one
            // to reach the date check.
            if (!c.data)
                w.cdsPG_Terceiro_Historico_Financeiro.fieldByName("Data_do_Historico")->clear();
            messages.expect(Information, c.mensagem);
            click(&w, "btnconfirmar");
            messages.verify();
            // An enabled confirm button means the edit is still pending, so nothing was saved.
            EXPECT_TRUE(w.btnconfirmar->isEnabled()) << c.mensagem;
        }
        // The record is now valid and a confirm would accept it. If Enter in the grid did confirm,
        // the save would succeed and the button would go off.
        preencher(w, "10", "Nota", true);
        pressKey(w.DBGPadrao, Qt::Key_Return);
        EXPECT_TRUE(w.btnconfirmar->isEnabled());
        click(&w, "btnCancelar");
    });
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Historico_Financeiro"), "3");
}

// Opening from the list passes the entry's ID, unlike the insert button, which shows the root's
// whole list. The edit must change that row in place.
TEST_F(HistoricoFinanceiro, DoubleClickOnAnEntry_OpensItAlone_AndAnEditKeepsIt)
{
    pagina(10, [&](TfrmPG_Terceiro &w) {
        Modals modals;
        modals.expect<TfrmPG_Terceiro_Historico_Financeiro>("TfrmPG_Terceiro_Historico_Financeiro", [&](TfrmPG_Terceiro_Historico_Financeiro &h) {
            EXPECT_EQ(h.ID_Terceiro_Historico_Financeiro, 1);
            EXPECT_EQ(coluna(h.cdsPG_Terceiro_Historico_Financeiro, "ID_Terceiro_Historico_Financ"), QStringList({"1"}));
            EXPECT_EQ(h.edtResp_Inclusao->text(), "Ana");
            click(&h, "btnAlterar");
            h.cdsPG_Terceiro_Historico_Financeiro.fieldByName("Observacao")->setAsString("Primeira cobrança, sem resposta");
            click(&h, "btnconfirmar");
            // After the confirm the window still stands on entry 1, so the edit did not turn into
            // a new row.
            EXPECT_EQ(h.cdsPG_Terceiro_Historico_Financeiro.fieldByName("ID_Terceiro_Historico_Financ")->asInteger(), 1);
            // An edit replaces the author too: the entry was Ana's, ID 2, and now carries Zeca, ID
            // 1. The query at the end finds the same in the table.
            EXPECT_EQ(h.edtResp_Inclusao->text(), "Zeca");
        });
        // The page lists newest first, so the last row is entry 1, the oldest. The double click
        // acts on the current row, hence the move before it.
        w.cdsPG_Terceiro_Historico_Financeiro.last();
        doubleClickCurrent(w.dbgHistorico_Financeiro);
    });
    EXPECT_EQ(servidor("SELECT Observacao || '|' || ID_Resp_Inclusao FROM PG_Terceiro_Historico_Financeiro WHERE ID_Terceiro_Historico_Financ = 1"),
              "Primeira cobrança, sem resposta|1");
}

// Builds the report without a window. The totals are read from its fields first and then from the
// printed page, which separates an error of calculation from one of layout.
TEST_F(HistoricoFinanceiro, Report_CountsAndSumsTheOpenTitlesOfEveryCompanyOfTheRoot_DueTodayFallsDue)
{
    TrptPG_Terceiro_Historico_Financeiro r(nullptr);
    // The caller supplies the history rows: the dataset is bound, given its SELECT and opened
    // before Preparar_Dados() works out the totals and names.
    r.cdsHistorico.bind(frmMain->Conexao(), "Geral", "dspPG_Terceiro_Historico_Financeiro");
    r.cdsHistorico.setCommandText("Select *  From PG_Terceiro_Historico_Financeiro  Where Raiz_do_CNPJ = '11222333'"
                                  "  Order By Data_do_Historico Desc");
    r.cdsHistorico.open();
    r.Preparar_Dados();
    // Titles 1, 2 and 3 are due before 05/03/2024. Balances are 100 + 200 + null = 300, interest
    // 1.50 + 0 + 5.00 = 6.50, and fines 2.00 + 0.50 + null = 2.50. A null adds nothing, yet title
    // 3 still counts because it has interest open.
    EXPECT_EQ(r.Qtde_Titulos_em_Atraso, 3);
    EXPECT_EQ(r.Titulo_Saldo_Em_Atraso, vx::Decimal::fromString(u"300"));
    EXPECT_EQ(r.Juros_Saldo_Em_Atraso, vx::Decimal::fromString(u"6.5"));
    EXPECT_EQ(r.Multa_Saldo_em_Atraso, vx::Decimal::fromString(u"2.5"));
    // Titles 4 and 5: balances 50.00 + 25.25 = 75.25 and interest 0 + 0.25 = 0.25. Title 4 is due
    // on the very day of the clock and belongs here, not among the overdue.
    EXPECT_EQ(r.Qtde_Titulos_a_Vencer, 2);
    EXPECT_EQ(r.Titulo_Saldo_a_Vencer, vx::Decimal::fromString(u"75.25"));
    EXPECT_EQ(r.Juros_Saldo_a_Vencer, vx::Decimal::fromString(u"0.25"));
    EXPECT_EQ(r.Multa_Saldo_a_Vencer, vx::Decimal(0));
    // The names come from the current company's row of the root.
    EXPECT_EQ(r.Nome_Fantasia_Cliente, "ACME");

    const vx::report::PageModel paginas = r.Paginas();
    // An ASSERT, because the checks below read page 0 and make no sense without it.
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório Histórico Financeiro");
    EXPECT_EQ(p.text("qrlRaiz_CNPJ"), "Raiz CNPJ: 11222333");
    EXPECT_EQ(p.text("qrlNome_Fantasia_Cliente"), "ACME");
    EXPECT_EQ(p.text("qrlRazao_Social_Cliente"), "ACME Ltda");
    EXPECT_EQ(p.text("qrlData_Emissao"), "05/03/2024 11:20:00");
    EXPECT_EQ(p.text("qrlQtde_Titulos_Em_Atraso"), "3 Título(s)");
    EXPECT_EQ(p.text("qrlTitulo_Saldo_Em_Atraso"), "300,00");
    EXPECT_EQ(p.text("qrlJuros_Saldo_Em_Atraso"), "6,50");
    EXPECT_EQ(p.text("qrlQtde_Titulos_a_Vencer"), "2 Título(s)");
    EXPECT_EQ(p.text("qrlTitulo_Saldo_a_Vencer"), "75,25");
    // texts() gives one string for each printed row, in print order, which here is the descending
    // date order of the SELECT above.
    EXPECT_EQ(p.texts("qrdbData_do_Historico"), QStringList({"20/02/2024", "10/01/2024"}));
    EXPECT_EQ(p.texts("qrdbValor_Total_Devido_na_Data"), QStringList({"1.500,50", "1.000,00"}));
    EXPECT_EQ(p.text("qrlPagina"), "Página:");
    EXPECT_EQ(p.text("qrlNumero_Pagina"), "1");

    // The folder and the PDF in it are removed when this object goes out of scope.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("historico.pdf");
    EXPECT_EQ(vx::report::writePdf(r.qrpHistorico_Financeiro, pdf), 1);
    // QFileInfo gives size 0 for a missing file too, so this covers both a file not written and an
    // empty one.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// The button is tried with entries and again after the table is emptied, each time on a freshly
// opened register.
TEST_F(HistoricoFinanceiro, PrintButton_PreviewsThePagesListInItsOrder_NothingWithoutEntries)
{
    pagina(10, [&](TfrmPG_Terceiro &w) {
        Modals modals;
        modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &v) {
            // A failing ASSERT leaves this script alone, not the whole test; the steps after the
            // preview still run.
            ASSERT_EQ(v.model().pageCount(), 1);
            // Newest first, as on the page: the entry of 20/02/2024, then that of 10/01/2024.
            EXPECT_EQ(v.model().page(0).texts("qrdbObservacao"), QStringList({"Promessa de pagamento", "Primeira cobrança"}));
            EXPECT_NE(v.findChild<QWidget *>("btnSalvarPDF"), nullptr);
        });
        click(&w, "btnImprimir_Historico");
    });
    // Emptied on the server between the two openings, so the second register loads a history
    // without rows.
    session.server.exec("DELETE FROM PG_Terceiro_Historico_Financeiro;");
    pagina(10, [&](TfrmPG_Terceiro &w) {
        EXPECT_TRUE(w.cdsPG_Terceiro_Historico_Financeiro.isEmpty());
        click(&w, "btnImprimir_Historico"); // no preview is expected
    });
}

// The reserved-lots query: the list as the menu, the lot register and a lot position open it,
// the double-click into the reservation window (behaviour 71, the lot passed by its series and
// number), the changes reported to the opener, and the printed list in the grid's order.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Consulta_Lote_Reserva.h"
#include "client/stock/UfrmCE_Lote_Reserva.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/files/XlsxWorkbook.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/XlsxReader.h"

#include <QFileDialog>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// Reservations of company 1: lot A123 in warehouse 3 for third party 300 (7 and 8 active, 9
// deactivated), lot A123 in warehouse 1 (11, active), lot B1234567 (10, active); company 2 has
// one of its own.
const QString kConsultaReservaFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (300, 1, 'Vandrelux Aços Planos Ltda');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES
  (1, 'A', 123, 'CHAPA 2,00 X 1200'), (1, 'B', 1234567, 'BOBINA LONGA');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (3, 'Estoque');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES
  (5, 1, 'Carlos Menezes'), (6, 1, 'Ana Souza');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (3, 'Bia', 'bia'), (4, 'Caio', 'caio');
INSERT INTO CE_Lote_Reserva (ID_Lote_Reserva, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Representante,
                             Data_e_Hora_Reserva, ID_Resp_Inclusao, Reserva_Ativa, Data_e_Hora_Desativacao, ID_Terceiro,
                             Qtde_Reservada, ID_Resp_Desativacao_Reserva) VALUES
  (7, 1, 'A', 123, 3, 5, '2024-04-10 10:00:00', 4, 'S', NULL, 300, 2.5, NULL),
  (8, 1, 'A', 123, 3, 6, '2024-04-11 10:00:00', 4, 'S', NULL, 300, 1, NULL),
  (9, 1, 'A', 123, 3, 5, '2024-04-01 10:00:00', 4, 'N', '2024-04-02 09:00:00', 300, 3, 3),
  (10, 1, 'B', 1234567, 1, 6, '2024-04-09 10:00:00', 4, 'S', NULL, 300, 1.25, NULL),
  (11, 1, 'A', 123, 1, 5, '2024-04-12 10:00:00', 4, 'S', NULL, 300, 4, NULL),
  (12, 2, 'A', 123, 3, 5, '2024-04-12 10:00:00', 4, 'S', NULL, 300, 9, NULL);
)");

// The user's rights are rows in the database, so they are added to the fixture as SQL before the
// session starts. Derived fixtures change the rights by passing another list. The session's user
// is number 3, Bia, who appears below as the current user.
class ConsultaReserva : public ::testing::Test {
protected:
    explicit ConsultaReserva(const QString &extra = Comportamentos_Usuario({12, 71, 77, 121}, 3))
        : session(kConsultaReservaFixture + extra, 1, 3)
    {
        // The module's right is granted to both fixtures; they differ in the user's behaviours
        // alone.
        session.server.grant({"CE"});
    }

    // The lot and the filter must be set before the window is shown, since showing it loads the
    // list. An empty lot means the reservations of all lots, as from the menu. The window comes
    // back open, so the test can go on using it, unlike the windows opened through the registry,
    // which are handled by a script.
    std::unique_ptr<TfrmCE_Consulta_Lote_Reserva> consulta(const TkeyLote &lote, bool somenteAtivas)
    {
        auto w = std::make_unique<TfrmCE_Consulta_Lote_Reserva>(&session.main());
        w->Lote = lote;
        w->Nao_Mostrar_Reservas_Inativas = somenteAtivas;
        showWindow(w.get());
        return w;
    }

    // The row is a position in the grid at that moment, so the reservation it hits depends on the
    // current order and filter.
    void duploClique(TfrmCE_Consulta_Lote_Reserva &w, int linha)
    {
        doubleClick(w.grdPR_Expedicao, w.grdPR_Expedicao->model()->index(linha, 0));
    }

    // Reads the server's database, so it shows what was stored and not what the window has in
    // memory.
    QString servidor(const QString &sql) { return session.server.value(sql); }

    // Declared first so that it is destroyed last, after the scripted messages and windows.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// Leaves out behaviours 71, 77 and 121, so the double-click and the printing are refused while the
// list still opens.
class ConsultaReservaSemDireitos : public ConsultaReserva {
protected:
    ConsultaReservaSemDireitos() : ConsultaReserva(Comportamentos_Usuario({12}, 3)) {}
};

} // namespace

TEST_F(ConsultaReserva, PeloMenu_SomenteAtivasDeTodosOsLotes_AtivasPrimeiroPorMomento)
{
    modals.expect<TfrmCE_Consulta_Lote_Reserva>("TfrmCE_Consulta_Lote_Reserva", [](TfrmCE_Consulta_Lote_Reserva &w) {
        EXPECT_EQ(w.windowTitle(), "Consulta de Lotes Reservados por Representante");
        // Ordered by the moment of reservation, 9 to 12 April, and not by number, which is why 10
        // comes first. Reservation 9 is inactive and 12 belongs to company 2, so neither is
        // listed.
        EXPECT_EQ(coluna(w.cdsCE_Lote_Reserva, "ID_Lote_Reserva"), QStringList({"10", "7", "8", "11"}));
        // The number is padded to at least six digits and never cut: 123 becomes A000123, while
        // 1234567 keeps its seven.
        EXPECT_EQ(coluna(w.cdsCE_Lote_Reserva, "Numero_de_Lote"), QStringList({"B1234567", "A000123", "A000123", "A000123"}));
        EXPECT_EQ(coluna(w.cdsCE_Lote_Reserva, "Nome_Razao_Representante"),
                  QStringList({"Ana Souza", "Carlos Menezes", "Ana Souza", "Carlos Menezes"}));
        // The grid's text is formatted with a comma and three decimals; the stored value is 2.5.
        EXPECT_EQ(w.grdPR_Expedicao->textAt(1, "Qtde_Reservada"), "2,500");
        // Caio is the one who recorded the reservation, whereas the current user in the next check
        // is whoever is logged in.
        EXPECT_EQ(w.grdPR_Expedicao->textAt(1, "Descricao_Entidade"), "Caio");
        EXPECT_EQ(w.grdPR_Expedicao->textAt(1, "Entidade_Atual"), "Bia");
        // Ends the modal window, so that the call that opened it can return.
        w.reject();
    });
    // As the main menu's item opens it.
    vx::WindowRegistry::instance().open("TfrmCE_Consulta_Lote_Reserva", &session.main(),
                                        [](QWidget &w) { w.setProperty("Nao_Mostrar_Reservas_Inativas", true); });
}

TEST_F(ConsultaReserva, PeloCadastroDoLote_TambemAsDesativadas_EmTodosOsAlmoxarifados)
{
    modals.expect<TfrmCE_Consulta_Lote_Reserva>("TfrmCE_Consulta_Lote_Reserva", [](TfrmCE_Consulta_Lote_Reserva &w) {
        // Reservation 9 is the oldest, of 1 April, yet comes last, because active ones go before
        // deactivated ones and the moment decides only within each group. Number 11 is in another
        // warehouse and still belongs to the lot.
        EXPECT_EQ(coluna(w.cdsCE_Lote_Reserva, "ID_Lote_Reserva"), QStringList({"7", "8", "11", "9"}));
        EXPECT_EQ(coluna(w.cdsCE_Lote_Reserva, "Reserva_Ativa"), QStringList({"Sim", "Sim", "Sim", "Não"}));
        // The name comes from the one responsible for the deactivation, and is empty while a
        // reservation is active.
        EXPECT_EQ(coluna(w.cdsCE_Lote_Reserva, "Entidade_Desativacao"), QStringList({"", "", "", "Bia"}));
        w.reject();
    });
    // As the lot register opens it.
    vx::WindowRegistry::instance().open("TfrmCE_Consulta_Lote_Reserva", &session.main(), [](QWidget &w) {
        // The keys for warehouse and third party are left out, which leaves the list unrestricted
        // by either.
        w.setProperty("Lote", QVariantMap{{"Serie_Lote", "A"}, {"ID_Lote", 123}});
    });
}

TEST_F(ConsultaReserva, PosicaoDoLote_RestringeAoAlmoxarifadoETerceiro)
{
    // Warehouse 1 and third party 300, followed by the reserved quantity. All reservations in the
    // fixture are for 300, so here it is the warehouse that narrows the lot's four rows to one.
    auto w = consulta({QStringLiteral("A"), 123, 1, 300, 4}, false);
    EXPECT_EQ(coluna(w->cdsCE_Lote_Reserva, "ID_Lote_Reserva"), QStringList({"11"}));
}

TEST_F(ConsultaReservaSemDireitos, SemComportamento71_DuploCliqueNadaFaz_Sem121_ImpressaoIndisponivel)
{
    auto w = consulta({}, true);
    duploClique(*w, 0); // no window is scripted: none may open
    // Must be scripted before the click, because the message is shown and answered while the click
    // is still running.
    messages.expect(Information, "Impressão não disponível para o usuário atual");
    click(w.get(), "btnImprimir");
}

TEST_F(ConsultaReserva, LinhaDoMenuDeLoteDeSeteDigitos_AbreAReservaComSerieENumero)
{
    // With no lot given, the first row is the oldest active reservation, number 10, whose lot
    // number has seven digits.
    auto w = consulta({}, true);
    modals.expect<TfrmCE_Lote_Reserva>("frmCE_Lote_Reserva", [](TfrmCE_Lote_Reserva &r) {
        EXPECT_EQ(r.ID_Lote_Reserva, 10);
        // The series and number come from the chosen row, because the query itself was opened
        // without a lot. A lot number of more than six digits must arrive whole.
        EXPECT_EQ(r.Serie_Lote, "B");
        EXPECT_EQ(r.ID_Lote, 1234567);
        // Warehouse and third party stay 0, although the reservation has both: they follow the lot
        // the query was opened with, and here that was empty.
        EXPECT_EQ(r.ID_Almoxarifado, 0);
        EXPECT_EQ(r.ID_Terceiro, 0);
        EXPECT_EQ(r.cdsCE_Lote_Reserva.fieldByName("ID_Lote_Reserva")->asInteger(), 10);
        EXPECT_EQ(r.edtLote->text(), "B1234567");
        r.reject();
    });
    duploClique(*w, 0);
    modals.verify();
    EXPECT_FALSE(w->Modificacoes_Efetuadas_na_Reserva) << "closed without a change";
}

TEST_F(ConsultaReserva, DesativadaNaJanelaDaReserva_InformaOChamador_ERecarrega)
{
    bool modificada = false;
    // The inner window is scripted inside the outer one's handler, since it opens while the outer
    // one is still running. Capturing by reference works because both handlers finish before the
    // opening call returns.
    modals.expect<TfrmCE_Consulta_Lote_Reserva>("TfrmCE_Consulta_Lote_Reserva", [&](TfrmCE_Consulta_Lote_Reserva &w) {
        modals.expect<TfrmCE_Lote_Reserva>("frmCE_Lote_Reserva", [&](TfrmCE_Lote_Reserva &r) {
            // This time the query was opened for a position, so its warehouse and third party are
            // passed on.
            EXPECT_EQ(r.ID_Almoxarifado, 3);
            EXPECT_EQ(r.ID_Terceiro, 300);
            messages.expect(Confirmation, "Deseja Realmente Desativar esta Reserva?", Answer::Yes);
            click(&r, "btnDesativar_Reserva");
            // Closing by rejection does not undo the deactivation: the button has already saved
            // it, and the query must still notice the change.
            r.reject();
        });
        duploClique(w, 0);
        // The list has been reloaded. Reservation 7 is now inactive and the filter hides it, which
        // leaves 8.
        EXPECT_EQ(coluna(w.cdsCE_Lote_Reserva, "ID_Lote_Reserva"), QStringList({"8"}));
        w.reject();
    });
    vx::WindowRegistry::instance().open(
        "TfrmCE_Consulta_Lote_Reserva", &session.main(),
        [](QWidget &w) {
            // Sets the lot as an opener does, through a map. The 3.5 is the sum of the two active
            // reservations of this position, 2.5 and 1.
            w.setProperty("Lote", QVariantMap{{"Serie_Lote", "A"},
                                              {"ID_Lote", 123},
                                              {"ID_Almoxarifado", 3},
                                              {"ID_Terceiro", 300},
                                              {"Qtde_Reservada", "3.5"}});
            w.setProperty("Nao_Mostrar_Reservas_Inativas", true);
        },
        [&](QWidget &w) { modificada = w.property("Modificacoes_Efetuadas_na_Reserva").toBool(); });
    EXPECT_TRUE(modificada);
    EXPECT_EQ(servidor("SELECT Reserva_Ativa FROM CE_Lote_Reserva WHERE ID_Lote_Reserva = 7"), "N");
}

TEST_F(ConsultaReserva, Impressao_NaOrdemDoCliqueNoTitulo)
{
    auto w = consulta({}, false);
    // Calls the title's handler directly with the column's field. The list is then sorted by
    // quantity, so active and inactive rows mix: 1, 1.25, 2.5, 3 and 4 give reservations 8, 10, 7,
    // 9 and 11.
    w->grdPR_ExpedicaoTitleClick(w->cdsCE_Lote_Reserva.fieldByName("Qtde_Reservada"));
    const QStringList ordem = coluna(w->cdsCE_Lote_Reserva, "ID_Lote_Reserva");
    ASSERT_EQ(ordem, QStringList({"8", "10", "7", "9", "11"}));
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &p) {
        ASSERT_EQ(p.model().pageCount(), 1);
        const auto &pagina = p.model().page(0);
        EXPECT_EQ(pagina.text("qrlTitulo"), "Consulta de Lotes Reservados por Representantes");
        // The report must follow the order chosen in the grid and not the query's own, and it
        // formats quantities as the grid does.
        EXPECT_EQ(pagina.texts("qrdbQtde_Reservada"), QStringList({"1,000", "1,250", "2,500", "3,000", "4,000"}));
        EXPECT_EQ(pagina.texts("qrdbNumero_de_Lote"), QStringList({"A000123", "B1234567", "A000123", "A000123", "A000123"}));
        EXPECT_EQ(pagina.texts("qrdbReserva_Ativa"), QStringList({"Sim", "Sim", "Sim", "Não", "Sim"}));
        EXPECT_EQ(pagina.text("qrdbEntidade_Atual"), "Bia");
        EXPECT_EQ(pagina.text("qrsPagina"), "1");
        EXPECT_GT(p.model().page(0).item("qrlImpresso_por")->rect.left(), 0);
        p.reject();
    });
    click(w.get(), "btnImprimir");
    modals.verify();
    // Printing walks through the rows, so this checks that the window's own order survives it.
    EXPECT_EQ(coluna(w->cdsCE_Lote_Reserva, "ID_Lote_Reserva"), ordem) << "the window's list is left as it was";
}

TEST_F(ConsultaReserva, ImpressaoVazia_ImprimeCabecalhoERodape)
{
    // No lot Z1 exists, so the list is empty and the report must still produce one page.
    auto w = consulta({QStringLiteral("Z"), 1, 0, 0, 0}, false);
    ASSERT_TRUE(w->cdsCE_Lote_Reserva.isEmpty());
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &p) {
        ASSERT_EQ(p.model().pageCount(), 1);
        EXPECT_EQ(p.model().page(0).text("qrlNumero_de_Lote"), "Lote");
        EXPECT_TRUE(p.model().page(0).texts("qrdbNumero_de_Lote").isEmpty());
        // With rows, the name printed here is Bia, the current user given in the list. Without a
        // row to take it from, the report shows this other name instead of a blank.
        EXPECT_EQ(p.model().page(0).text("qrdbEntidade_Atual"), "Usuário de Teste");
        p.reject();
    });
    click(w.get(), "btnImprimir");
}

TEST_F(ConsultaReserva, ExportacaoDaImpressao_EscreveAsLinhasNaOrdemDoCliqueNoTitulo)
{
    auto w = consulta({}, false);
    w->grdPR_ExpedicaoTitleClick(w->cdsCE_Lote_Reserva.fieldByName("Qtde_Reservada"));
    // The folder is deleted when this object goes out of scope, so the workbook has to be read
    // within this test.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("reservas.xlsx"));
    // The preview comes first and its export button then opens the file dialog, so the two are
    // scripted in that order.
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &p) {
        click(&p, "btnExportarPlanilha");
        p.reject();
    });
    modals.expect<QFileDialog>("dlgExportarPlanilha", [&](QFileDialog &d) {
        d.selectFile(arquivo);
        accept(d);
    });
    click(w.get(), "btnImprimir");
    modals.verify();

    // Opened after the scripts are verified, when the export has finished and the file has been
    // written.
    const XlsxReader planilha(arquivo);
    const XlsxReadSheet &folha = planilha.sheet(1);
    const QStringList titulos{"Lote", "Descrição", "Reserva", "Reservada", "Representante", "Ativa", "Inclusão", "Desativação",
                              "Data Desativação"};
    // Cell addresses count from 1, with the headings in row 1, so index 0 is column 1.
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(folha.text(vx::XlsxWorkbook::address(1, c + 1)), titulos[c]) << c;
    // One row of headings and five reservations.
    EXPECT_EQ(folha.lastRow(), 6);
    QStringList lotes, quantidades, ativas;
    for (int linha = 2; linha <= 6; ++linha) {
        lotes << folha.text(vx::XlsxWorkbook::address(linha, 1));
        // Read as a number, which shows that the quantity was exported as a value and not as the
        // formatted text of the printed page: 1.25 here against 1,250 there.
        quantidades << QString::number(folha.cell(vx::XlsxWorkbook::address(linha, 4)).number());
        ativas << folha.text(vx::XlsxWorkbook::address(linha, 6));
    }
    EXPECT_EQ(lotes, QStringList({"A000123", "B1234567", "A000123", "A000123", "A000123"}));
    EXPECT_EQ(quantidades, QStringList({"1", "1.25", "2.5", "3", "4"}));
    EXPECT_EQ(ativas, QStringList({"Sim", "Sim", "Sim", "Não", "Sim"}));
}

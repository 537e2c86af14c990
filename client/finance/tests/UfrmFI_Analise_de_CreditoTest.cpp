// The credit-analysis query: opened searched on status 4, the status and period checks, what a
// change of status or initial date clears, the totals per kind, the double click into the
// register by the root (behaviours 166 and 167) and the listing's page model.

#include "client/finance/UfrmFI_Analise_de_Credito.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QPushButton>

using namespace vx::test;

namespace {

// Root 11111111: third parties 5 (company 2), 7 and 9 (company 1); root 99999999 has none. In
// status 4 three analyses of any date, in status 5 one included 05/03/2024 at 18:00 and one
// the day before the period.
const QString kAnaliseFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'MATRIZ'), (2, 'FILIAL');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (5, 2, 'ALFA SUL', 'Alfa Sul Ltda', '11111111000272'), (7, 1, 'ALFA', 'Alfa Ltda', '11111111000191'),
  (9, 1, 'ALFA OUTRA', 'Alfa Outra Ltda', '11111111000353');
INSERT INTO PG_Status_Terceiro_Credito (ID_Status_Terceiro_Credito, Descr_Status_Terceiro_Credito) VALUES
  (1, 'Não Finalizada'), (2, 'Triagem'), (4, 'Análise de Crédito'), (5, 'Concluída');
INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, Tipo_de_Analise_Credito, Data_Inclusao,
  Data_Aprov_Triagem, Limite_Solicitado) VALUES
  (1, '11111111', 4, 'Inclusão', '2024-01-10 10:00:00', '2024-01-11 09:00:00', 50000),
  (2, '11111111', 4, 'Aumento de Limite', '2024-02-10 10:00:00', NULL, 25000.5),
  (3, '99999999', 4, 'Inclusão', '2023-05-01 08:00:00', NULL, 1000),
  (4, '11111111', 5, 'Inclusão', '2024-03-05 18:00:00', NULL, 70000),
  (5, '11111111', 5, 'Inclusão', '2024-02-29 09:00:00', NULL, 5000);
)");

// Opens the query form on the data above with companies 1 and 2 allowed. The form searches by
// itself when it opens, so the tests start with the results of status 4 already loaded.
class Analise_de_Credito : public RegistroTeste {
protected:
    // The derived fixture passes its behaviours through this argument, because the grant has to
    // come before the form is constructed.
    explicit Analise_de_Credito(std::initializer_list<int> comportamentos = {}) : RegistroTeste(kAnaliseFixture)
    {
        session.server.grant({"FI_Analise_de_Credito"}, comportamentos);
        session.server.allowCompanies({1, 2});
        w = std::make_unique<TfrmFI_Analise_de_Credito>(&session.main());
        showWindow(w.get());
    }

    // Shortens reading a column of the main dataset. Inside the fixture this name hides the free
    // function it calls, so that one must be qualified here and wherever another dataset is read,
    // as with the totals below.
    QStringList coluna(const char *campo) { return vx::test::coluna(w->cdsPG_Terceiro_Analise_Credito, QString::fromLatin1(campo)); }

    // Sets both dates directly, without the typing and leaving of the field that the test on
    // clearing the results goes through.
    void periodo(const QDate &inicial, const QDate &final)
    {
        w->edtData_Inicial->setDate(inicial);
        w->edtData_Final->setDate(final);
    }

    // Prints and returns the pages, so the tests can read them after the preview is closed. It
    // also checks that every preview opens maximised and fitted to the page width.
    vx::report::PageModel imprimir()
    {
        vx::report::PageModel paginas;
        Modals modals;
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
            EXPECT_EQ(p.cbZoom->currentText(), "Largura da página");
            // The model is taken before the preview is dismissed, into a variable that outlives
            // it.
            paginas = p.model();
            // The click below returns only when the preview closes, so without this the test would
            // stay inside it.
            reject(p);
        });
        click(w->btnImprimir);
        modals.verify();
        return paginas;
    }

    std::unique_ptr<TfrmFI_Analise_de_Credito> w;
};

// Grants just 166 of the two behaviours, which shows that this one alone is enough for the double
// click to open the register.
class Analise_de_Credito_166 : public Analise_de_Credito {
protected:
    Analise_de_Credito_166() : Analise_de_Credito({166}) {}
};

} // namespace

// No button is clicked: what is checked here is the search made on opening, with no period, so an
// analysis of 2023 is listed too.
TEST_F(Analise_de_Credito, OpensSearchedOnStatus4WithoutPeriod_TotalsPerKind)
{
    EXPECT_EQ(w->windowTitle(), "Consulta de Análises de Crédito");
    EXPECT_EQ(w->dblkpStatus_Contato->displayValue(), "Análise de Crédito");
    // By inclusion date the order is analysis 3 (01/05/2023), 1 (10/01/2024) and 2 (10/02/2024),
    // which puts root 99999999 first. Other tests rely on this when they go to the first or last
    // row.
    EXPECT_EQ(coluna("Raiz_do_CNPJ"), (QStringList{"99999999", "11111111", "11111111"})) << "by inclusion, whatever its date";
    // Root 99999999 has no third party and still keeps its row, with an empty name. For 11111111
    // the lowest id is 5, of company 2.
    EXPECT_EQ(coluna("Nome_Fantasia_Terceiro"), (QStringList{"", "ALFA SUL", "ALFA SUL"})) << "the root's first third party, of any company";
    EXPECT_EQ(vx::test::coluna(w->cdsTipo_Analise_Credito_Totais, QStringLiteral("Tipo_de_Analise_Credito")),
              (QStringList{"Aumento de Limite", "Inclusão"}));
    // Matches the kinds above by position: one "Aumento de Limite" (analysis 2) and two "Inclusão"
    // (1 and 3).
    EXPECT_EQ(vx::test::coluna(w->cdsTipo_Analise_Credito_Totais, QStringLiteral("Total")), (QStringList{"1", "2"}));
    EXPECT_TRUE(w->btnImprimir->isEnabled());
}

// Goes through the refusals in order: no status, then a status outside the usual ones with half a
// period. After that come the accepted search, what clears it, and a status that takes no period.
TEST_F(Analise_de_Credito, AStatusIsAsked_OutsideTheUsualOnesBothDates_TheFinalDayWhole)
{
    // A null key leaves the combo without a status, which the form refuses before searching.
    w->dblkpStatus_Contato->setKeyValue(vx::Value());
    messages.expect(Information, "Favor informar o Status à ser consultado!");
    click(w->btnFiltrar);
    messages.verify();

    chooseInCombo(w->dblkpStatus_Contato, QStringLiteral("Concluída"));
    EXPECT_FALSE(w->cdsPG_Terceiro_Analise_Credito.active()) << "a change of status clears the results";
    EXPECT_FALSE(w->btnImprimir->isEnabled());
    // Just one of the two dates is given, to show that half a period is refused as well as none.
    w->edtData_Inicial->setDate(QDate(2024, 3, 1));
    messages.expect(Information, "Para este Status favor informar as Datas Inicial e Final!");
    click(w->btnFiltrar);
    messages.verify();
    periodo(QDate(2024, 3, 1), QDate(2024, 3, 5));
    click(w->btnFiltrar);
    // Analysis 4, of 05/03 at 18:00, would be lost if the period ended at the start of its final
    // day. Analysis 5, of 29/02 at 09:00, lies before the period and stays out.
    EXPECT_EQ(coluna("ID_Terceiro_Credito"), QStringList{"4"}) << "included on the final day at 18:00";

    // The final date alone leaves the results; the initial one clears them.
    replaceText(w->edtData_Final, QStringLiteral("04/03/2024"));
    // The field is left after typing because that is when a change of date would take effect; here
    // the results must survive it.
    leave(w->edtData_Final);
    EXPECT_TRUE(w->cdsPG_Terceiro_Analise_Credito.active());
    replaceText(w->edtData_Inicial, QStringLiteral("01/02/2024"));
    leave(w->edtData_Inicial);
    EXPECT_FALSE(w->cdsPG_Terceiro_Analise_Credito.active());

    chooseInCombo(w->dblkpStatus_Contato, QStringLiteral("Triagem"));
    // Dates are filled in on purpose: the search on this status must empty them rather than use
    // them.
    periodo(QDate(2024, 3, 1), QDate(2024, 3, 5));
    click(w->btnFiltrar);
    EXPECT_TRUE(w->edtData_Inicial->isEmpty() && w->edtData_Final->isEmpty()) << "status 2 searches without a period";
    EXPECT_TRUE(w->cdsPG_Terceiro_Analise_Credito.isEmpty());
    // The data has no analysis in status 2, and a search that finds nothing leaves nothing to
    // print.
    EXPECT_FALSE(w->btnImprimir->isEnabled());
}

TEST_F(Analise_de_Credito, WithoutBehaviours166And167TheDoubleClickOpensNothing)
{
    JanelaSubstituta cadastro(QStringLiteral("TfrmPG_Terceiro"));
    // The last row has root 11111111, which does have third parties, so nothing opening can only
    // be due to the missing behaviours.
    w->cdsPG_Terceiro_Analise_Credito.last();
    Modals modals; // a window opened unasked fails the test
    // Calls the handler directly instead of simulating the mouse, so it acts on the dataset's
    // current row.
    w->dbgContato_FiltroDblClick();
    modals.verify();
}

TEST_F(Analise_de_Credito_166, TheDoubleClickOpensTheRegisterOnTheRootsFirstRowOfTheCompany)
{
    JanelaSubstituta cadastro(QStringLiteral("TfrmPG_Terceiro"));
    w->cdsPG_Terceiro_Analise_Credito.last();
    QString sentenca;
    Modals modals;
    // The register is replaced by a substitute; the query the form hands over in this property is
    // kept to be compared after it closes.
    modals.expect<QDialog>("TfrmPG_Terceiro", [&](QDialog &d) { sentenca = d.property("Sentenca_SQL_Atual").toString(); });
    w->dbgContato_FiltroDblClick();
    modals.verify();
    // The query is limited to company 1, so its first row is third party 7, although the list
    // shows the name of third party 5, of company 2. The root is the first 8 digits of the CNPJ.
    EXPECT_EQ(sentenca, "Select Top 1 *  From PG_Terceiro  Where ID_Empresa = 1    and Substring(CNPJ_CPF, 1, 8) = '11111111'  Order By ID_Terceiro");
    // A root without third party: nothing to show.
    w->cdsPG_Terceiro_Analise_Credito.first();
    modals.expect<QDialog>("TfrmPG_Terceiro", [&](QDialog &d) { sentenca = d.property("Sentenca_SQL_Atual").toString(); });
    w->dbgContato_FiltroDblClick();
    modals.verify();
    // The register is opened even for a root without third party, with a query that finds no row
    // in this data.
    EXPECT_TRUE(sentenca.contains(QStringLiteral("'99999999'")));
}

// Prints twice, first the search made on opening and then one with a period, to compare the
// heading in both cases.
TEST_F(Analise_de_Credito, TheListingShowsTheStatusAndThePeriodOnlyWithAnInitialDate)
{
    vx::report::PageModel p = imprimir();
    // Asserted and not just expected, because page 0 is read in the lines below.
    ASSERT_EQ(p.pageCount(), 1);
    EXPECT_EQ(p.page(0).text("qrlTitulo"), "Análises de Crédito");
    EXPECT_EQ(p.page(0).text("qrlStatus"), "Análise de Crédito");
    EXPECT_EQ(p.page(0).text("qrlPeriodo_Inclusao"), "");
    // The rows follow the order of the list, analyses 3, 1 and 2, and 25000.5 is printed with two
    // decimals.
    EXPECT_EQ(p.page(0).texts("qrdbLimite_Solicitado"), (QStringList{"1.000,00", "50.000,00", "25.000,50"}));
    // Printed without its hour. Using value(0) gives an empty text if no row was printed, so the
    // comparison fails instead of reading out of range.
    EXPECT_EQ(p.page(0).texts("qrdbData_Inclusao").value(0), "01/05/2023");
    EXPECT_EQ(p.page(0).text("qrlPagina"), "Página: 1") << "the page footer on the last page too";

    chooseInCombo(w->dblkpStatus_Contato, QStringLiteral("Concluída"));
    periodo(QDate(2024, 3, 1), QDate(2024, 3, 5));
    click(w->btnFiltrar);
    p = imprimir();
    EXPECT_EQ(p.page(0).text("qrlStatus"), "Concluída");
    EXPECT_EQ(p.page(0).text("qrlPeriodo_Inclusao"), "Período (Data da Inclusão): 01/03/2024 até 05/03/2024");
    // A single row, analysis 4, so the listing prints the current search and keeps nothing of the
    // first one.
    EXPECT_EQ(p.page(0).texts("qrdbRaiz_do_CNPJ"), QStringList{"11111111"});
}

// ---- The demo ----

// The demo's analyses: awaiting the credit analysis, one of a root without third party; approved,
// two of Metalúrgica Gama's root, of which a period ending 04/12/2026 lists the one of 18:00.
TEST(Analise_de_Credito_Demo, TheDemoListsItsAnalysesByStatusAndPeriod)
{
    ClientSession session{QString()};
    session.loadDemo(1);
    Messages messages;
    // Declared after the session, so it is destroyed before the main window it was built on.
    TfrmFI_Analise_de_Credito w(&session.main());
    showWindow(&w);
    const QStringList raizes = coluna(w.cdsPG_Terceiro_Analise_Credito, QStringLiteral("Raiz_do_CNPJ"));
    // Asks only that the root is present, so other demo analyses in this status do not matter. On
    // failure the roots found are printed.
    EXPECT_TRUE(raizes.contains(QStringLiteral("12121212"))) << raizes.join(u',').toStdString();
    // Besides checking, this moves the dataset to that row, which the next line reads; hence the
    // ASSERT.
    ASSERT_TRUE(w.cdsPG_Terceiro_Analise_Credito.locate(QStringLiteral("Raiz_do_CNPJ"), vx::Value(QStringLiteral("12121212"))));
    EXPECT_EQ(w.cdsPG_Terceiro_Analise_Credito.fieldByName(QStringLiteral("Nome_Fantasia_Terceiro"))->asString(), "");

    chooseInCombo(w.dblkpStatus_Contato, QStringLiteral("Aprovada"));
    w.edtData_Inicial->setDate(QDate(2026, 11, 1));
    w.edtData_Final->setDate(QDate(2026, 12, 4));
    click(w.btnFiltrar);
    // The exact list in the order shown: a demo analysis added to this status and period, or a
    // change of order, has to be reflected here.
    EXPECT_EQ(coluna(w.cdsPG_Terceiro_Analise_Credito, QStringLiteral("ID_Terceiro_Credito")), (QStringList{"5907", "5906"}));
    EXPECT_EQ(coluna(w.cdsPG_Terceiro_Analise_Credito, QStringLiteral("Nome_Fantasia_Terceiro")).value(0), "Metalúrgica Gama");
}

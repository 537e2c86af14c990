// The physical location list: the company's locations to tick, "Marcar/Desmarcar Todos", the
// owner search and its cancellation, the select as the ticks and the owner build it, and the
// report in the preview (legal name, columns, order), after which the window closes.

#include "client/shell/Menu_Principal.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Material_Localizacao_Fisica.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/XlsxReader.h"

#include "platform/files/XlsxWorkbook.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QVariant>
#include <QVariantList>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Locations of company 1: RUA A, D'ÁGUA and PÁTIO; OUTRA is company 2's. Owners 100 (the
// company) and 400. Lots with stock: A000001 at RUA A, A000002 (owner 400) at D'ÁGUA, A000003
// at PÁTIO, A000006 and B1234567 (owner 400) without location, A000007 at a location that no
// longer exists; A000004 is scrap (group 6), without location and at D'ÁGUA; A000005 has no
// stock; company 2 has a lot without location.
const QString kLocalizacaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Aços Vale Indústria e Comércio Ltda'), (2, 'Filial Ltda');
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao, ID_Empresa) VALUES
  (1, 'RUA A', 1), (2, 'D''ÁGUA', 1), (3, 'PÁTIO', 1), (9, 'OUTRA', 2);
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria Prima'), (3, 'Estoque');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 'Bobina'), (60, 1, 6, 'Sucata');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (4, 1, 10, 'BOBINA'), (6, 1, 60, 'SUCATA');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (100, 1, 'Aços Vale', 'Aços Vale Indústria e Comércio Ltda'), (400, 1, 'Autopeças', 'Autopeças Sul Ltda');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 1, 4, 'BOBINA 1', 100), (1, 'A', 2, 4, 'BOBINA 2', 400), (1, 'A', 3, 4, 'BOBINA 3', 100), (1, 'A', 4, 6, 'SUCATA', 100),
  (1, 'A', 5, 4, 'SEM SALDO', 100), (1, 'A', 6, 4, 'BOBINA 6', 100), (1, 'B', 1234567, 4, 'BOBINA LONGA', 400),
  (1, 'A', 7, 4, 'BOBINA 7', 100), (2, 'A', 1, 4, 'FILIAL', 100);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 1, 3, 100, 1, 5), (1, 'A', 2, 3, 100, 2, 2.5), (1, 'A', 3, 1, 100, 3, 1), (1, 'A', 4, 3, 100, NULL, 3),
  (1, 'A', 4, 1, 100, 2, 1), (1, 'A', 5, 3, 100, NULL, 0), (1, 'A', 6, 3, 100, NULL, 1.25), (1, 'B', 1234567, 3, 100, NULL, 7),
  (1, 'A', 7, 3, 100, 55, 2), (2, 'A', 1, 3, 100, NULL, 4);
)");

// GoogleTest builds a new object of this class for each TEST_F, so the fixture load and the grant
// in the constructor run before the test body. The helpers carry the two modal steps of the
// window, the owner search and the preview, so that a test only ticks, prints and compares the
// page it gets back.
class Localizacao : public RegistroTeste {
protected:
    Localizacao() : RegistroTeste(kLocalizacaoFixture) { session.server.grant({"CE"}); }

    // The text must be the one the list shows, so D'ÁGUA is passed with a single apostrophe.
    // ASSERT_GE needs a void function and returns from this helper only: a text that isn't found
    // marks the test as failed and skips the tick, but the calling test goes on.
    void marcar(TfrmCE_Material_Localizacao_Fisica &w, const QString &texto)
    {
        const int linha = w.RxChkLBCE_Localizacao->findText(texto);
        ASSERT_GE(linha, 0) << texto.toStdString();
        w.RxChkLBCE_Localizacao->setChecked(linha, true);
    }

    // Prints and keeps the first page of the preview; the window closes after it.
    vx::report::Page imprimir(TfrmCE_Material_Localizacao_Fisica &w)
    {
        // The page is kept by value outside the callback, because the preview's own model is only
        // reached through the reference the callback receives.
        vx::report::Page pagina;
        // The expectation comes before the click, since the preview opens while btnImprimir is
        // being handled. The verify call after the click then checks that it did open.
        modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) {
            EXPECT_EQ(p.model().pageCount(), 1);
            pagina = p.model().page(0);
        });
        click(&w, "btnImprimir");
        modals.verify();
        // The window belongs to the caller, so closing it doesn't destroy it, and the caller can
        // still read fields such as Localizacao_Selecionada after this helper returns.
        EXPECT_FALSE(w.isVisible()) << "the window closes after the preview";
        EXPECT_FALSE(w.cdsCE_Lote_Saldo.active());
        return pagina;
    }

    // Answers the third-party search with a third party, or cancels it (0).
    void procurarProprietario(TfrmCE_Material_Localizacao_Fisica &w, int terceiro, const QString &razao_social = {})
    {
        // The filter properties are checked inside the callback, when the window under test has
        // already set them on the search. An ID of 0 means cancel here, so it can't be used as the
        // ID of a third party to choose.
        modals.expect("TfrmProcura_Terceiro_Grid", [=](QWidget &procura) {
            EXPECT_EQ(procura.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
            EXPECT_EQ(procura.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({2, 1, 3}));
            EXPECT_FALSE(procura.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
            if (terceiro == 0) {
                reject(procura);
                return;
            }
            // Both values are set before accept, so that they are in place when the search closes
            // and its opener reads the choice.
            procura.setProperty("ID_Terceiro_Selecionado", terceiro);
            procura.setProperty("Razao_Social_Terceiro_Selecionado", razao_social);
            accept(procura);
        });
        click(&w, "btnProcura_Proprietario_Lote");
        modals.verify();
    }

    // Members are destroyed in reverse order, so modals goes before procura; keep this order if
    // members are added.
    JanelaSubstituta procura{QStringLiteral("TfrmProcura_Terceiro_Grid")};
    Modals modals;
};

} // namespace

TEST_F(Localizacao, TheCompanysLocationsByDescription_MarkAllTicksAndUnticksThem)
{
    TfrmCE_Material_Localizacao_Fisica w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Localização Física do Material em Estoque");
    // The expected order is that of the descriptions, not of the IDs: RUA A has ID 1 but comes
    // last. OUTRA is missing because it belongs to company 2.
    EXPECT_EQ(w.RxChkLBCE_Localizacao->texts(), QStringList({"D'ÁGUA", "PÁTIO", "RUA A"}));
    EXPECT_TRUE(w.rxchbMarcar_Desmarcar_Todos->isEnabled());
    EXPECT_EQ(w.rxchbMarcar_Desmarcar_Todos->text(), "Marcar/Desmarcar Todos");
    click(&w, "rxchbMarcar_Desmarcar_Todos");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.RxChkLBCE_Localizacao->isChecked(i)) << i;
    click(&w, "rxchbMarcar_Desmarcar_Todos");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w.RxChkLBCE_Localizacao->isChecked(i)) << i;
}

// With no owner chosen the list mixes owners 100 and 400. A000007 points to location 55, which has
// no row in CE_Localizacao, and is still listed with an empty description. The lot of company 2
// has stock of 4 and no location, yet must not appear.
TEST_F(Localizacao, NothingTicked_OnlyLotsWithStockAndNoLocation_ScrapNeverListed_HeaderShowsTheLegalName)
{
    TfrmCE_Material_Localizacao_Fisica w(&session.main());
    showWindow(&w);
    const vx::report::Page pagina = imprimir(w);
    EXPECT_TRUE(w.Localizacao_Selecionada.isEmpty());
    // A000007's location is gone, so it has none; A000004 is scrap, A000005 has no stock.
    EXPECT_EQ(pagina.texts("qrdbNumero_de_Lote"), QStringList({"A000006", "A000007", "B1234567"}));
    EXPECT_EQ(pagina.texts("qrdbDescricao_Localizacao"), QStringList({"", "", ""}));
    EXPECT_EQ(pagina.texts("qrdbSaldo_Atual_Lote"), QStringList({"1,250", "2,000", "7,000"}));
    EXPECT_EQ(pagina.texts("qrdbNome_Fantasia_Proprietario_Lote"), QStringList({"Aços Vale", "Aços Vale", "Autopeças"}));
    EXPECT_EQ(pagina.text("lblEmpresa"), "Aços Vale Indústria e Comércio Ltda");
    EXPECT_EQ(pagina.text("lblTitulo"), "Relatório por Localização Fisica do Material");
    EXPECT_EQ(pagina.text("qrlTitulo_Saldo_Atual_Lote"), "Saldo Atual");
    EXPECT_EQ(pagina.text("qrlTitulo_Nome_Fantasia_Proprietario_Lote"), "Prop. do Lote");
}

// The first half ticks one location, which also drops the lots without a location that an empty
// selection lists. The second ticks all three, and the lots without a location still stay out:
// A000006 and B1234567 have stock but are absent.
TEST_F(Localizacao, TickedDescriptionWithAnApostropheMatches_EveryTickedOneOrderedByLocation)
{
    {
        TfrmCE_Material_Localizacao_Fisica w(&session.main());
        showWindow(&w);
        marcar(w, "D'ÁGUA");
        const vx::report::Page pagina = imprimir(w);
        // Each description is put in quotes with its own apostrophe doubled, so D'ÁGUA becomes
        // 'D''ÁGUA' and remains one SQL literal. Several ticks are joined by commas, as the second
        // half shows.
        EXPECT_EQ(w.Localizacao_Selecionada, "'D''ÁGUA'");
        EXPECT_EQ(pagina.texts("qrdbNumero_de_Lote"), QStringList({"A000002"})) << "the scrap there stays out";
        EXPECT_EQ(pagina.texts("qrdbDescricao_Localizacao"), QStringList({"D'ÁGUA"}));
        EXPECT_EQ(pagina.texts("qrdbDescricao_Lote"), QStringList({"BOBINA 2"}));
        EXPECT_EQ(pagina.texts("qrdbSaldo_Atual_Lote"), QStringList({"2,500"}));
    }
    TfrmCE_Material_Localizacao_Fisica w(&session.main());
    showWindow(&w);
    click(&w, "rxchbMarcar_Desmarcar_Todos");
    const vx::report::Page pagina = imprimir(w);
    EXPECT_EQ(w.Localizacao_Selecionada, "'D''ÁGUA','PÁTIO','RUA A'");
    EXPECT_EQ(pagina.texts("qrdbDescricao_Localizacao"), QStringList({"D'ÁGUA", "PÁTIO", "RUA A"}));
    // Location sorts before lot, so the codes don't ascend: A000002 at D'ÁGUA, A000003 at PÁTIO,
    // then A000001 at RUA A.
    EXPECT_EQ(pagina.texts("qrdbNumero_de_Lote"), QStringList({"A000002", "A000003", "A000001"}));
    EXPECT_EQ(pagina.texts("qrdbNome_Almoxarifado"), QStringList({"Estoque", "Matéria Prima", "Estoque"}));
}

TEST_F(Localizacao, ThePreviewExportsTheListAsASpreadsheet)
{
    TfrmCE_Material_Localizacao_Fisica w(&session.main());
    showWindow(&w);
    marcar(w, "D'ÁGUA");
    marcar(w, "RUA A");
    // The folder is deleted when pasta is destroyed, so it must live until the reader below has
    // finished with the file.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("localizacao.xlsx"));
    // Two modals are nested here: the click inside this callback opens the file dialog expected
    // next. The preview is rejected only after the export click has returned, and so ends the
    // outer click on btnImprimir.
    modals.expect<ReportPreview>("ReportPreview", [](ReportPreview &p) {
        click(&p, "btnExportarPlanilha");
        p.reject();
    });
    modals.expect<QFileDialog>("dlgExportarPlanilha", [&](QFileDialog &d) {
        d.selectFile(arquivo);
        accept(d);
    });
    click(&w, "btnImprimir");
    modals.verify();

    const XlsxReader planilha(arquivo);
    const XlsxReadSheet &folha = planilha.sheet(1);
    const QStringList titulos{"Localiz.", "Almoxarifado", "Lote", "Descrição do Lote", "Saldo Atual", "Prop. do Lote"};
    // Spreadsheet addresses count rows and columns from 1, hence c + 1. Row 1 holds the titles, so
    // the two lots fill rows 2 and 3 and the last row is 3.
    for (int c = 0; c < titulos.size(); ++c)
        EXPECT_EQ(folha.text(vx::XlsxWorkbook::address(1, c + 1)), titulos[c]) << c;
    EXPECT_EQ(folha.lastRow(), 3);
    EXPECT_EQ(folha.text(vx::XlsxWorkbook::address(2, 1)), "D'ÁGUA");
    EXPECT_EQ(folha.text(vx::XlsxWorkbook::address(3, 3)), "A000001") << "the lot code keeps its zeros";
    // The balance is compared as a number, 5.0, not as the text 5,000 that the report would show,
    // so the cell must be numeric.
    EXPECT_EQ(folha.cell(vx::XlsxWorkbook::address(3, 5)).number(), 5.0);
}

TEST_F(Localizacao, OwnerFilter_ThenACancelledSearchClearsIt)
{
    TfrmCE_Material_Localizacao_Fisica w(&session.main());
    showWindow(&w);
    EXPECT_TRUE(w.edtProprietario_Lote->isReadOnly());
    procurarProprietario(w, 400, QStringLiteral("Autopeças Sul Ltda"));
    EXPECT_EQ(w.ID_Terceiro_Proprietario_Lote, 400);
    EXPECT_EQ(w.edtProprietario_Lote->text(), "Autopeças Sul Ltda");
    // Cancelling isn't neutral: it resets both the ID and the shown name, although owner 400 had
    // been chosen before.
    procurarProprietario(w, 0);
    EXPECT_EQ(w.ID_Terceiro_Proprietario_Lote, 0);
    EXPECT_TRUE(w.edtProprietario_Lote->text().isEmpty());

    procurarProprietario(w, 400, QStringLiteral("Autopeças Sul Ltda"));
    click(&w, "rxchbMarcar_Desmarcar_Todos");
    const vx::report::Page pagina = imprimir(w);
    // Of the three ticked locations only D'ÁGUA holds a lot of owner 400. The filter follows the
    // owner recorded on the lot, since the balance row of A000002 carries third party 100.
    // B1234567 is also owned by 400 but has no location, so the ticks leave it out.
    EXPECT_EQ(pagina.texts("qrdbNumero_de_Lote"), QStringList({"A000002"}));
    EXPECT_EQ(pagina.texts("qrdbNome_Fantasia_Proprietario_Lote"), QStringList({"Autopeças"}));
}

TEST_F(Localizacao, ACompanyWithoutLocations_EmptyListAndMarkAllDisabled)
{
    // The rows go before the window is built, so that it reads an empty table for company 1. OUTRA
    // stays in the table, and the empty list shows that another company's locations don't fill the
    // gap.
    session.server.exec("DELETE FROM CE_Localizacao WHERE ID_Empresa = 1;");
    TfrmCE_Material_Localizacao_Fisica w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.RxChkLBCE_Localizacao->lineCount(), 0);
    EXPECT_FALSE(w.rxchbMarcar_Desmarcar_Todos->isEnabled());
}

TEST_F(Localizacao, TheMenuItemOpensTheWindow)
{
    // The callback must close the window with reject, so that the trigger call below can return.
    // The count of 3 shows that the list is already filled when the window opens from the menu.
    modals.expect<TfrmCE_Material_Localizacao_Fisica>("TfrmCE_Material_Localizacao_Fisica", [](TfrmCE_Material_Localizacao_Fisica &w) {
        EXPECT_EQ(w.RxChkLBCE_Localizacao->lineCount(), 3);
        reject(w);
    });
    QAction *item = Acao_Item_Menu(*session.main().menuBar(), QStringLiteral("CE_Material_Localizacao_Fisica"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    modals.verify();
}

// This test uses the demo data and not the fixture above, so it builds its own session and its own
// print helper, with a new window for each call.
TEST(Localizacao_Demo, TheApostropheLocationAndTheLotWithoutLocation)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), "DemoSenha1", "1.0.0.0");
    Modals modals;
    const auto imprimir = [&](const QString &localizacao) {
        TfrmCE_Material_Localizacao_Fisica w(&session.main());
        showWindow(&w);
        if (!localizacao.isEmpty())
            w.RxChkLBCE_Localizacao->setChecked(w.RxChkLBCE_Localizacao->findText(localizacao), true);
        QStringList lotes;
        modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) { lotes = p.model().page(0).texts("qrdbNumero_de_Lote"); });
        click(&w, "btnImprimir");
        modals.verify();
        return lotes;
    };
    EXPECT_EQ(imprimir("RUA D'ÁGUA - BOX 01"), QStringList({"A006101"}));
    const QStringList semLocalizacao = imprimir(QString());
    // Only membership is checked, so the demo may hold further lots without a location without
    // breaking this test.
    EXPECT_TRUE(semLocalizacao.contains("A006104"));
    EXPECT_FALSE(semLocalizacao.contains("A006105")) << "scrap";
}

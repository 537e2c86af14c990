// The sales report: who chooses the representative, the three refusals, the rows of approved
// and invoiced orders by representative, period, customer, group and subgroup, the value of a
// delivery by weight and by pieces, the ordering and subtotals of each grouping, and the
// report's headings, customer names and page breaks.

#include "client/sales/UfrmVD_Filtro_Relatorio_Pedido_Venda.h"
#include "client/sales/UrptVD_Pedido_Venda.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;
using vx::report::Page;
using vx::report::ReportPreview;

// Drives the sales report's filter window against a seeded session and reads back the text of the
// pages it previews. The fixture sets whom the user represents, opens the window, fills in dates
// and a grouping, then clicks print, and the pages are kept so that tests can compare printed
// items by name. The representative data must be set before the window is built, and an expected
// message or modal must be announced before the click that raises it. Opening rules and groupings
// run as parameterised cases, and a derived fixture adds enough deliveries to pass one page.
void registerWindows_UfrmVD_Filtro_Relatorio_Pedido_Venda();

namespace {

// Representatives 7 and 12 (a user's linked ones) and 20; customers 1 and 2 and 3. Order 1234
// (item 5 by weight, 2,500 at 10,12345), 1235 (competence 31/01 18:00, status 10, an item of 4
// pieces at 10,00 with two deliveries), 1236 (group 3), 1238 (representative 20) are listed in
// January; 1237 (status 1), 1239 (competence 01/02), 1240 (no payment condition), 1241 (a
// product type without group) and 1242 (company 2) never are.
const QString kRelatorioVendasFixture = QStringLiteral(R"(
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES
  (7, 1, 'Carlos Menezes'), (12, 1, 'Sul Representações'), (20, 1, 'Zeta Vendas');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda'), (2, 1, 'Beta Metais', 'Beta Metais S.A.'), (3, 1, 'Ômega', 'Ômega Aços Ltda');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES
  (30, 1, '30/45 DIAS'), (31, 1, 'A VISTA');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES (1, 'Venda Normal', 'S');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados a Frio'), (3, 'Laminados Grossos'), (7, 'Não Produtivos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 'Chapa'), (2, 'Bobina'), (8, 'Disco');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 1, 1), (11, 1, 2), (20, 3, 1), (30, 5, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 10), (4, 11), (5, 20), (9, 30);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Pedido_Venda, ID_Condicao_Pagamento,
  ID_Tipo_Pedido_Venda, Data_Competencia_PV) VALUES
  (1234, 1, 1, 7, 9, 30, 1, '2016-01-10 09:00:00'), (1235, 1, 1, 7, 10, 31, 1, '2016-01-31 18:00:00'),
  (1236, 1, 2, 12, 9, 30, 1, '2016-01-15 00:00:00'), (1237, 1, 1, 12, 1, 30, 1, '2016-01-12 00:00:00'),
  (1238, 1, 3, 20, 9, 30, 1, '2016-01-05 00:00:00'), (1239, 1, 2, 7, 9, 30, 1, '2016-02-01 00:00:00'),
  (1240, 1, 1, 7, 9, NULL, 1, '2016-01-11 00:00:00'), (1241, 1, 2, 12, 9, 30, 1, '2016-01-11 00:00:00'),
  (1242, 2, 1, 7, 9, 30, 1, '2016-01-11 00:00:00');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,
  Codigo_Unidade_PV, Valor_Unitario_Item_PV, Faturamento_por_Pecas, Qtde_Pecas_Item_PV) VALUES
  (1234, 5, 1, 'CHAPA 1,50 X 1200', 2.500, 'TON', 10.12345, 'N', NULL),
  (1235, 1, 4, 'BOBINA 1,50 X 1200', 1.500, 'TON', 10, 'S', 4),
  (1236, 1, 5, 'CHAPA GROSSA 6,30', 1.000, 'TON', 100, 'N', NULL),
  (1237, 1, 1, 'CHAPA 2,00', 1.000, 'TON', 100, 'N', NULL),
  (1238, 1, 1, 'CHAPA 3,00', 1.000, 'TON', 50, 'N', NULL),
  (1239, 1, 1, 'CHAPA 4,75', 1.000, 'TON', 70, 'N', NULL),
  (1240, 1, 1, 'CHAPA 0,90', 1.000, 'TON', 80, 'N', NULL),
  (1241, 1, 9, 'PERFIL U', 1.000, 'TON', 90, 'N', NULL),
  (1242, 1, 1, 'CHAPA FILIAL', 1.000, 'TON', 60, 'N', NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV) VALUES
  (1234, 5, '2016-01-20', 2.500), (1235, 1, '2016-02-05', 1.000), (1235, 1, '2016-02-15', 0.500), (1236, 1, '2016-01-25', 1.000),
  (1237, 1, '2016-01-25', 1.000), (1238, 1, '2016-01-25', 1.000), (1239, 1, '2016-02-10', 1.000), (1240, 1, '2016-01-25', 1.000),
  (1241, 1, '2016-01-25', 1.000), (1242, 1, '2016-01-25', 1.000);
)");

class RelatorioVendas : public ::testing::Test {
protected:
    // The extra SQL runs after the common rows, so a derived fixture can add orders that refer to
    // the customers, representatives and products already inserted.
    explicit RelatorioVendas(const QString &extra = {}) : session(kRelatorioVendasFixture + extra)
    {
        session.server.grant({"VD_Filtro_Relatorio_Pedido_Venda"});
        session.main().Nome_Empresa_Atual = QStringLiteral("Vandrelux Aços Planos Ltda");
        registerWindows_UfrmVD_Filtro_Relatorio_Pedido_Venda();
    }

    // Returns the window already shown. The caller's pointer is a local of the test body, so the
    // window is destroyed before the fixture's session, whose main window it was built on.
    std::unique_ptr<TfrmVD_Filtro_Relatorio_Pedido_Venda> abrir(const QString &vinculados, int proprio = 0)
    {
        // Both values go in before the constructor runs, because the window settles who may choose
        // the representative while it is being built. An empty list with proprio 0 stands for a
        // user without any representative.
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = vinculados;
        session.main().ID_Representante_Atual = proprio;
        auto w = std::make_unique<TfrmVD_Filtro_Relatorio_Pedido_Venda>(&session.main());
        showWindow(w.get());
        return w;
    }

    // An invalid date leaves that end untouched, so {} gives a period open on one side. It does
    // not clear a date set by an earlier call.
    static void periodo(TfrmVD_Filtro_Relatorio_Pedido_Venda &w, QDate de, QDate ate)
    {
        if (de.isValid())
            w.edtData_Competencia_Inicial->setDate(de);
        if (ate.isValid())
            w.edtData_Competencia_Final->setDate(ate);
    }

    // Returns void because ASSERT_EQ can only be used in such a function. A failed match leaves
    // this helper before first() is called on an empty list.
    static void agrupar(TfrmVD_Filtro_Relatorio_Pedido_Venda &w, const QString &escolha)
    {
        const auto achados = w.lbAgrupar_Por->findItems(escolha, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << escolha.toStdString();
        achados.first()->setSelected(true);
    }

    // Prints and keeps every page of the preview.
    std::vector<Page> imprimir(TfrmVD_Filtro_Relatorio_Pedido_Venda &w)
    {
        // Filled from inside the callback and returned afterwards, so the checks can run once the
        // preview is gone. Being captured by reference, it has to outlive the click.
        std::vector<Page> paginas;
        // The expectation has to stand before the click, since the preview opens while the click
        // is still being handled.
        modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) { paginas = p.model().pages(); });
        click(&w, "btnImprimir");
        // The fixture shares one Modals object between prints, so it is verified after each of
        // them; a test that prints several times checks every preview separately.
        modals.verify();
        return paginas;
    }

    // Joins the texts of one named item over the pages in print order. An item that was not
    // printed adds nothing, while one printed blank adds an empty string: three rows of the same
    // customer give the name followed by two empty texts.
    static QStringList textos(const std::vector<Page> &paginas, const QString &item)
    {
        QStringList todos;
        for (const Page &p : paginas)
            todos << p.texts(item);
        return todos;
    }

    // Declared first and therefore destroyed last, after the message and modal expectations.
    ClientSession session;
    Messages messages;
    Modals modals;
};

const QDate kJaneiro_Inicio(2016, 1, 1);
// Both sides of this end date matter: 1235 falls on the 31st at 18:00 and belongs to January,
// while 1239, at midnight on 1 February, does not.
const QDate kJaneiro_Fim(2016, 1, 31);

} // namespace

// The fixture holds three groups and three subgroups. One of each, group 7 and subgroup 8, must be
// kept out of the lists, which leaves two and two.
TEST_F(RelatorioVendas, Abertura_TituloGruposSemNaoProdutivosSubGruposSemDiscoENadaAgrupado)
{
    auto w = abrir(QStringLiteral("7, 12"));
    EXPECT_EQ(w->windowTitle(), "Filtro Relatório de Vendas");
    EXPECT_EQ(w->btnImprimir->text(), " &Imprimir");
    EXPECT_EQ(w->cdsCE_Grupo_Produto.recordCount(), 2);
    EXPECT_FALSE(w->cdsCE_Grupo_Produto.locate(QStringLiteral("ID_Grupo_Produto"), 7));
    EXPECT_EQ(w->cdsCE_SubGrupo_Produto.recordCount(), 2);
    EXPECT_FALSE(w->cdsCE_SubGrupo_Produto.locate(QStringLiteral("ID_SubGrupo_Produto"), 8));
    // Collected in list order, so the comparison fixes the order of the choices as well as their
    // wording.
    QStringList opcoes;
    for (int i = 0; i < w->lbAgrupar_Por->count(); ++i)
        opcoes << w->lbAgrupar_Por->item(i)->text();
    EXPECT_EQ(opcoes, QStringList({"Cliente", "Grupo do Produto", "Subgrupo", "Tipo de Produto"}));
    EXPECT_TRUE(w->lbAgrupar_Por->selectedItems().isEmpty());
}

// One way of opening the window: the linked list, the user's own representative (0 for none),
// whether behaviour 12 is granted, and the button state and name expected from them.
struct CasoAbertura {
    const char *vinculados;
    int proprio;
    bool comportamento12;
    bool botaoHabilitado;
    const char *representante;
};

// Does not derive from the other fixture, because behaviour 12 is part of the SQL given to the
// session and so has to be known when the session is created, separately for each case.
class AberturaRelatorioVendas : public ::testing::TestWithParam<CasoAbertura> {};

TEST_P(AberturaRelatorioVendas, QuemEscolheORepresentante)
{
    const CasoAbertura &c = GetParam();
    // Behaviour 12 is appended to the fixture's SQL, so it is in the database before the window is
    // constructed.
    ClientSession session(kRelatorioVendasFixture + (c.comportamento12 ? Comportamentos_Usuario({12}) : QString()));
    session.server.grant({"VD_Filtro_Relatorio_Pedido_Venda"});
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QString::fromLatin1(c.vinculados);
    session.main().ID_Representante_Atual = c.proprio;
    // Built but not shown, so the button state and the name checked below must come from the
    // constructor alone.
    TfrmVD_Filtro_Relatorio_Pedido_Venda w(&session.main());
    EXPECT_EQ(w.btnRepresentante->isEnabled(), c.botaoHabilitado);
    // The expected name is read as UTF-8 because of the accents in "Sul Representações"; the
    // linked list is plain digits and commas, for which Latin-1 is enough.
    EXPECT_EQ(w.edtRepresentante->text(), QString::fromUtf8(c.representante));
    // The number has to agree with the text. With the list "7, 12" and own representative 12 the
    // text is empty, so 0 is expected rather than 12; with no list the same user gets 12.
    EXPECT_EQ(w.Representante(), QString::fromUtf8(c.representante).isEmpty() ? 0 : c.proprio);
}

// The cases fix the precedence: a linked list wins over the user's own representative, and the own
// representative wins over behaviour 12, which leaves the button locked in the third case.
// Behaviour 12 decides when neither of the others is present.
INSTANTIATE_TEST_SUITE_P(
    RelatorioVendas, AberturaRelatorioVendas,
    ::testing::Values(CasoAbertura{"7, 12", 0, false, true, ""},               // linked representatives: he chooses
                      CasoAbertura{"7, 12", 12, true, true, ""},               // the linked list comes first
                      CasoAbertura{"", 12, true, false, "Sul Representações"}, // his own, locked
                      CasoAbertura{"", 0, true, true, ""},                     // behaviour 12: any representative
                      CasoAbertura{"", 0, false, false, ""}));                 // nobody to choose

// The period is filled in, so the representative is the one thing missing and the refusal cannot
// come from the lack of a criterion.
TEST_F(RelatorioVendas, SemRepresentanteNemVinculados_PedeORepresentante)
{
    auto w = abrir(QString());
    messages.expect(Information, "Necessário informar um Representante");
    periodo(*w, kJaneiro_Inicio, kJaneiro_Fim);
    click(w.get(), "btnImprimir");
}

// A linked list limits the rows but does not count as a criterion. A user locked to his own
// representative, by contrast, may print with nothing filled in.
TEST_F(RelatorioVendas, VinculadosSemNenhumCriterio_PedeUmCriterio)
{
    auto w = abrir(QStringLiteral("7, 12"));
    messages.expect(Information, "Informe um Critério de Seleção!");
    click(w.get(), "btnImprimir");
}

TEST_F(RelatorioVendas, SemLinhas_AvisaSemVisualizarEEscondeOAguarde)
{
    // The waiting window is a global that the test reads through frmShow_Message below, so it has
    // to be created here and destroyed at the end.
    createShowMessageWindow();
    auto w = abrir(QStringLiteral("7, 12"));
    // No order of the fixture has a competence in 2015, so the select runs and comes back empty.
    periodo(*w, QDate(2015, 1, 1), QDate(2015, 12, 31));
    messages.expect(Information, "Não existem dados a retornar com os parametros atuais, verifique");
    click(w.get(), "btnImprimir"); // a preview would fail: no modal window is expected
    // The path without rows has to hide the waiting window too. As EXPECT does not leave the test,
    // the window is destroyed below even when this check fails.
    EXPECT_FALSE(frmShow_Message->isVisible());
    destroyShowMessageWindow();
}

// 1238 is missing although it is approved and falls in January, because its representative, 20, is
// not in the linked list.
TEST_F(RelatorioVendas, VinculadosSemEscolha_SoOsPedidosDos7E12AprovadosEFaturadosNoPeriodo)
{
    auto w = abrir(QStringLiteral("7, 12"));
    periodo(*w, kJaneiro_Inicio, kJaneiro_Fim);
    const std::vector<Page> paginas = imprimir(*w);
    // Stops here if there is no page, since front() is called on the list further down.
    ASSERT_EQ(paginas.size(), 1u);
    // By representative name, competence and delivery date; 1235's competence is 31/01 at 18:00.
    EXPECT_EQ(textos(paginas, "qrdbNumero_Pedido_Venda"), QStringList({"1234/05", "1235/01", "1235/01", "1236/01"}));
    // 15/01 comes after 31/01 because the representative's name is sorted before the date: Carlos
    // Menezes, then Sul Representações.
    EXPECT_EQ(textos(paginas, "qrdbData_Competencia_PV"), QStringList({"10/01/2016", "31/01/2016", "31/01/2016", "15/01/2016"}));
    EXPECT_EQ(textos(paginas, "qrdbData_Entrega_Item_PV"), QStringList({"20/01/2016", "05/02/2016", "15/02/2016", "25/01/2016"}));
    // 2,500 x 10,12345 = 25,308625; 4 pieces x 10,00 on each delivery of the item.
    EXPECT_EQ(textos(paginas, "qrdbValor_Total_PV"), QStringList({"25,31", "40,00", "40,00", "100,00"}));
    // Billing by pieces changes the value but not the quantity. The deliveries of 1235 still show
    // their own weights, 1,000 and 0,500, beside 40,00 each.
    EXPECT_EQ(textos(paginas, "qrdbQuantidade_Pedida_Item_PV"), QStringList({"2,500 TON", "1,000 TON", "0,500 TON", "1,000 TON"}));
    EXPECT_EQ(textos(paginas, "qrdbValor_Unitario_Item_PV"), QStringList({"10,12345", "10,00000", "10,00000", "100,00000"}));
    EXPECT_EQ(textos(paginas, "qrdbDescricao_Resu_Cond_Pagto"), QStringList({"30/45 DIAS", "A VISTA", "A VISTA", "30/45 DIAS"}));
    // No subtotal; one "Total geral:" per representative with exact sums.
    EXPECT_TRUE(textos(paginas, "qrlTitulo_SubTotal").isEmpty());
    EXPECT_EQ(textos(paginas, "qrlTitulo_Representante"), QStringList({"Total geral:", "Total geral:"}));
    // Representative 7 has 25,308625 + 40 + 40 = 105,308625, printed as 105,31.
    EXPECT_EQ(textos(paginas, "qrlValor_Representante"), QStringList({"105,31", "100,00"}));
    // For representative 7 the weights are 2,500 + 1,000 + 0,500 = 4,000.
    EXPECT_EQ(textos(paginas, "qrlQuantidade_Representante"), QStringList({"4,000 TON", "1,000 TON"}));
    // The page header and the band under it.
    const Page &p = paginas.front();
    EXPECT_EQ(p.text("qrlNome_Empresa"), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(p.text("qrlTitulo"), "Relatórios de Pedidos de Venda");
    EXPECT_EQ(p.text("qrlRepresentante"), "Representante:");
    EXPECT_EQ(p.text("qrdbNome_Razao_Representante"), "Carlos Menezes");
    EXPECT_EQ(p.text("qrlTitulo_Descricao_Resu_Cond_Pagto"), "Condição de Pagamento");
    EXPECT_EQ(p.text("qrlPagina"), "Página: 1");
    EXPECT_GT(p.size.width(), p.size.height()) << "A4 landscape";
    // Without subtotals the representative's own header never comes back after the page top.
    EXPECT_TRUE(p.texts("qrlRepresentante_Grupo").isEmpty());
}

// One end of the period is enough as a criterion. With no first date everything up to 31/01 at
// 18:00 is listed, and 1239 on 1 February stays out.
TEST_F(RelatorioVendas, PeriodoSoComDataFinal_IncluiOUltimoDiaInteiro)
{
    auto w = abrir(QStringLiteral("7"));
    periodo(*w, {}, kJaneiro_Fim);
    EXPECT_EQ(textos(imprimir(*w), "qrdbNumero_Pedido_Venda"), QStringList({"1234/05", "1235/01", "1235/01"}));
}

// With no period 1239 of February appears as well. 1240 and 1242 also belong to representative 7
// but are still left out, for want of a payment condition and for being of company 2.
TEST_F(RelatorioVendas, RepresentanteProprio_SemOutroCriterio_TodosOsSeus)
{
    auto w = abrir(QString(), 7);
    EXPECT_FALSE(w->btnRepresentante->isEnabled());
    EXPECT_EQ(textos(imprimir(*w), "qrdbNumero_Pedido_Venda"), QStringList({"1234/05", "1235/01", "1235/01", "1239/01"}));
}

// The linked list is expected to be numbers separated by commas. January holds orders of 7 and of
// others, so an empty result shows that this text selects neither his rows nor everybody's.
TEST_F(RelatorioVendas, ListaDeVinculadosQueNaoEDeNumeros_NaoListaNada)
{
    auto w = abrir(QStringLiteral("7) or (1 = 1"));
    periodo(*w, kJaneiro_Inicio, kJaneiro_Fim);
    messages.expect(Information, "Não existem dados a retornar com os parametros atuais, verifique");
    click(w.get(), "btnImprimir");
}

// The criteria are changed one after another on the same window, so each print also depends on
// what the earlier steps left in place.
TEST_F(RelatorioVendas, RepresentanteClienteGrupoESubGrupo_FiltramCadaUm)
{
    JanelaSubstituta representantes(QStringLiteral("TfrmProcura_Representante"));
    JanelaSubstituta terceiros(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = abrir(QStringLiteral("7, 12"));
    // The pickers are known here by window name alone, so the choice is handed back through
    // properties instead of typed fields.
    modals.expect("TfrmProcura_Representante", [](QWidget &j) {
        j.setProperty("Representante_Selecionado", 12);
        j.setProperty("Descricao_Representante_Selecionado", QStringLiteral("Sul Representações"));
        accept(j);
    });
    click(w.get(), "btnRepresentante");
    EXPECT_EQ(w->edtRepresentante->text(), "Sul Representações");
    // Choosing a representative is a criterion in itself: no period is set, yet the report prints.
    // Of the orders of 12, 1237 and 1241 do not qualify, which leaves 1236.
    EXPECT_EQ(textos(imprimir(*w), "qrdbNumero_Pedido_Venda"), QStringList({"1236/01"}));

    modals.expect("TfrmProcura_Representante", [](QWidget &j) {
        j.setProperty("Representante_Selecionado", 7);
        j.setProperty("Descricao_Representante_Selecionado", QStringLiteral("Carlos Menezes"));
        accept(j);
    });
    click(w.get(), "btnRepresentante");
    QVariant tipos;
    modals.expect("TfrmProcura_Terceiro_Grid", [&](QWidget &j) {
        // Read while the picker is open, to check below that the filter window had already limited
        // the search to type 1.
        tipos = j.property("Vetor_ID_Tipo_Terceiro");
        j.setProperty("ID_Terceiro_Selecionado", 2);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Beta Metais S.A."));
        accept(j);
    });
    click(w.get(), "btnCliente");
    EXPECT_EQ(tipos.toList(), QVariantList{1});
    EXPECT_EQ(w->edtCliente->text(), "Beta Metais S.A.");
    // The second choice of representative replaced the first. Of the orders of customer 2 only
    // 1239 belongs to 7, and without a period its February date is no obstacle.
    EXPECT_EQ(textos(imprimir(*w), "qrdbNumero_Pedido_Venda"), QStringList({"1239/01"}));

    // Closing the customer picker without a choice takes the customer away.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) { reject(j); });
    click(w.get(), "btnCliente");
    EXPECT_EQ(w->edtCliente->text(), "");
    EXPECT_EQ(w->Cliente(), 0);
    // Subgroup 2 is reached through product 4 and its type 11, the item of 1235, which prints one
    // row for each of its two deliveries.
    w->dblkpSubGrupo_Produto->setKeyValue(2);
    EXPECT_EQ(textos(imprimir(*w), "qrdbNumero_Pedido_Venda"), QStringList({"1235/01", "1235/01"}));
    // A null key removes the subgroup again; left at 2, it would keep 1239, of subgroup 1, out of
    // the next print.
    w->dblkpSubGrupo_Produto->setKeyValue(vx::Value());
    w->dblkpGrupo_Produto->setKeyValue(1);
    // A first date alone is open at the far end. The listed orders of 7 are all of group 1, and
    // 1239 is the one dated from 1 February on.
    periodo(*w, QDate(2016, 2, 1), {});
    EXPECT_EQ(textos(imprimir(*w), "qrdbNumero_Pedido_Venda"), QStringList({"1239/01"}));
}

// Each representative has a single customer in January, so every subtotal equals the
// representative's total.
TEST_F(RelatorioVendas, AgruparPorCliente_SubtotalPorRepresentanteECliente)
{
    auto w = abrir(QStringLiteral("7, 12, 20"));
    periodo(*w, kJaneiro_Inicio, kJaneiro_Fim);
    agrupar(*w, QStringLiteral("Cliente"));
    const std::vector<Page> paginas = imprimir(*w);
    EXPECT_EQ(textos(paginas, "qrdbNumero_Pedido_Venda"), QStringList({"1234/05", "1235/01", "1235/01", "1236/01", "1238/01"}));
    EXPECT_EQ(textos(paginas, "qrlTitulo_SubTotal"), QStringList({"Total por Cliente:", "Total por Cliente:", "Total por Cliente:"}));
    EXPECT_EQ(textos(paginas, "qrlValor_SubTotal"), QStringList({"105,31", "100,00", "50,00"}));
    EXPECT_EQ(textos(paginas, "qrlValor_Representante"), QStringList({"105,31", "100,00", "50,00"}));
    // After a subtotal the next representative gets his own header, with "Cod. Pagto".
    EXPECT_EQ(textos(paginas, "qrdbNome_Razao_Representante_Grupo"), QStringList({"Sul Representações", "Zeta Vendas"}));
    EXPECT_EQ(textos(paginas, "qrlTitulo_Descricao_Resu_Cond_Pagto_Grupo"), QStringList({"Cod. Pagto", "Cod. Pagto"}));
    // The customer's name once for his consecutive rows.
    EXPECT_EQ(textos(paginas, "qrdbNome_Fantasia"), QStringList({"Forjaria Alfa", "", "", "Beta Metais", "Ômega"}));
}

TEST_F(RelatorioVendas, AgruparPorTipoDeProduto_GrupoESubGrupoAntesDoRepresentante)
{
    auto w = abrir(QStringLiteral("7, 12, 20"));
    // The period runs to the end of February so that 1239 joins the rows of group 1, subgroup 1.
    periodo(*w, kJaneiro_Inicio, QDate(2016, 2, 29));
    agrupar(*w, QStringLiteral("Tipo de Produto"));
    const std::vector<Page> paginas = imprimir(*w);
    // Group 1 subgroup 1 by customer (Beta Metais and Forjaria Alfa of 7, Ômega of 20), 1/2 (7
    // again), 3/1 (12): representative 7 appears in two places, and each change of
    // representative closes the subtotal too.
    EXPECT_EQ(textos(paginas, "qrdbNumero_Pedido_Venda"),
              QStringList({"1239/01", "1234/05", "1238/01", "1235/01", "1235/01", "1236/01"}));
    EXPECT_EQ(textos(paginas, "qrlTitulo_SubTotal"), QStringList(4, QStringLiteral("Total por Tipo de Produto:")));
    // The first subtotal is 1239 at 70,00 plus 1234 at 25,308625, printed as 95,31.
    EXPECT_EQ(textos(paginas, "qrlValor_SubTotal"), QStringList({"95,31", "50,00", "80,00", "100,00"}));
    // The representative's total restarts at every change of name, so 7 gets 95,31 and later
    // 80,00, not one sum of 175,31.
    EXPECT_EQ(textos(paginas, "qrlValor_Representante"), QStringList({"95,31", "50,00", "80,00", "100,00"}));
}

// One grouping choice with the order of the rows and the subtotals it must give.
struct CasoAgrupamento {
    const char *escolha;
    const char *titulo;
    QStringList pedidos;
    QStringList subtotais;
};

// Takes the helpers from the fixture and the parameter from WithParamInterface; TestWithParam
// would bring in a second ::testing::Test base.
class AgrupamentoRelatorioVendas : public RelatorioVendas, public ::testing::WithParamInterface<CasoAgrupamento> {};

TEST_P(AgrupamentoRelatorioVendas, OrdemETotaisDaEscolha)
{
    const CasoAgrupamento &c = GetParam();
    auto w = abrir(QStringLiteral("7, 12"));
    periodo(*w, kJaneiro_Inicio, QDate(2016, 2, 29));
    agrupar(*w, QString::fromUtf8(c.escolha));
    const std::vector<Page> paginas = imprimir(*w);
    EXPECT_EQ(textos(paginas, "qrdbNumero_Pedido_Venda"), c.pedidos);
    EXPECT_EQ(textos(paginas, "qrlValor_SubTotal"), c.subtotais);
    for (const QString &t : textos(paginas, "qrlTitulo_SubTotal"))
        EXPECT_EQ(t, QString::fromUtf8(c.titulo));
}

// By group, all rows of 7 fall in group 1: 25,31 + 40 + 40 + 70 = 175,31. By subgroup they split
// in two, and Bobina, number 2, comes before Chapa, number 1: 80,00 for 1235, then 95,31 for 1234
// and 1239.
INSTANTIATE_TEST_SUITE_P(
    RelatorioVendas, AgrupamentoRelatorioVendas,
    ::testing::Values(CasoAgrupamento{"Grupo do Produto", "Total por Grupo Produto:",
                                      {"1234/05", "1235/01", "1235/01", "1239/01", "1236/01"}, {"175,31", "100,00"}},
                      CasoAgrupamento{"Subgrupo", "Total por SubGrupo Produto:",
                                      {"1235/01", "1235/01", "1234/05", "1239/01", "1236/01"}, {"80,00", "95,31", "100,00"}}));

namespace {

// One item of representative 7 with 60 deliveries in January: more than one page.
QString Entregas_Muitas()
{
    // The competence of 2 January puts the order in the period, whatever its delivery dates. A
    // price of 1 billed by weight makes each delivery of 1,000 worth 1,00, hence the subtotal of
    // 60,00.
    QString sql = QStringLiteral("INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, "
                                 "ID_Status_Pedido_Venda, ID_Condicao_Pagamento, ID_Tipo_Pedido_Venda, Data_Competencia_PV) "
                                 "VALUES (1300, 1, 2, 7, 9, 30, 1, '2016-01-02 00:00:00');\n"
                                 "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Descricao_Material_PV, "
                                 "Codigo_Unidade_PV, Valor_Unitario_Item_PV, Faturamento_por_Pecas) "
                                 "VALUES (1300, 1, 1, 'TIRA 1,50 X 85', 'TON', 1, 'N');\n");
    // Each delivery becomes one row of the report. The days run from 1 March to 29 April, a
    // different one for each.
    for (int i = 0; i < 60; ++i)
        sql += QStringLiteral("INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, "
                              "Quantidade_Pedida_Item_PV) VALUES (1300, 1, '%1', 1.000);\n")
                   .arg(QDate(2016, 3, 1).addDays(i).toString(Qt::ISODate));
    return sql;
}

// Kept apart from the common fixture because these 60 rows would change the lists and totals the
// other tests expect.
class RelatorioVendasPaginas : public RelatorioVendas {
protected:
    RelatorioVendasPaginas() : RelatorioVendas(Entregas_Muitas()) {}
};

} // namespace

TEST_F(RelatorioVendasPaginas, NovaPagina_RepeteOClienteEMostraORepresentanteSoDepoisDeUmTotalGeral)
{
    auto w = abrir(QStringLiteral("7, 12"));
    periodo(*w, kJaneiro_Inicio, kJaneiro_Fim);
    agrupar(*w, QStringLiteral("Cliente"));
    const std::vector<Page> paginas = imprimir(*w);
    // Stops here when there is one page, because paginas[1] is read below.
    ASSERT_GE(paginas.size(), 2u);
    // Page 1 starts with representative 7 under the page header; his rows run onto page 2, where
    // the band under the page header shows only the titles.
    EXPECT_EQ(paginas[0].text("qrdbNome_Razao_Representante"), "Carlos Menezes");
    EXPECT_TRUE(paginas[1].texts("qrdbNome_Razao_Representante").isEmpty());
    EXPECT_EQ(paginas[1].text("qrlTitulo_Nome_Fantasia"), "Cliente");
    EXPECT_EQ(paginas[1].text("qrlPagina"), "Página: 2");
    // Beta Metais (1300's 60 rows first by name) once on page 1 and again at the top of page 2;
    // Forjaria Alfa after the subtotal.
    const QStringList nomes1 = paginas[0].texts("qrdbNome_Fantasia");
    const QStringList nomes2 = paginas[1].texts("qrdbNome_Fantasia");
    EXPECT_EQ(nomes1.first(), "Beta Metais");
    EXPECT_EQ(nomes1.count("Beta Metais"), 1);
    // Every other row of page 1 has a blank name, so the 60 rows of Beta Metais run past the end
    // of that page.
    EXPECT_EQ(nomes1.count(""), nomes1.size() - 1);
    EXPECT_EQ(nomes2.first(), "Beta Metais");
    EXPECT_EQ(nomes2.count("Forjaria Alfa"), 1);
    EXPECT_EQ(textos(paginas, "qrlValor_SubTotal"), QStringList({"60,00", "105,31", "100,00"}));
    // The representative's total goes on across his customers and across the page break: 60,00 +
    // 105,31 = 165,31.
    EXPECT_EQ(textos(paginas, "qrlValor_Representante"), QStringList({"165,31", "100,00"}));
}

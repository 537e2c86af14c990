// The lost quotations report: the refusals, the rows of each report type (cancelled quotations
// of the company issued in the period, of products only), the customer, name, representative
// and family filters, and the page model laid out from the result's fields.

#include "client/sales/UfrmVD_Cotacao_Relatorio_Perda.h"
#include "client/shell/UfrmMain.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

using namespace vx::test;
using vx::report::Page;
using vx::report::ReportPreview;

// Checks the lost quotations report at three levels: the window's controls, the page model that
// its preview shows, and the rows its select returns on each database backend. The fixture class
// loads one set of quotations, opens the window for a list of linked representatives, fills in May
// 2024 and captures the printed page, so most tests just compare texts by item name. The expected
// quantities are sums over the fixture's rows, so a change to one row moves the figures of several
// tests. The last test runs the same path over the demo data instead.
void registerWindows_UfrmVD_Cotacao_Relatorio_Perda();

namespace {

// Company 1, May 2024: 101 and 102 lost over the price (2,500 + 1,000), 103 and 104 over the
// delivery time (4,000 + 0,500; 104 on the last day at 18:00; 103's product has no quality).
// Never counted: 105 (free-text material), 106 (issued in April, cancelled in May), 107 (open),
// 108 (company 2); 109 belongs to representative 20, outside the linked 7 and 12.
const QString kPerdaFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuária Relatórios', 'teste');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES
  (7, 1, 'Carlos Menezes'), (12, 1, 'Sul Representações'), (20, 1, 'Zeta Vendas');
INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES
  (1, 1, 'Preço acima do concorrente'), (1, 2, 'Prazo de entrega'), (2, 1, 'Cliente desistiu');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados a Frio'), (3, 'Laminados Grossos'), (7, 'Não Produtivos');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES (1, 'Chapa');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (10, 1, 1), (20, 3, 1);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES
  (1, 1, 'SAE 1008'), (2, 1, 'SAE 1020');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto, ID_Qualidade_Material, Espessura) VALUES
  (1, 10, 1, 1.50), (2, 10, 2, 2.00), (3, 20, NULL, 6.35);
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Produto, ID_Terceiro, Razao_Social_do_Cliente, ID_Representante,
  ID_Status_Cotacao_Venda, ID_Motivo_Cancelamento, Data_Emissao_CT, Data_Cancelamento, Quantidade_Cotacao_Item_CT) VALUES
  (101, 1, 1, 1, 'FORJARIA ALFA LTDA', 7, 2, 1, '2024-05-02 09:00:00', '2024-05-03 10:00:00', 2.500),
  (102, 1, 2, 2, 'METALÚRGICA D''AVILA LTDA', 12, 2, 1, '2024-05-10 09:00:00', '2024-05-12 10:00:00', 1.000),
  (103, 1, 3, 1, 'FORJARIA ALFA LTDA', 7, 2, 2, '2024-05-20 09:00:00', '2024-05-21 10:00:00', 4.000),
  (104, 1, 1, 2, 'METALÚRGICA D''AVILA LTDA', 7, 2, 2, '2024-05-31 18:00:00', '2024-06-01 10:00:00', 0.500),
  (105, 1, NULL, 1, 'FORJARIA ALFA LTDA', 7, 2, 1, '2024-05-05 09:00:00', '2024-05-06 10:00:00', 9.000),
  (106, 1, 1, 1, 'FORJARIA ALFA LTDA', 7, 2, 1, '2024-04-28 09:00:00', '2024-05-03 10:00:00', 7.000),
  (107, 1, 1, 1, 'FORJARIA ALFA LTDA', 7, 1, NULL, '2024-05-06 09:00:00', NULL, 5.000),
  (108, 2, 1, 1, 'FORJARIA ALFA LTDA', 7, 2, 1, '2024-05-06 09:00:00', '2024-05-07 10:00:00', 6.000),
  (109, 1, 1, 3, 'ÔMEGA AÇOS LTDA', 20, 2, 1, '2024-05-07 09:00:00', '2024-05-08 10:00:00', 3.000);
)");

// Where an item was placed on the page (mm from the paper's corner).
QRectF retanguloPerda(const Page &p, const char *nome)
{
    // A missing item fails the test here without stopping it, and the empty rectangle returned
    // lets the caller's comparisons go on without reading a null pointer.
    const vx::report::PageItem *item = p.item(QString::fromLatin1(nome));
    EXPECT_NE(item, nullptr) << nome;
    return item ? item->rect : QRectF();
}

// These two must match the descriptions of company 1's reasons in the fixture letter by letter,
// since they are compared with the printed rows.
const QString kPerdaPreco = QStringLiteral("Preço acima do concorrente");
const QString kPerdaPrazo = QStringLiteral("Prazo de entrega");

// Each test gets its own session with the fixture loaded; derived classes pass further SQL through
// the constructor to change what the user may do.
class RelatorioPerda : public ::testing::Test {
protected:
    // The extra SQL is appended to the fixture and so goes in with it, before the body runs.
    // Registering the windows here is what lets a test open the report by its name.
    explicit RelatorioPerda(const QString &extra = {}) : session(kPerdaFixture + extra)
    {
        session.server.grant({"VD_Cotacao_Relatorio_Perda"});
        registerWindows_UfrmVD_Cotacao_Relatorio_Perda();
    }

    // The representative state is set before the window is built, so the window can't have read an
    // older value. The default list leaves out representative 20, which keeps quotation 109 out of
    // the totals; an empty list leads to the refusal unless the user has behaviour 12.
    std::unique_ptr<TfrmVD_Cotacao_Relatorio_Perda> abrir(const QString &vinculados = QStringLiteral("7, 12"))
    {
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = vinculados;
        session.main().ID_Representante_Atual = 0;
        auto w = std::make_unique<TfrmVD_Cotacao_Relatorio_Perda>(&session.main());
        showWindow(w.get());
        return w;
    }

    // Fills in the whole of May 2024 and picks the report type by its position in the combo box,
    // from 0 (reason alone) to 4 (reason, family, quality and thickness). The other filters keep
    // what the test has set.
    static void maio(TfrmVD_Cotacao_Relatorio_Perda &w, int tipo = 0)
    {
        w.edtData_Inicial->setDate(QDate(2024, 5, 1));
        w.edtData_Final->setDate(QDate(2024, 5, 31));
        w.cbTipo_Relatorio->setCurrentIndex(tipo);
    }

    // Prints and keeps the preview's only page.
    Page imprimir(TfrmVD_Cotacao_Relatorio_Perda &w)
    {
        // The pages are copied out while the preview is at hand in the handler, so the tests can
        // examine them after the click has returned. The check that exactly one page came out also
        // keeps later comparisons from silently looking at the first page of several.
        std::vector<Page> paginas;
        modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) {
            EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
            paginas = p.model().pages();
        });
        click(&w, "btnImprimir");
        modals.verify();
        EXPECT_EQ(paginas.size(), 1u);
        // An empty page stands in when nothing was captured, because front() on an empty vector is
        // undefined; the size check above has failed the test by then.
        return paginas.empty() ? Page() : paginas.front();
    }

    // The detail texts of column i (1-based), a wrapped text on one line.
    static QStringList coluna(const Page &p, int i)
    {
        // The detail items carry the same name on every printed row, so asking for one name gives
        // the column from top to bottom. A column that the report type doesn't have gives an empty
        // list.
        QStringList textos = p.texts(QStringLiteral("qrdbtColuna%1").arg(i));
        for (QString &t : textos)
            t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return textos;
    }

    // The session is declared first, so it is built before the message and modal expectations and
    // destroyed after them.
    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace

// The fixture has three families and the list offers two: family 7, the non-productive one, must
// not be there to choose. An empty key is what means no family filter, shown as "Todas". The size
// limits keep the window within a 1280 by 800 screen.
TEST_F(RelatorioPerda, Abertura_TituloPrimeiroTipoEFamiliasSemNaoProdutivos)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Relatório de Perda de Cotação");
    EXPECT_EQ(w->cbTipo_Relatorio->currentIndex(), 0);
    EXPECT_EQ(w->cbTipo_Relatorio->count(), 5);
    EXPECT_EQ(w->cbTipo_Relatorio->itemText(4), "Motivo de Cancelamento por Família, Qualidade e Espessura");
    EXPECT_EQ(w->cdsCE_Grupo_Produto.recordCount(), 2);
    EXPECT_FALSE(w->cdsCE_Grupo_Produto.locate(QStringLiteral("ID_Grupo_Produto"), 7));
    EXPECT_TRUE(w->dblkpFamilia->isEmptyValue());
    EXPECT_EQ(w->dblkpFamilia->currentText(), "Todas");
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
}

// Goes through the registry instead of building the class directly, so it fails if the
// registration or the name is lost. The handler rejects the window to end the modal call.
TEST_F(RelatorioPerda, OMenuAbrePeloNome)
{
    modals.expect<TfrmVD_Cotacao_Relatorio_Perda>("TfrmVD_Cotacao_Relatorio_Perda", [](TfrmVD_Cotacao_Relatorio_Perda &w) {
        EXPECT_EQ(w.windowTitle(), "Relatório de Perda de Cotação");
        reject(w);
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Cotacao_Relatorio_Perda"), &session.main());
    modals.verify();
}

// One refusal: the dates to enter, the linked representatives and the message expected. An invalid
// date means that the field is left as the window opened it, which is how the case of the missing
// initial date is made.
struct CasoRecusaPerda {
    QDate inicial, final_;
    const char *vinculados;
    const char *mensagem;
};

class RecusasPerda : public RelatorioPerda, public ::testing::WithParamInterface<CasoRecusaPerda> {};

// After the refusal the window must still be visible, so the user can correct the filters and
// print again.
TEST_P(RecusasPerda, MensagemEJanelaAberta)
{
    const CasoRecusaPerda &c = GetParam();
    auto w = abrir(QString::fromLatin1(c.vinculados));
    if (c.inicial.isValid())
        w->edtData_Inicial->setDate(c.inicial);
    if (c.final_.isValid())
        w->edtData_Final->setDate(c.final_);
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnImprimir"); // a preview would fail: none is expected
    EXPECT_TRUE(w->isVisible());
}

// The cases fail for one reason each. The second inverts the period by a single day, the third
// uses a year without quotations, and the last has a period with data but no linked
// representative, so the refusal there comes from the user's rights and not from a lack of rows.
INSTANTIATE_TEST_SUITE_P(
    RelatorioPerda, RecusasPerda,
    ::testing::Values(CasoRecusaPerda{{}, QDate(2024, 5, 31), "7", "É obrigatório informar a Data Inicial"},
                      CasoRecusaPerda{QDate(2024, 5, 2), QDate(2024, 5, 1), "7", "Data Inicial não pode ser maior que a Final"},
                      CasoRecusaPerda{QDate(2023, 1, 1), QDate(2023, 12, 31), "7", "Não existem dados a serem impressos neste período"},
                      CasoRecusaPerda{QDate(2024, 5, 1), QDate(2024, 5, 31), "", "Filtro não disponível para o usuário atual!"}));

// Delivery time adds up to 4,000 + 0,500 = 4,500 and price to 2,500 + 1,000 = 3,500, which gives
// the total of 8,000. Quotation 104 was issued on 31 May at 18:00, so a final date compared as
// midnight would lose its 0,500.
TEST_F(RelatorioPerda, Sintetico_PorMotivoSoCanceladasEmitidasNoPeriodo)
{
    auto w = abrir();
    maio(*w, 0);
    const Page p = imprimir(*w);
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório de Perda de Cotações");
    EXPECT_EQ(p.text("qrlSubTitulo"), "Motivo de Cancelamento (Sintético)");
    EXPECT_EQ(p.text("qrlColuna1"), "Motivo do Cancelamento");
    EXPECT_EQ(p.text("qrlColuna2"), "Qtde Total");
    // A report of two columns must not leave a title for a third one on the page, not even an
    // empty one.
    EXPECT_TRUE(p.texts("qrlColuna3").isEmpty());
    EXPECT_EQ(coluna(p, 1), QStringList({kPerdaPrazo, kPerdaPreco}));
    EXPECT_EQ(coluna(p, 2), QStringList({"4,500", "3,500"}));
    EXPECT_EQ(p.text("qrlTotal_Geral"), "Total Geral");
    EXPECT_EQ(p.text("qrexpTotal_Geral"), "8,000");
    // The name comes from the fixture's CA_Entidade row for the login "teste", not from the login
    // itself.
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável pela Impressão: Usuária Relatórios");
    EXPECT_EQ(p.text("qrlPagina"), "Página:");
    EXPECT_EQ(p.text("qrsPagina"), "1");
    EXPECT_GT(p.size.width(), p.size.height()) << "A4 landscape";
}

// Quotations 104, 103, 101 and 102 each fall in a group of their own, so the four rows show the
// quantities unsummed. Rows run by reason, then family, quality and thickness: under the price,
// SAE 1008 comes before SAE 1020.
TEST_F(RelatorioPerda, FamiliaQualidadeEspessura_CincoColunasETotalSobAQuinta)
{
    auto w = abrir();
    maio(*w, 4);
    const Page p = imprimir(*w);
    EXPECT_EQ(p.text("qrlSubTitulo"), "Motivo de Cancelamento por Família, Qualidade e Espessura");
    QStringList titulos;
    // The loop asks for one column more than the report has; the sixth adds nothing to the list,
    // so the comparison proves that there are exactly five titles.
    for (int i = 1; i <= 6; ++i)
        titulos << p.texts(QStringLiteral("qrlColuna%1").arg(i));
    EXPECT_EQ(titulos, QStringList({"Motivo do Cancelamento", "Família", "Qualidade", "Espessura", "Qtde Total"}));
    EXPECT_EQ(coluna(p, 1), QStringList({kPerdaPrazo, kPerdaPrazo, kPerdaPreco, kPerdaPreco}));
    EXPECT_EQ(coluna(p, 2), QStringList({"Laminados a Frio", "Laminados Grossos", "Laminados a Frio", "Laminados a Frio"}));
    // A family name longer than its column (30 characters wide) wraps instead of being cut.
    EXPECT_EQ(p.texts(QStringLiteral("qrdbtColuna2")).value(1), "Laminados\nGrossos");
    // 103's product has no quality and is still counted.
    EXPECT_EQ(coluna(p, 3), QStringList({"SAE 1008", "", "SAE 1008", "SAE 1020"}));
    EXPECT_EQ(coluna(p, 4), QStringList({"1,50", "6,35", "1,50", "2,00"}));
    EXPECT_EQ(coluna(p, 5), QStringList({"0,500", "4,000", "2,500", "1,000"}));
    EXPECT_TRUE(coluna(p, 6).isEmpty());
    // The grand total follows the last column of the report type, so its left edge must equal that
    // of the fifth column's title and detail. Its label starts 50 units further left.
    const double total = retanguloPerda(p, "qrexpTotal_Geral").left();
    EXPECT_DOUBLE_EQ(total, retanguloPerda(p, "qrlColuna5").left());
    EXPECT_DOUBLE_EQ(total, retanguloPerda(p, "qrdbtColuna5").left());
    EXPECT_NEAR(retanguloPerda(p, "qrlTotal_Geral").left(), total - 50 * TrptVD_Cotacao_Relatorio_Perda::kMm_por_Unidade, 1e-9);
    EXPECT_EQ(p.text("qrexpTotal_Geral"), "8,000");
    // Every column stays on the paper.
    EXPECT_LT(retanguloPerda(p, "qrdbtColuna5").right(), p.size.width());
}

// Grouping by representative splits the price in two: 2,500 of Carlos Menezes (101) and 1,000 of
// Sul Representações (102). The delivery time stays on one row, as 103 and 104 belong to the same
// representative: 4,000 + 0,500.
TEST_F(RelatorioPerda, PorRepresentante_ColunaDepoisDoMotivoESubtitulo)
{
    auto w = abrir();
    maio(*w, 1);
    const Page p = imprimir(*w);
    EXPECT_EQ(p.text("qrlSubTitulo"), "Motivo de Cancelamento por Representante");
    EXPECT_EQ(p.text("qrlColuna2"), "Representante");
    EXPECT_EQ(coluna(p, 2), QStringList({"Carlos Menezes", "Carlos Menezes", "Sul Representações"}));
    EXPECT_EQ(coluna(p, 3), QStringList({"4,500", "2,500", "1,000"}));
    // The reason holds 50 characters: 51 bytes, 4 units each, after the first 4 and before a gap of 5.
    const double u = TrptVD_Cotacao_Relatorio_Perda::kMm_por_Unidade;
    // The first column begins 4 units after the margin, so taking them off gives the origin for
    // the others. The second then starts at 4 + 204 + 5 = 213 units.
    const double margem = retanguloPerda(p, "qrlColuna1").left() - 4 * u;
    EXPECT_NEAR(retanguloPerda(p, "qrlColuna2").left() - margem, (4 + 51 * 4 + 5) * u, 1e-9);
    EXPECT_NEAR(retanguloPerda(p, "qrdbtColuna1").width(), 51 * 4 * u, 1e-9);
}

// The filters are tried in turn on the same window, and each is cleared before the next, as one
// left behind would narrow the rows that follow.
TEST_F(RelatorioPerda, FiltrosDeFamiliaNomeClienteERepresentante)
{
    JanelaSubstituta representantes(QStringLiteral("TfrmProcura_Representante"));
    JanelaSubstituta terceiros(QStringLiteral("TfrmVD_Contato_Busca_Terceiro"));
    auto w = abrir();
    // Type 3 has the family as its second column, and family 3 is reached only by quotation 103,
    // hence a single row.
    maio(*w, 3);
    w->dblkpFamilia->setKeyValue(3);
    EXPECT_EQ(coluna(imprimir(*w), 2), QStringList({"Laminados Grossos"}));
    w->dblkpFamilia->setKeyValue(vx::Value());

    // The quotation's own name, anywhere in it; the quote is taken as typed.
    w->edtNome_Cliente->setText(QStringLiteral("  D'AVILA "));
    maio(*w, 0);
    // The match is 104 for the delivery time and 102 for the price. The typed text has two leading
    // spaces, which the stored name doesn't have before "D'AVILA", so the row would be missed if
    // the spaces were not trimmed. With 0,500 listed before 1,000, the rows are seen to go by the
    // reason's name and not by quantity.
    EXPECT_EQ(coluna(imprimir(*w), 2), QStringList({"0,500", "1,000"}));
    w->edtNome_Cliente->clear();

    modals.expect("TfrmVD_Contato_Busca_Terceiro", [](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 1);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Forjaria Alfa Ltda"));
        accept(j);
    });
    // The text is typed first to show that choosing a registered customer clears and locks the
    // free name, so the two customer filters can't be combined.
    w->edtNome_Cliente->setText(QStringLiteral("xyz"));
    click(w.get(), "btnCliente");
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda");
    EXPECT_EQ(w->edtNome_Cliente->text(), "");
    EXPECT_FALSE(w->edtNome_Cliente->isEnabled());
    EXPECT_EQ(coluna(imprimir(*w), 2), QStringList({"4,000", "2,500"}));

    // Closing the search without a choice removes the customer chosen before, and the free name
    // can be typed again.
    modals.expect("TfrmVD_Contato_Busca_Terceiro", [](QWidget &j) { reject(j); });
    click(w.get(), "btnCliente");
    EXPECT_EQ(w->Cliente(), 0);
    EXPECT_EQ(w->edtCliente->text(), "");
    EXPECT_TRUE(w->edtNome_Cliente->isEnabled());

    // Representative 12 has only quotation 102 in the period, so the delivery time row disappears.
    modals.expect("TfrmProcura_Representante", [](QWidget &j) {
        j.setProperty("Representante_Selecionado", 12);
        j.setProperty("Descricao_Representante_Selecionado", QStringLiteral("Sul Representações"));
        accept(j);
    });
    click(w.get(), "btnRepresentante");
    EXPECT_EQ(w->edtRepresentante->text(), "Sul Representações");
    EXPECT_EQ(coluna(imprimir(*w), 1), QStringList({kPerdaPreco}));
}

// If the typed quote ended the literal, the 1=1 after it would let rows through and a preview
// would open. Taken as plain text it matches no customer, so the answer is the message for an
// empty period.
TEST_F(RelatorioPerda, UmNomeComAspasEPorcentoNaoEscapaDoLiteral)
{
    auto w = abrir();
    maio(*w, 0);
    w->edtNome_Cliente->setText(QStringLiteral("%' or 1=1 or ''='"));
    messages.expect(Information, "Não existem dados a serem impressos neste período");
    click(w.get(), "btnImprimir");
}

class RelatorioPerdaTodos : public RelatorioPerda {
protected:
    // Behaviour 12 is granted through the extra SQL, so the rest of the fixture stays the same and
    // the results can be set against those of the base class.
    RelatorioPerdaTodos() : RelatorioPerda(Comportamentos_Usuario({12})) {}
};

// The empty list that is refused without the behaviour now means no restriction. Quotation 109 of
// representative 20 comes in with 3,000, which raises the total from 8,000 to 11,000.
TEST_F(RelatorioPerdaTodos, Comportamento12SemRepresentante_TodosOsRepresentantes)
{
    auto w = abrir(QString());
    maio(*w, 1);
    const Page p = imprimir(*w);
    EXPECT_EQ(coluna(p, 2), QStringList({"Carlos Menezes", "Carlos Menezes", "Sul Representações", "Zeta Vendas"}));
    EXPECT_EQ(p.text("qrexpTotal_Geral"), "11,000");
}

// ---- The select on both databases ----

TEST(RelatorioPerdaSelects, MesmasLinhasEColunasNoSqliteENoPostgres)
{
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(kPerdaFixture);
        // Runs the select for the given criteria and turns each row into one line of text joined
        // by bars. On request it also collects the column titles, which the report derives from
        // the names of the result's fields.
        auto linhas = [&](const TCriterios_Relatorio_Perda &c, QStringList *nomes = nullptr) {
            const vx::OpenResult r = core.select(TfrmVD_Cotacao_Relatorio_Perda::Sentenca_Perda(c));
            if (nomes)
                for (const vx::FieldDef &f : r.fields)
                    *nomes << TrptVD_Cotacao_Relatorio_Perda::Titulo_Coluna(f.name);
            QStringList saida;
            for (const auto &row : r.rows) {
                QStringList valores;
                for (const vx::Value &v : row) {
                    // Numbers are rewritten with three decimals, as the backends may write the
                    // same value differently, such as 1.5 and 1.50. An empty quality doesn't
                    // convert to a number and stays empty.
                    bool numero = false;
                    const double d = v.toString().toDouble(&numero);
                    valores << (numero ? QString::number(d, 'f', 3) : v.toString());
                }
                saida << valores.join(QLatin1Char('|'));
            }
            return saida;
        };
        TCriterios_Relatorio_Perda c;
        c.ID_Empresa = 1;
        c.Inicial = QDate(2024, 5, 1);
        c.Final = QDate(2024, 5, 31);
        // The condition is a piece of SQL put into the select as it stands, so it brings its own
        // "and" and uses the alias C of the quotations.
        c.Condicao_Representante = QStringLiteral(" and C.ID_Representante In (7,12)");
        c.Tipo = 4;
        QStringList nomes;
        EXPECT_EQ(linhas(c, &nomes),
                  QStringList({"Prazo de entrega|Laminados a Frio|SAE 1008|1.500|0.500", "Prazo de entrega|Laminados Grossos||6.350|4.000",
                               "Preço acima do concorrente|Laminados a Frio|SAE 1008|1.500|2.500",
                               "Preço acima do concorrente|Laminados a Frio|SAE 1020|2.000|1.000"}));
        EXPECT_EQ(nomes, QStringList({"Motivo do Cancelamento", "Família", "Qualidade", "Espessura", "Qtde Total"}));
        // Without the final date the rest of the future counts; from 02/05 on, 101 is left out.
        c.Tipo = 0;
        // Starting on 3 May drops 101, issued on the 2nd, and the price falls from 3.500 to the
        // 1.000 of 102. An invalid final date leaves the period open at the end.
        c.Inicial = QDate(2024, 5, 3);
        c.Final = QDate();
        EXPECT_EQ(linhas(c), QStringList({"Prazo de entrega|4.500", "Preço acima do concorrente|1.000"}));
        c.Nome_Cliente = QStringLiteral("D'AVILA");
        EXPECT_EQ(linhas(c), QStringList({"Prazo de entrega|0.500", "Preço acima do concorrente|1.000"}));
        // The criteria object is reused, so the name must be cleared here, while the open period
        // from 3 May still holds. Customer 1 and family 3 together leave quotation 103 alone.
        c.Nome_Cliente.clear();
        c.Tipo = 1;
        c.ID_Terceiro = 1;
        c.ID_Grupo_Produto = 3;
        EXPECT_EQ(linhas(c), QStringList({"Prazo de entrega|Carlos Menezes|4.000"}));
    });
}

// The demo's May 2024 losses, for the demo user (behaviour 12: every representative).
TEST(RelatorioPerda_Demo, MaioPorFamiliaQualidadeEEspessura)
{
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    // With neither a linked nor a current representative, the report opens only because of the
    // demo user's behaviour 12.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
    session.main().ID_Representante_Atual = 0;
    TfrmVD_Cotacao_Relatorio_Perda w(&session.main());
    showWindow(&w);
    w.edtData_Inicial->setDate(QDate(2024, 5, 1));
    w.edtData_Final->setDate(QDate(2024, 5, 31));
    w.cbTipo_Relatorio->setCurrentIndex(4);
    Modals modals;
    QStringList linhas;
    // The demo may fill more than one page, so the rows of all pages are gathered. The first
    // column gives the number of rows on a page, and value(i) yields an empty text instead of
    // reading past the end if another column is shorter.
    modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) {
        for (const Page &pagina : p.model().pages()) {
            const int n = int(pagina.texts(QStringLiteral("qrdbtColuna1")).size());
            for (int i = 0; i < n; ++i) {
                QStringList valores;
                for (int c = 1; c <= 5; ++c)
                    valores << pagina.texts(QStringLiteral("qrdbtColuna%1").arg(c)).value(i).replace(QLatin1Char('\n'), QLatin1Char(' '));
                linhas << valores.join(QLatin1Char('|'));
            }
        }
    });
    click(&w, "btnImprimir");
    modals.verify();
    // Looks for known rows instead of comparing the whole list, so other losses in the demo data
    // don't matter; on failure the collected rows are printed.
    EXPECT_TRUE(linhas.contains(QStringLiteral("Sem estoque|Laminados Grossos|SAE 1020|6,35|12,000"))) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Prazo de entrega|Laminados a Frio|SAE 1020|2,00|3,500"))) << linhas.join(QLatin1Char('\n')).toStdString();
    // The April quotation cancelled in May and the free-text one are not counted.
    for (const QString &l : linhas)
        EXPECT_FALSE(l.startsWith(QLatin1String("Prazo de entrega|Laminados a Frio|SAE 1008|1,50|"))) << l.toStdString();
}

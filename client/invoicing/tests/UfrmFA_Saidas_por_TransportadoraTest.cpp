// Shipments by carrier: the window empty and saying so without a filter, the dialog's refusal
// and criteria, the value with the returned goods, the note column, only invoices whose loading
// has a gate entry, and the carrier groups with their totals in the report.

#include "client/invoicing/UfrmFA_Procura_Saidas_por_Transportadora.h"
#include "client/invoicing/UfrmFA_Saidas_por_Transportadora.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"

#include <QToolButton>

using namespace vx::test;

namespace {

// Carrier 1 (TransSul) took invoices 101 (1.000,00 with 300,00 returned) and 102 on loading 40;
// carrier 2 (TransNorte) took 103 on loading 41; 104 left on loading 42, which has no gate entry;
// 105 (on loading 40) was cancelled.
const QString kSaidasFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (3, 'Ana Souza', 'ana');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 1, 'Santos');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (9, 1, 'Usina Sul S.A.', 'Usina Sul', 55, 35, 1), (8, 1, 'Aços Campinas Ltda', 'Campinas', NULL, NULL, NULL);
INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora) VALUES (1, 1, 'TransSul'), (2, 1, 'TransNorte');
INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao) VALUES (1, 'Toco');
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, ID_Tipo_Caminhao, ID_Transportadora) VALUES (1, 1, 'ABC1234', 1, 1), (2, 1, 'XYZ9876', 1, 2);
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao) VALUES (30, 1, 1), (31, 1, 2);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Transportadora, Data_Inclusao, Data_Conclusao) VALUES
  (40, 1, 30, 1, '2024-03-04 08:00:00', '2024-03-04 16:00:00'), (41, 1, 31, 2, '2024-03-05 08:00:00', NULL), (42, 1, NULL, 1, '2024-03-05 08:00:00', NULL);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Carregamento, ID_Transportadora,
  ID_Resp_Emissao_NF, Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Valor_Total_NF_Fat, Peso_Total_Liquido_NF_Fat, Peso_Total_Bruto_NF_Fat,
  Custo_Frete_NF_Fat, Valor_Total_Frete_NF_Fat) VALUES
  (1, 101, 1, 9, 3, 40, 1, 3, '2024-03-04 10:00:00', '2024-03-04 17:00:00', 1000, 10, 11, 150, NULL),
  (1, 102, 1, 8, 2, 40, 1, 3, '2024-03-04 11:00:00', '2024-03-04 17:00:00', 500, 5, 5.5, 50, 20),
  (1, 103, 1, 9, 3, 41, 2, 3, '2024-03-05 10:00:00', '2024-03-05 17:00:00', 200, 2, 2.5, 30, NULL),
  (1, 104, 1, 9, 3, 42, 1, 3, '2024-03-05 10:00:00', '2024-03-05 17:00:00', 700, 7, 7.5, 70, NULL),
  (1, 105, 1, 9, 5, 40, 1, 3, '2024-03-04 10:00:00', '2024-03-04 17:00:00', 900, 9, 9.5, 90, NULL);
INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES (1, 1, 101, 100), (2, 1, 101, 200);
)");

// Covers the list window together with the filter dialog that it opens on its own while opening.
// The dialog composes a select, the list loads it, and the report prints the rows grouped by
// carrier. Since the dialog comes up before a test holds the window, abrirFiltrando prepares the
// answer first.
class SaidasTransportadora : public RegistroTeste {
protected:
    SaidasTransportadora() : RegistroTeste(kSaidasFixture, 1, 3) { session.server.grant({"FA_Saidas_por_Transportadora"}); }

    // The window with its filter dialog answered by emissions of March 2024 (or closed unanswered).
    std::unique_ptr<TfrmFA_Saidas_por_Transportadora> abrirFiltrando(bool filtrar)
    {
        // Has to be alive while abrir runs, because the dialog is answered inside that call; it
        // goes out of scope only once the window has been obtained.
        Modals modals;
        modals.expect<TfrmFA_Procura_Saidas_por_Transportadora>("frmFA_Procura_Saidas_por_Transportadora",
                                                                 [filtrar](TfrmFA_Procura_Saidas_por_Transportadora &d) {
                                                                     // Closing the dialog unanswered gives the window no
                                                                     // select to load.
                                                                     if (!filtrar)
                                                                         return reject(d);
                                                                     // Only the emission dates are filled, and all five
                                                                     // invoices fall within them; whatever is missing
                                                                     // from the list was left out by the select's own
                                                                     // conditions.
                                                                     d.edtEmissao_Inicial->setDate(QDate(2024, 3, 1));
                                                                     d.edtEmissao_Final->setDate(QDate(2024, 3, 31));
                                                                     click(&d, "btnFiltrar");
                                                                 });
        return abrir<TfrmFA_Saidas_por_Transportadora>();
    }
};

} // namespace

TEST_F(SaidasTransportadora, WithoutAFilterTheListStaysEmptyAndSaysSo)
{
    // Queued before the window is opened, since the message appears during the opening.
    messages.expect(Information, "Para visualizar as Saídas por Transportadora é necessário determinar um filtro, caso contrário a "
                                 "consulta não será apresentada.");
    auto w = abrirFiltrando(false);
    messages.verify();
    EXPECT_EQ(w->windowTitle(), "Saidas por Transportadora");
    EXPECT_TRUE(w->cdsFA_Nota_Fiscal.isEmpty());
    // The list is for consultation and printing: btnIncluir is hidden, and btnImprimir remains
    // visible even when there are no rows.
    EXPECT_FALSE(w->btnIncluir->isVisible());
    EXPECT_TRUE(w->btnImprimir->isVisible());
}

TEST_F(SaidasTransportadora, DialogRefusesNoCriterion_AndComposesTheCriteria)
{
    // The dialog is created directly, without the list window, so that its Sentenca_SQL can be
    // read after each click.
    TfrmFA_Procura_Saidas_por_Transportadora d(&session.main());
    showWindow(&d);
    messages.expect(Information, "Deve informar algum Critério de Seleção!");
    click(&d, "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(d.Sentenca_SQL.isEmpty());
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open after its refusal";

    // Takes the place of the carrier search, which hands back the id and the name as properties
    // that must be set before accept.
    JanelaSubstituta transportadoras(QStringLiteral("TfrmProcura_Transportadoras"));
    Modals modals;
    modals.expect("TfrmProcura_Transportadoras", [](QWidget &j) {
        j.setProperty("Transportadora_Selecionada", 2);
        j.setProperty("Razao_Social_Transportadora", QStringLiteral("TransNorte"));
        accept(j);
    });
    click(&d, "btnTransportadora");
    EXPECT_EQ(d.ID_Transportadora, 2);
    // Only the upper end of the departure period is given, to show that each end is a criterion by
    // itself.
    d.edtSaida_Final->setDate(QDate(2024, 3, 5));
    click(&d, "btnFiltrar");
    EXPECT_TRUE(d.Sentenca_SQL.contains(" and F.ID_Transportadora = 2"));
    // The end date is extended to the last second of the day; with a bare date, invoice 103, which
    // left at 17:00 on 5 March, would be lost.
    EXPECT_TRUE(d.Sentenca_SQL.contains(" and F.Data_Saida_NF_Fat <= '20240305 23:59:59'"));
    EXPECT_FALSE(d.Sentenca_SQL.contains("F.Data_Saida_NF_Fat >="));
    // Runs the composed select to prove that it is valid SQL. The ordering is cut off because some
    // databases refuse it inside a derived table. The section call is case-sensitive, so " Order
    // By" must be spelled here as the dialog writes it; otherwise nothing is cut.
    EXPECT_EQ(Select_Generico_Valor_Geral("Select Count(*) From (" + d.Sentenca_SQL.section(" Order By", 0, 0) + ") X"), "1")
        << "carrier 2's invoice 103";
}

TEST_F(SaidasTransportadora, ValueWithReturnedGoods_NoteColumn_AndTheCarrierTotals)
{
    auto w = abrirFiltrando(true);
    vx::ClientDataSet &ds = w->cdsFA_Nota_Fiscal;
    // 103 of TransNorte precedes the TransSul invoices, which keeps each carrier's rows together
    // for the report groups. 102 is listed with status 2, so this list is not limited to status 3,
    // and its customer's missing municipality does not remove it.
    EXPECT_EQ(coluna(ds, "ID_Nota_Fiscal"), QStringList({"103", "101", "102"})) << "104's loading has no gate entry; 105 is cancelled";
    // The field reads below use the current record, so the cursor must first move to 101.
    ds.locate(QStringLiteral("ID_Nota_Fiscal"), vx::Value(qint64(101)));
    // 1000 plus both return rows, 100 + 200, makes 1300; the two rows are summed and do not list
    // the invoice twice.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Valor_Total_NF_Fat"))->displayText(), "1.300,00");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Numero_de_Nota_Fiscal"))->asString(), "1-000101");
    // Found by customer 9's full key of country 55, state 35 and municipality 1.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome_Municipio"))->asString(), "Santos");

    vx::report::PageModel paginas;
    Modals modals;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        reject(p);
    });
    // The cursor is still on 101, yet the report must begin with 103 and print the whole list.
    click(w.get(), "btnImprimir");
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.texts("qrdbNome_Razao_Transportadora"), QStringList({"TransNorte", "TransSul"}));
    EXPECT_EQ(p.texts("qrdbNumero_de_Nota_Fiscal"), QStringList({"1-000103", "1-000101", "1-000102"}));
    // One total per carrier, restarted at each group. TransSul has 1300 + 500 = 1800, so the
    // returned goods count in the totals too.
    EXPECT_EQ(p.texts("qrsTotal_Valor_Total_NF_Fat"), QStringList({"200,00", "1.800,00"}));
    EXPECT_EQ(p.texts("qrsTotal_Peso_Total_Liquido_NF_Fat"), QStringList({"2,000", "15,000"}));
    // 11 + 5.5 = 16.5 for TransSul, against the 2.5 of the single TransNorte invoice.
    EXPECT_EQ(p.texts("qrsTotal_Peso_Total_Bruto_NF_Fat"), QStringList({"2,500", "16,500"}));
    // 150 + 50 = 200 for TransSul.
    EXPECT_EQ(p.texts("qrsTotal_Custo_Frete_NF_Fat"), QStringList({"30,00", "200,00"}));
    // The freight value is missing on 103 and 101 and prints as zero; only 102 has one.
    EXPECT_EQ(p.texts("qrdbValor_Total_Frete_NF_Fat"), QStringList({"0,00", "0,00", "20,00"}));
}

// ---- The composed select on both databases ----

TEST(SaidasTransportadoraServidor, ReturnedGoodsAddToTheValue_OnlyLoadingsWithAGateEntry)
{
    // Runs the same checks once per database, straight against the server core with no window, so
    // a difference between SQL dialects shows up here.
    onEachBackend([](vx::server::ServerCore &core) {
        core.database().script(kSaidasFixture);
        // The base select must end in a condition for " and ..." to be appended, which is how the
        // dialog adds its criteria as well. Status 5 is outside the list, so 105 drops out; the
        // explicit order makes the row indexes below dependable.
        const vx::OpenResult r =
            core.select(Sentenca_Saidas_por_Transportadora(1) + QStringLiteral(" and F.ID_Status_Faturamento In (2, 3) Order By F.ID_Nota_Fiscal"));
        // Finds a column's position by name, ignoring case because databases may differ in the
        // case of the names they return. The number of fields stands for not found, which the
        // ASSERT_LT below catches before valor is used as an index.
        const auto coluna = [&r](const char *nome) {
            for (std::size_t i = 0; i < r.fields.size(); ++i)
                if (r.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                    return i;
            return r.fields.size();
        };
        const std::size_t nota = coluna("ID_Nota_Fiscal"), valor = coluna("Valor_Total_NF_Fat");
        ASSERT_LT(valor, r.fields.size());
        // 101, 102 and 103 remain; 104 has an accepted status but its loading has no gate entry.
        // An ASSERT is needed because rows[2] is read next.
        ASSERT_EQ(r.rows.size(), 3u);
        EXPECT_EQ(r.rows[0][nota].toInt(), 101);
        EXPECT_EQ(r.rows[0][valor].toFloat(), 1300.0) << "1.000,00 and 300,00 returned";
        EXPECT_EQ(r.rows[2][nota].toInt(), 103);
        // The fixture has no invoices for company 0, so the select must return nothing even
        // without a status criterion.
        EXPECT_TRUE(core.select(Sentenca_Saidas_por_Transportadora(0)).rows.empty());
    });
}

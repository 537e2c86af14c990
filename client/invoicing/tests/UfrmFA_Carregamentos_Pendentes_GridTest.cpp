// The pending loadings picker (the loading window's select, the "Entrega"/"Retira" totals by
// exact description, the choice, the print) and the profitability check of a loading.

#include "client/invoicing/UfrmFA_Carregamento.h"
#include "client/invoicing/UfrmFA_Carregamento_Verificar_Lucratividade.h"
#include "client/invoicing/UfrmFA_Carregamentos_Pendentes_Grid.h"
#include "client/invoicing/UrptFA_Carregamentos_Pendentes.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/PageModel.h"
#include "platform/widgets/DBGrid.h"

#include <QAction>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1. Loading 5 ("Entrega", status 1): two customers (ACO NORTE 3 t over two items, one
// of them through an order without delivery party; BETA 1,5 t); loading 6 ("Retira", status 2)
// 2 t; loading 7 ("Entrega Expressa") 4 t; loading 8 concluded (status 3). Profitability:
// loading 20 with an item priced 1.000,00 at 18 % ICMS on lot A/1 bought at 700,00 whose sheet
// gives a replacement cost of 800,00, an item billed by pieces (10 over 2,5 t) on lot A/2 bought
// at 0, an item without lot and a cancelled item.
const QString kCpg_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário de Teste', 'usuario');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (900, 1, 'ACO NORTE LTDA', 'ACO NORTE'),
  (901, 1, 'BETA SA', 'BETA');
INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao) VALUES (1, 'Entrega'), (2, 'Retira'), (3, 'Entrega Expressa');
INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Capacidade_Total_de_Carga) VALUES (2, 'Truck', 14);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 1, 7, 'BOBINA SAE 1008', 700), (1, 'A', 2, 7, 'CHAPA SAE 1020', 0);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega) VALUES (500, 1, 900, 900), (501, 1, 901, 901),
  (600, 1, 900, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Material_no_Cliente, Valor_Unitario_Item_PV,
                            Aliquota_ICMS_Item_PV, Faturamento_por_Pecas) VALUES
  (600, 1, 7, 'BB-1', 1000, 18, 'N'), (600, 2, 7, 'CH-2', 1000, 18, 'S');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Cod_Materia_Prima_Cliente) VALUES
  (1, 900, 7, 'BB-1', 'MP-1'), (1, 900, 7, 'CH-2', 'MP-2');
INSERT INTO VD_Ficha_Tec_Cliente_Custo_MP (ID_Terceiro, Cod_Materia_Prima_Cliente, ID_Produto, Custo_Unitario_Reposicao_MP) VALUES
  (900, 'MP-1', 7, 800);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Expedicao, Quantidade_Liberada, Qtde_Pecas_Liberada,
                          ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Terceiro_Processo) VALUES
  (10, 1, NULL, NULL, 1, 2, NULL, 500, 1, NULL), (11, 1, NULL, NULL, 1, 1, NULL, NULL, NULL, 900),
  (12, 1, NULL, NULL, 1, 1.5, NULL, 501, 1, NULL), (13, 1, NULL, NULL, 1, 2, NULL, 500, 1, NULL),
  (30, 1, 'A', 1, 1, 3, 4, 600, 1, NULL), (31, 1, 'A', 2, 1, 2.5, 10, 600, 2, NULL), (32, 1, NULL, NULL, 1, 1, NULL, 600, 1, NULL);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Resp_Inclusao, ID_Tipo_Caminhao, ID_Tipo_Distribuicao,
                             Calculo_por_Capac_Tot_de_Carga, Fat_Antecipado_Autorizado) VALUES
  (5, 1, 1, 1, 2, 1, 'N', 'N'), (6, 1, 2, 1, 2, 2, 'N', 'N'), (7, 1, 1, 1, 2, 3, 'N', 'N'), (8, 1, 3, 1, 2, 1, 'N', 'N'),
  (20, 1, 3, 1, 2, 1, 'N', 'N');
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES
  (5, 1, 1, 10, 2, 'TON', 2, 1), (5, 2, 1, 11, 1, 'TON', 1, 1), (5, 3, 1, 12, 1.5, 'TON', 1.5, 1), (6, 1, 1, 13, 2, 'TON', 2, 1),
  (7, 1, 1, 13, 4, 'TON', 4, 1), (8, 1, 1, 13, 9, 'TON', 9, 1),
  (20, 1, 1, 30, 3, 'TON', 3.1, 1), (20, 2, 1, 31, 2.5, 'TON', 2.6, 1), (20, 3, 1, 32, 1, 'TON', 1, 1), (20, 4, 1, 30, 1, 'TON', 1, 2);
)");

// Fixture data and the grant are set up in the constructor, so they are in place before a test
// body builds a window. The loadings carry the cases: 5 has two customers, 7 has a description
// that merely begins like "Entrega", 8 and 20 have status 3 and must stay out of the picker, and
// 20 serves the profitability test.
class Pendentes : public RegistroTeste {
protected:
    Pendentes() : RegistroTeste(kCpg_Fixture) { session.server.grant({QStringLiteral("FA_Carregamento")}, {40}); }

    // The picker over the select the loading window hands over.
    std::unique_ptr<TfrmFA_Carregamentos_Pendentes_Grid> picker()
    {
        // The select comes from the loading window itself, so a change in Montar_SQL_Pendentes
        // reaches these tests without a second copy of the SQL. The string is declared outside the
        // inner block because it has to outlive that window, which is destroyed before the picker
        // is created.
        QString sql;
        {
            TfrmFA_Carregamento carregamento(&session.main());
            sql = carregamento.Montar_SQL_Pendentes();
        }
        auto w = std::make_unique<TfrmFA_Carregamentos_Pendentes_Grid>(&session.main());
        // The property has to be set before the window is shown: the tests find the rows loaded,
        // or the notice given, as soon as picker() returns.
        w->setProperty("sSQL_Pendentes", sql);
        showWindow(w.get());
        return w;
    }
};

} // namespace

// Loading 5 gives one row per customer, not per item. ACO NORTE adds shipment 10 (2 t, through
// order 500) and shipment 11 (1 t, which has no order and names the customer in
// ID_Terceiro_Processo), so 3,000; BETA has 1,500. Both rows repeat the loading's total, 3 + 1,5 =
// 4,500.
TEST_F(Pendentes, TwoCustomersGiveTwoRowsWithTheLoadingTotal_OnlyExactDescriptionsAreTotalled)
{
    auto w = picker();
    vx::ClientDataSet &ds = w->cdsFA_Carregamentos_Pendentes;
    // Checked before the loop below moves the cursor: the window must open on its first row.
    EXPECT_EQ(ds.recNo(), 1);
    QStringList linhas;
    // recNo counts from 1 and the grid's textAt from 0, hence the - 1. The two weights are read
    // through the grid to check their formatting with three decimals, the other columns straight
    // from the dataset.
    for (ds.first(); !ds.eof(); ds.next())
        linhas << QStringLiteral("%1|%2|%3|%4|%5").arg(ds.fieldByName(QStringLiteral("ID_Carregamento"))->asString(),
                                                     ds.fieldByName(QStringLiteral("Terceiro"))->asString(),
                                                     w->dbgCarregamentos_Pendentes->textAt(ds.recNo() - 1, QStringLiteral("Quantidade_Bruta_Carregada")),
                                                     ds.fieldByName(QStringLiteral("Descricao_Tipo_Distribuicao"))->asString(),
                                                     w->dbgCarregamentos_Pendentes->textAt(ds.recNo() - 1, QStringLiteral("Quantidade_Total_Carregada")));
    // Sorting the collected lines keeps the test independent of the order in which the picker
    // lists its rows.
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"5|ACO NORTE|3,000|Entrega|4,500", "5|BETA|1,500|Entrega|4,500", "6|ACO NORTE|2,000|Retira|2,000",
                                   "7|ACO NORTE|4,000|Entrega Expressa|4,000"}));
    // Loading 5 counts once although it fills two rows; adding the total column row by row would
    // give 9,000. Loading 7 ("Entrega Expressa", 4 t) stays out; matching the beginning of the
    // description would give 8,500.
    EXPECT_EQ(w->edtTotal_Entrega->text(), "4,500");
    EXPECT_EQ(w->edtTotal_Retira->text(), "2,000");

    // The loop left the cursor past the last row, so a row is made current again before the double
    // click. Which loading is in row 4 is not fixed here, so the choice is compared with the
    // dataset's current row instead of a number.
    ds.setRecNo(4);
    w->dbgCarregamentos_PendentesDblClick();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The choice is published twice, as a member and as a dynamic property under the same name,
    // and the two must agree.
    EXPECT_EQ(w->property("ID_Carregamento_Selecionado").toLongLong(), w->ID_Carregamento_Selecionado);
    EXPECT_EQ(w->ID_Carregamento_Selecionado, ds.fieldByName(QStringLiteral("ID_Carregamento"))->asInteger());
}

TEST_F(Pendentes, NoRows_SaysSoAndStaysEmpty)
{
    // Without a WHERE this puts the whole table in status 3. It has to run before picker(), which
    // is where the rows are read.
    session.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 3;"));
    // Expected before picker() is called, because the notice appears while the window is opening.
    messages.expect(Information, "Não Existem Carregamentos Pendentes a serem listados");
    auto w = picker();
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->edtTotal_Entrega->text(), "0,000");
    // A double click with no current row must leave the selection at 0, the value that stands for
    // no choice.
    w->dbgCarregamentos_PendentesDblClick();
    EXPECT_EQ(w->ID_Carregamento_Selecionado, 0);
}

TEST_F(Pendentes, Print_RowsOfTheGridInItsOrder_FooterTotals)
{
    auto w = picker();
    Modals modals;
    // The handler is registered before the action is triggered and closes the preview itself, as
    // nobody is there to end the modal window.
    modals.expect("ReportPreview", [](QWidget &p) { p.close(); });
    w->mniImprimir->trigger();
    modals.verify();

    // The menu action above only proves that the preview opens. The report is now built directly,
    // with the picker's rows, so that the text of its page can be read.
    TrptFA_Carregamentos_Pendentes relatorio;
    relatorio.cdsFA_Carregamentos_Pendentes.cloneCursor(w->cdsFA_Carregamentos_Pendentes);
    relatorio.Total_Retira = w->Total_Retira;
    // 12345678 / 10 = 1234567,8, a total far above the fixture's, shows the thousands separators
    // and the padding to three decimals. Total_Retira keeps the picker's own value, so the footer
    // is checked with a real total too.
    relatorio.Total_Entrega = vx::Decimal(12345678) / vx::Decimal(10);
    // Rows and totals are handed over before Preparar, and the pages are laid out after it.
    relatorio.Preparar();
    const vx::report::PageModel paginas = relatorio.qrptFA_Carregamentos_Pendentes.layout();
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &pagina = paginas.page(0);
    EXPECT_EQ(pagina.text("qrlTitulo"), "Relatório de Carregamentos Pendentes");
    // Comparing with the picker's column in dataset order ties the printed order to the grid's,
    // whatever that order is.
    EXPECT_EQ(pagina.texts("qrdbID_Carregamento"), coluna(w->cdsFA_Carregamentos_Pendentes, QStringLiteral("ID_Carregamento")));
    EXPECT_EQ(pagina.texts("qrlQuantidade_Total_Carregada"), QStringList({"Qtde. Tot. Carreg."}));
    EXPECT_EQ(pagina.text("qrlTotal_Retira"), "Total Retira: 2,000");
    EXPECT_EQ(pagina.text("qrlTotal_Entrega"), "Total Entrega: 1.234.567,800");
    EXPECT_EQ(pagina.text("qrlResponsavel"), "Responsável Impressão: Usuário de Teste");
}

// ---- Profitability ----

TEST_F(Pendentes, Profitability_NetPrice_PerPieceSaleValue_MarginsEmptyWithoutCost)
{
    // The loading number is passed as a property before the window is shown, as for the picker;
    // the end of this test shows what happens without it.
    auto w = std::make_unique<TfrmFA_Carregamento_Verificar_Lucratividade>(&session.main());
    w->setProperty("ID_Carregamento_Selecionado", 20);
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), "Verificação de Lucratividade por Carregamento");
    EXPECT_EQ(w->edtID_Carregamento->text(), "20");
    const vx::DBGrid *g = w->dbgLucratividade;
    // Loading 20 has four items: number 3 points at shipment 32, which has no lot, and number 4
    // has item status 2, so two remain. ASSERT stops here because the loop below reads exactly two
    // rows.
    ASSERT_EQ(w->cdsLucratividade.recordCount(), 2) << "the item without lot and the cancelled item are left out";
    struct Linha {
        const char *lote, *venda, *aquisicao, *margem, *reposicao, *margemReposicao;
    };
    // Net price is 1000 less 18 % = 820. Margins are taken over the cost: (820 - 700) / 700 =
    // 17,14 % and (820 - 800) / 800 = 2,50 %. On lot A/2 the purchase cost is 0, which is shown as
    // 0,00 but leaves no margin to compute; material MP-2 has no replacement cost row, so that
    // cost is blank as well as its margin.
    const Linha esperadas[] = {{"A000001", "820,00000", "700,00", "17,14", "800,00", "2,50"},
                               {"A000002", "820,00000", "0,00", "", "", ""}};
    for (int i = 0; i < 2; ++i) {
        const Linha &e = esperadas[i];
        EXPECT_EQ(g->textAt(i, QStringLiteral("Numero_de_Lote")), e.lote);
        EXPECT_EQ(g->textAt(i, QStringLiteral("Valor_Unitario_Liquido_PV")), e.venda) << i;
        EXPECT_EQ(g->textAt(i, QStringLiteral("Custo_Unitario_Aquisicao")), e.aquisicao) << i;
        EXPECT_EQ(g->textAt(i, QStringLiteral("Margem_Aquisicao")), e.margem) << i;
        EXPECT_EQ(g->textAt(i, QStringLiteral("Custo_Unitario_Reposicao")), e.reposicao) << i;
        EXPECT_EQ(g->textAt(i, QStringLiteral("Margem_Reposicao")), e.margemReposicao) << i;
    }
    EXPECT_EQ(g->textAt(0, QStringLiteral("Quantidade_Carregada")), "3,000");
    EXPECT_EQ(g->textAt(1, QStringLiteral("Qtde_Pecas_Liberada")), "10");
    // Billed by pieces: 10 pieces x 820,00 over 2,5 t released.
    w->cdsLucratividade.setRecNo(2);
    // fieldByName reads the current row, hence setRecNo(2) first. The value is 10 x 820 = 8200,
    // over 2,5 = 3280 per unit of weight; the item is marked 'S' in Faturamento_por_Pecas.
    EXPECT_EQ(w->cdsLucratividade.fieldByName(QStringLiteral("Valor_Venda_por_Unidade"))->asDecimal(), vx::Decimal(3280));

    // Opened without a loading number, the window shows 0 and does not open its dataset.
    auto zero = std::make_unique<TfrmFA_Carregamento_Verificar_Lucratividade>(&session.main());
    showWindow(zero.get());
    EXPECT_EQ(zero->edtID_Carregamento->text(), "0");
    EXPECT_FALSE(zero->cdsLucratividade.active());
}

// The order portfolio: the filter's select (optional ranges whose last day counts whole, the
// customer picker), the ready and pending quantities, the list with its buttons, the price
// changes of an item, the report with each customer's own sums and its spreadsheet, and the
// report of active reservations of unfinished orders; the selects on SQLite and PostgreSQL.

#include "client/registers/UfrmProcura_Terceiro_Grid.h"
#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos.h"
#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid.h"
#include "client/sales/UfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item.h"
#include "client/sales/UrptVD_Gerenciamento_de_Carteira_de_Pedidos.h"
#include "client/sales/UrptVD_Reservas_Ativas_PVs_nao_Finalizados.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"
#include "tests/support/XlsxReader.h"

#include "platform/report/Output.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

using namespace vx::test;

namespace {

// Approved orders of the head office: 527 (Alfa, issued 31/01/2016 at 10:00) with item 3
// repriced (5,00, 5,00, 5,20, now 5,50) and reserved 4 confirmed, 3 unconfirmed and 2
// inactive; item 4 never repriced, with a liquidated delivery; item 5 cancelled. 528 (Beta,
// January) with an unconfirmed reservation; 529 (Alfa, February). 530 is not finalised and
// 531 belongs to the branch. Reservations of unfinished orders: 530 (head office, lot
// A000123, plus an inactive one) and 532 (branch); 527's are of an approved order.
const QString kCarteiraFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário de Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES
  (1, 'Aços Vale Ltda', 'Matriz', 'S'), (2, 'Aços Vale Ltda - Filial', 'Filial', 'S');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (1, 1, 'Alfa', 'Alfa Ltda'), (2, 1, 'Beta', 'Beta Ltda'), (3, 2, 'Gama', 'Gama Ltda');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES
  (7, 1, 'Carlos Menezes'), (8, 2, 'Sul Representações');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES
  (1, 1, 'CHAPA SAE 1008 1,50'), (2, 1, 'BOBINA SAE 1008 1,50'), (3, 2, 'CHAPA SAE 1020 2,00');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto) VALUES (1, 'A', 123, 2), (2, 'B', 45, 3);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Pedido_Venda, Data_Emissao_PV) VALUES
  (527, 1, 1, 7, 9, '2016-01-31 10:00:00'), (528, 1, 2, 7, 9, '2016-01-15 08:00:00'), (529, 1, 1, 7, 9, '2016-02-01 09:00:00'),
  (530, 1, 1, 7, 1, '2016-01-20 09:00:00'), (531, 2, 3, 8, 9, '2016-01-10 09:00:00'), (532, 2, 3, 8, 1, '2016-01-05 09:00:00');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
  Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Valor_Unitario_Item_PV, ID_Status_Pedido_Item) VALUES
  (527, 3, 1, 1, 'CHAPA 1,50', 10, 0, 5.5, 1), (527, 4, 1, 2, 'BOBINA 1,50', 10, 6, 4.8, 1), (527, 5, 1, 1, 'CHAPA CANCELADA', 1, 0, 5, 2),
  (528, 1, 1, 1, 'CHAPA 2,00', 8, 1, 6.1, 1), (529, 1, 1, 1, 'CHAPA 3,00', 2, 0, 7, 1), (530, 1, 1, 1, 'CHAPA 1,50', 5, 0, 5.6, 1),
  (531, 1, 2, 3, 'CHAPA FILIAL', 5, 0, 5.4, 1), (532, 1, 2, 3, 'CHAPA FILIAL', 5, 0, 5.4, 1);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega, Situacao_PV_Item_Entrega, Data_Para_Entrega) VALUES
  (527, 3, '2016-02-10', 10, 0, 1, 'Em produção', '2016-02-08'), (527, 4, '2016-02-20', 6, 2, 1, NULL, '2016-02-18'),
  (527, 4, '2016-01-30', 4, 4, 2, 'Liquidada', '2016-01-28'), (527, 5, '2016-02-10', 1, 0, 1, NULL, '2016-02-08'),
  (528, 1, '2016-02-15', 8, 1, 1, NULL, '2016-01-31'), (529, 1, '2016-03-01', 2, NULL, 1, NULL, '2016-02-27'),
  (530, 1, '2016-02-01', 5, 0, 1, NULL, '2016-01-29'), (531, 1, '2016-02-01', 5, 0, 1, NULL, '2016-01-29'),
  (532, 1, '2016-02-01', 5, 0, 1, NULL, '2016-01-29');
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
  Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 527, 3, '2016-02-10', 'A', 123, 1, 1, 4, 'S', 'S'), (1, 527, 3, '2016-02-10', 'A', 123, 2, 1, 3, 'S', 'N'),
  (1, 527, 3, '2016-02-10', 'A', 123, 3, 1, 2, 'N', 'S'), (1, 528, 1, '2016-02-15', 'A', 123, 1, 1, 3, 'S', 'N'),
  (1, 530, 1, '2016-02-01', 'A', 123, 1, 1, 2.5, 'S', 'N'), (1, 530, 1, '2016-02-01', 'A', 123, 2, 1, 1, 'N', 'N'),
  (2, 532, 1, '2016-02-01', 'B', 45, 1, 1, 1.25, 'S', 'S');
INSERT INTO SnapShot_VD_Pedido_Item (ID_SnapShot_VD_Pedido_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_PV,
  Incl_SS_VD_Pedido_Item) VALUES
  (1, 527, 3, 5, '2016-01-03 09:00:00'), (2, 527, 3, 5, '2016-01-05 14:00:00'), (3, 527, 3, 5.2, '2016-01-10 11:30:00'),
  (4, 527, 4, 4.8, '2016-01-03 09:00:00');
)");

// Each test starts with the portfolio fixture and the access right to the filter window, signed in
// at the head office. Four deliveries are open there and make up the unfiltered list: 527/03,
// 527/04, 529/01 and 528/01. The tests reach the list window through filtrar, since it is the
// filter's button that builds the select and opens it.
class Carteira : public RegistroTeste {
protected:
    Carteira() : RegistroTeste(kCarteiraFixture) { session.server.grant({"VD_Gerenciamento_de_Carteira_de_Pedidos"}); }

    // Runs "&Filtrar" on the filter window and hands the list window that opens to check.
    void filtrar(TfrmVD_Gerenciamento_de_Carteira_de_Pedidos &w, const std::function<void(TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &)> &check)
    {
        // Local to one run, so the expectation covers this click and nothing later. check runs
        // while the list is open, inside the click, and may therefore capture locals of the test
        // by reference.
        Modals modals;
        modals.expect<TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid>("TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid", check);
        click(&w, "btnFiltrar");
    }
};

// The formatted texts of one field over the records, as the grid shows them.
QStringList exibidos(vx::ClientDataSet &ds, const char *campo)
{
    // Walks the cursor over the whole dataset, so the caller loses the record it was on.
    QStringList textos;
    for (ds.first(); !ds.eof(); ds.next())
        textos << ds.fieldByName(QString::fromLatin1(campo))->displayText();
    // Leaves the dataset on its first record instead of past the end, so that a field read or a
    // button pressed next has a current row.
    ds.first();
    return textos;
}

// The order and item numbers as one text, such as 527/03, in the order of the list. It is the
// short way for the tests to say which deliveries were selected.
QStringList pvs(TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g)
{
    return coluna(g.cdsVD_Pedido_Item_Entrega, "PV_Numero_Item");
}

} // namespace

// One window serves all the cases, as a user would run the filter several times over.
TEST_F(Carteira, Filter_RangesNeedBothEnds_LastDayCountsWhole_FilterStaysOpen)
{
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos w(&session.main());
    showWindow(&w);
    // The dates are typed as text in the form day/month/year, and an empty text clears the field.
    struct Caso {
        const char *descricao;
        const char *emissaoInicial, *emissaoFinal, *entregaInicial, *entregaFinal;
        QStringList esperados;
    };
    // The rows come by customer, Alfa before Beta, which puts 529 ahead of 528. In the case of
    // January's dates for delivery 528 qualifies on the 31st itself, while the delivery of 527/04
    // for 28/01 is liquidated and stays out. A range with one end missing gives the same four rows
    // as no filter.
    const Caso casos[] = {
        {"no filter", "", "", "", "", {"527/03", "527/04", "529/01", "528/01"}},
        {"only the first issue date", "01/01/2016", "", "", "", {"527/03", "527/04", "529/01", "528/01"}},
        {"only the last issue date", "", "31/01/2016", "", "", {"527/03", "527/04", "529/01", "528/01"}},
        {"January's issues, 527 issued on the 31st at 10:00", "01/01/2016", "31/01/2016", "", "", {"527/03", "527/04", "528/01"}},
        {"January's dates for delivery", "", "", "01/01/2016", "31/01/2016", {"528/01"}},
        {"only one date for delivery", "", "", "01/01/2016", "", {"527/03", "527/04", "529/01", "528/01"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        // All four fields are rewritten for each case, because the window keeps what the previous
        // one typed.
        replaceText(w.edtEmissao_Inicial, QString::fromLatin1(c.emissaoInicial));
        replaceText(w.edtEmissao_Final, QString::fromLatin1(c.emissaoFinal));
        replaceText(w.edtData_para_Entrega_Inicial, QString::fromLatin1(c.entregaInicial));
        replaceText(w.edtData_para_Entrega_Final, QString::fromLatin1(c.entregaFinal));
        filtrar(w, [&](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g) { EXPECT_EQ(pvs(g), c.esperados); });
        EXPECT_TRUE(w.isVisible()) << "the filter stays open for another run";
    }

    // Here the issue range is complete and the delivery range has its last date alone, so one
    // condition must be in the select and the other absent.
    const QString sql = TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::Sentenca_Carteira(1, 0, QDate(2016, 1, 1), QDate(2016, 1, 31),
                                                                                       QDate(), QDate(2016, 1, 31));
    // The upper bound carries 23:59:59, without which 527, issued on the 31st at 10:00, would be
    // lost. The dates are written without separators.
    EXPECT_TRUE(sql.contains(QStringLiteral("C.Data_Emissao_PV Between '20160101' and '20160131 23:59:59'"))) << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("Data_Para_Entrega Between"))) << sql.toStdString();
}

TEST_F(Carteira, Customer_PickerChoosesCustomers_NoChoiceClearsTheFilter)
{
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos w(&session.main());
    showWindow(&w);
    {
        // This block ends before filtrar is called, so the picker's expectation is finished before
        // the one for the list begins.
        Modals modals;
        modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [](TfrmProcura_Terceiro_Grid &p) {
            EXPECT_EQ(p.ID_Tipo_Terceiro_Padrao, 1) << "customers preselected";
            EXPECT_TRUE(p.Vetor_ID_Tipo_Terceiro.isEmpty()) << "a user who is no representative may search other types";
            // The picker hands back its choice in these two fields; the number goes to the select
            // and the name to the filter's edit.
            p.ID_Terceiro_Selecionado = 2;
            p.Razao_Social_Terceiro_Selecionado = QStringLiteral("Beta Ltda");
            accept(p);
        });
        click(&w, "btnTerceiro");
    }
    EXPECT_EQ(w.edtTerceiro->text(), "Beta Ltda");
    // The edit stays disabled after a choice, so the name on screen cannot be typed over and drift
    // from the customer used in the select.
    EXPECT_FALSE(w.edtTerceiro->isEnabled());
    filtrar(w, [](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g) { EXPECT_EQ(pvs(g), QStringList({"528/01"})); });

    {
        Modals modals;
        // Closing the picker without a choice drops Beta instead of keeping it.
        modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [](TfrmProcura_Terceiro_Grid &p) { reject(p); });
        click(&w, "btnTerceiro");
    }
    EXPECT_EQ(w.edtTerceiro->text(), "");
    // All four open deliveries are back, so the customer's number has been cleared along with the
    // name.
    filtrar(w, [](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g) { EXPECT_EQ(pvs(g).size(), 4); });
}

TEST_F(Carteira, Customer_ARepresentativeSearchesCustomersOnly)
{
    // Set before the filter window exists. It is the one difference from the previous test, where
    // the same picker opens with an empty list of types.
    session.main().ID_Representante_Atual = 7;
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos w(&session.main());
    showWindow(&w);
    Modals modals;
    modals.expect<TfrmProcura_Terceiro_Grid>("TfrmProcura_Terceiro_Grid", [](TfrmProcura_Terceiro_Grid &p) {
        EXPECT_EQ(p.ID_Tipo_Terceiro_Padrao, 1);
        EXPECT_EQ(p.Vetor_ID_Tipo_Terceiro, QList<int>({1})) << "locked to customers";
        reject(p);
    });
    click(&w, "btnTerceiro");
}

// A delivery's pending quantity is ordered - delivered - ready. 527/03 has 10 - 0 - 4 = 6, its 3
// unconfirmed and 2 inactive being ignored; 527/04 has 6 - 2 - 0 = 4 for its open delivery; 528/01
// has 8 - 1 - 0 = 7, as its reservation of 3 is not confirmed.
TEST_F(Carteira, ReadyIsActiveAndConfirmed_PendingIsOrderedLessDeliveredLessReady)
{
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos w(&session.main());
    showWindow(&w);
    filtrar(w, [](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g) {
        vx::ClientDataSet &c = g.cdsVD_Pedido_Item_Entrega;
        EXPECT_EQ(exibidos(c, "Qtde_Pronta"), QStringList({"4,000", "0,000", "0,000", "0,000"}));
        EXPECT_EQ(exibidos(c, "Quantidade_Pendente"), QStringList({"6,000", "4,000", "2,000", "7,000"}))
            << "529's delivered quantity is empty and reads as 0";
        EXPECT_EQ(exibidos(c, "Valor_Unitario_Item_PV").first(), "5,50000");
        EXPECT_EQ(exibidos(c, "Data_para_Entrega").first(), "08/02/2016");
        EXPECT_EQ(coluna(c, "Situacao_PV_Item_Entrega").first(), "Em produção");
        // The helpers above move the cursor, so it is put on 527/03 explicitly before single
        // fields are read.
        c.first();
        // Compared as decimals as well, so that the value itself is checked and not just its text
        // of three places.
        EXPECT_EQ(c.fieldByName(QStringLiteral("Qtde_Pronta"))->asDecimal(), vx::Decimal::fromString(QStringLiteral("4")));
        EXPECT_EQ(c.fieldByName(QStringLiteral("Quantidade_Pendente"))->asDecimal(), vx::Decimal::fromString(QStringLiteral("6")));
    });
}

// The steps share one list window and depend on its current record: the price changes are opened
// on 527/03, then on 527/04, and the delivery position afterwards finds the cursor still there.
TEST_F(Carteira, List_ColumnsAndButtons_PriceChanges_DeliveryPosition)
{
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos w(&session.main());
    showWindow(&w);
    filtrar(w, [&](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g) {
        QStringList titulos;
        for (const vx::DBGridColumn &c : g.DBGCarteira->columns())
            titulos << c.title;
        EXPECT_EQ(titulos, QStringList({"Terceiro", "PV", "Data para Entrega", "Data de Entrega", "Descrição Material", "Valor Unitário",
                                        "Qtd. Pedida", "Qtd. Atendida", "Qtd. Pronta", "Qtd. Pendente", "Situação"}));
        // isVisibleTo asks whether the button would show together with the list window, so a
        // button that is hidden itself is told apart from one whose window is not on screen.
        for (const char *oculto : {"btnIncluir", "btnExcluir", "btnAlterar", "btnconfirmar", "btnCancelar", "btnFiltrar"})
            EXPECT_FALSE(find<QToolButton>(&g, oculto)->isVisibleTo(&g)) << oculto;
        for (const char *visivel : {"btnImprimir", "btnAlteracoes_de_Preco", "btnDetalhamento_Posicao_Entrega"})
            EXPECT_TRUE(find<QToolButton>(&g, visivel)->isVisibleTo(&g)) << visivel;
        EXPECT_EQ(find<QToolButton>(&g, "btnAlteracoes_de_Preco")->toolTip(), "Alterações de Preço");
        EXPECT_FALSE(find<QToolButton>(&g, "btnAlteracoes_de_Preco")->icon().isNull());

        // 527/03: two earlier prices, each dated by the first version that carried it.
        {
            // A second set of expectations, because the list window is still open under the outer
            // one while its buttons open windows of their own.
            Modals modals;
            modals.expect<TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item>(
                "TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item", [](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item &i) {
                    EXPECT_EQ(i.windowTitle(), "Pedido de Venda em Aberto por Item");
                    // Three versions are stored, at 5,00, 5,00 and 5,20. The two at 5,00 become
                    // one row, and today's 5,50 is not listed as an earlier price.
                    EXPECT_EQ(exibidos(i.cdsVD_Pedido_Item, "Valor_Unitario_Anterior"), QStringList({"5,00000", "5,20000"}));
                    // The row for 5,00 carries the date of 03/01, the first of its two versions,
                    // not that of 05/01.
                    EXPECT_EQ(exibidos(i.cdsVD_Pedido_Item, "Data_da_Alteracao"), QStringList({"03/01/2016 09:00", "10/01/2016 11:30"}));
                    // The item's present price is repeated on every row, next to the earlier one
                    // it is compared with.
                    EXPECT_EQ(exibidos(i.cdsVD_Pedido_Item, "Valor_Unitario_Item_PV"), QStringList({"5,50000", "5,50000"}));
                    EXPECT_EQ(exibidos(i.cdsVD_Pedido_Item, "Qtde_Pronta"), QStringList({"4,000", "4,000"}));
                    // Here the pending quantity does not take off what is ready: the item shows
                    // 10,000 pending with 4,000 ready, where the list shows 6,000 for its
                    // delivery.
                    EXPECT_EQ(exibidos(i.cdsVD_Pedido_Item, "Quantidade_Pendente"), QStringList({"10,000", "10,000"}));
                    QStringList titulos;
                    for (const vx::DBGridColumn &c : i.DBGAlteracoes->columns())
                        titulos << c.title;
                    EXPECT_EQ(titulos, QStringList({"PV", "Material", "Emissão PV", "Qtd. Pendente", "Qtd. Pronta", "Valor Unitário",
                                                    "Valor Anterior", "Alteração"}));
                    // A title click sorts by its column.
                    i.DBGAlteracoes->onTitleClick(i.cdsVD_Pedido_Item.fieldByName(QStringLiteral("Valor_Unitario_Anterior")));
                    EXPECT_EQ(i.cdsVD_Pedido_Item.indexFieldNames(), "Valor_Unitario_Anterior");
                });
            click(&g, "btnAlteracoes_de_Preco");
        }
        // 527/04 never changed price: an empty window.
        g.cdsVD_Pedido_Item_Entrega.next();
        {
            Modals modals;
            modals.expect<TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item>(
                "TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item",
                [](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item &i) { EXPECT_TRUE(i.cdsVD_Pedido_Item.isEmpty()); });
            // A double click on a row opens the same window as the price button. Row 1 of the
            // model is 527/04, whose single stored version has the present price of 4,80 and so is
            // no change.
            doubleClick(g.DBGCarteira, g.DBGCarteira->model()->index(1, 1));
        }
        // The delivery position's detail (invoicing, by name) opens on the current delivery.
        {
            Modals modals;
            // This window is met as a plain QWidget under its name, and the order and item it was
            // opened for are read from its properties.
            modals.expect<QWidget>("TfrmFA_Posicao_de_Entrega_Detalhe", [](QWidget &d) {
                EXPECT_EQ(d.property("ID_Pedido_Venda").toInt(), 527);
                // Item 4, since the list has stayed on 527/04 since the step above.
                EXPECT_EQ(d.property("ID_Pedido_Venda_Item").toInt(), 4);
            });
            click(&g, "btnDetalhamento_Posicao_Entrega");
        }
    });

    // An empty list: the price changes do nothing (no window), the position still opens.
    replaceText(w.edtEmissao_Inicial, QStringLiteral("01/01/2010"));
    replaceText(w.edtEmissao_Final, QStringLiteral("31/01/2010"));
    filtrar(w, [&](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g) {
        EXPECT_TRUE(g.cdsVD_Pedido_Item_Entrega.isEmpty());
        click(&g, "btnAlteracoes_de_Preco");
        click(&g, "btnImprimir"); // nothing to print: no preview
        // Created after the two clicks above, so its single expectation belongs to the delivery
        // position alone.
        Modals modals;
        // Without a current record the order number arrives as 0 instead of keeping the 527 of the
        // previous list.
        modals.expect<QWidget>("TfrmFA_Posicao_de_Entrega_Detalhe",
                            [](QWidget &d) { EXPECT_EQ(d.property("ID_Pedido_Venda").toInt(), 0); });
        click(&g, "btnDetalhamento_Posicao_Entrega");
    });
}

// The function that writes the select is static, so its text can be checked without a session or a
// database.
TEST(CarteiraAlteracoesPreco, OnlyPendingItemsOfApprovedOrders)
{
    const QString sql = TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item::Sentenca_Alteracoes_de_Preco(527, 3);
    // Together these limit the rows to one item that is still pending, of an approved order, and
    // to stored versions at another price than today's. Taking the earliest inclusion is what
    // dates each former price by the first version that had it.
    for (const char *condicao : {"B.ID_Pedido_Venda = 527 and B.ID_Pedido_Venda_Item = 3", "B.ID_Status_Pedido_Item = 1",
                                 "C.ID_Status_Pedido_Venda = 9", "S.Valor_Unitario_Item_PV <> B.Valor_Unitario_Item_PV",
                                 "Min(S.Incl_SS_VD_Pedido_Item) as Data_da_Alteracao"})
        EXPECT_TRUE(sql.contains(QString::fromLatin1(condicao))) << condicao;
}

// The report is laid out directly for its texts, then written to a spreadsheet from the same
// pages, and at last opened through the list's own button.
TEST_F(Carteira, Report_EachCustomersOwnSums_Headers_Footer_Spreadsheet)
{
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos w(&session.main());
    showWindow(&w);
    filtrar(w, [&](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g) {
        TrptVD_Gerenciamento_de_Carteira_de_Pedidos relatorio(&g);
        // The report is given the list's records before Preparar, and Preparar comes before the
        // layout. The pages therefore hold the rows the filter chose, in the list's order.
        relatorio.cdsVD_Pedido_Item_Entrega.cloneCursor(g.cdsVD_Pedido_Item_Entrega);
        relatorio.Preparar();
        const vx::report::PageModel paginas = relatorio.qrptVD_Gerenciamento_de_Carteira_de_Pedidos.layout();
        // Stops here without a page, as page(0) is read next. One page also means that the
        // headings counted below come from the customers and not from a page break.
        ASSERT_EQ(paginas.pageCount(), 1);
        const vx::report::Page &p = paginas.page(0);
        EXPECT_EQ(p.text("qrlTitulo"), "Relatorio de Gerenciamento de Carteira de Pedidos - Matriz");
        // Printed once for each customer, so two headings for four rows.
        EXPECT_EQ(p.texts("qrlTerceiro"), QStringList({"Terceiro", "Terceiro"}));
        EXPECT_EQ(p.texts("qrdbNome_Fantasia"), QStringList({"Alfa", "Beta"}));
        EXPECT_EQ(p.texts("qrdbPV_Numero_Item"), QStringList({"527/03", "527/04", "529/01", "528/01"}));
        // Alfa's footer sums Alfa's rows only, Beta's Beta's; no price sum.
        EXPECT_EQ(p.texts("qrlTotal_Quantidade_Pedida_Item_PV"), QStringList({"18,000", "8,000"}));
        // Alfa has 0 + 2 + 0 = 2, the empty delivered quantity of 529 counting as 0, and Beta has
        // 1.
        EXPECT_EQ(p.texts("qrlTotal_Quantidade_Atendida_Item_PV"), QStringList({"2,000", "1,000"}));
        EXPECT_EQ(p.texts("qrlTotal_Qtde_Pronta"), QStringList({"4,000", "0,000"}));
        // Alfa's 6 + 4 + 2 = 12 stands apart from Beta's 7; a sum that did not restart would end
        // at 19.
        EXPECT_EQ(p.texts("qrlTotal_Quantidade_Pendente"), QStringList({"12,000", "7,000"}));
        EXPECT_TRUE(p.texts("qrlTotal_Valor_Unitario_Item_PV").isEmpty());
        EXPECT_EQ(p.texts("qrlTotal"), QStringList({"Total", "Total"}));
        EXPECT_EQ(p.text("qrlEmitido_Por"), "Emitido por: Usuário de Teste");
        EXPECT_EQ(p.text("qrlPagina"), "Página:");
        EXPECT_EQ(p.text("qrsPagina"), "1");

        // Removes the folder and the spreadsheet in it when the block ends, whether or not the
        // checks pass.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("carteira.xlsx"));
        // The result is the number of detail rows, here the four deliveries; customer headings and
        // footers are not counted.
        EXPECT_EQ(vx::report::writeSpreadsheet(paginas, arquivo), 4);
        const XlsxReadSheet planilha = XlsxReader(arquivo).sheet(1);
        QStringList pedidos;
        // The first sheet row holds the column titles, so the four deliveries are in rows 2 to 5.
        for (int linha = 2; linha <= 5; ++linha)
            pedidos << planilha.text(QStringLiteral("A%1").arg(linha));
        EXPECT_EQ(pedidos, QStringList({"527/03", "527/04", "529/01", "528/01"}));
        // The quantity must reach the sheet as a number that can be summed, not as the printed
        // text 10,000.
        EXPECT_EQ(planilha.cell(QStringLiteral("E2")).number(), 10.0);
        // Nothing follows the fourth delivery, so the customers' totals are left out of the sheet.
        EXPECT_EQ(planilha.lastRow(), 5);

        // The print button previews it with the whole page in view.
        Modals modals;
        modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &pr) {
            EXPECT_EQ(pr.cbZoom->currentText(), "Página inteira");
            EXPECT_EQ(pr.model().pageCount(), 1);
            // The preview is modal: until it is closed, the click that opened it does not return.
            reject(pr);
        });
        click(&g, "btnImprimir");
    });
}

TEST_F(Carteira, MenuOpensTheFilter)
{
    Modals modals;
    // Announced before the window is opened by name, because open does not return until the window
    // has been closed.
    modals.expect<TfrmVD_Gerenciamento_de_Carteira_de_Pedidos>("TfrmVD_Gerenciamento_de_Carteira_de_Pedidos",
                                                               [](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos &w) {
                                                                   EXPECT_EQ(w.windowTitle(), "Gerenciamento de Carteira de Pedidos");
                                                                   reject(w);
                                                               });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Gerenciamento_de_Carteira_de_Pedidos"), &session.main());
}

// ---- Active reservations of unfinished orders ----

TEST_F(Carteira, Reservations_CurrentCompany_OnlyActiveOfUnfinishedOrders)
{
    // With no list window to take records from, this report opens its own dataset in Preparar,
    // which must come before the layout.
    TrptVD_Reservas_Ativas_PVs_nao_Finalizados relatorio(&session.main());
    relatorio.Preparar();
    const vx::report::PageModel paginas = relatorio.qrptVD_Reservas_Ativas_PVs_nao_Finalizados.layout();
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Reservas Ativas em PV's Não Finalizados");
    QStringList titulos;
    // Each title item is named qrl followed by its field and the printed value qrdb followed by
    // the same field, so one list of field names serves to collect the titles.
    for (const char *c : {"Nome_Razao_Representante", "Nome_Fantasia_Empresa", "Numero_Pedido_Venda", "Numero_Lote", "Quantidade_Reservada_PV",
                          "Data_Emissao_PV", "Descricao_Produto", "Descricao_Produto_Lote"})
        titulos << p.text(QStringLiteral("qrl") + QString::fromLatin1(c));
    EXPECT_EQ(titulos, QStringList({"Representante", "Empresa", "PV/Item", "Lote", "Qtde", "Data Emi.", "Produto PV", "Produto Lote"}));
    // Only 530's active reservation: not 527's (approved), not the inactive one, not the branch's.
    EXPECT_EQ(p.texts("qrdbNumero_Pedido_Venda"), QStringList({"530/01"}));
    EXPECT_EQ(p.texts("qrdbNumero_Lote"), QStringList({"A000123"}));
    EXPECT_EQ(p.texts("qrdbNome_Razao_Representante"), QStringList({"Carlos Menezes"}));
    // The row shows three decimal places, while the grand total below shows two.
    EXPECT_EQ(p.texts("qrdbQuantidade_Reservada_PV"), QStringList({"2,500"}));
    EXPECT_EQ(p.texts("qrdbData_Emissao_PV"), QStringList({"20/01/2016"}));
    EXPECT_EQ(p.texts("qrdbDescricao_Produto"), QStringList({"CHAPA SAE 1008 1,50"}));
    // The product of the lot is not that of the order: item 530/01 asks for product 1, a plate,
    // and lot A000123 is of product 2, a coil.
    EXPECT_EQ(p.texts("qrdbDescricao_Produto_Lote"), QStringList({"BOBINA SAE 1008 1,50"}));
    EXPECT_EQ(p.text("qrlTotal_Geral"), "Total Geral");
    EXPECT_EQ(p.text("qrlTotal_Quantidade_Reservada_PV"), "2,50");
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário de Teste");
    EXPECT_EQ(p.text("qrlEmissao"), "Emissão:");
}

TEST_F(Carteira, Reservations_Behaviour162_EveryCompany_CompanyFirst_PvAndLotTexts)
{
    // Behaviour 162 is given to user 1 in company 1 before the report is built. It widens the
    // select from the current company to every company.
    session.server.exec(QStringLiteral(
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 162, 'S');"));
    // Every company: those the user may enter.
    session.server.allowCompanies({1, 2});
    TrptVD_Reservas_Ativas_PVs_nao_Finalizados relatorio(&session.main());
    relatorio.Preparar();
    const vx::report::PageModel paginas = relatorio.qrptVD_Reservas_Ativas_PVs_nao_Finalizados.layout();
    // Read without checking the page count, since this test is about which rows are listed and in
    // what order.
    const vx::report::Page &p = paginas.page(0);
    // 532 was issued first, but the head office comes first.
    EXPECT_EQ(p.texts("qrdbNome_Fantasia_Empresa"), QStringList({"Matriz", "Filial"}));
    EXPECT_EQ(p.texts("qrdbNumero_Pedido_Venda"), QStringList({"530/01", "532/01"}));
    // The lot's series letter is followed by its number filled with zeros to six digits, so B and
    // 45 give B000045.
    EXPECT_EQ(p.texts("qrdbNumero_Lote"), QStringList({"A000123", "B000045"}));
    // One total for both companies: 2,5 + 1,25 = 3,75.
    EXPECT_EQ(p.text("qrlTotal_Quantidade_Reservada_PV"), "3,75");

    // The spreadsheet export of the preview writes the detail rows.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("reservas.xlsx"));
    // Two detail rows are written; the grand total is not one of them.
    EXPECT_EQ(vx::report::writeSpreadsheet(paginas, arquivo), 2);
    const XlsxReadSheet planilha = XlsxReader(arquivo).sheet(1);
    // The titles are in row 1 and the columns follow the printed order, so C is the order and
    // item, D the lot and E the quantity.
    EXPECT_EQ(planilha.text(QStringLiteral("C1")), "PV/Item");
    EXPECT_EQ(planilha.text(QStringLiteral("C2")), "530/01");
    EXPECT_EQ(planilha.text(QStringLiteral("D3")), "B000045");
    // Kept as the number 1,25 with its full precision, independent of the format on the page.
    EXPECT_EQ(planilha.cell(QStringLiteral("E3")).number(), 1.25);
}

TEST_F(Carteira, Reservations_NoRows_HeadersAndZeroTotalStillPrint_MenuPreviewsMaximised)
{
    // Switching off every reservation empties the select while the orders and deliveries stay as
    // they were.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido_Item_Entrega_Reserva SET Reserva_Ativa = 'N';"));
    TrptVD_Reservas_Ativas_PVs_nao_Finalizados relatorio(&session.main());
    relatorio.Preparar();
    EXPECT_TRUE(relatorio.cdsVD_Reservas_Ativas_PVs_nao_Finalizados.isEmpty());
    const vx::report::PageModel paginas = relatorio.qrptVD_Reservas_Ativas_PVs_nao_Finalizados.layout();
    // An empty dataset still gives one page, which carries the titles and the total.
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_EQ(paginas.page(0).text("qrlNumero_Pedido_Venda"), "PV/Item");
    EXPECT_EQ(paginas.page(0).text("qrlTotal_Geral"), "Total Geral");
    // The sum of no rows prints as zero, not as a blank.
    EXPECT_EQ(paginas.page(0).text("qrlTotal_Quantidade_Reservada_PV"), "0,00");

    // Opened by its registered name, the report goes straight to the preview, with no window
    // before it. It is expected to do so even with no rows, unlike the list's print button, which
    // opens nothing for an empty list.
    Modals modals;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &pr) {
        // Tested as a bit, because the window state is a set of flags and others may be on at the
        // same time.
        EXPECT_TRUE(pr.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(pr.cbZoom->currentText(), "Página inteira");
        reject(pr);
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TrptVD_Reservas_Ativas_PVs_nao_Finalizados"), &session.main());
}

// The demo tells the portfolio's story: two customers' open deliveries, 4 t ready of 10, the
// item repriced twice, and unfinished orders of both companies with active reservations.
TEST(Carteira_Demo, PortfolioPriceChangesAndReservationsOfBothCompanies)
{
    // This test takes none of the common fixture's rows; its data comes from the demo created on
    // the next line, before any window is opened.
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    TfrmVD_Gerenciamento_de_Carteira_de_Pedidos w(&session.main());
    showWindow(&w);
    // One object serves both the list and the price window that opens over it, so it is verified
    // at the end, when both have been closed.
    Modals modals;
    modals.expect<TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid>(
        "TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid", [&](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid &g) {
            vx::ClientDataSet &c = g.cdsVD_Pedido_Item_Entrega;
            // Other demo orders appear too; the portfolio's own are those of 11001 and 11002.
            const QStringList itens = coluna(c, "PV_Numero_Item");
            const QStringList prontas = exibidos(c, "Qtde_Pronta");
            const QStringList pendentes = exibidos(c, "Quantidade_Pendente");
            QStringList proprios, prontasProprias, pendentesProprias;
            for (int i = 0; i < itens.size(); ++i)
                if (itens[i].startsWith(QLatin1String("11001/")) || itens[i].startsWith(QLatin1String("11002/"))) {
                    proprios << itens[i];
                    prontasProprias << prontas[i];
                    pendentesProprias << pendentes[i];
                }
            EXPECT_EQ(proprios, QStringList({"11001/01", "11001/02", "11002/01"}));
            EXPECT_EQ(prontasProprias, QStringList({"4,000", "2,000", "0,000"}));
            // 11001/01 has 4 ready and 6 pending, which makes the 10 of the story told above.
            EXPECT_EQ(pendentesProprias, QStringList({"6,000", "2,000", "8,000"}));
            // The passes above leave the list on its first record, which may be another demo
            // order, so the cursor is moved to the repriced item before its price changes are
            // asked for.
            ASSERT_TRUE(c.locate(QStringLiteral("PV_Numero_Item"), vx::Value(QStringLiteral("11001/01"))));
            // Added from within the callback of the list window, and still before the click that
            // opens it.
            modals.expect<TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item>(
                "TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item", [](TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item &i) {
                    EXPECT_EQ(exibidos(i.cdsVD_Pedido_Item, "Valor_Unitario_Anterior"), QStringList({"5,00000", "5,20000"}));
                });
            click(&g, "btnAlteracoes_de_Preco");
        });
    click(&w, "btnFiltrar");
    modals.verify();

    TrptVD_Reservas_Ativas_PVs_nao_Finalizados relatorio(&session.main());
    relatorio.Preparar();
    QStringList reservas;
    // Other unfinished demo orders may hold reservations as well, so the list is narrowed to
    // numbers that begin with 1100 before it is compared.
    for (const QString &pv : coluna(relatorio.cdsVD_Reservas_Ativas_PVs_nao_Finalizados, "Numero_Pedido_Venda"))
        if (pv.startsWith(QLatin1String("1100")))
            reservas << pv;
    EXPECT_EQ(reservas, QStringList({"11003/01", "11004/01"})) << "the demo user holds behaviour 162";
}

// ---- The three selects on both databases ----

TEST(CarteiraSelects, SameRowsOnSqliteAndPostgres)
{
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        // The same fixture is loaded into each database, so any difference in the rows comes from
        // how the database runs the select.
        core.database().script(kCarteiraFixture);
        // Runs a select and joins the chosen columns of each row with a bar. Columns are picked by
        // their position, so adding or moving one in a select means changing the numbers passed
        // here. The values are raw: a quantity reads 4 or 2.5, not the 4,000 or 2,500 of the
        // windows.
        auto linhas = [&](const QString &sql, const QList<int> &colunas) {
            const vx::OpenResult r = core.select(sql);
            QStringList saida;
            for (const auto &row : r.rows) {
                QStringList valores;
                // The row is indexed directly, so each position must exist in the select.
                for (int c : colunas)
                    valores << row[std::size_t(c)].toString();
                saida << valores.join(QLatin1Char('|'));
            }
            return saida;
        };
        // PV, ready, pending.
        EXPECT_EQ(linhas(TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::Sentenca_Carteira(1, 0, QDate(2016, 1, 1), QDate(2016, 1, 31),
                                                                                        QDate(), QDate()),
                         {5, 10, 11}),
                  QStringList({"527/03|4|6", "527/04|0|4", "528/01|0|7"}));
        // Customer 1 with dates for delivery from 1 to 27 February. 529/01 is due on the 27th
        // itself, which checks the closing day on both databases, and the liquidated delivery of
        // 527/04, due on 28/01, falls outside.
        EXPECT_EQ(linhas(TfrmVD_Gerenciamento_de_Carteira_de_Pedidos::Sentenca_Carteira(1, 1, QDate(), QDate(), QDate(2016, 2, 1),
                                                                                        QDate(2016, 2, 27)),
                         {5}),
                  QStringList({"527/03", "527/04", "529/01"}));
        // Earlier price, its first date, pending and ready.
        EXPECT_EQ(linhas(TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item::Sentenca_Alteracoes_de_Preco(527, 3), {10, 11, 6, 9}),
                  QStringList({"5|2016-01-03 09:00:00|10|4", "5.2|2016-01-10 11:30:00|10|4"}));
        // The stored 4.8 must compare equal to the item's present price on both databases, or
        // 527/04 would show a change that never took place.
        EXPECT_TRUE(linhas(TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item::Sentenca_Alteracoes_de_Preco(527, 4), {10}).isEmpty());
        // PV/Item, lot, quantity: every company, then one.
        EXPECT_EQ(linhas(TrptVD_Reservas_Ativas_PVs_nao_Finalizados::Sentenca_Reservas(0), {4, 5, 7}),
                  QStringList({"530/01|A000123|2.5", "532/01|B000045|1.25"}));
        // With a company number the select keeps that company's reservations, so 530/01 of company
        // 1 is gone; with 0, as above, it takes them all.
        EXPECT_EQ(linhas(TrptVD_Reservas_Ativas_PVs_nao_Finalizados::Sentenca_Reservas(2), {4}), QStringList({"532/01"}));
    });
}

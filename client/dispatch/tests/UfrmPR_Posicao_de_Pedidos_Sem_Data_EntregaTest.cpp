// Deliveries without confirmed date: the list on opening, the filter's conditions, the
// situation change with its right and command, the print's totals, and the reservations of a
// delivery, read-only without behaviour 38.

#include "client/dispatch/UfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega.h"
#include "client/dispatch/UrptPR_Posicao_de_Pedidos_Sem_Data_Entrega.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item_Reserva_Grid.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Order 700 (approved, status 9) of ACME: item 1 open on 10/01 (reserved 1 of 2 active), item 1
// on 20/01 with a situation, item 2 served in full, item 3 already confirmed; order 701 (Beta)
// open on 15/01; order 702 not approved (status 1). The reserved lots A1 and A2 are coils.
const QString kPosicaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (60, 1, 'ACME', 'ACME Ltda', '11222333000181'), (61, 1, 'Beta', 'Beta Ltda', '44555666000199');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (1, 1, 'BOBINA');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', 1, 1, 'BOBINA A1'), (1, 'A', 2, 1, 'BOBINA A2');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, Data_Aprovacao_Diretoria) VALUES
  (700, 1, 60, 9, '2026-01-02 10:00:00'), (701, 1, 61, 9, '2026-01-05 10:00:00'), (702, 1, 60, 1, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, ID_Status_Pedido_Item, Descricao_Material_PV,
  Valor_Unitario_Item_PV) VALUES
  (700, 1, 1, 1, 1, 'CHAPA', 1000.50), (700, 2, 1, 1, 1, 'CHAPA', 900), (700, 3, 1, 1, 1, 'CHAPA', 900), (701, 1, 1, 1, 1, 'TIRA', 2000),
  (702, 1, 1, 1, 1, 'CHAPA', 900);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Status_PV_Item_Entrega, Situacao_PV_Item_Entrega) VALUES
  (700, 1, '2026-01-10 00:00:00', 3, 1, 'N', 'S', 1, NULL), (700, 1, '2026-01-20 00:00:00', 2, NULL, 'N', 'N', 1, 'Aguardando aço'),
  (700, 2, '2026-01-10 00:00:00', 2, 2, 'N', 'N', 1, NULL), (700, 3, '2026-01-10 00:00:00', 2, 0, 'S', 'N', 1, NULL),
  (701, 1, '2026-01-15 00:00:00', 1.5, 0, 'N', NULL, 1, ''), (702, 1, '2026-01-10 00:00:00', 5, 0, 'N', 'N', 1, NULL);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 700, 1, '2026-01-10 00:00:00', 'A', 1, 1, 7, 1, 'S', 'N'), (1, 700, 1, '2026-01-10 00:00:00', 'A', 2, 1, 7, 4, 'N', 'N');
)");

// The first grant covers opening the window but gives no behaviours. Tests add 38 or 55
// themselves, so the refusals can be checked from the starting state.
class PosicaoPV : public RegistroTeste {
protected:
    PosicaoPV() : RegistroTeste(kPosicaoFixture) { session.server.grant({"PR_Posicao_de_Pedidos_Entrega_Nao_Confirmada"}, {}); }

    // Gives order and item as "000700/01". Two deliveries of one item produce the same text twice,
    // so the repeats in the expected lists stand for separate deliveries.
    QStringList linhas(TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega &w)
    {
        QStringList r;
        for (const QString &p : coluna(w.cdsVD_Pedido, "Numero_de_Pedido"))
            r << p;
        return r;
    }

    // The filter dialog answered with the given fill.
    void filtrar(TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega &w, std::function<void(TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega &)> preencher)
    {
        // The expectation is set before btnFiltrarClick, because the dialog opens inside that call
        // and is filled and confirmed by the callback. Criteria do not carry over between calls:
        // the date filter lists order 701 although the call before it asked for order 700.
        Modals modals;
        modals.expect<TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega>(
            "TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega", [&](TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega &f) {
                preencher(f);
                click(&f, "btnFiltrar");
            });
        w.btnFiltrarClick();
        modals.verify();
    }
};

} // namespace

TEST_F(PosicaoPV, OpensOnEveryOpenUnconfirmedDelivery_FilterWithoutCriterionDropsThoseWithASituation)
{
    auto w = abrir<TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega>();
    // Three of the six seeded deliveries remain: item 2 has nothing pending (2 - 2), item 3 is
    // confirmed and order 702 is not approved.
    EXPECT_EQ(linhas(*w), QStringList({"000700/01", "000700/01", "000701/01"}));
    EXPECT_FALSE(w->btnIncluir->isVisible());
    EXPECT_TRUE(w->btnImprimir->isVisible());
    w->cdsVD_Pedido.first();
    // First row, delivery of 10/01: 3 ordered less 1 served leaves 2 pending. Of its reservations
    // of 1 and 4 the second is inactive, so 1 counts as reserved.
    EXPECT_EQ(w->cdsVD_Pedido.fieldByName("Qtde_Pendente_Item")->asDecimal(), vx::Decimal(2));
    EXPECT_EQ(w->cdsVD_Pedido.fieldByName("Qtde_Reservada")->asDecimal(), vx::Decimal(1));
    EXPECT_EQ(w->cdsVD_Pedido.fieldByName("Aguard_Confirm_Final")->asString(), "Sim");

    // An empty filter is narrower than the opening list. The delivery of 20/01 drops out for its
    // situation, while the NULL of 10/01 and the empty text of order 701 both count as having
    // none.
    filtrar(*w, [](TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega &) {});
    EXPECT_EQ(linhas(*w), QStringList({"000700/01", "000701/01"}));
    filtrar(*w, [](TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega &f) { f.edtNumero_Pedido->setText("700"); });
    EXPECT_EQ(linhas(*w), QStringList({"000700/01", "000700/01"})) << "a criterion lists them whatever their situation";
    filtrar(*w, [](TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega &f) {
        f.dtpEntrega_Inicial->setDate(QDate(2026, 1, 15));
        f.dtpEntrega_Final->setDate(QDate(2026, 1, 20));
    });
    EXPECT_EQ(coluna(w->cdsVD_Pedido, "Situacao_PV_Item_Entrega"), QStringList({"Aguardando aço", ""})) << "the last day is whole";
    // The seeded delivery lies at midnight and would match a plain date as well, so the
    // condition's text is checked to make sure the final day runs to its last second.
    EXPECT_TRUE(w->Sentenca_SQL_Atual.contains("C.Data_Entrega_Item_PV <= '20260120 23:59:59'"));
    // The blanks around the word must be trimmed and the rest matched inside "Aguardando aço", not
    // compared with the whole text.
    filtrar(*w, [](TfrmPR_Procura_Posicao_PV_Sem_Data_Entrega &f) { f.edtSituacao->setText(" aço "); });
    EXPECT_EQ(linhas(*w), QStringList({"000700/01"}));
}

TEST_F(PosicaoPV, ModifySituation_NeedsBehaviour55_SendsTheTrimmedText_CancelSendsNothing_PrintTotals)
{
    // Registers an empty answer for the command before the window can send it.
    session.server.reply(QStringLiteral("SPR"), QStringLiteral("posicionar_entrega_item_pv"), QString());
    auto w = abrir<TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega>();
    messages.expect(Information, "Usuário não tem permissão para alterar a Situação!");
    w->mnModificar_Situacao->trigger();
    EXPECT_TRUE(session.server.commandTexts().filter("posicionar_entrega_item_pv").isEmpty());

    // The right is granted with the window already open, so it has to be looked up when the action
    // is triggered, not remembered from opening.
    session.server.grant({}, {55});
    w->cdsVD_Pedido.first();
    // No value stands for a cancelled input box, while the empty text further down is an accepted
    // answer that clears the situation. Confusing the two would wipe a situation on cancel.
    messages.expectInput("Modificar Situação de Entrega", std::nullopt);
    w->mnModificar_Situacao->trigger();
    EXPECT_TRUE(session.server.commandTexts().filter("posicionar_entrega_item_pv").isEmpty());
    messages.expectInput("Modificar Situação de Entrega", QString());
    w->mnModificar_Situacao->trigger();
    // Exactly one command in the log also confirms that the refused and the cancelled attempts
    // sent nothing. The key includes the date, as day/month/year, because item 1 has two
    // deliveries; the empty text travels as an empty element.
    EXPECT_EQ(session.server.commandTexts().filter("posicionar_entrega_item_pv"),
              QStringList({"<posicionar_entrega_item_pv><id_pedido_venda>700</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
                           "<data_entrega_item_pv>10/01/2026</data_entrega_item_pv><posicao/></posicionar_entrega_item_pv>"}));

    // The report runs the list's current statement, so it prints the rows on screen. Pending adds
    // 2 + 2 + 1,5 = 5,5, where the second delivery's NULL served quantity must count as zero.
    TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega relatorio(w->Sentenca_SQL_Atual);
    const vx::report::PageModel paginas = relatorio.Paginas();
    // Stops the test here if there is no page, since the next line takes the first one by index.
    ASSERT_EQ(paginas.pages().size(), 1u);
    const auto &pagina = paginas.pages()[0];
    EXPECT_EQ(pagina.texts("qrdbNumero_de_Pedido"), QStringList({"000700/01", "000700/01", "000701/01"}));
    EXPECT_EQ(pagina.text("qrsTotal_Pendente"), "5,500");
    EXPECT_EQ(pagina.text("qrsTotal_Reservada"), "1,000");
    EXPECT_EQ(pagina.text("qrsValor_Acumulado"), "7.002,00") << "2 x 1000,50 + 2 x 1000,50 + 1,5 x 2000";
}

// The reservation list opens on the row's delivery; without behaviour 38 it is read-only, so a
// double click on a reservation opens nothing (the strict modal hook fails on any window).
TEST_F(PosicaoPV, ReservationQuery_WithoutBehaviour38_OpensTheDeliverysReservationsReadOnly)
{
    auto w = abrir<TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega>();
    // Selects the delivery of 10/01, the one that owns both seeded reservations; the other
    // delivery of the same item has none.
    w->cdsVD_Pedido.first();
    Modals modals;
    modals.expect<TfrmVD_Pedido_Venda_Item_Reserva_Grid>(
        "TfrmVD_Pedido_Venda_Item_Reserva_Grid", [](TfrmVD_Pedido_Venda_Item_Reserva_Grid &g) {
            EXPECT_TRUE(g.ReadOnly);
            EXPECT_EQ(g.keyPedido_Item_Entrega_Reserva.ID_Pedido_Venda_Reserva_Grid, 700);
            EXPECT_EQ(g.keyPedido_Item_Entrega_Reserva.ID_Pedido_Venda_Item_Reserva_Grid, 1);
            EXPECT_EQ(g.keyPedido_Item_Entrega_Reserva.Data_Entrega_Item_PV, QDateTime(QDate(2026, 1, 10), QTime(0, 0)));
            // The double click needs a row to land on: with an empty grid it would open nothing in
            // any case and prove nothing about read-only.
            ASSERT_FALSE(g.cdsVD_Pedido_Item_Entrega_Reserva.isEmpty());
            doubleClick(g.dbgrPedido_Item_Reserva, g.dbgrPedido_Item_Reserva->model()->index(0, 0));
        });
    click(w.get(), "btnReservas");
    modals.verify();
}

TEST_F(PosicaoPV, ReservationQuery_WithBehaviour38_OpensTheReservationsForChange)
{
    // Behaviour 38 is granted before the window is created, and the reservation list opened from
    // it must then allow changes.
    session.server.grant({}, {38});
    auto w = abrir<TfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega>();
    w->cdsVD_Pedido.first();
    Modals modals;
    modals.expect<TfrmVD_Pedido_Venda_Item_Reserva_Grid>("TfrmVD_Pedido_Venda_Item_Reserva_Grid",
                                                         [](TfrmVD_Pedido_Venda_Item_Reserva_Grid &g) { EXPECT_FALSE(g.ReadOnly); });
    click(w.get(), "btnReservas");
    modals.verify();
}

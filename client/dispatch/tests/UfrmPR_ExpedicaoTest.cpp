// Expedition orders: the confirmation's checks (the 40 t limit, scrap items only, a scrap
// order without lot, the by-product balance), the delivery picker (empty reply, order and item
// nodes, the node's record, an unreleased sales order), the cancellation's checks in order, its
// exact command, a refusal that prints nothing and the label of the lot back in stock, the
// credit hand-over and the search dialog's select.

#include "client/dispatch/UfrmPR_Expedicao.h"
#include "client/dispatch/UfrmProcura_Item_PV_Ordem_Expedicao.h"
#include "client/dispatch/UfrmProcura_PR_Ordem_Expedicao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Company 1 owns third party 7; customer 8 (Beta, of representative 4) and 9 (Gama). Exit
// types 21-24 of CFOP 101, 122, 124, 125, entry types 25 and 26 of 901 and 924. Product 600 is
// scrap (group 6, subgroup 2), 601 is not. Sales order 30 (released) has the scrap item 1 and
// the plate item 2; 31 (not released) a scrap item; 32 is Gama's. Own scrap: A000300 (first
// parent A000310) with 2 t in warehouse 6, 4 in 3 and 9 in 2 (left out); the customer's
// A000301 (first parent A000311, entered under 901) 4 t; A000302 of the customer whose first
// parent came in otherwise. Orders: 5 ready with 1 t of A000300 in warehouse 6; 6 cancelled;
// 7 expedited; 8 in warehouse 5; 9 without lot in a live loading (0,5 loaded); 12 ready without
// lot, 0,5; 13 Gama's; 14 ready, of the plate item.
const QString kExpedicaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, CNPJ_Empresa) VALUES (1, 7, '11222333000181');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (7, 1, 'Vandrelux', 'Vandrelux Aços Ltda', '11222333000181'), (8, 1, 'Beta', 'Metalúrgica Beta Ltda', '44555666000199'), (9, 1, 'Gama', 'Gama Ltda', '77888999000100');
INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (8, 4);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (1, 21, '101', 'S', 'Venda'), (1, 22, '122', 'S', 'Venda a ordem'), (1, 23, '124', 'S', 'Retorno de industrialização'),
  (1, 24, '125', 'S', 'Retorno por conta e ordem'), (1, 25, '901', 'E', 'Remessa para industrialização'),
  (1, 26, '924', 'E', 'Industrialização por conta e ordem'), (1, 27, '5101', 'S', 'Outra saída');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (60, 1, 6, 2), (61, 1, 1, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (600, 60), (601, 61);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, Liberado_para_Expedicao, Pedido_Compra_Cliente) VALUES
  (30, 1, 8, 9, 'S', 'OC-1'), (31, 1, 8, 9, 'N', NULL), (32, 1, 9, 9, 'S', NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, ID_Status_Pedido_Item,
  Qtde_Total_Pedida_Item_PV) VALUES
  (30, 1, 1, 600, 'SUCATA', 1, 10), (30, 2, 1, 601, 'CHAPA', 1, 50), (31, 1, 1, 600, 'SUCATA', 1, 5), (32, 1, 1, 600, 'SUCATA', 1, 5);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (30, 1, '2016-01-06 00:00:00', 10, 0, 1), (30, 2, '2016-01-06 00:00:00', 50, 0, 1), (31, 1, '2016-01-07 00:00:00', 5, 0, 1), (32, 1, '2016-01-07 00:00:00', 5, 0, 1);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Proprietario_Lote, ID_Produto, Primeiro_Lote_Pai_Serie_Lote,
  Primeiro_Lote_Pai_ID_Lote, ID_Operacao_Entrada) VALUES
  (1, 'A', 300, 'SUCATA PROPRIA', 7, 600, 'A', 310, NULL), (1, 'A', 301, 'SUCATA DO CLIENTE', 8, 600, 'A', 311, NULL),
  (1, 'A', 302, 'SUCATA', 8, 600, 'A', 312, NULL), (1, 'A', 310, 'BOBINA', 7, 601, NULL, NULL, 21),
  (1, 'A', 311, 'BOBINA DO CLIENTE', 8, 601, NULL, NULL, 25), (1, 'A', 312, 'BOBINA', 8, 601, NULL, NULL, 21);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 300, 6, 7, 2), (1, 'A', 300, 3, 7, 4), (1, 'A', 300, 2, 7, 9), (1, 'A', 301, 10, 8, 4), (1, 'A', 302, 10, 8, 7);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
  ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 30, 1, '2016-01-06 00:00:00', 'A', 300, 6, 7, 1, 'S', 'S');
INSERT INTO PR_Status_Expedicao (ID_Status_Expedicao, Descr_Status_Expedicao) VALUES
  (1, 'Pronta'), (2, 'Expedida'), (3, 'Cancelada'), (4, 'Aguardando Crédito');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Data_Inclusao, ID_Resp_Inclusao, Data_para_Entrega, Quantidade_Liberada,
  Quantidade_Bruta_Liberada, ID_Entrada_Saida, Ordem_de_Expedicao_Emitida) VALUES
  (5, 1, 30, 1, '2016-01-06 00:00:00', 'A', 300, 6, 7, 1, '2016-01-02 08:00:00', 3, '2016-01-05 00:00:00', 1, 1, 21, 'N'),
  (6, 1, 30, 1, '2016-01-06 00:00:00', 'A', 300, 6, 7, 3, '2016-01-02 08:00:00', 3, '2016-01-05 00:00:00', 1, 1, 21, 'N'),
  (7, 1, 30, 1, '2016-01-06 00:00:00', 'A', 300, 6, 7, 2, '2016-01-02 08:00:00', 3, '2016-01-05 00:00:00', 1, 1, 21, 'N'),
  (8, 1, 30, 1, '2016-01-06 00:00:00', 'A', 300, 5, 7, 1, '2016-01-02 08:00:00', 3, '2016-01-05 00:00:00', 1, 1, 21, 'N'),
  (9, 1, 30, 1, '2016-01-06 00:00:00', NULL, 0, NULL, NULL, 1, '2016-01-02 08:00:00', 3, '2016-01-05 00:00:00', 0.5, 0.5, 21, 'N'),
  (12, 1, 30, 1, '2016-01-06 00:00:00', NULL, 0, NULL, NULL, 1, '2016-01-02 08:00:00', 3, '2016-01-31 00:00:00', 0.5, 0.5, 21, 'N'),
  (13, 1, 32, 1, '2016-01-07 00:00:00', NULL, 0, NULL, NULL, 1, '2016-01-02 08:00:00', 3, '2016-01-05 00:00:00', 0.5, 0.5, 21, 'N'),
  (14, 1, 30, 2, '2016-01-06 00:00:00', 'A', 310, 3, 7, 1, '2016-01-02 08:00:00', 3, '2016-01-05 00:00:00', 10, 10, 21, 'N');
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (1, 1, 1);
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, ID_Status_Carregamento_Item, Quantidade_Carregada)
  VALUES (1, 1, 9, 1, 0.5);
)");

// Two tests share this question, one after a cancellation and one from the print button. The match
// is on the full text, so the carriage return in the middle has to stay as it is.
const QString kExpedicaoEtiqueta = QStringLiteral("Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?");

// Each test starts from the seeded orders above. Two helpers bring a window to the state most
// tests need: abrirOrdem lands on a stored order, while novaSucata leaves a new one in edit and
// unsaved, so the test can still change a field before it confirms. The 3 given to the base class
// is the id the tests later expect as ID_Resp_Inclusao and in id_resp_cancelamento.
class Expedicao : public RegistroTeste {
protected:
    Expedicao() : RegistroTeste(kExpedicaoFixture, 1, 3)
    {
        // Later tests delete single codes again: without 60 a save and a new order are refused,
        // without 87 the printing is. The codes must therefore be granted here, or those tests
        // would see the refusal from the start.
        session.server.grant({"PR_Expedicao", "PR_Status_Expedicao"}, {13, 47, 60, 87});
    }

    // The window on one order, as a search would list it.
    std::unique_ptr<TfrmPR_Expedicao> abrirOrdem(int ordem)
    {
        // The select is kept in the window as well as run, so whatever the window reopens later
        // stays on this one order.
        auto w = abrir<TfrmPR_Expedicao>();
        w->Sentenca_SQL_Atual = QStringLiteral("Select * From PR_Expedicao Where ID_Expedicao = %1").arg(ordem);
        Reabrir_Tabela(w->cdsPR_Expedicao, w->Sentenca_SQL_Atual);
        // The scroll handler is called by hand, so the helper does not depend on the reopening to
        // fire it. The callers read what follows the record, such as the status text and the
        // enabled buttons.
        w->cdsPR_ExpedicaoAfterScroll();
        return w;
    }

    // A new order of the scrap delivery of order 30, typed in as the picker and the user fill it.
    std::unique_ptr<TfrmPR_Expedicao> novaSucata(const char *liberada, bool comLote)
    {
        auto w = abrir<TfrmPR_Expedicao>();
        // The record has to be in insert before the fields below can be written, and it stays
        // there on return. The caller confirms it.
        click(w.get(), "btnIncluir");
        vx::ClientDataSet &ds = w->cdsPR_Expedicao;
        // Order, item and date together name one delivery, here the seeded one of 10 t of product
        // 600. All three must match the row, the date included, so a test that moves to another
        // sales order changes the date too.
        ds.fieldByName("ID_Pedido_Venda")->setAsInteger(30);
        ds.fieldByName("ID_Pedido_Venda_Item")->setAsInteger(1);
        ds.fieldByName("Data_Entrega_Item_PV")->setAsDateTime(QDateTime(QDate(2016, 1, 6), QTime(0, 0)));
        // Without a lot the four fields are left unset rather than emptied. With one they name the
        // balance row of A000300 in warehouse 6, held by third party 7.
        if (comLote) {
            ds.fieldByName("Serie_Lote")->setAsString("A");
            ds.fieldByName("ID_Lote")->setAsInteger(300);
            ds.fieldByName("ID_Almoxarifado")->setAsInteger(6);
            ds.fieldByName("ID_Terceiro")->setAsInteger(7);
        }
        // Exit type 21 is the one of CFOP 101, which the by-product balance measures against the
        // company's own scrap.
        ds.fieldByName("ID_Entrada_Saida")->setAsInteger(21);
        // Net and gross get the same figure, so a test picks one number and neither side can trip
        // the weight limit alone. The text uses a decimal point, unlike the messages, which show a
        // comma.
        ds.fieldByName("Quantidade_Liberada")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(liberada)));
        ds.fieldByName("Quantidade_Bruta_Liberada")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(liberada)));
        return w;
    }
};

} // namespace

// The limit is inclusive and applies to net and gross separately: 40.001 is refused on either side
// even when the other is exactly 40, and 40 with 40 is saved.
TEST_F(Expedicao, Confirm_FortyTonnesPass_AFractionMoreIsRefused_NetAndGross)
{
    auto w = abrirOrdem(14); // the plate item: no by-product check on an edit
    // Each call starts its own edit with the button, so the window must be out of edit before the
    // next call. That is why the refused cases end with btnCancelar.
    const auto alterar = [&](const char *liquida, const char *bruta) {
        click(w.get(), "btnAlterar");
        w->cdsPR_Expedicao.fieldByName("Quantidade_Liberada")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(liquida)));
        w->cdsPR_Expedicao.fieldByName("Quantidade_Bruta_Liberada")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(bruta)));
    };
    // Only one of the two quantities is over in each pair. A check that looked at just the net or
    // just the gross weight would let one of the pairs through.
    for (const auto &[liquida, bruta] : {std::pair{"40.001", "40"}, std::pair{"40", "40.001"}}) {
        alterar(liquida, bruta);
        messages.expect(Information, "Impossível realizar esta operação! Quantidade acima da máxima permitida para expedição!");
        click(w.get(), "btnconfirmar");
        // A refusal leaves the record in edit with what was typed, so the user can correct it.
        EXPECT_TRUE(w->Editando());
        click(w.get(), "btnCancelar");
    }
    alterar("40", "40");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Read back from the table and not from the window's dataset, which shows that the update
    // reached the server with both quantities.
    EXPECT_EQ(servidor("SELECT Quantidade_Liberada || '/' || Quantidade_Bruta_Liberada FROM PR_Expedicao WHERE ID_Expedicao = 14"), "40/40");
}

// Item 2 of order 30 is product 601, whose type is of group 1 and subgroup 1, not the scrap pair 6
// and 2. The rule concerns new orders: the test above edits and saves order 14 of this same item
// without meeting it.
TEST_F(Expedicao, Confirm_NewOrderOfANonScrapItem_IsRefused)
{
    auto w = novaSucata("1", true);
    // Only the item is switched, after the helper has filled in a valid scrap order, so the
    // product's group is what the confirmation has to object to.
    w->cdsPR_Expedicao.fieldByName("ID_Pedido_Venda_Item")->setAsInteger(2);
    messages.expect(Information, "Somente é permitido incluir Ordens de Expedição para pedidos de venda de Sucatas!!!");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
}

// The lot fields are required on the dataset, so saving a scrap order without lot needs the
// requirement lifted for that save. The test covers both halves: the row is stored without a lot,
// and the four fields are required again afterwards, or a later order could lose its lot
// unnoticed.
TEST_F(Expedicao, Confirm_ScrapOrderWithoutLot_SavesWithoutIt_TheLotIsRequiredAgainAfterwards)
{
    auto w = novaSucata("1", false);
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // The seeded ids end at 14, so a greater one can only be the new order. The expected text
    // reads: no lot series, status 1 (Pronta), included by 3, order not yet issued.
    EXPECT_EQ(servidor("SELECT COALESCE(Serie_Lote, '-') || '/' || ID_Status_Expedicao || '/' || ID_Resp_Inclusao || '/' || "
                       "Ordem_de_Expedicao_Emitida FROM PR_Expedicao WHERE ID_Expedicao > 14"),
              "-/1/3/N");
    for (const char *c : {"Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro"})
        EXPECT_TRUE(w->cdsPR_Expedicao.fieldByName(QString::fromLatin1(c))->required()) << c;
}

// The second argument of the balance decides whose lots count: 0 gives the company's own scrap and
// 23, the exit type of CFOP 124, gives the customer's. The confirmation follows the exit type in
// the record in the same way, so one quantity is refused under type 21 and accepted under 23.
TEST_F(Expedicao, ByProductBalance_OwnOrCustomersLots_LessOpenLoadingsAndOrders)
{
    // 2.6 is chosen to lie between the two balances, just over the 2.5 t of own scrap and well
    // under the customer's 4 t. In the own balance, the 3 t of open orders are 1 + 1 + 0.5 + 0.5;
    // order 9 counts once, as the 0.5 already loaded, and order 14 is of another product.
    auto w = novaSucata("2.6", true);
    // Own: 2 + 4 (warehouse 2 left out) - 0,5 loaded - 3 of the open orders (5, 8, 12 and 13).
    EXPECT_EQ(w->Retornar_Saldo_SubProduto(600, 0).toString(), "2.5");
    // CFOP 124: the customer's lot whose first parent came in under 901 only.
    EXPECT_EQ(w->Retornar_Saldo_SubProduto(600, 23).toString(), "4");
    // The balance is written with a decimal comma here, while toString above gives the same figure
    // with a point.
    messages.expect(Information, "A quantidade informada ultrapassa a quantidade atual disponível do SubProduto no Estoque: 2,5");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
    // With the exit type of CFOP 124 the customer's 4 t cover it.
    w->cdsPR_Expedicao.fieldByName("ID_Entrada_Saida")->setAsInteger(23);
    // The record is still in edit after the refusal, so changing the exit type and confirming
    // again is enough. 2.6 is now held against 4, although the lot in the record is still the
    // company's A000300.
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
}

// An empty reply is an ordinary outcome and not an error: the window says there is nothing to
// expedite. No dialog is prepared here, so the picker is not expected to open.
TEST_F(Expedicao, Picker_EmptyReply_SaysNothingToExpedite)
{
    // The prepared reply takes the place of the seeded deliveries, which would otherwise fill the
    // tree. It must be set before the button sends the request.
    session.server.reply("SVD", "retornar_itens_pv_ordem_expedicao", "");
    auto w = abrir<TfrmPR_Expedicao>();
    click(w.get(), "btnIncluir");
    messages.expect(Information, "Não existem itens a serem expedidos!");
    click(w.get(), "btnProcurar_Pedido_Item_Entrega");
}

// The ids are long on purpose, with nine digits for the sales order and four for the item. The
// values returned must come from the record behind the node, since cutting fixed widths out of a
// text would fail on them.
TEST_F(Expedicao, Picker_OrderAndItemNodesStayOpen_TheDeliveryComesFromItsRecord)
{
    TfrmProcura_Item_PV_Ordem_Expedicao p(&session.main());
    // The tree is built from this text, so it is assigned before the window is shown. Dates are
    // written day first and quantities with a comma, as the server sends them.
    p.XML_Arvore_de_Itens_Entrega = QStringLiteral(
        "<r><pedido><id_pedido_venda>123456789</id_pedido_venda><cliente>Beta</cliente><item><id_pedido_venda_item>1000"
        "</id_pedido_venda_item><descr_pedido_venda_item>1000 - SUCATA</descr_pedido_venda_item><entrega><data_entrega>06/01/2016"
        "</data_entrega><qtde_pendente_pv_item_entrega>2,500</qtde_pendente_pv_item_entrega><serie_lote>A</serie_lote>"
        "<id_lote>1234567</id_lote><id_almoxarifado>6</id_almoxarifado><id_terceiro>12345678</id_terceiro>"
        "<descricao_entrega>06/01/2016 - Pendente: 2,500</descricao_entrega></entrega></item></pedido></r>");
    showWindow(&p);
    // One record for each node: the order, its item and the delivery. The sizes are asserted
    // before index 2 is read.
    ASSERT_EQ(p.Itens_PV_Ordem_Expedicao.size(), 3u);
    // The key is order, item, date and pending quantity joined without separators: 123456789,
    // 1000, 06/01/2016 and 2,500. It identifies a node but cannot be split back reliably, because
    // nothing marks where one id ends and the next begins.
    EXPECT_EQ(p.Itens_PV_Ordem_Expedicao[2].Chave, "123456789100006/01/20162,500");
    // A double click on an order or item node only tells the user to choose a delivery and keeps
    // the dialog open. The order's text is put together from id and customer; the item's is its
    // description as received.
    for (const char *no : {"123456789 - Beta", "1000 - SUCATA"}) {
        messages.expect(Information, "O item selecionado não é uma Data de Entrega de Item de Venda.");
        selectText(p.TreePedidos_OE, QString::fromLatin1(no));
        doubleClickCurrent(p.TreePedidos_OE);
        EXPECT_TRUE(p.isVisible());
    }
    selectText(p.TreePedidos_OE, "06/01/2016 - Pendente: 2,500");
    doubleClickCurrent(p.TreePedidos_OE);
    // Only the delivery node closes the dialog with Accepted, and the return fields below are
    // meaningful after that.
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.ID_Pedido_Venda_Retorno, 123456789);
    EXPECT_EQ(p.ID_Pedido_Venda_Item_Retorno, 1000);
    // 06/01/2016 is 6 January, not 1 June: the text is read day first.
    EXPECT_EQ(p.Data_Entrega_PV_Item_Retorno.date(), QDate(2016, 1, 6));
    EXPECT_EQ(p.Qtde_Pendente_PV_Item_Entrega_Retorno.toString(), "2.5");
    EXPECT_EQ(p.Serie_Lote_Retorno, "A");
    EXPECT_EQ(p.ID_Lote_Retorno, 1234567);
    EXPECT_EQ(p.ID_Almoxarifado_Retorno, 6);
    EXPECT_EQ(p.ID_Terceiro_Retorno, 12345678);
}

// The choice in the picker sets the status of the new order. Sales order 31 has
// Liberado_para_Expedicao 'N', so the order starts in status 4 (Aguardando Crédito) instead of 1.
TEST_F(Expedicao, Picker_AnUnreleasedSalesOrder_MakesTheNewOrderWaitForCredit)
{
    auto w = abrir<TfrmPR_Expedicao>();
    click(w.get(), "btnIncluir");
    Modals modals;
    // Both dialogs open inside the single click further down, first the picker and then the sales
    // order item, so their handlers have to be in place before it.
    modals.expect<TfrmProcura_Item_PV_Ordem_Expedicao>("TfrmProcura_Item_PV_Ordem_Expedicao", [](TfrmProcura_Item_PV_Ordem_Expedicao &p) {
        // Orders 30, 31 and 32 have scrap deliveries still to expedite.
        EXPECT_EQ(p.TreePedidos_OE->topLevelItemCount(), 3);
        // Orders 31 and 32 each have a delivery with exactly this text, 5 pending on 7 January.
        // The checks on 31 below rely on the selection landing on the node of order 31; a new
        // delivery with the same date and quantity in the fixture could change that.
        selectText(p.TreePedidos_OE, "07/01/2016 - Pendente: 5,000");
        doubleClickCurrent(p.TreePedidos_OE);
    });
    // The item's window is opened on the delivery just picked. Rejecting it does not undo the
    // choice, as the fields checked after the click show.
    modals.expect<QDialog>("TfrmVD_Pedido_Venda_Item", [](QDialog &j) {
        EXPECT_EQ(j.property("ID_Pedido_Venda").toInt(), 31);
        EXPECT_EQ(j.property("ID_Pedido_Venda_Item").toInt(), 1);
        j.reject();
    });
    click(w.get(), "btnProcurar_Pedido_Item_Entrega");
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("ID_Pedido_Venda")->asInteger(), 31);
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("ID_Status_Expedicao")->asInteger(), 4);
    EXPECT_EQ(w->cdsPR_Expedicao.fieldByName("Data_Entrega_Item_PV")->asDateTime().date(), QDate(2016, 1, 7));
}

// Each order fails a single check: 9 sits in a loading that is still open, 8 is ready but in
// warehouse 5, 7 is expedited and 6 already cancelled. Only the refusal is expected in each case,
// so a confirmation question or a request for the reason would be one message too many.
TEST_F(Expedicao, Cancel_ChecksInOrder_BeforeAnyQuestion)
{
    const std::pair<int, const char *> casos[] = {
        {9, "Impossível realizar esta operação! Ordem de Expedição em carregamento não finalizado!"},
        {8, "Expedição de material neste almoxarifado não pode ser cancelado!"},
        {7, "Ordem de Expedição em status que impede o cancelamento!"},
        {6, "Ordem de Expedição em status que impede o cancelamento!"},
    };
    for (const auto &[ordem, texto] : casos) {
        // A fresh window for each order keeps the state of one refusal from reaching the next.
        auto w = abrirOrdem(ordem);
        messages.expect(Information, QString::fromUtf8(texto));
        click(w.get(), "btnCancelar_Expedicao");
    }
}

// Follows one cancellation through: the questions, the command sent, the stock query for the
// label, the lot's move from warehouse 6 to 1 and the window's state afterwards. The label itself
// is declined, so nothing is printed.
TEST_F(Expedicao, Cancel_SendsTheCommand_TheLotGoesBack_ItsLabelForWarehouse1)
{
    auto w = abrirOrdem(5);
    // Opening the window sends commands too. Clearing them leaves only what the cancellation
    // sends.
    session.server.clearRecords();
    // The prompts come in this order: the confirmation, the reason, and the label question once
    // the server has accepted. The reason typed here reappears in the command and in the stored
    // row.
    messages.expect(Confirmation, "Deseja realmente cancelar a Ordem de Expedição?", Answer::Yes)
        .expectInput("Informe o motivo :", QString("Avaria"))
        .expect(Confirmation, kExpedicaoEtiqueta, Answer::No);
    click(w.get(), "btnCancelar_Expedicao");
    const QStringList enviados = session.server.commandTexts();
    // The list is searched for a whole element, so the command must match character by character,
    // including the order of its tags. An extra or missing tag fails the test.
    EXPECT_TRUE(enviados.contains("<cancelar_pr_expedicao><id_expedicao>5</id_expedicao><id_resp_cancelamento>3</id_resp_cancelamento>"
                                  "<motivo_cancelamento>Avaria</motivo_cancelamento></cancelar_pr_expedicao>"))
        << enviados.join('\n').toStdString();
    // The label's balance: warehouse 1, between 0,001 and 9999,999, less what is reserved there.
    bool pediuSaldo = false;
    // The query is matched by its start and three of its filters, so other tags may change freely.
    // It is found although the label question is answered No. The limits travel as text with a
    // decimal comma.
    for (const QString &c : enviados)
        pediuSaldo = pediuSaldo
                     || (c.startsWith("<retornar_saldos_em_estoque>") && c.contains("<id_almoxarifado>1</id_almoxarifado>")
                         && c.contains("<saldo_atual_maior_que>0,001</saldo_atual_maior_que>")
                         && c.contains("<saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"));
    EXPECT_TRUE(pediuSaldo) << enviados.join('\n').toStdString();
    // The reservation came back with the lot, unconfirmed: 1 t in warehouse 1, all of it reserved.
    EXPECT_EQ(servidor("SELECT ID_Almoxarifado || '/' || Reserva_Confirm FROM VD_Pedido_Item_Entrega_Reserva"), "1/N");
    EXPECT_EQ(w->Retornar_Saldo_Disponivel_Lote(1).toString(), "0");
    // The balance is changed directly on the server, behind the window's back. The next call sees
    // it, so the available balance is asked for each time and not remembered.
    session.server.exec("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 3 WHERE ID_Lote = 300 AND ID_Almoxarifado = 1;"
                        "UPDATE VD_Pedido_Item_Entrega_Reserva SET Quantidade_Reservada_PV = 1 WHERE ID_Almoxarifado = 1");
    // 3 t, 1 reserved: the label carries 2.
    EXPECT_EQ(w->Retornar_Saldo_Disponivel_Lote(1).toString(), "2");
    EXPECT_EQ(servidor("SELECT ID_Status_Expedicao || '/' || Motivo_Cancelamento FROM PR_Expedicao WHERE ID_Expedicao = 5"), "3/Avaria");
    // The window has reloaded the order by itself: it shows the new status text, and the
    // cancellation's details can now be opened.
    EXPECT_EQ(w->edtStatus->text(), "Cancelada");
    EXPECT_TRUE(w->btnDados_do_Cancelamento->isEnabled());
}

// The server has the last word even when the window's own checks pass. Its refusal arrives inside
// the reply as mensagem_rejeicao, and the window must show it and stop there.
TEST_F(Expedicao, Cancel_ARefusalIsShown_AndPrintsNothing)
{
    // Order 5 could be cancelled, as the previous test shows, so the refusal has to come from this
    // prepared reply.
    session.server.reply("SPR", "cancelar_pr_expedicao",
                         "<cancelar_pr_expedicao><mensagem_rejeicao>Recusada pelo servidor</mensagem_rejeicao></cancelar_pr_expedicao>");
    auto w = abrirOrdem(5);
    session.server.clearRecords();
    // The reason is still asked, because the refusal is known only after the command has gone out.
    // The label question is not in the list, as it must not appear.
    messages.expect(Confirmation, "Deseja realmente cancelar a Ordem de Expedição?", Answer::Yes)
        .expectInput("Informe o motivo :", QString("Avaria"))
        .expect(Information, "Recusada pelo servidor");
    click(w.get(), "btnCancelar_Expedicao");
    // An accepted cancellation asks for the stock balance before it offers the label. With the
    // earlier commands cleared, the absence of that query shows that the label step was never
    // reached.
    for (const QString &c : session.server.commandTexts())
        EXPECT_FALSE(c.startsWith("<retornar_saldos_em_estoque>")) << "no label for a refused cancellation";
}

// Sending a ready order moves it to status 4 and disables the button, so it cannot be sent twice
// from the same window. The second half covers a window whose data has gone stale.
TEST_F(Expedicao, Credit_SendsTheOrder_TheServersRefusalIsShown)
{
    auto w = abrirOrdem(12);
    ASSERT_TRUE(w->btnEnviar_OE_ao_Credito->isEnabled());
    messages.expect(Confirmation, "Confirma o envio desta Ordem de Expedição para o Depto. de Crédito?", Answer::Yes);
    click(w.get(), "btnEnviar_OE_ao_Credito");
    EXPECT_EQ(servidor("SELECT ID_Status_Expedicao FROM PR_Expedicao WHERE ID_Expedicao = 12"), "4");
    EXPECT_FALSE(w->btnEnviar_OE_ao_Credito->isEnabled());

    // The order is opened while still ready, then made status 2 on the server. The window knows
    // only the old status and asks its question as usual; the server, which reads the current one,
    // refuses.
    auto x = abrirOrdem(5);
    session.server.exec("UPDATE PR_Expedicao SET ID_Status_Expedicao = 2 WHERE ID_Expedicao = 5");
    messages.expect(Confirmation, "Confirma o envio desta Ordem de Expedição para o Depto. de Crédito?", Answer::Yes)
        .expect(Information, "Ordem de Expedição em status que impede a liberação!");
    click(x.get(), "btnEnviar_OE_ao_Credito");
}

// Order 7 is expedited, which blocks both editing and deleting, each with its own text. The
// deletion is refused outright, with no question first.
TEST_F(Expedicao, EditAndDelete_FollowTheStatus)
{
    auto w = abrirOrdem(7);
    TfrmProcura_PR_Ordem_Expedicao procura(&session.main());
    // Both windows must ask for no more than 1280 by 800. The casts give the two list entries one
    // common type, which the braced list needs.
    for (const QWidget *janela : {static_cast<const QWidget *>(w.get()), static_cast<const QWidget *>(&procura)}) {
        EXPECT_LE(janela->sizeHint().width(), 1280) << janela->objectName().toStdString();
        EXPECT_LE(janela->sizeHint().height(), 800);
    }
    messages.expect(Information, "Expedição em status que impede alteração!");
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Impossível realizar esta operação!");
    click(w.get(), "btnExcluir");
}

// Some filters do not stand on their own. The product group alone counts as no criterion, and a
// municipality is accepted only together with both country and state.
TEST_F(Expedicao, Search_ProductGroupAloneIsNoCriterion_MunicipalityNeedsCountryAndState)
{
    {
        TfrmProcura_PR_Ordem_Expedicao p(&session.main());
        showWindow(&p);
        p.dblkpGrupo_Produto->setKeyValue(vx::Value(qint64(6)));
        messages.expect(Information, "Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos.");
        click(&p, "btnFiltrar");
        // The empty select is what lets every order be listed, as the message announces. The
        // chosen group must leave no trace in it.
        EXPECT_EQ(p.Sentenca_SQL, "");
    }
    TfrmProcura_PR_Ordem_Expedicao p(&session.main());
    showWindow(&p);
    // The fixture has no country. The row is added after the window is shown, so the lookup's
    // table has to be reopened before key 1 can be chosen.
    session.server.exec("INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (1, 'Brasil')");
    Reabrir_Tabela(p.cdsPG_Pais, "Select * From PG_Pais");
    // The country is set and the state left open, which shows that one of the two is not enough.
    p.dblkp_ID_Pais->setKeyValue(vx::Value(qint64(1)));
    typeText(&p, "edtMunicipio", "Santo Andre");
    messages.expect(Information, "Para Filtrar por Município é necessário selecionar o Pais e Estado");
    click(&p, "btnFiltrar");
    // The search stays open, so the missing state can be filled in without typing the rest again.
    EXPECT_TRUE(p.isVisible());
}

// Covers how typed values enter the select, then the limit on what a representative may see.
TEST_F(Expedicao, Search_DatesQuotesAndTheRepresentative)
{
    TfrmProcura_PR_Ordem_Expedicao p(&session.main());
    showWindow(&p);
    // A final date includes its whole day, so the select carries 23:59:59. With midnight, anything
    // later on the 31st would drop out.
    p.dtpPara_Entrega_Final->setDate(QDate(2016, 1, 31));
    // The quote must be doubled in the select, O'B becoming O''B, or it would end the text literal
    // early and break the statement.
    typeText(&p, "edtPedido_Compra_Cliente", "O'B");
    click(&p, "btnFiltrar");
    EXPECT_TRUE(p.Sentenca_SQL.contains("A.Data_para_Entrega <= '20160131 23:59:59'")) << p.Sentenca_SQL.toStdString();
    EXPECT_TRUE(p.Sentenca_SQL.contains("P.Pedido_Compra_Cliente like '%O''B%'")) << p.Sentenca_SQL.toStdString();

    // A representative (4) sees only his customers' orders, in the window's list too.
    session.main().ID_Representante_Atual = 4;
    auto w = abrir<TfrmPR_Expedicao>();
    Modals modals;
    modals.expect<TfrmProcura_PR_Ordem_Expedicao>("TfrmProcura_PR_Ordem_Expedicao", [](TfrmProcura_PR_Ordem_Expedicao &q) {
        // All the seeded orders were included on 2 January, so this date lets every one through
        // and merely gives the search a criterion. What is missing from the list is then missing
        // because of the representative.
        q.dtpInclusao_Final->setDate(QDate(2016, 1, 31));
        click(&q, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    // Order 13 belongs to sales order 32 of Gama, a customer without a representative. Order 5 is
    // Beta's, who is linked to representative 4, and has to remain.
    EXPECT_FALSE(coluna(w->cdsPR_Expedicao, "ID_Expedicao").contains("13"));
    EXPECT_TRUE(coluna(w->cdsPR_Expedicao, "ID_Expedicao").contains("5"));
}

// The detailed select adds names that come from other tables. It is run against the server here,
// so a wrong join or column name shows up and not just a changed text.
TEST_F(Expedicao, Search_DetailedRow_ReadyOrdersInNoLoading)
{
    TfrmProcura_PR_Ordem_Expedicao p(&session.main());
    // Both options are set before the window is shown, as a caller would do, and shape the select
    // built by the filter button.
    p.Retornar_Campos_Detalhados = true;
    p.Nao_Listar_Itens_em_Carregamento = true;
    showWindow(&p);
    p.edtID_Expedicao->setValue(5);
    click(&p, "btnFiltrar");
    vx::ClientDataSet ds(QStringLiteral("cdsDetalhe"));
    Abrir_Tabela(ds, "SPR", "dspPR_Expedicao", p.Sentenca_SQL);
    ASSERT_EQ(coluna(ds, "ID_Expedicao"), QStringList({"5"}));
    // The lot number is the series followed by the id padded to six digits: A and 300 give
    // A000300.
    EXPECT_EQ(coluna(ds, "Numero_de_Lote"), QStringList({"A000300"}));
    // The customer comes from sales order 30 and not from the order's own ID_Terceiro, which is 7,
    // the company itself.
    EXPECT_EQ(coluna(ds, "Nome_Fantasia"), QStringList({"Beta"}));
    EXPECT_EQ(coluna(ds, "Descricao_Entrada_Saida"), QStringList({"Venda"}));
}

// Three refusals behind the window's checks: the server rejects a ready order for an unreleased
// sales order, then a save without right 60, and a window opened without that right does not even
// start a new order.
TEST_F(Expedicao, Server_RefusesAReadyOrderOfAnUnreleasedSalesOrder_AndASaveWithoutTheRight)
{
    {
        auto w = novaSucata("1", false);
        // Writing the fields directly skips the picker, which would have set status 4. The order
        // therefore reaches the server as ready. Item 1 of order 31 is scrap as well, so the
        // earlier checks have nothing to object to.
        w->cdsPR_Expedicao.fieldByName("ID_Pedido_Venda")->setAsInteger(31);
        w->cdsPR_Expedicao.fieldByName("Data_Entrega_Item_PV")->setAsDateTime(QDateTime(QDate(2016, 1, 7), QTime(0, 0)));
        // Two messages for one failure: the server's reason first, then the window's general
        // notice that the change could not be made.
        messages
            .expect(Information, "O Pedido de Venda não está liberado para expedição: a Ordem de Expedição é incluída aguardando a "
                                 "liberação do crédito.")
            .expect(Information, "Impossível efetuar alterações");
        click(w.get(), "btnconfirmar");
        EXPECT_TRUE(w->Editando());
        EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Expedicao WHERE ID_Pedido_Venda = 31"), "0");
    }
    auto w = abrirOrdem(14);
    // The right is taken away while the window is open. The edit still begins, and the refusal
    // comes at the save, as an Error and not as Information.
    session.server.exec("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 60");
    click(w.get(), "btnAlterar");
    w->cdsPR_Expedicao.fieldByName("Quantidade_Liberada")->setAsDecimal(vx::Decimal::fromString(u"5"));
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnconfirmar");
    // The stored quantity is still the seeded 10, so the refused 5 was not written.
    EXPECT_EQ(servidor("SELECT Quantidade_Liberada FROM PR_Expedicao WHERE ID_Expedicao = 14"), "10");

    // This window is opened after the right is gone, and here the button itself refuses and no
    // edit begins.
    TfrmPR_Expedicao semDireito(&session.main());
    showWindow(&semDireito);
    messages.expect(Information, "O usuário não tem permissão para Incluir, Cancelar e Excluir Ordens de Expedição.");
    click(&semDireito, "btnIncluir");
    EXPECT_FALSE(semDireito.Editando());
}

// The print button checks when it is clicked, not when the window opens: one window gives three
// different answers as the delivery's status and the user's right change on the server.
TEST_F(Expedicao, Labels_NeedTheRight_AndADeliveryThatAllowsThem)
{
    auto w = abrirOrdem(5);
    EXPECT_TRUE(w->btnImprimir->isVisible());
    // Status 2 on the delivery blocks the labels. It is set back to 1 below, so the next click can
    // reach the printer question.
    session.server.exec("UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 2 WHERE ID_Pedido_Venda = 30");
    messages.expect(Information, "PV/Item/Entrega em status que impede a impressão de etiquetas!");
    click(w.get(), "btnImprimir");
    session.server.exec("UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 1 WHERE ID_Pedido_Venda = 30");
    // Reaching this question shows that both the right and the delivery's status were accepted.
    // Answering No keeps the test from printing.
    messages.expect(Confirmation, kExpedicaoEtiqueta, Answer::No);
    click(w.get(), "btnImprimir");
    session.server.exec("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 87");
    messages.expect(Information, "Você não tem permissão para Imprimir Ordens de Expedição");
    click(w.get(), "btnImprimir");
    EXPECT_FALSE(abrirOrdem(6)->btnImprimir->isVisible()) << "a cancelled order prints no labels";
}

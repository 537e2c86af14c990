// Separation order items: the item shown with its lots and lengths, the insert's checks and the
// delivery and lot choice (picker, reservation grid, a delivery given by the opener), the
// separation mode, the delete with its lengths and generated lot, the cancellation of an item,
// the lengths edited while browsing, the lengths of a new item and the item number another
// workstation took meanwhile.

#include "client/dispatch/UfrmPR_Ordem_Separacao_Item.h"
#include "client/dispatch/UfrmProcura_Item_PV_Ordem_Separacao.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item_Reserva_Grid.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Sales order 40 of Beta: item 1 (10 pieces) delivers 20 on 01/02/2016 in 3000 mm (6 pieces) and
// 2500 mm (4); item 2's delivery of 05/02 is blocked (status 2). A000300 and A000301 are reserved
// for the first delivery (12,5 and 7,5, active, unconfirmed). Orders of user 1: 30 finalised,
// its item 1 taking 12,5 of A000300 into B000088 (empty) with both lengths; 31 open, its item 1
// (item 2 of the order, blocked) generated its parent; 32 concluded; 33 open on sales order 41,
// which has nothing to separate.
const QString kItemOSFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (7, 1, 'Vandrelux', 'Vandrelux Aços Ltda'), (8, 1, 'Beta', 'Metalúrgica Beta Ltda');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Bruno Planejador', 'bruno');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (3, 'Produto Acabado'), (6, 'Material Pronto');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Codigo_Unidade, Descricao_Produto) VALUES (10, 1, 'KG', 'TIRA 0,60 X 50');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (40, 1, 8, 9), (41, 1, 8, 9);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, ID_Status_Pedido_Item,
  Qtde_Pecas_Item_PV) VALUES (40, 1, 1, 10, 'TIRA 0,60 X 50', 1, 10), (40, 2, 1, 10, 'TIRA 0,60 X 80', 1, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (40, 1, '2016-02-01 00:00:00', 20, 0, 1), (40, 2, '2016-02-05 00:00:00', 5, 0, 2);
INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
  Qtde_Pedido_Item_Compr, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr) VALUES
  (40, 1, '2016-02-01 00:00:00', 1, 3000, 6, 0, 'X-3000'), (40, 1, '2016-02-01 00:00:00', 1, 2500, 4, 0, 'X-2500');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 300, 10, 'TIRA A300', 7), (1, 'A', 301, 10, 'TIRA A301', 7), (1, 'B', 88, 10, 'TIRA B88', 7);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 300, 3, 7, 30), (1, 'A', 301, 3, 7, 10), (1, 'B', 88, 6, 7, 0);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
  ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 40, 1, '2016-02-01 00:00:00', 'A', 300, 3, 7, 12.5, 'S', 'N'), (1, 40, 1, '2016-02-01 00:00:00', 'A', 301, 3, 7, 7.5, 'S', 'N');
INSERT INTO PR_Status_Ordem_Separacao_Item (ID_Status_OS_Item, Descr_Status_OS_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
  ID_Resp_Inclusao) VALUES
  (30, 1, 40, 2, '2016-01-20 08:00:00', 1), (31, 1, 40, 1, '2016-01-21 08:00:00', 1), (32, 1, 40, 3, '2016-01-22 08:00:00', 1),
  (33, 1, 41, 1, '2016-01-23 08:00:00', 1);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada, Qtde_Pecas_Solicitada,
  Qtde_Pecas_Separada, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho, ID_Status_OS_Item) VALUES
  (30, 1, 1, 40, 1, '2016-02-01 00:00:00', 'A', 300, 3, 7, 12.5, 10, 3, 'B', 88, 6, 7, 1),
  (31, 1, 1, 40, 2, '2016-02-05 00:00:00', 'A', 301, 3, 7, 5, NULL, NULL, 'A', 301, 6, 7, 1);
INSERT INTO PR_Ordem_Separacao_Item_Compr (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Ordem_Separacao_Item_Compr, ID_Empresa,
  Qtde_Pecas_Solicitada, Qtde_Pecas_Separada, Codigo_Material_Cliente) VALUES
  (30, 1, 3000, 1, 6, NULL, 'X-3000'), (30, 1, 2500, 1, 4, NULL, 'X-2500');
)");

const QString kEntrega = QStringLiteral("2016-02-01 00:00:00");

// Unlike the order tests, the constructor grants no rights: each test names the behaviours it
// needs through direitos before opening the window, because much of what is tested depends on
// having 23 without 24 or the reverse.
class ItemOS : public RegistroTeste {
protected:
    ItemOS() : RegistroTeste(kItemOSFixture) {}

    // Grants add up and this helper does not take any back, so a test that needs a right to be
    // missing must run that part before granting it. The access to the order window goes with the
    // first call; later calls add behaviours alone.
    void direitos(const QList<int> &comportamentos)
    {
        session.server.grant(menuConcedido ? QStringList() : QStringList({"PR_Ordem_Separacao"}), comportamentos);
        menuConcedido = true;
    }
    // Set by the first call of direitos, so the menu access is granted once per test.
    bool menuConcedido = false;

    // Order 33 is the one order on sales order 41; the others are on 40, and the window must
    // receive the pair that matches the fixture. Item 0 stands for no particular item. The fields
    // are filled before showing because the window loads by them when it is shown.
    std::unique_ptr<TfrmPR_Ordem_Separacao_Item> abrirItens(int ordem, int item = 0)
    {
        auto w = std::make_unique<TfrmPR_Ordem_Separacao_Item>(&session.main());
        w->FID_Pedido_Venda = ordem == 33 ? 41 : 40;
        w->FID_Ordem_Separacao = ordem;
        w->FID_Ordem_Separacao_Item = item;
        showWindow(w.get());
        return w;
    }

    // Returns the reservation of the lot in the grid's list.
    void retornarLote(Modals &modals, const QString &lote)
    {
        // This only queues the answer, so it is called before the action that opens the grid. The
        // lot is captured by value because the handler runs after this function has returned; a
        // reference to the argument could point at a string that no longer exists.
        modals.expect<TfrmVD_Pedido_Venda_Item_Reserva_Grid>(
            "TfrmVD_Pedido_Venda_Item_Reserva_Grid", [lote](TfrmVD_Pedido_Venda_Item_Reserva_Grid &g) {
                // The grid must know that it serves a separation order, so the flag is checked on
                // every use of this helper.
                EXPECT_TRUE(g.Flag_Destino_Ordem_Separacao);
                selectText(g.dbgrPedido_Item_Reserva, lote);
                click(&g, "btnRetornar_Lote");
            });
    }

    // Gives the recorded commands with the given root element, in the order they were sent, or an
    // empty list if there were none. The closing bracket is part of the comparison, so a name that
    // is merely the beginning of a longer one does not match: asking for a command ending in _item
    // does not bring the one ending in _item_compr.
    QStringList comandos(const QString &raiz)
    {
        QStringList textos;
        for (const QString &t : session.server.commandTexts())
            if (t.startsWith(QLatin1Char('<') + raiz + QLatin1Char('>')))
                textos << t;
        return textos;
    }
};

// True when the user could type in the widget: it is enabled, is a line edit and is not read-only.
// A widget of another kind gives false, so a false result alone does not tell which condition
// failed. The pointer must not be null, since it is used before the cast is checked.
bool itemOSEditavel(QWidget *c)
{
    auto *e = qobject_cast<QLineEdit *>(c);
    return c->isEnabled() && e && !e->isReadOnly();
}

} // namespace

// All behaviours are granted and the order is finalised, the state in which the item can be
// separated and cancelled. The texts come from several tables: the parent lot with its warehouse
// and owner, the product's unit, the customer of the sales order, and the generated lot in
// warehouse 6.
TEST_F(ItemOS, OpenedOnAnItem_ShowsItsLotsCustomerLengthsAndButtons)
{
    direitos({23, 24, 50});
    auto w = abrirItens(30, 1);
    EXPECT_EQ(w->edtLote->text(), "A000300");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "TIRA A300");
    EXPECT_EQ(w->edtAlmoxarifado->text(), "Produto Acabado");
    EXPECT_EQ(w->edtTerceiro->text(), "Vandrelux");
    EXPECT_EQ(w->edtUnidade_Solicitada->text(), "KG");
    EXPECT_EQ(w->edtCliente->text(), "Beta");
    EXPECT_EQ(w->edtMaterial->text(), "TIRA 0,60 X 50");
    // The pending quantity is that of the delivery, 20 ordered less 0 served, shown with three
    // decimals and a decimal comma. It is not reduced by the 12,5 this item already asks for.
    EXPECT_EQ(w->edtQtde_Pendente->text(), "20,000");
    EXPECT_EQ(w->edtLote_Filho->text(), "B000088");
    EXPECT_EQ(w->edtAlmoxarifado_Filho->text(), "Material Pronto");
    EXPECT_EQ(w->edtStatus_Item->text(), "Ativo");
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao_Item, "Numero_de_Pedido"), QStringList({"000040/01"}));
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao_Item_Compr, "ID_Ordem_Separacao_Item_Compr"), QStringList({"3000", "2500"}));
    EXPECT_TRUE(w->btnSeparar->isVisible());
    EXPECT_TRUE(w->btnCancelar_OS_Item->isVisible());
    EXPECT_FALSE(w->btnDados_Cancelamento->isEnabled());
    // The two buttons of the lengths work as a pair: while nothing is being edited, the one that
    // starts the change is enabled and the one that confirms it is not.
    EXPECT_TRUE(w->btnAlterar_Item->isEnabled());
    EXPECT_FALSE(w->btnConfirmar_Item->isEnabled());
    EXPECT_FALSE(w->btnFiltrar->isVisible());
}

// Behaviour 23 alone lets the user plan but not separate. The split runs through the boxes and the
// grid alike: the requested quantity and column 1 stay open, the separated quantity and column 2
// are locked. A new separated field needs the same lock.
TEST_F(ItemOS, WithoutTheWarehouseRight_SeparationControlsAreLocked)
{
    direitos({23});
    auto w = abrirItens(30, 1);
    EXPECT_FALSE(w->btnSeparar->isVisible());
    EXPECT_FALSE(w->btnCancelar_OS_Item->isVisible());
    EXPECT_FALSE(itemOSEditavel(w->dbcalcQuantidade_Separada));
    EXPECT_TRUE(itemOSEditavel(w->dbcalcQuantidade_Solicitada));
    EXPECT_TRUE(w->grdComprimentos->columns()[2].readOnly);
    EXPECT_FALSE(w->grdComprimentos->columns()[1].readOnly);
}

// Order 31 is open, and with behaviour 24 alone an insert is refused there; the same right is
// enough in a finalised order, as a later test shows. Order 32 is concluded, and there the status
// refuses even a user who now has both rights.
TEST_F(ItemOS, Insert_RefusalsInOrder)
{
    struct Caso {
        int ordem;
        QList<int> comportamentos;
        QString mensagem;
    };
    const Caso casos[] = {
        // Behaviours granted add up: the case without 23 comes first.
        {31, {24}, "O usuário logado atualmente não tem permissão para incluir itens de Ordens de Separação."},
        {32, {23}, "Ordem de separação em status que impede a inclusão dos itens!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ordem);
        direitos(c.comportamentos);
        auto w = abrirItens(c.ordem);
        messages.expect(Information, c.mensagem);
        click(w.get(), "btnIncluir");
        // Verified inside the loop, so that a message that did not come is reported under the
        // trace of its own case and is not left waiting for the next one.
        messages.verify();
        EXPECT_FALSE(w->Editando());
    }
}

// Tests both sides of the limit. With 42 items the insert is refused before it starts; with 41 it
// starts and the new item gets number 42, the next after the highest. The items of order 33 are
// deleted at the start of each round so that the numbers can be inserted again from 1.
TEST_F(ItemOS, Insert_AtMost42ItemsPerOrder)
{
    direitos({23});
    for (const int existentes : {42, 41}) {
        SCOPED_TRACE(existentes);
        session.server.exec("DELETE FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 33;");
        QString itens;
        for (int i = 1; i <= existentes; ++i)
            session.server.exec(QStringLiteral("INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa,"
                                               " ID_Status_OS_Item) VALUES (33, %1, 1, 1);")
                                    .arg(i));
        auto w = abrirItens(33);
        if (existentes == 42) {
            messages.expect(Information, "Você não pode incluir mais itens nesta O.S.");
            click(w.get(), "btnIncluir");
            EXPECT_FALSE(w->Editando());
        } else {
            // Sales order 41 has no deliveries, so the user gets this message and no picker opens.
            // The insert has nevertheless started and has its number, which is what the check of
            // the limit needs.
            messages.expect(Information, "Não existem itens a serem separados para o Pedido de Venda selecionado!");
            click(w.get(), "btnIncluir");
            EXPECT_TRUE(w->Editando());
            EXPECT_EQ(w->cdsPR_Ordem_Separacao_Item.fieldByName("ID_Ordem_Separacao_Item")->asInteger(), 42);
            // Ends the insert that was started, so that no half-filled item remains pending in the
            // window.
            click(w.get(), "btnCancelar");
        }
        messages.verify();
    }
}

// A user with behaviour 24 alone may add an item because order 30 is finalised. The test then
// follows the two choices that fill it: the picker gives the delivery, the reservation grid gives
// the lot and its quantity.
TEST_F(ItemOS, InsertInAFinalisedOrderWithoutThePlannersRight_PicksDeliveryAndLot)
{
    direitos({24});
    auto w = abrirItens(30, 1);
    Modals modals;
    // Both answers are queued before the click, in the order the windows appear, because the click
    // returns only when the two choices have been made.
    modals.expect<TfrmProcura_Item_PV_Ordem_Separacao>("TfrmProcura_Item_PV_Ordem_Separacao", [](TfrmProcura_Item_PV_Ordem_Separacao &p) {
        selectText(p.TreePedidos_OS, "01/02/2016 - Pendente: 20,000");
        doubleClickCurrent(p.TreePedidos_OS);
    });
    retornarLote(modals, "A000301");
    click(w.get(), "btnIncluir");
    // The command is sent exactly once, and it carries just the company and the sales order; the
    // tree of items and deliveries shown by the picker is the server's answer to it.
    EXPECT_EQ(comandos("retornar_itens_pv_ordem_separacao"),
              QStringList({"<retornar_itens_pv_ordem_separacao><id_empresa>1</id_empresa><id_pedido>40</id_pedido>"
                           "</retornar_itens_pv_ordem_separacao>"}));
    vx::ClientDataSet &ds = w->cdsPR_Ordem_Separacao_Item;
    // The flag is set because the item goes into a finalised order. For open order 31 the next
    // test finds it false.
    EXPECT_TRUE(w->Retornar_Status_OS_Para_Nao_Finalizada);
    EXPECT_EQ(ds.fieldByName("ID_Ordem_Separacao_Item")->asInteger(), 2);
    EXPECT_EQ(ds.fieldByName("ID_Pedido_Venda_Item")->asInteger(), 1);
    EXPECT_EQ(ds.fieldByName("Data_Entrega_Item_PV")->asDate(), QDate(2016, 2, 1));
    // The 10 pieces come from the sales order item along with the chosen delivery. The quantity,
    // in contrast, comes from the reservation of the lot.
    EXPECT_EQ(ds.fieldByName("Qtde_Pecas_Solicitada")->asInteger(), 10);
    EXPECT_EQ(ds.fieldByName("ID_Lote")->asInteger(), 301);
    EXPECT_EQ(ds.fieldByName("Quantidade_Solicitada")->asString(), "7,5");
    // The 7,5 reserved for A000301 becomes both the quantity proposed and the highest quantity
    // kept for this item. The field gives its text with a decimal comma, the variant with a point,
    // which explains the two spellings.
    EXPECT_EQ(w->Qtde_Solicitada_Maxima.toString(), "7.5");
    EXPECT_EQ(w->edtLote->text(), "A000301");
    // The user has the right to separate, but inserting is not separating, so the separated
    // quantity stays locked until the item exists and the separation is started.
    EXPECT_FALSE(itemOSEditavel(w->dbcalcQuantidade_Separada));
    // The generated lot is asked of the stock module first; its refusal keeps the item unsaved.
    messages.expect(Information, "Não existe Série de Lote em vigor para a empresa.");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
}

// When the opener already gives the item and the date, the window starts the insert as soon as it
// is shown and skips the delivery picker. This is the way the order window uses it for a delivery.
TEST_F(ItemOS, ADeliveryGivenByTheOpener_GoesStraightToTheReservationGrid)
{
    direitos({23});
    Modals modals; // strict: the delivery picker must not open
    // Queued first because this window opens first, with the grid on top of it. By the time the
    // handler checks the fields, the grid has already returned its lot, which is why lot 301 and
    // its 7,5 can be expected here.
    modals.expect<TfrmPR_Ordem_Separacao_Item>("TfrmPR_Ordem_Separacao_Item", [&](TfrmPR_Ordem_Separacao_Item &w) {
        EXPECT_TRUE(w.Editando());
        vx::ClientDataSet &ds = w.cdsPR_Ordem_Separacao_Item;
        EXPECT_EQ(ds.fieldByName("ID_Ordem_Separacao_Item")->asInteger(), 2);
        EXPECT_EQ(ds.fieldByName("ID_Lote")->asInteger(), 301);
        // The pieces stay empty on this path: the delivery did not come through the picker, from
        // which the other path gets the 10 pieces.
        EXPECT_TRUE(ds.fieldByName("Qtde_Pecas_Solicitada")->isNull());
        EXPECT_EQ(ds.fieldByName("Quantidade_Solicitada")->asString(), "7,5");
        EXPECT_FALSE(w.Retornar_Status_OS_Para_Nao_Finalizada);
        EXPECT_EQ(w.edtQtde_Pendente->text(), "20,000");
        w.reject();
    });
    retornarLote(modals, "A000301");
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Separacao_Item"), &session.main(), [](QWidget &w) {
        w.setProperty("FID_Pedido_Venda", 40);
        w.setProperty("FID_Ordem_Separacao", 31);
        w.setProperty("FID_Pedido_Venda_Item", 1);
        w.setProperty("FData_Entrega_Item_PV", QDateTime(QDate(2016, 2, 1), QTime(0, 0)));
    });
    // The tree of deliveries was not even requested, so the picker was skipped altogether and not
    // just closed unseen.
    EXPECT_TRUE(comandos("retornar_itens_pv_ordem_separacao").isEmpty());
}

// The part without behaviour 24 has to run first, because a right once granted remains for the
// rest of the test.
TEST_F(ItemOS, Separate_RefusalsInOrder)
{
    direitos({23});
    {
        auto w = abrirItens(30, 1);
        messages.expect(Information, "O usuário logado atualmente não tem permissão para Separar itens desta Ordem de Separação.");
        // Calls the handler itself, because the click of a hidden button is no way to reach it.
        // The handler must check the right on its own and not count on the button being out of
        // sight.
        w->btnSepararClick(); // the button is hidden without behaviour 24
        messages.verify();
        EXPECT_FALSE(w->Editando());
    }
    direitos({24});
    struct Caso {
        QString preparo, desfazer, mensagem;
    };
    // Each case breaks one rule and leaves the others met, so its message can come from that rule
    // alone: a cancelled item, a delivery in status 2, an order that is not finalised.
    const Caso casos[] = {
        {"UPDATE PR_Ordem_Separacao_Item SET ID_Status_OS_Item = 2 WHERE ID_Ordem_Separacao = 30;",
         "UPDATE PR_Ordem_Separacao_Item SET ID_Status_OS_Item = 1 WHERE ID_Ordem_Separacao = 30;",
         "Um item Cancelado não pode ser separado!"},
        {"UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 2 WHERE ID_Pedido_Venda_Item = 1;",
         "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 1 WHERE ID_Pedido_Venda_Item = 1;",
         "PV/Item/Entrega em status que impede a separação deste item!"},
        {"UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 1 WHERE ID_Ordem_Separacao = 30;",
         "UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 2 WHERE ID_Ordem_Separacao = 30;",
         "Só é permitido a separação quando o Status Estiver Aguardando Execução!!!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // The change is made before the window opens, so the window loads the item in that state.
        // It is undone at the end of the round; otherwise the cancelled item of the first case
        // would still be there when the second one expects its own message.
        session.server.exec(c.preparo);
        auto w = abrirItens(30, 1);
        messages.expect(Information, c.mensagem);
        click(w.get(), "btnSeparar");
        messages.verify();
        EXPECT_FALSE(w->Editando());
        session.server.exec(c.desfazer);
    }
}

// Starting the separation turns the locks round: what was requested becomes fixed and what was
// separated can be entered, in the boxes and in the grid columns. The test then goes the whole way
// to the saved row.
TEST_F(ItemOS, Separate_UnlocksTheSeparatedBoxesAndLengths_GrossTakesTheNet)
{
    direitos({24});
    auto w = abrirItens(30, 1);
    click(w.get(), "btnSeparar");
    EXPECT_TRUE(w->Flag_Efetuando_Separacao);
    EXPECT_TRUE(itemOSEditavel(w->dbcalcQuantidade_Separada));
    EXPECT_TRUE(itemOSEditavel(w->dbedtQtde_Fardos_Separada));
    EXPECT_FALSE(itemOSEditavel(w->dbcalcQuantidade_Solicitada));
    EXPECT_FALSE(itemOSEditavel(w->dbedtQtde_Pecas_Solicitada));
    EXPECT_TRUE(w->grdComprimentos->columns()[1].readOnly);
    EXPECT_FALSE(w->grdComprimentos->columns()[2].readOnly);
    EXPECT_FALSE(w->grdComprimentos->columns()[3].readOnly);
    EXPECT_TRUE(w->btnConfirmar_Item->isEnabled()) << "an item with lengths edits them at once";
    // The separated pieces entered before are cleared; the lengths give them again.
    EXPECT_TRUE(w->cdsPR_Ordem_Separacao_Item.fieldByName("Qtde_Pecas_Separada")->isNull());

    // Leaving the net box copies its value to the gross quantity. The 12,6 is slightly above the
    // 12,5 requested and is still saved, so the requested quantity is not a strict ceiling for
    // what is separated.
    typeText(w->dbcalcQuantidade_Separada, "12,6");
    leave(w->dbcalcQuantidade_Separada);
    EXPECT_EQ(w->cdsPR_Ordem_Separacao_Item.fieldByName("Quantidade_Bruta_Separada")->asString(), "12,6");

    vx::ClientDataSet &compr = w->cdsPR_Ordem_Separacao_Item_Compr;
    // Gives every length its requested pieces as separated, 6 and 4. Each row is posted before
    // moving on, so that the confirmation below adds up finished rows.
    for (compr.first(); !compr.eof(); compr.next()) {
        compr.edit();
        compr.fieldByName("Qtde_Pecas_Separada")->setAsInteger(compr.fieldByName("Qtde_Pecas_Solicitada")->asInteger());
        compr.post();
    }
    // Confirming the lengths writes their sum to the item, 6 + 4 = 10, into the field that was
    // emptied when the separation began. This comes before saving, so that item and lengths are
    // stored with the same total.
    click(w.get(), "btnConfirmar_Item");
    EXPECT_EQ(w->cdsPR_Ordem_Separacao_Item.fieldByName("Qtde_Pecas_Separada")->asInteger(), 10);
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Quantidade_Separada || '|' || Quantidade_Bruta_Separada || '|' || Qtde_Pecas_Separada"
                       " FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 30"),
              "12.6|12.6|10");
    EXPECT_EQ(servidor("SELECT SUM(Qtde_Pecas_Separada) FROM PR_Ordem_Separacao_Item_Compr WHERE ID_Ordem_Separacao = 30"), "10");
}

TEST_F(ItemOS, Delete_TheLengthsFirst_ThenTheGeneratedLot)
{
    direitos({23});
    // The order is opened first, because in a finalised order the delete is refused. The window is
    // created afterwards and reads the new status.
    session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 1 WHERE ID_Ordem_Separacao = 30;");
    auto w = abrirItens(30, 1);
    // There are two questions because there are two deletes: the lengths hang on the item and must
    // go before it. Both are answered with yes, and the second is the general question for
    // deleting a record.
    messages.expect(Confirmation,
                    "Antes de excluir um item de separação é necessário excluir os Comprimentos cadastrados.\r"
                    "Confirma a exclusão dos Comprimentos?",
                    Answer::Yes)
        .expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // A single command removes all lengths of the item, named by company, order and item, instead
    // of one command for each length.
    EXPECT_EQ(comandos("excluir_pr_ordem_separacao_item_compr"),
              QStringList({"<excluir_pr_ordem_separacao_item_compr><id_empresa>1</id_empresa><id_ordem_separacao>30</id_ordem_separacao>"
                           "<id_ordem_separacao_item>1</id_ordem_separacao_item></excluir_pr_ordem_separacao_item_compr>"}));
    // The lot sent is the generated one, B000088, and not the parent A000300, which still holds
    // stock of its own. It existed just for this item, so it has to go with it.
    EXPECT_EQ(comandos("delete_ce_lote_producao"),
              QStringList({"<delete_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_filho>B</serie_lote_filho>"
                           "<id_lote_filho>88</id_lote_filho><id_tipo_destino>1</id_tipo_destino></delete_ce_lote_producao>"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 30"), "0");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Serie_Lote = 'B' AND ID_Lote = 88"), "0");
}

// The item of order 31 has A000301 both as parent and as generated lot. Deleting that lot along
// with the item would remove stock that was there before, so the window must compare the two and
// leave the lot alone. The item has no lengths either, hence the single question.
TEST_F(ItemOS, Delete_AGeneratedLotThatIsTheParent_IsKept)
{
    direitos({23});
    auto w = abrirItens(31, 1);
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 31"), "0");
    EXPECT_TRUE(comandos("delete_ce_lote_producao").isEmpty());
}

// One window per refusal: order 30 is finalised, the item of order 31 is cancelled, and then order
// 31 belongs to user 5. The closing count of 2 proves that neither item was lost along the way.
TEST_F(ItemOS, Delete_RefusalsInOrder)
{
    direitos({23});
    auto finalizada = abrirItens(30, 1);
    messages.expect(Information, "Ordem de separação em status que impede a exclusão dos itens!");
    click(finalizada.get(), "btnExcluir");
    session.server.exec("UPDATE PR_Ordem_Separacao_Item SET ID_Status_OS_Item = 2 WHERE ID_Ordem_Separacao = 31;");
    auto cancelado = abrirItens(31, 1);
    messages.expect(Information, "Um item de Ordem de Separação cancelado não pode ser excluído!");
    click(cancelado.get(), "btnExcluir");
    // The item is made active again before the order changes hands, so that the third window meets
    // the check on the user and not the one on the cancelled item.
    session.server.exec("UPDATE PR_Ordem_Separacao_Item SET ID_Status_OS_Item = 1 WHERE ID_Ordem_Separacao = 31;"
                        "UPDATE PR_Ordem_Separacao SET ID_Resp_Inclusao = 5 WHERE ID_Ordem_Separacao = 31;");
    auto deOutro = abrirItens(31, 1);
    messages.expect(Information, "O usuário logado atualmente não tem permissão para excluir itens de Ordens de Separação.");
    click(deOutro.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item"), "2");
}

TEST_F(ItemOS, CancelItem_AsksTheReason_SendsTheCommand_ReloadsCancelled)
{
    direitos({23, 24, 50});
    auto w = abrirItens(30, 1);
    messages.expect(Confirmation, "Este item será cancelado.\rConfirma a Operação?", Answer::Yes)
        .expectInput("Informe o motivo :", QString("   "))
        .expect(Information, "Deve ser informado o motivo do cancelamento!");
    click(w.get(), "btnCancelar_OS_Item");
    messages.verify();
    // A reason of blanks stops the operation on the workstation: no command has left, so the
    // server has nothing to refuse.
    EXPECT_TRUE(comandos("cancelar_pr_ordem_separacao_item").isEmpty());

    messages.expect(Confirmation, "Este item será cancelado.\rConfirma a Operação?", Answer::Yes)
        .expectInput("Informe o motivo :", QString("Avaria"));
    click(w.get(), "btnCancelar_OS_Item");
    messages.verify();
    // The lot in the command is the generated one, B and 88, although the elements are named just
    // serie_lote and id_lote; the parent is not sent. The person responsible is the session user,
    // 1.
    EXPECT_EQ(comandos("cancelar_pr_ordem_separacao_item"),
              QStringList({"<cancelar_pr_ordem_separacao_item><id_empresa>1</id_empresa><id_ordem_separacao>30</id_ordem_separacao>"
                           "<id_ordem_separacao_item>1</id_ordem_separacao_item><id_resp_cancelamento>1</id_resp_cancelamento>"
                           "<motivo_cancelamento>Avaria</motivo_cancelamento><serie_lote>B</serie_lote><id_lote>88</id_lote>"
                           "<id_pedido_venda>40</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
                           "</cancelar_pr_ordem_separacao_item>"}));
    // The window shows the item as the server left it: status 2 has been read again, the cancel
    // button is gone, and the cancellation data, disabled before, can now be opened.
    EXPECT_EQ(w->cdsPR_Ordem_Separacao_Item.fieldByName("ID_Status_OS_Item")->asInteger(), 2);
    EXPECT_EQ(w->edtStatus_Item->text(), "Cancelado");
    EXPECT_FALSE(w->btnCancelar_OS_Item->isVisible());
    EXPECT_TRUE(w->btnDados_Cancelamento->isEnabled());
    // Cancelling removes the generated lot, as deleting does, but the item row itself stays, with
    // its reason.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Serie_Lote = 'B' AND ID_Lote = 88"), "0");
}

TEST_F(ItemOS, CancelItem_TheServersRefusalIsShown)
{
    direitos({23, 24, 50});
    auto w = abrirItens(30, 1);
    // Meanwhile another workstation took the order back to open.
    session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 1 WHERE ID_Ordem_Separacao = 30;");
    // The window still holds the order as finalised, so it asks the question and the reason as
    // usual. The server checks the status again and refuses; its text is shown, and the item
    // remains active.
    messages.expect(Confirmation, "Este item será cancelado.\rConfirma a Operação?", Answer::Yes)
        .expectInput("Informe o motivo :", QString("Avaria"))
        .expect(Information, "Somente itens ativos de Ordens de Separação Finalizadas podem ser cancelados!");
    click(w.get(), "btnCancelar_OS_Item");
    messages.verify();
    EXPECT_EQ(w->cdsPR_Ordem_Separacao_Item.fieldByName("ID_Status_OS_Item")->asInteger(), 1);
}

// The lengths have an edit of their own, apart from that of the item: after the confirmation the
// window is not in edit mode and yet everything is saved, the changed length as well as the new
// total of the item.
TEST_F(ItemOS, LengthsEditedWhileBrowsing_TheirSumIsSavedWithTheItem)
{
    direitos({23});
    session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 1 WHERE ID_Ordem_Separacao = 30;");
    auto w = abrirItens(30, 1);
    click(w.get(), "btnAlterar_Item");
    EXPECT_TRUE(w->grdComprimentos->columns()[2].readOnly) << "separated pieces stay locked outside separation";
    EXPECT_FALSE(w->btnAlterar_Item->isEnabled());
    vx::DBGrid *grid = w->grdComprimentos;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1)); // 3000 mm, requested pieces
    // A real key press is sent to the grid so that the cell editor opens as it does for a user.
    // The editor is then found as the widget that has the focus, and leaving it puts the 4 into
    // the row before the confirmation.
    QTest::keyClick(grid, '4');
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid) << "typing opens the cell's editor";
    leave(editor);
    click(w.get(), "btnConfirmar_Item");
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(w->btnAlterar_Item->isEnabled());
    EXPECT_EQ(servidor("SELECT Qtde_Pecas_Solicitada FROM PR_Ordem_Separacao_Item_Compr WHERE ID_Ordem_Separacao = 30"
                       " AND ID_Ordem_Separacao_Item_Compr = 3000"),
              "4");
    // The item's total is worked out again from all its lengths: the 3000 mm row now has 4 pieces
    // in place of 6 and the 2500 mm row keeps its 4, so 10 becomes 8.
    EXPECT_EQ(servidor("SELECT Qtde_Pecas_Solicitada FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 30"), "8");
}

// The item is written straight into the table, without pieces or lengths, as it stands just after
// being saved. The test then calls the step that creates the lengths, so it needs neither the
// choice of a lot nor the request for a generated one.
TEST_F(ItemOS, LengthsOfANewItem_TakenFromTheDelivery)
{
    direitos({23});
    session.server.exec("INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"
                        " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,"
                        " Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho, ID_Status_OS_Item) VALUES"
                        " (31, 2, 1, 40, 1, '2016-02-01 00:00:00', 'A', 300, 3, 7, 12.5, 'A', 300, 6, 7, 1);");
    auto w = abrirItens(31, 2);
    w->Comprimentos_Novo_Item();
    // The server creates the lengths itself: the command says which delivery and which parent lot
    // they are for, without listing lengths or pieces. The date is written as year, month and day
    // without separators.
    EXPECT_EQ(comandos("inserir_pr_ordem_separacao_item_compr"),
              QStringList({"<inserir_pr_ordem_separacao_item_compr><id_empresa>1</id_empresa><id_ordem_separacao>31</id_ordem_separacao>"
                           "<id_ordem_separacao_item>2</id_ordem_separacao_item><id_pedido_venda>40</id_pedido_venda>"
                           "<id_pedido_venda_item>1</id_pedido_venda_item><data_entrega_item_pv>20160201</data_entrega_item_pv>"
                           "<serie_lote>A</serie_lote><id_lote>300</id_lote><id_almoxarifado>3</id_almoxarifado>"
                           "<id_terceiro>7</id_terceiro></inserir_pr_ordem_separacao_item_compr>"}));
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao_Item_Compr, "Qtde_Pecas_Solicitada"), QStringList({"6", "4"}));
    // The lengths are copied from the delivery with 6 and 4 pieces, and their sum, 10, is saved in
    // the item, whose pieces were empty until now.
    EXPECT_EQ(servidor("SELECT Qtde_Pecas_Solicitada FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 31"
                       " AND ID_Ordem_Separacao_Item = 2"),
              "10");
}

// The item number is taken when the insert starts, long before saving, so two workstations can
// hold the same number. The second save must be refused: if it were taken as a change of the
// existing row, one user's item would overwrite the other's.
TEST_F(ItemOS, AnItemNumberTakenMeanwhile_IsRefusedNotMerged)
{
    direitos({23});
    // The lot request answers empty: the parent lot is the generated lot.
    session.server.reply("SCE", "update_ce_lote_producao", "");
    Modals modals;
    retornarLote(modals, "A000301");
    auto w = std::make_unique<TfrmPR_Ordem_Separacao_Item>(&session.main());
    w->FID_Pedido_Venda = 40;
    w->FID_Ordem_Separacao = 31;
    w->FID_Pedido_Venda_Item = 1;
    w->FData_Entrega_Item_PV = QDateTime(QDate(2016, 2, 1), QTime(0, 0));
    showWindow(w.get());
    // An ASSERT, because showing the window is what starts the insert and all that follows writes
    // to the new record; without it the fields below would be set outside an edit.
    ASSERT_TRUE(w->Editando());
    vx::ClientDataSet &ds = w->cdsPR_Ordem_Separacao_Item;
    EXPECT_EQ(ds.fieldByName("ID_Ordem_Separacao_Item")->asInteger(), 2);
    // The generated lot is filled in by hand, so that the save gets past the lot and meets the
    // number that is already taken.
    ds.fieldByName("Serie_Lote_Filho")->setAsString("A");
    ds.fieldByName("ID_Lote_Filho")->setAsInteger(300);
    ds.fieldByName("ID_Almoxarifado_Filho")->setAsInteger(6);
    ds.fieldByName("ID_Terceiro_Filho")->setAsInteger(7);
    // The other workstation's item gets the same number, 2, but quantity 1. The different quantity
    // is what lets the last check tell the two apart: had the rows been merged, it would read 7.5.
    session.server.exec("INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, Quantidade_Solicitada,"
                        " ID_Status_OS_Item) VALUES (31, 2, 1, 1, 1);");
    messages.expect(Information, "O item 2 já foi incluído nesta Ordem de Separação por outro usuário. Inclua o item novamente.")
        .expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    // The window remains in insert mode after the refusal, so the user still has the entries in
    // view and can decide what to do with them.
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor("SELECT Quantidade_Solicitada FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 31 AND ID_Ordem_Separacao_Item = 2"),
              "1");
}

TEST_F(ItemOS, TheServerChecksTheItemsRulesAgain)
{
    // A change written past the window's checks meets the same rules on the server.
    direitos({23, 24});
    session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Resp_Inclusao = 5 WHERE ID_Ordem_Separacao = 31;");
    auto w = abrirItens(31, 1);
    vx::ClientDataSet &ds = w->cdsPR_Ordem_Separacao_Item;
    messages.expect(Information, "O usuário logado atualmente não tem permissão para excluir itens de Ordens de Separação.");
    // Deletes in the dataset itself, past the delete button with its checks and questions. The
    // refusal thus comes from the server when the update is applied; the result 1 is the number of
    // records in error, with none tolerated.
    ds.deleteRecord();
    EXPECT_EQ(ds.applyUpdates(0), 1);
    // Discards the refused delete, which would otherwise remain pending in the dataset.
    ds.cancelUpdates();
    messages.verify();

    auto c = abrirItens(30, 1);
    vx::ClientDataSet &cancelado = c->cdsPR_Ordem_Separacao_Item;
    // The reason for a cancellation belongs to the cancel command, which also removes the
    // generated lot. Written as an ordinary field it would leave an active item with a reason, so
    // the server refuses the field whatever the rights of the user.
    messages.expect(Information, "O campo Motivo_Cancelamento do Item de Ordem de Separação é gravado somente pelo servidor.");
    cancelado.edit();
    cancelado.fieldByName("Motivo_Cancelamento")->setAsString("Avaria");
    cancelado.post();
    EXPECT_EQ(cancelado.applyUpdates(0), 1);
    messages.verify();
    // The two counts look at the table and not at the window: no reason was stored, and the item
    // of order 31 survived the delete attempted above.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE Motivo_Cancelamento IS NOT NULL"), "0");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 31"), "1");
}

// Separation orders: the window opened on one order, the sales order choice and the required
// sales order, finalising (its checks in order and the exact command), concluding (the lots of
// third parties, the server's refusal, the stock moved and the labels asked), reversing, the
// search dialog's select, the delivery picker and the two status registers.

#include "client/dispatch/UfrmPR_Ordem_Separacao.h"
#include "client/dispatch/UfrmPR_Ordem_Separacao_Item.h"
#include "client/dispatch/UfrmPR_Status_Ordem_Separacao.h"
#include "client/dispatch/UfrmProcura_Item_PV_Ordem_Separacao.h"
#include "client/dispatch/UfrmProcura_PR_Ordem_Separacao.h"
#include "client/sales/UfrmProcura_Pedido_Venda.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Company 1's own third party is 7; lot A000101 belongs to third party 9. Sales order 20
// (customer Beta, released for expedition) has deliveries on 05/01 and 06/01/2016; order 21's
// delivery is in status 2. Orders of user 1: 7 open with an item, 8 finalised with two items
// of A000101 (6 + 5 against its 10), 9 finalised and separated (4,5 of A000100 into A000200),
// 10 open on the blocked delivery, 11 open without items; order 12 is user 5's.
const QString kOrdemSeparacaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (7, 1, 'Vandrelux', 'Vandrelux Aços Ltda'), (8, 1, 'Beta', 'Metalúrgica Beta Ltda'), (9, 1, 'Gama', 'Gama Ltda');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Bruno Planejador', 'bruno');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, Liberado_para_Expedicao) VALUES
  (20, 1, 8, 9, 'S'), (21, 1, 8, 9, 'S'), (22, 1, 8, 9, 'S');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Faturamento_por_Pecas) VALUES
  (20, 1, 1, 'N'), (20, 2, 1, 'N'), (21, 1, 1, 'N');
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  ID_Status_PV_Item_Entrega, Data_Para_Entrega) VALUES
  (20, 1, '2016-01-05', 20, 1, '2016-01-04'), (20, 2, '2016-01-06', 20, 1, NULL), (21, 1, '2016-01-07', 20, 2, NULL);
INSERT INTO PR_Status_Ordem_Separacao (ID_Status_Ordem_Separacao, Descr_Status_Ordem_Separacao) VALUES
  (1, 'Não Finalizada'), (2, 'Finalizada'), (3, 'Concluída'), (4, 'Cancelada');
INSERT INTO PR_Status_Ordem_Separacao_Item (ID_Status_OS_Item, Descr_Status_OS_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 12, 'BOBINA', 7), (1, 'A', 100, 'TIRA 0,60', 7), (1, 'A', 101, 'TIRA DE TERCEIRO', 9), (1, 'A', 200, 'TIRA 0,60', 7),
  (1, 'A', 201, 'TIRA DE TERCEIRO', 9);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 100, 3, 7, 30), (1, 'A', 101, 3, 9, 10);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
  ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 20, 2, '2016-01-06', 'A', 100, 3, 7, 4.5, 'S', 'N');
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
  ID_Resp_Inclusao) VALUES
  (7, 1, 20, 1, '2016-01-02 08:00:00', 1), (8, 1, 20, 2, '2016-01-03 08:00:00', 1), (9, 1, 22, 2, '2016-01-04 08:00:00', 1),
  (10, 1, 21, 1, '2016-01-05 08:00:00', 1), (11, 1, 20, 1, '2016-02-01 08:00:00', 1), (12, 1, 20, 1, '2016-01-06 08:00:00', 5);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada, Quantidade_Separada,
  Serie_Lote_Filho, ID_Lote_Filho, ID_Status_OS_Item) VALUES
  (7, 1, 1, 20, 1, '2016-01-05', 'A', 100, 3, 7, 5, NULL, 'A', 200, 1),
  (8, 1, 1, 20, 1, '2016-01-05', 'A', 101, 3, 9, 6, 6, 'A', 201, 1),
  (8, 2, 1, 20, 2, '2016-01-06', 'A', 101, 3, 9, 5, 5, 'A', 201, 1),
  (9, 1, 1, 20, 2, '2016-01-06', 'A', 100, 3, 7, 4.5, 4.5, 'A', 200, 1),
  (10, 1, 1, 21, 1, '2016-01-07', 'A', 100, 3, 7, 2, NULL, 'A', 200, 1);
)");

// Googletest builds a new fixture object for each test, so the rows above are loaded and the
// rights granted anew every time; a test may change orders or balances without undoing it for the
// next one. Several tests still undo changes halfway, because they reuse the same order later in
// their own body.
class OrdemSeparacao : public RegistroTeste {
protected:
    OrdemSeparacao() : RegistroTeste(kOrdemSeparacaoFixture)
    {
        // The three names give the session user access to the windows; the numbers are behaviours,
        // rights checked apart from the menu. All are granted here, so a refusal in these tests
        // comes from the state of the order or from who included it, unless the test takes a right
        // away, as the server test near the end does with 23.
        session.server.grant({"PR_Ordem_Separacao", "PR_Status_Ordem_Separacao", "PR_Status_Ordem_Separacao_Item"}, {23, 24, 50});
    }

    // The window opened on one order, as the stock movement window opens it.
    std::unique_ptr<TfrmPR_Ordem_Separacao> abrirOrdem(int ordem)
    {
        // Both properties have to be set before the window is shown, because showing is what loads
        // the list and may open the item window. The caller owns the window: when the pointer
        // leaves its scope the window is destroyed, which the tests use to reopen an order with
        // freshly read data.
        auto w = std::make_unique<TfrmPR_Ordem_Separacao>(&session.main());
        w->ID_OS_a_Retornar = ordem;
        w->Nao_Mostrar_Item_Ordem_Separacao = true;
        showWindow(w.get());
        return w;
    }
};

} // namespace

// Order 12 is absent because its ID_Resp_Inclusao is 5, while the session user is 1. The window
// stands on the first order, 7, and the other checks follow from that row: status 1, sales order
// 20 and so customer 8, and one item. Lot and sales order numbers are padded to six digits and the
// item to two: series A with lot 100 gives A000100, sales order 20 item 1 gives 000020/01.
TEST_F(OrdemSeparacao, FromTheMenu_ListsTheUsersOpenAndFinalisedOrders)
{
    auto w = abrir<TfrmPR_Ordem_Separacao>();
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao, "ID_Ordem_Separacao"), QStringList({"7", "8", "9", "10", "11"}));
    EXPECT_EQ(w->edtStatus->text(), "Não Finalizada");
    EXPECT_EQ(w->edtCliente->text(), "Beta");
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao_Item, "Numero_de_Lote"), QStringList({"A000100"}));
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao_Item, "Numero_de_Pedido"), QStringList({"000020/01"}));
    EXPECT_TRUE(w->btnFinalizar->isVisible());
    EXPECT_FALSE(w->btnConcluir->isVisible());
}

TEST_F(OrdemSeparacao, OpenedOnOneOrder_ShowsItAloneWithoutTheItemWindow)
{
    Modals modals; // strict: an item window opened by itself would fail the test
    // The expectation is queued before the open call because the window runs modally: open returns
    // once the handler has closed the window, and nothing placed after it could act on the window
    // in time.
    modals.expect<TfrmPR_Ordem_Separacao>("TfrmPR_Ordem_Separacao", [](TfrmPR_Ordem_Separacao &w) {
        EXPECT_EQ(coluna(w.cdsPR_Ordem_Separacao, "ID_Ordem_Separacao"), QStringList({"7"}));
        w.reject();
    });
    // Here the window is found by its class name in the registry and receives its parameters as
    // properties given by name. This covers the route of an opener that does not know the class,
    // where a renamed property would no longer reach the window.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Ordem_Separacao"), nullptr, [](QWidget &w) {
        w.setProperty("ID_OS_a_Retornar", 7);
        w.setProperty("Nao_Mostrar_Item_Ordem_Separacao", true);
    });
}

// Without Nao_Mostrar_Item_Ordem_Separacao, and with a sales order item and delivery date given,
// showing the order goes on by itself to the item window. The checks on its F fields confirm what
// is handed over: sales order 20, order 7, current item 1 and the delivery of 05/01/2016.
TEST_F(OrdemSeparacao, OpenedForADelivery_OpensTheItemWindowAtOnce)
{
    Modals modals;
    modals.expect<TfrmPR_Ordem_Separacao_Item>("TfrmPR_Ordem_Separacao_Item", [](TfrmPR_Ordem_Separacao_Item &w) {
        EXPECT_EQ(w.FID_Pedido_Venda, 20);
        EXPECT_EQ(w.FID_Ordem_Separacao, 7);
        EXPECT_EQ(w.FID_Ordem_Separacao_Item, 1);
        EXPECT_EQ(w.FID_Pedido_Venda_Item, 1);
        EXPECT_EQ(w.FData_Entrega_Item_PV.date(), QDate(2016, 1, 5));
        EXPECT_TRUE(w.Editando()) << "a new item is started for the delivery";
        w.reject();
    });
    // The item window, having received a delivery, opens the reservation grid on top of itself.
    // The grid is dismissed without a lot, since this test is about the values handed over and not
    // about the choice.
    modals.expect("TfrmVD_Pedido_Venda_Item_Reserva_Grid", [](QWidget &g) { reject(g); });
    auto w = std::make_unique<TfrmPR_Ordem_Separacao>(&session.main());
    w->ID_OS_a_Retornar = 7;
    w->ID_Pedido_Venda_Item = 1;
    w->Data_Entrega_Item_PV = QDateTime(QDate(2016, 1, 5), QTime(0, 0));
    showWindow(w.get());
    modals.verify();
}

// What counts is the status of the separation orders that already exist for the chosen sales
// order. Sales order 20 has orders 7, 11 and 12 in status 1 and is refused; sales order 22 has
// just order 9, in status 2, and is accepted.
TEST_F(OrdemSeparacao, ChoosingTheSalesOrder_AnOpenOrderBlocks_AFinalisedOneDoesNot)
{
    auto w = abrir<TfrmPR_Ordem_Separacao>();
    click(w.get(), "btnIncluir");
    Modals modals;
    // Queues one answer of the sales order picker, so it has to be called before the click that
    // opens it. The handler also checks how the picker was prepared: the status filter is fixed at
    // 9 and locked, and the picker is told to return the number alone. The result is set directly
    // instead of being chosen in the picker's list.
    const auto escolher = [&](qint64 pedido) {
        modals.expect<TfrmProcura_Pedido_Venda>("TfrmProcura_Pedido_Venda", [pedido](TfrmProcura_Pedido_Venda &p) {
            EXPECT_EQ(p.property("dblkpID_Status_Pedido.KeyValue").toInt(), 9);
            EXPECT_FALSE(p.property("dblkpID_Status_Pedido.Enabled").toBool());
            EXPECT_TRUE(p.property("Retornar_Somente_ID_Pedido_Venda").toBool());
            p.ID_Pedido_Retorno = pedido;
            p.accept();
        });
    };
    escolher(20);
    messages.expect(Information, "Existe uma Ordem de Separação não finalizada para o \rPedido de Venda selecionado.");
    click(w.get(), "btnProcura_Pedido_Venda");
    // After the refusal the field must still be empty; if the number stayed behind, the new order
    // could be saved for a sales order that has just been turned down.
    EXPECT_TRUE(w->cdsPR_Ordem_Separacao.fieldByName("ID_Pedido_Venda")->isNull());

    escolher(22); // order 9 of sales order 22 is finalised
    click(w.get(), "btnProcura_Pedido_Venda");
    EXPECT_EQ(w->cdsPR_Ordem_Separacao.fieldByName("ID_Pedido_Venda")->asInteger(), 22);
    EXPECT_EQ(w->edtCliente->text(), "Beta");
    click(w.get(), "btnconfirmar");
    // The fixture's order numbers end at 12, so the condition above 12 singles out the order just
    // saved; without it order 9, also of sales order 22, would come back too. The result 1/1 is
    // the open status and the session user as the one who included it.
    EXPECT_EQ(servidor("SELECT ID_Status_Ordem_Separacao || '/' || ID_Resp_Inclusao FROM PR_Ordem_Separacao WHERE ID_Pedido_Venda = 22 "
                       "AND ID_Ordem_Separacao > 12"),
              "1/1");
    EXPECT_EQ(w->cdsPR_Ordem_Separacao.fieldByName("ID_Pedido_Venda")->asInteger(), 22) << "the new order is current";
}

// The window stays in insert mode, so nothing typed is lost. The focus goes to the picker's button
// because that is how the user supplies the missing sales order.
TEST_F(OrdemSeparacao, SavingWithoutSalesOrder_AsksForIt_FocusOnTheButton)
{
    auto w = abrir<TfrmPR_Ordem_Separacao>();
    click(w.get(), "btnIncluir");
    messages.expect(Information, "É obrigatório selecionar um Pedido de Venda.");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(w->btnProcura_Pedido_Venda->hasFocus());
}

// Each refusal gets its own block, so its window is gone before the next one opens. No
// confirmation is expected in the three refused cases, which proves that these checks come before
// the question; just the last case reaches it.
TEST_F(OrdemSeparacao, Finalise_ChecksInOrder_ThenSendsTheCommand)
{
    {
        // The only item of order 10 is on sales order 21, item 1, whose delivery has status 2 in
        // the fixture. The order itself is open, so it is the delivery that stops it.
        auto w = abrirOrdem(10); // the blocked delivery comes first
        messages.expect(Information, "Existe PV/Item/Entrega em status que impede a finalização da O.S.!");
        click(w.get(), "btnFinalizar");
    }
    {
        auto w = abrirOrdem(7); // finalised meanwhile by another workstation
        // The window has already read order 7 as open and still shows the button. The refusal can
        // therefore come only from a status read again at the click, which keeps two workstations
        // from finalising the same order.
        session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 2 WHERE ID_Ordem_Separacao = 7");
        messages.expect(Information, "O.S. em status que impede a finalização!");
        click(w.get(), "btnFinalizar");
        // Order 7 is put back to open because the successful case below uses it again.
        session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 1 WHERE ID_Ordem_Separacao = 7");
    }
    {
        auto w = abrirOrdem(11);
        messages.expect(Information, "Esta Ordem de Separação não tem Itens.\rNão pode ser Finalizada.");
        click(w.get(), "btnFinalizar");
    }
    auto w = abrirOrdem(7);
    // Drops the commands recorded so far, so that the check below is met by the command of this
    // click and not by an earlier one.
    session.server.clearRecords();
    messages.expect(Confirmation, "Esta Ordem de Separação será Finalizada.\rConfirma a Operação?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    // The whole text is compared, so element names, their order and the target status 2 are all
    // part of the agreement with the server. Changing any of them in the window breaks this test
    // on purpose.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<finalizar_pr_ordem_separacao><id_ordem_separacao>7</id_ordem_separacao><id_status_ordem_separacao>2</id_status_ordem_separacao>"
        "</finalizar_pr_ordem_separacao>"));
    EXPECT_EQ(servidor("SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 7"), "2");
    EXPECT_EQ(w->edtStatus->text(), "Finalizada");
    EXPECT_FALSE(w->btnFinalizar->isVisible());
    // The window must have read the order again after the command: the status text and both
    // buttons now follow status 2, where the order can be concluded but no longer finalised.
    EXPECT_TRUE(w->btnConcluir->isVisible());
}

// Lot A000101 belongs to third party 9, not to the company's own third party 7, and has a balance
// of 10. The items take 6 and 5 from it; either one fits alone, but together they make 11. The
// check must therefore add up the separated quantity per lot, and a test item by item would let
// this order through.
TEST_F(OrdemSeparacao, Conclude_ThirdPartyLotOverItsBalance_IsRefusedBeforeAsking)
{
    auto w = abrirOrdem(8);
    // The message is the first thing expected. Since no confirmation was queued, a window that
    // asked the question before checking the lots would fail here.
    messages.expect(Information, "Quantidade Separada do Lote pertencente a um Terceiro, excede a quantidade atual do estoque. Favor verificar!");
    click(w.get(), "btnConcluir");
    EXPECT_EQ(servidor("SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 8"), "2");
}

// The lots of order 9 belong to the company itself, so the window's check on third-party lots does
// not apply and the refusal has to come from the server. Its text reaches the user unchanged,
// after the question was answered with yes.
TEST_F(OrdemSeparacao, Conclude_ServerRefusal_IsShown_AndTheButtonComesBack)
{
    auto w = abrirOrdem(9);
    // The balance falls to 1 after the window has loaded, less than the 4,5 separated, as if other
    // stock had left meanwhile. The server compares with the current balance at the moment of the
    // command.
    session.server.exec("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 1 WHERE ID_Lote = 100");
    messages.expect(Confirmation, "Esta Ordem de Separação será Concluída.\rConfirma a Operação?", Answer::Yes)
        .expect(Information, "O saldo do Lote A000100 não cobre a Quantidade Separada do item 1.");
    click(w.get(), "btnConcluir");
    // The button must be enabled again after a refusal; otherwise the user could not try once
    // more, after the stock is corrected, without reopening the window. The two checks that follow
    // prove that the refused command left neither a new status nor an expedition.
    EXPECT_TRUE(w->btnConcluir->isEnabled());
    EXPECT_EQ(servidor("SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 9"), "2");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Expedicao"), "0");
}

// One conclusion changes several tables together, and the test follows the 4,5 of order 9 through
// them: out of the parent lot, into the generated lot, onto the reservation and into a new
// expedition.
TEST_F(OrdemSeparacao, Conclude_MovesTheLotToWarehouse6_ConfirmsTheReservation_CreatesTheExpedition_AsksTheLabels)
{
    auto w = abrir<TfrmPR_Ordem_Separacao>();
    // The list opened from the menu stands on order 7, so the cursor must be moved to 9 first.
    // This is an ASSERT because, if the move failed, the clicks below would act on another order.
    ASSERT_TRUE(w->cdsPR_Ordem_Separacao.locate("ID_Ordem_Separacao", vx::Value(qint64(9))));
    // The label question comes after the conclusion has gone through. It is answered with no, so
    // the test needs no printer, and the stock checks show that the answer does not affect the
    // conclusion.
    messages.expect(Confirmation, "Esta Ordem de Separação será Concluída.\rConfirma a Operação?", Answer::Yes)
        .expect(Confirmation, "Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?", Answer::No);
    click(w.get(), "btnConcluir");
    // The list of five orders has shrunk to the one concluded, so the user stays on that order
    // after it leaves the open and finalised ones.
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao, "ID_Ordem_Separacao"), QStringList({"9"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Ordem_Separacao || '/' || ID_Resp_Conclusao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 9"),
              "3/1");
    // Parent lot 100 goes from 30 to 25,5 by the 4,5 separated. Lot 200 has no balance row in the
    // fixture, so the next check also proves that the row for warehouse 6 is created when none
    // exists.
    EXPECT_EQ(servidor("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 100"), "25.5");
    EXPECT_EQ(servidor("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 200 AND ID_Almoxarifado = 6 AND ID_Terceiro = 7"), "4.5");
    // Order 9 is recorded for sales order 22, but its item points at sales order 20, item 2, and
    // it is the item's delivery whose reservation changes. The reservation moves from lot 100 in
    // warehouse 3 to lot 200 in warehouse 6 and goes from unconfirmed to confirmed by user 1. If
    // it stayed on the parent, it would hold stock that has already left that lot.
    EXPECT_EQ(servidor("SELECT ID_Lote || '/' || ID_Almoxarifado || '/' || Reserva_Confirm || '/' || ID_Resp_Conf_Reserva "
                       "FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Pedido_Venda = 20"),
              "200/6/S/1");
    EXPECT_EQ(servidor("SELECT ID_Status_Expedicao || '/' || ID_Lote || '/' || ID_Almoxarifado || '/' || Quantidade_Liberada || '/' || "
                       "Ordem_de_Expedicao_Emitida FROM PR_Expedicao WHERE ID_Ordem_Separacao = 9"),
              "1/200/6/4.5/N");
}

// The fixture has no concluded order, so the first block concludes order 9 through the window
// itself, and the reversal works on the real results of a conclusion. The second window then reads
// the order in its new status, where the reversing button is visible.
TEST_F(OrdemSeparacao, Reverse_AsksTheReason_ThenUndoesTheConclusion)
{
    {
        auto w = abrirOrdem(9);
        messages.expect(Confirmation, "Esta Ordem de Separação será Concluída.\rConfirma a Operação?", Answer::Yes)
            .expect(Confirmation, "Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?", Answer::No);
        click(w.get(), "btnConcluir");
    }
    auto w = abrirOrdem(9);
    ASSERT_TRUE(w->btnCancelar_OS->isVisible());
    // A reason made of blanks counts as no reason, so it is trimmed before the test. The refusal
    // ends the operation, and the user has to start again from the button and the question.
    messages.expect(Confirmation, "Esta Ordem de Separação será Cancelada.\rConfirma a Operação?", Answer::Yes)
        .expectInput("Informe o motivo :", QString("   "))
        .expect(Information, "Deve ser informado o motivo do cancelamento!");
    click(w.get(), "btnCancelar_OS");
    messages.expect(Confirmation, "Esta Ordem de Separação será Cancelada.\rConfirma a Operação?", Answer::Yes)
        .expectInput("Informe o motivo :", QString("Cliente adiou"));
    click(w.get(), "btnCancelar_OS");
    EXPECT_EQ(servidor("SELECT ID_Status_Ordem_Separacao || '/' || Motivo_Cancelamento FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 9"),
              "4/Cliente adiou");
    // The 4,5 comes back to the parent lot: 25,5 + 4,5 = 30, the balance before the conclusion.
    // The expedition row is not deleted but kept with status 3, so its trace remains.
    EXPECT_EQ(servidor("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Lote = 100"), "30");
    EXPECT_EQ(servidor("SELECT ID_Status_Expedicao FROM PR_Expedicao WHERE ID_Ordem_Separacao = 9"), "3");
    EXPECT_TRUE(w->btnDados_Cancelamento->isEnabled());
}

// The session user has the needed behaviours, so what stops the change of order 12 is that user 5
// included it. The default list hides that order; opening it by number is how the test gets there.
TEST_F(OrdemSeparacao, EditAndDelete_RefusedToWhoDidNotIncludeTheOrder)
{
    auto w = abrirOrdem(12);
    messages.expect(Information, "O usuário logado atualmente não tem permissão para alterar Ordens de Separação.");
    click(w.get(), "btnAlterar");
    messages.expect(Information, "O usuário logado atualmente não tem permissão para excluir Ordens de Separação.");
    click(w.get(), "btnExcluir");
    // Order 7 was included by the session user and is open, so it passes the check on the user and
    // stops at the next one: it still has item 1. Items must go first, each through its own
    // delete.
    auto x = abrirOrdem(7);
    messages.expect(Information, "Antes de excluir uma Ordem de Separação é necessário excluir todos os seus Itens.");
    click(x.get(), "btnExcluir");
}

// The dialog does not run the search; it leaves the finished select in Sentenca_SQL for its
// caller. Each block builds a new dialog, so no criterion carries over from the previous one.
TEST_F(OrdemSeparacao, Search_BuildsTheSelectOfItsCriteria)
{
    {
        TfrmProcura_PR_Ordem_Separacao p(&session.main());
        showWindow(&p);
        messages.expect(Information, "Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos.");
        click(&p, "btnFiltrar");
        // An empty string is how the dialog tells its caller that no criterion was given. The
        // window takes it as a return to its default list, tested further down.
        EXPECT_EQ(p.Sentenca_SQL, "");
    }
    {
        TfrmProcura_PR_Ordem_Separacao p(&session.main());
        showWindow(&p);
        // Leaving the field normalises what was typed: the series becomes a capital letter and the
        // number is padded to six digits, so a12 turns into A000012, and the description of the
        // lot is looked up. The select then uses series and number as separate conditions, as they
        // are stored.
        typeText(&p, "edtLote_Pai", "a12");
        leave(p.edtLote_Pai);
        EXPECT_EQ(p.edtLote_Pai->text(), "A000012");
        EXPECT_EQ(p.edtDescricao_Lote_Pai->text(), "BOBINA");
        click(&p, "btnFiltrar");
        EXPECT_TRUE(p.Sentenca_SQL.contains("I.Serie_Lote = 'A' and I.ID_Lote = 12")) << p.Sentenca_SQL.toStdString();
    }
    {
        TfrmProcura_PR_Ordem_Separacao p(&session.main());
        showWindow(&p);
        // The chosen final day counts in full. The limit is written as 23:59:59 because
        // Data_Inclusao_OS holds a time as well; compared with the bare date, an order included at
        // 08:00 on the last day would be left out.
        p.dtpInclusao_Final->setDate(QDate(2016, 1, 31));
        click(&p, "btnFiltrar");
        EXPECT_EQ(p.Sentenca_SQL, "Select A.* From PR_Ordem_Separacao A Where A.ID_Empresa = 1 and A.Data_Inclusao_OS <= '20160131 23:59:59'"
                                  " Order By A.ID_Ordem_Separacao");
    }
    {
        TfrmProcura_PR_Ordem_Separacao p(&session.main());
        showWindow(&p);
        // The refusal comes on leaving the field, before any filtering; the fixture has no lot in
        // series Z.
        messages.expect(Information, "Lote Inválido!");
        typeText(&p, "edtLote_Filho", "Z0");
        leave(p.edtLote_Filho);
    }
}

TEST_F(OrdemSeparacao, SearchFromTheWindow_NoCriterionGoesBackToTheDefaultList)
{
    auto w = abrir<TfrmPR_Ordem_Separacao>();
    Modals modals;
    modals.expect<TfrmProcura_PR_Ordem_Separacao>("TfrmProcura_PR_Ordem_Separacao", [](TfrmProcura_PR_Ordem_Separacao &p) {
        // With 04/01/2016 as the last day, order 9, included that day at 08:00, is still listed,
        // while order 10 of 05/01 and order 11 of 01/02 drop out.
        p.dtpInclusao_Final->setDate(QDate(2016, 1, 4));
        click(&p, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao, "ID_Ordem_Separacao"), QStringList({"7", "8", "9"}));
    modals.expect<TfrmProcura_PR_Ordem_Separacao>("TfrmProcura_PR_Ordem_Separacao", [](TfrmProcura_PR_Ordem_Separacao &p) {
        click(&p, "btnFiltrar");
    });
    messages.expect(Information, "Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos.");
    click(w.get(), "btnFiltrar");
    // The empty select leads back to the same five orders the window shows when opened from the
    // menu, so order 12 of user 5 is again not among them.
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Separacao, "ID_Ordem_Separacao"), QStringList({"7", "8", "9", "10", "11"}));
}

// The tree is fed by an XML text instead of the server, which lets the test use an item number of
// four digits and a fractional quantity, the values most easily cut wrongly when the node's data
// are taken apart again.
TEST_F(OrdemSeparacao, DeliveryPicker_ReturnsTheNodesValues_ItemNodeStaysOpen)
{
    TfrmProcura_Item_PV_Ordem_Separacao p(&session.main());
    p.XML_Arvore_de_Itens_Entrega = QStringLiteral(
        "<itens><item><id_pedido_venda_item>1000</id_pedido_venda_item><descr_pedido_venda_item>Item 1000</descr_pedido_venda_item>"
        "<entrega><data_entrega>05/01/2016</data_entrega><qtde_pendente_pv_item_entrega>12,5</qtde_pendente_pv_item_entrega>"
        "<descricao_entrega>05/01/2016 - 12,500</descricao_entrega></entrega></item></itens>");
    showWindow(&p);
    // The list holds one entry for each tree node. An item node has its number alone; a delivery
    // node has item, date and quantity joined without separators: 1000, 05/01/2016 and 12,5 give
    // 100005/01/201612,5.
    EXPECT_EQ(p.lboxPedidos_OS, QStringList({"1000", "100005/01/201612,5"}));
    messages.expect(Information, "O item selecionado não é uma Data de Entrega de Item de Venda.");
    selectText(p.TreePedidos_OS, "Item 1000");
    // An item node has no date or quantity to return, so a double click on it gives the message
    // and the dialog stays open for another choice.
    doubleClickCurrent(p.TreePedidos_OS);
    EXPECT_TRUE(p.isVisible());
    selectText(p.TreePedidos_OS, "05/01/2016 - 12,500");
    doubleClickCurrent(p.TreePedidos_OS);
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.ID_Pedido_Venda_Item_Retorno, 1000);
    EXPECT_EQ(p.Data_Entrega_PV_Item_Retorno.date(), QDate(2016, 1, 5));
    // The quantity arrives with a decimal comma and is returned as a number, so its text form here
    // has a point. Code that compared the two as text would not find them equal.
    EXPECT_EQ(p.Qtde_Pendente_PV_Item_Entrega_Retorno.toString(), "12.5");
}

// Both registers are reached through the registry by class name alone, so a wrong registration
// shows up here. In the item register the user types the code: 3 is taken because the fixture
// already uses 1 and 2.
TEST_F(OrdemSeparacao, StatusRegisters_OpenByClassName_ItemCodeTyped)
{
    Modals modals;
    modals.expect<TfrmPR_Status_Ordem_Separacao>("TfrmPR_Status_Ordem_Separacao", [](TfrmPR_Status_Ordem_Separacao &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Status de Separação");
        EXPECT_EQ(coluna(w.cdsCadastro, "Descr_Status_Ordem_Separacao"),
                  QStringList({"Não Finalizada", "Finalizada", "Concluída", "Cancelada"}));
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Status_Ordem_Separacao"), nullptr);
    modals.expect<TfrmPR_Status_Ordem_Separacao_Item>("TfrmPR_Status_Ordem_Separacao_Item", [](TfrmPR_Status_Ordem_Separacao_Item &w) {
        click(&w, "btnIncluir");
        typeText(&w, "dbedtID_Status_OS_Item", "3");
        typeText(&w, "dbedtDescr_Status_OS_Item", "Revisada");
        click(&w, "btnconfirmar");
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Status_Ordem_Separacao_Item"), nullptr);
    EXPECT_EQ(servidor("SELECT Descr_Status_OS_Item FROM PR_Status_Ordem_Separacao_Item WHERE ID_Status_OS_Item = 3"), "Revisada");
}

// The window's checks rely on what it read earlier, so the server must repeat them on saving. Both
// halves try to move order 11 from sales order 20 to 22, and both must leave 20 in the table.
TEST_F(OrdemSeparacao, Server_RefusesAChangeByAnotherUser_AndASaveWithoutTheRight)
{
    auto w = abrirOrdem(11);
    // The order passed to another planner after the window read it: only its includer changes it.
    session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Resp_Inclusao = 5 WHERE ID_Ordem_Separacao = 11");
    click(w.get(), "btnAlterar");
    // The field is set directly, past the picker and its check for open orders, so that the change
    // reaches the server's own rules.
    w->cdsPR_Ordem_Separacao.fieldByName("ID_Pedido_Venda")->setAsInteger(22);
    // Two messages come from one refused save: first the server's reason, then the window's note
    // that the changes were not made.
    messages.expect(Information, "O usuário logado atualmente não tem permissão para alterar Ordens de Separação.")
        .expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Pedido_Venda FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 11"), "20");
    // The refused change is still pending in the window; cancelling it leaves edit mode, so the
    // second half can start from the stored values.
    click(w.get(), "btnCancelar");

    // The order goes back to user 1, so this time the person is right and the behaviour is
    // missing. The window was opened while the right still existed and lets the edit begin; the
    // server looks at the rights again on saving. The refusal comes as an Error, not as
    // Information like the ones above.
    session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Resp_Inclusao = 1 WHERE ID_Ordem_Separacao = 11;"
                        "DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 23");
    click(w.get(), "btnAlterar");
    w->cdsPR_Ordem_Separacao.fieldByName("ID_Pedido_Venda")->setAsInteger(22);
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT ID_Pedido_Venda FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = 11"), "20");
}

TEST_F(OrdemSeparacao, PrintAndLabels_FollowTheStatus)
{
    // Order 7 is still open, and an order in that status is neither printed nor has labels to
    // print again. Order 8, finalised, gets as far as the preview.
    auto w = abrirOrdem(7);
    messages.expect(Information, "Status da O.S. não permite a impressão, verifique!");
    click(w.get(), "btnImprimir");
    EXPECT_FALSE(w->btnReimprimir_Etiquetas->isEnabled());
    auto f = abrirOrdem(8);
    Modals modals;
    // The page models are taken inside the handlers, while each preview is still open, and
    // examined after the previews have been closed.
    vx::report::PageModel folha, pendentes;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        folha = p.model();
        reject(p);
    });
    click(f.get(), "btnImprimir");
    EXPECT_EQ(folha.pageCount(), 0) << "its sales-order items have no packaging: nothing prints";
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        pendentes = p.model();
        reject(p);
    });
    click(f.get(), "btn_Relatorio_de_Ordem_de_Separacao_Pendente");
    ASSERT_EQ(pendentes.pageCount(), 1);
    // The pending report is not limited to order 8, on which the window was opened. It has one
    // line per item of the finalised orders, written as order and two-digit item: two of order 8
    // and one of order 9. Orders 7 and 10 have items too, but are still open.
    EXPECT_EQ(pendentes.page(0).texts("qrdbOS"), (QStringList{"8/01", "8/02", "9/01"}));
}

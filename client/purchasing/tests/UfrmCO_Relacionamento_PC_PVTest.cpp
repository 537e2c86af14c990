// The links of a purchase order to sales orders: the stored links with their date and customer,
// an approved order added through the search, one in another status removed as invalid, nothing
// stored before "Confirmar", the removal of an empty list, and the server's own check.

#include "client/purchasing/UfrmCO_Pedido.h"
#include "client/purchasing/UfrmCO_Relacionamento_PC_PV.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/WindowRegistry.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Purchase order 12 (status 1) links sales order 501; 502 is approved too, 503 is not; order
// 13 is finalised (status 2).
const QString kVinculosFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (7, 1, 'Forjaria Alfa Ltda', 'Alfa'),
  (8, 1, 'Metalúrgica Gama', 'Metalúrgica Gama');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, Data_Emissao_PV) VALUES
  (501, 1, 7, 9, '2025-03-01 09:30:00'), (502, 1, 8, 9, '2025-03-02 10:00:00'), (503, 1, 8, 3, '2025-03-03 11:00:00');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, ID_Terceiro, ID_Resp_Incl_Pedido_Compra,
  Valor_Total_Pedido_Compra) VALUES (12, 1, 1, 1, 8, 1, 10), (13, 1, 1, 2, 8, 1, 10);
INSERT INTO CO_Status_Pedido_Item (ID_CO_Status_Pedido_Item, Descr_CO_Status_Pedido_Item) VALUES (1, 'Pendente');
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, Preco_Pedido) VALUES (12, 1, 1, 10);
INSERT INTO CO_Relacionamento_PC_PV (ID_Pedido_Compra, ID_Pedido_Venda) VALUES (12, 501);
)");

// Fixture for the link window. Tests work at two levels: the window's dataset cdsPedido_Vinculo,
// which holds pending rows, and the rows stored on the server, read by SQL through servidor().
// Comparing the two shows when a change leaves the client.
class VinculosPC : public RegistroTeste {
protected:
    VinculosPC() : RegistroTeste(kVinculosFixture) { session.server.grant({"CO_Cadastro_Pedido_Compra"}); }

    std::unique_ptr<TfrmCO_Relacionamento_PC_PV> abrirVinculos(int pedido)
    {
        // The main window is the parent, yet the unique_ptr owns the window. The local pointer
        // dies at the end of the test body, before the fixture's session, so the parent still
        // exists when the child is destroyed.
        auto w = std::make_unique<TfrmCO_Relacionamento_PC_PV>(&session.main());
        // Both values go in as properties before the window is shown, the same two names that the
        // purchase order window passes in the last but one test.
        w->setProperty("ID_Pedido_Compra", pedido);
        w->setProperty("edtFornecedor_Vinculo", QStringLiteral("Usina Norte"));
        showWindow(w.get());
        return w;
    }

    // The sales order search answers with the given order.
    void procurar(TfrmCO_Relacionamento_PC_PV &w, int pedido)
    {
        // The handler is registered before the action is triggered because the search runs modally
        // inside trigger(). The order number is captured by value, while recebidas is filled for
        // the caller to compare afterwards.
        modals.expect<QDialog>("TfrmProcura_Pedido_Venda", [&, pedido](QDialog &j) {
            recebidas = Propriedades_Recebidas(j, {"Flag_Grid", "dblkpID_Status_Pedido.KeyValue", "dblkpID_Status_Pedido.Enabled"});
            // The chosen order travels back through this property of the dialog; the link window
            // reads it once the search has closed.
            j.setProperty("ID_Pedido_Retorno", pedido);
        });
        // Callers press btnAdicionar first, since the action is disabled while the window is only
        // browsing.
        w.menuProcura_Pedido_Vinculado->trigger();
        modals.verify();
    }

    // Takes the place of the real search for the whole test, so that procurar() decides the answer
    // and no search screen has to be operated.
    JanelaSubstituta procura{QStringLiteral("TfrmProcura_Pedido_Venda")};
    Modals modals;
    QStringList recebidas;
};

} // namespace

TEST_F(VinculosPC, ShowsTheStoredLinks_AddsAnApprovedOrder_OnlyOnConfirm)
{
    auto w = abrirVinculos(12);
    EXPECT_EQ(w->windowTitle(), "Pedidos Vinculados");
    EXPECT_EQ(w->edtID_Pedido_Compra->text(), "12");
    EXPECT_EQ(w->edtFornecedor_Vinculo->text(), "Usina Norte");
    EXPECT_EQ(coluna(w->cdsPedido_Vinculo, "Razao_Social"), QStringList({"Forjaria Alfa Ltda"}));
    // The stored 2025-03-01 09:30:00 is shown with the day first.
    EXPECT_EQ(coluna(w->cdsPedido_Vinculo, "Data_Emissao_PV"), QStringList({"01/03/2025 09:30:00"}));
    EXPECT_FALSE(w->menuProcura_Pedido_Vinculado->isEnabled());
    click(w.get(), "btnAdicionar");
    EXPECT_TRUE(w->btnGravar->isEnabled());
    EXPECT_FALSE(w->btnAlterar->isEnabled());
    procurar(*w, 502);
    // The search is opened with status 9 preset and locked. That is the status of orders 501 and
    // 502 in the fixture, while 503 has status 3.
    EXPECT_EQ(recebidas, QStringList({"Flag_Grid=true", "dblkpID_Status_Pedido.KeyValue=9", "dblkpID_Status_Pedido.Enabled=false"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Relacionamento_PC_PV"), "1"); // nothing stored yet
    click(w.get(), "btnGravar");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Relacionamento_PC_PV WHERE ID_Pedido_Compra = 12 AND ID_Pedido_Venda = 502"), "1");
    // The list after saving holds the old link and the new one, and the window is back in browsing
    // with its save button off.
    EXPECT_EQ(coluna(w->cdsPedido_Vinculo, "ID_Pedido_Venda"), QStringList({"501", "502"}));
    EXPECT_FALSE(w->btnGravar->isEnabled());
}

TEST_F(VinculosPC, AnOrderNotApproved_IsInvalidAndItsRowRemoved_CancelStoresNothing)
{
    auto w = abrirVinculos(12);
    click(w.get(), "btnAdicionar");
    // Expected before procurar(), because the message appears while the action is still running.
    // The search here hands back 503 in spite of its locked status, so the refusal must come from
    // the link window itself.
    messages.expect(Information, "Pedido Inválido!");
    procurar(*w, 503);
    messages.verify();
    EXPECT_EQ(coluna(w->cdsPedido_Vinculo, "ID_Pedido_Venda"), QStringList({"501"}));
    w->menuElimina_Pedido_Vinculado->trigger(); // the stored link, pending
    // The only row is gone from the client, but the server still has it, as the count of 1 at the
    // end shows. This also sets up the empty list for the next removal.
    EXPECT_TRUE(w->cdsPedido_Vinculo.isEmpty());
    messages.expect(Information, "Não existem pedidos a serem eliminados!");
    w->menuElimina_Pedido_Vinculado->trigger();
    messages.verify();
    click(w.get(), "btnCancelar");
    // Cancelling brings back the stored link 501 that was removed without being saved.
    EXPECT_EQ(coluna(w->cdsPedido_Vinculo, "ID_Pedido_Venda"), QStringList({"501"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Relacionamento_PC_PV"), "1");
}

TEST_F(VinculosPC, TheServerRefusesALinkNotApproved_AndAFinalisedOrderWithoutBehaviour19)
{
    // Sends the insertion straight to the server's provider, passing by the window and its checks,
    // so that the errors returned are the server's own.
    const auto inserir = [&](int compra, int venda) {
        return session.main().Conexao()->apply({QStringLiteral("SCO"), QStringLiteral("dspCO_Relacionamento_PC_PV"), 0,
                                                {{vx::DeltaAction::Insert, {},
                                                  {{QStringLiteral("ID_Pedido_Compra"), vx::Value(compra)},
                                                   {QStringLiteral("ID_Pedido_Venda"), vx::Value(venda)}}}}});
    };
    const vx::ApplyResult invalido = inserir(12, 503);
    ASSERT_EQ(invalido.errors.size(), 1u);
    EXPECT_EQ(invalido.errors[0].message, "Pedido Inválido!");
    // Sales order 502 is approved, so the status of purchase order 13 is the only ground left for
    // a refusal.
    const vx::ApplyResult finalizado = inserir(13, 502);
    ASSERT_EQ(finalizado.errors.size(), 1u);
    EXPECT_EQ(finalizado.errors[0].message, "Usuário não tem permissão para vincular Pedidos de Venda a Pedidos de Compra finalizados!");
    // With behaviour 19 the very same insertion goes through.
    session.server.grant({}, {19});
    EXPECT_TRUE(inserir(13, 502).errors.empty());
    // The fixture's link 12-501 plus the new 13-502 make 2; the two refused insertions left no
    // row.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Relacionamento_PC_PV"), "2");
}

TEST_F(VinculosPC, TheOrderWindowOpensItWithTheOrderAndItsSupplier)
{
    // Must exist before the button is clicked, so that the order window opens this replacement and
    // its properties can be read.
    JanelaSubstituta vinculos(QStringLiteral("TfrmCO_Relacionamento_PC_PV"));
    TfrmCO_Pedido pedido(&session.main());
    showWindow(&pedido);
    // The rest depends on the window standing on order 12, since the number and supplier passed on
    // are those of the current row; hence an ASSERT.
    ASSERT_EQ(pedido.cdsCO_Pedido.fieldByName("ID_Pedido_Compra")->asInteger(), 12);
    // isVisibleTo asks about the button relative to the order window, whether or not that window
    // itself is on screen.
    ASSERT_TRUE(pedido.btnPedido_Venda_Vinculado->isVisibleTo(&pedido));
    QStringList props;
    modals.expect<QDialog>("TfrmCO_Relacionamento_PC_PV",
                           [&](QDialog &j) { props = Propriedades_Recebidas(j, {"ID_Pedido_Compra", "edtFornecedor_Vinculo"}); });
    click(&pedido, "btnPedido_Venda_Vinculado");
    modals.verify();
    EXPECT_EQ(props, QStringList({"ID_Pedido_Compra=12", "edtFornecedor_Vinculo=Metalúrgica Gama"}));
}

TEST_F(VinculosPC, ClosingWithPendingRows_SendsNothing)
{
    auto w = abrirVinculos(12);
    click(w.get(), "btnAdicionar");
    procurar(*w, 502);
    ASSERT_EQ(coluna(w->cdsPedido_Vinculo, "ID_Pedido_Venda"), QStringList({"501", "502"}));
    w->close();
    // The window is destroyed before the checks, so that a request sent on closing or on
    // destruction would be counted too.
    w.reset();
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Relacionamento_PC_PV"), "1");
}

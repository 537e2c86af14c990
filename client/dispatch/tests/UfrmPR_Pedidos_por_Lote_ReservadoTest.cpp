// The reservations editor of a lot position: the display, the confirm checks in order, the
// free quantity of a new and of a changed reservation, the change and delete refusals, the
// deactivation stamp, the delivery search, the label, and the list that opens it.

#include "client/dispatch/UfrmPR_Pedidos_por_Lote_Reservado.h"
#include "client/dispatch/UfrmPR_Reserva_Pedido_Venda_Item_Entrega.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"

#include <QLabel>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1 is third party 300 (same CNPJ), in São Paulo like its customers 1 and 2. Lot C5
// (own, product 46 in tonnes) holds 12,5 in warehouse 3, reserved by order 800 (2, confirmed),
// 801 (4) and 802 (1,5, inactive, deactivated by Bruno): 6,5 free. It also holds 5 in
// warehouse 2. S1 is a by-product lot and T9 belongs to third party 400. Order 803 has no
// reservation yet; 806 is a processing-service order.
const QString kPedidosLoteFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, Codigo_Estado, ID_Pais, ID_Terceiro_Empresa_Atual) VALUES (1, '11222333000181', 35, 55, 300);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Codigo_Estado) VALUES
  (300, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '11222333000181', 35),
  (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda', '55666777000190', 35),
  (2, 1, 'Usina Sul', 'Usina Sul SA', '99888777000121', 35),
  (400, 1, 'Terceiro', 'Terceiro Ltda', '44555666000103', 35);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Ana Souza', 'ana'), (5, 'Bruno Lima', 'bruno');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto) VALUES (11, 1, 1), (30, 1, 6);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto) VALUES
  (46, 1, 11, 'TON', 'BOBINA'), (7, 1, 30, 'TON', 'SUCATA');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (2, 'EM PROCESSO'), (3, 'PRODUTO ACABADO');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Origem_Compra) VALUES
  (1, 'C', 5, 46, 'BOBINA 2,00 X 1200', 300, 1), (1, 'S', 1, 7, 'SUCATA', 300, 1), (1, 'T', 9, 46, 'BOBINA DE TERCEIRO', 400, 1);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'C', 5, 3, 300, 12.5), (1, 'C', 5, 2, 300, 5), (1, 'S', 1, 3, 300, 10), (1, 'T', 9, 3, 400, 10);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda, ID_Origem_Compra) VALUES
  (800, 1, 1, 9, 1, 1), (801, 1, 2, 9, 1, 1), (802, 1, 2, 9, 1, 1), (803, 1, 1, 9, 1, 1), (806, 1, 1, 9, 6, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto) VALUES
  (800, 1, 1, 46), (801, 1, 1, 46), (802, 1, 1, 46), (803, 1, 1, 46), (806, 1, 1, 46);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV) VALUES
  (800, 1, '2026-02-10 00:00:00', 5), (801, 1, '2026-02-12 00:00:00', 8), (802, 1, '2026-02-14 00:00:00', 2),
  (803, 1, '2026-02-20 00:00:00', 9), (806, 1, '2026-02-22 00:00:00', 3);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm, Data_Desativacao_Reserva,
  ID_Resp_Desativacao_Reserva) VALUES
  (1, 800, 1, '2026-02-10 00:00:00', 'C', 5, 3, 300, 2, 'S', 'S', NULL, NULL),
  (1, 801, 1, '2026-02-12 00:00:00', 'C', 5, 3, 300, 4, 'S', 'N', NULL, NULL),
  (1, 802, 1, '2026-02-14 00:00:00', 'C', 5, 3, 300, 1.5, 'N', 'N', '2026-01-05 08:00:00', 5);
)");

// Every test runs on a freshly seeded session, so saved reservations do not leak from one test to
// the next. A test opens the editor on a reservation key, drives it through its buttons, and then
// compares both the window and the rows on the server.
class PedidosLote : public ::testing::Test {
protected:
    // Behaviours 12 and 38 are part of the seed, so the user already has them when the first
    // window opens.
    PedidosLote() : session(kPedidosLoteFixture + Comportamentos_Usuario({12, 38}), 1, 1)
    {
        session.server.grant({"VD_Pedido_Venda"});
    }

    // The defaults name reservation 801, the second of the three, so a test that opens the editor
    // without an order starts on an active, unconfirmed reservation of 4.
    std::unique_ptr<TfrmPR_Pedidos_por_Lote_Reservado> editor(const char *serie, qint64 lote, int almoxarifado, qint64 terceiro,
                                                               int pedido = 801, const QDate &entrega = QDate(2026, 2, 12))
    {
        // The key travels as dynamic properties, all set before showWindow, because the display
        // positions on the delivery and has to find them there. A property set later would come
        // after that positioning.
        auto w = std::make_unique<TfrmPR_Pedidos_por_Lote_Reservado>(&session.main());
        w->setProperty("Serie_Lote", QString::fromLatin1(serie));
        w->setProperty("ID_Lote", lote);
        w->setProperty("ID_Almoxarifado", almoxarifado);
        w->setProperty("ID_Terceiro", terceiro);
        w->setProperty("ID_Pedido_Venda", pedido);
        w->setProperty("ID_Pedido_Venda_Item", 1);
        w->setProperty("Data_Entrega_Item_PV", QDateTime(entrega, QTime(0, 0)));
        // Customer 2 is passed whatever order was asked for. The display tests rely on this: for
        // order 800 the window must show customer 1, which proves that the name comes from the
        // order and not from these two properties.
        w->setProperty("ID_Cliente", 2);
        w->setProperty("Cliente", "Usina Sul");
        showWindow(w.get());
        return w;
    }

    // A new reservation for the delivery of order `pedido`, as the delivery search leaves it.
    static void incluir(TfrmPR_Pedidos_por_Lote_Reservado &w, int pedido, const QDate &entrega, const char *quantidade)
    {
        // The click has to come first: it puts the dataset into insert state and enables the
        // quantity, which is disabled while browsing. The helper stops before confirming, so the
        // caller can register an expected message and then press btnconfirmar itself.
        click(&w, "btnIncluir");
        vx::ClientDataSet &ds = w.cdsVD_Pedido_Item_Entrega_Reserva;
        ds.fieldByName("ID_Pedido_Venda")->setAsInteger(pedido);
        ds.fieldByName("ID_Pedido_Venda_Item")->setAsInteger(1);
        ds.fieldByName("Data_Entrega_Item_PV")->setAsDateTime(QDateTime(entrega, QTime(0, 0)));
        // The quantity goes through the edit as typed text with a decimal comma, unlike the key
        // fields, which are written straight to the dataset.
        replaceText(w.edtQuantidade, QString::fromLatin1(quantidade));
    }

    QString servidor(const QString &sql) { return session.server.value(sql); }
    // Reads the stored row and not the window's dataset, so an edit that was never applied does
    // not show. Columns are joined with a bar, giving for example "4|S" for order 801. The query
    // names neither lot nor delivery; it yields one value because an order here has at most one
    // reservation in warehouse 3.
    QString reserva(int pedido, const char *colunas = "Quantidade_Reservada_PV || '|' || Reserva_Ativa")
    {
        return servidor(QStringLiteral("SELECT %1 FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Pedido_Venda = %2 AND ID_Almoxarifado = 3")
                            .arg(QString::fromLatin1(colunas))
                            .arg(pedido));
    }

    // Declared ahead of the two hooks, so it is built before them and destroyed after them.
    // Windows are locals of the tests and are gone before any of the three.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// One confirm attempt: the lot key opens the editor, the order and delivery go into the new
// reservation, and the message decides the expected outcome.
struct PedidosLoteConfirmacao {
    const char *nome;
    const char *serie;
    qint64 lote;
    int almoxarifado;
    qint64 terceiro;
    int pedido;
    QDate entrega;
    const char *quantidade;
    // An empty text also switches the other expectations: one stored row and a dataset that has
    // left insert state, instead of no row and an insert still open.
    const char *mensagem; // "" when it saves
};

// Joins the seeded session and its helpers with the case parameter, so the table of cases runs
// with the same lots and orders as the plain tests.
class PedidosLoteConfirma : public PedidosLote, public ::testing::WithParamInterface<PedidosLoteConfirmacao> {};

} // namespace

// Opening must land on the requested delivery, and the descriptive edits must then follow the
// current row as the cursor moves.
TEST_F(PedidosLote, Exibicao_PosicionaNaEntregaEMostraOLoteEOCliente)
{
    auto w = editor("C", 5, 3, 300);
    EXPECT_EQ(w->windowTitle(), "Pedidos com quantidades reservadas do Lote");
    // The three include 802, which is inactive: the editor lists deactivated reservations too,
    // although they take nothing from the free quantity.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva.recordCount(), 3);
    // 801 is neither the first nor the last row, so a cursor left at either end by opening the
    // dataset would fail here.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva.fieldByName("ID_Pedido_Venda")->asInteger(), 801);
    EXPECT_EQ(w->edtLote->text(), "C000005");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "BOBINA 2,00 X 1200");
    EXPECT_EQ(w->edtTerceiro->text(), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(w->edtAlmoxarifado->text(), "PRODUTO ACABADO");
    EXPECT_EQ(w->lblCodigo_Unidade->text(), "TON");
    EXPECT_EQ(w->edtCliente->text(), "Usina Sul SA");
    EXPECT_EQ(w->edtResponsavel_Desativacao->text(), "");
    // Browsing leaves the quantity and the delivery search locked; they open with an insert or a
    // change.
    EXPECT_FALSE(w->edtQuantidade->isEnabled());
    EXPECT_FALSE(w->btnProcura_Pedido_Venda->isEnabled());
    // Order 802 is the one row with a deactivating user, number 5. The name has to appear through
    // the move alone, without reopening the window.
    ASSERT_TRUE(w->cdsVD_Pedido_Item_Entrega_Reserva.locate("ID_Pedido_Venda", vx::Value(802)));
    EXPECT_EQ(w->edtResponsavel_Desativacao->text(), "Bruno Lima");
    ASSERT_TRUE(w->cdsVD_Pedido_Item_Entrega_Reserva.locate("ID_Pedido_Venda", vx::Value(800)));
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda") << "the customer of the line's order";
}

TEST_P(PedidosLoteConfirma, VerificacoesEmOrdem)
{
    const PedidosLoteConfirmacao &c = GetParam();
    // The instances are named caso0, caso1 and so on, since googletest accepts no spaces or commas
    // in a parameter name. The trace brings the readable case name into a failure.
    SCOPED_TRACE(c.nome);
    auto w = editor(c.serie, c.lote, c.almoxarifado, c.terceiro);
    incluir(*w, c.pedido, c.entrega, c.quantidade);
    // The expectation is registered before the click because the message comes up while
    // btnconfirmar is being handled.
    if (c.mensagem[0])
        messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Orders 803 and 806 start without reservations, so the count is exactly what this confirm
    // wrote.
    const QString gravadas = servidor(QStringLiteral("SELECT Count(*) FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Pedido_Venda = %1").arg(c.pedido));
    EXPECT_EQ(gravadas, c.mensagem[0] ? "0" : "1");
    // A refusal must keep the insert open, so the user can correct the entry instead of typing it
    // again; a save must end it.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva.state() == vx::DataSetState::Insert, c.mensagem[0] != 0);
}

// The free quantity is 12,5 - 2 - 4 = 6,5, with the inactive 1,5 left out, so 6,5 saves and 6,501
// is refused. The cases about the kind of lot, warehouse or order ask for 1, which their balances
// of 10, 5, 10 and 6,5 free would cover, so the refusal can come from the rule under test and not
// from the quantity.
INSTANTIATE_TEST_SUITE_P(
    PedidosLote, PedidosLoteConfirma,
    ::testing::Values(
        PedidosLoteConfirmacao{"above the free 6,5", "C", 5, 3, 300, 803, QDate(2026, 2, 20), "6,501", "Qtde. excede o saldo do lote!"},
        PedidosLoteConfirmacao{"exactly the free quantity", "C", 5, 3, 300, 803, QDate(2026, 2, 20), "6,5", ""},
        PedidosLoteConfirmacao{"by-product lot", "S", 1, 3, 300, 803, QDate(2026, 2, 20), "1",
                               "O Sistema não permite que sejam efetuadas reservas em Lotes de Sub-Produto!"},
        PedidosLoteConfirmacao{"warehouse 2", "C", 5, 2, 300, 803, QDate(2026, 2, 20), "1",
                               "Lote alocado em Almoxarifado que não permite reserva!"},
        PedidosLoteConfirmacao{"another's lot on a sales order", "T", 9, 3, 400, 803, QDate(2026, 2, 20), "1",
                               "Lote não pertencente a empresa atual, o que exije que o P.V. seja de Serviços de Beneficiamento!!!"},
        PedidosLoteConfirmacao{"own lot on a processing order", "C", 5, 3, 300, 806, QDate(2026, 2, 22), "1",
                               "Lote pertence a empresa atual. Não é permitido que o mesmo seja aplicado a Pedidos de Venda de "
                               "Beneficiamento!!!"},
        PedidosLoteConfirmacao{"nothing reserved", "C", 5, 3, 300, 803, QDate(2026, 2, 20), "0", "A Quantidade fornecida é inválida."}),
    [](const ::testing::TestParamInfo<PedidosLoteConfirmacao> &i) { return "caso" + std::to_string(i.index); });

// A change may go up to the reservation's own quantity plus what is free: 4 + 6,5 = 10,5. Checking
// against 6,5 alone would refuse increases the lot can hold.
TEST_F(PedidosLote, Alteracao_AteOAnteriorMaisOLivre_UmMilesimoAMaisInvalido)
{
    auto w = editor("C", 5, 3, 300);
    click(w.get(), "btnAlterar");
    // The quantity held before the change is kept aside when editing starts, because the edit
    // overwrites the field and the limit still needs the old 4.
    EXPECT_EQ(w->Qtde_Lote_Antes_da_Alteracao, vx::Decimal(4));
    EXPECT_TRUE(w->edtQuantidade->isEnabled());
    EXPECT_TRUE(w->dbcmbReserva_Ativa->isEnabled());
    replaceText(w->edtQuantidade, "10,501");
    messages.expect(Information, "A Quantidade fornecida é inválida.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // After the refusal the cursor is back in the quantity and the change is still open, which is
    // why the second value can be typed without pressing btnAlterar again.
    EXPECT_TRUE(w->edtQuantidade->hasFocus());
    EXPECT_EQ(reserva(801), "4|S");
    replaceText(w->edtQuantidade, "10,5");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    // With 10,5 here and 2 for order 800 the whole balance of 12,5 is reserved. The server text
    // uses a decimal point, the edit a comma.
    EXPECT_EQ(reserva(801), "10.5|S");
    EXPECT_FALSE(w->edtQuantidade->isEnabled());
}

TEST_F(PedidosLote, Alteracao_ProntaOuEmSeparacaoRecusada_ExclusaoNunca)
{
    // The separation item repeats the complete key of reservation 801: order, item, delivery date,
    // lot, warehouse and third party. It is inserted before the editor opens.
    session.server.exec(QStringLiteral(
        "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao) VALUES (1, 1, 1);"
        "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"
        " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_OS_Item) VALUES"
        " (1, 1, 1, 801, 1, '2026-02-12 00:00:00', 'C', 5, 3, 300, 1);"));
    auto w = editor("C", 5, 3, 300);
    messages.expect(Information, "Reserva alocada em processo de separação não pode ser alterada!");
    click(w.get(), "btnAlterar");
    messages.verify();
    // Order 800 has no separation item but is confirmed, so the second refusal comes from
    // Reserva_Confirm and carries its own message.
    ASSERT_TRUE(w->cdsVD_Pedido_Item_Entrega_Reserva.locate("ID_Pedido_Venda", vx::Value(800)));
    messages.expect(Information, "Impossível alterar reserva de materiais prontos! Efetue o cancelamento da ordem de expedição");
    click(w.get(), "btnAlterar");
    messages.verify();
    // A refused change must not leave the dataset in edit state, otherwise the following delete
    // would start from a half-open change.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva.state(), vx::DataSetState::Browse);
    messages.expect(Information, "As Reservas não podem ser excluídas, somente desativadas!");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Count(*) FROM VD_Pedido_Item_Entrega_Reserva"), "3");
}

TEST_F(PedidosLote, Desativacao_CarimboEmSegundosENome_ReativacaoLimpa_ExpedicaoImpede)
{
    // The 700 milliseconds are deliberate: the stamp below must read 10:15:30, so the fraction is
    // cut off, neither stored nor rounded up to 31.
    FixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30, 700)));
    auto w = editor("C", 5, 3, 300);
    click(w.get(), "btnAlterar");
    escolher(w->dbcmbReserva_Ativa, "Não");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(reserva(801, "Reserva_Ativa || '|' || Data_Desativacao_Reserva || '|' || ID_Resp_Desativacao_Reserva"),
              "N|2026-03-02 10:15:30|1");
    EXPECT_EQ(w->edtResponsavel_Desativacao->text(), "Ana Souza");

    // While 801 is inactive its 4 already belongs to the free quantity, 12,5 - 2 = 10,5. Adding it
    // once more as the previous quantity would allow 14,5, more than the lot holds, so the value
    // kept aside must be zero.
    click(w.get(), "btnAlterar");
    EXPECT_EQ(w->Qtde_Lote_Antes_da_Alteracao, vx::Decimal()) << "an inactive reservation counts only the free quantity";
    escolher(w->dbcmbReserva_Ativa, "Sim");
    click(w.get(), "btnconfirmar");
    // COALESCE is needed because joining a NULL makes the whole text NULL, which would hide the
    // other columns. Reactivation must clear both the date and the user, not just the flag.
    EXPECT_EQ(reserva(801, "Reserva_Ativa || '|' || COALESCE(Data_Desativacao_Reserva, 'nulo') || '|' || COALESCE(ID_Resp_Desativacao_Reserva, 0)"),
              "S|nulo|0");
    EXPECT_EQ(w->edtResponsavel_Desativacao->text(), "");

    // The expedition holds the lot in warehouse 6 while the reservation is in warehouse 3, yet it
    // must block the deactivation: the link may not depend on the warehouse. The row is added with
    // the editor already open, so the check has to see the current server data.
    session.server.exec(QStringLiteral(
        "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao) VALUES (1, 1, 801, 1, '2026-02-12 00:00:00', 'C', 5, 6, 300, 1);"));
    click(w.get(), "btnAlterar");
    escolher(w->dbcmbReserva_Ativa, "Não");
    messages.expect(Information, "Lote vinculado a expedição! Não pode ser desativada a reserva!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(reserva(801, "Reserva_Ativa"), "S");
}

// The search window receives its restrictions as properties and hands the chosen delivery back the
// same way; the editor copies that key into the open insert.
TEST_F(PedidosLote, ProcuraEntrega_PedidosAprovadosEPreencheAEntrega)
{
    // Takes the place of the real search window under its class name, and has to exist before the
    // button asks for that class.
    JanelaSubstituta procura("TfrmProcura_Pedido_Venda");
    auto w = editor("C", 5, 3, 300);
    click(w.get(), "btnIncluir");
    QStringList recebido;
    modals.expect("TfrmProcura_Pedido_Venda", [&](QWidget &j) {
        // The names with a dot reach into a control of the window. Status 9, the approved orders,
        // must be preset and the control disabled, so the user cannot widen the search.
        recebido = Propriedades_Recebidas(j, {"Flag_Grid", "Flag_Select_Todos_Campos_Pedidos", "Flag_Listar_Entrega_na_Arvore",
                                              "dblkpID_Status_Pedido.KeyValue", "dblkpID_Status_Pedido.Enabled"});
        j.setProperty("ID_Pedido_Retorno", 803);
        j.setProperty("ID_Pedido_Item_Retorno", 1);
        j.setProperty("ID_Pedido_Item_Entrega_Retorno", QDateTime(QDate(2026, 2, 20), QTime(0, 0)));
    });
    click(w->btnProcura_Pedido_Venda);
    modals.verify();
    EXPECT_EQ(recebido, QStringList({"Flag_Grid=true", "Flag_Select_Todos_Campos_Pedidos=false", "Flag_Listar_Entrega_na_Arvore=true",
                                     "dblkpID_Status_Pedido.KeyValue=9", "dblkpID_Status_Pedido.Enabled=false"}));
    const vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega_Reserva;
    EXPECT_EQ(ds.fieldByName("ID_Pedido_Venda")->asInteger(), 803);
    EXPECT_EQ(ds.fieldByName("Data_Entrega_Item_PV")->asDateTime().date(), QDate(2026, 2, 20));
    // The editor was opened for customer 2; the name must change to the customer of order 803 as
    // soon as the delivery is filled in.
    EXPECT_EQ(w->edtCliente->text(), "Forjaria Alfa Ltda");
    replaceText(w->edtQuantidade, "1");
    click(w.get(), "btnconfirmar");
    // Neither the search nor the test supplies the flags or the third party: a new reservation
    // starts active and unconfirmed, and takes third party 300 from the lot key the editor was
    // opened with.
    EXPECT_EQ(reserva(803, "Quantidade_Reservada_PV || '|' || Reserva_Ativa || '|' || Reserva_Confirm || '|' || ID_Terceiro"), "1|S|N|300");
}

// The label belongs to the current row, so the same button is refused on inactive 802 and works
// after moving to active 800.
TEST_F(PedidosLote, Etiqueta_InativaRecusada_AtivaComAChaveDaReserva)
{
    JanelaSubstituta etiquetas("TImprimir_Etiquetas");
    auto w = editor("C", 5, 3, 300, 802, QDate(2026, 2, 14));
    messages.expect(Information, "Não existe reserva ativa para impressão da etiqueta de cliente!");
    click(w.get(), "btnImprimir");
    messages.verify();
    ASSERT_TRUE(w->cdsVD_Pedido_Item_Entrega_Reserva.locate("ID_Pedido_Venda", vx::Value(800)));
    QStringList recebido;
    modals.expect("TImprimir_Etiquetas", [&](QWidget &j) {
        recebido = Propriedades_Recebidas(j, {"ID_Empresa_Gerar_Etiquetas", "ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Serie_Lote", "ID_Lote",
                                              "ID_Almoxarifado", "ID_Terceiro"});
        // The date is compared as a typed value, apart from the list of texts, so the check does
        // not depend on how a date and time is written out.
        EXPECT_EQ(j.property("Data_Entrega_Item_PV").toDateTime().date(), QDate(2026, 2, 10));
    });
    click(w.get(), "btnImprimir");
    modals.verify();
    EXPECT_EQ(recebido, QStringList({"ID_Empresa_Gerar_Etiquetas=1", "ID_Pedido_Venda=800", "ID_Pedido_Venda_Item=1", "Serie_Lote=C",
                                     "ID_Lote=5", "ID_Almoxarifado=3", "ID_Terceiro=300"}));
}

// The list must learn that something was saved even though the editor is closed by rejecting it;
// the dialog result cannot serve as the signal.
TEST_F(PedidosLote, AbertoPelaLista_GravacaoMarcaAModificacao)
{
    TfrmPR_Reserva_Pedido_Venda_Item_Entrega lista(&session.main());
    // The quantities match the seeded lot: balance 12,5 and 6 reserved, the active 2 and 4.
    lista.setProperty("Lote", QVariantMap{{"Serie_Lote", "C"}, {"ID_Lote", 5}, {"ID_Almoxarifado", 3}, {"ID_Terceiro", 300},
                                          {"Saldo_Lote", "12.5"}, {"Qtde_Reservada", "6"}});
    showWindow(&lista);
    // The editor takes its key from the list's current row, so the cursor has to be on 801 before
    // the double click.
    ASSERT_TRUE(lista.cdsVD_Pedido_Item_Entrega_Reserva_Grid.locate("ID_Pedido_Venda", vx::Value(801)));
    modals.expect<TfrmPR_Pedidos_por_Lote_Reservado>("TfrmPR_Pedidos_por_Lote_Reservado", [&](TfrmPR_Pedidos_por_Lote_Reservado &e) {
        EXPECT_EQ(e.cdsVD_Pedido_Item_Entrega_Reserva.fieldByName("ID_Pedido_Venda")->asInteger(), 801);
        click(&e, "btnAlterar");
        replaceText(e.edtQuantidade, "5");
        click(&e, "btnconfirmar");
        // The callback runs while the editor is open modally; closing it here lets the double
        // click below return.
        e.reject();
    });
    lista.grdVD_Pedido_Item_Entrega_Reserva->onDoubleClick();
    modals.verify();
    EXPECT_TRUE(lista.property("Modificacoes_Efetuadas_na_Reserva").toBool());
    EXPECT_EQ(reserva(801), "5|S");
}

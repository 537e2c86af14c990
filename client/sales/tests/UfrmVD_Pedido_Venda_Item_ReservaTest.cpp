// The lot reservation window of a delivery: the confirm checks in order (imported material,
// ownership, by-products, warehouse, free balance), the quantity rule with and without
// behaviour 38, the deactivation stamp, the edit refusals (separation, ready material,
// expedition), the delete by order status with its stamp restored, and the label refusal.

#include "client/sales/UfrmVD_Pedido_Venda_Item_Reserva.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmFiltrar.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1 (São Paulo, its own third party 300). Customers: 1 in São Paulo, 2 in Minas Gerais.
// Orders, each with item 1 and a delivery of 8 on 10/06/2024: 701 type 1 to customer 1;
// 702 to customer 2 of imported material (origin 3); 703 to customer 2, national; 706 type 6
// (processing service) and 711 type 11 to customer 1; 709 approved (status 9).
// Lots of 20 in raw material: A1 own, A2 own and imported, A3 of third party 400, A4 of
// customer 1, S1 a by-product (group 6).
const QString kReservaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, Codigo_Estado, ID_Pais) VALUES (1, '11222333000144', 35, 55);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Codigo_Estado) VALUES
  (300, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '11222333000144', 35),
  (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda', '55666777000188', 35),
  (2, 1, 'Usina Norte', 'Usina Norte SA', '99888777000166', 31),
  (400, 1, 'Terceiro', 'Terceiro Ltda', '44555666000122', 35);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Bruno Lima', 'bruno');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto) VALUES (11, 1, 1), (30, 1, 6);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade) VALUES (10, 1, 11, 'KG'), (7, 1, 30, 'KG');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (2, 'Beneficiadores');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Origem_Compra) VALUES
  (1, 'A', 1, 10, 'TIRA A1', 300, 1), (1, 'A', 2, 10, 'TIRA A2', 300, 3), (1, 'A', 3, 10, 'TIRA A3', 400, 1),
  (1, 'A', 4, 10, 'TIRA A4', 1, 1), (1, 'S', 1, 7, 'SUCATA', 300, 1);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 1, 1, 300, 20), (1, 'A', 2, 1, 300, 20), (1, 'A', 3, 1, 400, 20), (1, 'A', 4, 1, 1, 20), (1, 'S', 1, 1, 300, 20),
  (1, 'A', 1, 2, 300, 20);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV,
  ID_Tipo_Pedido_Venda, ID_Origem_Compra) VALUES
  (701, 1, 1, 1, 1, 1, 1), (702, 1, 2, 1, 1, 1, 3), (703, 1, 2, 1, 1, 1, 1), (706, 1, 1, 1, 1, 6, 1), (711, 1, 1, 1, 1, 11, 1),
  (709, 1, 1, 9, 1, 1, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, ID_Status_Pedido_Item) VALUES
  (701, 1, 1, 10, 1), (702, 1, 1, 10, 1), (703, 1, 1, 10, 1), (706, 1, 1, 10, 1), (711, 1, 1, 10, 1), (709, 1, 1, 10, 1);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV) VALUES
  (701, 1, '2024-06-10 00:00:00', 8, 0), (702, 1, '2024-06-10 00:00:00', 8, 0), (703, 1, '2024-06-10 00:00:00', 8, 0),
  (706, 1, '2024-06-10 00:00:00', 8, 0), (711, 1, '2024-06-10 00:00:00', 8, 0), (709, 1, '2024-06-10 00:00:00', 8, 0);
)");

// By default the user is given behaviour 38, which lets a reservation exceed what the delivery
// still needs. Tests of the stricter quantity rule use ReservaPVSem38.
class ReservaPV : public ::testing::Test {
protected:
    // The extra SQL is appended to the common fixture and loaded with it, so a derived fixture can
    // change the user's behaviours without repeating the orders and lots.
    explicit ReservaPV(const QString &extra = Comportamentos_Usuario({38})) : session(kReservaFixture + extra, 1, 1)
    {
        session.server.grant({"VD_Pedido_Venda"});
    }

    std::unique_ptr<TfrmVD_Pedido_Venda_Item_Reserva> janela(int pedido, const char *serie = "", qint64 lote = 0, int almoxarifado = 0,
                                                              qint64 terceiro = 0, qint64 cliente = 1)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Item_Reserva>(&session.main());
        // Order, item and delivery date together identify the delivery, so they are set before
        // showWindow. Series, lot, warehouse and third party say which reservation to stand on;
        // left at their defaults, no lot is asked for.
        w->ID_Pedido_Venda = pedido;
        w->ID_Pedido_Venda_Item = 1;
        // The date is part of the delivery's key and must equal the stored '2024-06-10 00:00:00',
        // midnight included.
        w->Data_Entrega_Item_PV = QDateTime(QDate(2024, 6, 10), QTime(0, 0));
        // The default is customer 1 even for orders 702 and 703, which belong to customer 2. Their
        // imported-material checks still give the results for customer 2, so those go by the order
        // and not by this member.
        w->ID_Cliente = cliente;
        w->Serie_Lote = QString::fromLatin1(serie);
        w->ID_Lote = lote;
        w->ID_Almoxarifado = almoxarifado;
        w->ID_Terceiro = terceiro;
        showWindow(w.get());
        return w;
    }

    // A new reservation of a lot as the lot picker leaves it.
    static void incluir(TfrmVD_Pedido_Venda_Item_Reserva &w, const char *serie, qint64 lote, int almoxarifado, qint64 terceiro,
                        const char *quantidade, const char *livre = "20")
    {
        click(&w, "btnIncluir");
        vx::ClientDataSet &ds = w.cdsVD_Pedido_Item_Entrega_Reserva;
        // With an empty series the lot fields stay null, which gives a reservation confirmed
        // without a lot having been picked.
        if (serie[0]) {
            ds.fieldByName("Serie_Lote")->setAsString(QString::fromLatin1(serie));
            ds.fieldByName("ID_Lote")->setAsInteger(lote);
            ds.fieldByName("ID_Almoxarifado")->setAsInteger(almoxarifado);
            ds.fieldByName("ID_Terceiro")->setAsInteger(terceiro);
            // The free balance is not a field of the dataset. The lot picker would leave it in
            // this member, so writing the lot fields alone would not be enough. The default of 20
            // is the balance of the fixture lots.
            w.FQtde_Lote_Atual = vx::Decimal::fromString(QString::fromLatin1(livre));
        }
        // The quantity goes through the edit, as a user would type it, and with a decimal comma.
        replaceText(w.edtQuantidade, QString::fromLatin1(quantidade));
    }

    // Reads the server's own tables, so the tests check what was really saved and not what the
    // window still holds in memory.
    QString servidor(const QString &sql) { return session.server.value(sql); }
    // The count comes back as text, which is why the tests compare it with "0" and "1".
    QString reservas(int pedido)
    {
        return servidor(QStringLiteral("SELECT Count(*) FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Pedido_Venda = %1").arg(pedido));
    }

    ClientSession session;
    Messages messages;
    Modals modals;
};

// Same orders and lots, but without the addition of behaviour 38, so the quantity is held to the
// uncovered part of the delivery.
class ReservaPVSem38 : public ReservaPV {
protected:
    ReservaPVSem38() : ReservaPV(QString()) {}
};

// One attempt to confirm a reservation of 5. An empty series means that no lot is chosen, and the
// numbers after it are then zero.
struct CasoConfirmacaoReserva {
    int pedido;
    const char *serie;
    qint64 lote;
    int almoxarifado;
    qint64 terceiro;
    const char *mensagem; // "" when it saves
};

// Joins the fixture with the parameter interface, so the parameterised test can use janela,
// incluir and the message helper like the plain ones.
class ConfirmacaoReserva : public ReservaPV, public ::testing::WithParamInterface<CasoConfirmacaoReserva> {};

} // namespace

// The quantity of 5 is below both the 8 of the delivery and the 20 of the lot, so the quantity
// rule stays out of the way and each row meets the one check it is meant for.
TEST_P(ConfirmacaoReserva, VerificacoesEmOrdem_CadaUmaSozinha)
{
    const CasoConfirmacaoReserva &c = GetParam();
    // Without a lot, the processing order of no customer lets the checks reach the warehouse.
    auto w = c.serie[0] ? janela(c.pedido) : janela(c.pedido, "", 0, 0, 0, 0);
    EXPECT_EQ(w->windowTitle(), "Reserva de Material no Estoque para Item do Pedido de Venda");
    incluir(*w, c.serie, c.lote, c.almoxarifado, c.terceiro, "5");
    if (c.mensagem[0])
        messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnconfirmar");
    messages.verify();
    // A refusal must write nothing, while an accepted row leaves exactly one reservation for the
    // order.
    EXPECT_EQ(reservas(c.pedido), c.mensagem[0] ? "0" : "1");
    // After a refusal the dataset stays in edit so the user can correct the entry. It goes back to
    // browse when the save went through.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva.state() == vx::DataSetState::Browse, !c.mensagem[0]);
}

// For the out-of-state customer the lot must match the order's origin: 702 (origin 3) takes A2 and
// refuses A1, 703 refuses A2. Lot A3 of third party 400 is refused for sale 701, and also for
// service order 706, whose customer is 1; A4 belongs to that customer and passes. Order 711 may
// not use the company's own A1. S1 is refused as group 6, and A1 in warehouse 2 despite its
// balance of 20 there.
INSTANTIATE_TEST_SUITE_P(
    ReservaPV, ConfirmacaoReserva,
    ::testing::Values(
        CasoConfirmacaoReserva{702, "A", 1, 1, 300, "Para o PV selecionado é obrigatória a seleção de somente Lotes de Material Importado!!!"},
        CasoConfirmacaoReserva{702, "A", 2, 1, 300, ""},
        CasoConfirmacaoReserva{703, "A", 2, 1, 300, "O PV selecionado não pode conter Lotes de Material Importado!!!"},
        CasoConfirmacaoReserva{701, "A", 2, 1, 300, ""}, // within the state: no imported-material test
        CasoConfirmacaoReserva{701, "A", 3, 1, 400,
                        "Lote não pertencente a empresa atual, o que exije que o P.V. seja de Serviços de Beneficiamento ou Retorno sem "
                        "Condições!!!"},
        CasoConfirmacaoReserva{706, "A", 3, 1, 400, "Lote não pertencente a Empresa Atual e também não pertencente ao Cliente do Pedido de Venda!!!"},
        CasoConfirmacaoReserva{706, "A", 4, 1, 1, ""},
        CasoConfirmacaoReserva{711, "A", 1, 1, 300,
                        "Lote pertence a empresa atual. Não é permitido que o mesmo seja aplicado a Pedidos de Venda de Beneficiamento ou "
                        "Retorno Sem Condições!!!"},
        CasoConfirmacaoReserva{701, "S", 1, 1, 300, "O Sistema não permite que sejam efetuadas reservas em Lotes de Sub-Produto!"},
        CasoConfirmacaoReserva{701, "A", 1, 2, 300, "Lote alocado em Almoxarifado que não permite a reserva!"},
        CasoConfirmacaoReserva{706, "", 0, 0, 0, "Lote alocado em Almoxarifado que não permite a reserva!"}));

// The limit is the lot's free balance, inclusive: 20,001 is refused and 20 passes. The delivery
// needs just 8, so saving 20 also shows that behaviour 38 lifts the limit of the pending quantity.
TEST_F(ReservaPV, Quantidade_IgualAoLivrePassa_MilesimoAMaisRecusado_PedidoDeSaldoExato)
{
    auto w = janela(701);
    incluir(*w, "A", 1, 1, 300, "20,001");
    messages.expect(Information, "Quantidade fornecida é superior ao saldo do lote!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The refused insertion is still open, so correcting the quantity and confirming again is
    // enough.
    replaceText(w->edtQuantidade, "20");
    // Cleared between the two confirms, so the command found below was sent by the one that
    // succeeded.
    session.server.clearRecords();
    click(w.get(), "btnconfirmar");
    // A new reservation is saved as active and not yet confirmed without the test setting either
    // flag.
    EXPECT_EQ(servidor("SELECT Quantidade_Reservada_PV || '|' || Reserva_Ativa || '|' || Reserva_Confirm FROM VD_Pedido_Item_Entrega_Reserva"),
              "20|S|N");
    // Confirming asks the server for the balance of exactly this holding: series, lot, warehouse
    // and third party. The range limits are sent with a decimal comma.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>1</id_entidade>"
        "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
        "<serie_lote>A</serie_lote><id_lote>1</id_lote><id_almoxarifado>1</id_almoxarifado><id_terceiro>300</id_terceiro>"
        "</retornar_saldos_em_estoque>"));
}

// Without behaviour 38 the limit is the pending quantity, less what is reserved, plus what the row
// being edited held before. Changing the row of 5 gives 8 - 8 + 5 = 5, so 5,001 is refused and 5
// passes. A new row gives 8 - 8 + 0 = 0, so even 1 is refused.
TEST_F(ReservaPVSem38, SemComportamento_AlteracaoAteOReservado_NovaSemPendenteInvalida)
{
    // Pending 8, reserved 8 in total (5 of A1 and 3 of A2).
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"
        " (1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 5, 'S', 'N'), (1, 701, 1, '2024-06-10 00:00:00', 'A', 2, 1, 300, 3, 'S', 'N');"));
    auto w = janela(701, "a", 1, 1, 300);
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva.fieldByName("ID_Lote")->asInteger(), 1) << "located without regard to case";
    // The lot is shown as its series followed by the number filled with zeros to six digits.
    EXPECT_EQ(w->edtLote->text(), "A000001");
    EXPECT_EQ(w->lblCodigo_Unidade->text(), "KG");
    click(w.get(), "btnAlterar");
    // The old quantity is remembered when the change begins, because typing a new one overwrites
    // it in the row and the limit needs it.
    EXPECT_EQ(w->Qtde_PV_Antes_da_Alteracao, vx::Decimal(5));
    replaceText(w->edtQuantidade, "5,001");
    messages.expect(Information, "A Quantidade fornecida é inválida.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    replaceText(w->edtQuantidade, "5");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);

    incluir(*w, "A", 2, 1, 300, "1");
    // A new reservation has no earlier quantity. If the 5 of the previous change were still here,
    // the 1 typed above would wrongly be allowed.
    EXPECT_EQ(w->Qtde_PV_Antes_da_Alteracao, vx::Decimal());
    messages.expect(Information, "A Quantidade fornecida é inválida.");
    click(w.get(), "btnconfirmar");
}

// Setting a reservation to inactive stamps it with time and user; setting it back to active must
// remove both, so that an active row does not carry the mark of an old deactivation.
TEST_F(ReservaPV, Desativacao_CarimboEmSegundosEUsuario_ReativarLimpa)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"
        " (1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 5, 'S', 'N');"));
    // The clock is fixed at 10:15:30,700 and the stored stamp is 10:15:30: the fraction is
    // dropped, not rounded up.
    FixedClock clock(QDateTime(QDate(2024, 6, 3), QTime(10, 15, 30, 700)));
    auto w = janela(701, "A", 1, 1, 300);
    click(w.get(), "btnAlterar");
    escolher(w->dbcmbReserva_Ativa, "Não");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Reserva_Ativa || '|' || Data_Desativacao_Reserva || '|' || ID_Resp_Desativacao_Reserva"
                       " FROM VD_Pedido_Item_Entrega_Reserva"),
              "N|2024-06-03 10:15:30|1");
    click(w.get(), "btnAlterar");
    escolher(w->dbcmbReserva_Ativa, "Sim");
    click(w.get(), "btnconfirmar");
    // In SQL, joining text with a null gives null for the whole, so both columns are replaced by
    // visible values before they are compared.
    EXPECT_EQ(servidor("SELECT Reserva_Ativa || '|' || COALESCE(Data_Desativacao_Reserva, 'nulo') || '|' || COALESCE(ID_Resp_Desativacao_Reserva, 0)"
                       " FROM VD_Pedido_Item_Entrega_Reserva"),
              "S|nulo|0");
    EXPECT_EQ(w->edtResponsavel_Desativacao->text(), "");
}

TEST_F(ReservaPV, Alteracao_SeparacaoAberta_MaterialPronto_VinculadaAExpedicao)
{
    // The same delivery gets three reservations, one per refusal: A1 in warehouse 1 is in an open
    // separation, A2 has Reserva_Confirm 'S', and A1 in warehouse 2 is tied to an expedition.
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"
        " (1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 2, 'S', 'N'), (1, 701, 1, '2024-06-10 00:00:00', 'A', 2, 1, 300, 2, 'S', 'S'),"
        " (1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 2, 300, 2, 'S', 'N');"
        "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao) VALUES (1, 1, 2);"
        "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"
        " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_OS_Item) VALUES"
        " (1, 1, 1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 1);"
        "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao) VALUES (1, 1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 2, 300, 1);"));
    auto w = janela(701, "A", 1, 1, 300);
    messages.expect(Information, "Reserva alocada em processo de separação não pode ser alterada!");
    click(w.get(), "btnAlterar");
    messages.verify();
    // Lot 2 occurs once, so its number is enough to reach the second reservation. Lot 1 occurs
    // twice, and the third one is therefore located by its warehouse.
    ASSERT_TRUE(w->cdsVD_Pedido_Item_Entrega_Reserva.locate("ID_Lote", vx::Value(qint64(2))));
    // The refused change must not have opened the row, so the quantity is still locked.
    EXPECT_FALSE(w->edtQuantidade->isEnabled());
    messages.expect(Information, "Impossível alterar reserva de materiais prontos! Efetue o cancelamento da ordem de expedição");
    click(w.get(), "btnAlterar");
    messages.verify();
    ASSERT_TRUE(w->cdsVD_Pedido_Item_Entrega_Reserva.locate("ID_Almoxarifado", vx::Value(qint64(2))));
    // Unlike the other two, this row may be opened for change. The expedition blocks its
    // deactivation, and that is found out on confirming.
    click(w.get(), "btnAlterar");
    escolher(w->dbcmbReserva_Ativa, "Não");
    messages.expect(Information, "Lote vinculado a expedição! Não pode ser desativada a reserva!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The choice "Não" was made on the screen, but the server must still have the reservation
    // active.
    EXPECT_EQ(servidor("SELECT Reserva_Ativa FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Almoxarifado = 2"), "S");
}

// Order 709 has status 9, and its reservation may not be deleted even though it is already
// inactive. The refusal comes at once, without the question whether to delete, and the row
// remains.
TEST_F(ReservaPVSem38, Exclusao_Status9Sem109_Recusada)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm, Data_Desativacao_Reserva,"
        " ID_Resp_Desativacao_Reserva) VALUES"
        " (1, 709, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 2, 'N', 'N', NULL, NULL),"
        " (1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 2, 'N', 'N', '2024-06-01 08:00:00', 5);"));
    auto w9 = janela(709, "A", 1, 1, 300);
    messages.expect(Information, "As Reservas não podem ser excluídas, somente desativadas!");
    click(w9.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(reservas(709), "1");
}

// The row starts out deactivated by entity 5 on 1 June. Answering No has to leave that stamp
// exactly as it was, and answering Yes then removes the row.
TEST_F(ReservaPV, Exclusao_NaoDevolveOCarimbo_SimExclui)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm, Data_Desativacao_Reserva,"
        " ID_Resp_Desativacao_Reserva) VALUES"
        " (1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 2, 'N', 'N', '2024-06-01 08:00:00', 5);"));
    // The clock differs from the stored stamp, and so does the user. Had the refused delete left a
    // new stamp behind, the check would read 2024-06-03 09:00:00 and user 1.
    FixedClock clock(QDateTime(QDate(2024, 6, 3), QTime(9, 0, 0)));
    auto w = janela(701, "A", 1, 1, 300);
    // Stops the test here if the reservation was not loaded, since the delete steps below need a
    // current row.
    ASSERT_EQ(w->cdsVD_Pedido_Item_Entrega_Reserva.recordCount(), 1);
    EXPECT_EQ(w->edtResponsavel_Desativacao->text(), "Bruno Lima");
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::No);
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Data_Desativacao_Reserva || '|' || ID_Resp_Desativacao_Reserva FROM VD_Pedido_Item_Entrega_Reserva"
                       " WHERE ID_Pedido_Venda = 701"),
              "2024-06-01 08:00:00|5");
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    EXPECT_EQ(reservas(701), "0");
}

// The label is for active reservations. The single one here is inactive, so the button answers
// with a message instead of printing.
TEST_F(ReservaPV, Etiqueta_ReservaInativa_Recusada)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"
        " (1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 2, 'N', 'N');"));
    auto w = janela(701, "A", 1, 1, 300);
    EXPECT_EQ(w->btnImprimir->toolTip(), " Imprimir Etiqueta");
    messages.expect(Information, "Não existe reserva ativa para impressão da etiqueta de cliente!");
    click(w.get(), "btnImprimir");
}

// saldo and reservado are what the balance tree reports for the lot; their difference is its free
// balance. quantidade is what the window must then propose.
struct CasoEscolhaLoteReserva {
    const char *saldo, *reservado; // of the lot picked
    const char *quantidade;        // pre-filled
};

// Kept apart from ConfirmacaoReserva because GoogleTest ties a suite to one parameter type.
class EscolhaLoteReserva : public ReservaPV, public ::testing::WithParamInterface<CasoEscolhaLoteReserva> {};

// The lot button, answered by the balance tree with lot A<lote> of raw material held by terceiro.
void escolherLote(TfrmVD_Pedido_Venda_Item_Reserva &w, qint64 lote, qint64 terceiro, const char *saldo, const char *reservado)
{
    // Takes the place of the balance tree under its class name. It is a local, so it has to exist
    // until the click at the end has been answered.
    JanelaSubstituta arvore(QStringLiteral("TfrmSaldos_em_Estoque"));
    Modals modals;
    // The lambda can capture by reference because the click below runs it before this function
    // returns.
    modals.expect(QStringLiteral("TfrmSaldos_em_Estoque"), [&](QWidget &a) {
        // The reservation window has to ask for the tree in the mode that gives back a lot, with
        // process type 2. Both are read before the answer is filled in.
        EXPECT_TRUE(a.property("Retorno_de_Lote").toBool());
        EXPECT_EQ(a.property("Tipo_Processo_Chamado").toInt(), 2);
        // The answer travels as named properties, with the two amounts as text. They must be
        // complete before accept, which ends the dialog.
        a.setProperty("ID_Empresa", 1);
        a.setProperty("Serie_Lote", "A");
        a.setProperty("ID_Lote", lote);
        a.setProperty("ID_Almoxarifado", 1);
        a.setProperty("ID_Terceiro", terceiro);
        a.setProperty("Saldo_Lote", QString::fromLatin1(saldo));
        a.setProperty("Qtde_Reservada", QString::fromLatin1(reservado));
        accept(a);
    });
    click(&w, "btnProcura_Lote");
}

// The quantity proposed is the smaller of the lot's free balance and the part of the delivery not
// yet reserved. Nothing is reserved at this point, so that part is the full 8.
TEST_P(EscolhaLoteReserva, PreencheOMenorEntreOLivreEOPendenteDescoberto)
{
    const CasoEscolhaLoteReserva &c = GetParam();
    auto w = janela(701);
    click(w.get(), "btnIncluir");
    escolherLote(*w, 1, 300, c.saldo, c.reservado);
    vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega_Reserva;
    EXPECT_EQ(ds.fieldByName("Quantidade_Reservada_PV")->asDecimal(), vx::Decimal::fromString(QString::fromLatin1(c.quantidade)));
    EXPECT_EQ(ds.fieldByName("ID_Terceiro")->asInteger(), 300);
    EXPECT_EQ(w->edtLote->text(), "A000001");
    // The owner is shown by its Razao_Social and not by its Nome_Fantasia; the two differ in the
    // fixture.
    EXPECT_EQ(w->edtTerceiro->text(), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(w->edtAlmoxarifado->text(), "Matéria-Prima");
}

// In the first row 15 - 3 = 12 exceeds the 8 needed, so 8 is proposed. In the second 9 - 4 = 5 is
// less than 8, so the lot sets the limit.
INSTANTIATE_TEST_SUITE_P(ReservaPV, EscolhaLoteReserva,
                         ::testing::Values(CasoEscolhaLoteReserva{"15", "3", "8"},   // free 12, uncovered 8
                                           CasoEscolhaLoteReserva{"9", "4", "5"})); // free 5

// Lot A3 has an inspection with status 1, so it is turned away at the moment it is picked. It also
// belongs to third party 400, but ownership is a matter for the confirm and is not reached here.
TEST_F(ReservaPV, EscolhaLote_AguardandoInspecao_NaoEhTomado)
{
    session.server.exec(QStringLiteral("INSERT INTO CQ_Inspecao (ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 'A', 3, 1);"));
    auto w = janela(701);
    click(w.get(), "btnIncluir");
    messages.expect(Information, "Lote não pode ser utilizado! Aguarda inspeção do departamento de qualidade");
    escolherLote(*w, 3, 400, "20", "0");
    // The tree did return the lot; the window must not have copied it into the reservation.
    EXPECT_TRUE(w->cdsVD_Pedido_Item_Entrega_Reserva.fieldByName("ID_Lote")->isNull());
}

// With the company's lock on, the lot's certificate is compared with the limits of the item's
// quality. Manganese may go from 0,30 to 0,60: A1 with 0,61 is refused and A2 with 0,45 is saved.
TEST_F(ReservaPV, TravaDeTolerancia_LoteForaDoLimite_MostraOTextoENadaGrava)
{
    // The case needs all of this at once: the lock parameter, an item with a quality and a
    // certificate required, the limits, and the measured values. The update of CE_Lote has no
    // condition, so every lot becomes its own first parent and gets quality 30.
    session.server.exec(QStringLiteral(
        "INSERT INTO CQ_Parametro (ID_Empresa, Travar_Programacao_Tol_Qualid) VALUES (1, 'S');"
        "UPDATE VD_Pedido_Item SET ID_Qualidade_Material_PV = 30, Emitir_Certificado = 'S' WHERE ID_Pedido_Venda = 701;"
        "INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, Perc_Manganes_Min, Perc_Manganes_Max) VALUES (30, 0.30, 0.60);"
        "UPDATE CE_Lote SET Primeiro_Lote_Pai_Serie_Lote = Serie_Lote, Primeiro_Lote_Pai_ID_Lote = ID_Lote, ID_Qualid_Material = 30;"
        "INSERT INTO CQ_Certificado (ID_Empresa, Serie_Lote, ID_Lote, Perc_Manganes_Certif) VALUES (1, 'A', 1, 0.61), (1, 'A', 2, 0.45);"));
    auto w = janela(701);
    incluir(*w, "A", 1, 1, 300, "5");
    messages.expect(Information, "Manganês (Mn) fora do limite máximo estabelecido");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(reservas(701), "0");
    // The refused reservation is still being inserted. It is cancelled first, because incluir
    // starts by clicking the include button again.
    click(w.get(), "btnCancelar");
    incluir(*w, "A", 2, 1, 300, "5");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(reservas(701), "1");
}

// Three reservations exist, and lot 2 appears in two orders. Filtering by lot 2 must give the one
// of order 701 alone, so the dialog's condition is added to the window's own order and does not
// replace it.
TEST_F(ReservaPV, Filtro_ReabreComOTextoDoDialogo_EMostraAReserva)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"
        " (1, 701, 1, '2024-06-10 00:00:00', 'A', 1, 1, 300, 2, 'S', 'N'), (1, 701, 1, '2024-06-10 00:00:00', 'A', 2, 1, 300, 3, 'S', 'N'),"
        " (1, 703, 1, '2024-06-10 00:00:00', 'A', 2, 1, 300, 1, 'S', 'N');"));
    // The window starts on A1, so finding A2 in the edit afterwards shows that the controls
    // followed the reopened data.
    auto w = janela(701, "A", 1, 1, 300);
    // Fills in the first filter line as a user would: the field by its caption, then the value,
    // then the dialog's own button.
    modals.expect<TfrmFiltrar>("TfrmFiltrar", [](TfrmFiltrar &f) {
        escolher(f.cbFiltro1, "Lote");
        typeText(f.rxcalcFiltro1, "2");
        click(&f, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsVD_Pedido_Item_Entrega_Reserva, "ID_Pedido_Venda"), QStringList({"701"}));
    EXPECT_EQ(w->edtLote->text(), "A000002");
}

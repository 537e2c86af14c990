// Ending and moving delivery dates from the sales order item window (liquidation,
// cancellation, their pending items and override with its notice, the date for delivery, the
// situation, who ended a date) and the delivery confirmation dialog. The clock reads
// 10/01/2016 09:00.

#include "client/sales/UfrmAlterar_Data_para_Entrega.h"
#include "client/sales/UfrmConfirmacao_Entregas_PV.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/Fixtures.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Order 527 (approved, representative 20, issued by user 1), item 3 of 10 t: 05/02/2016 served 2
// with an active reservation, 01/03/2016 not served, 20/01/2016 (ten days ahead) confirmed.
// Order 528 (not finalised): a date liquidated by user 5. Order 1234 (issued by user 5), item
// 3: 01/02/2016 not confirmed. The people responsible for liquidations: "ana" (user 6).
const QString kLiqFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Vendedor Emissor', 'emissor'), (6, 'Ana Souza', 'ana');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 'Matriz', 3001);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (20, 1, 'Representações Vinte');
INSERT INTO VD_Parametro (ID_Empresa, EMail_Resp_Liquid_Cancel_PV) VALUES (1, 'ana');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda,
  ID_Representante) VALUES (527, 1, 1, 1, 9, 1, 20), (528, 1, 1, 1, 1, 1, 20), (1234, 1, 1, 5, 9, 1, 20);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, Codigo_Unidade_PV,
  Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Faturamento_por_Pecas, Data_Cancelamento_Item_PV, ID_Resp_Cancelamento_Item_PV)
  VALUES (527, 3, 1, 1, 'TON', 'CHAPA', 10, 'N', NULL, NULL), (528, 1, 1, 3, 'TON', 'CHAPA', 10, 'N', '2015-12-11 15:00:00', 5),
  (1234, 3, 1, 1, 'TON', 'TIRA 1,50 X 85', 10, 'N', NULL, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Status_PV_Item_Entrega, ID_Resp_Liquid_Cancelamento,
  Data_Liquidacao_Cancelamento) VALUES
  (527, 3, '2016-01-20 00:00:00', 2, 0, 'S', 'N', 1, NULL, NULL), (527, 3, '2016-02-05 00:00:00', 5, 2, 'S', 'N', 1, NULL, NULL),
  (527, 3, '2016-03-01 00:00:00', 3, 0, 'N', 'N', 1, NULL, NULL),
  (528, 1, '2015-12-10 00:00:00', 10, 10, 'S', 'N', 2, 5, '2015-12-11 15:00:00'),
  (1234, 3, '2016-02-01 00:00:00', 10, 0, 'N', 'N', 1, NULL, NULL);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 527, 3, '2016-02-05 00:00:00', 'A', 123, 6, 3001, 1, 'S', 'N');
)");

// An expedition order of the date, expedited and on loading 8 (status 2).
QString liqCarregamento(const char *data)
{
    // The date is passed as yyyy-MM-dd and lands in the expedition row, which is what ties loading
    // 8 to one delivery date of order 527, item 3. The ids 5 and 8 are fixed, so a test that
    // inserts this twice has to delete the earlier rows first.
    return QStringLiteral("INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"
                          " ID_Status_Expedicao) VALUES (5, 1, 527, 3, '%1 00:00:00', 2);"
                          "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (8, 1, 2);"
                          "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao,"
                          " ID_Status_Carregamento_Item) VALUES (8, 1, 1, 5, 1);")
        .arg(QLatin1String(data));
}

// Heads the list of pending items in a refusal. The items follow the two carriage returns and are
// separated from each other by a single one.
const QString kLiqPendenciasN = QStringLiteral("As seguintes pendências impedem o cancelamento deste item: \r\r");
const QString kLiqConfirmarLiquidacao = QStringLiteral("Confirma a Liquidação da Data de Entrega?");

// Gives each test its own server data, a frozen clock and the two expectation queues. A test
// queues the expected messages and dialogs first and triggers the action afterwards, because the
// dialogs open and are answered while the action is still running.
class LiquidacaoItem : public ::testing::Test {
protected:
    // The two ones are the company and the user of the session, which come back in the commands as
    // id_empresa_atual and id_resp_liquidacao.
    LiquidacaoItem() : session(kLiqFixture, 1, 1), relogio(QDateTime(QDate(2016, 1, 10), QTime(9, 0)))
    {
        // Behaviour 31 is what changing delivery dates needs on the server, as the refused
        // confirmation at the end shows. The tests grant the numbers for the other actions
        // themselves: 59 to liquidate, 58 to cancel, 75 to change the date for delivery and 55 for
        // the situation.
        session.server.grant({"VD_Pedido_Venda"}, {31});
    }

    // Opens the item window with its deliveries dataset standing on the given date, written
    // dd/MM/yyyy. The menu actions work on that current row, so the position decides which date a
    // test ends or changes. The caller owns the window.
    std::unique_ptr<TfrmVD_Pedido_Venda_Item> abrir(int pedido, int item, const char *data)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
        // The keys go in before the window is shown, since the deliveries are expected to be
        // loaded by the time showWindow returns.
        w->ID_Pedido_Venda = pedido;
        w->ID_Pedido_Venda_Item = item;
        w->TIPO_PV = 1;
        showWindow(w.get());
        vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega;
        // The search is done entirely in the loop header and the body stays empty. It stops on the
        // matching row, or at the end of the dataset when the date is not there.
        for (ds.first(); !ds.eof() && ds.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDate()
                                          != QDate::fromString(QString::fromLatin1(data), u"dd/MM/yyyy");
             ds.next()) {
        }
        // This check does not stop the test, so with a missing date the dataset stays at its end
        // and later failures are likely to follow from this one.
        EXPECT_FALSE(ds.eof()) << data;
        // Drops the commands recorded while the window was opening, so that what a test reads
        // afterwards comes from its own actions.
        session.server.clearRecords();
        return w;
    }
    QStringList comandos(const char *nome) { return session.server.commandTexts(QString::fromLatin1(nome)); }
    QString servidor(const QString &sql) { return session.server.value(sql); }
    // Reads the stored status of a date of order 527 from the server, not from the window's
    // dataset. The date is written yyyy-MM-dd here, unlike in abrir. The tests expect "1" while
    // the date is active and "2" once it is liquidated.
    QString statusDe(const char *data)
    {
        return servidor(QStringLiteral("SELECT ID_Status_PV_Item_Entrega FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 527 "
                                       "AND Data_Entrega_Item_PV = '%1 00:00:00'")
                            .arg(QLatin1String(data)));
    }

    // Members are built in this order and destroyed in reverse, so the session exists before the
    // clock and the expectation queues and outlives them.
    ClientSession session;
    FixedClock relogio;
    Messages messages;
    Modals modals;
};

// One refusal: the date to stand on, the action to try and the message that must stop it.
struct CasoRecusaLiquidacao {
    const char *data;
    // True triggers the liquidation, false the cancellation.
    bool liquidar;
    // Granted before the window opens. The test also reads this list to know whether the
    // confirmation question comes before the refusal.
    QList<int> comportamentos;
    const char *fixture; // run before the window opens
    const char *mensagem;
};

class RecusaLiquidacao : public LiquidacaoItem, public ::testing::WithParamInterface<CasoRecusaLiquidacao> {};

// Left without its closing tag on purpose: a test appends either the closing tag alone for the
// first attempt, or the ignorar_pendencias_pv element and then the tag for the override.
const QString kLiqLiquidar =
    QStringLiteral("<liquidar_data_entrega><id_empresa_atual>1</id_empresa_atual><id_pedido_venda>527</id_pedido_venda>"
                   "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>05/02/2016</data_entrega_item_pv>"
                   "<id_resp_liquidacao>1</id_resp_liquidacao>");

} // namespace

TEST_P(RecusaLiquidacao, MensagemENenhumComando)
{
    const CasoRecusaLiquidacao &c = GetParam();
    session.server.grant({}, c.comportamentos);
    // The data is changed before the window opens, so the row it loads already carries the state
    // that must be refused.
    session.server.exec(QString::fromUtf8(c.fixture));
    auto w = abrir(527, 3, c.data);
    // The order of the checks shows here. A user without behaviour 59 is refused before being
    // asked anything, while a date that was not served or is already liquidated is refused after
    // the question is answered. The refused cancellation shows its message with no question at
    // all.
    if (c.liquidar && c.comportamentos.contains(59))
        messages.expect(Confirmation, kLiqConfirmarLiquidacao, Answer::Yes);
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    (c.liquidar ? w->mniLiquidar_Data_Entrega : w->mniCancelar_Data_Entrega)->trigger();
    messages.verify();
    // No command may have gone out, which proves that these refusals are decided in the window and
    // not by the server.
    EXPECT_TRUE(comandos(c.liquidar ? "liquidar_data_entrega" : "cancelar_data_entrega").isEmpty());
}

// 01/03/2016 has 0 of 3 t served, so it can be cancelled but not liquidated. Setting the served
// quantity to 0.001 turns this round and shows that the smallest amount blocks the cancellation.
// 05/02/2016 has 2 of 5 t served and could be liquidated, so its two refusals come from the
// missing behaviour and from status 2.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaLiquidacao,
    ::testing::Values(
        CasoRecusaLiquidacao{"01/03/2016", true, {59}, "",
                             "Impossível liquidar uma Data de Entrega que não foi parcialmente atendida! A mesma deve ser Cancelada!"},
        CasoRecusaLiquidacao{"01/03/2016", false, {58},
                             "UPDATE VD_Pedido_Item_Entrega SET Quantidade_Atendida_Item_PV = 0.001 WHERE ID_Pedido_Venda = 527;",
                             "Impossível cancelar esta data de entrega! Existe quantidade já atendida!"},
        CasoRecusaLiquidacao{"05/02/2016", true, {}, "", "Usuário não tem permissão para liquidar um Item de um Pedido de Venda"},
        CasoRecusaLiquidacao{"05/02/2016", true, {59},
                             "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 2 WHERE ID_Pedido_Venda = 527;",
                             "Data de entrega já liquidada!"}));

// A pending item on a loading blocks both actions, with the text of the cancellation.
TEST_F(LiquidacaoItem, RespostaN_BloqueiaAsDuasAcoes)
{
    session.server.grant({}, {58, 59});
    // Each action gets a date that passes the window's own checks: 05/02/2016 is partly served and
    // can be liquidated, 01/03/2016 is not served and can be cancelled.
    for (const auto &[data, liquidar] : {std::pair{"05/02/2016", true}, std::pair{"01/03/2016", false}}) {
        // The second round inserts the same expedition and loading ids again, so the rows of the
        // first round have to go before it.
        session.server.exec(QStringLiteral("DELETE FROM FA_Carregamento_Item; DELETE FROM FA_Carregamento; DELETE FROM PR_Expedicao;")
                            + liqCarregamento(liquidar ? "2016-02-05" : "2016-03-01"));
        auto w = abrir(527, 3, data);
        // 05/02/2016 also has the active reservation of lot 123, series A, shown as A000123 with
        // the number padded to six digits. It is listed before the loading. 01/03/2016 has no
        // reservation, so the loading stands alone.
        const QString lista = liquidar ? QStringLiteral("Reserva ativa do Lote A000123 no Almoxarifado 6\rOrdem de Expedição 5 no Carregamento 8")
                                       : QStringLiteral("Ordem de Expedição 5 no Carregamento 8");
        messages.expect(Confirmation, liquidar ? kLiqConfirmarLiquidacao : QStringLiteral("Confirma o Cancelamento da Data de Entrega?"),
                        Answer::Yes)
            .expect(Information, kLiqPendenciasN + lista);
        (liquidar ? w->mniLiquidar_Data_Entrega : w->mniCancelar_Data_Entrega)->trigger();
        messages.verify();
        // An item on a loading cannot be overridden, so no command of any kind may carry the
        // override element.
        EXPECT_EQ(session.server.commandTexts().filter(QStringLiteral("ignorar_pendencias_pv")), QStringList());
        EXPECT_EQ(statusDe(liquidar ? "2016-02-05" : "2016-03-01"), QStringLiteral("1"));
    }
}

// "S": the override asks, writes the notice, sends the command again and only then delivers it;
// a given-up notice sends nothing and leaves the date active.
TEST_F(LiquidacaoItem, RespostaS_AvisoEscritoAntes_ComandoRepetido_DepoisEnviado)
{
    session.server.grant({}, {59});
    auto w = abrir(527, 3, "05/02/2016");
    const QString pendencia = QStringLiteral("Reserva ativa do Lote A000123 no Almoxarifado 6");
    // Queues one compose dialog, checks what it proposes and presses the given button. The button
    // name is captured by value because the handler runs after this lambda has returned, when its
    // parameter no longer exists.
    const auto email = [&](const char *botao) {
        modals.expect("TfrmPG_Envio_EMail", [&, botao](QWidget &j) {
            // The subject joins the order padded to six digits, the item padded to two and the
            // delivery date: 527, 3 and 05/02/2016 give 000527/03-05/02/2016.
            EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), QStringLiteral("Liquidação PV/Item-Entrega: 000527/03-05/02/2016"));
            EXPECT_FALSE(find<QLineEdit>(&j, "editAssunto_EMail")->isEnabled());
            // The recipient comes from EMail_Resp_Liquid_Cancel_PV, the company parameter that the
            // fixture sets to "ana".
            EXPECT_EQ(find<QTextEdit>(&j, "richEMail_Para")->toPlainText(), QStringLiteral("ana"));
            // The body opens with the pending items being overridden, then names the current user,
            // the customer by its Razao_Social and the representative of the order.
            EXPECT_EQ(find<QTextEdit>(&j, "richObservacao_Finalizado")->toPlainText(),
                      pendencia + QStringLiteral("\n\nPV/Item/Entrega liquidado por ") + session.main().Nome_Entidade_Atual
                          + QStringLiteral("\n\nCliente: Forjaria Alfa Ltda\nRepresentante: Representações Vinte"));
            click(&j, QString::fromLatin1(botao));
        });
    };
    // The two questions of an override: the usual confirmation, then a second one that lists the
    // pending items the server answered with.
    const auto perguntas = [&] {
        messages.expect(Confirmation, kLiqConfirmarLiquidacao, Answer::Yes)
            .expect(Confirmation, pendencia + QStringLiteral("\r\rConfirma a liquidação do item?"), Answer::Yes);
    };
    perguntas();
    email("btnCancelar");
    w->mniLiquidar_Data_Entrega->trigger();
    messages.verify();
    modals.verify();
    // The first command did go out, since its answer brought the pending items. Giving up the
    // notice stops the operation before the override is sent.
    EXPECT_EQ(comandos("liquidar_data_entrega"), QStringList{kLiqLiquidar + QStringLiteral("</liquidar_data_entrega>")});
    EXPECT_TRUE(comandos("email_sender").isEmpty());
    EXPECT_EQ(statusDe("2016-02-05"), QStringLiteral("1"));

    // Without this the counts below would include the command of the abandoned attempt.
    session.server.clearRecords();
    perguntas();
    email("btnEnviar");
    w->mniLiquidar_Data_Entrega->trigger();
    messages.verify();
    modals.verify();
    EXPECT_EQ(comandos("liquidar_data_entrega"),
              QStringList({kLiqLiquidar + QStringLiteral("</liquidar_data_entrega>"),
                           kLiqLiquidar + QStringLiteral("<ignorar_pendencias_pv>S</ignorar_pendencias_pv></liquidar_data_entrega>")}));
    const QStringList enviados = comandos("email_sender");
    // Stops the test here if the count differs, because the next lines index the list.
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_TRUE(enviados[0].contains(QStringLiteral("ana"))) << enviados[0].toStdString();
    // The notice came after the command the server accepted.
    const QStringList todos = session.server.commandTexts();
    // Index 1 is the override, the second liquidation command. Its place among all the commands
    // must come before the notice, so a refused override cannot leave a notice already delivered.
    EXPECT_LT(todos.indexOf(comandos("liquidar_data_entrega")[1]), todos.indexOf(enviados[0]));
    EXPECT_EQ(statusDe("2016-02-05"), QStringLiteral("2"));
    // The row in the open window must show the new status too, without the window being opened
    // again.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("ID_Status_PV_Item_Entrega"))->asInteger(), 2);
}

// The second command refused (a loading arrived meanwhile): the refusal is shown, no notice goes.
TEST_F(LiquidacaoItem, SegundoComandoRecusado_NenhumAvisoEntregue)
{
    session.server.grant({}, {59});
    auto w = abrir(527, 3, "05/02/2016");
    const QString pendencia = QStringLiteral("Reserva ativa do Lote A000123 no Almoxarifado 6");
    // The second question lists just the reservation, as found by the first command. The refusal
    // lists the loading as well, as found by the second.
    messages.expect(Confirmation, kLiqConfirmarLiquidacao, Answer::Yes)
        .expect(Confirmation, pendencia + QStringLiteral("\r\rConfirma a liquidação do item?"), Answer::Yes)
        .expect(Information, kLiqPendenciasN + pendencia + QStringLiteral("\rOrdem de Expedição 5 no Carregamento 8"));
    modals.expect("TfrmPG_Envio_EMail", [&](QWidget &j) {
        // Inserted while the notice is being written, between the two commands. This is the gap in
        // which another user could put the expedition on a loading.
        session.server.exec(liqCarregamento("2016-02-05"));
        click(&j, "btnEnviar");
    });
    w->mniLiquidar_Data_Entrega->trigger();
    messages.verify();
    modals.verify();
    EXPECT_EQ(comandos("liquidar_data_entrega").size(), 2);
    // The user did press send, but the notice is held until the override is accepted, so nothing
    // reaches the mail command.
    EXPECT_TRUE(comandos("email_sender").isEmpty());
    EXPECT_EQ(statusDe("2016-02-05"), QStringLiteral("1"));
}

TEST_F(LiquidacaoItem, DataParaEntrega_HojeAceita_OntemStatusECarregamentoRecusados_DialogoCancelado)
{
    session.server.grant({}, {75});
    // Queues the date dialog: a valid date is typed and confirmed, while an empty QDate stands for
    // pressing cancel.
    const auto dialogo = [&](const QDate &data) {
        modals.expect<TfrmAlterar_Data_para_Entrega>("TfrmAlterar_Data_para_Entrega", [data](TfrmAlterar_Data_para_Entrega &d) {
            if (data.isValid()) {
                d.edtData_para_Entrega->setDate(data);
                click(d.btnConfirmar);
            } else {
                click(d.btnCancelar);
            }
        });
    };
    auto w = abrir(527, 3, "20/01/2016");
    dialogo({});
    w->mniAlterar_Data_para_Entrega->trigger();
    modals.verify();
    // Cancelling ends the action silently, with no message and no command.
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(comandos("alterar_data_para_entrega_em_ordem_de_expedicao").isEmpty());

    // One day before the frozen clock, the nearest date that must be refused.
    dialogo(QDate(2016, 1, 9));
    messages.expect(Information, "A Data para Entrega não pode ser menor do que a Data Atual!");
    w->mniAlterar_Data_para_Entrega->trigger();
    messages.verify();
    EXPECT_TRUE(comandos("alterar_data_para_entrega_em_ordem_de_expedicao").isEmpty());

    // One day past the upper limit. The limit in the message, 05/11/2016, lies 300 days after the
    // clock's 10/01/2016.
    dialogo(QDate(2016, 11, 6));
    messages.expect(Information, "Data de Entrega informada não pode ser maior do que 05/11/2016!");
    w->mniAlterar_Data_para_Entrega->trigger();
    messages.verify();

    dialogo(QDate(2016, 1, 10));
    w->mniAlterar_Data_para_Entrega->trigger();
    modals.verify();
    // The records were not cleared since the window opened, so a list of exactly one command also
    // proves that the date above the limit sent nothing. The delivery keeps 20/01/2016 as its key
    // and the new day travels apart in data_para_entrega.
    EXPECT_EQ(comandos("alterar_data_para_entrega_em_ordem_de_expedicao"),
              QStringList{QStringLiteral(
                  "<alterar_data_para_entrega_em_ordem_de_expedicao><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3"
                  "</id_pedido_venda_item><data_entrega_item_pv>20/01/2016</data_entrega_item_pv><data_para_entrega>10/01/2016"
                  "</data_para_entrega><id_resp_modif_data_para_entrega>1</id_resp_modif_data_para_entrega>"
                  "</alterar_data_para_entrega_em_ordem_de_expedicao>")});
    // The row is looked up by its new date, so one query proves both that the date was stored and
    // that user 1 is recorded as having changed it.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Resp_Modif_Data_Para_Entrega FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 527 "
                                      "AND Data_Para_Entrega = '2016-01-10 00:00:00'")),
              QStringLiteral("1"));

    // No date dialog is queued for this attempt or for the next one: the loading and the order's
    // status are checked before the user is asked for a date.
    session.server.exec(liqCarregamento("2016-01-20"));
    messages.expect(Information, "Existe ordem de expedição em carregamento que impede a alteração da Data para Entrega!");
    w->mniAlterar_Data_para_Entrega->trigger();
    messages.verify();

    auto naoFinalizado = abrir(528, 1, "10/12/2015");
    messages.expect(Information, "Pedido de vendas em status que impede alteração da data para entrega!");
    naoFinalizado->mniAlterar_Data_para_Entrega->trigger();
    messages.verify();
}

TEST_F(LiquidacaoItem, Situacao_TextoAparadoNaDataDaLinha_CanceladaNadaEnvia_ResponsavelDaLiquidacao)
{
    session.server.grant({}, {55});
    auto w = abrir(527, 3, "05/02/2016");
    // The nullopt stands for a cancelled input box, which must send nothing. The box is answered
    // with text in the next step.
    messages.expectInput(QStringLiteral("Modificar Situação de Entrega"), std::nullopt);
    w->mniModificar_Situacao->trigger();
    EXPECT_TRUE(comandos("posicionar_entrega_item_pv").isEmpty());
    messages.expectInput(QStringLiteral("Modificar Situação de Entrega"), QStringLiteral("  Aguardando usina  "));
    w->mniModificar_Situacao->trigger();
    messages.verify();
    EXPECT_EQ(comandos("posicionar_entrega_item_pv"),
              QStringList{QStringLiteral("<posicionar_entrega_item_pv><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3"
                                         "</id_pedido_venda_item><data_entrega_item_pv>05/02/2016</data_entrega_item_pv><posicao>"
                                         "Aguardando usina</posicao></posicionar_entrega_item_pv>")});
    // The trimmed text must be in the window's own row as well as in the command.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega.fieldByName(QStringLiteral("Situacao_PV_Item_Entrega"))->asString(),
              QStringLiteral("Aguardando usina"));

    // Who liquidated a date, and who ended the item.
    auto liquidada = abrir(528, 1, "10/12/2015");
    // The casts give both buttons one type, which the list needs. The first button reads who ended
    // the delivery date and the second who ended the item. The fixture stores user 5 and
    // 11/12/2015 15:00 in both places, so the same labels are expected twice.
    for (QAbstractButton *botao : {static_cast<QAbstractButton *>(liquidada->btnResp_Cancelamento_Entrega),
                                   static_cast<QAbstractButton *>(liquidada->btnDados_Cancelamento)}) {
        modals.expect<TfrmMotivo_de_Cancelamento>("TfrmMotivo_de_Cancelamento", [](TfrmMotivo_de_Cancelamento &m) {
            EXPECT_EQ(m.lblIdentificador_Processo->text(), QStringLiteral("Liquidação "));
            EXPECT_EQ(m.lblData_Cancelamento->text(), QStringLiteral("Data da Liquidação:11/12/2015 15:00:00"));
            EXPECT_EQ(m.lblResp_Cancelamento->text(), QStringLiteral("Responsável Liquidação: Vendedor Emissor"));
            // The dialog is modal, so it has to be closed here for the click that opened it to
            // return.
            m.reject();
        });
        click(botao);
        modals.verify();
    }
}

// The server asks the rights again: a session without the behaviour, or naming another user,
// is refused and nothing changes.
TEST_F(LiquidacaoItem, Servidor_SemComportamentoOuEmNomeDeOutro_Recusado)
{
    // Accepted, or refused by the rights (thrown) or by the handler (its refusal).
    struct Aceite {
        bool aceito;
        bool Aceito() const { return aceito; }
    };
    // Sends a command straight to the server, past the checks of the windows, and reduces both
    // kinds of refusal to a false answer. The function passed in chooses which server entry
    // receives it.
    const auto enviar = [](QString (*Enviar)(const QString &), const QString &texto) {
        QDomDocument xml;
        Carregar_XML(xml, texto);
        try {
            return Aceite{Executar_Comando(Enviar, xml).Aceito()};
        } catch (const std::exception &) {
            return Aceite{false};
        }
    };
    // Carries the override, so the active reservation cannot be the reason for a refusal and the
    // rights are left as what is being tested.
    const QString liquidar = kLiqLiquidar + QStringLiteral("<ignorar_pendencias_pv>S</ignorar_pendencias_pv></liquidar_data_entrega>");
    const QString situacao = QStringLiteral("<posicionar_entrega_item_pv><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3"
                                            "</id_pedido_venda_item><data_entrega_item_pv>05/02/2016</data_entrega_item_pv><posicao>X"
                                            "</posicao></posicionar_entrega_item_pv>");
    EXPECT_FALSE(enviar(Enviar_Comando_SVD, liquidar).Aceito());
    EXPECT_FALSE(enviar(Enviar_Comando_SPR, situacao).Aceito());
    session.server.grant({}, {59});
    // The session belongs to user 1 but the command names user 5 as responsible. Holding behaviour
    // 59 is not enough to act in another user's name.
    EXPECT_FALSE(enviar(Enviar_Comando_SVD, QString(liquidar).replace(QStringLiteral("<id_resp_liquidacao>1<"),
                                                                        QStringLiteral("<id_resp_liquidacao>5<")))
                     .Aceito());
    EXPECT_EQ(statusDe("2016-02-05"), QStringLiteral("1"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE Situacao_PV_Item_Entrega = 'X'")), QStringLiteral("0"));
    // The same command under the session's own user is accepted, which shows that the refusals
    // above came from the rights and not from its content.
    EXPECT_TRUE(enviar(Enviar_Comando_SVD, liquidar).Aceito());
    EXPECT_EQ(statusDe("2016-02-05"), QStringLiteral("2"));
}

// ---- The delivery confirmation dialog ----

namespace {

class ConfirmacaoEntrega : public LiquidacaoItem {
protected:
    // Opens the dialog for order 1234, item 3, date 01/02/2016 by name, types the date and
    // confirms; `dirigir` then drives what follows.
    // `emails` lists the compose dialog's answers, in order ("btnEnviar" or "btnCancelar").
    void confirmar(const QDate &nova, const char *assunto, const QList<const char *> &emails,
                   const std::function<void(TfrmConfirmacao_Entregas_PV &)> &dirigir = {})
    {
        // The handler captures by reference, which holds because the dialog opens and closes
        // inside the call to open below, while the arguments are still alive.
        modals.expect<TfrmConfirmacao_Entregas_PV>("TfrmConfirmacao_Entregas_PV", [&](TfrmConfirmacao_Entregas_PV &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Confirmação de Data de Entrega"));
            EXPECT_EQ(d.edtData_Entrega->date(), QDate(2016, 2, 1));
            // Queued before the click, because the compose dialogs open while the click is still
            // running. With an empty list none is expected, which is how the refusals that come
            // before the notice are tested.
            for (const char *botao : emails)
                email(assunto, botao);
            d.edtData_Entrega->setDate(nova);
            click(d.btnEfetuar_Confirmacao);
            if (dirigir)
                dirigir(d);
            // After a refusal the dialog stays open, and open would not return until it is closed.
            if (d.isVisible())
                d.reject();
        });
        // The dialog is created by its registered name and receives the key of the delivery as
        // properties, so the caller does not need its class to open it.
        vx::WindowRegistry::instance().open(QStringLiteral("TfrmConfirmacao_Entregas_PV"), &session.main(), [](QWidget &j) {
            j.setProperty("ID_Pedido_Venda", 1234);
            j.setProperty("ID_Pedido_Venda_Item", 3);
            j.setProperty("Data_Entrega_Item_PV", QDateTime(QDate(2016, 2, 1), QTime(0, 0)));
        });
        modals.verify();
    }
    void email(const char *assunto, const char *botao)
    {
        modals.expect("TfrmPG_Envio_EMail", [assunto, botao](QWidget &j) {
            EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), QString::fromUtf8(assunto));
            // The wording follows the start of the subject: a changed date names the new one, an
            // unchanged date is reported as accepted. The new date is fixed at 10/01/2016, so a
            // test that changes the date and reaches the notice has to use that day.
            EXPECT_EQ(find<QTextEdit>(&j, "richObservacao_Finalizado")->toPlainText(),
                      QStringLiteral("Data de Entrega anteriormente estabelecida para 01/02/2016")
                          + (QString::fromUtf8(assunto).startsWith(QStringLiteral("Alteração"))
                                 ? QStringLiteral(" foi modificada para 10/01/2016.")
                                 : QStringLiteral(" foi acatada."))
                          + QStringLiteral("\n\nCliente : Forjaria Alfa Ltda\nMaterial Vendido : TIRA 1,50 X 85\n"));
            // The notice goes to the user who issued order 1234, and the recipient cannot be
            // changed. The field shows the user's description, while the command that is sent
            // carries the login, "emissor".
            EXPECT_EQ(find<QTextEdit>(&j, "richEMail_Para")->toPlainText(), QStringLiteral("Vendedor Emissor"));
            EXPECT_FALSE(find<QTextEdit>(&j, "richEMail_Para")->isEnabled());
            EXPECT_FALSE(find<QWidget>(&j, "btnMail_Para")->isEnabled());
            click(&j, QString::fromLatin1(botao));
        });
    }
    QString entrega()
    {
        // Packs the state into one text: the confirmed flag, the awaiting flag and the responsible
        // user, with 0 for none. "NN:0" is untouched, "NS:1" is changed by user 1 and awaiting the
        // final confirmation, "SN:1" is confirmed. Order 1234 has a single delivery, so the order
        // alone finds the row.
        return servidor(QStringLiteral("SELECT Entrega_Confirmada || Aguardando_Confirmacao_Final || ':' || COALESCE(ID_Resp_Confirmacao, 0)"
                                       " FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 1234"));
    }
};

const char *const kConfAlteracao = "Alteração de Data de Entrega para Pedido de Venda: 001234/03";
const char *const kConfConfirmacao = "Confirmação de Data de Entrega para Pedido de Venda: 001234/03";
// Asked when the notice is given up. Answering no returns to the notice, answering yes abandons
// the whole confirmation.
const QString kConfAbandonar = QStringLiteral("Para que seja efetuada a confirmação da Data de Entrega, uma notificação precisa ser enviada ao "
                                              "Emissor.\rTem certeza de que NÃO quer enviar o E-mail? Isso abortará toda a operação.");

} // namespace

TEST_F(ConfirmacaoEntrega, DataAlterada_ReservaInativaEOntemRecusadas_HojeAceita_AvisoDepoisDoComando)
{
    // The reservation is inactive, with Reserva_Ativa 'N', and still blocks the change: every
    // reservation of the date counts here, not just the active ones.
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"
        " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm)"
        " VALUES (1, 1234, 3, '2016-02-01 00:00:00', 'A', 9, 6, 3001, 1, 'N', 'N');"));
    messages.expect(Information, "Todas as reservas existentes para esta Data de Entrega devem ser excluídas!");
    confirmar(QDate(2016, 1, 10), kConfAlteracao, {});
    messages.verify();
    // With the reservation gone the next attempt gets as far as the check on the new date.
    session.server.exec(QStringLiteral("DELETE FROM VD_Pedido_Item_Entrega_Reserva;"));
    messages.expect(Information, "Data para Entrega informada não pode ser inferior a Data Atual");
    confirmar(QDate(2016, 1, 9), kConfAlteracao, {});
    messages.verify();
    EXPECT_TRUE(comandos("update_vd_pedido_item_entrega").isEmpty());

    // Once the change is accepted the dialog closes by itself, so it is already hidden when the
    // click returns.
    confirmar(QDate(2016, 1, 10), kConfAlteracao, {"btnEnviar"}, [](TfrmConfirmacao_Entregas_PV &d) { EXPECT_FALSE(d.isVisible()); });
    // A new date is not yet a confirmed one: the command sends entrega_confirmada N and
    // aguardando_confirmacao_final S. The time of the confirmation is that of the frozen clock.
    EXPECT_EQ(comandos("update_vd_pedido_item_entrega"),
              QStringList{QStringLiteral(
                  "<update_vd_pedido_item_entrega><id_empresa>1</id_empresa><id_pedido_venda>1234</id_pedido_venda>"
                  "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>01/02/2016</data_entrega_item_pv>"
                  "<nova_data_de_entrega>10/01/2016</nova_data_de_entrega><data_confirmacao>10/01/2016 09:00:00</data_confirmacao>"
                  "<id_resp_confirmacao>1</id_resp_confirmacao><entrega_confirmada>N</entrega_confirmada>"
                  "<aguardando_confirmacao_final>S</aguardando_confirmacao_final></update_vd_pedido_item_entrega>")});
    EXPECT_EQ(entrega(), QStringLiteral("NS:1"));
    const QStringList enviados = comandos("email_sender");
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_TRUE(enviados[0].contains(QStringLiteral("emissor"))) << enviados[0].toStdString();
    EXPECT_TRUE(enviados[0].contains(QString::fromUtf8(kConfAlteracao))) << enviados[0].toStdString();
    const QStringList todos = session.server.commandTexts();
    EXPECT_LT(todos.indexOf(comandos("update_vd_pedido_item_entrega")[0]), todos.indexOf(enviados[0]));
}

TEST_F(ConfirmacaoEntrega, MesmaData_ConfirmadaComDataFinal_AvisoAbandonadoNaoReabreENaoGrava)
{
    // Given up, "Não" reopens the same notice; given up again, "Sim" records nothing.
    messages.expect(Confirmation, kConfAbandonar, Answer::No).expect(Confirmation, kConfAbandonar, Answer::Yes);
    // The two cancels pair with the two answers: cancel, "Não", the notice again, cancel, "Sim".
    // The confirmation dialog remains open after that, with nothing recorded.
    confirmar(QDate(2016, 2, 1), kConfConfirmacao, {"btnCancelar", "btnCancelar"}, [](TfrmConfirmacao_Entregas_PV &d) { EXPECT_TRUE(d.isVisible()); });
    messages.verify();
    EXPECT_TRUE(comandos("update_vd_pedido_item_entrega").isEmpty());
    EXPECT_TRUE(comandos("email_sender").isEmpty());
    EXPECT_EQ(entrega(), QStringLiteral("NN:0"));

    confirmar(QDate(2016, 2, 1), kConfConfirmacao, {"btnEnviar"});
    const QStringList comando = comandos("update_vd_pedido_item_entrega");
    ASSERT_EQ(comando.size(), 1);
    // Keeping the date confirms it at once: the flags are the reverse of those for a changed date,
    // and the time of the final confirmation is added.
    EXPECT_TRUE(comando[0].endsWith(QStringLiteral(
        "<entrega_confirmada>S</entrega_confirmada><aguardando_confirmacao_final>N</aguardando_confirmacao_final>"
        "<data_confirmacao_final>10/01/2016 09:00:00</data_confirmacao_final></update_vd_pedido_item_entrega>")))
        << comando[0].toStdString();
    EXPECT_EQ(entrega(), QStringLiteral("SN:1"));
    EXPECT_EQ(comandos("email_sender").size(), 1);
}

// A refused confirmation is told and delivers no notice.
TEST_F(ConfirmacaoEntrega, ConfirmacaoRecusada_NenhumAviso)
{
    // Takes behaviour 31 away in the server's own data after the session has started. The notice
    // is still written and sent off by the user, and the refusal comes when the command is
    // executed.
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 31;"));
    messages.expect(Information, "Alteração de datas de entrega não permitida para o usuário atual.");
    // The dialog must still be open after the refusal.
    confirmar(QDate(2016, 2, 1), kConfConfirmacao, {"btnEnviar"}, [](TfrmConfirmacao_Entregas_PV &d) { EXPECT_TRUE(d.isVisible()); });
    messages.verify();
    EXPECT_TRUE(comandos("email_sender").isEmpty());
    EXPECT_EQ(entrega(), QStringLiteral("NN:0"));
}

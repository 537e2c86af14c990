// The delivery dates of the sales order item window: who may edit them in which status, the
// save's checks (totals, pieces, reserved quantity, past and far dates), the row colours, the
// seller's final confirmation, the factory's confirmation and its cancellation, deletion and
// the reservation grid's inputs. The clock reads 10/01/2016 09:00.

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"
#include "tests/support/Fixtures.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>

using namespace vx::test;

namespace {

// User 1 issued 901 (not finalised, representative 20), 903 (reproved), 904 (approved) and 905
// (awaiting credit); user 5 issued 902 (representative 21). Items of 901: 1 of 1000 over 400
// (served empty) and 600; 2 with 5 pieces on one date; 3 with 100 ordered, 20 served and 90
// reserved; 4 with a date liquidated by user 1 last month, one liquidated by user 5, a
// cancelled one and an active one awaiting the final confirmation; 5 cancelled; 6 with 3
// pieces on two dates; 7 with a confirmed date holding a confirmed reservation and another
// confirmed date.
const QString kEntregasFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Outro Vendedor', 'outro');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 'Matriz', 3001);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (1, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda,
  ID_Representante) VALUES (901, 1, 1, 1, 1, 1, 20), (902, 1, 1, 5, 1, 1, 21), (903, 1, 1, 1, 6, 1, 20), (904, 1, 1, 1, 9, 1, 20),
  (905, 1, 1, 1, 3, 1, 20);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, Codigo_Unidade_PV,
  Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Qtde_Pecas_Item_PV, Faturamento_por_Pecas, Data_Cancelamento_Item_PV,
  ID_Resp_Cancelamento_Item_PV, ID_Motivo_Cancel_Item_PV) VALUES
  (901, 1, 1, 1, 'TON', 'CHAPA', 1000, NULL, 'N', NULL, NULL, NULL), (901, 2, 1, 1, 'TON', 'CHAPA', 100, 5, 'N', NULL, NULL, NULL),
  (901, 3, 1, 1, 'TON', 'CHAPA', 100, NULL, 'N', NULL, NULL, NULL), (901, 4, 1, 1, 'TON', 'CHAPA', 1000, NULL, 'N', NULL, NULL, NULL),
  (901, 5, 1, 2, 'TON', 'CHAPA', 10, NULL, 'N', '2016-01-05 10:00:00', 5, 1), (901, 6, 1, 1, 'TON', 'CHAPA', 100, 3, 'N', NULL, NULL, NULL),
  (901, 7, 1, 1, 'TON', 'CHAPA', 20, NULL, 'N', NULL, NULL, NULL),
  (902, 1, 1, 1, 'TON', 'CHAPA', 10, NULL, 'N', NULL, NULL, NULL), (903, 1, 1, 1, 'TON', 'CHAPA', 10, NULL, 'N', NULL, NULL, NULL),
  (904, 1, 1, 1, 'TON', 'CHAPA', 10, NULL, 'N', NULL, NULL, NULL), (905, 1, 1, 1, 'TON', 'CHAPA', 10, NULL, 'N', NULL, NULL, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Status_PV_Item_Entrega, ID_Resp_Liquid_Cancelamento)
  VALUES
  (901, 1, '2016-02-01 00:00:00', 400, NULL, 'N', 'N', 1, NULL), (901, 1, '2016-03-01 00:00:00', 600, 0, 'N', 'N', 1, NULL),
  (901, 2, '2016-02-10 00:00:00', 100, 0, 'N', 'N', 1, NULL),
  (901, 3, '2016-02-15 00:00:00', 100, 20, 'N', 'N', 1, NULL),
  (901, 4, '2015-12-10 00:00:00', 400, 400, 'S', 'N', 2, 1), (901, 4, '2016-02-20 00:00:00', 300, 300, 'S', 'N', 2, 5),
  (901, 4, '2016-02-25 00:00:00', 100, 0, 'N', 'N', 3, 5), (901, 4, '2016-03-01 00:00:00', 200, 0, 'N', 'S', 1, NULL),
  (901, 5, '2016-02-01 00:00:00', 10, 0, 'N', 'N', 1, NULL),
  (901, 6, '2016-02-01 00:00:00', 50, 0, 'N', 'N', 1, NULL), (901, 6, '2016-02-02 00:00:00', 50, 0, 'N', 'N', 1, NULL),
  (901, 7, '2016-02-01 00:00:00', 10, 0, 'S', 'N', 1, NULL), (901, 7, '2016-02-02 00:00:00', 10, 0, 'S', 'N', 1, NULL),
  (902, 1, '2016-02-01 00:00:00', 10, 0, 'N', 'S', 1, NULL), (903, 1, '2016-02-01 00:00:00', 10, 0, 'N', 'N', 1, NULL),
  (904, 1, '2016-02-01 00:00:00', 10, 0, 'N', 'N', 1, NULL), (905, 1, '2016-02-01 00:00:00', 10, 0, 'N', 'N', 1, NULL);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 901, 3, '2016-02-15 00:00:00', 'A', 1, 1, 3001, 90, 'S', 'N'), (1, 901, 3, '2016-02-15 00:00:00', 'A', 2, 1, 3001, 50, 'N', 'N'),
  (1, 901, 7, '2016-02-01 00:00:00', 'A', 3, 1, 3001, 5, 'S', 'S');
)");

// Gives each test its own session on the data above with the clock fixed. Rights beyond the window
// itself, such as 31 and 53, are granted inside the tests that need them.
class EntregasItem : public ::testing::Test {
protected:
    // The date limits are counted from this moment: with today at 10/01/2016, 09/01 is already
    // past and 05/11/2016 is exactly 300 days ahead.
    EntregasItem() : session(kEntregasFixture, 1, 1), relogio(QDateTime(QDate(2016, 1, 10), QTime(9, 0)))
    {
        session.server.grant({"VD_Pedido_Venda"});
    }

    // Opens an item as the current user and returns the window to the caller, who owns it. The
    // type is a parameter because the reservation rules look at the type the window was given, not
    // only at the order's row.
    std::unique_ptr<TfrmVD_Pedido_Venda_Item> abrir(int pedido, int item, int tipo = 1)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
        // Order, item and type must be in place before the window is shown, as that is when the
        // rows are read.
        w->ID_Pedido_Venda = pedido;
        w->ID_Pedido_Venda_Item = item;
        w->TIPO_PV = tipo;
        showWindow(w.get());
        // Drops the traffic of the opening, so an empty applies() afterwards means that the test's
        // own action sent nothing.
        session.server.clearRecords();
        return w;
    }

    // Reads or writes the current delivery row; move the cursor first when another date is meant.
    static vx::Field *campo(TfrmVD_Pedido_Venda_Item &w, const char *nome)
    {
        return w.cdsVD_Pedido_Item_Entrega.fieldByName(QString::fromLatin1(nome));
    }
    // Moves to the row of the date (dd/MM/yyyy) and puts it in edit.
    static void editarLinha(TfrmVD_Pedido_Venda_Item &w, const char *data)
    {
        vx::ClientDataSet &ds = w.cdsVD_Pedido_Item_Entrega;
        // Walks from the first row and compares the day alone, without the time. The empty body is
        // intended: the loop's only result is the cursor's position.
        for (ds.first(); !ds.eof() && campo(w, "Data_Entrega_Item_PV")->asDate() != QDate::fromString(QString::fromLatin1(data), u"dd/MM/yyyy");
             ds.next()) {
        }
        // A date not found ends this helper but not the test that called it, as an ASSERT returns
        // only from the function it stands in. The date is printed to tell which case it was.
        ASSERT_FALSE(ds.eof()) << data;
        ds.edit();
    }
    QString servidor(const QString &sql) { return session.server.value(sql); }
    // Returns the quantity ordered, Quantidade_Pedida_Item_PV, that the server holds for a date of
    // order 901. The date is written yyyy-MM-dd, unlike the dd/MM/yyyy that editarLinha takes.
    QString atendida(int item, const char *data)
    {
        return servidor(QStringLiteral("SELECT Quantidade_Pedida_Item_PV FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 901 "
                                       "AND ID_Pedido_Venda_Item = %1 AND Data_Entrega_Item_PV = '%2 00:00:00'")
                            .arg(item)
                            .arg(QLatin1String(data)));
    }

    // Built in this order and destroyed in reverse, so the session is still there when the clock
    // and the expectations go.
    ClientSession session;
    FixedClock relogio;
    Messages messages;
    Modals modals;
};

// One refused attempt to edit the deliveries: the item to open, the row to stand on and the
// message that must appear.
struct CasoRecusaEntrega {
    int pedido;
    int item;
    const char *data; // the row made current ("" the first)
    const char *mensagem;
};

// Runs the same click on each case, so a new rule for refusing the edit needs just one more line
// in the list of cases.
class RecusaEdicaoEntrega : public EntregasItem, public ::testing::WithParamInterface<CasoRecusaEntrega> {};

} // namespace

// Saves the dates untouched first, then changes one so that the total no longer matches, and
// checks that the refusal leaves both the server and the edit as they should be.
TEST_F(EntregasItem, Gravacao_400e600Grava_AtendidaVaziaComoZero_400e500RecusaNaPrimeiraLinha)
{
    auto w = abrir(901, 1);
    EXPECT_EQ(w->dbgrEntregas->textAt(0, QStringLiteral("Confirmada")), QStringLiteral("Não"));
    click(w.get(), "btnAlterar_Entrega");
    ASSERT_TRUE(w->Editando_Datas_Entrega());
    // Toolbar, main grid and lengths box are locked while the dates are edited, and they come back
    // once the edit ends.
    EXPECT_FALSE(w->Too_padrao->isEnabled());
    EXPECT_FALSE(w->DBGPadrao->isEnabled());
    EXPECT_FALSE(w->gbComprimentos->isEnabled());
    EXPECT_FALSE(w->btnAlterar_Entrega->isEnabled());
    EXPECT_TRUE(w->btnConfirmar_Entrega->isEnabled());
    // Nothing was changed, yet the save has an effect: the served quantity of the first date was
    // null and must be stored as 0, as the query below shows.
    click(w.get(), "btnConfirmar_Entrega");
    EXPECT_FALSE(w->Editando_Datas_Entrega());
    EXPECT_TRUE(w->Too_padrao->isEnabled());
    EXPECT_EQ(servidor(QStringLiteral("SELECT Quantidade_Atendida_Item_PV FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 901 "
                                      "AND ID_Pedido_Venda_Item = 1 AND Data_Entrega_Item_PV = '2016-02-01 00:00:00'")),
              QStringLiteral("0"));

    click(w.get(), "btnAlterar_Entrega");
    // Stands on the second date, the one with 600, so that the jump back to the first row after
    // the refusal can be seen.
    editarLinha(*w, "01/03/2016");
    // The keypad's thousands key types the decimal separator.
    campo(*w, "Quantidade_Pedida_Item_PV")->setText(QStringLiteral("450.25"));
    // A dot read as a thousands mark would give 45025 instead of 450.25.
    EXPECT_EQ(campo(*w, "Quantidade_Pedida_Item_PV")->asDecimal(), vx::Decimal::fromString(u"450.25"));
    // With the first date at 400 the total becomes 900 against the item's 1000, so the save must
    // be refused.
    campo(*w, "Quantidade_Pedida_Item_PV")->setAsString(QStringLiteral("500"));
    // The accepted save above has already been recorded; it is cleared so that an empty applies()
    // speaks for the refused one.
    session.server.clearRecords();
    messages.expect(Information, "Total Quantidade das Entregas deve ser igual à\rQuantidade Total do Item!");
    click(w.get(), "btnConfirmar_Entrega");
    messages.verify();
    EXPECT_TRUE(w->Editando_Datas_Entrega());
    // The refusal moves the cursor from the second row to the first and leaves it in edit, so the
    // user can correct the quantities at once.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega.recNo(), 1);
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega.state(), vx::DataSetState::Edit);
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_EQ(atendida(1, "2016-03-01"), QStringLiteral("600"));
    click(w.get(), "btnCancelar_Entrega");
    // After cancelling, the current row is the first date again with its 400 as read.
    EXPECT_EQ(campo(*w, "Quantidade_Pedida_Item_PV")->asDecimal(), vx::Decimal(400));
}

// Checks both ends of the range allowed for a typed date: 300 days ahead is still accepted, 301 is
// not, and neither is yesterday.
TEST_F(EntregasItem, Datas_300DiasAFrenteGrava_301Recusa_PassadaDigitadaRecusa)
{
    // An empty message marks the accepted case. 10/01/2016 is day 10 of a leap year, and day 310
    // is 05/11/2016, the limit that the message for 06/11 also names.
    const struct {
        const char *nova;
        const char *mensagem;
    } casos[] = {{"05/11/2016", ""},
                 {"06/11/2016", "Data de Entrega informada não pode ser maior do que 05/11/2016!"},
                 {"09/01/2016", "Data de Entrega informada não pode ser menor que a data atual!"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nova);
        // Each case opens a new window, but all share one database: the accepted date is saved
        // first, so the two refused cases start from the item as that save left it.
        auto w = abrir(901, 1);
        click(w.get(), "btnAlterar_Entrega");
        // The first row gets the date; the last one stays as it was read.
        campo(*w, "Data_Entrega_Item_PV")->setAsDate(QDate::fromString(QString::fromLatin1(c.nova), u"dd/MM/yyyy"));
        // Data_Para_Entrega is never set by the test; it has to follow the delivery date as soon
        // as that is changed.
        EXPECT_EQ(campo(*w, "Data_Para_Entrega")->asDate(), campo(*w, "Data_Entrega_Item_PV")->asDate());
        if (*c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnConfirmar_Entrega");
        messages.verify();
        // Refused means still in edit and nothing sent; accepted means the edit is closed and
        // something was applied.
        EXPECT_EQ(w->Editando_Datas_Entrega(), *c.mensagem != 0);
        EXPECT_EQ(session.server.applies().empty(), *c.mensagem != 0);
        if (!*c.mensagem) {
            // The first date's 400 is found under the new date, so the quantity moved along with
            // it.
            EXPECT_EQ(atendida(1, "2016-11-05"), QStringLiteral("400"));
        }
    }
}

// The date of 10/12/2015 lies before the clock but is already liquidated, so it must not block the
// save as a typed past date would. The item's 1000 is the sum of all four dates, 400 + 300 + 100 +
// 200, the cancelled one included.
TEST_F(EntregasItem, DataLiquidadaNoMesPassadoNaoImpedeAGravacao_CoresDasLinhas)
{
    auto w = abrir(901, 4);
    vx::DBGrid *grid = w->dbgrEntregas;
    // The session belongs to user 1, so a date this user liquidated gets another colour than one
    // liquidated by someone else, although both have the same status.
    EXPECT_EQ(grid->cellStyle(0, 0)->background, QColor(Qt::cyan));          // liquidated by user 1
    EXPECT_EQ(grid->cellStyle(1, 0)->background, QColor(128, 255, 128));     // liquidated by user 5
    EXPECT_EQ(grid->cellStyle(2, 0)->background, QColor(Qt::gray));          // cancelled
    // An active row may have no style at all or a style without a valid background; either way it
    // is drawn in the grid's normal colour.
    EXPECT_FALSE(grid->cellStyle(3, 0).has_value() && grid->cellStyle(3, 0)->background.isValid());
    EXPECT_EQ(grid->textAt(0, QStringLiteral("Confirmada")), QStringLiteral("Sim"));
    // The edit is refused on a date that is not active, and the first row here is liquidated. The
    // last one, 01/03/2016, is the active one.
    w->cdsVD_Pedido_Item_Entrega.last();
    click(w.get(), "btnAlterar_Entrega");
    ASSERT_TRUE(w->Editando_Datas_Entrega());
    click(w.get(), "btnConfirmar_Entrega");
    EXPECT_FALSE(w->Editando_Datas_Entrega());
}

// The balance of the date is 100 ordered less 20 served, that is 80, and 90 are reserved. The save
// is refused even though the user changed nothing.
TEST_F(EntregasItem, QuantidadeReservadaAcimaDoSaldoRecusada)
{
    auto w = abrir(901, 3);
    // The date also has a reservation of 50 that is not active. Counting it would give 140, so 90
    // shows that only the active one is summed.
    EXPECT_EQ(w->Retornar_Quantidade_Reservada_da_Entrega(), vx::Decimal(90));
    click(w.get(), "btnAlterar_Entrega");
    messages.expect(Information, "Item com Quantidade Reservada maior do que o Saldo da Quantidade Pedida");
    click(w.get(), "btnConfirmar_Entrega");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega.state(), vx::DataSetState::Edit);
}

// With pieces informed the item may have one date. The edit can be opened, as there is just one so
// far, and the rule is applied again when a second is saved.
TEST_F(EntregasItem, ComPecas_SegundaDataRecusadaNaGravacao)
{
    auto w = abrir(901, 2);
    click(w.get(), "btnAlterar_Entrega");
    vx::ClientDataSet &ds = w->cdsVD_Pedido_Item_Entrega;
    ds.append();
    // A new row takes the item from the window and begins active and unconfirmed, without the user
    // entering any of it.
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda_Item")->asInteger(), 2);
    EXPECT_EQ(campo(*w, "ID_Status_PV_Item_Entrega")->asInteger(), 1);
    EXPECT_EQ(campo(*w, "Entrega_Confirmada")->asString(), QStringLiteral("N"));
    campo(*w, "Data_Entrega_Item_PV")->setAsDate(QDate(2016, 3, 1));
    messages.expect(Information, "Quando informado Qtde. de Peças, não é permitido informar mais de uma Data de Entrega para o Item do PV!");
    click(w.get(), "btnConfirmar_Entrega");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
}

TEST_P(RecusaEdicaoEntrega, PeloStatusEmissorItemLinhaEPecas)
{
    const CasoRecusaEntrega &c = GetParam();
    auto w = abrir(c.pedido, c.item);
    if (*c.data) {
        editarLinha(*w, c.data);
        // editarLinha leaves the row in edit. Cancelling returns it to browsing with the cursor
        // still on that date, which is the state the button is pressed in.
        w->cdsVD_Pedido_Item_Entrega.cancel();
    }
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), "btnAlterar_Entrega");
    messages.verify();
    EXPECT_FALSE(w->Editando_Datas_Entrega());
}

// One case per rule: order 903 is reproved, 904 approved with no 53 granted, 902 issued by user 5,
// 905 awaiting credit, item 5 cancelled, item 4 standing on a liquidated date, and item 6 with 3
// pieces already spread over two dates.
INSTANTIATE_TEST_SUITE_P(
    EntregasItem, RecusaEdicaoEntrega,
    ::testing::Values(CasoRecusaEntrega{903, 1, "", "Pedido de Venda em status que impede alteração!"},
                      CasoRecusaEntrega{904, 1, "", "Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"},
                      CasoRecusaEntrega{902, 1, "", "Somente o responsável pela inclusão do PV pode alterar itens em PV Não Finalizados!"},
                      CasoRecusaEntrega{905, 1, "", "Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"},
                      CasoRecusaEntrega{901, 5, "", "Somente itens ativos de PV podem ser modificados!"},
                      CasoRecusaEntrega{901, 4, "10/12/2015", "Somente Datas de Entrega ativas podem ser modificadas!"},
                      CasoRecusaEntrega{901, 6, "", "Quando informado Qtde. de Peças, não é permitido informar mais de uma Data de Entrega para o Item do PV!"}));

// The button for the final confirmation shows only on a date that awaits it, and only for the
// order's issuer or its representative. Pressing it sends one command and updates the row on
// screen.
TEST_F(EntregasItem, ConfirmacaoFinal_SomenteEmissorOuRepresentante_ComandoEMensagem)
{
    auto outro = abrir(902, 1);
    EXPECT_TRUE(outro->btnConfirmar_Data_Entrega->isHidden());
    // Order 902 belongs to representative 21 and was issued by user 5. Taking on that
    // representative before opening is all that changes between the hidden and the visible button.
    session.main().ID_Representante_Atual = 21;
    auto representante = abrir(902, 1);
    EXPECT_FALSE(representante->btnConfirmar_Data_Entrega->isHidden());
    // Cleared again so that in order 901, whose representative is 20, the button can appear only
    // because user 1 issued the order.
    session.main().ID_Representante_Atual = 0;

    auto w = abrir(901, 4);
    EXPECT_TRUE(w->btnConfirmar_Data_Entrega->isHidden()); // the first row waits for nothing
    // The last date is the one awaiting confirmation. The button follows the current row, so
    // moving the cursor is enough to show it.
    w->cdsVD_Pedido_Item_Entrega.last();
    ASSERT_FALSE(w->btnConfirmar_Data_Entrega->isHidden());
    // A date that waits for the seller cannot be confirmed through the factory's menu meanwhile.
    EXPECT_FALSE(w->mniEfetuar_Confirmacao->isEnabled());
    messages.expect(Information, "Confirmação Final da Data de Entrega efetuada com sucesso!");
    click(w->btnConfirmar_Data_Entrega);
    messages.verify();
    // Comparing the whole list also proves that the command went out once. The new date repeats
    // the old one, since this step confirms the date without moving it, and the time is the fixed
    // clock's.
    EXPECT_EQ(session.server.commandTexts().filter(QStringLiteral("<update_vd_pedido_item_entrega>")),
              QStringList{QStringLiteral(
                  "<update_vd_pedido_item_entrega><id_empresa>1</id_empresa><id_pedido_venda>901</id_pedido_venda>"
                  "<id_pedido_venda_item>4</id_pedido_venda_item><data_entrega_item_pv>01/03/2016</data_entrega_item_pv>"
                  "<nova_data_de_entrega>01/03/2016</nova_data_de_entrega><entrega_confirmada>S</entrega_confirmada>"
                  "<aguardando_confirmacao_final>N</aguardando_confirmacao_final><data_confirmacao_final>10/01/2016 09:00:00"
                  "</data_confirmacao_final></update_vd_pedido_item_entrega>")});
    // Item 4 has a single date with status 1, so the status is enough to find it. SN reads as
    // confirmed and no longer awaiting.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Entrega_Confirmada || Aguardando_Confirmacao_Final FROM VD_Pedido_Item_Entrega "
                                      "WHERE ID_Pedido_Venda = 901 AND ID_Pedido_Venda_Item = 4 AND ID_Status_PV_Item_Entrega = 1")),
              QStringLiteral("SN"));
    // Checked on the same window without opening it again: the row shows the confirmation and the
    // button is gone.
    EXPECT_EQ(campo(*w, "Confirmada")->asString(), QStringLiteral("Sim"));
    EXPECT_TRUE(w->btnConfirmar_Data_Entrega->isHidden());
}

// Goes through the factory's confirmation and its cancellation: without 31, on a date already
// confirmed, with a confirmed reservation, on a date free to be cancelled, and on dates awaiting
// the seller.
TEST_F(EntregasItem, ConfirmacaoECancelamento_Comportamento31_DataConfirmadaEReservaConfirmada)
{
    auto w = abrir(901, 7);
    // The same refusal is queued twice, once for each of the two menu actions.
    messages.expect(Information, "Alteração de datas de entrega não permitida para o usuário atual.")
        .expect(Information, "Alteração de datas de entrega não permitida para o usuário atual.");
    w->mniEfetuar_Confirmacao->trigger();
    w->mniCancelar_Confirmacao->trigger();
    messages.verify();
    // The window is already open when 31 is granted and the next action obeys it, so the right is
    // looked up at the moment of the action.
    session.server.grant({}, {31});
    messages.expect(Information, "Data já confirmada!");
    w->mniEfetuar_Confirmacao->trigger();
    // A confirmed reservation keeps the first date confirmed; the second is cancelled.
    messages.expect(Information, "A Data de Entrega possui Reservas confirmadas: a Confirmação não pode ser cancelada!");
    w->mniCancelar_Confirmacao->trigger();
    messages.verify();
    // The second date is confirmed too but has no reservation, so its confirmation can be
    // withdrawn.
    w->cdsVD_Pedido_Item_Entrega.last();
    w->mniCancelar_Confirmacao->trigger();
    // Ordered by date, the first value is that of 01/02: still S, and 0 for a responsible user
    // never recorded. The refused cancellation left the row as it was.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Entrega_Confirmada || ':' || COALESCE(ID_Resp_Confirmacao, 0) FROM VD_Pedido_Item_Entrega "
                                      "WHERE ID_Pedido_Venda = 901 AND ID_Pedido_Venda_Item = 7 ORDER BY Data_Entrega_Item_PV")),
              QStringLiteral("S:0"));
    // The cancellation sets N and records user 1, who did it, as the responsible.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Entrega_Confirmada || ':' || COALESCE(ID_Resp_Confirmacao, 0) FROM VD_Pedido_Item_Entrega "
                                      "WHERE ID_Pedido_Venda = 901 AND ID_Pedido_Venda_Item = 7 AND Data_Entrega_Item_PV = '2016-02-02 00:00:00'")),
              QStringLiteral("N:1"));
    // Cancelling again finds the row already at N, which shows that the window took in its own
    // change.
    messages.expect(Information, "Data não está confirmada!");
    w->mniCancelar_Confirmacao->trigger();
    messages.verify();

    // A date awaiting the final confirmation offers no confirmation; one that came to await
    // it since it was read is refused as the server has it now.
    auto aguardando = abrir(902, 1);
    EXPECT_FALSE(aguardando->mniEfetuar_Confirmacao->isEnabled());
    auto lida = abrir(901, 1);
    // The menu's state comes from the row as it was read, when the date was not yet awaiting
    // anything.
    ASSERT_TRUE(lida->mniEfetuar_Confirmacao->isEnabled());
    // Changes the dates behind the open window, as another user would. The window still shows the
    // old state, so only a check against the server can give the refusal expected next.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido_Item_Entrega SET Aguardando_Confirmacao_Final = 'S' WHERE ID_Pedido_Venda = 901 "
                                       "AND ID_Pedido_Venda_Item = 1;"));
    messages.expect(Information, "Data de Entrega está aguardando a Confirmação Final do Vendedor!");
    lida->mniEfetuar_Confirmacao->trigger();
    messages.verify();
}

// Deleting a date asks first, is sent at once when accepted, and is open only to the user who
// issued the order.
TEST_F(EntregasItem, Exclusao_NaoMantem_SimExclui_OutroEmissorRecusado)
{
    auto w = abrir(901, 1);
    messages.expect(Confirmation, "Deseja realmente excluir a Data de Entrega 01/02/2016", Answer::No);
    click(w.get(), "btnExcluir_Entrega");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
    // The question names the same date again, so the No before it removed nothing.
    messages.expect(Confirmation, "Deseja realmente excluir a Data de Entrega 01/02/2016", Answer::Yes);
    click(w.get(), "btnExcluir_Entrega");
    messages.verify();
    // One of two dates is left, with 600 of the item's 1000. The rule that the totals must match
    // belongs to the saving of the dates and does not stop a deletion.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 901 AND ID_Pedido_Venda_Item = 1")),
              QStringLiteral("1"));
    auto outro = abrir(902, 1);
    messages.expect(Information, "Somente o responsável pela inclusão pode excluir Datas de Entrega no Pedido de Venda!");
    click(outro.get(), "btnExcluir_Entrega");
    messages.verify();
}

TEST_F(EntregasItem, Reservar_TipoComNotasEItemCanceladoRecusados_GradeSomenteLeituraParaOutroEmissor)
{
    // The order's row has type 1; it is the 10 handed to the window that makes it refuse the
    // reservation.
    auto tipo10 = abrir(901, 1, 10);
    messages.expect(Information, "Não é permitida a reserva de materiais para este Tipo de Pedido de Venda!");
    click(tipo10.get(), "btnReservar");
    auto cancelado = abrir(901, 5);
    messages.expect(Information, "Este Item foi Cancelado!");
    click(cancelado.get(), "btnReservar");
    messages.verify();

    QVariantList somenteLeitura;
    // Runs for each opening of the grid. It notes whether the grid was opened read only and checks
    // that it received the first delivery date of the item, 01/02/2016 in both orders.
    const auto grade = [&](QWidget &janela) {
        somenteLeitura << janela.property("ReadOnly");
        EXPECT_EQ(janela.property("Data_Entrega_Item_PV").toDateTime(), QDateTime(QDate(2016, 2, 1), QTime(0, 0)));
    };
    modals.expect("TfrmVD_Pedido_Venda_Item_Reserva_Grid", grade).expect("TfrmVD_Pedido_Venda_Item_Reserva_Grid", grade);
    auto emissor = abrir(901, 1);
    click(emissor.get(), "btnReservar");
    auto outro = abrir(902, 1);
    click(outro.get(), "btnReservar");
    modals.verify();
    // Collected in the order of opening: user 1 may edit the reservations of the order it issued,
    // and sees those of user 5's order without being able to change them.
    EXPECT_EQ(somenteLeitura, (QVariantList{false, true}));
}

// A change to the dates of an approved order asks for a reason, and both the new date and the
// reason end up on the server.
TEST_F(EntregasItem, PedidoAprovado_MotivoERegistroAntesDasLinhas)
{
    // Order 904 is approved; without 53 this same click is refused, as the list of refusals above
    // shows.
    session.server.grant({}, {53});
    auto w = abrir(904, 1);
    click(w.get(), "btnAlterar_Entrega");
    ASSERT_TRUE(w->Editando_Datas_Entrega());
    campo(*w, "Data_Entrega_Item_PV")->setAsDate(QDate(2016, 2, 2));
    // Queued before the confirming click, because the reason is asked in the middle of the save.
    modals.expect("TfrmVD_Pedido_Venda_Motivo_Alteracao", [](QWidget &j) {
        typeText(&j, "lbl_Motivo_Alteracao", QStringLiteral("Nova data"));
        click(&j, "btnSair");
    });
    click(w.get(), "btnConfirmar_Entrega");
    messages.verify();
    modals.verify();
    EXPECT_FALSE(w->Editando_Datas_Entrega());
    // The row is looked up under its new date, 2 February.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 904 "
                                      "AND Data_Entrega_Item_PV = '2016-02-02 00:00:00'")),
              QStringLiteral("1"));
    // The reason is kept on the order itself, not on the delivery date that was changed.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Motivo_Alteracao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 904")), QStringLiteral("Nova data"));
}

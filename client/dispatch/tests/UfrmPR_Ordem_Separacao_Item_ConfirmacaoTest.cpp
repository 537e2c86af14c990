// The save of a separation item: quantity and reservation rules, the generated lot (the whole
// parent, a child, a child withdrawn when the save fails), the weight per piece of the
// technical sheet, and the LCG plate swap.

#include "client/dispatch/UfrmPR_Ordem_Separacao_Item.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item_Reserva_Grid.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1 (own third party 12). Sales order 60 of customer 8: item 1 (by weight) and item 2
// (by pieces, customer code "P-20", 20 kg per piece in the sheet) deliver on 01/03/2016. Lot
// A000123 (strip, 30 t in warehouse 3 under 12) is reserved 10 t for item 1, A000124 for item
// 2. Order 50 is awaiting execution: item 1 takes 10 t of A000123 into B000088, item 2 10 t
// of A000124. LCG plates (group 10) C000200 (10 t, item 1 of order 51), C000201..204 free.
const QString kConfOSFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 12);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (12, 1, 'Vandrelux', 'Vandrelux Aços Ltda'), (8, 1, 'Beta', 'Metalúrgica Beta Ltda');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (3, 'Produto Acabado'), (6, 'Material Pronto');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, Descricao_Tipo_Produto) VALUES (1, 1, 1, 'Tiras'), (2, 1, 10, 'Chapa Grossa LCG');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto) VALUES
  (10, 1, 1, 'T', 'TIRA 0,60 X 50'), (20, 1, 2, 'T', 'CHAPA LCG 25,00');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (60, 1, 8, 9);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV, ID_Status_Pedido_Item,
  Faturamento_por_Pecas, Codigo_Material_no_Cliente) VALUES (60, 1, 1, 10, 'TIRA', 1, 'N', NULL), (60, 2, 1, 10, 'TIRA', 1, 'S', 'P-20'),
  (60, 3, 1, 20, 'CHAPA', 1, 'N', NULL);
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Peso_por_Peca, ID_Status_FT_ClienteProduto)
  VALUES (1, 8, 10, 'P-20', 20, 4);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (60, 1, '2016-03-01 00:00:00', 100, 0, 1), (60, 2, '2016-03-01 00:00:00', 100, 0, 1), (60, 3, '2016-03-01 00:00:00', 100, 0, 1);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 123, 10, 'TIRA A123', 12), (1, 'A', 124, 10, 'TIRA A124', 12), (1, 'B', 88, 10, 'TIRA B88', 12),
  (1, 'C', 200, 20, 'CHAPA C200', 12), (1, 'C', 201, 20, 'CHAPA C201', 12), (1, 'C', 202, 20, 'CHAPA C202', 12),
  (1, 'C', 203, 20, 'CHAPA C203', 12), (1, 'C', 204, 20, 'CHAPA C204', 12);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 123, 3, 12, 30), (1, 'A', 124, 3, 12, 30), (1, 'B', 88, 6, 12, 0), (1, 'C', 200, 3, 12, 10),
  (1, 'C', 201, 3, 12, 10.4), (1, 'C', 202, 3, 12, 9.6), (1, 'C', 203, 3, 12, 10.6), (1, 'C', 204, 3, 12, 9.4);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
  ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 60, 1, '2016-03-01 00:00:00', 'A', 123, 3, 12, 10, 'S', 'N'), (1, 60, 2, '2016-03-01 00:00:00', 'A', 124, 3, 12, 10, 'S', 'N'),
  (1, 60, 3, '2016-03-01 00:00:00', 'C', 200, 3, 12, 10, 'S', 'N');
INSERT INTO PR_Status_Ordem_Separacao_Item (ID_Status_OS_Item, Descr_Status_OS_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS,
  ID_Resp_Inclusao) VALUES (50, 1, 60, 2, '2016-02-20 08:00:00', 1), (51, 1, 60, 2, '2016-02-20 08:00:00', 1);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada, Qtde_Pecas_Solicitada,
  Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho, ID_Status_OS_Item) VALUES
  (50, 1, 1, 60, 1, '2016-03-01 00:00:00', 'A', 123, 3, 12, 10, NULL, 'B', 88, 6, 12, 1),
  (50, 2, 1, 60, 2, '2016-03-01 00:00:00', 'A', 124, 3, 12, 10, 100, 'A', 124, 6, 12, 1),
  (51, 1, 1, 60, 3, '2016-03-01 00:00:00', 'C', 200, 3, 12, 10, NULL, 'C', 200, 6, 12, 1);
)");

// GoogleTest builds a new fixture object for each TEST_F, so each test starts from the seeded rows
// and menuDado is false again. Cases looped inside one test share the same data and command log:
// what one case saves, the next one finds, which is why the loops below reset rows or look at the
// last command.
class ConfOS : public RegistroTeste {
protected:
    ConfOS() : RegistroTeste(kConfOSFixture) {}
    // Remembers that the menu entry has been granted in this test. A test that grants it by
    // itself, without abrir, sets the flag as well.
    bool menuDado = false;

    // Opens an existing item of sales order 60 with exactly the behaviours listed. Tests call it
    // repeatedly, once per case, and the caller owns the window: letting the unique_ptr go out of
    // scope destroys it, even when a refused save left it in edit mode.
    std::unique_ptr<TfrmPR_Ordem_Separacao_Item> abrir(const QList<int> &comportamentos, int ordem, int item)
    {
        // Without this delete, behaviours granted to an earlier window would still count, and a
        // case meant to lack 135 or 136 would inherit it.
        session.server.exec("DELETE FROM CA_Entidade_Comportamento;");
        // The delete above touches the behaviour table alone, so the menu entry is passed on the
        // first call and an empty list afterwards.
        session.server.grant(menuDado ? QStringList() : QStringList({QStringLiteral("PR_Ordem_Separacao")}), comportamentos);
        menuDado = true;
        auto w = std::make_unique<TfrmPR_Ordem_Separacao_Item>(&session.main());
        w->FID_Pedido_Venda = 60;
        w->FID_Ordem_Separacao = ordem;
        w->FID_Ordem_Separacao_Item = item;
        // The order and item keys have to be filled in before the window is shown, because showing
        // it is what brings up the item.
        showWindow(w.get());
        return w;
    }
    // "Separar" on the item, then the net and gross quantities as the warehouse states them.
    void separar(TfrmPR_Ordem_Separacao_Item &w, const char *liquida, const char *bruta, int pecas = 0)
    {
        // Leaves the item in edit mode with the quantities typed but not saved. The caller queues
        // the messages it expects and then clicks btnconfirmar itself.
        click(&w, "btnSeparar");
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void. The calling test carries on with its next line.
        ASSERT_TRUE(w.Editando());
        vx::ClientDataSet &ds = w.cdsPR_Ordem_Separacao_Item;
        // The quantity goes from text to Decimal without passing through a double, so limits one
        // thousandth apart, such as 14 and 14.001, stay exact.
        ds.fieldByName("Quantidade_Separada")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(liquida)));
        ds.fieldByName("Quantidade_Bruta_Separada")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(bruta)));
        // Zero means the piece count is not touched, which suits item 1, sold by weight. Item 2 is
        // invoiced by pieces and passes 100.
        if (pecas)
            ds.fieldByName("Qtde_Pecas_Separada")->setAsInteger(pecas);
    }
    // Filters the server's command log by root element, keeping the order of sending. The closing
    // bracket is part of the match, so a command whose name merely begins with the same words is
    // left out. The log is not cleared between windows of one test, so repeated saves add up in
    // the result.
    QStringList comandosConf(const QString &raiz)
    {
        QStringList textos;
        for (const QString &t : session.server.commandTexts())
            if (t.startsWith(QLatin1Char('<') + raiz + QLatin1Char('>')))
                textos << t;
        return textos;
    }
};

} // namespace

// The requested quantity is 10, so the upper limit is 10 x 1.4 = 14: exactly 14 is saved and
// 14.001 is refused. Below 10 the save is refused at 9.999, yet 0 is accepted. The last case has
// net 12, inside 10 to 14, so the gross quantity of 11 is the sole reason for its refusal.
TEST_F(ConfOS, Quantities_AgainstTheRequested10)
{
    struct Caso {
        const char *liquida, *bruta, *mensagem;
    };
    // A null message marks a case that must save. The order matters: 14 is stored first, the two
    // refusals follow on the same item, and 0 then overwrites the 14.
    const Caso casos[] = {
        {"14", "14", nullptr},
        {"14.001", "14.001", "Quantidade separada não pode ser 40% maior que a quantidade solicitada!!!"},
        {"9.999", "9.999", "Impossível separar a quantidade solicitada!"},
        {"0", "0", nullptr},
        {"12", "11", "A Quantidade Separada é maior que a Quantidade Bruta Separada, Verifique!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.liquida);
        auto w = abrir({23, 24}, 50, 1);
        separar(*w, c.liquida, c.bruta);
        // The expectation is queued before the click because the message comes up while
        // btnconfirmar is being handled. With nothing queued, the case expects a silent save.
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refused save keeps the item in edit mode so that the user can correct it. A successful
        // one leaves edit mode.
        EXPECT_EQ(w->Editando(), c.mensagem != nullptr);
        if (!c.mensagem) {
            // Two cases reach this point, net 14 and net 0, so the stored value is one or the
            // other.
            EXPECT_EQ(servidor("SELECT Quantidade_Separada FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 50 AND ID_Ordem_Separacao_Item = 1"),
                      QString::fromLatin1(c.liquida) == QLatin1String("0") ? "0" : "14");
            // Every save of an item of an order awaiting execution asks for its pending certificates.
            EXPECT_EQ(comandosConf("criar_certificados_pendentes_os").last(),
                      "<criar_certificados_pendentes_os><id_ordem_separacao>50</id_ordem_separacao></criar_certificados_pendentes_os>");
            // B000088 is the lot generated for item 1. The request goes out again when the 0 case
            // saves, and the count must still be 1, so repeating it may not add a second pending
            // certificate.
            EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Certificado_Pendente WHERE Serie_Lote = 'B' AND ID_Lote = 88 AND ID_Pedido_Venda_Item = 1"), "1");
        }
    }
}

// One window stays in edit mode through three refused saves. Between clicks the rows are changed
// directly on the server, so each click has to check the reservation as it stands then and not as
// it was when the window opened.
TEST_F(ConfOS, Reservation_Refusals)
{
    auto w = abrir({23, 24}, 50, 1);
    // Reserva_Ativa stays 'S'. Setting Reserva_Confirm to 'S' is enough for the reservation to
    // stop counting as active.
    session.server.exec("UPDATE VD_Pedido_Item_Entrega_Reserva SET Reserva_Confirm = 'S' WHERE ID_Lote = 123;");
    separar(*w, "10", "10");
    messages.expect(Information, "O Lote Pai solicitado não possui reserva ativa, favor verificar!");
    click(w.get(), "btnconfirmar");
    messages.verify();

    // Restores the reservation, then puts an active item for the same order, item and delivery
    // date into order 51, so that the refusal can come from nothing but the duplicate.
    session.server.exec("UPDATE VD_Pedido_Item_Entrega_Reserva SET Reserva_Confirm = 'N' WHERE ID_Lote = 123;"
                        "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"
                        " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,"
                        " ID_Status_OS_Item) VALUES (51, 2, 1, 60, 1, '2016-03-01 00:00:00', 'A', 123, 3, 12, 10, 1);");
    messages.expect(Information, "Já existe uma outra O.S. para este PV/Item/Entrega");
    click(w.get(), "btnconfirmar");
    messages.verify();

    // Removes the duplicate and lowers the reservation to 5, which clears the way to the
    // comparison of quantities.
    session.server.exec("DELETE FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 51 AND ID_Ordem_Separacao_Item = 2;"
                        "UPDATE VD_Pedido_Item_Entrega_Reserva SET Quantidade_Reservada_PV = 5 WHERE ID_Lote = 123;");
    // 4.999 against a reservation of 5 shows that a difference of one thousandth is refused. The
    // net quantity typed earlier is still 10, above 4.999 x 1.4 = 6.9986, yet the reservation
    // message is the one expected, so that comparison has to run before the 40% limit.
    w->cdsPR_Ordem_Separacao_Item.fieldByName("Quantidade_Solicitada")->setAsDecimal(vx::Decimal::fromString(u"4.999"));
    messages.expect(Information, "A quantidade solicitada na O.S. difere da quantidade reservada no Pedido de Venda!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // Quantidade_Separada is still NULL on the server, so none of the three attempts wrote the
    // item.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 50 AND ID_Ordem_Separacao_Item = 1"
                       " AND Quantidade_Separada IS NULL"),
              "1");
}

// Here the item is changed through btnAlterar with behaviour 23 alone, without stating separated
// quantities. The save has to work out the generated lot again and drop the one that no longer
// applies.
TEST_F(ConfOS, PlannersEdit_TheWholeParent_IsTheGeneratedLot_TheOldChildIsWithdrawnAfterTheSave)
{
    // With the balance cut from 30 to 10, the 10 requested use up the parent. That makes A000123
    // itself the generated lot, where a partial withdrawal needs a separate child such as B000088.
    session.server.exec("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 10 WHERE Serie_Lote = 'A' AND ID_Lote = 123;");
    auto w = abrir({23}, 50, 1);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // No new lot is created in this case. The parent just gets a balance row in warehouse 6, and
    // one command is expected for it.
    EXPECT_EQ(comandosConf("criar_registro_na_tabela_ce_lote_saldo"),
              QStringList({"<criar_registro_na_tabela_ce_lote_saldo><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
                           "<id_terceiro>12</id_terceiro><id_almoxarifado>6</id_almoxarifado></criar_registro_na_tabela_ce_lote_saldo>"}));
    EXPECT_EQ(servidor("SELECT Serie_Lote_Filho || ID_Lote_Filho || '/' || ID_Almoxarifado_Filho FROM PR_Ordem_Separacao_Item"
                       " WHERE ID_Ordem_Separacao = 50 AND ID_Ordem_Separacao_Item = 1"),
              "A123/6");
    // The new row starts at zero: saving the item prepares the destination but moves no stock.
    EXPECT_EQ(servidor("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE Serie_Lote = 'A' AND ID_Lote = 123 AND ID_Almoxarifado = 6"), "0");
    // B000088 was the item's generated lot until this save. Once the item points to A000123 it is
    // withdrawn with a single command, and its CE_Lote row goes too.
    EXPECT_EQ(comandosConf("delete_ce_lote_producao").size(), 1);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Serie_Lote = 'B' AND ID_Lote = 88"), "0");
}

// The child lot is created on the server before the item row is written. When that write is
// refused, the child belongs to no item and has to be withdrawn by a second command.
TEST_F(ConfOS, NewItem_APartMakesAChild_AFailedSaveWithdrawsIt)
{
    // A fixed answer makes the number of the child known in advance, so the withdrawal further
    // down can be compared literally with B000088.
    session.server.reply("SCE", "update_ce_lote_producao",
                         "<update_ce_lote_producao><serie_lote_filho>B</serie_lote_filho><id_lote_filho>88</id_lote_filho></update_ce_lote_producao>");
    // Puts the order back to status 1 and removes item 1, which leaves delivery 1 of the sales
    // order without a separation item. Item 2 remains, so the next number to be given is 3.
    session.server.exec("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 1 WHERE ID_Ordem_Separacao = 50;"
                        "DELETE FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 50 AND ID_Ordem_Separacao_Item = 1;");
    // This test does not go through abrir, which always sets an item number, so it grants the
    // rights and sets the flag itself.
    session.server.grant({QStringLiteral("PR_Ordem_Separacao")}, {23});
    menuDado = true;
    Modals modals;
    // The handler is registered before the window is shown because the test clicks nothing to open
    // the reservation grid. It picks A000123, which becomes the parent of the new item.
    modals.expect<TfrmVD_Pedido_Venda_Item_Reserva_Grid>("TfrmVD_Pedido_Venda_Item_Reserva_Grid", [](TfrmVD_Pedido_Venda_Item_Reserva_Grid &g) {
        selectText(g.dbgrPedido_Item_Reserva, "A000123");
        click(&g, "btnRetornar_Lote");
    });
    auto w = std::make_unique<TfrmPR_Ordem_Separacao_Item>(&session.main());
    w->FID_Pedido_Venda = 60;
    w->FID_Ordem_Separacao = 50;
    // Giving the sales order item and delivery date, and no FID_Ordem_Separacao_Item, is what
    // makes this a new item. The window is expected to be in edit mode as soon as it is shown.
    w->FID_Pedido_Venda_Item = 1;
    w->FData_Entrega_Item_PV = QDateTime(QDate(2016, 3, 1), QTime(0, 0));
    showWindow(w.get());
    ASSERT_TRUE(w->Editando());
    // Another workstation takes the item number meanwhile: the save is refused.
    session.server.exec("INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, Quantidade_Solicitada,"
                        " ID_Status_OS_Item) VALUES (50, 3, 1, 1, 2);");
    // Two messages in this order: first the cause, with the number already taken, then the general
    // failure. The competing row has status 2, so even a cancelled item keeps its number occupied.
    messages.expect(Information, "O item 3 já foi incluído nesta Ordem de Separação por outro usuário. Inclua o item novamente.")
        .expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // A000123 holds 30 and 10 are reserved, so a child is needed. It is requested with quantity 0,
    // with the parent's code as supplier lot number and with "OS" and 50, the order number, in the
    // receipt fields. Fields without a value are sent as empty elements, so they must stay in the
    // text.
    EXPECT_EQ(comandosConf("update_ce_lote_producao"),
              QStringList({"<update_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_pai>A</serie_lote_pai><id_lote_pai>123</id_lote_pai>"
                           "<id_produto_inicial/><id_qualid_material/><id_fornecedor/>"
                           "<numero_lote_fornecedor>A000123</numero_lote_fornecedor><quantidade_lote>0</quantidade_lote><id_tipo_lote/>"
                           "<descricao_lote>TIRA A123</descricao_lote><espessura_lote/><largura_lote/>"
                           "<comprimento_lote/><base_lote/><aba_lote/><abinha_lote/>"
                           "<diametro_lote/><id_tipo_destino>1</id_tipo_destino><certif_qualid_acompanha>N</certif_qualid_acompanha>"
                           "<serie_nf_recebimento>OS</serie_nf_recebimento><nota_fiscal_recebimento>50</nota_fiscal_recebimento>"
                           "<id_resp_entrada_lote>1</id_resp_entrada_lote><id_terceiro_lote_pai>12</id_terceiro_lote_pai>"
                           "<id_almoxarifado_lote_pai>3</id_almoxarifado_lote_pai></update_ce_lote_producao>"}));
    // The withdrawal names the lot returned by the creation command. Without it, each refused save
    // would leave an empty child lot behind.
    EXPECT_EQ(comandosConf("delete_ce_lote_producao"),
              QStringList({"<delete_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_filho>B</serie_lote_filho>"
                           "<id_lote_filho>88</id_lote_filho><id_tipo_destino>1</id_tipo_destino></delete_ce_lote_producao>"}));
    EXPECT_TRUE(w->Editando());
    // The child's number is cleared in the dataset as well, so the item still being edited does
    // not refer to a lot that has been withdrawn.
    EXPECT_TRUE(w->cdsPR_Ordem_Separacao_Item.fieldByName("ID_Lote_Filho")->isNull());
}

TEST_F(ConfOS, WeightPerPiece_20kgFor100Pieces)
{
    // comportamento grants behaviour 135, pergunta says that a confirmation is expected, and grava
    // says whether the quantity must end up stored.
    struct Caso {
        const char *liquida;
        bool comportamento, pergunta, grava;
    };
    // The question and the refusal begin with the same text. It quotes the net quantity typed,
    // 2,007, and not the 20,07 kg per piece worked out from it.
    const QString texto = QStringLiteral("Item: 002 - Peso informado 2,007 difere do peso por peça da Ficha Técnica 20,000\r");
    const Caso casos[] = {{"1.994", false, false, true}, {"2.006", false, false, true}, {"2.007", true, true, true}, {"2.007", false, false, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.liquida);
        // Requested and reserved are set to the same 1.9, so the reservation check passes and the
        // nets lie between 1.9 and 1.9 x 1.4 = 2.66. Setting Quantidade_Separada to NULL on each
        // pass removes what the previous case saved. Without that, the last case would find a
        // stored value and fail.
        session.server.exec("UPDATE PR_Ordem_Separacao_Item SET Quantidade_Solicitada = 1.9, Quantidade_Separada = NULL WHERE ID_Ordem_Separacao = 50"
                            " AND ID_Ordem_Separacao_Item = 2; UPDATE VD_Pedido_Item_Entrega_Reserva SET Quantidade_Reservada_PV = 1.9 WHERE ID_Lote = 124;");
        QList<int> direitos = {23, 24};
        // Behaviour 135 turns the refusal into a question. The last two cases use the same 2.007
        // to show both outcomes.
        if (c.comportamento)
            direitos << 135;
        auto w = abrir(direitos, 50, 2);
        separar(*w, c.liquida, c.liquida, 100);
        if (c.pergunta)
            messages.expect(Confirmation, texto + "Confirma mesmo assim o Recebimento deste item?", Answer::Yes);
        else if (!c.grava)
            messages.expect(Information, texto + "Apenas usuários autorizados podem efetuar o Recebimento de OS com o peso por peça diferente do permitido na FT");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 50 AND ID_Ordem_Separacao_Item = 2"
                           " AND Quantidade_Separada IS NOT NULL"),
                  c.grava ? "1" : "0");
    }
}

// The plate being replaced holds 10, so 5% allows 9.5 to 10.5. Plates of 10.6 and 9.4 fall just
// outside and 10.4 is accepted. The refusals run first, so the command log can be checked as empty
// before the one swap that succeeds.
TEST_F(ConfOS, LcgSwap_WithinFivePercent_SamePlateReloads_OthersRefused)
{
    // Takes the place of the stock window. The handlers hand over the chosen lot through its
    // properties, using the names the item window reads back.
    JanelaSubstituta arvore(QStringLiteral("TfrmSaldos_em_Estoque"));
    // Builds the answer of the stock window for one lot. 99 is a code of this test for strip
    // A000123, and the other numbers used below are plates of series C.
    const auto placa = [](int lote, const char *saldo) {
        // Captures by value because the handler runs later, when the stock window opens, and by
        // then the parameters of placa are gone.
        return [=](QWidget &a) {
            // The item window must ask for LCG material before it opens the stock window.
            EXPECT_TRUE(a.property("Material_LCG").toBool());
            a.setProperty("ID_Empresa", lote ? 1 : 0);
            a.setProperty("Serie_Lote", lote == 0 ? "" : lote == 99 ? "A" : "C");
            a.setProperty("ID_Lote", lote == 99 ? 123 : lote);
            a.setProperty("ID_Almoxarifado", 3);
            a.setProperty("ID_Terceiro", 12);
            a.setProperty("Saldo_Lote", QString::fromLatin1(saldo));
            accept(a);
        };
    };
    const QString aviso = QStringLiteral("Você está alterando o Lote da Ordem de Separação. Esta alteração somente é permitida para materiais L.C.G.!\r"
                                         "Deseja prosseguir com a alteração do Lote?");
    {
        // Without behaviour 136 the button does nothing.
        auto sem = abrir({23, 24}, 51, 1);
        click(sem->btnSelecionar_Novo_Lote_Pai_LCG);
        messages.verify();
    }
    auto w = abrir({23, 24, 136}, 51, 1);
    Modals modals;
    // Both plates pass the warning and the question naming the two lots, and are turned down after
    // that, so the balance is compared last. The lot number is padded to six digits, 203 becoming
    // C000203.
    for (const auto &[lote, saldo] : {std::pair{203, "10.6"}, std::pair{204, "9.4"}}) {
        modals.expect("TfrmSaldos_em_Estoque", placa(lote, saldo));
        messages.expect(Confirmation, aviso, Answer::Yes)
            .expect(Confirmation, QStringLiteral("Confirma a alteração do Lote C000200\rpara o Lote C%1 ?").arg(lote, 6, 10, QLatin1Char('0')), Answer::Yes)
            .expect(Information, "Quantidade do lote selecionado não permitida");
        click(w->btnSelecionar_Novo_Lote_Pai_LCG);
        messages.verify();
    }
    // The strip is turned down right after the warning: the check for LCG material comes before
    // the question that names both lots.
    modals.expect("TfrmSaldos_em_Estoque", placa(99, "30"));
    messages.expect(Confirmation, aviso, Answer::Yes).expect(Information, "Produto selecionado não é LCG");
    click(w->btnSelecionar_Novo_Lote_Pai_LCG);
    messages.verify();
    // Choosing the plate already on the item brings no second question and no refusal.
    modals.expect("TfrmSaldos_em_Estoque", placa(200, "10"));
    messages.expect(Confirmation, aviso, Answer::Yes);
    click(w->btnSelecionar_Novo_Lote_Pai_LCG);
    messages.verify();
    // None of the attempts so far, three refused and one with the same plate, may have sent the
    // swap command.
    EXPECT_TRUE(comandosConf("efetuar_troca_lote_lcg_na_ordem_de_separacao").isEmpty());

    // 10.4 is 4% above 10 and so within the limit. This is the first choice that gets through both
    // questions without a refusal.
    modals.expect("TfrmSaldos_em_Estoque", placa(201, "10.4"));
    messages.expect(Confirmation, aviso, Answer::Yes).expect(Confirmation, "Confirma a alteração do Lote C000200\rpara o Lote C000201 ?", Answer::Yes);
    click(w->btnSelecionar_Novo_Lote_Pai_LCG);
    messages.verify();
    // The old lot comes first in the command and the new one follows in the _novo_lote elements.
    // The date goes as day/month/year and the balance with a decimal comma, 10,4, while the
    // database holds 10.4.
    EXPECT_EQ(comandosConf("efetuar_troca_lote_lcg_na_ordem_de_separacao"),
              QStringList({"<efetuar_troca_lote_lcg_na_ordem_de_separacao><id_ordem_separacao>51</id_ordem_separacao>"
                           "<id_ordem_separacao_item>1</id_ordem_separacao_item><id_pedido_venda>60</id_pedido_venda>"
                           "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>01/03/2016</data_entrega_item_pv>"
                           "<id_empresa>1</id_empresa><serie_lote>C</serie_lote><id_lote>200</id_lote><id_almoxarifado>3</id_almoxarifado>"
                           "<id_terceiro>12</id_terceiro><id_empresa_novo_lote>1</id_empresa_novo_lote><serie_lote_novo_lote>C</serie_lote_novo_lote>"
                           "<id_lote_novo_lote>201</id_lote_novo_lote><id_almoxarifado_novo_lote>3</id_almoxarifado_novo_lote>"
                           "<id_terceiro_novo_lote>12</id_terceiro_novo_lote><saldo_lote_novo_lote>10,4</saldo_lote_novo_lote>"
                           "<id_responsavel_desativacao_reserva>1</id_responsavel_desativacao_reserva>"
                           "</efetuar_troca_lote_lcg_na_ordem_de_separacao>"}));
    // The same window shows the new plate without being reopened, so it has to reload the item
    // after the swap.
    EXPECT_EQ(w->edtLote->text(), "C000201");
    // The generated lot follows the parent, since the whole plate is used, and stays in warehouse
    // 6. The requested quantity becomes the balance of the new plate, 10.4 in place of 10.
    EXPECT_EQ(servidor("SELECT Serie_Lote_Filho || ID_Lote_Filho || '/' || ID_Almoxarifado_Filho || '/' || Quantidade_Solicitada"
                       " FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = 51"),
              "C201/6/10.4");
    // The old reservation is kept as a row, switched off and marked with the user who did it.
    EXPECT_EQ(servidor("SELECT Reserva_Ativa || '/' || ID_Resp_Desativacao_Reserva FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Lote = 200"), "N/1");
    // The new plate is reserved for its full 10.4, which agrees with the new requested quantity. A
    // later save compares the two and refuses a difference.
    EXPECT_EQ(servidor("SELECT Reserva_Ativa || Quantidade_Reservada_PV FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Lote = 201"), "S10.4");
}

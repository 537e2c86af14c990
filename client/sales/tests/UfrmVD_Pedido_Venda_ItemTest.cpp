// The sales order item window: what it shows of an order's items, the new item's defaults,
// who may insert, change and delete an item in which status, the save sequence with its
// refusals (nothing reaches the server when one refuses), the available stock of a group 6
// product, an approved item saved with its reason and change record, and the keys.

#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/sales/UfrmVD_Pedido_Venda_Vinculados.h"
#include "client/shell/UfrmMain.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace vx::test;

namespace {

// User 1 issued 801 (not finalised, customer 1 whose sheet limits rolls to 1 t), 802
// (awaiting management), 803 (awaiting credit), 805 (approved), 806 (reproved) and 807 (not
// finalised, no items); user 5 issued 804. Product 1 is a sheet of group 1, subgroup 1
// (2,00 x 1000 x 2000), product 7 scrap of group 6: 6 t in warehouse 1 and 6 t in 3 owned by
// the company (third party 3001), 4 t in warehouse 2, 5 t owned by customer 1, and 2 t open on
// item 802/1. Item 801/1 has a delivery date with a length; 801/3 is cancelled.
const QString kItemPedidoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Outro Vendedor', 'outro'), (8, 'Gerente Comercial', 'ger');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 'Matriz', 3001);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (1, 1, 'Forjaria Alfa', '  Forjaria Alfa Ltda  '), (2, 1, 'Usina Norte', 'Usina Norte S.A.'), (3001, 1, 'Vandrelux', 'Vandrelux Ltda');
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Peso_Maximo_Fardo_FT) VALUES (1, 1, 1.000);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Validacao_Dimensional_de_Largura) VALUES
  (10, 1, 1, 'N'), (30, 6, 9, 'N');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Comprimento) VALUES
  (1, 1, 10, 'CHAPA 2,00 X 1000 X 2000', 2, 1000, 2000), (7, 1, 30, 'SUCATA', 0, 0, 0);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES
  (1, 'S', 1, 7, 3001), (1, 'S', 2, 7, 3001), (1, 'S', 3, 7, 3001), (1, 'S', 4, 7, 1), (1, 'S', 5, 7, 3001);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'S', 1, 1, 3001, 6.000), (1, 'S', 2, 3, 3001, 6.000), (1, 'S', 3, 2, 3001, 4.000), (1, 'S', 4, 1, 1, 5.000),
  (1, 'S', 5, 1, 3001, 0);
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, ID_SubGrupo_Produto, Embalagem_Disponivel) VALUES
  (1, 1, 'Palete de madeira', 1, 'S'), (2, 1, 'Fardo amarrado', 9, 'S');
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, Valor_Unitario_Item_CT, Cod_Tipo_Revestimento, Espessura_CT, ID_Qualidade_Material_CT,
  ID_Embalagem) VALUES (8001, 1, 5100.5, 'Z275', 2, 5, 1);
INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES (1, 1, 'Prazo de entrega');
INSERT INTO VD_Status_Pedido_Item (ID_Status_Pedido_Item, Descr_Status_Pedido_Item) VALUES (1, 'Pendente'), (2, 'Cancelado');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda,
  Observacoes_PV) VALUES
  (801, 1, 1, 1, 1, 1, 'Entregar pela manhã'), (802, 1, 1, 1, 2, 1, NULL), (803, 1, 1, 1, 3, 1, NULL), (804, 1, 1, 5, 1, 1, NULL),
  (805, 1, 1, 1, 9, 1, NULL), (806, 1, 1, 1, 6, 1, NULL), (807, 1, 2, 1, 1, 1, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
  Descricao_Material_PV, Espessura_PV, Largura_PV, Comprimento_PV, ID_Embalagem, Peso_Maximo_Rolo_PV, Peso_Minimo_Rolo_PV,
  Peso_Maximo_Palete_PV, Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas, Emitir_Certificado,
  Valor_Unitario_Item_PV, Valor_Total_PV, Data_Cancelamento_Item_PV, ID_Resp_Cancelamento_Item_PV, ID_Motivo_Cancel_Item_PV) VALUES
  (801, 1, 1, 1, 1, 'TON', 'CHAPA 2,00 x 1000 x 2000', 2, 1000, 2000, 1, 0.900, NULL, 1.000, 1.000, 0, 'N', 'S', 5250.12345, 5250.12, NULL, NULL, NULL),
  (801, 2, 1, 1, 7, 'TON', 'SUCATA PRENSADA', 0, 0, 0, 2, 0.500, 0.200, 1.000, 3.000, 0, 'N', 'S', 900, 2700, NULL, NULL, NULL),
  (801, 3, 1, 2, 1, 'TON', 'CHAPA CANCELADA', 2, 1000, 2000, 1, 0.900, NULL, 1.000, 1.000, 0, 'N', 'S', 5000, 5000, '2024-05-11 10:00:00', 8, 1),
  (802, 1, 1, 1, 7, 'TON', 'SUCATA', 0, 0, 0, 2, 0.500, 0.200, 1.000, 2.000, 0, 'N', 'S', 900, 1800, NULL, NULL, NULL),
  (803, 1, 1, 1, 1, 'TON', 'CHAPA', 2, 1000, 2000, 1, 0.900, NULL, 1.000, 1.000, 0, 'N', 'S', 5000, 5000, NULL, NULL, NULL),
  (804, 1, 1, 1, 1, 'TON', 'CHAPA', 2, 1000, 2000, 1, 0.900, NULL, 1.000, 1.000, 0, 'N', 'S', 5000, 5000, NULL, NULL, NULL),
  (805, 1, 1, 1, 1, 'TON', 'CHAPA', 2, 1000, 2000, 1, 0.900, NULL, 1.000, 1.000, 0, 'N', 'S', 5000, 5000, NULL, NULL, NULL),
  (806, 1, 1, 1, 1, 'TON', 'CHAPA', 2, 1000, 2000, 1, 0.900, NULL, 1.000, 1.000, 0, 'N', 'S', 5000, 5000, NULL, NULL, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV) VALUES
  (801, 1, '2024-07-01 00:00:00', 1.000);
INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, Comprimento_Pedido_Item,
  Qtde_Pedido_Item_Compr, Codigo_Unidade) VALUES (801, 1, '2024-07-01 00:00:00', 1, 2000, 32, 'PCS');
)");

// The save's first question is this text followed by the item's description. The carriage return
// at its end separates the two, so tests append the description directly.
const QString kDescricao = QStringLiteral("Confirma a Descrição do Material Vendido?\r");

// Shared ground of the window's tests: a session on the data above plus recorders for message
// boxes and modal windows. Expectations are queued before the action that triggers them, because a
// box or modal opens and is answered inside the click. Windows are local to each test body, so
// they are destroyed before the session whose main window is their parent.
class ItemPedido : public ::testing::Test {
protected:
    ItemPedido() : session(kItemPedidoFixture, 1, 1) { session.server.grant({"VD_Pedido_Venda"}); }

    // Opens the window on one order, and on one item when a number is given. The caller owns the
    // window and must keep it alive while it uses any field or widget of it.
    std::unique_ptr<TfrmVD_Pedido_Venda_Item> abrir(int pedido, int item = 0)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
        // The keys and the order type are set before the window is shown, since tests read the
        // loaded items right after showing it.
        w->ID_Pedido_Venda = pedido;
        w->ID_Pedido_Venda_Item = item;
        w->TIPO_PV = 1;
        showWindow(w.get());
        // Drops what opening the window recorded, so a later check that applies() is empty speaks
        // of the test's own actions alone.
        session.server.clearRecords();
        return w;
    }

    // Reads the item the dataset currently stands on. After first(), last() or a new insert the
    // same call answers for another item.
    vx::Field *campo(TfrmVD_Pedido_Venda_Item &w, const char *nome) { return w.cdsVD_Pedido_Item.fieldByName(QString::fromLatin1(nome)); }
    // Asks the server's data, not the window's dataset, for one value as text. That is how a test
    // tells a stored change from one pending in the window, and why counts are compared with
    // strings such as "0".
    QString servidor(const QString &sql) { return session.server.value(sql); }

    // Declared first and so destroyed last: the message and modal recorders go before the session
    // does.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// One refused click: the order and item to open, the button to press and the text that must
// appear. The message is a UTF-8 literal with accents, so the test decodes it with fromUtf8 and
// not fromLatin1.
struct CasoRecusaItem {
    int pedido;
    int item;
    const char *botao;
    const char *mensagem;
};

// Adds the case parameter to the common fixture, so each refusal runs on its own fresh session and
// data.
class RecusaItem : public ItemPedido, public ::testing::WithParamInterface<CasoRecusaItem> {};

} // namespace

// Opens on item 2, then moves to the first and last items to see that deliveries, lengths and the
// cancellation panel follow the current item.
TEST_F(ItemPedido, Exibicao_ClienteItemPedidoEEntregasDoItem)
{
    auto w = abrir(801, 2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Itens do Pedido"));
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda_Item")->asInteger(), 2);
    // The stored legal name has blanks on both sides and differs from the trade name "Forjaria
    // Alfa", so this proves both the trimming and the choice of column.
    EXPECT_EQ(find<QLineEdit>(w.get(), "edtCliente")->text(), QStringLiteral("Forjaria Alfa Ltda"));
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsItemPedido);
    EXPECT_TRUE(w->gbEntregas->isEnabled());
    EXPECT_FALSE(w->btnPrimeiro->isVisible());
    EXPECT_FALSE(w->btnFiltrar->isVisible());
    EXPECT_FALSE(w->btnCancelar_Item->isEnabled());
    EXPECT_FALSE(w->btnLiquidar_Item->isEnabled());
    // The unit price keeps its five shown decimals.
    w->cdsVD_Pedido_Item.first();
    // Compared as an exact decimal built from text, so that no binary rounding can hide a lost
    // fifth decimal.
    EXPECT_EQ(campo(*w, "Valor_Unitario_Item_PV")->asDecimal(), vx::Decimal::fromString(u"5250.12345"));
    EXPECT_EQ(campo(*w, "Valor_Unitario_Item_PV")->displayText(), QStringLiteral("5.250,12345"));
    // Now on item 1, the one item of the order with a delivery date. The detail datasets must have
    // followed the move from item 2, which has none.
    EXPECT_EQ(w->cdsVD_Pedido_Item_Entrega.recordCount(), 1);
    EXPECT_EQ(w->cdsVD_Pedido_Item_Comprimento.fieldByName(QStringLiteral("Comprimento_Pedido_Item"))->asDecimal(), vx::Decimal(2000));
    // A cancelled item shows its cancellation instead of the balances and the status.
    w->cdsVD_Pedido_Item.last();
    // isHidden() looks at the widget's own hidden state, while isVisible() would also be false
    // when a parent or its tab page is not showing.
    EXPECT_FALSE(w->gbCancelamento->isHidden());
    EXPECT_TRUE(w->gbSaldos->isHidden());
    EXPECT_TRUE(w->edtStatus_Item->isHidden());
    EXPECT_EQ(w->edtMotivo_Cancelamento->text(), QStringLiteral("Prazo de entrega"));
    // The item stores user 8 and reason 1. Both are shown by name, taken from their own tables.
    EXPECT_EQ(w->edtResp_Cancelamento->text(), QStringLiteral("Gerente Comercial"));
}

// Two edges of opening: an item number that the order does not have falls back to the first item,
// and an order without items still opens, with deliveries and lengths disabled.
TEST_F(ItemPedido, ItemInexistente_MostraOPrimeiro_PedidoSemItensDesabilitaEntregasEFecha)
{
    auto w = abrir(801, 99);
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda_Item")->asInteger(), 1);
    auto vazio = abrir(807);
    EXPECT_FALSE(vazio->gbEntregas->isEnabled());
    EXPECT_FALSE(vazio->gbComprimentos->isEnabled());
    EXPECT_TRUE(vazio->btnAlterar_Percentual_Comissao->isHidden());
    // No message is expected: with no item there is no delivery total to compare, so the window
    // closes at once.
    vazio->close();
    EXPECT_FALSE(vazio->isVisible());
}

// Opens the window by its registered name, as a caller that does not know its class would, passing
// everything as properties. The checks run inside the modal handler, while the window is open.
TEST_F(ItemPedido, ChamadoPeloRegistro_PaginaContinuacaoEObservacaoDoPedido)
{
    bool mostrada = false;
    modals.expect<TfrmVD_Pedido_Venda_Item>("TfrmVD_Pedido_Venda_Item", [&](TfrmVD_Pedido_Venda_Item &w) {
        mostrada = true;
        EXPECT_EQ(w.pcPadrao->currentWidget(), w.tbsFormulario);
        EXPECT_FALSE(w.edtObservacao_PV->isHidden());
        EXPECT_EQ(w.edtObservacao_PV->text(), QStringLiteral("Entregar pela manhã"));
        EXPECT_EQ(w.cdsVD_Pedido_Item.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger(), 2);
    });
    // Items 2 and 3 of 801 have no delivery dates: closing says so.
    messages.expect(Information, "Quantidade Total das Entregas deve ser igual à\rQuantidade Total do Item do Pedido de Venda!");
    // The property names must match the window's declared ones exactly. Qt accepts an unknown name
    // silently as a dynamic property, and the window would then open without that value.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Item"), &session.main(), [](QWidget &janela) {
        janela.setProperty("ID_Pedido_Venda", 801);
        janela.setProperty("ID_Pedido_Venda_Item", 2);
        janela.setProperty("Pagina_Padrao", QStringLiteral("tbsFormulario"));
        janela.setProperty("Exibir_Observacao_PV", true);
    });
    // Guards against a handler that never ran, in which case none of the expectations inside it
    // would have been checked.
    EXPECT_TRUE(mostrada);
}

// Behaviour 48 hides both prices in two places: the editors on the form, and the dataset fields
// themselves through their visible flag.
TEST_F(ItemPedido, PrecosOcultosComComportamento48)
{
    // Granted before the window opens, so that the right is already in force when the window
    // decides what to show.
    session.server.grant({}, {48});
    auto w = abrir(801);
    EXPECT_TRUE(w->dbcalcValor_Unitario_Item_PV->isHidden());
    EXPECT_TRUE(w->dbcalcValor_Total_PV->isHidden());
    EXPECT_FALSE(campo(*w, "Valor_Unitario_Item_PV")->visible());
    EXPECT_FALSE(campo(*w, "Valor_Total_PV")->visible());
}

// Checks what an insert fills in before the user types anything, which buttons it enables, and
// that cancelling takes the product button back to disabled.
TEST_F(ItemPedido, NovoItem_ProximoNumeroStatusAtivoEPadroes)
{
    auto w = abrir(801);
    click(w.get(), "btnIncluir");
    ASSERT_TRUE(w->Editando());
    // Order 801 has items 1 to 3. The cancelled item 3 keeps its number, so the next one is 4 and
    // not a reused 3.
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda_Item")->asInteger(), 4);
    EXPECT_EQ(campo(*w, "ID_Status_Pedido_Item")->asInteger(), 1);
    EXPECT_EQ(campo(*w, "Faturamento_por_Pecas")->asString(), QStringLiteral("N"));
    EXPECT_EQ(campo(*w, "Emitir_Certificado")->asString(), QStringLiteral("S"));
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda")->asInteger(), 801);
    EXPECT_TRUE(w->btnProduto->isEnabled());
    // A new item has no delivery dates until it is stored. NovoItem_GravadoTornaSeOUltimo sees the
    // group enabled again after the save.
    EXPECT_FALSE(w->gbEntregas->isEnabled());
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(w->btnProduto->isEnabled());

    auto primeiro = abrir(807);
    click(primeiro.get(), "btnIncluir");
    // An order without items starts numbering at 1.
    EXPECT_EQ(campo(*primeiro, "ID_Pedido_Venda_Item")->asInteger(), 1);
}

// Each case must give exactly its one message, leave the window out of editing and send nothing to
// the server.
TEST_P(RecusaItem, PeloStatusEPeloEmissor)
{
    const CasoRecusaItem &c = GetParam();
    auto w = abrir(c.pedido, c.item);
    messages.expect(Information, QString::fromUtf8(c.mensagem));
    click(w.get(), c.botao);
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
}

// The rows are chosen so that one rule refuses at a time. Order 804 is not finalised but belongs
// to user 5, so the issuer is what refuses there. Orders 802, 803, 805 and 806 belong to user 1,
// so their status refuses. Order 801 passes on both counts, and its item 3 is refused for being
// cancelled. The approved and awaiting management cases hold without behaviour 53, which the
// approved item tests below grant.
INSTANTIATE_TEST_SUITE_P(
    ItemPedido, RecusaItem,
    ::testing::Values(
        CasoRecusaItem{802, 1, "btnIncluir", "Somente é permitida a inclusão de novos itens em Pedidos de Venda Não Finalizados"},
        CasoRecusaItem{804, 1, "btnIncluir", "Somente o responsável pela inclusão pode incluir novos itens no Pedido de Venda!"},
        CasoRecusaItem{802, 1, "btnAlterar", "Usuário não possui acesso para alterar Pedidos de Venda já Aprovados ou Aguardando Aprovação da Gerência!"},
        CasoRecusaItem{805, 1, "btnAlterar", "Usuário não possui acesso para alterar Pedidos de Venda já Aprovados ou Aguardando Aprovação da Gerência!"},
        CasoRecusaItem{803, 1, "btnAlterar",
                   "Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados, Aprovados ou Aguardando Aprovação da Gerência!"},
        CasoRecusaItem{806, 1, "btnAlterar", "Pedido de Venda em status que impede alteração!"},
        CasoRecusaItem{804, 1, "btnAlterar", "Somente o responsável pela inclusão pode alterar itens em PV Não Finalizados!"},
        CasoRecusaItem{801, 3, "btnAlterar", "Somente itens ativos de PV podem ser modificados!"},
        CasoRecusaItem{804, 1, "btnExcluir", "Somente o responsável pela inclusão pode excluir itens no Pedido de Venda!"}));

// Runs the delete three times on the same item, answering one question further each time. Both
// questions come before anything is sent, so a "Não" at either point leaves the server as it was.
TEST_F(ItemPedido, Exclusao_NaoAosComprimentosENaoExcluiNada_SimExcluiComprimentosEntregasEItem)
{
    auto w = abrir(801, 1);
    messages.expect(Confirmation, "Confirma a exclusão dos Comprimentos e das Datas de Entrega?", Answer::No);
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
    // "Não" to the item itself keeps its lengths and delivery dates too.
    messages.expect(Confirmation, "Confirma a exclusão dos Comprimentos e das Datas de Entrega?", Answer::Yes)
        .expect(Confirmation, "Deseja Excluir este Registro?", Answer::No);
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
    messages.expect(Confirmation, "Confirma a exclusão dos Comprimentos e das Datas de Entrega?", Answer::Yes)
        .expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // Counting over the whole order is enough here, since item 1 is the only one of 801 with
    // lengths and delivery dates in the data.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 801")), QStringLiteral("0"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 801")), QStringLiteral("0"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 801 AND ID_Pedido_Venda_Item = 1")),
              QStringLiteral("0"));
    // Items 2 and 3 remain in the window's dataset; the cancelled one counts too.
    EXPECT_EQ(w->cdsVD_Pedido_Item.recordCount(), 2);
}

// The key must obey the button's state. If the grid's shortcut went straight to the delete, an
// approved order's item could be removed although its button is disabled.
TEST_F(ItemPedido, CtrlDNoItemDePedidoAprovado_BotaoDesabilitadoNaoExcluiNada)
{
    auto w = abrir(805, 1);
    EXPECT_FALSE(w->btnExcluir->isEnabled());
    pressKeys(w->DBGPadrao, QKeySequence(QStringLiteral("Ctrl+D")));
    // Not even the confirmation appears: the key stops at the disabled button before any question
    // is asked.
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 805")), QStringLiteral("1"));
}

// Answering "Não" to the description keeps the user in editing with the change still pending. The
// rest checks the look of the box: red text, size 14, centred, with "Não" preselected so that a
// hasty Enter does not confirm.
TEST_F(ItemPedido, Gravacao_NaoNaDescricaoNaoEnviaNada_DialogoVermelhoTamanho14NaoPadrao)
{
    auto w = abrir(801, 1);
    click(w.get(), "btnAlterar");
    campo(*w, "Observacao_PV")->setAsString(QStringLiteral("Nova"));
    messages.expect(Confirmation, kDescricao + QStringLiteral("CHAPA 2,00 x 1000 x 2000"), Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
    const ShownMessage &caixa = messages.shown().last();
    EXPECT_EQ(caixa.preselected, Answer::No);
    EXPECT_EQ(caixa.style.textColour, QColor(Qt::red));
    EXPECT_EQ(caixa.style.pointSize, 14);
    // The description has 24 characters, so the width stays at 11 * 41 = 451.
    EXPECT_EQ(caixa.style.width, 11 * 41); // the description is shorter than 41 characters
    EXPECT_TRUE(caixa.style.centredOnScreen);
}

// Customer 1's technical sheet allows 1,000 t, and both the roll and the pallet are held to it.
// The description is asked again on each attempt, and its "Sim" alone sends nothing.
TEST_F(ItemPedido, Gravacao_PesoDoRoloAcimaDoLimiteDaFichaTecnica)
{
    auto w = abrir(801, 1);
    click(w.get(), "btnAlterar");
    // Rounds to 1,01 and so passes the limit of 1,00. The test types a decimal comma, as the user
    // would.
    campo(*w, "Peso_Maximo_Rolo_PV")->setAsString(QStringLiteral("1,006"));
    messages.expect(Confirmation, kDescricao + QStringLiteral("CHAPA 2,00 x 1000 x 2000"), Answer::Yes)
        .expect(Information, "Peso Máximo do Rolo Ultrapassa o Limite Permitido da Ficha Técnica do Cliente");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
    // Rounded to 2 decimals, 1,004 is within the 1,000 limit; the pallet has its own check.
    campo(*w, "Peso_Maximo_Rolo_PV")->setAsString(QStringLiteral("1,004"));
    // With the roll now at 1,00 its check lets the save go on, and the pallet's 1,2 is what
    // refuses. The roll is checked before the pallet.
    campo(*w, "Peso_Maximo_Palete_PV")->setAsString(QStringLiteral("1,2"));
    messages.expect(Confirmation, kDescricao + QStringLiteral("CHAPA 2,00 x 1000 x 2000"), Answer::Yes)
        .expect(Information, "Peso Máximo do Palete Ultrapassa o Limite Permitido da Ficha Técnica do Cliente");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
}

// Above the available balance the save asks, and "Não" keeps the item in editing. Within the
// balance it merely informs and goes on to store.
TEST_F(ItemPedido, Gravacao_Grupo6AcimaDoSaldoPergunta_DentroDoSaldoInformaEGrava)
{
    auto w = abrir(801, 2);
    // 6 t in warehouse 1 plus 6 t in warehouse 3 make 12, less the 2 t open on 802/1, which gives
    // 10. Warehouse 2 and the customer's own 5 t stay out, and so do the 3 t of item 801/2 itself,
    // the current one.
    EXPECT_EQ(w->Retornar_Saldo_Disponivel_Produto(7), vx::Decimal(10));
    click(w.get(), "btnAlterar");
    campo(*w, "Qtde_Total_Pedida_Item_PV")->setAsString(QStringLiteral("12,5"));
    messages.expect(Confirmation, kDescricao + QStringLiteral("SUCATA PRENSADA"), Answer::Yes)
        .expect(Confirmation, "Quantidade do pedido: 12,500 excede saldo em estoque que é de: 10,000! Confirma mesmo assim?", Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());

    campo(*w, "Qtde_Total_Pedida_Item_PV")->setAsString(QStringLiteral("5"));
    messages.expect(Confirmation, kDescricao + QStringLiteral("SUCATA PRENSADA"), Answer::Yes)
        .expect(Information, "Saldo em estoque deste produto é de: 10,000.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // Compared as a number, because the text of a stored decimal may or may not carry trailing
    // zeros.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Qtde_Total_Pedida_Item_PV FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 801 AND ID_Pedido_Venda_Item = 2"))
                  .toDouble(),
              5.0);
}

// A zero quantity is refused before the balance is looked at: no stock message is expected between
// the two boxes.
TEST_F(ItemPedido, Gravacao_QuantidadeZeroDoGrupo6)
{
    auto w = abrir(801, 2);
    click(w.get(), "btnAlterar");
    campo(*w, "Qtde_Total_Pedida_Item_PV")->setAsString(QStringLiteral("0"));
    messages.expect(Confirmation, kDescricao + QStringLiteral("SUCATA PRENSADA"), Answer::Yes).expect(Information, "Informe a Quantidade!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());
}

// Calls the balance calculation directly, changing the order type and the current item, the two
// things in the window that alter its result for the same product.
TEST_F(ItemPedido, SaldoDisponivel_ProprietarioEhOClienteNoTipo6)
{
    auto w = abrir(801, 2);
    w->TIPO_PV = 6;
    // Customer 1 owns 5 t outside warehouse 2; item 802/1 has 2 t open.
    EXPECT_EQ(w->Retornar_Saldo_Disponivel_Produto(7), vx::Decimal(3));
    // The current item is left out, other active items count.
    w->cdsVD_Pedido_Item.first();
    w->TIPO_PV = 1;
    // With item 801/1 current, the 3 t open on 801/2 now count against the stock: 12 - 2 - 3 = 7,
    // where the same product gave 10 while 801/2 was current.
    EXPECT_EQ(w->Retornar_Saldo_Disponivel_Produto(7), vx::Decimal(7));
}

// The theoretical count is the ordered weight divided by the weight of one piece: 2 x 1000 x 2000
// mm of steel is 31,4 kg, and 1000 / 31,4 is about 31,85, shown as 32.
TEST_F(ItemPedido, Gravacao_PecasTeoricas_DiferencaAcimaDeUmaPecaPergunta)
{
    auto w = abrir(801, 1);
    click(w.get(), "btnAlterar");
    campo(*w, "Qtde_Pecas_Item_PV")->setAsInteger(30); // 1 t of 31,4 kg pieces: 31,85
    messages.expect(Confirmation, kDescricao + QStringLiteral("CHAPA 2,00 x 1000 x 2000"), Answer::Yes)
        .expect(Confirmation, "Número de peças informado (30) difere do número de peças teórico (32)! Confirma mesmo assim?", Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(session.server.applies().empty());

    // 31 is within one piece of the theoretical count, whether that is taken as 31,85 or as the
    // shown 32, so the pieces' question does not return.
    campo(*w, "Qtde_Pecas_Item_PV")->setAsInteger(31);
    // The first try composed the description from the product (before the pieces' question).
    messages.expect(Confirmation, kDescricao + campo(*w, "Descricao_Material_PV")->asString(), Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("SELECT Qtde_Pecas_Item_PV FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 801 AND ID_Pedido_Venda_Item = 1")),
              QStringLiteral("31"));
}

// The order's status is read again from the server at the end of the save. It comes after the
// confirmation and the stock message, and just before anything would be sent.
TEST_F(ItemPedido, Gravacao_StatusDoPedidoMudouDuranteAEdicao_NadaEnviado)
{
    // Behaviour 53 lets the user edit items of orders awaiting management or approved, which
    // RecusaItem shows being refused without it.
    session.server.grant({}, {53});
    auto w = abrir(802, 1);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    // Changes the status behind the open window, as another user would. Status 9 is itself
    // editable with behaviour 53, so the refusal comes from the change and not from the new
    // status.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 9 WHERE ID_Pedido_Venda = 802;\n"));
    // 12 t of the company outside warehouse 2, less the 3 t open on item 801/2.
    messages.expect(Confirmation, kDescricao + QStringLiteral("SUCATA"), Answer::Yes)
        .expect(Information, "Saldo em estoque deste produto é de: 9,000.")
        .expect(Information, "Status do PV foi alterado por outro usuário durante sua edição, favor fechar PV/Item!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.applies().empty());
}

// Saving an item of an approved order also asks for a reason in a modal window, after the
// description is confirmed. Product 1 is not of group 6, so no stock message comes between.
TEST_F(ItemPedido, Gravacao_ItemDePedidoAprovado_MotivoERegistroAntesDoApply)
{
    session.server.grant({}, {53});
    auto w = abrir(805, 1);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    campo(*w, "Observacao_PV")->setAsString(QStringLiteral("Nova"));
    messages.expect(Confirmation, kDescricao + QStringLiteral("CHAPA"), Answer::Yes);
    // Queued before the save is clicked, since the reason window opens and closes within that
    // click. The reason is typed into lbl_Motivo_Alteracao, which is an input despite its prefix.
    modals.expect("TfrmVD_Pedido_Venda_Motivo_Alteracao", [](QWidget &j) {
        typeText(&j, "lbl_Motivo_Alteracao", QStringLiteral("Nova nota"));
        click(&j, "btnSair");
    });
    click(w.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 805 AND Observacao_PV = 'Nova'")),
              QStringLiteral("1"));
    // The reason is stored on the order, not on the item.
    EXPECT_EQ(servidor(QStringLiteral("SELECT Motivo_Alteracao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = 805")), QStringLiteral("Nova nota"));
}

// Takes a new item through the whole save. Order 807 belongs to customer 2, who has no technical
// sheet in the data, so no weight limit applies.
TEST_F(ItemPedido, NovoItem_GravadoTornaSeOUltimo)
{
    auto w = abrir(807);
    click(w.get(), "btnIncluir");
    campo(*w, "ID_Produto")->setAsInteger(1);
    campo(*w, "Codigo_Unidade_PV")->setAsString(QStringLiteral("TON"));
    // Naming std::pair in the first element is enough to fix the list's type; the other braces
    // convert to it. The values go in as text and each field converts its own.
    for (const auto &[nome, valor] : {std::pair{"Espessura_PV", "2"}, {"Largura_PV", "1000"}, {"Comprimento_PV", "2000"},
                                      {"Qtde_Total_Pedida_Item_PV", "1"}, {"Peso_Maximo_Rolo_PV", "0"}, {"Peso_Maximo_Palete_PV", "0"},
                                      {"ID_Embalagem", "1"}, {"Valor_Unitario_Item_PV", "5000"}})
        campo(*w, nome)->setAsString(QString::fromLatin1(valor));
    w->Carregar_Descricoes_Item(); // the product's dimensions and the packaging's name
    campo(*w, "Descricao_Material_PV")->setAsString(QStringLiteral("CHAPA 2,00 x 1000 x 2000"));
    messages.expect(Confirmation, kDescricao + QStringLiteral("CHAPA 2,00 x 1000 x 2000"), Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Pedido_Item FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 807 AND ID_Pedido_Venda_Item = 1")),
              QStringLiteral("1"));
    EXPECT_EQ(w->cdsVD_Pedido_Item.recordCount(), 1);
    EXPECT_TRUE(w->gbEntregas->isEnabled());
}

// Ctrl+A on the grid means change, not select all, and Esc leaves editing without a question.
TEST_F(ItemPedido, Teclas_CtrlAAlteraEEscCancela)
{
    auto w = abrir(801, 1);
    pressKeys(w->DBGPadrao, QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_TRUE(w->Editando());
    pressKey(w->DBGPadrao, Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
}

// Showing the window is enough to start the new item here: no button is clicked. The quotation's
// fields must land in the item's fields, whose names mostly end in _PV instead of _CT.
TEST_F(ItemPedido, CriadoPorCotacao_NovoItemComOsValoresDaCotacao)
{
    // Does not use abrir(), because the quotation flag and number must be set before the window is
    // shown.
    auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
    w->ID_Pedido_Venda = 807;
    w->Criacao_de_PV_por_Cotacao = true;
    w->ID_Cotacao_Venda = 8001;
    showWindow(w.get());
    ASSERT_TRUE(w->Editando());
    EXPECT_EQ(campo(*w, "ID_Pedido_Venda_Item")->asInteger(), 1);
    EXPECT_EQ(campo(*w, "Cod_Tipo_Revestimento")->asString(), QStringLiteral("Z275"));
    EXPECT_EQ(campo(*w, "Espessura_PV")->asDecimal(), vx::Decimal(2));
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material_PV")->asInteger(), 5);
    EXPECT_EQ(campo(*w, "ID_Embalagem")->asInteger(), 1);
    EXPECT_EQ(campo(*w, "Valor_Unitario_Item_PV")->asDecimal(), vx::Decimal::fromString(u"5100.5"));
    // The quotation carries just the packaging's number, so its name must have been looked up as
    // well.
    EXPECT_EQ(w->edtEmbalagem->text(), QStringLiteral("Palete de madeira"));
}

// Opens two other windows from the item's buttons and checks what each one receives. Each handler
// closes its window with reject(), otherwise the click would not return.
TEST_F(ItemPedido, PedidosVinculadosPeloRegistro_SaldosEmEstoqueParaConsulta)
{
    auto w = abrir(801, 1);
    // The linked orders' window is opened by name, read-only, on this order and customer.
    modals.expect<TfrmVD_Pedido_Venda_Vinculados>("TfrmVD_Pedido_Venda_Vinculados", [&](TfrmVD_Pedido_Venda_Vinculados &vinculados) {
        EXPECT_TRUE(vinculados.ReadOnly);
        EXPECT_EQ(vinculados.FID_Terceiro, 1);
        EXPECT_EQ(vinculados.editID_Pedido_Venda->text(), QStringLiteral("801"));
        EXPECT_EQ(vinculados.edtTerceiro_Vinculados->text(), w->edtCliente->text());
        // Without this check the comparison above would also pass with both names empty.
        EXPECT_FALSE(w->edtCliente->text().isEmpty());
        reject(vinculados);
    });
    click(w.get(), "btnPedidos_Vinculados");
    messages.verify();
    // Confirms that the first modal was really opened before the next one is queued.
    modals.verify();
    modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [](TfrmSaldos_em_Estoque &saldos) {
        // Opened just for looking: no lot is to be handed back to the item.
        EXPECT_FALSE(saldos.Retorno_de_Lote);
        reject(saldos);
    });
    click(w.get(), "btnSaldos_em_Estoque");
}

// Linked sales orders (the list with its read-only rule, linking through the picker tree,
// unlinking) and the order's cost estimate (the grid and its totals, the freight figures, when
// the order window offers it and the server's refusal).

#include "client/sales/UfrmCU_VD_Pedido.h"
#include "client/sales/UfrmVD_Pedido_Venda.h"
#include "client/sales/UfrmVD_Pedido_Venda_Vinculados.h"
#include "client/sales/UfrmVD_Procura_Pedidos_Vinculados.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// ACME (500) has 527 (not finalised, linked to 532, freight by the company, 8 TON ordered,
// lots of 2 and 3 TON reserved at R$ 500,00 bought at R$ 335,00), the approved 528 (a pending
// item), 529 (served) and 532, the billed 540, the reproved 531, 533 (processing) and 534 (transfer), 535
// without reservations and 536 sold at no price. 537 was approved by management (user 8) and
// the board (user 7). The latest billed invoice with freight by the company to ACME's town
// spreads R$ 500,00 over 10 TON; an older one and one not billed do not count.
const QString kVinculadosFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES
  (7, 'Fábio Diretor', 'fabio'), (8, 'Gabriela Gerente', 'gabriela'), (9, 'Carla Vendas', 'carla');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa) VALUES (1, 55, 35, 'Matriz');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, ID_Pais, Codigo_Estado, ID_Municipio, Cliente_de_Programacao,
  Bloqueado_Venda, Bloqueado_Producao) VALUES
  (500, 1, 'ACME', 55, 35, 3548708, 'N', 'N', 'N'), (501, 1, 'Beta', 55, 35, 3548708, 'N', 'N', 'N'),
  (502, 1, 'ACME Depósito', 55, 35, 3548708, 'N', 'N', 'N'), (503, 1, 'Gama', 55, 35, 3550308, 'N', 'N', 'N');
INSERT INTO VD_Status_Pedido (ID_Status_Pedido_Venda, Descr_Status_Pedido_Venda) VALUES
  (1, 'Não Finalizado'), (6, 'Reprovado pela Gerência'), (9, 'Aprovado');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES
  (1, 'Venda Normal', 'S'), (6, 'Serviços de Beneficiamento', 'S'), (8, 'Transferência', 'S');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV,
  ID_Resp_Aprovacao_Gerencia, Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria, Data_Aprovacao_Diretoria, ID_Tipo_Pedido_Venda,
  ID_Destino_Venda, ID_Responsavel_Frete, Data_Emissao_PV) VALUES
  (527, 1, 500, 500, 1, 1, 8, NULL, 7, NULL, 1, 1, 1, '2016-01-20 10:00:00'),
  (528, 1, 500, 500, 9, 1, 8, '2016-02-01 11:00:00', 7, '2016-02-01 12:00:00', 1, 1, 1, '2016-02-01 09:30:00'),
  (529, 1, 500, 500, 9, 1, 8, '2016-02-03 11:00:00', 7, '2016-02-03 12:00:00', 1, 1, 1, '2016-02-03 08:00:00'),
  (531, 1, 500, 500, 6, 1, 8, NULL, 7, NULL, 1, 1, 1, '2016-02-05 08:00:00'),
  (532, 1, 500, 500, 9, 1, 8, '2016-02-06 11:00:00', 7, '2016-02-06 12:00:00', 1, 1, 1, '2016-02-06 08:00:00'),
  (533, 1, 500, 500, 1, 1, 8, NULL, 7, NULL, 6, 1, 1, '2016-02-07 08:00:00'),
  (534, 1, 500, 500, 1, 1, 8, NULL, 7, NULL, 8, 1, 1, '2016-02-08 08:00:00'),
  (535, 1, 500, 500, 1, 1, 8, NULL, 7, NULL, 1, 1, 1, '2016-02-09 08:00:00'),
  (536, 1, 500, 500, 1, 1, 8, NULL, 7, NULL, 1, 1, 1, '2016-02-10 08:00:00'),
  (537, 1, 501, 501, 1, 1, 8, '2016-02-11 11:00:00', 7, '2016-02-11 12:00:00', 1, 1, 1, '2016-02-11 08:00:00'),
  (540, 1, 500, 502, 10, 1, 8, '2016-01-02 11:00:00', 7, '2016-01-02 12:00:00', 1, 1, 1, '2016-01-02 08:00:00'),
  (541, 1, 501, 503, 5, 1, 8, NULL, 7, NULL, 1, 1, 1, '2016-01-02 08:00:00');
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,
  Qtde_Total_Atendida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV, ID_Status_Pedido_Item,
  Faturamento_por_Pecas) VALUES
  (527, 3, 'CHAPA 2,00 x 1200', 8, 0, 'TON', 500, 4000, 1, 'N'),
  (528, 1, 'CHAPA 2,00', 1500, 265.5, 'TON', 5.5, 8250, 1, 'N'),
  (529, 1, 'BOBINA 3,00', 4, 4, 'TON', 4100, 16400, 3, 'N'),
  (535, 1, 'TIRA 1,50', 4, 0, 'TON', 4800, 19200, 1, 'N'),
  (536, 1, 'DISCO 3,00', 1, 0, 'TON', 0, 0, 1, 'N');
INSERT INTO VD_Pedido_Vinculado (ID_Pedido_Venda, ID_Pedido_Venda_Vinculo) VALUES (527, 532);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 123, 'CHAPA 2,00 X 1200', 335), (1, 'A', 124, 'CHAPA 2,00 X 1200', 335), (1, 'A', 125, 'DISCO', 100);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
  Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa) VALUES
  (1, 527, 3, '2016-03-10', 'A', 123, 1, 1, 2, 'S'), (1, 527, 3, '2016-03-10', 'A', 124, 1, 1, 3, 'S'),
  (1, 536, 1, '2016-03-11', 'A', 125, 1, 1, 1, 'S');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, ID_Responsavel_Frete, Custo_Frete_NF_Fat,
  Peso_Total_Bruto_NF_Fat, Data_Emissao_NF_Fat) VALUES
  (1, 899, 1, 3, 1, 100, 10, '2016-04-01 10:00:00'), (1, 900, 1, 3, 1, 500, 10, '2016-05-01 10:00:00'),
  (1, 901, 1, 2, 1, 900, 10, '2016-06-01 10:00:00'), (1, 902, 1, 3, 2, 700, 10, '2016-06-02 10:00:00'),
  (1, 903, 1, 3, 1, 800, 10, '2016-06-03 10:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Lote_Item_Fat, ID_Pedido_Venda) VALUES
  (1, 899, 1, 123, 529), (1, 900, 1, 124, 540), (1, 901, 1, 124, 529), (1, 902, 1, 124, 529), (1, 903, 1, 124, 541);
)");

// Runs a test against a session seeded with kVinculadosFixture. The logged-in user is a
// constructor parameter because the right to see costs depends on who approved an order; user 1,
// the default, approved none of the orders in the fixture. Expected messages and dialogs are
// registered before the action that raises them, since a modal dialog runs inside the call that
// opens it.
class Vinculados : public ::testing::Test {
protected:
    explicit Vinculados(int usuario = 1) : session(kVinculadosFixture, 1, usuario) {}

    // The order number goes in before the window is shown, so the window is already on that order
    // when the caller gets it. The caller owns the window and keeps it alive for as long as it
    // uses its widgets.
    std::unique_ptr<TfrmVD_Pedido_Venda> abrirPedido(int pedido)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda>(&session.main());
        w->ID_Pedido_Venda_Inicial = pedido;
        showWindow(w.get());
        return w;
    }

    // The list window of an order, shown as its opener leaves it.
    std::unique_ptr<TfrmVD_Pedido_Venda_Vinculados> abrirLista(const QString &pedido, bool somenteLeitura = false)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Vinculados>(&session.main());
        // What the opener supplies has to be in place before showWindow, because the tests read
        // the filled list and the menu states straight after it. ReadOnly is taken as given here:
        // this window is told whether it may change links, it does not work that out from the
        // order.
        w->ReadOnly = somenteLeitura;
        w->FID_Terceiro = 500;
        w->editID_Pedido_Venda->setText(pedido);
        w->edtTerceiro_Vinculados->setText(QStringLiteral("ACME"));
        showWindow(w.get());
        return w;
    }

    // Returns the commands sent to the server whose root element is nome, in the order
    // commandTexts gives them. The closing bracket is part of the prefix, so a command whose name
    // merely starts with nome is not picked up.
    QStringList comandos(const QString &nome) const
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + nome + QLatin1Char('>')))
                r << c;
        return r;
    }

    // Flattens the grid to one text per row with the cells joined by a bar, so a whole grid
    // compares in one expectation. Row 0, the titles, is included, and an empty row of 11 cells
    // comes out as ten bars.
    static QStringList linhas(const vx::StringGrid &grade)
    {
        QStringList r;
        for (int i = 0; i < grade.rowCount(); ++i)
            r << grade.rowTexts(i).join(QLatin1Char('|'));
        return r;
    }

    // Members are destroyed in reverse order, so the message and dialog expectations go away while
    // the session still exists. Keep session first.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// Logs in as user 8, recorded as the management approver on the fixture's orders.
class VinculadosDoGerente : public Vinculados {
protected:
    VinculadosDoGerente() : Vinculados(8) {}
};

// Logs in as user 7, recorded as the board approver on the fixture's orders.
class VinculadosDoDiretor : public Vinculados {
protected:
    VinculadosDoDiretor() : Vinculados(7) {}
};

// Logs in as user 9, who is neither approver of any order in the fixture.
class VinculadosSemDireito : public Vinculados {
protected:
    VinculadosSemDireito() : Vinculados(9) {}
};

// One case: the order to open, whether the user holds behaviour 53, and which of the two menu
// items must then be enabled.
struct CasoSomenteLeitura {
    int pedido;
    bool comportamento53;
    bool vincular, eliminar;
};

// Combines the seeded session with a case as parameter; the user stays the default 1.
class SomenteLeitura : public Vinculados, public ::testing::WithParamInterface<CasoSomenteLeitura> {};

} // namespace

TEST_P(SomenteLeitura, OsMenusSeguemOStatusDoPedidoEOComportamento53)
{
    const CasoSomenteLeitura &c = GetParam();
    // Gives 531 and 532 a link of their own; 527 already has one. With a row in the list, a
    // disabled unlink item can be put down to the read-only rule and not to an empty list. It also
    // makes the expected row count 2 for all cases: the titles and one link.
    session.server.exec(QStringLiteral("INSERT INTO VD_Pedido_Vinculado (ID_Pedido_Venda, ID_Pedido_Venda_Vinculo) VALUES (531, 528), (532, 528);"));
    session.server.grant({"VD_Pedido_Venda"}, c.comportamento53 ? QList<int>{53} : QList<int>{});
    auto pedido = abrirPedido(c.pedido);
    // Checks what the order window hands over (order, customer name and customer number) as well
    // as the menu states that follow from it.
    modals.expect<TfrmVD_Pedido_Venda_Vinculados>("TfrmVD_Pedido_Venda_Vinculados", [&](TfrmVD_Pedido_Venda_Vinculados &w) {
        EXPECT_EQ(w.editID_Pedido_Venda->text(), QString::number(c.pedido));
        EXPECT_EQ(w.edtTerceiro_Vinculados->text(), "ACME");
        EXPECT_EQ(w.FID_Terceiro, 500);
        EXPECT_EQ(w.strgridPedidos_Vinculados->rowCount(), 2);
        EXPECT_EQ(w.menuVincular_Pedido_de_Venda->isEnabled(), c.vincular);
        EXPECT_EQ(w.menuEliminar_Pedido_Vinculado->isEnabled(), c.eliminar);
    });
    click(pedido.get(), "btnPedidos_Vinculados");
    // Without verify a button that opened nothing would pass, because the expectations above live
    // inside the dialog's callback.
    modals.verify();
}

// Status decides first, behaviour 53 second. 527 is not finalised (status 1) and is editable
// without 53; 532 is approved (status 9) and is editable only with 53; 531 was reproved (status 6)
// and stays read-only even with 53.
INSTANTIATE_TEST_SUITE_P(Vinculados, SomenteLeitura,
                         ::testing::Values(CasoSomenteLeitura{527, false, true, true}, CasoSomenteLeitura{531, true, false, false},
                                           CasoSomenteLeitura{532, false, false, false}, CasoSomenteLeitura{532, true, true, true}));

// Opens the list by its registered name, with the values passed as named properties instead of
// through the order window. Order 527 would be editable by its status, so the two disabled items
// here come from the ReadOnly property alone.
TEST_F(Vinculados, PelaJanelaDoItem_SomenteLeituraPeloRegistro)
{
    bool mostrada = false;
    modals.expect<TfrmVD_Pedido_Venda_Vinculados>("TfrmVD_Pedido_Venda_Vinculados", [&](TfrmVD_Pedido_Venda_Vinculados &w) {
        mostrada = true;
        EXPECT_TRUE(w.ReadOnly);
        EXPECT_EQ(w.FID_Terceiro, 500);
        EXPECT_EQ(w.strgridPedidos_Vinculados->rowTexts(1), QStringList({"532", "06/02/2016", "ACME"}));
        EXPECT_FALSE(w.menuVincular_Pedido_de_Venda->isEnabled());
        EXPECT_FALSE(w.menuEliminar_Pedido_Vinculado->isEnabled());
    });
    // The property names are plain strings that the compiler does not check against the window, so
    // renaming one of these members there must be followed here.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmVD_Pedido_Venda_Vinculados"), &session.main(), [](QWidget &w) {
        w.setProperty("ReadOnly", true);
        w.setProperty("FID_Terceiro", 500);
        w.setProperty("editID_Pedido_Venda", QStringLiteral("527"));
        w.setProperty("edtTerceiro_Vinculados", QStringLiteral("ACME"));
    });
    // Proves that the callback ran; otherwise its expectations would be skipped in silence.
    EXPECT_TRUE(mostrada);
}

// Compares an order with one link, 527, with one that has none, 528. The title row is fixed only
// while there is a row below it.
TEST_F(Vinculados, Lista_TitulosLargurasELinhaFixaSoComVinculos)
{
    auto w = abrirLista(QStringLiteral("527"));
    const vx::StringGrid &grade = *w->strgridPedidos_Vinculados;
    EXPECT_EQ(linhas(grade), QStringList({"Pedido|Data de Emissão|Cliente", "532|06/02/2016|ACME"}));
    EXPECT_EQ(grade.fixedRows(), 1);
    EXPECT_EQ(grade.fixedColumns(), 0);
    // The widths the window gives, widened where a title or a value needs more.
    EXPECT_GE(grade.columnWidth(0), 50);
    // The first two columns have only a lower bound because their width depends on the font in
    // use; the customer column must keep exactly 240.
    EXPECT_GE(grade.columnWidth(1), 110);
    EXPECT_EQ(grade.columnWidth(2), 240);
    // value(0) yields an empty text when no command was sent, so the expectation fails with a
    // readable message instead of reading outside the list.
    EXPECT_EQ(comandos("retornar_pedidos_vinculados").value(0),
              "<retornar_pedidos_vinculados><id_pedido_venda>527</id_pedido_venda></retornar_pedidos_vinculados>");

    auto vazia = abrirLista(QStringLiteral("528"));
    EXPECT_EQ(linhas(*vazia->strgridPedidos_Vinculados), QStringList({"Pedido|Data de Emissão|Cliente"}));
    EXPECT_EQ(vazia->strgridPedidos_Vinculados->fixedRows(), 0);
    // 528 is approved, yet linking is enabled: this window goes by ReadOnly, which abrirLista
    // leaves false, and the status rule belongs to the order window. Unlinking is off because the
    // list has no row to unlink.
    EXPECT_TRUE(vazia->menuVincular_Pedido_de_Venda->isEnabled());
    EXPECT_FALSE(vazia->menuEliminar_Pedido_Vinculado->isEnabled());
}

// Follows the whole linking path: the menu item fetches the customer's approved orders, the picker
// shows them as a tree, the chosen order is sent as a link and the list is read again.
TEST_F(Vinculados, Vincular_ArvoreDoClienteEEscolhaDeUmItem_EnviaOVinculoERecarrega)
{
    // Needed for the insert: the server refuses to change links for a user without the order's
    // menu item.
    session.server.grant({"VD_Pedido_Venda"});
    auto w = abrirLista(QStringLiteral("527"));
    modals.expect<TfrmVD_Procura_Pedidos_Vinculados>("TfrmVD_Procura_Pedidos_Vinculados", [&](TfrmVD_Procura_Pedidos_Vinculados &p) {
        QTreeWidget *arvore = find<QTreeWidget>(&p, "TreePedidos_Vinculados");
        // ACME has three approved orders, 528, 529 and 532, but 532 is already linked to 527,
        // which leaves two in the tree.
        ASSERT_EQ(arvore->topLevelItemCount(), 2);
        EXPECT_EQ(arvore->topLevelItem(0)->text(0), "528 - 01/02/2016");
        ASSERT_EQ(arvore->topLevelItem(0)->childCount(), 1);
        // The quantity is what is still pending, 1500 ordered less 265.5 served = 1234.5, shown
        // with three decimals. The unit price of 5.5 gets three decimals too.
        EXPECT_EQ(arvore->topLevelItem(0)->child(0)->text(0), "CHAPA 2,00 - 1.234,500 TON - Vl.Unit.: R$ 5,500");
        EXPECT_EQ(arvore->topLevelItem(1)->text(0), "529 - 03/02/2016");
        // The one item of 529 is fully served (4 of 4), so the order appears without a child.
        EXPECT_EQ(arvore->topLevelItem(1)->childCount(), 0);
        QListWidget *numeros = find<QListWidget>(&p, "lboxNumerosPedidos");
        EXPECT_FALSE(numeros->isVisible());
        // The hidden list holds one entry for each order in the tree, so the two counts must
        // agree.
        EXPECT_EQ(numeros->count(), 2);
        // Picks the item and not its order: the link must still go to 528, the order that item
        // hangs under.
        selectText(arvore, "CHAPA 2,00 - 1.234,500 TON - Vl.Unit.: R$ 5,500");
        doubleClickCurrent(arvore);
    });
    w->menuVincular_Pedido_de_Venda->trigger();
    modals.verify();
    EXPECT_EQ(comandos("retornar_arvore_pedidos_vinculados"),
              QStringList({"<retornar_arvore_pedidos_vinculados><id_terceiro>500</id_terceiro><id_status_pedido_venda>9"
                           "</id_status_pedido_venda><id_pedido_venda>527</id_pedido_venda><id_empresa>1</id_empresa>"
                           "</retornar_arvore_pedidos_vinculados>"}));
    EXPECT_EQ(comandos("inserir_pedido_vinculado"),
              QStringList({"<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda>"
                           "<id_pedido_venda_vinculo>528</id_pedido_venda_vinculo></inserir_pedido_vinculado>"}));
    // 528 comes before 532 although it was linked later, so the reloaded list does not follow the
    // order of linking.
    EXPECT_EQ(linhas(*w->strgridPedidos_Vinculados),
              QStringList({"Pedido|Data de Emissão|Cliente", "528|01/02/2016|ACME", "532|06/02/2016|ACME"}));
}

// Closing the picker without a choice must send no insert, and the one link of the fixture must
// remain the only one.
TEST_F(Vinculados, Vincular_FecharSemEscolha_NaoVinculaNada)
{
    session.server.grant({"VD_Pedido_Venda"});
    auto w = abrirLista(QStringLiteral("527"));
    modals.expect<TfrmVD_Procura_Pedidos_Vinculados>("TfrmVD_Procura_Pedidos_Vinculados", [](TfrmVD_Procura_Pedidos_Vinculados &p) {
        reject(p);
    });
    w->menuVincular_Pedido_de_Venda->trigger();
    EXPECT_TRUE(comandos("inserir_pedido_vinculado").isEmpty());
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM VD_Pedido_Vinculado"), "1");
}

TEST_F(Vinculados, Vincular_ClienteSemPedidoAprovado_Avisa)
{
    // Takes 528 and 529 out of the approved status. The remaining approved order, 532, is already
    // linked to 527, so there is nothing left to offer and a message takes the place of the
    // picker.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 6 WHERE ID_Pedido_Venda IN (528, 529);"));
    auto w = abrirLista(QStringLiteral("527"));
    messages.expect(Information, "Não existe nenhum pedido pendente do cliente ACME.");
    w->menuVincular_Pedido_de_Venda->trigger();
    messages.verify();
    EXPECT_TRUE(comandos("inserir_pedido_vinculado").isEmpty());
}

// Feeds the picker a handwritten answer instead of going through the server, which allows values
// the fixture lacks, such as an empty pending quantity.
TEST_F(Vinculados, Procura_PedidoSemItens_SemNo_EAtivacaoNaoDuplica)
{
    TfrmVD_Procura_Pedidos_Vinculados p(&session.main());
    p.XML_Retorno.setContent(QStringLiteral(
        "<retornar_arvore_pedidos_vinculados><pedido_vinculado><descricao_pedido>528 - 01/02/2016</descricao_pedido>"
        "<id_pedido_venda>528</id_pedido_venda><item><descricao_material_pv>CHAPA 2,00</descricao_material_pv>"
        "<qtde_pendente></qtde_pendente><codigo_unidade_pv>TON</codigo_unidade_pv><valor_unitario_item_pv>1234,5</valor_unitario_item_pv>"
        "</item></pedido_vinculado><pedido_vinculado><descricao_pedido>529 - 03/02/2016</descricao_pedido>"
        "<id_pedido_venda>529</id_pedido_venda></pedido_vinculado></retornar_arvore_pedidos_vinculados>"));
    showWindow(&p);
    QTreeWidget *arvore = p.TreePedidos_Vinculados;
    // An empty quantity reads as zero and shows as 0,000. The price arrives with a decimal comma,
    // 1234,5, and gains the thousands point and three decimals.
    EXPECT_EQ(arvore->topLevelItem(0)->child(0)->text(0), "CHAPA 2,00 - 0,000 TON - Vl.Unit.: R$ 1.234,500");

    messages.expect(Information, "Favor selecionar um Pedido !");
    // With the selection cleared, a double click on no item must ask for a choice and leave the
    // window open.
    arvore->clearSelection();
    doubleClick(arvore, QModelIndex());
    messages.verify();
    EXPECT_TRUE(p.isVisible());
    // Activates the window a second time, as happens when the user returns to it. The tree and the
    // hidden list must keep two entries each and not be filled again on top of the old ones.
    activate(&p);
    EXPECT_EQ(arvore->topLevelItemCount(), 2);
    EXPECT_EQ(p.lboxNumerosPedidos->count(), 2);

    // An order's own node can be chosen as well as an item below it, which is the only way to pick
    // an order that has no items.
    selectText(arvore, "529 - 03/02/2016");
    doubleClickCurrent(arvore);
    EXPECT_EQ(p.ID_Pedido_Retorno, 529);
    EXPECT_EQ(p.result(), QDialog::Accepted);
}

// Answers the question first with No, then with Yes. No must leave the server untouched; Yes must
// send the pair of order numbers, reload the list and, as that was the last link, disable
// unlinking while linking stays available.
TEST_F(Vinculados, Eliminar_PerguntaEnviaERecarrega_SemLinhasDesabilita)
{
    session.server.grant({"VD_Pedido_Venda"});
    auto w = abrirLista(QStringLiteral("527"));
    selectRow(w->strgridPedidos_Vinculados, 0); // the first row under the titles
    messages.expect(Confirmation, "Deseja realmente excluir o vínculo com o Pedido 532?", Answer::No);
    w->menuEliminar_Pedido_Vinculado->trigger();
    messages.verify();
    EXPECT_TRUE(comandos("excluir_pedido_vinculado").isEmpty());

    messages.expect(Confirmation, "Deseja realmente excluir o vínculo com o Pedido 532?", Answer::Yes);
    w->menuEliminar_Pedido_Vinculado->trigger();
    messages.verify();
    EXPECT_EQ(comandos("excluir_pedido_vinculado"),
              QStringList({"<excluir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda>"
                           "<id_pedido_venda_vinculo>532</id_pedido_venda_vinculo></excluir_pedido_vinculado>"}));
    EXPECT_EQ(linhas(*w->strgridPedidos_Vinculados), QStringList({"Pedido|Data de Emissão|Cliente"}));
    EXPECT_FALSE(w->menuEliminar_Pedido_Vinculado->isEnabled());
    EXPECT_TRUE(w->menuVincular_Pedido_de_Venda->isEnabled());
}

// The menu state was settled when the window opened, so a status that changes afterwards is caught
// by the server alone. Its refusal must reach the user and the link must still be listed.
TEST_F(Vinculados, Eliminar_RecusadoPeloServidor_MostraARecusa)
{
    session.server.grant({"VD_Pedido_Venda"});
    auto w = abrirLista(QStringLiteral("527"));
    // The order was reproved after the window opened.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 6 WHERE ID_Pedido_Venda = 527;"));
    selectRow(w->strgridPedidos_Vinculados, 0); // the first row under the titles
    // The chain sets the sequence: the question comes first, and the refusal only after Yes has
    // sent the command.
    messages.expect(Confirmation, "Deseja realmente excluir o vínculo com o Pedido 532?", Answer::Yes)
        .expect(Information, "Os vínculos do Pedido de Venda 527 não podem ser alterados no status atual.");
    w->menuEliminar_Pedido_Vinculado->trigger();
    messages.verify();
    EXPECT_EQ(linhas(*w->strgridPedidos_Vinculados), QStringList({"Pedido|Data de Emissão|Cliente", "532|06/02/2016|ACME"}));
}

// No grant here, so the window still offers unlinking and asks its question, but the server turns
// the command down. This refusal arrives as an Error, while the one about the order's status
// arrives as Information.
TEST_F(Vinculados, Eliminar_SemOItemDeMenuDoPedido_OServidorRecusa)
{
    auto w = abrirLista(QStringLiteral("527"));
    selectRow(w->strgridPedidos_Vinculados, 0);
    messages.expect(Confirmation, "Deseja realmente excluir o vínculo com o Pedido 532?", Answer::Yes)
        .expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    w->menuEliminar_Pedido_Vinculado->trigger();
    messages.verify();
    // Reads the table itself to show that the link survived, whatever the grid displays.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM VD_Pedido_Vinculado WHERE ID_Pedido_Venda = 527"), "1");
}

// ---- Cost estimate ----

TEST_F(Vinculados, Estimativa_PelaJanelaDoPedido_GradeTotaisEFrete)
{
    // Behaviour 74 is what makes the order window offer the button to this user, who is not an
    // approver.
    session.server.grant({"VD_Pedido_Venda"}, {74});
    auto pedido = abrirPedido(527);
    modals.expect<TfrmCU_VD_Pedido>("TfrmCU_VD_Pedido", [&](TfrmCU_VD_Pedido &w) {
        EXPECT_EQ(w.windowTitle(), "Estimativa de Custos dos Itens do PV");
        EXPECT_EQ(w.lblQuantidade_Total_do_PV->text(), "8,000");
        // Sale value is the reserved quantity times the item's price and cost the same quantity
        // times the lot's purchase price: 2 x 500 = 1000 and 2 x 335 = 670, a margin of 330 or 33
        // %. The lot of 3 gives 1500, 1005 and 495. The totals add up to 2500, 1675 and 825, and
        // their percentage is 825 / 2500 = 33 %. Quantities are those reserved, 5, not the 8
        // ordered.
        EXPECT_EQ(linhas(*w.stgCustos_Itens_Pv),
                  QStringList({"Ped. Venda|Data Entrega|Lote|Descr. Lote|Qtde Reservada|Valor da Venda|Custo Aquisição|"
                               "Custos Proc. Externos|Custos Transporte|Margem %|Margem",
                               "527/3|10/03/2016|A000123|CHAPA 2,00 X 1200|2,000|R$ 1000,00|R$ 670,00|R$ 0,00|R$ 0,00|33,00 %|R$ 330,00",
                               "527/3|10/03/2016|A000124|CHAPA 2,00 X 1200|3,000|R$ 1500,00|R$ 1005,00|R$ 0,00|R$ 0,00|33,00 %|R$ 495,00",
                               "|||Totais:|5,000|R$ 2500,00|R$ 1675,00|R$ 0,00|R$ 0,00|33,00 %|R$ 825,00"}));
        // The classic widths, widened only where the title needs it.
        const int larguras[] = {77, 77, 64, 193, 86, 92, 86, 114, 112, 105, 78};
        // Title widths depend on the font of the machine, so they are measured here and not
        // written down as numbers.
        const QFontMetrics titulo = w.stgCustos_Itens_Pv->horizontalHeader()->fontMetrics();
        for (int c = 0; c < 11; ++c) {
            const int largura = w.stgCustos_Itens_Pv->columnWidth(c);
            EXPECT_GE(largura, larguras[c]) << c;
            EXPECT_GE(largura, titulo.horizontalAdvance(w.stgCustos_Itens_Pv->cell(0, c))) << c;
            // Either the classic width is kept, or the column grew to fit its title with at most
            // 12 pixels to spare. If the title of a 105 pixel column measured 130, widths from 130
            // to 142 would pass. The streamed c names the column in a failure.
            EXPECT_TRUE(largura == larguras[c] || largura <= titulo.horizontalAdvance(w.stgCustos_Itens_Pv->cell(0, c)) + 12) << c;
        }
        // Freight costs 500 / 10 = 50 per TON, taken from invoice 900. Of the others, 899 is
        // older, 901 has status 2, 902 has another party responsible for freight and 903 belongs
        // to an order delivered in another town. The 8 TON ordered cost 400 and the 5 reserved
        // 250; the margin falls from 825 to 825 - 250 = 575, which is 23 % of 2500.
        EXPECT_EQ(w.lblCusto_Total_para_Entrega_do_PV->text(), "R$ 400,00");
        EXPECT_EQ(w.lblCusto_para_Entrega_do_PV->text(), "R$ 250,00");
        EXPECT_EQ(w.lblValor_Margem_com_Custo_para_Entrega_PV->text(), "R$ 575,00");
        EXPECT_EQ(w.lblPerc_Margem_com_Custo_para_Entrega_PV->text(), "23,00 %");
    });
    click(pedido.get(), "btnExibir_Estimativas_de_Custos_do_PV");
    modals.verify();
    EXPECT_EQ(comandos("retornar_cu_vd_pedido"),
              QStringList({"<retornar_cu_vd_pedido><id_pedido_venda>527</id_pedido_venda></retornar_cu_vd_pedido>"}));
}

// One case: the order, who is responsible for the freight, the ordered quantity as text with a
// decimal point, and the four label texts expected.
struct CasoFrete {
    int pedido, responsavel;
    const char *quantidade;
    const char *pedida, *reservada, *margem, *percentual;
};

// Same seeded session, with a freight case as parameter.
class Frete : public Vinculados, public ::testing::WithParamInterface<CasoFrete> {};

TEST_P(Frete, OsQuatroRotulos)
{
    const CasoFrete &c = GetParam();
    session.server.grant({"VD_Pedido_Venda"}, {74});
    // Opens the estimate without the order window, so the test itself sets the three values that
    // window would hand over. They must be set before the window is shown.
    TfrmCU_VD_Pedido w(&session.main());
    w.ID_Pedido_Venda = c.pedido;
    w.ID_Responsavel_Frete = c.responsavel;
    w.Quantidade_Total_Pedida = vx::Decimal::fromString(QString::fromLatin1(c.quantidade));
    showWindow(&w);
    EXPECT_EQ(w.lblCusto_Total_para_Entrega_do_PV->text(), QString::fromUtf8(c.pedida));
    EXPECT_EQ(w.lblCusto_para_Entrega_do_PV->text(), QString::fromUtf8(c.reservada));
    EXPECT_EQ(w.lblValor_Margem_com_Custo_para_Entrega_PV->text(), QString::fromUtf8(c.margem));
    EXPECT_EQ(w.lblPerc_Margem_com_Custo_para_Entrega_PV->text(), QString::fromUtf8(c.percentual));
}

// All figures use the 50 per TON of invoice 900. Order 535 asks for 4 TON, hence 200, and reserves
// none, hence no margin. Order 536 reserves 1 TON bought at 100 and sold at 0: 0 - 100 - 50 =
// -150.
INSTANTIATE_TEST_SUITE_P(
    Vinculados, Frete,
    ::testing::Values(
        // Freight by the customer: no figures at all.
        CasoFrete{527, 2, "8", "0,00", "0,00", "0,00", "0,00"},
        // No reserved lot: only the freight of the ordered quantity.
        CasoFrete{535, 1, "4", "R$ 200,00", "0,00", "0,00", "0,00"},
        // No sale value: the margin percentage is 0.
        CasoFrete{536, 1, "1", "R$ 50,00", "R$ 50,00", "R$ -150,00", "0,00 %"}));

TEST_F(Vinculados, Estimativa_SemValorDeVenda_PercentualZeroNosTotais)
{
    session.server.grant({"VD_Pedido_Venda"}, {74});
    TfrmCU_VD_Pedido w(&session.main());
    w.ID_Pedido_Venda = 536;
    showWindow(&w);
    // Row 2 is the totals, after the titles and the single lot. The sale value is 0, so the
    // percentage cannot be a division by it and must read 0, while the margin still shows the loss
    // of 100.
    EXPECT_EQ(w.stgCustos_Itens_Pv->rowTexts(2),
              QStringList({"", "", "", "Totais:", "1,000", "R$ 0,00", "R$ 100,00", "R$ 0,00", "R$ 0,00", "0,00 %", "R$ -100,00"}));
}

TEST_F(Vinculados, Estimativa_SemReservas_SoTitulos)
{
    session.server.grant({"VD_Pedido_Venda"}, {74});
    TfrmCU_VD_Pedido w(&session.main());
    w.ID_Pedido_Venda = 535;
    showWindow(&w);
    // mid(1) drops the titles. What remains is a single row of eleven empty cells, with no totals
    // row under it.
    EXPECT_EQ(linhas(*w.stgCustos_Itens_Pv).mid(1), QStringList({"||||||||||"}));
}

// The user has the menu item but not behaviour 74, and did not approve 527. The window still
// opens; it is the server that withholds the figures.
TEST_F(VinculadosSemDireito, Estimativa_SemComportamentoNemAprovacao_OServidorRecusa)
{
    session.server.grant({"VD_Pedido_Venda"});
    messages.expect(Information, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    modals.expect<TfrmCU_VD_Pedido>("TfrmCU_VD_Pedido", [](TfrmCU_VD_Pedido &w) {
        EXPECT_EQ(w.ID_Pedido_Venda, 527);
        // The quantity is shown despite the refusal because it comes from the opener and not from
        // the server. It goes in as 8.000 with a decimal point and is displayed with a comma.
        EXPECT_EQ(w.lblQuantidade_Total_do_PV->text(), "8,000");
        EXPECT_EQ(w.stgCustos_Itens_Pv->rowTexts(1).join(QString()), "");
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCU_VD_Pedido"), &session.main(), [](QWidget &w) {
        w.setProperty("ID_Pedido_Venda", 527);
        w.setProperty("Quantidade_Total_Pedida", QStringLiteral("8.000"));
        w.setProperty("ID_Responsavel_Frete", 1);
    });
    messages.verify();
}

// One case: the order to open and whether the estimate button must be visible on it.
struct CasoBotao {
    int pedido;
    bool visivel;
};

// The three fixtures differ only in the user logged in: 1, then the management approver, then the
// board approver.
class BotaoEstimativa : public Vinculados, public ::testing::WithParamInterface<CasoBotao> {};
class BotaoEstimativaGerente : public VinculadosDoGerente, public ::testing::WithParamInterface<CasoBotao> {};
class BotaoEstimativaDiretor : public VinculadosDoDiretor, public ::testing::WithParamInterface<CasoBotao> {};

// Behaviour 74 shows the button on a normal sale such as 527, but not on processing orders (533,
// type 6) or transfers (534, type 8).
TEST_P(BotaoEstimativa, Comportamento74_ExcetoBeneficiamentoETransferencia)
{
    session.server.grant({"VD_Pedido_Venda"}, {74});
    auto w = abrirPedido(GetParam().pedido);
    // In Qt a widget counts as visible only once its window is shown, so the check depends on
    // abrirPedido having shown it.
    EXPECT_EQ(w->btnExibir_Estimativas_de_Custos_do_PV->isVisible(), GetParam().visivel);
}

INSTANTIATE_TEST_SUITE_P(Vinculados, BotaoEstimativa,
                         ::testing::Values(CasoBotao{527, true}, CasoBotao{533, false}, CasoBotao{534, false}));

// Works without behaviour 74. User 8 is named as management approver on both orders and both have
// status 1, but only 537 carries an approval date. Being named is therefore not enough; the
// approval must have happened.
TEST_P(BotaoEstimativaGerente, AprovadorDaGerenciaSoDepoisDaAprovacao)
{
    session.server.grant({"VD_Pedido_Venda"});
    auto w = abrirPedido(GetParam().pedido);
    EXPECT_EQ(w->btnExibir_Estimativas_de_Custos_do_PV->isVisible(), GetParam().visivel);
}

INSTANTIATE_TEST_SUITE_P(Vinculados, BotaoEstimativaGerente, ::testing::Values(CasoBotao{527, false}, CasoBotao{537, true}));

// The same rule for the board: user 7 is named on 527 and 537, and only 537 has the date of the
// board's approval.
TEST_P(BotaoEstimativaDiretor, AprovadorDaDiretoriaSoDepoisDaAprovacao)
{
    session.server.grant({"VD_Pedido_Venda"});
    auto w = abrirPedido(GetParam().pedido);
    EXPECT_EQ(w->btnExibir_Estimativas_de_Custos_do_PV->isVisible(), GetParam().visivel);
}

INSTANTIATE_TEST_SUITE_P(Vinculados, BotaoEstimativaDiretor, ::testing::Values(CasoBotao{527, false}, CasoBotao{537, true}));

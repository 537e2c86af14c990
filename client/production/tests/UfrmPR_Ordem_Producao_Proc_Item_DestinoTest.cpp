// The destinations window: the type and warehouse rules, the description posted, the sales-order
// pick with the free quantity and the item's packaging, the deletion checks and command, the
// cancellation and the lengths.

#include "client/production/UfrmPR_Ordem_Producao_Proc_Item_Destino.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/PublicFields.h"

#include <QCheckBox>
#include <QDialog>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1 (own third party 3001). Order 40 (open): process 1 on own lot A1001; plan 1 (10 t of
// product 10, subgroup 1) with destination 1 (7 t, stock) and 2 (1 t, cancelled); plan 2 of
// product 11 (subgroup 2). Order 41 (finalised): process 1 on lot A1002 of customer 4000; plan 1
// with destinations 3 (order 123/2, no lengths) and 4 (order 123/2, one length, child lot A5004
// without stock). Orders 123 of ACME and 124 of a customer blocked for production.
const QString kDestinosFixture = QStringLiteral(R"(
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'B');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, Razao_Social_Empresa, CNPJ_Empresa)
  VALUES (1, 3001, 'Vandrelux Aços Planos Ltda', '11222333000144');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Bloqueado_Producao, CNPJ_CPF) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', 'N', '11222333000144'), (4000, 1, ' ACME ', 'ACME Ltda', 'N', '55666777000188'),
  (4001, 1, 'Beta', 'Beta Ltda', 'S', '99888777000166');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
  Descricao_Resu_Tipo_Produto) VALUES (10, 1, 1, 1, 'Chapa', 'CHAPA'), (11, 1, 1, 2, 'Bobina', 'BOBINA');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Espessura, Largura, Comprimento) VALUES
  (10, 1, 10, 'TON', 'CHAPA 2,00 X 1000 X 2000', 2, 1000, 2000), (11, 1, 11, 'TON', 'BOBINA 2,00 X 1000', 2, 1000, 0);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote) VALUES
  (1, 'A', 1001, 11, 'BOBINA A1001', 3001), (1, 'A', 1002, 11, 'BOBINA A1002', 4000), (1, 'A', 5004, 10, 'CHAPA A5004', 3001);
INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (1, 'Pedido de Venda'), (2, 'Próximo Processo'), (3, 'Estoque');
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES
  (5, 1, 'SLITTER', 'Corte'), (6, 1, 'DECAP', 'Decapagem');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (3, 'Acabado'), (6, 'Expedição'),
  (8, 'Sobras'), (10, 'Terceiros');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, Embalagem_Disponivel) VALUES (9, 1, 'Palete', 'S');
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, ID_Status_Ordem_Producao) VALUES (40, 1, 1), (41, 1, 2);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
  Serie_Lote_Pai, ID_Lote_Pai, ID_Status_Processo, ID_Pedido_Compra) VALUES
  (40, 1, 1, 'S', 5, 'A', 1001, 1, NULL), (41, 1, 1, 'S', 5, 'A', 1002, 1, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
  ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade, Qtde_Pecas_Proc_Item) VALUES
  (40, 1, 1, 1, 10, 'CHAPAS', 10, 'TON', 10), (40, 1, 2, 1, 11, 'BOBINAS', 5, 'TON', 2), (41, 1, 1, 1, 10, 'CHAPAS', 4, 'TON', 4);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Qtde_OP_Proc_Item_Destino, Qtde_Pecas_OP_ProcItem_Destino, ID_Pedido_Venda,
  ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Almoxarifado_Filho, Serie_Lote_Filho, ID_Lote_Filho, ID_Resp_Cancelamento,
  Peso_Max_OP_Proc_Item_Destino) VALUES
  (1, 1, 40, 1, 1, 3, 7, 6, NULL, NULL, NULL, 3, NULL, NULL, NULL, 1), (2, 1, 40, 1, 1, 3, 1, 1, NULL, NULL, NULL, 3, NULL, NULL, 1, 1),
  (3, 1, 41, 1, 1, 1, 1, 1, 123, 2, '2024-03-15', 6, NULL, NULL, NULL, 1),
  (4, 1, 41, 1, 1, 1, 1, 1, 123, 2, '2024-03-15', 6, 'A', 5004, NULL, 1);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino_Compr (ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item,
  ID_OP_Proc_Item_Destino, Ordem_Prod_Proc_Item_Compr, ID_Empresa, Qtde_Proc_Item_Compr, Codigo_Unidade) VALUES (41, 1, 1, 4, 2000, 1, 1, 'TON');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (123, 1, 4000), (124, 1, 4001);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Embalagem, Peso_Maximo_Palete_PV, Codigo_Material_no_Cliente) VALUES
  (123, 2, 9, 1.5, 'ACM-77'), (123, 3, 9, NULL, NULL), (124, 1, 9, 2, NULL);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Status_PV_Item_Entrega) VALUES
  (123, 2, '2024-03-15 00:00:00', 1), (123, 2, '2024-04-15 00:00:00', 2), (123, 3, '2024-03-15 00:00:00', 1), (124, 1, '2024-03-15 00:00:00', 1);
)");

// Base fixture of these tests. Its database is kDestinosFixture, loaded by RegistroTeste, and it
// adds the rights of the session, a helper that opens the window and the script for modal windows.
// Tests steer the window through its fields and buttons, then compare its state, the rows of the
// server and the commands sent.
class DestinosOP : public RegistroTeste {
protected:
    // The permission list is a parameter so that a derived fixture can leave a number out; the
    // tests that use this class directly run with both 170 and 82.
    explicit DestinosOP(QList<int> comportamentos = {170, 82}) : RegistroTeste(kDestinosFixture)
    {
        session.server.grant({"PR_Ordem_Producao"}, comportamentos);
    }

    // Plays the part of the calling window, which hands over the plan through dynamic properties.
    // The order, process and plan numbers must exist in the fixture. A selecionado of 0 matches no
    // destination there, while a real number makes the window open on that row. The caller owns
    // the window through the unique_ptr, although the main window is its Qt parent.
    std::unique_ptr<TfrmPR_Ordem_Producao_Proc_Item_Destino> abrirDestinos(int ordem, int plano = 1, int selecionado = 0)
    {
        auto w = std::make_unique<TfrmPR_Ordem_Producao_Proc_Item_Destino>(&session.main());
        w->setProperty("Destino_ID_OP", ordem);
        w->setProperty("Destino_ID_OP_Proc", 1);
        w->setProperty("Destino_ID_OP_Proc_Item", plano);
        w->setProperty("Destino_ID_OP_Proc_Item_Destino_Selecionado", selecionado);
        w->setProperty("Destino_ID_Tipo_Processo", 5);
        w->setProperty("Destino_Descr_Plano_de_Corte", QStringLiteral("CHAPAS"));
        // The child product has to agree with the fixture: plan 2 makes product 11 of subgroup 2,
        // plan 1 of either order makes product 10 of subgroup 1. The subgroup takes part in the
        // default warehouse, so a wrong number here would change the result of the type rules.
        w->setProperty("ID_Produto_Filho", plano == 2 ? 11 : 10);
        // The properties are set before the window is shown, so that they are already there when
        // it loads its rows.
        showWindow(w.get());
        return w;
    }

    // Texts of the recorded commands with this name, in sending order. Tests compare the whole
    // list to prove that nothing else was sent under the name, or take value(1) for the second
    // sending.
    QStringList destinosComandos(const char *nome) const { return session.server.commandTexts(QString::fromLatin1(nome)); }

    Modals modals;
};

// Same data with permission 170 left out and 82 kept, so a refusal seen here comes from the
// missing 170.
class DestinosOPSem170 : public DestinosOP {
protected:
    DestinosOPSem170() : DestinosOP({82}) {}
};

// The field belongs to the dataset of the window and reads or writes the current row. After the
// window moves to another row, the same pointer gives the values of that row.
vx::Field *campoDestino(TfrmPR_Ordem_Producao_Proc_Item_Destino &w, const char *nome)
{
    return w.cdsPR_OP_Proc_Item_Destino.fieldByName(QString::fromLatin1(nome));
}

// Sets the type and runs its rules by a direct call, without going through the combo box. The
// dataset must already be inserting or editing, because the rules write other fields too, such as
// the warehouse.
void tipoDestino(TfrmPR_Ordem_Producao_Proc_Item_Destino &w, int tipo)
{
    campoDestino(w, "ID_Tipo_Destino")->setAsInteger(tipo);
    w.Configurar_Tipo_Destino();
}

// The sales-order search answering an order, item and delivery.
std::function<void(QWidget &)> pedidoEscolhido(qint64 pedido, qint64 item, QDate entrega)
{
    // The values are captured by copy because the function runs later, when the search window
    // opens and the parameters of pedidoEscolhido are gone.
    return [=](QWidget &j) {
        // What the search must receive before it is answered: the status combo preset to 9 and
        // locked, and the grid, the deliveries and the return of order plus item switched on.
        EXPECT_EQ(Propriedades_Recebidas(j, {"dblkpID_Status_Pedido.KeyValue", "dblkpID_Status_Pedido.Enabled", "Flag_Grid",
                                             "Flag_Listar_Entrega_na_Arvore", "Retornar_Pedido_de_Venda_e_Item"}),
                  QStringList({"dblkpID_Status_Pedido.KeyValue=9", "dblkpID_Status_Pedido.Enabled=false", "Flag_Grid=true",
                               "Flag_Listar_Entrega_na_Arvore=true", "Retornar_Pedido_de_Venda_e_Item=true"}));
        j.setProperty("ID_Pedido_Retorno", pedido);
        j.setProperty("ID_Pedido_Item_Retorno", item);
        // The delivery is part of the key and the fixture stores it at midnight, so the returned
        // value carries the time 00:00 as well.
        j.setProperty("ID_Pedido_Item_Entrega_Retorno", QDateTime(entrega, QTime(0, 0)));
        static_cast<QDialog &>(j).accept();
    };
}

} // namespace

// Opens on the cancelled destination 2, then starts a new one and leaves it with Escape. The first
// half checks that the window goes to the row it was asked for and shows its cancellation; the
// second checks the number, owner, balance and measures proposed for a new row.
TEST_F(DestinosOP, Abrir_PosicionaCancelado_NovoComNumeroESaldoDoPlano)
{
    auto w = abrirDestinos(40, 1, 2);
    EXPECT_EQ(w->windowTitle(), "Destinos da Ordem de Produção");
    EXPECT_LE(w->sizeHint().width(), 1280);
    EXPECT_EQ(w->cdsPR_OP_Proc_Item_Destino.recordCount(), 2);
    EXPECT_EQ(campoDestino(*w, "ID_OP_Proc_Item_Destino")->asInteger(), 2);
    EXPECT_TRUE(w->lblCancelamento->isVisible());
    EXPECT_TRUE(w->btnDados_Cancelamento->isEnabled());
    EXPECT_FALSE(w->btnCancelar_Destino->isVisible()); // an open order deletes its destinations
    EXPECT_EQ(w->edtDescr_Processo->text(), "SLITTER");
    EXPECT_EQ(w->edtPlano_de_Corte->text(), "CHAPAS");
    EXPECT_FALSE(w->btnIncluir_Compr->isEnabled()) << "no sales order, no lengths";

    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+I")));
    ASSERT_TRUE(w->Editando());
    // The proposal is one above the highest number loaded for this plan, 2 + 1 = 3. It is not
    // final: order 41 already has a destination 3, and LoteFilho_InsercaoEAlteracao shows such a
    // row stored as 5.
    EXPECT_EQ(campoDestino(*w, "ID_OP_Proc_Item_Destino")->asInteger(), 3);
    EXPECT_EQ(campoDestino(*w, "ID_Terceiro_Filho")->asInteger(), 3001);
    // 10 t of the plan, 7 t live; the cancelled 1 t counts in nothing.
    EXPECT_EQ(campoDestino(*w, "Qtde_OP_Proc_Item_Destino")->asDecimal(), vx::Decimal(3));
    // Pieces follow the same balance as the tonnes: 10 of the plan less the 6 of destination 1
    // leave 4, and the piece of the cancelled destination is not deducted.
    EXPECT_EQ(campoDestino(*w, "Qtde_Pecas_OP_ProcItem_Destino")->asInteger(), 4);
    EXPECT_EQ(campoDestino(*w, "Largura_Lote_Filho")->asDecimal(), vx::Decimal(1000));
    EXPECT_TRUE(w->dblkpTipo_Destino->isEnabled());
    // Leaving the edition must also lock the type and warehouse combos again, or a user could
    // change them with no row being edited.
    pressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->dblkpTipo_Destino->isEnabled());
    EXPECT_FALSE(w->dblkpAlmoxarifado->isEnabled());
}

// Runs the type rules over the combinations that lead to different default warehouses, then checks
// that warehouses reserved for the rules cannot be picked by hand.
TEST_F(DestinosOP, RegrasDoTipo_AlmoxarifadoPadrao_EscolhaProibida)
{
    struct Caso {
        int ordem, plano, tipo, almoxarifado;
        bool comboHabilitado, pedidoObrigatorio, proximoObrigatorio, pesoObrigatorio;
    };
    // Type 1 gives warehouse 6 and type 2 gives 3. Type 3 depends on the material: 10 when the
    // parent lot is a customer's (order 41, lot A1002), 1 for the subgroup 2 product of plan 2,
    // and 3 for the subgroup 1 product of plan 1 on the company's lot. The combo is open to the
    // user in that last case alone. Type 2 is also the one case that does not require the maximum
    // weight.
    for (const Caso &c : {Caso{40, 1, 1, 6, false, true, false, true}, Caso{40, 1, 2, 3, false, false, true, false},
                          Caso{41, 1, 3, 10, false, false, false, true}, Caso{40, 2, 3, 1, false, false, false, true},
                          Caso{40, 1, 3, 3, true, false, false, true}}) {
        SCOPED_TRACE(QStringLiteral("ordem %1 plano %2 tipo %3").arg(c.ordem).arg(c.plano).arg(c.tipo).toStdString());
        auto w = abrirDestinos(c.ordem, c.plano);
        click(w.get(), "btnIncluir");
        ASSERT_TRUE(w->Editando());
        // Locked beforehand, so that finding the combo enabled afterwards proves the rules enabled
        // it and it was not simply left so by the insertion.
        w->dblkpAlmoxarifado->setEnabled(false);
        tipoDestino(*w, c.tipo);
        EXPECT_EQ(campoDestino(*w, "ID_Almoxarifado_Filho")->asInteger(), c.almoxarifado);
        EXPECT_EQ(w->dblkpAlmoxarifado->isEnabled(), c.comboHabilitado);
        EXPECT_EQ(campoDestino(*w, "ID_Pedido_Venda")->required(), c.pedidoObrigatorio);
        EXPECT_EQ(campoDestino(*w, "ID_Pedido_Venda_Item")->required(), c.pedidoObrigatorio);
        EXPECT_EQ(campoDestino(*w, "ID_Tipo_Processo")->required(), c.proximoObrigatorio);
        EXPECT_EQ(campoDestino(*w, "Peso_Max_OP_Proc_Item_Destino")->required(), c.pesoObrigatorio);
        // isVisibleTo asks whether the widget would show with its window, so the check reads the
        // choice made by the type rules: the order search for type 1, the next process for type 2.
        EXPECT_EQ(w->btnProcura_PV->isVisibleTo(w.get()), c.tipo == 1);
        EXPECT_EQ(w->dblkpProximo_Processo->isVisibleTo(w.get()), c.tipo == 2);
    }
    auto w = abrirDestinos(40);
    click(w.get(), "btnIncluir");
    // These three come from the type rules and are refused when chosen by hand. The change handler
    // is called directly after the field is set; it tells the user and empties the field, which
    // then reads as 0.
    for (int proibido : {1, 6, 10}) {
        campoDestino(*w, "ID_Almoxarifado_Filho")->setAsInteger(proibido);
        messages.expect(Information, "Este Almoxarifado não pode ser selecionado, Verifique");
        w->dblkpAlmoxarifadoChange();
        messages.verify();
        EXPECT_EQ(campoDestino(*w, "ID_Almoxarifado_Filho")->asInteger(), 0);
    }
}

// Follows destination 3 from a sales order to stock. The description is rebuilt for each type, and
// the order keys must disappear with the change, otherwise a stock destination would go on
// pointing at order 123.
TEST_F(DestinosOP, Gravar_DescricaoPorTipo_TrocaDe1Para3LimpaOPedido)
{
    // The fixture leaves the measures of the destinations null. They are filled before the window
    // loads, so the row it edits already has them.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Proc_Item_Destino SET Espessura_Lote_Filho = 2, Largura_Lote_Filho = 1000,"
                                       " Compr_Lote_Filho = 2000"));
    auto w = abrirDestinos(41, 1, 3);
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    // The trade name is stored as " ACME " with spaces around it; the window shows it trimmed, and
    // the description below uses the trimmed form.
    EXPECT_EQ(w->edtCliente->text(), "ACME");
    // Called directly to see the description that a save would write, while the row stays in
    // editing for the change of type that follows.
    w->cdsPR_OP_Proc_Item_DestinoBeforePost();
    // The order is padded to six digits, the item to two and the date written as day/month/year:
    // 123, 2 and 2024-03-15 become 000123/02 - 15/03/2024.
    EXPECT_EQ(campoDestino(*w, "Descricao_Destino")->asString(), "ACME (PV: 000123/02 - 15/03/2024)");
    EXPECT_TRUE(campoDestino(*w, "ID_Tipo_Processo")->isNull());

    w->dblkpAlmoxarifado->setEnabled(false);
    tipoDestino(*w, 3);
    for (const char *limpo : {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Data_Entrega_Item_PV"})
        EXPECT_TRUE(campoDestino(*w, limpo)->isNull()) << limpo;
    EXPECT_EQ(campoDestino(*w, "ID_Almoxarifado_Filho")->asInteger(), 10) << "the parent lot is the customer's";
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // COALESCE is needed because in SQL a null joined with || makes the whole text null. A cleared
    // order or next process therefore appears as 0.
    EXPECT_EQ(servidor("SELECT Descricao_Destino || '|' || COALESCE(ID_Pedido_Venda, 0) || '|' || COALESCE(ID_Tipo_Processo, 0) "
                       "FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_OP_Proc_Item_Destino = 3"),
              "Estoque|0|0");
}

// Three picks on the same new row: a blocked customer, a settled delivery and a good one. The
// refused picks must leave the order empty; the accepted one brings the quantity, packaging and
// maximum weight along with the keys.
TEST_F(DestinosOP, ProcuraDePedido_Bloqueado_EntregaLiquidada_QuantidadeLivreEEmbalagem)
{
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Pedido_Venda"));
    JanelaSubstituta item(QStringLiteral("TfrmVD_Pedido_Venda_Item"));
    auto w = abrirDestinos(40);
    click(w.get(), "btnIncluir");
    tipoDestino(*w, 1);

    // Order 124 belongs to customer 4001, whose Bloqueado_Producao is 'S'. The refusal comes after
    // the search returns, and the item window is not expected to open.
    modals.expect("TfrmProcura_Pedido_Venda", pedidoEscolhido(124, 1, QDate(2024, 3, 15)));
    messages.expect(Information, "Cliente bloqueado para Produção! Impossível realizar esta operação!");
    click(w->btnProcura_PV);
    messages.verify();
    EXPECT_TRUE(campoDestino(*w, "ID_Pedido_Venda")->isNull());

    // Same order and item as the good pick further down, but the delivery of 15 April has status
    // 2. The refusal therefore depends on the delivery, not on the item.
    modals.expect("TfrmProcura_Pedido_Venda", pedidoEscolhido(123, 2, QDate(2024, 4, 15)));
    messages.expect(Information, "A Data de Entrega selecionada esta em status Liquidado ou Cancelado, Verifique!");
    click(w->btnProcura_PV);
    messages.verify();
    EXPECT_TRUE(campoDestino(*w, "ID_Pedido_Venda")->isNull());

    // A deliberate wrong quantity. The accepted pick has to replace the 1 with the free quantity
    // of the plan, which shows that the value is calculated again and not merely kept from the
    // insertion.
    campoDestino(*w, "Qtde_OP_Proc_Item_Destino")->setAsDecimal(vx::Decimal(1));
    modals.expect("TfrmProcura_Pedido_Venda", pedidoEscolhido(123, 2, QDate(2024, 3, 15)));
    // After an accepted search the window opens the item itself, on its form page and with the
    // order's remarks, so two modal windows are scripted in this order.
    modals.expect("TfrmVD_Pedido_Venda_Item", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Pagina_Padrao", "Exibir_Observacao_PV"}),
                  QStringList({"ID_Pedido_Venda=123", "ID_Pedido_Venda_Item=2", "Pagina_Padrao=tbsFormulario", "Exibir_Observacao_PV=true"}));
    });
    click(w->btnProcura_PV);
    modals.verify();
    EXPECT_EQ(campoDestino(*w, "ID_Pedido_Venda")->asInteger(), 123);
    EXPECT_EQ(campoDestino(*w, "ID_Pedido_Venda_Item")->asInteger(), 2);
    EXPECT_EQ(campoDestino(*w, "Data_Entrega_Item_PV")->asDateTime().date(), QDate(2024, 3, 15));
    EXPECT_EQ(campoDestino(*w, "Qtde_OP_Proc_Item_Destino")->asDecimal(), vx::Decimal(3)); // 10 - 7, the cancelled 1 ignored
    EXPECT_EQ(campoDestino(*w, "ID_Embalagem")->asInteger(), 9);
    EXPECT_EQ(campoDestino(*w, "Peso_Max_OP_Proc_Item_Destino")->asDecimal(), vx::Decimal::fromString(u"1.5"));
    EXPECT_EQ(w->edtCliente->text(), "ACME");

    // An item without a pallet weight leaves the maximum weight empty.
    modals.expect("TfrmProcura_Pedido_Venda", pedidoEscolhido(123, 3, QDate(2024, 3, 15)));
    modals.expect("TfrmVD_Pedido_Venda_Item", [](QWidget &) {});
    // The row still holds the 1.5 of the previous pick. Item 3 has no weight of its own, so the
    // pick must clear the field and not leave the old item's limit behind.
    click(w->btnProcura_PV);
    modals.verify();
    EXPECT_TRUE(campoDestino(*w, "Peso_Max_OP_Proc_Item_Destino")->isNull());
}

// Without 170 both buttons stop at the permission message: the insertion does not begin editing,
// and the deletion sends nothing and does not reach its confirmation question.
TEST_F(DestinosOPSem170, SemPermissao_NadaMuda)
{
    auto w = abrirDestinos(40);
    messages.expect(Information, "Você não tem permissão para realizar esta ação!")
        .expect(Information, "Você não tem permissão para realizar esta ação!");
    click(w.get(), "btnIncluir");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(destinosComandos("excluir_op_proc_item_destino").isEmpty());
}

// Takes the refusals of the deletion one by one, then a deletion that goes through. Each refusal
// ends with its own message and without a command.
TEST_F(DestinosOP, Excluir_VerificacoesNaOrdem_ComandoComAsQuatroChaves)
{
    struct Caso {
        int ordem, selecionado;
        const char *sql;
        const char *mensagem;
    };
    // The order of the rows matters, because some changes outlive their case. Order 41 must still
    // be finalised for the second case, and the fifth reopens it to reach the check on lengths.
    // The receipt of the last case also stays until it is deleted after the loop.
    const Caso casos[] = {
        {40, 1, "UPDATE PR_Ordem_Producao_Processo SET ID_Status_Processo = 3 WHERE ID_Ordem_Producao = 40",
         "Exclusão não permitida! Processo já concluído ou cancelado!"},
        {41, 3, "", "Exclusão não permitida! Ordem de Produção já foi Finalizada!"},
        {40, 2, "", "Impossível realizar esta operação! Item cancelado!"},
        {40, 1, "UPDATE PR_Ordem_Producao_Proc_Item SET ID_Resp_Cancelamento = 1 WHERE ID_Ordem_Producao = 40",
         "Exclusão não Permitida! Plano de Corte Cancelado"},
        {41, 4, "UPDATE PR_Ordem_Producao SET ID_Status_Ordem_Producao = 1 WHERE ID_Ordem_Producao = 41",
         "Existem Comprimentos Vinculados ao Destino de O.P.! Favor efetuar a exclusão dos mesmos antes de efetuar a exclusão do Destino!"},
        {40, 1, "INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Ordem_Producao, ID_Ordem_Producao_Proc, "
                "ID_Status_OP_Receb) VALUES (1, 40, 1, 1)",
         "Exclusão não permitida! Processo vinculado a Recebimento!!!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Undoes the process status and the plan cancellation left by an earlier case, since
        // either would produce its own refusal first. The order status and the receipt are not
        // reset here.
        session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Status_Processo = 1;"
                                           "UPDATE PR_Ordem_Producao_Proc_Item SET ID_Resp_Cancelamento = NULL;"));
        if (*c.sql)
            session.server.exec(QString::fromUtf8(c.sql));
        // Opened after the change, so the window loads the state that the case describes.
        auto w = abrirDestinos(c.ordem, 1, c.selecionado);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnExcluir");
        messages.verify();
    }
    EXPECT_TRUE(destinosComandos("excluir_op_proc_item_destino").isEmpty());

    // Order 41, now open, without receipts: destination 4 loses its length first, then goes with its child lot.
    session.server.exec(QStringLiteral("DELETE FROM PR_Ordem_Producao_Receb;"
                                       "DELETE FROM PR_Ordem_Producao_Proc_Item_Destino_Compr;"));
    // Order 41 is open because the fifth case set its status to 1 and nothing put it back; on a
    // finalised order this deletion would be refused.
    auto w = abrirDestinos(41, 1, 4);
    // The answer No comes first. As the list compared below holds a single command, the first
    // click sent nothing.
    messages.expect(Confirmation, "Deseja Excluir este Registro?", vx::Answer::No);
    click(w.get(), "btnExcluir");
    messages.expect(Confirmation, "Deseja Excluir este Registro?", vx::Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // A destination is identified by order, process, plan and its own number, so all four keys
    // must travel in the command.
    EXPECT_EQ(destinosComandos("excluir_op_proc_item_destino"),
              QStringList({"<excluir_op_proc_item_destino><id_ordem_producao>41</id_ordem_producao><id_ordem_producao_processo>1"
                           "</id_ordem_producao_processo><id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>"
                           "<id_op_proc_item_destino>4</id_op_proc_item_destino></excluir_op_proc_item_destino>"}));
    // The row leaves the server and so does its child lot A5004, which had no stock. Destination 3
    // is then the one left in the window.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_OP_Proc_Item_Destino = 4"), "0");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Serie_Lote = 'A' AND ID_Lote = 5004"), "0");
    EXPECT_EQ(w->cdsPR_OP_Proc_Item_Destino.recordCount(), 1);
}

// On a finalised order a destination is cancelled, not deleted. Linked lengths stop the
// cancellation at once; otherwise it needs a confirmation and a reason that is not blank.
TEST_F(DestinosOP, Cancelar_Comprimentos_MotivoVazio_Comando)
{
    auto w = abrirDestinos(41, 1, 4);
    ASSERT_EQ(w->cdsPR_Ordem_Producao_Proc_Item_Destino_Compr.recordCount(), 1);
    ASSERT_TRUE(w->btnCancelar_Destino->isVisible());
    messages.expect(Information, "Exclusão não permitida, Existem Comprimentos Vinculados ao Destino de O.P.");
    click(w->btnCancelar_Destino);
    messages.verify();

    // A second window, on destination 3, which has no lengths and so gets as far as the question.
    auto v = abrirDestinos(41, 1, 3);
    ASSERT_TRUE(v->btnCancelar_Destino->isVisible());
    // Three spaces count as no reason: the user confirmed, yet the operation ends with the message
    // and no command.
    messages.expect(Confirmation, "Este item será cancelado.\rConfirma a Operação?", vx::Answer::Yes)
        .expectInput("Informe o motivo :", QStringLiteral("   "))
        .expect(Information, "Deve ser informado o motivo do cancelamento!");
    click(v->btnCancelar_Destino);
    // The reason is typed with a space at each end and sent without them. The single command in
    // the list also shows that the refusal for lengths and the blank reason sent nothing.
    messages.expect(Confirmation, "Este item será cancelado.\rConfirma a Operação?", vx::Answer::Yes)
        .expectInput("Informe o motivo :", QStringLiteral(" Pedido desfeito "));
    click(v->btnCancelar_Destino);
    messages.verify();
    EXPECT_EQ(destinosComandos("cancelar_ordem_de_producao"),
              QStringList({"<cancelar_ordem_de_producao><id_ordem_producao>41</id_ordem_producao><id_ordem_producao_processo>1"
                           "</id_ordem_producao_processo><id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>"
                           "<id_op_proc_item_destino>3</id_op_proc_item_destino><id_resp_cancelamento>1</id_resp_cancelamento>"
                           "<motivo_cancelamento>Pedido desfeito</motivo_cancelamento></cancelar_ordem_de_producao>"}));
    // The window reflects the cancellation without being reopened: the notice appears and the
    // button goes, so the same destination cannot be cancelled twice from here.
    EXPECT_TRUE(v->lblCancelamento->isVisible());
    EXPECT_FALSE(v->btnCancelar_Destino->isVisible());
}

// The toolbar of the lengths has its own editing state, apart from that of the destination. The
// test follows a new row through a refusal by the server, a cancellation, a successful save and a
// deletion.
TEST_F(DestinosOP, Comprimentos_NovaLinhaCopiaChaveECodigo_RecusaMantemEdicao_ExcluiSemPergunta)
{
    auto w = abrirDestinos(41, 1, 3);
    // Destination 3 carries order 123/2. Destination 2 in the first test has no sales order, and
    // there the same button is disabled.
    ASSERT_TRUE(w->btnIncluir_Compr->isEnabled());
    click(w->btnIncluir_Compr);
    EXPECT_FALSE(w->btnIncluir_Compr->isEnabled());
    EXPECT_TRUE(w->btnConfirmar_Compr->isEnabled());
    vx::ClientDataSet &c = w->cdsPR_Ordem_Producao_Proc_Item_Destino_Compr;
    // The new length belongs to the destination through these keys, so they are copied from it and
    // not typed. The customer's material code is filled in too, from item 2 of order 123.
    for (const auto &[campo, valor] : {std::pair{"ID_Ordem_Producao", 41}, std::pair{"ID_OP_Proc_Item_Destino", 3}, std::pair{"ID_Empresa", 1}})
        EXPECT_EQ(c.fieldByName(QString::fromLatin1(campo))->asInteger(), valor) << campo;
    EXPECT_EQ(c.fieldByName(QStringLiteral("Codigo_Material_Cliente"))->asString(), "ACM-77");

    // The process went to an outside processor meanwhile: the server refuses the row and the
    // toolbar stays in editing.
    c.fieldByName(QStringLiteral("Ordem_Prod_Proc_Item_Compr"))->setAsDecimal(vx::Decimal(1500));
    // Changed behind the window's back, after the row was started, so that the refusal comes from
    // the server at the moment of saving.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = 70 WHERE ID_Ordem_Producao = 41"));
    messages.expect(Information, "Alteração não permitida! Material em beneficiador externo!")
        .expect(Information, "Impossível efetuar alterações!");
    click(w->btnConfirmar_Compr);
    messages.verify();
    // The typed length must survive the refusal: Confirmar stays available and Incluir stays off,
    // leaving the user to try again or cancel.
    EXPECT_TRUE(w->btnConfirmar_Compr->isEnabled());
    EXPECT_FALSE(w->btnIncluir_Compr->isEnabled());
    // Put back so that the second length, 2500, can be saved; the 1500 is dropped by the
    // cancellation.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = NULL WHERE ID_Ordem_Producao = 41"));
    click(w->btnCancelar_Compr);
    EXPECT_TRUE(w->btnIncluir_Compr->isEnabled());

    click(w->btnIncluir_Compr);
    c.fieldByName(QStringLiteral("Ordem_Prod_Proc_Item_Compr"))->setAsDecimal(vx::Decimal(2500));
    click(w->btnConfirmar_Compr);
    EXPECT_EQ(servidor("SELECT Codigo_Material_Cliente FROM PR_Ordem_Producao_Proc_Item_Destino_Compr WHERE Ordem_Prod_Proc_Item_Compr = 2500"),
              "ACM-77");
    // No confirmation is scripted because the deletion of a length asks nothing. It acts on the
    // row just saved and takes it from the server at once.
    click(w->btnExcluir_Compr);
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino_Compr WHERE Ordem_Prod_Proc_Item_Compr = 2500"), "0");
}

// ---- The confirmation of a destination ----

namespace {

// The lot series in force, the user's superior with a login, and order 41's plan and delivery
// made roomy enough for the quantities below.
const QString kConfDestinoExtra = QStringLiteral(
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Chefe', 'chefe'), (3, 'Três', 'tres');"
    "UPDATE CA_Entidade SET ID_Entidade_Pai = 2 WHERE ID_Entidade = 1;"
    "UPDATE PR_Ordem_Producao_Proc_Item SET Quantidade_Proc_Item = 40, Qtde_Pecas_Proc_Item = 100;"
    "UPDATE PR_Ordem_Producao_Proc_Item_Destino SET Espessura_Lote_Filho = 2, Largura_Lote_Filho = 1000, Compr_Lote_Filho = 2000,"
    " Peso_Max_OP_Proc_Item_Destino = 1;"
    "UPDATE PR_Ordem_Producao_Proc_Item_Destino SET Data_Entrega_Item_PV = '2024-03-15 00:00:00' WHERE Data_Entrega_Item_PV IS NOT NULL;"
    "UPDATE VD_Pedido SET ID_Tipo_Pedido_Venda = 6 WHERE ID_Pedido_Venda = 123;"
    "UPDATE VD_Pedido_Item SET ID_Produto = 10, Espessura_PV = 2, Largura_PV = 1000, Comprimento_PV = 2000 WHERE ID_Pedido_Venda = 123;"
    "UPDATE PR_Ordem_Producao SET Serie_Lote_Inicial = 'A', ID_Lote_Inicial = 1002, Data_Ordem_Producao = '2024-03-01 08:00:00'"
    " WHERE ID_Ordem_Producao = 41;"
    "UPDATE VD_Pedido_Item_Entrega SET Quantidade_Pedida_Item_PV = 30, Quantidade_Atendida_Item_PV = 0;");

// Fixture for the Confirmar button of a destination. The base class has already loaded its data
// when this constructor runs, so the extra script can update those rows, and it finishes before a
// test opens its window.
class ConfDestino : public DestinosOP {
protected:
    ConfDestino() { session.server.exec(kConfDestinoExtra); }

    // The commands of the confirmation, by root element, in the order sent.
    QStringList confSequencia() const
    {
        // Commands outside this list, such as the e-mail or the cancellation, are left out of the
        // sequence. A new command of the confirmation has to be added here, or the tests of the
        // order will not see it.
        static const QStringList nomes = {"update_ce_lote_producao", "delete_ce_lote_producao", "criacao_automatica_de_destinos_ordem_de_producao",
                                          "atualizar_almoxarifado_processos_filhos_op_processo", "inserir_op_producao_proc_item_compr",
                                          "criar_certificados_pendentes_op", "atualizar_tolerancias_destinos_op", "excluir_op_proc_item_destino"};
        QStringList lista;
        for (const RecordedCommand &c : session.server.commands()) {
            // Takes the text between the first '<' and the first '>'. For "<abc>..." the '>' is at
            // position 4, so mid(1, 3) gives "abc". This relies on a root element without
            // attributes.
            const QString raiz = c.input.mid(1, c.input.indexOf(QLatin1Char('>')) - 1);
            if (nomes.contains(raiz))
                lista << raiz;
        }
        return lista;
    }

    // A new destination of the type with quantity, maximum bale weight and pieces typed.
    std::unique_ptr<TfrmPR_Ordem_Producao_Proc_Item_Destino> confNovo(int ordem, int tipo, const char *qtde, const char *peso, int pecas = 1)
    {
        auto w = abrirDestinos(ordem);
        click(w.get(), "btnIncluir");
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a window does not allow.
        EXPECT_TRUE(w->Editando());
        tipoDestino(*w, tipo);
        // Read from text so that values such as 0.001 reach the field as exact decimals.
        campoDestino(*w, "Qtde_OP_Proc_Item_Destino")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(qtde)));
        campoDestino(*w, "Peso_Max_OP_Proc_Item_Destino")->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(peso)));
        campoDestino(*w, "Qtde_Pecas_OP_ProcItem_Destino")->setAsInteger(pecas);
        return w;
    }
};

// Fills the three order keys straight into the row, without the search window. An accepted search
// would overwrite the quantity and the maximum weight, and the tests need the ones they typed.
void confEntrega(TfrmPR_Ordem_Producao_Proc_Item_Destino &w)
{
    campoDestino(w, "ID_Pedido_Venda")->setAsInteger(123);
    campoDestino(w, "ID_Pedido_Venda_Item")->setAsInteger(2);
    campoDestino(w, "Data_Entrega_Item_PV")->setAsDateTime(QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
}

} // namespace

// Each case types three measures against those of the child product and looks at the message that
// stops the confirmation. The subgroup decides how much narrower than the product the destination
// may be.
TEST_F(ConfDestino, Medidas_ContraOProdutoFilhoPorSubgrupo)
{
    struct Caso {
        int subGrupo;
        const char *espessura, *largura, *comprimento, *mensagem;
    };
    const char *const passa = "Quantidades informadas não permitidas"; // the first refusal after the dimensions
    // Against 2 x 510 x 3000: thickness 2.03 passes and 2.05 does not. In subgroups 1 and 2 a
    // width of 501, 9 below, passes while 500, 10 below, is refused; subgroup 3 refuses 501
    // already. For the length, 50 above passes and 51 is refused.
    const Caso casos[] = {{1, "2.03", "510", "3000", passa},  {1, "2.05", "510", "3000", "Espessura não permitida!"},
                          {1, "2", "501", "3000", passa},     {2, "2", "501", "3000", passa},
                          {3, "2", "501", "3000", "Largura não permitida"}, {1, "2", "500", "3000", "Largura não permitida"},
                          {2, "2", "500", "3000", "Largura não permitida"}, {1, "2", "510", "3050", passa},
                          {1, "2", "510", "3051", "Comprimento não permitido!"}};
    session.server.exec(QStringLiteral("UPDATE CE_Produto SET Espessura = 2, Largura = 510, Comprimento = 3000 WHERE ID_Produto = 10"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3x%4").arg(c.subGrupo).arg(c.espessura, c.largura, c.comprimento).toStdString());
        // The subgroup belongs to the product type, not to the product, so it is changed on type
        // 10 before the window opens.
        session.server.exec(QStringLiteral("UPDATE CE_Tipo_Produto SET ID_SubGrupo_Produto = %1 WHERE ID_Tipo_Produto = 10").arg(c.subGrupo));
        // The quantity 0 makes the confirmation fail at the quantities when the measures are
        // accepted. Every case thus ends in a message, nothing is saved and the next one starts
        // from the same data.
        auto w = confNovo(40, 3, "0", "1");
        const char *const medidas[] = {c.espessura, c.largura, c.comprimento};
        const char *const campos[] = {"Espessura_Lote_Filho", "Largura_Lote_Filho", "Compr_Lote_Filho"};
        // Typed after the insertion because a new destination starts with measures taken from the
        // product.
        for (int i = 0; i < 3; ++i)
            campoDestino(*w, campos[i])->setAsDecimal(vx::Decimal::fromString(QString::fromLatin1(medidas[i])));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->Editando());
    }
    EXPECT_TRUE(confSequencia().isEmpty());
}

// Saves a new destination and then changes it, comparing the command that creates the child lot
// with the one that updates it. The series and number answered by the server must end up in the
// destination row.
TEST_F(ConfDestino, LoteFilho_InsercaoEAlteracao_ComandoEReplyGravado)
{
    // The outside processor of the process becomes the supplier of the child lot, seen as
    // id_fornecedor 4100 in the command.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Terceiro_Processo = 4100 WHERE ID_Ordem_Producao = 40"));
    // 2.5 t stay under the maximum of 3 t per bale, so no automatic split is offered and one lot
    // is created.
    auto w = confNovo(40, 3, "2.5", "3", 2);
    // Kept before the save because both lot commands must carry the description the window was
    // showing.
    const QString descricao = w->edtDescr_Lote->text();
    ASSERT_FALSE(descricao.isEmpty());
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());
    const QString medidas = QStringLiteral("<espessura_lote>2</espessura_lote><largura_lote>1000</largura_lote><comprimento_lote>2000"
                                           "</comprimento_lote><base_lote>0</base_lote><aba_lote>0</aba_lote><abinha_lote>0</abinha_lote>"
                                           "<diametro_lote>0</diametro_lote><id_tipo_destino>3</id_tipo_destino>");
    // The part shared by creation and update. The quantity is written with a decimal comma, 2,5,
    // and the supplier's lot number is the parent's series followed by its number in six digits: A
    // and 1001 give A001001.
    const auto cabeca = [&](const char *quantidade) {
        return QStringLiteral("<update_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_pai>A</serie_lote_pai><id_lote_pai>1001"
                              "</id_lote_pai><id_produto_inicial>10</id_produto_inicial><id_qualid_material>0</id_qualid_material>"
                              "<id_fornecedor>4100</id_fornecedor><numero_lote_fornecedor>A001001</numero_lote_fornecedor><quantidade_lote>")
               + QLatin1String(quantidade) + QStringLiteral("</quantidade_lote><id_tipo_lote>3</id_tipo_lote><descricao_lote>") + descricao
               + QStringLiteral("</descricao_lote>") + medidas;
    };
    EXPECT_EQ(destinosComandos("update_ce_lote_producao"),
              QStringList({cabeca("2,5") + QStringLiteral("<certif_qualid_acompanha>N</certif_qualid_acompanha><serie_nf_recebimento>OP"
                                                          "</serie_nf_recebimento><nota_fiscal_recebimento>40</nota_fiscal_recebimento>"
                                                          "<id_resp_entrada_lote>1</id_resp_entrada_lote><id_almoxarifado_lote_filho>3"
                                                          "</id_almoxarifado_lote_filho></update_ce_lote_producao>")}));
    // Open order (status 1): no pending certificates; the warehouse stayed 3.
    EXPECT_EQ(confSequencia(), QStringList({"update_ce_lote_producao", "inserir_op_producao_proc_item_compr", "atualizar_tolerancias_destinos_op"}));
    // Destination 3 is order 41's: the new one took the next free number, 5.
    EXPECT_EQ(servidor("SELECT D.ID_OP_Proc_Item_Destino || '|' || D.Serie_Lote_Filho || D.ID_Lote_Filho || '|' || L.Serie_Lote_Pai"
                       " || L.ID_Lote_Pai || '|' || L.ID_Tipo_Lote || '|' || L.Nota_Fiscal_Recebimento FROM PR_Ordem_Producao_Proc_Item_Destino D"
                       " JOIN CE_Lote L ON L.Serie_Lote = D.Serie_Lote_Filho AND L.ID_Lote = D.ID_Lote_Filho WHERE D.ID_Ordem_Producao = 40"),
              "5|B1|A1001|3|40");
    // The window pads the lot number to six digits for display; the row holds series B and number
    // 1.
    EXPECT_EQ(w->edtLote->text(), "B000001");

    // The second save works on the row just stored, which already has a child lot. The command
    // then names lot B 1 in place of the receipt data, and the server updates that lot.
    click(w.get(), "btnAlterar");
    ASSERT_TRUE(w->Editando());
    campoDestino(*w, "Qtde_OP_Proc_Item_Destino")->setAsDecimal(vx::Decimal(2));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(destinosComandos("update_ce_lote_producao").value(1),
              cabeca("2") + QStringLiteral("<serie_lote_filho>B</serie_lote_filho><id_lote_filho>1</id_lote_filho>"
                                           "<id_almoxarifado_lote_filho>3</id_almoxarifado_lote_filho></update_ce_lote_producao>"));
    // Still one lot in series B, now with 2 t and not 2.5: the change did not create another.
    EXPECT_EQ(servidor("SELECT COUNT(*) || '|' || MAX(Quantidade_Lote) FROM CE_Lote WHERE Serie_Lote = 'B'"), "1|2");
}

// When the quantity exceeds the maximum bale weight, the confirmation offers to split it into
// several destinations. The cases cover the limit of 20, the split itself, a type that is not
// split and an error in the answer.
TEST_F(ConfDestino, CriacaoAutomatica_Limite20_Divisao_Erro_Tipo2Nunca)
{
    // 21 t at 1 t per bale would need 21 destinations, one over the limit. The refusal comes after
    // the user says yes and before any command, and the row stays in editing.
    auto w = confNovo(40, 3, "21", "1", 4);
    messages.expect(Confirmation, "Deseja Efetuar Criação Automática de Destinos de Ordem de Produção?", vx::Answer::Yes)
        .expect(Information, "Não é permitida a Criação Automática de mais de 20 destinos");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(confSequencia().isEmpty());

    // Exactly 20 destinations are accepted, so the limit is inclusive. The same row is corrected
    // and confirmed again.
    campoDestino(*w, "Qtde_OP_Proc_Item_Destino")->setAsDecimal(vx::Decimal(20));
    messages.expect(Confirmation, "Deseja Efetuar Criação Automática de Destinos de Ordem de Produção?", vx::Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    ASSERT_EQ(destinosComandos("criacao_automatica_de_destinos_ordem_de_producao").size(), 1);
    // The command ends with the maximum weight, the pieces and the key of the destination already
    // saved, number 5, from which the server makes the others.
    EXPECT_TRUE(destinosComandos("criacao_automatica_de_destinos_ordem_de_producao")[0].endsWith(QStringLiteral(
        "<peso_max_op_proc_item_destino>1</peso_max_op_proc_item_destino><qtde_pecas_op_procitem_destino>4</qtde_pecas_op_procitem_destino>"
        "<dest_id_ordem_producao>40</dest_id_ordem_producao><dest_id_ordem_producao_processo>1</dest_id_ordem_producao_processo>"
        "<dest_id_ordem_producao_proc_item>1</dest_id_ordem_producao_proc_item><dest_id_op_proc_item_destino>5</dest_id_op_proc_item_destino>"
        "</criacao_automatica_de_destinos_ordem_de_producao>")));
    // Twenty rows, twenty different child lots and 20 t in total: the tonnes are shared out, not
    // repeated. The condition >= 3 leaves out destinations 1 and 2 of the fixture.
    EXPECT_EQ(servidor("SELECT COUNT(*) || '|' || COUNT(DISTINCT ID_Lote_Filho) || '|' || SUM(Qtde_OP_Proc_Item_Destino) FROM"
                       " PR_Ordem_Producao_Proc_Item_Destino WHERE ID_Ordem_Producao = 40 AND ID_OP_Proc_Item_Destino >= 3"),
              "20|20|20");
    // The window reloads after the split and shows the 20 next to the two that the plan already
    // had.
    EXPECT_EQ(w->cdsPR_OP_Proc_Item_Destino.recordCount(), 22);

    // The next process is never split: no question, one destination of 2 t.
    auto v = confNovo(40, 2, "2", "1");
    // Type 2 requires the next process, so it is filled in to let the confirmation get past the
    // required fields.
    campoDestino(*v, "ID_Tipo_Processo")->setAsInteger(6);
    click(v.get(), "btnconfirmar");
    EXPECT_FALSE(v->Editando());
    EXPECT_EQ(destinosComandos("criacao_automatica_de_destinos_ordem_de_producao").size(), 1);

    // From here the server answers the split with an error element, whatever is sent. 1.5 t over a
    // maximum of 1 t is enough to raise the question, and the error has to reach the user as a
    // message.
    session.server.reply(QStringLiteral("SPR"), QStringLiteral("criacao_automatica_de_destinos_ordem_de_producao"),
                         QStringLiteral("<criacao_automatica_de_destinos_ordem_de_producao><erro>x</erro></criacao_automatica_de_destinos_ordem_de_producao>"));
    auto e = confNovo(40, 3, "1.5", "1");
    messages.expect(Confirmation, "Deseja Efetuar Criação Automática de Destinos de Ordem de Produção?", vx::Answer::Yes)
        .expect(Information, "Erro na Inserção dos Destinos");
    click(e.get(), "btnconfirmar");
    messages.verify();
}

// Two saves on order 41, whose parent lot belongs to customer 4000. They check the warehouse
// forced by the owner of the lot and the commands that follow the saving of the row.
TEST_F(ConfDestino, GravacaoSimples_AlmoxarifadoDoDono_ComprimentosCertificadosTolerancias)
{
    // Stock from the customer's lot: 8 chosen, 10 saved, and the later processes follow.
    auto w = confNovo(41, 3, "1", "1");
    campoDestino(*w, "ID_Almoxarifado_Filho")->setAsInteger(8);
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());
    // The warehouse command appears because 8 was changed to 10, and the certificates because the
    // order is finalised. The open order of LoteFilho_InsercaoEAlteracao, with its warehouse
    // unchanged, sends neither of them.
    EXPECT_EQ(confSequencia(), QStringList({"update_ce_lote_producao", "atualizar_almoxarifado_processos_filhos_op_processo",
                                            "inserir_op_producao_proc_item_compr", "criar_certificados_pendentes_op",
                                            "atualizar_tolerancias_destinos_op"}));
    // The later processes are found through the new child lot, B 1, so the lot has to exist before
    // this command can be sent.
    EXPECT_EQ(destinosComandos("atualizar_almoxarifado_processos_filhos_op_processo"),
              QStringList({"<atualizar_almoxarifado_processos_filhos_op_processo><id_ordem_producao>41</id_ordem_producao><id_empresa>1"
                           "</id_empresa><serie_lote>B</serie_lote><id_lote>1</id_lote><id_almoxarifado_novo>10</id_almoxarifado_novo>"
                           "</atualizar_almoxarifado_processos_filhos_op_processo>"}));
    EXPECT_EQ(servidor("SELECT ID_Almoxarifado_Filho FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_OP_Proc_Item_Destino = 5"), "10");

    // The delivery destination of a processing-service order on the customer's own lot.
    auto v = abrirDestinos(41, 1, 3);
    click(v.get(), "btnAlterar");
    click(v.get(), "btnconfirmar");
    ASSERT_FALSE(v->Editando());
    // value(1) is the command of the second save, the first being that of the stock destination.
    // With a sales order the command also carries the order, the item and the delivery, the date
    // written as day/month/year.
    EXPECT_EQ(destinosComandos("inserir_op_producao_proc_item_compr").value(1),
              "<inserir_op_producao_proc_item_compr><id_ordem_producao>41</id_ordem_producao><id_ordem_producao_processo>1"
              "</id_ordem_producao_processo><id_ordem_producao_proc_item>1</id_ordem_producao_proc_item><id_op_proc_item_destino>3"
              "</id_op_proc_item_destino><id_pedido_venda>123</id_pedido_venda><id_pedido_venda_item>2</id_pedido_venda_item>"
              "<data_entrega_item_pv>15/03/2024</data_entrega_item_pv></inserir_op_producao_proc_item_compr>");
    EXPECT_EQ(destinosComandos("criar_certificados_pendentes_op").value(1),
              "<criar_certificados_pendentes_op><id_ordem_producao>41</id_ordem_producao></criar_certificados_pendentes_op>");
    // Destination 4's lot already awaited its certificate after the first save; destination 3 now has one.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Certificado_Pendente"), "2");
    // Destination 3 had no child lot before this save. It receives B 2, since B 1 went to the
    // destination saved just before.
    EXPECT_EQ(servidor("SELECT Serie_Lote || ID_Lote || '/' || ID_Pedido_Venda || '/' || ID_Pedido_Venda_Item FROM CQ_Certificado_Pendente"
                       " WHERE Serie_Lote = 'B'"),
              "B2/123/2");
    // The order destination keeps warehouse 6 although the parent lot is the customer's; the
    // change to 10 concerns stock.
    EXPECT_EQ(servidor("SELECT ID_Almoxarifado_Filho || '|' || Tolerancia_para_Produto_Final FROM PR_Ordem_Producao_Proc_Item_Destino"
                       " WHERE ID_OP_Proc_Item_Destino = 3"),
              "6|S");
}

// Checks the material origin asked by the sales order against that of the parent lot. A null
// origin must be handled as national: refused when the order asks for imported material, accepted
// when it does not.
TEST_F(ConfDestino, Importado_LoteSemOrigemDeCompra_NaoEImportado)
{
    // An interstate order (customer in MG, the company in SP) on lot A1002, which has no
    // purchase origin: the lot counts as national, never as an unreadable number.
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Codigo_Estado = 35 WHERE ID_Terceiro = 3001;"
                                       "UPDATE PG_Terceiro SET Codigo_Estado = 31 WHERE ID_Terceiro = 4000;"
                                       "UPDATE CE_Lote SET ID_Origem_Compra = NULL WHERE ID_Lote = 1002;"
                                       "UPDATE VD_Pedido SET ID_Origem_Compra = 3 WHERE ID_Pedido_Venda = 123;"));
    auto w = abrirDestinos(41, 1, 3);
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Para o PV selecionado é obrigatória a seleção de somente Lotes de Material Importado!!!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(confSequencia().isEmpty());

    // A national order takes the lot.
    session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Origem_Compra = NULL WHERE ID_Pedido_Venda = 123;"));
    // Same window and same row, still in editing after the refusal. The confirmation now passes
    // although the order was changed only on the server, so the origin is read again at each
    // attempt.
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(confSequencia().value(0), "update_ce_lote_producao");
}

// The quantity already programmed for a delivery must leave out the destination being edited, or
// saving it unchanged would look like an excess. A new destination is added to that quantity and
// may go beyond the order.
TEST_F(ConfDestino, QuantidadeProgramada_EdicaoNaoConta_NovaPassaDoPedido_CancelarNadaEnvia)
{
    // Sets the delivery exactly at its limit: 20 t attended plus the 10 t of destination 3 make
    // the 30 ordered. Destination 4 is cancelled so that its 1 t does not count. The maximum
    // weight of 10 keeps the 10 t from being offered for splitting.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Proc_Item_Destino SET Qtde_OP_Proc_Item_Destino = 10, Peso_Max_OP_Proc_Item_Destino = 10"
                                       " WHERE ID_OP_Proc_Item_Destino = 3;"
                                       "UPDATE PR_Ordem_Producao_Proc_Item_Destino SET ID_Resp_Cancelamento = 1 WHERE ID_OP_Proc_Item_Destino = 4;"
                                       "UPDATE VD_Pedido_Item_Entrega SET Quantidade_Atendida_Item_PV = 20;"));
    auto w = abrirDestinos(41, 1, 3);
    click(w.get(), "btnAlterar");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando()) << "10 of 30 programmed, edited at 10: no notice";

    // The smallest excess: 30 are already taken out of 30, so even 0.001 t brings up the notice.
    auto v = confNovo(41, 1, "0.001", "1");
    confEntrega(*v);
    modals.expect("TfrmAviso_Qtde_Programada_Separada_e_Pronta", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Quantidade_Solicitada",
                                             "Qtde_Programada_Separada_Pronta", "Qtde_Item_Entrega_PV"}),
                  QStringList({"ID_Pedido_Venda=123", "ID_Pedido_Venda_Item=2", "Quantidade_Solicitada=0.001",
                               "Qtde_Programada_Separada_Pronta=30", "Qtde_Item_Entrega_PV=30"}));
        // Refusing the notice returns to the edition with nothing sent, not even the creation of
        // the child lot.
        static_cast<QDialog &>(j).reject();
    });
    JanelaSubstituta aviso(QStringLiteral("TfrmAviso_Qtde_Programada_Separada_e_Pronta"));
    // The first save has already sent its commands, so the sequence is compared with its size at
    // this point and not with an empty list.
    const int antes = confSequencia().size();
    click(v.get(), "btnconfirmar");
    modals.verify();
    EXPECT_TRUE(v->Editando());
    EXPECT_EQ(confSequencia().size(), antes);
}

// Compares the raw material code of the parent lot with that of the customer's technical sheet.
// The question comes after the row is saved, so a No has to delete the destination and a Yes leads
// to a notice by e-mail. A refused save must not reach the question.
TEST_F(ConfDestino, MateriaPrima_SoAposGravar_NaoExclui_SimEscreveAoSuperior)
{
    // The sheet of customer 4000 for product 10 and code ACM-77 asks for MP-X. Lot A1002 is its
    // own first parent and its supplier number is MP-Y, so each destination of order 123/2 made
    // from it meets the difference.
    session.server.exec(QStringLiteral(
        "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,"
        " Cod_Materia_Prima_Cliente) VALUES (1, 4000, 10, 'ACM-77', 4, 'MP-X');"
        "UPDATE CE_Lote SET Primeiro_Lote_Pai_Serie_Lote = 'A', Primeiro_Lote_Pai_ID_Lote = 1002, Numero_Lote_Fornecedor = 'MP-Y'"
        " WHERE ID_Lote = 1002;"));
    const QString pergunta = QStringLiteral("Código da Matéria-Prima MP-Y aplicada no item programado MP-X não corresponde ao Código da "
                                            "Matéria-Prima da Ficha Técnica. Deseja Prosseguir ?");

    // A refused save of a new destination asks nothing and gives its new lot up.
    auto r = confNovo(41, 1, "1", "1");
    confEntrega(*r);
    // Set with the window already editing, so the child lot is created first and the server then
    // refuses the row itself.
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = 70 WHERE ID_Ordem_Producao = 41"));
    messages.expect(Information, "Alteração não permitida! Material em beneficiador externo!").expect(Information, "Impossível efetuar alterações");
    click(r.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(r->Editando());
    // The lot is created before the destination is posted, and a refused post would leave it
    // without an owner. The second command removes it again.
    EXPECT_EQ(confSequencia(), QStringList({"update_ce_lote_producao", "delete_ce_lote_producao"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CE_Lote WHERE Serie_Lote = 'B'"), "0");
    // The reference to the removed lot is cleared as well, although the row stays in editing, so
    // that it does not keep the number of a lot that no longer exists.
    EXPECT_TRUE(campoDestino(*r, "ID_Lote_Filho")->isNull());
    session.server.exec(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = NULL WHERE ID_Ordem_Producao = 41"));
    r->btnCancelarClick();

    // No: the destination just saved goes.
    auto w = abrirDestinos(41, 1, 3);
    click(w.get(), "btnAlterar");
    messages.expect(Confirmation, pergunta, vx::Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(destinosComandos("excluir_op_proc_item_destino"),
              QStringList({"<excluir_op_proc_item_destino><id_ordem_producao>41</id_ordem_producao><id_ordem_producao_processo>1"
                           "</id_ordem_producao_processo><id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>"
                           "<id_op_proc_item_destino>3</id_op_proc_item_destino></excluir_op_proc_item_destino>"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_OP_Proc_Item_Destino = 3"), "0");
    // After a No the confirmation stops at the deletion; the tolerances are not updated for a
    // destination that is gone.
    EXPECT_FALSE(confSequencia().contains("atualizar_tolerancias_destinos_op"));

    // Yes: the notice to the superior, subject and recipient fixed, Cancelar disabled.
    // The compose dialog stands in with the boxes the notice fills.
    vx::WindowRegistry::instance().add(QStringLiteral("TfrmPG_Envio_EMail"), [](QWidget *dono) -> QWidget * {
        auto *j = new QDialog(dono);
        j->setObjectName(QStringLiteral("TfrmPG_Envio_EMail"));
        (new QLineEdit(j))->setObjectName(QStringLiteral("editAssunto_EMail"));
        (new QTextEdit(j))->setObjectName(QStringLiteral("richEMail_Para"));
        (new QPushButton(j))->setObjectName(QStringLiteral("btnCancelar"));
        (new QCheckBox(j))->setObjectName(QStringLiteral("chek_ComCopiaOculta"));
        vx::takeEveryProperty(j);
        return j;
    });
    // Guard that takes the factory out of the registry when the test ends, also on an early return
    // from a failed assertion. The int has no use of its own: a unique_ptr runs its deleter only
    // for a pointer that is not null.
    const std::unique_ptr<int, void (*)(int *)> semEmail(new int, [](int *p) {
        vx::WindowRegistry::instance().remove(QStringLiteral("TfrmPG_Envio_EMail"));
        delete p;
    });
    auto y = confNovo(41, 1, "1", "1");
    confEntrega(*y);
    messages.expect(Confirmation, pergunta, vx::Answer::Yes);
    modals.expect("TfrmPG_Envio_EMail", [](QWidget &j) {
        // The user is entity 1, whose ID_Entidade_Pai is 2 in the extra data, and the login of
        // entity 2 is chefe.
        EXPECT_EQ(Propriedades_Recebidas(j, {"E_Mail_Para"}), QStringList({"E_Mail_Para=chefe"}));
        // The text is put together from several rows: lot A 1002 as A001002, order 123 item 2 as
        // 000123/02, and the inclusion date from the order of production, 2024-03-01, as
        // 01/03/2024.
        EXPECT_EQ(j.property("Email_Texto").toString(),
                  "A matéria-prima do lote A001002, de código MP-Y, está sendo aplicada para a fabricação do item ACM-77, no PV 000123/02."
                  "\rO código da matéria-prima constante na Ficha Técnica deste material é MP-X, e não corresponde a matéria-prima que está "
                  "sendo aplicada.\r\rResponsável Inclusão O.P.: Usuário Teste\r\rData Inclusão O.P.: 01/03/2024");
        EXPECT_EQ(j.findChild<QLineEdit *>(QStringLiteral("editAssunto_EMail"))->text(), "Criação de Destinos de O.P. Nº 41");
        EXPECT_FALSE(j.findChild<QLineEdit *>(QStringLiteral("editAssunto_EMail"))->isEnabled());
        EXPECT_FALSE(j.findChild<QTextEdit *>(QStringLiteral("richEMail_Para"))->isEnabled());
        EXPECT_EQ(j.findChild<QTextEdit *>(QStringLiteral("richEMail_Para"))->toPlainText(), "chefe");
        EXPECT_FALSE(j.findChild<QPushButton *>(QStringLiteral("btnCancelar"))->isEnabled());
        // Sent with a blind copy and one more user added with "Para ->".
        j.setProperty("Email_Texto", QStringLiteral("Aviso"));
        j.setProperty("E_Mail_Assunto", QStringLiteral("Criação de Destinos de O.P. Nº 41"));
        // Added recipients come back as entity numbers in text, not logins: "3" is the entity
        // whose login is tres.
        j.setProperty("Vetor_E_Mail_Para", QStringList({"3"}));
        j.findChild<QCheckBox *>(QStringLiteral("chek_ComCopiaOculta"))->setChecked(true);
        static_cast<QDialog &>(j).accept();
    });
    click(y.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
    EXPECT_FALSE(y->Editando());
    // One across the whole test: the refused save and the destination deleted after the No did not
    // get this far.
    EXPECT_EQ(confSequencia().count("atualizar_tolerancias_destinos_op"), 1);
    // The sender's blind copy, the added user, the superior and the sender's own login, in that order.
    QStringList para;
    // Each recipient gets a separate command, so the addresses are gathered one per message, and
    // the order of the list is the order of sending.
    for (const QString &m : destinosComandos("email_sender")) {
        QDomDocument d;
        d.setContent(m);
        para << d.documentElement().firstChildElement(QStringLiteral("toadress_list")).text();
        EXPECT_EQ(d.documentElement().firstChildElement(QStringLiteral("subject")).text(), "Criação de Destinos de O.P. Nº 41");
    }
    EXPECT_EQ(para, QStringList({"teste", "tres", "chefe", "teste"}));

    // Type 1 without a maximum bale weight: the required field, before anything is sent.
    auto p = confNovo(41, 1, "1", "0");
    confEntrega(*p);
    // Earlier saves in this test have sent commands, so what counts is that the number does not
    // grow.
    const int antes = confSequencia().size();
    // A weight of 0 counts as not filled in. The message names the field by its label, and the
    // check comes before the lot is created, so there is nothing to undo.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Peso Máx. Fardo antes de prosseguir");
    click(p.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(confSequencia().size(), antes);
}

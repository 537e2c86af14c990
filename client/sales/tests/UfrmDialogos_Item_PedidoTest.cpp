// The small dialogs of the order and item windows: the special price change with its command,
// the commission percentage with its two caption sets, the date for delivery, and the history
// of an item's delivery dates kept by the server before each change.

#include "client/sales/UfrmAlteracao_Percentual_de_Comissao_sobre_Vendas.h"
#include "client/sales/UfrmAlterar_Data_para_Entrega.h"
#include "client/sales/UfrmAlterar_Preco_Item_PV.h"
#include "client/sales/UfrmVD_Historico_Pedido_Item.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>

using namespace vx::test;

namespace {

const QString kDialogosItemFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Ana Prado', 'ana');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda) VALUES
  (527, 1, 20, 1, 9, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, Qtde_Total_Pedida_Item_PV,
  Qtde_Pecas_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV, Valor_Total_PV) VALUES (527, 3, 1, 1, 4, 3, 'N', 10, 40);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Resp_Confirmacao, ID_Status_PV_Item_Entrega) VALUES
  (527, 3, '2024-07-01', 4, 0, 'N', NULL, 1);
INSERT INTO VD_Status_Pedido_Item_Entrega (ID_Status_PV_Item_Entrega, Descr_Status_PV_Item_Entrega) VALUES (1, 'Ativa'), (2, 'Liquidada');
)");

class DialogosItem : public RegistroTeste {
protected:
    DialogosItem() : RegistroTeste(kDialogosItemFixture) { session.server.grant({"VD_Pedido_Venda"}, {56}); }
};

} // namespace

TEST_F(DialogosItem, AlterarPreco_ZeroNaoEnvia_NovoPrecoEnviaEFecha)
{
    TfrmAlterar_Preco_Item_PV d(&session.main());
    d.setProperty("ID_Pedido_Venda", 527);
    d.setProperty("ID_Pedido_Venda_Item", 3);
    d.setProperty("Preco_Anterior", QStringLiteral("10"));
    d.setProperty("Descricao_Material", QStringLiteral("BOBINA 2,00 X 1500"));
    d.show();
    EXPECT_EQ(d.windowTitle(), "Alteração de Preço");
    EXPECT_EQ(d.lblPedido_Item->text(), "000527/03");
    EXPECT_EQ(d.lblMaterial->text(), "BOBINA 2,00 X 1500");
    EXPECT_EQ(d.edtPreco_Anterior->text(), "10,00000");
    EXPECT_TRUE(d.edtPreco_Anterior->isReadOnly());
    session.server.clearRecords();
    click(&d, "btnAlterar");
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.Alteracao_Efetuada);
    EXPECT_TRUE(session.server.commandTexts().filter("inserir_pedido_item_alteracao_preco").isEmpty());

    d.edtPreco_Novo->setValue(vx::Decimal::fromString(u"12.5"));
    click(&d, "btnAlterar");
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Alteracao_Efetuada);
    EXPECT_TRUE(d.property("Alteracao_Efetuada").toBool());
    EXPECT_EQ(session.server.commandTexts().filter("inserir_pedido_item_alteracao_preco"),
              QStringList({"<inserir_pedido_item_alteracao_preco><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3"
                           "</id_pedido_venda_item><id_resp_alteracao_preco>1</id_resp_alteracao_preco><preco_unitario_anterior>10"
                           "</preco_unitario_anterior><preco_unitario_novo>12,5</preco_unitario_novo></inserir_pedido_item_alteracao_preco>"}));
    EXPECT_EQ(servidor("SELECT Valor_Unitario_Item_PV || '|' || Valor_Total_PV FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527"), "12.5|50");
    // The server kept the item as it was.
    EXPECT_EQ(servidor("SELECT Valor_Unitario_Item_PV || '|' || Valor_Total_PV FROM SnapShot_VD_Pedido_Item WHERE ID_Pedido_Venda = 527"),
              "10.0|40");
}

TEST_F(DialogosItem, Comissao_LegendasDoComprador_OuSobreVendas)
{
    for (const bool comprador : {true, false}) {
        TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas d(&session.main());
        EXPECT_EQ(d.windowTitle(), "Alteração de Percentual de Comissão ");
        EXPECT_FALSE(d.Alterar_Percentual);
        d.setProperty("Comissao_Comprador", comprador);
        d.setProperty("edtPercentual", QStringLiteral("0.5"));
        d.show();
        EXPECT_EQ(d.windowTitle(), comprador ? "Alterar Percentual de Comissão do Comprador" : "Alterar Percentual de Comissão sobre Vendas");
        EXPECT_EQ(d.lblTitulo->text(), comprador ? "Percentual de Comissão do Comprador" : "Percentual de Comissão sobre Vendas");
        EXPECT_EQ(d.edtPercentual->value().toString(), "0.5");
        EXPECT_EQ(d.edtPercentual->displayFormat(), "0.00");
        EXPECT_EQ(d.btnAlterar->toolTip(), "Aprovar");
        d.edtPercentual->setValue(vx::Decimal::fromString(u"4.75"));
        click(&d, "btnAlterar");
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.property("Alterar_Percentual").toBool());
        EXPECT_EQ(d.property("Percentual_Comissao_Alterado").toString(), "4.75");
    }
}

TEST_F(DialogosItem, DataParaEntrega_ExigeData_CancelarDevolveZero)
{
    TfrmAlterar_Data_para_Entrega d(&session.main());
    d.show();
    EXPECT_EQ(d.windowTitle(), "Alteração de Data para Entrega");
    messages.expect(Information, "Informe a Data para Entrega!");
    click(&d, "btnConfirmar");
    messages.verify();
    EXPECT_TRUE(d.isVisible());
    d.edtData_para_Entrega->setDate(QDate(2024, 8, 15));
    click(&d, "btnConfirmar");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Data_para_Entrega.date(), QDate(2024, 8, 15));
    EXPECT_EQ(d.property("Data_para_Entrega").toDateTime().date(), QDate(2024, 8, 15));

    d.show();
    click(&d, "btnCancelar");
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.Data_para_Entrega.isValid());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(DialogosItem, Historico_ColunasEVersoesAnteriores)
{
    {
        TfrmVD_Historico_Pedido_Item vazio(&session.main());
        vazio.setProperty("ID_Pedido_Venda", 527);
        vazio.setProperty("ID_Pedido_Venda_Item", 3);
        vazio.show();
        EXPECT_TRUE(vazio.cdsVD_SnapShot_VD_Pedido_Item_Entrega.isEmpty());
    }
    session.server.exec(QStringLiteral(
        "UPDATE VD_Pedido_Item_Entrega SET Entrega_Confirmada = 'S', ID_Resp_Confirmacao = 5 WHERE ID_Pedido_Venda = 527;\n"
        "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 2, Quantidade_Atendida_Item_PV = 1.5 WHERE ID_Pedido_Venda = 527;"));
    TfrmVD_Historico_Pedido_Item d(&session.main());
    d.setProperty("ID_Pedido_Venda", 527);
    d.setProperty("ID_Pedido_Venda_Item", 3);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Histórico Pedido Item");
    QStringList titulos;
    for (const vx::DBGridColumn &c : d.dbgrHistorico->columns())
        titulos << c.title;
    EXPECT_EQ(titulos, QStringList({"Data da Modificação", "Data de Entrega", "Data Para Entrega", "Qtde. Pedida", "Qtde. Atendida",
                                    "Entrega Confirmada", "Data da Confirmação", "Responsável Confirmação", "Aguardando Confirmação Final",
                                    "Data Confirmação Final", "Situação", "Qtde. Eliminada da Programação", "Status",
                                    "Data Modif. Data Para Entrega", "Resp .Modif. Data Para Entrega", "Data de Liquidação/Cancelamento",
                                    "Resp. Liquidação/Cancelamento"}));
    // Two changes: the row as it was before each.
    vx::ClientDataSet &h = d.cdsVD_SnapShot_VD_Pedido_Item_Entrega;
    ASSERT_EQ(h.recordCount(), 2);
    h.first();
    EXPECT_EQ(h.fieldByName("Entrega_Confirmada")->asString(), "N");
    EXPECT_TRUE(h.fieldByName("Resp_Confirmacao")->isNull());
    EXPECT_EQ(h.fieldByName("Descr_Status_PV_Item_Entrega")->asString(), "Ativa");
    EXPECT_EQ(h.fieldByName("Quantidade_Pedida_Item_PV")->displayText(), "4,000");
    h.next();
    EXPECT_EQ(h.fieldByName("Entrega_Confirmada")->asString(), "S");
    EXPECT_EQ(h.fieldByName("Resp_Confirmacao")->asString(), "Ana Prado");
    EXPECT_EQ(h.fieldByName("Quantidade_Atendida_Item_PV")->displayText(), "0,000");
}

TEST_F(DialogosItem, OsQuatroDialogosSaoAbertosPeloNome)
{
    for (const char *nome : {"TfrmAlterar_Preco_Item_PV", "TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas", "TfrmAlterar_Data_para_Entrega",
                             "TfrmVD_Historico_Pedido_Item"})
        EXPECT_TRUE(vx::WindowRegistry::instance().has(QString::fromLatin1(nome))) << nome;
}

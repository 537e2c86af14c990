// Demo order 11400, approved ten days before the demo is made, for the customer and the
// representative of the open quotation 6502 and linked to no quotation: the order the
// quotation's order picker offers.

#include "server/core/Database.h"

#include <QDateTime>

namespace vx::server {

void createDemo_Cotacao_Demo(Database &db)
{
    const Value emissao(QDateTime::currentDateTime().addDays(-10).toString(QStringLiteral("yyyy-MM-dd 10:00:00")));
    db.execute(QStringLiteral("INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, "
                              "ID_Destino_Venda, Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, "
                              "ID_Tipo_Distribuicao, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao, ID_Origem_Compra) "
                              "VALUES (11400, 1, 1, 1, 1, 1, ?, 1, 2, 2, 1, 9, 1, 'S', 1)"),
               {emissao});
    db.execute(QStringLiteral("INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, "
                              "Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV, "
                              "Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, ID_Status_Pedido_Item) "
                              "VALUES (11400, 1, 1, 2, 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00 DECAPADO E OLEADO', 12.500, 'TON', "
                              "5456.25, 68203.13, 0, 0, 18, 1)"));
}

} // namespace vx::server

// The purchasing module's code registers: order types, order and item statuses, requisition,
// requisition item and quotation statuses. A code the orders, requisitions or quotations still
// use is not deleted (an order type only within its company).

#include "server/commands/Codigo_Em_Uso.h"

namespace vx::server {

void registerCommands_Compras_Cadastros(ServerCore &core)
{
    const auto uso = [](const char *tabela, const char *coluna, const char *descricao, const char *empresa = nullptr) {
        return UsoCodigo{tabela, {QString::fromLatin1(coluna)}, empresa, descricao};
    };
    core.addRowCheck(QStringLiteral("CO_Tipo_Pedido"),
                     codigoEmUso("ID_CO_Tipo_Pedido", "O Tipo de Pedido",
                                 {uso("CO_Pedido", "ID_CO_Tipo_Pedido", "Pedidos de Compra", "ID_Empresa")}, true));
    core.addRowCheck(QStringLiteral("CO_Status_Pedido"),
                     codigoEmUso("ID_Status_Pedido_Compra", "O Status de Pedido",
                                 {uso("CO_Pedido", "ID_Status_Pedido_Compra", "Pedidos de Compra")}));
    core.addRowCheck(QStringLiteral("CO_Status_Pedido_Item"),
                     codigoEmUso("ID_CO_Status_Pedido_Item", "O Status de Item de Pedido",
                                 {uso("CO_Pedido_Item", "ID_CO_Status_Pedido_Item", "Itens de Pedidos de Compra")}));
    core.addRowCheck(QStringLiteral("CO_Status_Requisicao"),
                     codigoEmUso("ID_Status_Requisicao", "O Status de Requisição",
                                 {uso("CO_Requisicao", "ID_Status_Requisicao", "Requisições de Compra")}));
    core.addRowCheck(QStringLiteral("CO_Status_Requisicao_Item"),
                     codigoEmUso("ID_Status_Requisicao_Item", "O Status de Item de Requisição",
                                 {uso("CO_Requisicao_Item", "ID_Status_Requisicao_Item", "Itens de Requisições de Compra")}));
    core.addRowCheck(QStringLiteral("CO_Status_Cotacao"),
                     codigoEmUso("ID_Status_Cotacao", "O Status de Cotação", {uso("CO_Cotacao", "ID_Status_Cotacao", "Cotações de Compra")}));
}

} // namespace vx::server

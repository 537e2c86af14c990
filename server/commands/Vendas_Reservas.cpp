// Lot reservations of sales order deliveries (VD_Pedido_Item_Entrega_Reserva): the list
// provider of the reservation grid and of the reserved-lots query, which runs their selects
// over the reservations joined to lots, warehouses and holders.

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Vendas_Reservas(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva_Grid"), QStringLiteral("VD_Pedido_Item_Entrega_Reserva"));
}

} // namespace vx::server

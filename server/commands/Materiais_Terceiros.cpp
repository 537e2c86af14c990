// Material held for third parties: the inventory by base date reads through the stock
// module's provider of the scheduled-supply customers with the window's own selects.
#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Materiais_Terceiros(ServerCore &core)
{
    // The customers' technical sheets carry the raw-material codes the inventory lists.
    core.mapProvider(QStringLiteral("dspGER_Clientes_de_Programacao"), QStringLiteral("VD_Ficha_Tec_Cliente_Produto"));
}

} // namespace vx::server

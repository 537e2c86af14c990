// The views of the material held for third parties read through the sales module's provider of
// programming customers with the window's own select; it is never applied to.
#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Materiais_Terceiros_Visoes(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspGER_Clientes_de_Programacao"), QStringLiteral("PG_Terceiro"));
}

} // namespace vx::server

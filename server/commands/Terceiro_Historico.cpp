// The histories of a third party: the allowance window lists the earlier versions of its row
// through a provider named after its purpose. The versions themselves are written by the
// database on every change of a PG_Terceiro row (server/core/RowHistory.h).

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Terceiro_Historico(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspFiltro_Terceiro_Acresc_Qtde"), QStringLiteral("SnapShot_PG_Terceiro"));
}

} // namespace vx::server

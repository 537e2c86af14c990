// The receipt item entry reads through providers only: the entry operations and the
// protectives through "dsp" + table, the coatings through the sales module's provider,
// named after the quality table it lists.

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Recebimento_Item(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspPV_CQ_Tipo_Revestimento"), QStringLiteral("CQ_Tipo_Revestimento"));
}

} // namespace vx::server

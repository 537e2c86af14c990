// The DANFE's preparation reads the invoice, its items and its returned goods with composed
// selects through providers of its own; they only read, so no apply goes through them.

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_DANFE(ServerCore &core)
{
    core.mapReadOnlyProvider(QStringLiteral("dspDANFE_FA_Nota_Fiscal"), QStringLiteral("FA_Nota_Fiscal"));
    core.mapReadOnlyProvider(QStringLiteral("dspDANFE_FA_Nota_Fiscal_Item"), QStringLiteral("FA_Nota_Fiscal_Item"));
    core.mapReadOnlyProvider(QStringLiteral("dspDANFE_FA_Nota_Fiscal_Retorno"), QStringLiteral("FA_Nota_Fiscal_Retorno"));
}

} // namespace vx::server

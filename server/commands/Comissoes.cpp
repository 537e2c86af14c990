// The commission statement and summary open their composed selects through a provider of
// their own; it only reads, so no apply goes through it.

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Comissoes(ServerCore &core)
{
    core.mapReadOnlyProvider(QStringLiteral("dspExtrato_de_Comissoes"), QStringLiteral("FA_Nota_Fiscal"));
}

} // namespace vx::server

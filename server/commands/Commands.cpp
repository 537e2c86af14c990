/*
 * Hands the same core to two registration functions in turn, generic selects first.
 */
#include "server/commands/Commands.h"

namespace vx::server {

void registerAllCommands(ServerCore &core)
{
    registerGenericSelects(core);
    registerGeralCommands(core);
}

} // namespace vx::server

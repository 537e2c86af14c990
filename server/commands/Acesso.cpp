// Every server answers its clients through the access control: sessions, the pre-login
// requests and the rights table (server/access).

#include "server/access/ServerAccess.h"

namespace vx::server {

void registerCommands_Acesso(ServerCore &core)
{
    installAccessControl(core);
}

} // namespace vx::server

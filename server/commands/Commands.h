#pragma once
// Every module's command handlers, registered on a server core.

namespace vx::server {

class ServerCore;

void registerAllCommands(ServerCore &core);

// One per module file.
void registerGenericSelects(ServerCore &core);
void registerGeralCommands(ServerCore &core);

} // namespace vx::server

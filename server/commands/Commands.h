#pragma once
// Every module's command handlers, registered on a server core. Each file of
// server/commands defines registerCommands_<File>(ServerCore &); the build calls them all
// from registerAllCommands, which then refuses a command without its area's rights row and a
// rights row without its command (server/access/RightsRows.h).

namespace vx::server {

class ServerCore;
class Database;

void registerAllCommands(ServerCore &core);

// The demo rows of each area (server/demo/<Area>.cpp defines createDemo_<Area>(Database &)),
// run inside the demo's transaction after the base rows.
void createAreaDemos(Database &db);

} // namespace vx::server

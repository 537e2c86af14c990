#pragma once
// The demo database: one company's worth of rows so the client shows a working system. The rows
// are data files beside the schema (server/demo/*.sql, insert-only, applied in name order);
// the few that depend on the machine and the day are added by server/demo/<Area>.cpp.

#include <QString>

namespace vx::server {

class ServerCore;

struct DemoResult {
    bool created = false;     // true once the rows are in
    QString user;             // the demo user's login
    QString password;         // set only when it was generated now
};

// Fills an empty database with the demo rows, then moves every key sequence past the highest
// key. The first user's password is the one given, or a generated one (returned once, never
// stored in the clear). Throws DatabaseError, adding nothing, when a table the demo fills
// already has rows.
DemoResult createDemo(ServerCore &core, const QString &password, const QString &clientVersion);

} // namespace vx::server

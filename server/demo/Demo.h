#pragma once
// The demo database: one company's worth of rows so the client shows a working system.

#include <QString>

namespace vx::server {

class ServerCore;

struct DemoResult {
    bool created = false;     // false when the database already had data
    QString user;             // the demo user's login
    QString password;         // set only when it was generated now
};

// Fills an empty database with the demo rows. The first user's password is the one
// given, or a generated one (returned once, never stored in the clear).
DemoResult createDemo(ServerCore &core, const QString &password, const QString &clientVersion);

} // namespace vx::server

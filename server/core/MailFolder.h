#pragma once
// The folder the server writes e-mail files to: $VANDRELUX_MAIL_DIR when set; otherwise the
// folder "mail" beside the SQLite database file, or "vandrelux-mail" in the system's temporary
// folder for a database that has no file (in memory, PostgreSQL).

#include <QString>

namespace vx::server {

class Database;

QString mailFolder(Database &db);

} // namespace vx::server

#pragma once

#include <QString>

namespace vx::server {

class Database;

// The form in which a password sent with a workstation event is kept: HMAC-SHA-256 (hex) of
// the trimmed, upper-cased text, keyed with this installation's secret, so that the log can
// count and compare passwords the way the login rules do without holding any of them.
// The secret is generated on first use and kept in VX_Configuracao_Servidor.
QString passwordLogDigest(Database &db, const QString &password);

} // namespace vx::server

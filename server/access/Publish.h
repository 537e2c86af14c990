#pragma once
// Publishing a release: the server computes the digest of the executable placed on the FTP
// server and stores it with its version, the only way these columns are ever written (no
// provider may). `vandrelux-servidor --database … --publish-client FILE --version V`.

#include <QString>

namespace vx::server {

class ServerCore;

enum class Release { Client, Updater };

// Stores the file's SHA-256 and the version in CA_Parametro; returns the digest. Throws
// ServerError when the file cannot be read or the version is empty.
QString publishRelease(ServerCore &core, Release release, const QString &file, const QString &version);

} // namespace vx::server

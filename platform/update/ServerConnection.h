#pragma once
// The connection to the application server as the settings file names it, shared by the
// client and the updater.

#include "platform/connection/AppServerConnection.h"

#include <memory>

namespace vx {

// The HTTP connection for host, protocol and port as read from section SERVIDOR_DATASNAP:
// an empty protocol, "tcp/ip" and "http" are this protocol; an empty port is 211. Throws
// ConnectionError for another protocol or a port that is not 1..65535. Does not connect yet.
std::unique_ptr<AppServerConnection> openServerConnection(const QString &host, const QString &protocol,
                                                          const QString &port);

} // namespace vx

#pragma once
// What one HTTP client may take of the server: no request can grow the process without
// bound, and slow, idle or many clients cannot hold every worker.

#include <QtGlobal>

namespace vx::server {

struct HttpLimits {
    qint64 maxBodyBytes = qint64(8) << 20; // larger bodies are refused with 413 at once
    int readTimeoutSeconds = 5;            // for each read of a request
    int requestTimeoutSeconds = 30;        // for the whole request, headers and body
    int workers = 256;                     // connections served at once (a kept-alive one holds its worker)
    int keepAliveSeconds = 5;              // an idle connection is closed after this
    int maxConnections = 256;              // open connections in all; the excess is refused at once
    int maxConnectionsPerAddress = 64;     // open connections of one address; the excess is refused at once
};

} // namespace vx::server

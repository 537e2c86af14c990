#pragma once
// What one HTTP client may take of the server: no request can grow the process without
// bound, and slow or idle clients cannot hold every worker.

#include <QtGlobal>

namespace vx::server {

struct HttpLimits {
    qint64 maxBodyBytes = qint64(8) << 20; // larger bodies are refused with 413 at once
    int readTimeoutSeconds = 5;            // for each read of a request, not the whole request
    int workers = 256;                     // connections served at once (a kept-alive one holds its worker)
    int keepAliveSeconds = 5;              // an idle connection is closed after this
};

} // namespace vx::server

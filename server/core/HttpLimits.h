#pragma once
// What one HTTP client may take of the server: no request can grow the process without
// bound, and slow, idle, many or refused clients cannot hold every worker or connection.

#include <QtGlobal>

#include <algorithm>

namespace vx::server {

struct HttpLimits {
    qint64 maxBodyBytes = qint64(8) << 20; // larger bodies are refused with 413 at once
    int readTimeoutSeconds = 5;            // for each read of a request
    int headerTimeoutSeconds = 5;          // for a request's line and headers, from its first byte (a new connection: from its accept)
    int requestTimeoutSeconds = 30;        // for the whole request, headers and body
    int workers = 256;                     // requests served at once
    int keepAliveSeconds = 5;              // an idle connection is closed after this
    int maxConnections = 256;              // connections waiting for their request or served; refused replies waiting out their delay aside
    int maxConnectionsPerAddress = 64;     // open connections of one address, whatever they wait for; the excess is refused at once

    // Requests without a session credential (logins, pings, anything before login): at most
    // three quarters of the workers serve them at once, the next wait their turn; at most three
    // quarters of the connections are such requests, served or waiting, the next are refused.
    // The other quarter of each is kept for the workstations that are logged in.
    int anonymousWorkers() const { return std::max(1, workers * 3 / 4); }
    int anonymousConnections() const { return std::max(1, maxConnections * 3 / 4); }
    // Refused logins whose reply waits out its delay, outside the connections above (each
    // holds only its socket); past them the delay is waited out on the request's worker.
    int heldReplies() const { return 4 * maxConnections; }
};

} // namespace vx::server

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
    int maxConnections = 256;              // connections waiting for their request, or served for a session; the others below aside
    int maxConnectionsPerAddress = 64;     // open connections of one address, whatever they wait for; the excess is refused at once

    // Requests without a session credential (logins, pings, anything before login): at most
    // three quarters of the workers and of the connections above serve them at once, so the
    // workstations that are logged in keep the other quarter of each. The next wait their turn
    // apart from those connections (at most as many again); past that they are refused.
    int anonymousRequests() const { return std::max(1, std::min(workers, maxConnections) * 3 / 4); }
    int anonymousWaiting() const { return maxConnections; }
    // Refused logins whose reply waits out its delay, outside the connections above (each
    // holds only its socket); past them the delay is waited out on the request's worker.
    int heldReplies() const { return 4 * maxConnections; }
};

} // namespace vx::server

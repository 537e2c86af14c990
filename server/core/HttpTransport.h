#pragma once
// cpp-httplib's server with connections served under HttpLimits.
// A connection waits for each of its requests in the waiting room: one thread polls every
// connection that has not yet sent a whole request (a new one, a kept-alive one between two
// requests, one whose body is on its way) and hands each whole request to a worker, so that
// a client that sends slowly, or nothing, holds no worker. The request line and headers must
// arrive within the header deadline and the whole request within its own, else 408; an idle
// connection is closed after the keep-alive time.
// Caps: past the open connections allowed from its address, a connection is answered 503 at
// once on the accepting thread. At the cap on connections in all, the connection that has
// waited longest without sending a whole request is closed to make room, else the newcomer is
// answered 503. Requests without a session credential count apart from that cap and take at
// most three quarters of the workers and of the cap at once; the next wait their turn, so the
// logged-in workstations keep the rest.
// A reply whose handler asked for a delay (ReplyDelay.h, a refused login) is kept and sent when
// it is due, its worker already free and its connection outside the cap on connections.
// On a worker: the next request a client sends at once (within 2 ms of the reply) is served on
// the same worker when it arrives whole; reads bounded (a request reads at most its headers' allowance plus the body
// limit; a declared body over the limit is answered 413 before any of it is read, and the
// connection closed), a reply leaves in one write when it fits, TCP_NODELAY is set, and a
// statement running for a client that hung up is stopped (ClientWatch).

#include "server/core/HttpLimits.h"

#include <QByteArray>
#include <httplib.h>

#include <memory>

namespace vx::server {

class LimitedHttpServer : public httplib::Server {
public:
    explicit LimitedHttpServer(const HttpLimits &limits);
    ~LimitedHttpServer() override;
    bool stopping() const { return svr_sock_ == INVALID_SOCKET; }
    const HttpLimits &limits() const { return limits_; }

    struct Shared;     // the counts, the waiting room and the replies waiting for their time
    struct Connection; // a connection between two of its requests

private:
    bool process_and_close_socket(socket_t sock) override;
    // Serves a whole request of the connection on a worker (and those lingered() finds), then
    // hands the connection back to the waiting room, closes it, or holds its delayed reply.
    void serve(std::unique_ptr<Connection> c);
    // Whether the connection's next request, sent at once, arrived whole: this worker may then
    // serve it too (when of the same kind, with or without a session, as the last).
    bool lingered(Connection &c);
    // The body of the 408 that a request past its deadline gets.
    QByteArray lateRefusal() const;

    HttpLimits limits_;
    std::shared_ptr<Shared> shared_;
};

} // namespace vx::server

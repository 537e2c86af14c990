#pragma once
// cpp-httplib's server with connections served under HttpLimits: every read waits at most the
// read time-out (and ends when the server stops), a request reads at most its headers' allowance
// plus the body limit (a declared body over the limit is answered 413 before any of it is read,
// and the connection closed), a reply leaves in one write when it fits, TCP_NODELAY is set, and
// a statement running for a client that hung up is stopped (ClientWatch).
// Before a connection takes a worker it is admitted: past the open connections allowed in all
// or from its address it is answered 503 at once and closed, on the accepting thread. A whole
// request (headers and body) must arrive within its deadline. A reply whose handler asked for a
// delay (ReplyDelay.h) is kept and sent when it is due, its worker already free.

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

    struct Shared; // admission counts and the replies waiting for their time

private:
    bool process_and_close_socket(socket_t sock) override;
    // Serves an admitted connection on a worker; false when its socket was handed on (a
    // delayed reply) rather than closed.
    bool serveConnection(socket_t sock);
    // The body of the 408 that a request past its deadline gets.
    QByteArray lateRefusal() const;

    HttpLimits limits_;
    std::shared_ptr<Shared> shared_;
};

} // namespace vx::server

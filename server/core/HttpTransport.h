#pragma once
// cpp-httplib's server with connections served under HttpLimits: every read waits at most the
// read time-out (and ends when the server stops), a request reads at most its headers' allowance
// plus the body limit (a declared body over the limit is answered 413 before any of it is read,
// and the connection closed), a reply leaves in one write when it fits, TCP_NODELAY is set, and
// a statement running for a client that hung up is stopped (ClientWatch).

#include "server/core/HttpLimits.h"

#include <httplib.h>

namespace vx::server {

class LimitedHttpServer : public httplib::Server {
public:
    explicit LimitedHttpServer(const HttpLimits &limits);
    bool stopping() const { return svr_sock_ == INVALID_SOCKET; }
    const HttpLimits &limits() const { return limits_; }

private:
    bool process_and_close_socket(socket_t sock) override;

    HttpLimits limits_;
};

} // namespace vx::server

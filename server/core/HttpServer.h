#pragma once
// The HTTP/1.1 face of the server core (docs/protocol.md).

#include "server/core/HttpLimits.h"

#include <QString>
#include <memory>

namespace vx::server {

class ServerCore;

class HttpServer {
public:
    explicit HttpServer(ServerCore &core, const HttpLimits &limits = {});
    ~HttpServer();

    // Binds to address:port (port 0 picks a free one) and returns the port bound;
    // throws when the address cannot be bound.
    int bind(const QString &address, int port);
    // Serves until stop(); blocks.
    void listen();
    // Starts serving on a thread of its own (tests, benchmarks).
    void start();
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace vx::server

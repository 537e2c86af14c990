#pragma once
// The client's connection to a server core in the same process: the same calls, the same
// session checks and the same failures as over HTTP, without the transport. Tests and
// benchmarks use it.

#include "platform/connection/AppServerConnection.h"

namespace vx::server {

class ServerCore;
struct Caller;

class InProcessConnection : public AppServerConnection {
public:
    explicit InProcessConnection(ServerCore &core) : core_(core) {}

    void ping() override {}
    bool offersModule(const QString &module) override;
    OpenResult open(const QString &module, const QString &provider, const QString &sql,
                    const Params &params = {}) override;
    ApplyResult apply(const ApplyRequest &request) override;
    QString executeMethod(const QString &method, const QString &input) override;
    // A command whose reply the server writes as it reads is run at once; its pieces are then
    // handed out one by one, read as over HTTP.
    std::unique_ptr<MethodStream> executeMethodStream(const QString &method, const QString &input) override;
    void endSession() override;

private:
    Caller caller() const;

    ServerCore &core_;
};

} // namespace vx::server

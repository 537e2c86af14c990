#pragma once
// The connection to the application server over HTTP/1.1 (docs/protocol.md), blocking:
// no event loop runs during a call, so no timer or message can fire between a reply and
// its reading.

#include "platform/connection/AppServerConnection.h"

#include <memory>

namespace vx {

class HttpConnection : public AppServerConnection {
public:
    // An empty port means the default, 211. connectTimeoutSeconds bounds only the
    // connect step; a long command is never cut short.
    HttpConnection(const QString &host, int port = 211, int connectTimeoutSeconds = 5, bool tls = false);
    ~HttpConnection() override;

    QString host() const { return host_; }
    int port() const { return port_; }

    void ping() override;
    bool offersModule(const QString &module) override;
    OpenResult open(const QString &module, const QString &provider, const QString &sql,
                    const Params &params = {}) override;
    // The reply is received on a thread of its own while the caller takes rows, so the server
    // finishes writing it at once whatever the caller does meanwhile.
    std::unique_ptr<OpenStream> openStream(const QString &module, const QString &provider, const QString &sql,
                                           const Params &params = {}) override;
    ApplyResult apply(const ApplyRequest &request) override;
    QString executeMethod(const QString &method, const QString &input) override;
    // Received on a thread of its own, as openStream.
    std::unique_ptr<MethodStream> executeMethodStream(const QString &method, const QString &input) override;
    void endSession() override;

private:
    QByteArray request(const char *path, const QByteArray *body);
    QByteArray url(const char *path) const;
    class Stream;
    class MethodReply;

public:
    class Receiver; // a reply received on a thread of its own

private:

    QString host_;
    int port_;
    int connectTimeout_;
    bool tls_;
    QStringList modules_;
    struct Curl;
    std::unique_ptr<Curl> curl_;
};

} // namespace vx

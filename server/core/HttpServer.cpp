#include "server/core/HttpServer.h"

#include "platform/connection/WireJson.h"
#include "server/core/Access.h"
#include "server/core/HttpTransport.h"
#include "server/core/ReplyDelay.h"
#include "server/core/RequestChecks.h"
#include "server/core/ServerCore.h"

#include <sys/socket.h>

#include <atomic>
#include <thread>

namespace vx::server {

struct HttpServer::Impl {
    ServerCore &core;
    std::unique_ptr<httplib::Server> server; // LimitedHttpServer, or an SSLServer
    httplib::Server &http;
    std::thread thread;
    std::atomic<bool> finished{false};
    Impl(ServerCore &c, std::unique_ptr<httplib::Server> s) : core(c), server(std::move(s)), http(*server) {}
};

namespace {

void reply(httplib::Response &res, int status, const QByteArray &body)
{
    res.status = status;
    res.set_content(body.constData(), size_t(body.size()), "application/json; charset=utf-8");
}

// Runs one request; a refusal is a 400 with the server's text, anything else a 500.
template <typename F>
void serve(httplib::Response &res, F &&f)
{
    try {
        reply(res, 200, f());
    } catch (const json::JsonError &e) {
        reply(res, 400, json::encodeError(QString::fromUtf8(e.what())));
    } catch (const Unauthorized &e) {
        // A credential the server does not know keeps nothing of the server: not even its connection.
        res.set_header("WWW-Authenticate", "Bearer");
        res.set_header("Connection", "close");
        reply(res, 401, json::encodeError(e.message()));
    } catch (const Forbidden &e) {
        reply(res, 403, json::encodeError(e.message()));
    } catch (const TooManyRequests &e) {
        reply(res, 429, json::encodeError(e.message()));
    } catch (const ServerError &e) {
        reply(res, 400, json::encodeError(e.message()));
    } catch (const std::exception &e) { // DatabaseError among them: its what() is its message
        reply(res, 500, json::encodeError(QString::fromUtf8(e.what())));
    }
}

QByteArray body(const httplib::Request &req) { return QByteArray::fromRawData(req.body.data(), qsizetype(req.body.size())); }

QString header(const httplib::Request &req, const char *name) { return QString::fromStdString(req.get_header_value(name)); }

// Runs a client's request after the transport's checks (RequestChecks.h), as its caller.
template <typename F>
void serveClient(const httplib::Request &req, httplib::Response &res, F &&f)
{
    const HttpRequestHead head{QString::fromStdString(req.method), header(req, "Host"), header(req, "Origin"),
                               header(req, "Sec-Fetch-Site"), header(req, "Content-Type"), header(req, "Authorization"),
                               QString::fromStdString(req.remote_addr)};
    const HttpRefusal refusal = checkRequest(head);
    if (refusal.status != 0) {
        reply(res, refusal.status, json::encodeError(refusal.message));
        return;
    }
    const Caller caller = callerOf(head);
    serve(res, [&] { return f(caller); });
    // A reply held back (a refused login) ends its connection: the client's next request
    // must not wait behind it.
    if (ReplyDelayTaker::pending())
        res.set_header("Connection", "close");
}

} // namespace

// The library (as the system builds it) listens with a queue of 5 connections not yet accepted:
// past that the kernel drops a client's SYN and the client tries again a second later, so a
// burst of workstations connecting at once (the morning's logins, reconnections after an idle
// close or every RequestsPerConnection requests) waited a second each. Listening again on the
// bound socket widens the queue (the kernel caps it at net.core.somaxconn).
constexpr int kListenQueue = 1024;

struct ListeningSocket : httplib::Server {
    static void widenQueue(httplib::Server &server)
    {
        const socket_t sock = server.*(&ListeningSocket::svr_sock_);
        if (sock != INVALID_SOCKET)
            ::listen(sock, kListenQueue);
    }
};

// HTTPS is cpp-httplib's own TLS server, which takes the limits it has: body size, read and
// write time-outs, keep-alive and workers.
std::unique_ptr<httplib::Server> makeServer(const HttpLimits &limits, const QString &certificate, const QString &key)
{
    if (certificate.isEmpty())
        return std::make_unique<LimitedHttpServer>(limits);
    auto tls = std::make_unique<httplib::SSLServer>(certificate.toLocal8Bit().constData(), key.toLocal8Bit().constData());
    tls->set_payload_max_length(size_t(limits.maxBodyBytes));
    tls->set_read_timeout(limits.readTimeoutSeconds);
    tls->set_keep_alive_timeout(limits.keepAliveSeconds);
    const int workers = limits.workers;
    tls->new_task_queue = [workers] { return new httplib::ThreadPool(size_t(workers)); };
    return tls;
}

HttpServer::HttpServer(ServerCore &core, const HttpLimits &limits, const QString &tlsCertificate, const QString &tlsKey)
    : d(std::make_unique<Impl>(core, makeServer(limits, tlsCertificate, tlsKey)))
{
    if (!d->http.is_valid())
        throw ServerError(QStringLiteral("Não foi possível carregar o certificado TLS \"%1\" e a chave \"%2\".").arg(tlsCertificate, tlsKey));
    auto &http = d->http;
    ServerCore &c = core;
    http.Get("/ping", [&c](const httplib::Request &req, httplib::Response &res) {
        serveClient(req, res, [&](const Caller &) { return json::encodeModules(c.modules()); });
    });
    http.Post("/provider/open", [&c](const httplib::Request &req, httplib::Response &res) {
        // A reply larger than its first piece is written as its rows are read (chunked); the
        // worker then holds one piece of it at a time.
        std::shared_ptr<ServerCore::OpenReply> open;
        QByteArray first;
        serveClient(req, res, [&](const Caller &caller) {
            const json::OpenRequest r = json::decodeOpenRequest(body(req));
            open = c.openReply(caller, r.module, r.provider, r.sql, r.params);
            first = open->next();
            if (open->finished()) {
                open.reset();
                return std::exchange(first, QByteArray());
            }
            return QByteArray();
        });
        if (!open || open->finished()) // answered whole, or refused
            return;
        res.set_chunked_content_provider("application/json; charset=utf-8",
                                         [open, first](size_t, httplib::DataSink &sink) mutable {
                                             for (QByteArray piece = std::exchange(first, QByteArray()); !piece.isEmpty();
                                                  piece = open->next())
                                                 if (!sink.write(piece.constData(), size_t(piece.size())))
                                                     return false;
                                             sink.done();
                                             return true;
                                         });
    });
    http.Post("/provider/apply", [&c](const httplib::Request &req, httplib::Response &res) {
        serveClient(req, res, [&](const Caller &caller) {
            return json::encodeApplyResult(c.apply(caller, json::decodeApplyRequest(body(req))));
        });
    });
    http.Post("/method", [&c](const httplib::Request &req, httplib::Response &res) {
        // A command that writes its reply as it reads (a large one) is admitted here, so that a
        // refusal keeps its status, and then run while its pieces are sent (chunked).
        std::shared_ptr<ServerCore::MethodReply> written;
        serveClient(req, res, [&](const Caller &caller) {
            const json::MethodRequest r = json::decodeMethodRequest(body(req));
            written = c.methodReply(caller, r.method, r.input);
            return written ? QByteArray() : json::encodeMethodResult(c.executeMethod(caller, r.method, r.input));
        });
        if (!written)
            return;
        res.set_chunked_content_provider("application/json; charset=utf-8", [written](size_t, httplib::DataSink &sink) {
            const bool whole = written->run([&](const QByteArray &piece) { return sink.write(piece.constData(), size_t(piece.size())); });
            if (whole)
                sink.done();
            return whole;
        });
    });
    http.Post("/session/end", [&c](const httplib::Request &req, httplib::Response &res) {
        serveClient(req, res, [&](const Caller &caller) {
            c.endSession(caller);
            return QByteArray("{}");
        });
    });
}

HttpServer::~HttpServer()
{
    stop();
}

int HttpServer::bind(const QString &address, int port)
{
    const std::string host = address.toStdString();
    int bound = port == 0 ? d->http.bind_to_any_port(host) : (d->http.bind_to_port(host, port) ? port : -1);
    if (bound <= 0)
        throw ServerError(QStringLiteral("Não foi possível escutar em %1:%2.").arg(address).arg(port));
    ListeningSocket::widenQueue(d->http);
    return bound;
}

void HttpServer::listen()
{
    d->http.listen_after_bind();
}

void HttpServer::start()
{
    d->finished = false;
    d->thread = std::thread([this] {
        d->http.listen_after_bind();
        d->finished = true;
    });
}

void HttpServer::stop()
{
    if (d->thread.joinable()) {
        // The serving thread may not have entered its loop yet; stop() only ends a running one.
        // (or may already have left it, when listening failed)
        while (!d->http.is_running() && !d->finished)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        d->http.stop();
        d->thread.join();
    } else if (d->http.is_running()) {
        d->http.stop();
    }
}

} // namespace vx::server

#include "server/core/HttpServer.h"

#include "platform/connection/WireJson.h"
#include "server/core/HttpTransport.h"
#include "server/core/ServerCore.h"

#include <atomic>
#include <thread>

namespace vx::server {

struct HttpServer::Impl {
    ServerCore &core;
    LimitedHttpServer http;
    std::thread thread;
    std::atomic<bool> finished{false};
    Impl(ServerCore &c, const HttpLimits &limits) : core(c), http(limits) {}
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
    } catch (const ServerError &e) {
        reply(res, 400, json::encodeError(e.message()));
    } catch (const std::exception &e) { // DatabaseError among them: its what() is its message
        reply(res, 500, json::encodeError(QString::fromUtf8(e.what())));
    }
}

QByteArray body(const httplib::Request &req) { return QByteArray::fromRawData(req.body.data(), qsizetype(req.body.size())); }

} // namespace

HttpServer::HttpServer(ServerCore &core, const HttpLimits &limits) : d(std::make_unique<Impl>(core, limits))
{
    auto &http = d->http;
    ServerCore &c = core;
    http.Get("/ping", [&c](const httplib::Request &, httplib::Response &res) {
        serve(res, [&] { return json::encodeModules(c.modules()); });
    });
    http.Post("/provider/open", [&c](const httplib::Request &req, httplib::Response &res) {
        serve(res, [&] {
            const json::OpenRequest r = json::decodeOpenRequest(body(req));
            return json::encodeOpenResult(c.open(r.module, r.provider, r.sql, r.params));
        });
    });
    http.Post("/provider/apply", [&c](const httplib::Request &req, httplib::Response &res) {
        serve(res, [&] { return json::encodeApplyResult(c.apply(json::decodeApplyRequest(body(req)))); });
    });
    http.Post("/method", [&c](const httplib::Request &req, httplib::Response &res) {
        serve(res, [&] {
            const json::MethodRequest r = json::decodeMethodRequest(body(req));
            return json::encodeMethodResult(c.executeMethod(r.method, r.input));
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

#include "platform/connection/HttpConnection.h"

#include "platform/connection/WireJson.h"

#include <curl/curl.h>

namespace vx {

struct HttpConnection::Curl {
    CURL *handle = nullptr;
    curl_slist *headers = nullptr;
    ~Curl()
    {
        if (headers)
            curl_slist_free_all(headers);
        if (handle)
            curl_easy_cleanup(handle);
    }
};

namespace {

size_t collect(char *data, size_t size, size_t n, void *user)
{
    static_cast<QByteArray *>(user)->append(data, qsizetype(size * n));
    return size * n;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

} // namespace

HttpConnection::HttpConnection(const QString &host, int port, int connectTimeoutSeconds, bool tls)
    : host_(host), port_(port > 0 ? port : 211), connectTimeout_(connectTimeoutSeconds), tls_(tls),
      curl_(std::make_unique<Curl>())
{
    static CurlGlobal global;
    curl_->handle = curl_easy_init();
    if (!curl_->handle)
        throw ConnectionError(QStringLiteral("Não foi possível iniciar a conexão HTTP."));
}

HttpConnection::~HttpConnection() = default;

QByteArray HttpConnection::request(const char *path, const QByteArray *body)
{
    CURL *h = curl_->handle;
    curl_easy_reset(h);
    const QByteArray url = QStringLiteral("%1://%2:%3%4")
                               .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"), host_)
                               .arg(port_)
                               .arg(QLatin1String(path))
                               .toUtf8();
    // The headers of this request: the body's type and, after login, the session credential.
    if (curl_->headers)
        curl_slist_free_all(curl_->headers);
    curl_->headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
    curl_->headers = curl_slist_append(curl_->headers, "Expect:");
    if (!sessionCredential().isEmpty())
        curl_->headers = curl_slist_append(curl_->headers, ("Authorization: Bearer " + sessionCredential().toUtf8()).constData());
    QByteArray reply;
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(connectTimeout_));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    // A LAN server's own certificate authority, when the workstation's store does not hold it.
    const QByteArray authority = qgetenv("VANDRELUX_CA_FILE");
    if (tls_ && !authority.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, authority.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, curl_->headers);
    if (body) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, body->constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
    }
    CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK)
        throw ConnectionError(QStringLiteral("Não foi possível comunicar com o servidor de aplicação em %1:%2 (%3).")
                                  .arg(host_).arg(port_).arg(QString::fromUtf8(curl_easy_strerror(rc))));
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) {
        QString text = json::decodeError(reply);
        if (text.isEmpty())
            text = QStringLiteral("O servidor de aplicação em %1:%2 respondeu HTTP %3.").arg(host_).arg(port_).arg(status);
        throw ConnectionError(text);
    }
    return reply;
}

void HttpConnection::ping()
{
    modules_ = json::decodeModules(request("/ping", nullptr));
}

bool HttpConnection::offersModule(const QString &module)
{
    if (modules_.isEmpty())
        ping();
    return modules_.contains(module);
}

OpenResult HttpConnection::open(const QString &module, const QString &provider, const QString &sql,
                                const Params &params)
{
    const QByteArray body = json::encodeOpenRequest({module, provider, sql, params});
    return json::decodeOpenResult(request("/provider/open", &body));
}

ApplyResult HttpConnection::apply(const ApplyRequest &req)
{
    const QByteArray body = json::encodeApplyRequest(req);
    return json::decodeApplyResult(request("/provider/apply", &body));
}

void HttpConnection::endSession()
{
    if (sessionCredential().isEmpty())
        return;
    const QByteArray body("{}");
    request("/session/end", &body);
    setSessionCredential(QString());
}

QString HttpConnection::executeMethod(const QString &method, const QString &input)
{
    const QByteArray body = json::encodeMethodRequest({method, input});
    return json::decodeMethodResult(request("/method", &body));
}

} // namespace vx

/*
 * Talks to the application server through libcurl in two ways. Plain calls go through request(),
 * which blocks on the connection's one handle, gathers the whole body and turns a transport error
 * or a status other than 200 into a ConnectionError. Streamed calls build a Receiver with a handle
 * and a thread of its own: the thread fills an inbox under a mutex, and the caller's thread
 * empties it in receive() and hands the bytes to a JSON reader through feed(). A streamed
 * transfer's error is kept by its thread and thrown on the caller's.
 */
#include "platform/connection/HttpConnection.h"

#include "platform/connection/WireJson.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vx {

// Owns the handle that request() uses for each plain call and the header list last given to it.
// libcurl only points at that list, so it has to live as long as the handle may use it.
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

// libcurl hands the body over in pieces of size * n bytes; returning another count would make it
// abort the transfer.
size_t collect(char *data, size_t size, size_t n, void *user)
{
    static_cast<QByteArray *>(user)->append(data, qsizetype(size * n));
    return size * n;
}

// The headers of a request: the body's type and, after login, the session credential.
curl_slist *requestHeaders(const QString &credential)
{
    curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
    // An empty Expect removes the "Expect: 100-continue" that libcurl may add to a larger POST,
    // and with it the wait for the server's go-ahead before the body is sent.
    headers = curl_slist_append(headers, "Expect:");
    if (!credential.isEmpty())
        headers = curl_slist_append(headers, ("Authorization: Bearer " + credential.toUtf8()).constData());
    return headers;
}

// What every request sets: the address, no signals, the connect step's time-out, no proxy and a
// LAN server's own certificate authority when the workstation's store does not hold it.
void commonOptions(CURL *h, const QByteArray &url, int connectTimeout, bool tls, curl_slist *headers)
{
    // libcurl copies string options, so url and authority may go once this returns; the header
    // list is not copied.
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(connectTimeout));
    // An empty string, unlike leaving the option out, also makes libcurl ignore the proxy
    // environment variables.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    const QByteArray authority = qgetenv("VANDRELUX_CA_FILE");
    if (tls && !authority.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, authority.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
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
    // A local static is initialised once, even when several threads build connections, and here
    // before the first curl_easy_init.
    static CurlGlobal global;
    curl_->handle = curl_easy_init();
    if (!curl_->handle)
        throw ConnectionError(QStringLiteral("Não foi possível iniciar a conexão HTTP."));
}

// Defined here because the header only declares Curl, and unique_ptr needs the whole type to
// destroy it.
HttpConnection::~HttpConnection() = default;

QByteArray HttpConnection::url(const char *path) const
{
    return QStringLiteral("%1://%2:%3%4")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"), host_)
        .arg(port_)
        .arg(QLatin1String(path))
        .toUtf8();
}

// Sends a GET when body is null, otherwise a POST of it. libcurl reads body in place, so it must
// stay unchanged until this returns. The handle is shared, so two threads must not be in here at
// once.
QByteArray HttpConnection::request(const char *path, const QByteArray *body)
{
    CURL *h = curl_->handle;
    // The reset clears the last call's options but keeps the handle's open connections for reuse.
    // It also drops the pointer to the old header list, so it has to come before that list is
    // freed.
    curl_easy_reset(h);
    if (curl_->headers)
        curl_slist_free_all(curl_->headers);
    curl_->headers = requestHeaders(sessionCredential());
    QByteArray reply;
    commonOptions(h, url(path), connectTimeout_, tls_, curl_->headers);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &reply);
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
    // For libcurl an error status is still a completed transfer, so it is checked apart. The
    // server's own message is preferred; decodeError gives an empty text when the body holds none.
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

// The list is fetched on the first question and then kept; an empty list counts as not fetched and
// is asked for again.
bool HttpConnection::offersModule(const QString &module)
{
    if (modules_.isEmpty())
        ping();
    return modules_.contains(module);
}

// An error written into a 200 reply after its first rows comes out of the decoder as JsonError and
// is passed on as ConnectionError.
OpenResult HttpConnection::open(const QString &module, const QString &provider, const QString &sql,
                                const Params &params)
{
    const QByteArray body = json::encodeOpenRequest({module, provider, sql, params});
    try {
        return json::decodeOpenResult(request("/provider/open", &body));
    } catch (const json::JsonError &e) {
        throw ConnectionError(QString::fromUtf8(e.what()));
    }
}

// A reply received on a thread of its own into an inbox; the caller's thread reads it out
// (feed). Going away stops the transfer.
class HttpConnection::Receiver {
public:
    // Takes what it needs from c here and does not keep c, so the transfer is independent of the
    // connection's own handle and of a later change of credential.
    Receiver(const HttpConnection &c, const char *path, QByteArray body)
        : body_(std::move(body)), where_(QStringLiteral("%1:%2").arg(c.host_).arg(c.port_))
    {
        handle_ = curl_easy_init();
        if (!handle_)
            throw ConnectionError(QStringLiteral("Não foi possível iniciar a conexão HTTP."));
        headers_ = requestHeaders(c.sessionCredential());
        commonOptions(handle_, c.url(path), c.connectTimeout_, c.tls_, headers_);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, received);
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
        // libcurl calls the progress function only with NOPROGRESS off; without this abort_ would
        // have no effect.
        curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(handle_, CURLOPT_POST, 1L);
        // Points into body_, a member so that the bytes stay in place while the thread sends them.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body_.constData());
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_.size()));
        // Started last, when the handle and its options are ready. The thread uses only this base
        // class and does not call feed(), so the derived object need not be built yet.
        thread_ = std::thread([this] {
            const CURLcode rc = curl_easy_perform(handle_);
            long status = 0;
            curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
            // The results and done_ are set under one lock, so whoever sees done_ also sees the
            // final rc_ and status_.
            std::lock_guard lock(mutex_);
            rc_ = rc;
            status_ = status;
            done_ = true;
            arrived_.notify_all();
        });
    }

    // The order matters: the flag makes progress() stop the transfer, join waits until the thread
    // has left libcurl, and only then may the headers and the handle be freed.
    virtual ~Receiver()
    {
        abort_ = true;
        thread_.join();
        curl_slist_free_all(headers_);
        curl_easy_cleanup(handle_);
    }
    Receiver(const Receiver &) = delete;
    Receiver &operator=(const Receiver &) = delete;

protected:
    // What arrived of a successful answer, in order; the last call has ended set.
    virtual void feed(const QByteArray &got, bool ended) = 0;

    // Moves what arrived into feed(), waiting for something; false once nothing more comes.
    bool receive()
    {
        QByteArray got;
        bool ended = false;
        {
            // Takes the whole inbox under the lock, so that feed() parses without it while the
            // thread goes on appending.
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [&] { return !inbox_.isEmpty() || done_; });
            got = std::exchange(inbox_, QByteArray());
            ended = done_;
            // An answer other than 200 is an error body, read whole before it is told.
            if ((status_ != 0 && status_ != 200) || (ended && rc_ != CURLE_OK))
                failed_ = true;
        }
        if (failed_) {
            // After a failure the reader gets nothing more; the bytes are gathered here for
            // fail().
            errorBody_.append(got);
            return !ended;
        }
        feed(got, ended);
        return !got.isEmpty() || !ended;
    }

    // Prefers the transport error, then the server's own text, then the HTTP status; what remains
    // is a 200 reply that stopped short.
    [[noreturn]] void fail()
    {
        if (rc_ != CURLE_OK)
            throw ConnectionError(QStringLiteral("Não foi possível comunicar com o servidor de aplicação em %1 (%2).")
                                      .arg(where_, QString::fromUtf8(curl_easy_strerror(rc_))));
        QString text = json::decodeError(errorBody_);
        if (text.isEmpty() && status_ != 200)
            text = QStringLiteral("O servidor de aplicação em %1 respondeu HTTP %2.").arg(where_).arg(status_);
        if (text.isEmpty())
            text = QStringLiteral("O servidor de aplicação em %1 interrompeu a resposta.").arg(where_);
        throw ConnectionError(text);
    }

    bool failed_ = false;

private:
    // Runs on the transfer's thread. The status is stored under the same lock as the bytes, so
    // receive() can tell an error body from a good answer at the first piece.
    static size_t received(char *data, size_t size, size_t n, void *user)
    {
        auto *self = static_cast<Receiver *>(user);
        long status = 0;
        curl_easy_getinfo(self->handle_, CURLINFO_RESPONSE_CODE, &status);
        std::lock_guard lock(self->mutex_);
        self->status_ = status;
        self->inbox_.append(data, qsizetype(size * n));
        self->arrived_.notify_all();
        return size * n;
    }

    // A value other than 0 makes libcurl end the transfer with an error.
    static int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Receiver *>(user)->abort_ ? 1 : 0;
    }

    QByteArray body_;
    QString where_;
    CURL *handle_ = nullptr;
    curl_slist *headers_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    QByteArray inbox_;                 // under mutex_
    bool done_ = false;                // under mutex_
    CURLcode rc_ = CURLE_OK;           // under mutex_ until done_
    long status_ = 0;                  // under mutex_ until done_; known with the first bytes
    std::atomic<bool> abort_{false};
    QByteArray errorBody_;
};

// A reply read out by its reader (the caller's thread only) as it arrives.
template <class Reader>
class Reading : protected HttpConnection::Receiver {
protected:
    using Receiver::Receiver;
    // The bytes go in before finish(), as the last piece may come together with the end.
    void feed(const QByteArray &got, bool ended) override
    {
        reader_.feed(got.constData(), got.size());
        if (ended)
            reader_.finish();
    }
    // Reads the reply until `done` answers, then fails unless the reader is at its end. A reply
    // the reader refuses is told as the connection's failure.
    template <class Done>
    void readUntil(Done &&done)
    {
        // done() also collects what it finds, so it must bear repeated calls. It runs again after
        // the loop because finish() may have released a last line that has no line end.
        try {
            while (!done())
                if (!receive())
                    break;
            if (!done() && !reader_.atEnd())
                fail();
        } catch (const json::JsonError &e) {
            throw ConnectionError(QString::fromUtf8(e.what()));
        }
    }
    Reader reader_;
};

// One open's reply, its rows read out as they arrive.
class HttpConnection::Stream final : public OpenStream, private Reading<json::OpenReplyReader> {
public:
    Stream(const HttpConnection &c, QByteArray body) : Reading(c, "/provider/open", std::move(body)) {}

    // The field list comes first: until it has, the open has not answered.
    void waitForFields()
    {
        readUntil([&] { return reader_.hasFields(); });
        if (!reader_.hasFields())
            fail();
        fields_ = reader_.fields();
    }

    // Gives up to max rows, or all the rest when max is negative. With max 100 and 60 rows at
    // hand, the next round asks the reader for 40.
    std::vector<Row> take(int max) override
    {
        std::vector<Row> out;
        readUntil([&] {
            reader_.takeRows(out, max < 0 ? -1 : max - int(out.size()));
            return (max >= 0 && int(out.size()) >= max) || reader_.atEnd();
        });
        return out;
    }

    // Looks only at what the reader has been given, without waiting. It can throw, because the
    // closing line may be parsed here and may hold an error.
    bool atEnd() override
    {
        try {
            return reader_.atEnd();
        } catch (const json::JsonError &e) {
            throw ConnectionError(QString::fromUtf8(e.what()));
        }
    }
};

// One method's reply, its text read out as it arrives.
class HttpConnection::MethodReply final : public MethodStream, private Reading<json::MethodReplyReader> {
public:
    MethodReply(const HttpConnection &c, QByteArray body) : Reading(c, "/method", std::move(body)) {}

    // Waits for at least one character, so an empty text means the end of the reply.
    QString take() override
    {
        QString text;
        readUntil([&] {
            text += reader_.take();
            return !text.isEmpty() || reader_.atEnd();
        });
        return text;
    }
};

// Returns once the field list is read, so an open that fails before that throws here; the stream
// is then destroyed, which stops its transfer.
std::unique_ptr<OpenStream> HttpConnection::openStream(const QString &module, const QString &provider, const QString &sql,
                                                       const Params &params)
{
    try {
        auto stream = std::make_unique<Stream>(*this, json::encodeOpenRequest({module, provider, sql, params}));
        stream->waitForFields();
        return stream;
    } catch (const json::JsonError &e) {
        throw ConnectionError(QString::fromUtf8(e.what()));
    }
}

ApplyResult HttpConnection::apply(const ApplyRequest &req)
{
    const QByteArray body = json::encodeApplyRequest(req);
    return json::decodeApplyResult(request("/provider/apply", &body));
}

// Does not wait for the answer: a failed transfer or an error reply shows at take().
std::unique_ptr<MethodStream> HttpConnection::executeMethodStream(const QString &method, const QString &input)
{
    return std::make_unique<MethodReply>(*this, json::encodeMethodRequest({method, input}));
}

// The credential is cleared after the call because request() sends it in the headers; when
// request() throws, it stays set.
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
    QString error;
    const QString result = json::decodeMethodResult(request("/method", &body), &error);
    if (!error.isEmpty()) // a reply written in pieces that failed after its first
        throw ConnectionError(error);
    return result;
}

} // namespace vx

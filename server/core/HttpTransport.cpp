#include "server/core/HttpTransport.h"

#include "platform/connection/WireJson.h"
#include "server/core/Interruption.h"
#include "server/core/ReplyDelay.h"

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace vx::server {

namespace {

constexpr qint64 HeaderAllowance = 64 * 1024; // request line and headers
constexpr qint64 ChunkFraming = 64 * 1024;    // chunk sizes of a chunked body
constexpr int RequestsPerConnection = 100;    // then the client reconnects and queues fairly
constexpr int WriteTimeoutSeconds = 60;
constexpr size_t WriteBuffer = 64 * 1024;

using Clock = std::chrono::steady_clock;

void describe(const sockaddr_storage &addr, std::string &ip, int &port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto *a = reinterpret_cast<const sockaddr_in *>(&addr);
        inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
        port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto *a = reinterpret_cast<const sockaddr_in6 *>(&addr);
        inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
        port = ntohs(a->sin6_port);
    }
    ip = text;
}

// True when the peer has closed its side (or the connection failed).
bool peerClosed(int sock)
{
    char c;
    const ssize_t n = ::recv(sock, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// One client connection: reads buffered and bounded per request, writes gathered into one
// send per reply where it fits.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int sock, const LimitedHttpServer &server) : sock_(sock), server_(server) {}

    // Waits for the next request of a kept-alive connection; false when it stays idle, the
    // peer closed it or the server stops.
    bool waitForRequest()
    {
        if (begin_ < end_)
            return true;
        return waitFor(POLLIN, server_.limits().keepAliveSeconds);
    }

    void beginRequest()
    {
        budget_ = HeaderAllowance;
        exceeded_ = false;
        refused_ = false;
        late_ = false;
        sent_ = false;
        deadline_ = Clock::now() + std::chrono::seconds(server_.limits().requestTimeoutSeconds);
    }

    // The headers are read: the body may take up to the limit, none of it when its declared
    // length is already over.
    void headersRead(const httplib::Request &req)
    {
        const qint64 limit = server_.limits().maxBodyBytes;
        if (req.has_header("Content-Length")) {
            const std::string declared = req.get_header_value("Content-Length");
            const bool over = declared.size() > 18 || std::strtoll(declared.c_str(), nullptr, 10) > limit;
            if (over) {
                refused_ = true;
                budget_ = 0;
                return;
            }
        }
        budget_ = limit + ChunkFraming;
    }

    bool overLimit() const { return refused_ || exceeded_; }
    // The request did not arrive whole within its deadline.
    bool late() const { return late_; }
    // Whether some of this request's reply already left (it could not be held back any more).
    bool sentSome() const { return sent_; }
    // The reply written so far, kept back from the peer.
    std::string takeOutput() { return std::exchange(out_, std::string()); }
    bool nothingWritten() const { return out_.empty() && !sent_; }

    bool is_readable() const override { return begin_ < end_ || waitForRead(); }
    bool is_writable() const override { return waitFor(POLLOUT, WriteTimeoutSeconds); }

    ssize_t read(char *ptr, size_t size) override
    {
        if (budget_ <= 0) {
            exceeded_ = true;
            return -1;
        }
        if (begin_ == end_) {
            // What was written before a read (an interim "100 Continue") must reach the client first.
            if (!flush())
                return -1;
            if (!waitForRead())
                return -1;
            ssize_t n;
            do
                n = ::recv(sock_, buffer_, sizeof buffer_, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0)
                return n;
            begin_ = 0;
            end_ = size_t(n);
        }
        const size_t n = std::min({size, end_ - begin_, size_t(budget_)});
        std::memcpy(ptr, buffer_ + begin_, n);
        begin_ += n;
        budget_ -= qint64(n);
        return ssize_t(n);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        if (out_.size() + size > WriteBuffer) {
            if (!flush())
                return -1;
            if (size > WriteBuffer)
                return sendAll(ptr, size) ? ssize_t(size) : -1;
        }
        out_.append(ptr, size);
        return ssize_t(size);
    }

    bool flush()
    {
        const bool ok = out_.empty() || sendAll(out_.data(), out_.size());
        out_.clear();
        return ok;
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getpeername(sock_, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
            describe(addr, ip, port);
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getsockname(sock_, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
            describe(addr, ip, port);
    }
    socket_t socket() const override { return sock_; }

private:
    // A read of the request waits at most the read time-out, and never past the request's deadline.
    bool waitForRead() const
    {
        const auto until = std::min(Clock::now() + std::chrono::seconds(server_.limits().readTimeoutSeconds), deadline_);
        if (waitUntil(POLLIN, until))
            return true;
        late_ = late_ || Clock::now() >= deadline_;
        return false;
    }

    bool waitFor(short events, int seconds) const { return waitUntil(events, Clock::now() + std::chrono::seconds(seconds)); }

    // Polls in short slices, so that a stopping server does not wait out a time-out for a
    // request; a reply still goes out (within its time-out) while the server stops.
    bool waitUntil(short events, Clock::time_point until) const
    {
        while (events == POLLOUT || !server_.stopping()) {
            pollfd fd{sock_, events, 0};
            const int ready = ::poll(&fd, 1, 100);
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
            if (Clock::now() >= until)
                return false;
        }
        return false;
    }

    bool sendAll(const char *p, size_t size)
    {
        sent_ = true;
        while (size > 0) {
            if (!waitFor(POLLOUT, WriteTimeoutSeconds))
                return false;
            const ssize_t n = ::send(sock_, p, size, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                return false;
            }
            p += n;
            size -= size_t(n);
        }
        return true;
    }

    int sock_;
    const LimitedHttpServer &server_;
    char buffer_[4096];
    size_t begin_ = 0, end_ = 0;
    qint64 budget_ = HeaderAllowance;
    bool exceeded_ = false, refused_ = false, sent_ = false;
    mutable bool late_ = false;
    Clock::time_point deadline_ = Clock::time_point::max();
    std::string out_;
};

thread_local ConnectionStream *t_stream = nullptr;

std::string peerAddress(int sock)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    std::string ip;
    int port = 0;
    if (::getpeername(sock, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        describe(addr, ip, port);
    return ip;
}

// Sends what fits without waiting on the peer, then closes: a refusal or a delayed reply
// never holds a thread on a client that does not read.
void sendAndClose(int sock, const std::string &bytes)
{
    if (!bytes.empty())
        ::send(sock, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ::shutdown(sock, SHUT_WR);
    char drain[512]; // what the client sent meanwhile, so that closing does not reset the reply
    while (::recv(sock, drain, sizeof drain, MSG_DONTWAIT) > 0) {
    }
    ::close(sock);
}

// The accept loop's queue. cpp-httplib hands it each accepted connection as a task; the task
// runs at once on the accepting thread, where process_and_close_socket admits the connection
// and passes it to a worker, or refuses it without taking one.
class AdmittingQueue final : public httplib::TaskQueue {
public:
    explicit AdmittingQueue(size_t workers) : workers_(workers) {}
    void enqueue(std::function<void()> fn) override;
    void shutdown() override { workers_.shutdown(); }
    void work(std::function<void()> fn) { workers_.enqueue(std::move(fn)); }

private:
    httplib::ThreadPool workers_;
};

thread_local AdmittingQueue *t_admitting = nullptr;

void AdmittingQueue::enqueue(std::function<void()> fn)
{
    t_admitting = this;
    fn();
    t_admitting = nullptr;
}

} // namespace

struct LimitedHttpServer::Shared {
    explicit Shared(const LimitedHttpServer &server) : server(server) {}

    const LimitedHttpServer &server;

    // Open connections, in all and per address.
    std::mutex countMutex;
    int open = 0;
    std::unordered_map<std::string, int> openFrom;

    // An empty text when admitted (counted), else the refusal.
    QString admit(const std::string &address)
    {
        std::lock_guard lock(countMutex);
        const HttpLimits &l = server.limits();
        if (open >= l.maxConnections)
            return QStringLiteral("O servidor já atende o máximo de %1 conexões; tente novamente em instantes.")
                .arg(l.maxConnections);
        int &mine = openFrom[address];
        if (mine >= l.maxConnectionsPerAddress)
            return QStringLiteral("O servidor já atende o máximo de %1 conexões deste endereço; tente novamente em instantes.")
                .arg(l.maxConnectionsPerAddress);
        ++mine;
        ++open;
        return {};
    }

    void release(const std::string &address)
    {
        std::lock_guard lock(countMutex);
        open = std::max(0, open - 1);
        if (auto it = openFrom.find(address); it != openFrom.end() && --it->second <= 0)
            openFrom.erase(it);
    }

    // Replies held back until they are due: one thread sends them (at once when the server stops)
    // and closes their connections.
    struct Delayed {
        int sock;
        std::string bytes;
        std::string address;
    };
    std::mutex delayMutex;
    std::condition_variable delayWake;
    std::multimap<Clock::time_point, Delayed> delayed;
    bool finishing = false;
    std::thread sender;

    void hold(int sock, std::string bytes, std::string address, Clock::time_point due)
    {
        {
            std::lock_guard lock(delayMutex);
            delayed.emplace(due, Delayed{sock, std::move(bytes), std::move(address)});
            if (!sender.joinable())
                sender = std::thread([this] { sendWhenDue(); });
        }
        delayWake.notify_one();
    }

    void sendWhenDue()
    {
        std::unique_lock lock(delayMutex);
        for (;;) {
            const bool all = finishing || server.stopping();
            std::vector<Delayed> due;
            while (!delayed.empty() && (all || delayed.begin()->first <= Clock::now())) {
                due.push_back(std::move(delayed.begin()->second));
                delayed.erase(delayed.begin());
            }
            if (!due.empty()) {
                lock.unlock();
                for (Delayed &d : due) {
                    sendAndClose(d.sock, d.bytes);
                    release(d.address);
                }
                lock.lock();
                continue;
            }
            if (finishing)
                return;
            // Wakes for the next due reply, a new one, or (every 100 ms) to see the server stopping.
            const Clock::time_point next = delayed.empty() ? Clock::now() + std::chrono::milliseconds(100)
                                                           : std::min(delayed.begin()->first, Clock::now() + std::chrono::milliseconds(100));
            delayWake.wait_until(lock, next);
        }
    }

    void finish()
    {
        {
            std::lock_guard lock(delayMutex);
            finishing = true;
        }
        delayWake.notify_one();
        if (sender.joinable())
            sender.join();
    }
};

namespace {
// The request being served on this thread ran out of its deadline: 408 rather than 400.
bool lateRequest() { return t_stream && t_stream->late(); }
} // namespace


LimitedHttpServer::LimitedHttpServer(const HttpLimits &limits) : limits_(limits), shared_(std::make_shared<Shared>(*this))
{
    const int workers = std::max(4, limits.workers);
    new_task_queue = [workers] { return new AdmittingQueue(size_t(workers)); };
    set_payload_max_length(size_t(limits.maxBodyBytes));
    set_read_timeout(limits.readTimeoutSeconds);
    set_keep_alive_timeout(limits.keepAliveSeconds);
    set_tcp_nodelay(true);
    // A body over the limit: 413 with the limit named, and the connection closed, since the
    // rest of the body is still on its way. A request past its deadline: 408.
    set_error_handler(HandlerWithResponse([this](const httplib::Request &, httplib::Response &res) {
        const bool late = lateRequest();
        if (!late && (!t_stream || !t_stream->overLimit()))
            return httplib::Server::HandlerResponse::Unhandled;
        res.status = late ? 408 : 413;
        const QByteArray body = late ? lateRefusal()
                                     : json::encodeError(QStringLiteral("O pedido passa do limite de %1 bytes do servidor.")
                                                             .arg(limits_.maxBodyBytes));
        res.set_content(body.constData(), size_t(body.size()), "application/json; charset=utf-8");
        res.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    }));
}

QByteArray LimitedHttpServer::lateRefusal() const
{
    return json::encodeError(QStringLiteral("O pedido não chegou inteiro em %1 s e foi recusado.").arg(limits_.requestTimeoutSeconds));
}

LimitedHttpServer::~LimitedHttpServer()
{
    shared_->finish();
}

bool LimitedHttpServer::process_and_close_socket(socket_t sock)
{
    AdmittingQueue *queue = t_admitting;
    if (!queue) // not through the accept loop's queue: serve it here
        return serveConnection(sock);
    const std::string address = peerAddress(sock);
    const QString refusal = shared_->admit(address);
    if (!refusal.isEmpty()) {
        const QByteArray body = json::encodeError(refusal);
        sendAndClose(sock, "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; charset=utf-8\r\n"
                           "Connection: close\r\nRetry-After: 1\r\nContent-Length: "
                               + std::to_string(body.size()) + "\r\n\r\n" + body.toStdString());
        return false;
    }
    queue->work([this, sock, address, shared = shared_] {
        if (serveConnection(sock))
            shared->release(address);
    });
    return true;
}

bool LimitedHttpServer::serveConnection(socket_t sock)
{
    int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    ConnectionStream stream(sock, *this);
    t_stream = &stream;
    // A statement stops when its client hangs up, and when this server stops (tests, benchmarks:
    // a process told to stop stops every statement anyway).
    ClientWatch watch([this, sock] { return stopping() || peerClosed(sock); });
    bool ok = true;
    for (int served = 0; ok && served < RequestsPerConnection && !stopping(); ++served) {
        if (!stream.waitForRequest())
            break;
        stream.beginRequest();
        bool closed = false;
        const bool last = served + 1 == RequestsPerConnection;
        ReplyDelayTaker delay;
        ok = process_request(stream, last, closed, [&stream](httplib::Request &req) { stream.headersRead(req); });
        if (delay.delay().count() > 0) {
            if (!stream.sentSome() && !stopping()) {
                // The reply leaves when due; this worker goes on to the next connection.
                t_stream = nullptr;
                shared_->hold(sock, stream.takeOutput(), peerAddress(sock), Clock::now() + delay.delay());
                return false;
            }
            std::this_thread::sleep_for(delay.delay());
        }
        if (stream.late() && stream.nothingWritten()) {
            // Cut off before its headers were read: cpp-httplib answers nothing, the client hears why.
            const QByteArray body = lateRefusal();
            const std::string head = "HTTP/1.1 408 Request Timeout\r\nContent-Type: application/json; charset=utf-8\r\n"
                                     "Connection: close\r\nContent-Length: "
                                     + std::to_string(body.size()) + "\r\n\r\n";
            stream.write(head.data(), head.size());
            stream.write(body.constData(), size_t(body.size()));
        }
        ok = stream.flush() && ok;
        if (closed || stream.overLimit() || stream.late())
            break;
    }
    t_stream = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
}

} // namespace vx::server

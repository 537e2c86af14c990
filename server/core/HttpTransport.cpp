#include "server/core/HttpTransport.h"

#include "platform/connection/WireJson.h"
#include "server/core/Interruption.h"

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
#include <cstring>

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

    bool is_readable() const override { return begin_ < end_ || waitFor(POLLIN, server_.limits().readTimeoutSeconds); }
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
            if (!waitFor(POLLIN, server_.limits().readTimeoutSeconds))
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
    // Polls in short slices, so that a stopping server does not wait out a time-out for a
    // request; a reply still goes out (within its time-out) while the server stops.
    bool waitFor(short events, int seconds) const
    {
        const auto until = Clock::now() + std::chrono::seconds(seconds);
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
    bool exceeded_ = false, refused_ = false;
    std::string out_;
};

thread_local ConnectionStream *t_stream = nullptr;

} // namespace

LimitedHttpServer::LimitedHttpServer(const HttpLimits &limits) : limits_(limits)
{
    const int workers = std::max(4, limits.workers);
    new_task_queue = [workers] { return new httplib::ThreadPool(size_t(workers)); };
    set_payload_max_length(size_t(limits.maxBodyBytes));
    set_read_timeout(limits.readTimeoutSeconds);
    set_keep_alive_timeout(limits.keepAliveSeconds);
    set_tcp_nodelay(true);
    // A body over the limit: 413 with the limit named, and the connection closed, since the
    // rest of the body is still on its way.
    set_error_handler(HandlerWithResponse([this](const httplib::Request &, httplib::Response &res) {
        if (!t_stream || !t_stream->overLimit())
            return httplib::Server::HandlerResponse::Unhandled;
        res.status = 413;
        const QByteArray body = json::encodeError(
            QStringLiteral("O pedido passa do limite de %1 bytes do servidor.").arg(limits_.maxBodyBytes));
        res.set_content(body.constData(), size_t(body.size()), "application/json; charset=utf-8");
        res.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    }));
}

bool LimitedHttpServer::process_and_close_socket(socket_t sock)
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
        ok = process_request(stream, last, closed, [&stream](httplib::Request &req) { stream.headersRead(req); });
        ok = stream.flush() && ok;
        if (closed || stream.overLimit())
            break;
    }
    t_stream = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}

} // namespace vx::server

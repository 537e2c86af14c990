#include "server/core/HttpTransport.h"

#include "platform/connection/WireJson.h"
#include "server/core/Interruption.h"
#include "server/core/ReplyDelay.h"

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

namespace vx::server {

namespace {

constexpr qint64 HeaderAllowance = 64 * 1024; // request line and headers
constexpr qint64 ChunkFraming = 64 * 1024;    // chunk sizes of a chunked body
constexpr int RequestsPerConnection = 100;    // then the client reconnects
// After a session's reply its worker watches the connection this long for the next request
// before handing it to the waiting room: a workstation that sends the next request at once
// (a window opening several datasets) saves two hand-overs between threads.
constexpr std::chrono::milliseconds Linger{2};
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

// A whole reply the transport writes itself (a refusal), closing the connection.
std::string refusalReply(const char *statusLine, const QString &message, bool retry)
{
    const QByteArray body = json::encodeError(message);
    return std::string("HTTP/1.1 ") + statusLine + "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\n"
           + (retry ? "Retry-After: 1\r\n" : "") + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n"
           + body.toStdString();
}

QString lateText(int seconds) { return QStringLiteral("O pedido não chegou inteiro em %1 s e foi recusado.").arg(seconds); }

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    return v;
}

} // namespace

// A client connection between two of its requests: what arrived of the next one, and when.
struct LimitedHttpServer::Connection {
    int sock = -1;
    std::string address;
    std::string in;                 // the bytes read of its next request (or requests)
    Clock::time_point waitingSince; // accepted, or its last reply sent
    Clock::time_point begun;        // its request began: accepted (a new connection), or its first byte
    Clock::time_point lastByte;
    int served = 0;       // requests answered on it
    bool counted = false; // within the cap on connections (admitted by the room)
    bool session = false; // its last request carried a session credential
    // The request's head, once whole:
    size_t headEnd = 0;      // 0: not yet
    size_t whole = 0;        // bytes of head and body; 0: the rest is read on the worker
    bool credential = false; // "Authorization: Bearer …"

    bool idle() const { return in.empty(); }

    // Reads the head once it is whole: a body of a declared length is awaited here; a chunked
    // one, one the client sends only after "100 Continue", or one over the limit is left to the
    // worker (which answers the last 413 at once). True when the request can be served.
    bool ready(qint64 maxBody)
    {
        if (headEnd == 0) {
            const size_t end = in.find("\r\n\r\n");
            if (end == std::string::npos)
                return qint64(in.size()) >= HeaderAllowance; // the worker refuses it
            headEnd = end + 4;
            whole = headEnd;
            const std::string_view head(in.data(), headEnd);
            size_t line = head.find("\r\n") + 2; // past the request line
            while (line < headEnd - 2) {
                const size_t next = head.find("\r\n", line);
                const std::string_view h = head.substr(line, next - line);
                line = next + 2;
                const size_t colon = h.find(':');
                if (colon == std::string_view::npos)
                    continue;
                const std::string_view name = trimmed(h.substr(0, colon)), value = trimmed(h.substr(colon + 1));
                if (sameName(name, "Content-Length")) {
                    qint64 n = 0;
                    bool digits = !value.empty() && value.size() <= 18;
                    for (char c : value)
                        digits = digits && c >= '0' && c <= '9';
                    for (char c : value)
                        n = digits ? n * 10 + (c - '0') : n;
                    whole = digits && n <= maxBody && whole ? headEnd + size_t(n) : 0;
                } else if (sameName(name, "Transfer-Encoding") || (sameName(name, "Expect") && !value.empty())) {
                    whole = 0;
                } else if (sameName(name, "Authorization")) {
                    credential = value.size() > 7 && sameName(value.substr(0, 7), "Bearer ") && !trimmed(value.substr(7)).empty();
                }
            }
        }
        return whole == 0 || in.size() >= whole;
    }

    // Served and kept alive: waits for its next request.
    void next(std::string rest)
    {
        in = std::move(rest);
        session = credential;
        headEnd = whole = 0;
        credential = false;
        waitingSince = lastByte = begun = Clock::now();
        ++served;
    }
};

namespace {

using Connection = LimitedHttpServer::Connection;
using ConnectionPtr = std::unique_ptr<Connection>;

// One client request on a worker: reads buffered and bounded, starting with what the waiting
// room already read; writes gathered into one send per reply where it fits.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(Connection &c, const LimitedHttpServer &server) : c_(c), server_(server), in_(std::move(c.in)) {}

    void beginRequest(Clock::time_point deadline)
    {
        budget_ = HeaderAllowance;
        exceeded_ = false;
        refused_ = false;
        late_ = false;
        sent_ = false;
        deadline_ = deadline;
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
    // What arrived past this request (the next one, sent ahead).
    std::string takeInput() { return pos_ < in_.size() ? in_.substr(pos_) : std::string(); }

    bool is_readable() const override { return pos_ < in_.size() || waitForRead(); }
    bool is_writable() const override { return waitFor(POLLOUT, WriteTimeoutSeconds); }

    ssize_t read(char *ptr, size_t size) override
    {
        if (budget_ <= 0) {
            exceeded_ = true;
            return -1;
        }
        if (pos_ == in_.size()) {
            // What was written before a read (an interim "100 Continue") must reach the client first.
            if (!flush())
                return -1;
            if (!waitForRead())
                return -1;
            in_.resize(4096);
            ssize_t n;
            do
                n = ::recv(c_.sock, in_.data(), in_.size(), 0);
            while (n < 0 && errno == EINTR);
            in_.resize(n > 0 ? size_t(n) : 0);
            pos_ = 0;
            if (n <= 0)
                return n;
        }
        const size_t n = std::min({size, in_.size() - pos_, size_t(budget_)});
        std::memcpy(ptr, in_.data() + pos_, n);
        pos_ += n;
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
        if (::getpeername(c_.sock, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
            describe(addr, ip, port);
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        if (::getsockname(c_.sock, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
            describe(addr, ip, port);
    }
    socket_t socket() const override { return c_.sock; }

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
            pollfd fd{c_.sock, events, 0};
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
            const ssize_t n = ::send(c_.sock, p, size, MSG_NOSIGNAL);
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

    Connection &c_;
    const LimitedHttpServer &server_;
    std::string in_;
    size_t pos_ = 0;
    qint64 budget_ = HeaderAllowance;
    bool exceeded_ = false, refused_ = false, sent_ = false;
    mutable bool late_ = false;
    Clock::time_point deadline_ = Clock::time_point::max();
    std::string out_;
};

thread_local ConnectionStream *t_stream = nullptr;

// The accept loop's queue. cpp-httplib hands it each accepted connection as a task; the task
// runs at once on the accepting thread, where process_and_close_socket passes the connection
// to the waiting room. The workers serve the requests the room finds whole.
class AdmittingQueue final : public httplib::TaskQueue {
public:
    AdmittingQueue(size_t workers, std::shared_ptr<LimitedHttpServer::Shared> shared);
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override;
    void work(std::function<void()> fn) { workers_.enqueue(std::move(fn)); }

private:
    httplib::ThreadPool workers_;
    std::shared_ptr<LimitedHttpServer::Shared> shared_;
};

} // namespace

// What the transport keeps between the accepting thread, the waiting room's thread, the
// workers and the thread that sends the held-back replies.
struct LimitedHttpServer::Shared {
    explicit Shared(LimitedHttpServer &server) : server(server) {}

    LimitedHttpServer &server;
    const HttpLimits &limits() const { return server.limits(); }

    std::mutex mutex;
    std::unordered_map<std::string, int> openFrom; // per address: waiting, served or held
    int open = 0;      // connections in the room or served for a session
    // Requests without a session credential, apart from `open`: at a worker, and waiting for one
    // in the order they came.
    int anonymousRunning = 0;
    std::deque<ConnectionPtr> anonymousTurn;
    int held = 0;      // replies held back for their delay
    AdmittingQueue *queue = nullptr; // the workers, while the server listens

    // --- The waiting room: every connection waiting for a whole request, polled by one thread,
    // so that a client that sends slowly, or nothing, holds no worker.
    std::vector<ConnectionPtr> arrivals; // new ones, and ones back from a worker
    std::thread roomThread;
    int wake = -1; // eventfd
    bool closing = false;

    // On the accepting thread: past its address's cap a connection is answered 503 at once.
    void arrive(int sock)
    {
        int one = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto c = std::make_unique<Connection>();
        c->sock = sock;
        c->address = peerAddress(sock);
        c->waitingSince = c->begun = c->lastByte = Clock::now();
        bool refused = false;
        {
            std::lock_guard lock(mutex);
            int &mine = openFrom[c->address];
            refused = mine >= limits().maxConnectionsPerAddress || closing;
            if (refused) {
                if (mine == 0)
                    openFrom.erase(c->address);
            } else {
                ++mine;
                if (!roomThread.joinable()) {
                    wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
                    roomThread = std::thread([this] { room(); });
                }
                arrivals.push_back(std::move(c));
            }
        }
        if (refused)
            sendAndClose(sock, refusalReply("503 Service Unavailable",
                                            QStringLiteral("O servidor já atende o máximo de %1 conexões deste endereço; "
                                                           "tente novamente em instantes.")
                                                .arg(limits().maxConnectionsPerAddress),
                                            true));
        else
            wakeRoom();
    }

    void wakeRoom()
    {
        const quint64 one = 1;
        if (wake >= 0)
            [[maybe_unused]] const ssize_t n = ::write(wake, &one, sizeof one);
    }

    // Closes a connection (telling it `reply` first, when given) and gives back what it counted.
    void close(ConnectionPtr c, const std::string &reply = {})
    {
        sendAndClose(c->sock, reply);
        std::lock_guard lock(mutex);
        if (c->counted)
            --open;
        forget(c->address);
    }

    void forget(const std::string &address)
    {
        if (auto it = openFrom.find(address); it != openFrom.end() && --it->second <= 0)
            openFrom.erase(it);
    }

    // Back from a worker, kept alive.
    void back(ConnectionPtr c)
    {
        {
            std::lock_guard lock(mutex);
            if (!closing && queue) {
                arrivals.push_back(std::move(c));
                c = nullptr;
            }
        }
        if (c)
            close(std::move(c));
        else
            wakeRoom();
    }

    QString fullText() const
    {
        return QStringLiteral("O servidor já atende o máximo de %1 conexões; tente novamente em instantes.").arg(limits().maxConnections);
    }

    // The room's thread: admits the arrivals within the cap on connections, reads what each
    // sends, hands the whole requests to the workers and closes what waits too long.
    void room()
    {
        std::vector<ConnectionPtr> waiting;
        std::vector<pollfd> fds;
        std::vector<char> chunk(64 * 1024);
        for (;;) {
            std::vector<ConnectionPtr> taken;
            bool done;
            {
                std::lock_guard lock(mutex);
                taken.swap(arrivals);
                done = closing;
            }
            if (done || server.stopping()) {
                {
                    std::lock_guard lock(mutex);
                    for (ConnectionPtr &c : anonymousTurn)
                        taken.push_back(std::move(c));
                    anonymousTurn.clear();
                }
                for (ConnectionPtr &c : taken)
                    close(std::move(c));
                for (ConnectionPtr &c : waiting)
                    close(std::move(c));
                waiting.clear();
                if (done)
                    return;
                pause(fds, 100);
                continue;
            }
            for (ConnectionPtr &c : taken) {
                // A newcomer past the cap is told why; one back from a request without a session
                // (which counted apart) that finds no place is closed quietly: nothing is pending.
                if (!c->counted && !admit(*c, waiting)) {
                    const std::string reply = c->served == 0 ? refusalReply("503 Service Unavailable", fullText(), true) : std::string();
                    close(std::move(c), reply);
                } else if (c->ready(limits().maxBodyBytes))
                    dispatch(std::move(c));
                else
                    waiting.push_back(std::move(c));
            }
            // Wait for bytes, the next arrival, or the nearest deadline.
            fds.assign(1, pollfd{wake, POLLIN, 0});
            Clock::time_point nearest = Clock::now() + std::chrono::milliseconds(100);
            for (const ConnectionPtr &c : waiting) {
                fds.push_back(pollfd{c->sock, POLLIN, 0});
                nearest = std::min(nearest, deadline(*c).first);
            }
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(nearest - Clock::now()).count();
            const int ready = ::poll(fds.data(), nfds_t(fds.size()), int(std::clamp<qint64>(ms, 0, 100)));
            if (ready > 0 && (fds[0].revents & POLLIN)) {
                quint64 n;
                [[maybe_unused]] const ssize_t r = ::read(wake, &n, sizeof n);
            }
            const Clock::time_point now = Clock::now();
            std::vector<ConnectionPtr> still;
            for (size_t i = 0; i < waiting.size(); ++i) {
                ConnectionPtr &c = waiting[i];
                if (ready > 0 && fds[i + 1].revents) {
                    bool gone = false;
                    for (;;) {
                        const ssize_t n = ::recv(c->sock, chunk.data(), chunk.size(), MSG_DONTWAIT);
                        if (n > 0) {
                            if (c->in.empty() && c->served > 0)
                                c->begun = now;
                            c->in.append(chunk.data(), size_t(n));
                            c->lastByte = now;
                            if (qint64(c->in.size()) > HeaderAllowance + limits().maxBodyBytes)
                                break;
                            continue;
                        }
                        gone = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
                        break;
                    }
                    // A request that came whole before its client half-closed is still served.
                    if (c->ready(limits().maxBodyBytes) && !c->idle()) {
                        dispatch(std::move(c));
                        continue;
                    }
                    if (gone) {
                        close(std::move(c));
                        continue;
                    }
                }
                const auto [due, why] = deadline(*c);
                if (now >= due) {
                    close(std::move(c), lateReply(why));
                    continue;
                }
                still.push_back(std::move(c));
            }
            waiting.swap(still);
        }
    }

    void pause(std::vector<pollfd> &fds, int ms)
    {
        fds.assign(1, pollfd{wake, POLLIN, 0});
        if (::poll(fds.data(), 1, ms) > 0) {
            quint64 n;
            [[maybe_unused]] const ssize_t r = ::read(wake, &n, sizeof n);
        }
    }

    // When a waiting connection is closed, and why: idle or silent (closed quietly), its head
    // late, or its whole request late.
    enum class Late { Quiet, Head, Request };
    std::pair<Clock::time_point, Late> deadline(const Connection &c) const
    {
        const HttpLimits &l = limits();
        if (c.idle())
            return {c.waitingSince + std::chrono::seconds(l.keepAliveSeconds), Late::Quiet};
        std::pair<Clock::time_point, Late> due{c.lastByte + std::chrono::seconds(l.readTimeoutSeconds), Late::Quiet};
        const Clock::time_point request = c.begun + std::chrono::seconds(l.requestTimeoutSeconds);
        if (request <= due.first)
            due = {request, Late::Request};
        const Clock::time_point head = c.begun + std::chrono::seconds(l.headerTimeoutSeconds);
        if (c.headEnd == 0 && head < due.first)
            due = {head, Late::Head};
        return due;
    }

    std::string lateReply(Late why) const
    {
        if (why == Late::Quiet)
            return {};
        const QString text = why == Late::Head ? QStringLiteral("O cabeçalho do pedido não chegou inteiro em %1 s e foi recusado.")
                                                     .arg(limits().headerTimeoutSeconds)
                                               : lateText(limits().requestTimeoutSeconds);
        return refusalReply("408 Request Timeout", text, false);
    }

    // A connection within the cap on connections; at the cap the connection that has waited
    // longest without sending a whole request makes room for a newcomer (a kept-alive one that
    // sends nothing only after those), else it is refused. One back from a request without a
    // session makes only a connection that never sent a whole request give way.
    bool admit(Connection &c, std::vector<ConnectionPtr> &waiting)
    {
        {
            std::lock_guard lock(mutex);
            if (open < limits().maxConnections) {
                ++open;
                c.counted = true;
                return true;
            }
        }
        auto rank = [](const Connection &w) {
            if (w.served == 0 || (!w.idle() && w.headEnd == 0))
                return 0; // never sent a whole request, or stuck in its head
            if (w.idle())
                return w.session ? 2 : 1;
            return 3; // its body on the way
        };
        auto victim = waiting.end();
        for (auto it = waiting.begin(); it != waiting.end(); ++it)
            if (victim == waiting.end() || rank(**it) < rank(**victim)
                || (rank(**it) == rank(**victim) && (*it)->begun < (*victim)->begun))
                victim = it;
        if (victim == waiting.end() || (c.served > 0 && rank(**victim) > 0))
            return false;
        ConnectionPtr out = std::move(*victim);
        waiting.erase(victim);
        const bool quietly = out->idle() && out->served > 0;
        close(std::move(out), quietly ? std::string() : refusalReply("503 Service Unavailable", fullText(), true));
        std::lock_guard lock(mutex);
        ++open;
        c.counted = true;
        return true;
    }

    // A whole request to a worker. One without a session credential leaves the cap on
    // connections and takes a worker within its share (HttpLimits::anonymousRequests), else
    // waits its turn; past the turns it may wait, it is refused at once.
    void dispatch(ConnectionPtr c)
    {
        std::unique_lock lock(mutex);
        QString refusal;
        if (!queue || closing) {
            // the server stops
        } else if (c->credential) {
            work(std::move(c), false);
        } else if (anonymousRunning >= limits().anonymousRequests() && int(anonymousTurn.size()) >= limits().anonymousWaiting()) {
            refusal = QStringLiteral("O servidor já atende o máximo de %1 pedidos sem sessão ao mesmo tempo; tente novamente em instantes.")
                          .arg(limits().anonymousRequests() + limits().anonymousWaiting());
        } else {
            if (c->counted)
                --open;
            c->counted = false;
            if (anonymousRunning < limits().anonymousRequests()) {
                ++anonymousRunning;
                work(std::move(c), true);
            } else {
                anonymousTurn.push_back(std::move(c));
            }
        }
        lock.unlock();
        if (c)
            close(std::move(c), refusal.isEmpty() ? std::string() : refusalReply("503 Service Unavailable", refusal, true));
    }

    // Under the mutex, with the workers there.
    void work(ConnectionPtr c, bool anonymousRequest)
    {
        Connection *raw = c.release(); // a std::function is copyable, a unique_ptr not
        queue->work([this, raw, anonymousRequest] {
            server.serve(ConnectionPtr(raw));
            if (anonymousRequest)
                anonymousDone();
        });
    }

    bool noneWaiting()
    {
        std::lock_guard lock(mutex);
        return anonymousTurn.empty();
    }

    // An anonymous request's worker passes to the next one waiting.
    void anonymousDone()
    {
        std::vector<ConnectionPtr> stopped;
        {
            std::lock_guard lock(mutex);
            if (!anonymousTurn.empty() && queue && !closing) {
                ConnectionPtr next = std::move(anonymousTurn.front());
                anonymousTurn.pop_front();
                work(std::move(next), true);
                return;
            }
            --anonymousRunning;
            for (ConnectionPtr &c : anonymousTurn)
                stopped.push_back(std::move(c));
            anonymousTurn.clear();
        }
        for (ConnectionPtr &c : stopped)
            close(std::move(c));
    }

    // --- Replies held back until they are due: one thread sends them (at once when the server
    // stops) and closes their connections, which meanwhile count apart from the cap on connections.
    struct Delayed {
        int sock;
        std::string bytes;
        std::string address;
    };
    std::condition_variable delayWake;
    std::multimap<Clock::time_point, Delayed> delayed;
    std::thread sender;

    // False when as many replies are held as may be: the caller waits the delay out itself.
    bool hold(const Connection &c, std::string bytes, Clock::time_point due)
    {
        {
            std::lock_guard lock(mutex);
            if (held >= limits().heldReplies())
                return false;
            ++held;
            if (c.counted)
                --open;
            delayed.emplace(due, Delayed{c.sock, std::move(bytes), c.address});
            if (!sender.joinable())
                sender = std::thread([this] { sendWhenDue(); });
        }
        delayWake.notify_one();
        return true;
    }

    void sendWhenDue()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            const bool all = closing || server.stopping();
            std::vector<Delayed> due;
            while (!delayed.empty() && (all || delayed.begin()->first <= Clock::now())) {
                due.push_back(std::move(delayed.begin()->second));
                delayed.erase(delayed.begin());
            }
            if (!due.empty()) {
                lock.unlock();
                for (Delayed &d : due)
                    sendAndClose(d.sock, d.bytes);
                lock.lock();
                for (Delayed &d : due) {
                    held = std::max(0, held - 1);
                    forget(d.address);
                }
                continue;
            }
            if (closing)
                return;
            // Wakes for the next due reply, a new one, or (every 100 ms) to see the server stopping.
            const Clock::time_point next = delayed.empty() ? Clock::now() + std::chrono::milliseconds(100)
                                                           : std::min(delayed.begin()->first, Clock::now() + std::chrono::milliseconds(100));
            delayWake.wait_until(lock, next);
        }
    }

    void attach(AdmittingQueue *q)
    {
        std::lock_guard lock(mutex);
        queue = q;
    }
    void detach()
    {
        std::lock_guard lock(mutex);
        queue = nullptr;
    }

    void finish()
    {
        {
            std::lock_guard lock(mutex);
            closing = true;
        }
        delayWake.notify_one();
        wakeRoom();
        if (sender.joinable())
            sender.join();
        if (roomThread.joinable())
            roomThread.join();
        if (wake >= 0)
            ::close(wake);
    }
};

namespace {

AdmittingQueue::AdmittingQueue(size_t workers, std::shared_ptr<LimitedHttpServer::Shared> shared)
    : workers_(workers), shared_(std::move(shared))
{
    shared_->attach(this);
}

void AdmittingQueue::shutdown()
{
    // No request is handed to the workers any more; those handed already are served.
    shared_->detach();
    workers_.shutdown();
}

// The request being served on this thread ran out of its deadline: 408 rather than 400.
bool lateRequest() { return t_stream && t_stream->late(); }

} // namespace

LimitedHttpServer::LimitedHttpServer(const HttpLimits &limits) : limits_(limits), shared_(std::make_shared<Shared>(*this))
{
    const int workers = std::max(4, limits.workers);
    new_task_queue = [workers, shared = shared_] { return new AdmittingQueue(size_t(workers), shared); };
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
    return json::encodeError(lateText(limits_.requestTimeoutSeconds));
}

LimitedHttpServer::~LimitedHttpServer()
{
    shared_->finish();
}

bool LimitedHttpServer::process_and_close_socket(socket_t sock)
{
    shared_->arrive(sock);
    return true;
}

void LimitedHttpServer::serve(std::unique_ptr<Connection> c)
{
    for (;;) {
        ConnectionStream stream(*c, *this);
        t_stream = &stream;
        stream.beginRequest(c->begun + std::chrono::seconds(limits_.requestTimeoutSeconds));
        bool ok = true, closed = false;
        const bool last = c->served + 1 >= RequestsPerConnection;
        {
            // A statement stops when its client hangs up, and when this server stops (tests,
            // benchmarks: a process told to stop stops every statement anyway).
            const int sock = c->sock;
            ClientWatch watch([this, sock] { return stopping() || peerClosed(sock); });
            ReplyDelayTaker delay;
            ok = process_request(stream, last, closed, [&stream](httplib::Request &req) { stream.headersRead(req); });
            if (delay.delay().count() > 0) {
                // The reply leaves when due, apart from the connections served; this worker goes on.
                if (!stream.sentSome() && !stopping() && shared_->hold(*c, stream.takeOutput(), Clock::now() + delay.delay())) {
                    t_stream = nullptr;
                    return;
                }
                std::this_thread::sleep_for(delay.delay());
            }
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
        t_stream = nullptr;
        if (!ok || closed || last || stream.overLimit() || stream.late() || stopping()) {
            ::shutdown(c->sock, SHUT_RDWR);
            shared_->close(std::move(c));
            return;
        }
        const bool session = c->credential;
        c->next(stream.takeInput());
        // A request without a session goes on here only when no other waits for its turn.
        if ((!session && !shared_->noneWaiting()) || !lingered(*c) || c->credential != session)
            break;
    }
    shared_->back(std::move(c));
}

bool LimitedHttpServer::lingered(Connection &c)
{
    if (c.idle()) {
        pollfd fd{c.sock, POLLIN, 0};
        if (::poll(&fd, 1, int(Linger.count())) <= 0)
            return false;
        char chunk[16 * 1024];
        const ssize_t n = ::recv(c.sock, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n <= 0)
            return false; // the room sees the end, or the error, again
        c.in.assign(chunk, size_t(n));
        c.begun = c.lastByte = Clock::now();
    }
    // Only a whole request; anything else takes its turn through the room.
    return c.ready(limits_.maxBodyBytes);
}

} // namespace vx::server

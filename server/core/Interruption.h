#pragma once
// Why a running statement should stop before it ends: its time limit passed, the client that
// asked for it went away, or the server is shutting down. The database backends ask while a
// statement runs (SQLite's progress handler, PostgreSQL's wait for the result).

#include <QString>

#include <chrono>
#include <functional>

namespace vx::server {

enum class StopReason { None, TimeLimit, ClientGone, ShuttingDown };

// Once called, every running and later statement of this process stops (SIGTERM).
void requestShutdown();
bool shutdownRequested();

// While one lives, statements run on this thread also stop when `gone` says the client that
// asked for them has gone (asked at most every few dozen milliseconds).
class ClientWatch {
public:
    explicit ClientWatch(std::function<bool()> gone);
    ~ClientWatch();
    ClientWatch(const ClientWatch &) = delete;
    ClientWatch &operator=(const ClientWatch &) = delete;

private:
    std::function<bool()> gone_;
    ClientWatch *outer_;
    friend StopReason stopReason(std::chrono::steady_clock::time_point);
};

// Whether a statement of this thread with that deadline should stop now.
StopReason stopReason(std::chrono::steady_clock::time_point deadline);

// The refusal the client sees for a statement stopped for that reason.
QString stopMessage(StopReason reason, std::chrono::milliseconds limit);

} // namespace vx::server

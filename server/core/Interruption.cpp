/*
 * Answers whether a running statement should stop, from one process-wide shutdown flag and a
 * client watch kept per thread. Watches nest: each remembers the one it replaced, so they must end
 * in reverse order on the thread that made them.
 */
#include "server/core/Interruption.h"

#include <atomic>

namespace vx::server {

namespace {
std::atomic<bool> g_shutdown{false};
thread_local ClientWatch *t_watch = nullptr;
thread_local std::chrono::steady_clock::time_point t_lastClientCheck;
thread_local bool t_clientGone = false;
} // namespace

void requestShutdown() { g_shutdown = true; }
bool shutdownRequested() { return g_shutdown; }

ClientWatch::ClientWatch(std::function<bool()> gone) : gone_(std::move(gone)), outer_(t_watch)
{
    t_watch = this;
    // A new watch starts without the previous client's verdict.
    t_clientGone = false;
    t_lastClientCheck = {};
}

ClientWatch::~ClientWatch()
{
    t_watch = outer_;
    t_clientGone = false;
}

StopReason stopReason(std::chrono::steady_clock::time_point deadline)
{
    if (g_shutdown)
        return StopReason::ShuttingDown;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline)
        return StopReason::TimeLimit;
    // Between checks the last answer stands: after one at 0 ms, a call at 49 ms reuses it and one
    // at 50 ms asks again. Once the client is gone, gone_ is not called again.
    if (t_watch && !t_clientGone && now - t_lastClientCheck >= std::chrono::milliseconds(50)) {
        t_lastClientCheck = now;
        t_clientGone = t_watch->gone_();
    }
    return t_clientGone ? StopReason::ClientGone : StopReason::None;
}

QString stopMessage(StopReason reason, std::chrono::milliseconds limit)
{
    switch (reason) {
    case StopReason::TimeLimit:
        // 1500 ms reads as 1.5 s.
        return QStringLiteral("O comando SQL passou do tempo limite de %1 s e foi interrompido.")
            .arg(double(limit.count()) / 1000.0);
    case StopReason::ClientGone:
        return QStringLiteral("O comando SQL foi interrompido: o cliente desconectou.");
    case StopReason::ShuttingDown:
        return QStringLiteral("O comando SQL foi interrompido: o servidor está sendo encerrado.");
    case StopReason::None: break;
    }
    return QStringLiteral("O comando SQL foi interrompido.");
}

} // namespace vx::server

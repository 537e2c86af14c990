/*
 * Hands a wait to the installed hook, or else sleeps in short steps against a monotonic timer,
 * running pending events before and after when the mode asks for it.
 */
#include "platform/system/Pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <utility>

namespace vx {

namespace {
PauseHook &pauseHook()
{
    static PauseHook hook;
    return hook;
}

void runPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
} // namespace

void pause(int milliseconds, PauseMode mode)
{
    const int wait = milliseconds < 0 ? 0 : milliseconds;
    if (const PauseHook &hook = pauseHook()) {
        hook(PauseRequest{wait, mode});
        return;
    }
    if (mode == PauseMode::RunningEvents)
        runPendingEvents();
    QElapsedTimer elapsed;
    elapsed.start();
    // The <= makes the wait strictly longer than asked: a wait of 0 still sleeps until elapsed()
    // shows 1.
    while (elapsed.elapsed() <= wait)
        QThread::msleep(wait < 20 ? 1 : 5);
    if (mode == PauseMode::RunningEvents)
        runPendingEvents();
}

PauseHook setPauseHook(PauseHook hook)
{
    return std::exchange(pauseHook(), std::move(hook));
}

} // namespace vx

// The one wait of the client: real waits in both modes, and the hook that tests put in its place.

#include "platform/system/Pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Returns null when an application already exists, so the caller owns only one created here and
// destroys it at the end of its test.
std::unique_ptr<QCoreApplication> ensureApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    // QCoreApplication keeps references to argc and argv, which must outlive it; hence the
    // statics.
    static int argc = 1;
    static char name[] = "vx_system_tests";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

TEST(Pause, WaitsMoreThanTheTimeAskedAndRunsEventsOnlyWhenAsked)
{
    const auto app = ensureApplication();
    QObject target;
    int ran = 0;
    // A queued call runs only when events are processed, so the counter shows whether pause() did
    // that.
    QMetaObject::invokeMethod(&target, [&ran] { ++ran; }, Qt::QueuedConnection);

    QElapsedTimer elapsed;
    elapsed.start();
    vx::pause(30, vx::PauseMode::Busy);
    EXPECT_GT(elapsed.elapsed(), 30);
    EXPECT_EQ(ran, 0); // a busy wait leaves the queued call waiting

    // Even a wait of zero processes the queue.
    vx::pause(0, vx::PauseMode::RunningEvents);
    EXPECT_EQ(ran, 1);
}

TEST(Pause, HookReceivesEveryRequestInsteadOfWaiting)
{
    std::vector<vx::PauseRequest> seen;
    const vx::PauseHook before = vx::setPauseHook([&seen](const vx::PauseRequest &r) { seen.push_back(r); });
    QElapsedTimer elapsed;
    elapsed.start();
    vx::pause(600000, vx::PauseMode::RunningEvents);
    vx::pause(-5);
    // The first request alone asks for ten minutes; finishing within one shows that the hook
    // replaced the wait.
    EXPECT_LT(elapsed.elapsed(), 60000);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].milliseconds, 600000);
    EXPECT_EQ(seen[0].mode, vx::PauseMode::RunningEvents);
    // The hook receives the time after clamping: -5 arrives as 0.
    EXPECT_EQ(seen[1].milliseconds, 0);
    EXPECT_EQ(seen[1].mode, vx::PauseMode::Busy);
    vx::setPauseHook(before);
}

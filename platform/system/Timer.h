#pragma once
// A QTimer with one handler. In manual mode (the test harness turns it on) start() only
// marks the timer active and nothing fires by itself: a test fires it with fire(), so no
// clock event can interleave with the steps a test drives.

#include <QTimer>

#include <functional>

namespace vx {

class Timer {
public:
    Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    void onTimeout(std::function<void()> handler) { handler_ = std::move(handler); }
    void setInterval(int milliseconds);
    int interval() const { return timer_.interval(); }
    void setSingleShot(bool singleShot) { timer_.setSingleShot(singleShot); }
    bool isSingleShot() const { return timer_.isSingleShot(); }

    void start();
    void start(int milliseconds);
    void stop();
    bool isActive() const;

    // Runs the handler now, as a timeout would (a single-shot timer stops first). It runs
    // outside the event loop, so an exception reaches the caller; wrap in vx::guarded() to
    // have it shown as the application would.
    void fire();

    static void setManualMode(bool manual);
    static bool manualMode();

private:
    QTimer timer_;
    std::function<void()> handler_;
    bool manualActive_ = false;
};

} // namespace vx

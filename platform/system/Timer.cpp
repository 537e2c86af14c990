/*
 * Wraps a QTimer whose start() goes to the real timer or, in the process-wide manual mode, only
 * sets a flag; a timeout and fire() run the same handler.
 */
#include "platform/system/Timer.h"

namespace vx {

namespace {
bool &manualFlag()
{
    static bool manual = false;
    return manual;
}
} // namespace

Timer::Timer()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (handler_)
            handler_();
    });
}

void Timer::setInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
}

void Timer::start()
{
    if (manualFlag())
        manualActive_ = true;
    else
        timer_.start();
}

void Timer::start(int milliseconds)
{
    timer_.setInterval(milliseconds);
    start();
}

void Timer::stop()
{
    // Clears both states, because the mode may have changed since start().
    manualActive_ = false;
    timer_.stop();
}

bool Timer::isActive() const
{
    return manualActive_ || timer_.isActive();
}

void Timer::fire()
{
    // Stopping first lets the handler start the timer again and leave it active.
    if (timer_.isSingleShot())
        stop();
    if (handler_)
        handler_();
}

void Timer::setManualMode(bool manual)
{
    manualFlag() = manual;
}

bool Timer::manualMode()
{
    return manualFlag();
}

} // namespace vx

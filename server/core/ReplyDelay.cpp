/*
 * Keeps a chain of takers per thread: a delay goes to the innermost one, or is slept out when
 * there is none.
 */
#include "server/core/ReplyDelay.h"

#include <algorithm>
#include <thread>

namespace vx::server {

namespace {
thread_local ReplyDelayTaker *t_taker = nullptr;
}

ReplyDelayTaker::ReplyDelayTaker() : outer_(t_taker)
{
    t_taker = this;
}

ReplyDelayTaker::~ReplyDelayTaker()
{
    t_taker = outer_;
}

bool ReplyDelayTaker::pending()
{
    return t_taker && t_taker->delay_.count() > 0;
}

void delayReply(std::chrono::milliseconds delay)
{
    if (delay.count() <= 0)
        return;
    // The longest delay wins: 200 ms and then 500 ms give 500, not 700.
    if (t_taker)
        t_taker->delay_ = std::max(t_taker->delay_, delay);
    else
        std::this_thread::sleep_for(delay);
}

} // namespace vx::server

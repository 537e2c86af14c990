#pragma once
// A mutex that hands itself to its waiters in the order they asked. std::mutex lets a thread
// that just released it take it again ahead of the threads asleep on it, which under a few
// hundred requests leaves some of them waiting many turns (the slowest replies); here the
// releasing thread gives it straight to the longest waiter.

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vx::server {

class FifoMutex {
public:
    void lock()
    {
        std::unique_lock guard(mutex_);
        if (!held_ && waiters_.empty()) {
            held_ = true;
            return;
        }
        Waiter me;
        waiters_.push_back(&me);
        me.turn.wait(guard, [&] { return me.granted; });
    }

    bool try_lock()
    {
        std::lock_guard guard(mutex_);
        if (held_ || !waiters_.empty())
            return false;
        held_ = true;
        return true;
    }

    void unlock()
    {
        std::lock_guard guard(mutex_);
        if (waiters_.empty()) {
            held_ = false;
            return;
        }
        // Still held: it passes to the first waiter, woken under the lock so that it is still there.
        Waiter *next = waiters_.front();
        waiters_.pop_front();
        next->granted = true;
        next->turn.notify_one();
    }

    std::size_t waiting()
    {
        std::lock_guard guard(mutex_);
        return waiters_.size();
    }

private:
    struct Waiter {
        std::condition_variable turn;
        bool granted = false;
    };
    std::mutex mutex_;
    bool held_ = false;
    std::deque<Waiter *> waiters_;
};

} // namespace vx::server

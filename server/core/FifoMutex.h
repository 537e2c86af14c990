#pragma once
// Turns given in the order asked. std::mutex (and a condition variable's waiters) let a thread
// that just released something take it again ahead of the threads asleep on it, which under a
// few hundred requests leaves some of them waiting many turns (the slowest replies); here the
// releasing thread hands it straight to the longest waiter.

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vx::server {

// The waiters of one resource, under the owner's mutex: wait() queues the calling thread until
// handOver() gives it a value (a connection, or just the turn); handOver() wakes the longest
// waiter, or says that nobody waits.
template <class T>
class FifoWaiters {
public:
    T wait(std::unique_lock<std::mutex> &guard)
    {
        Waiter me;
        waiters_.push_back(&me);
        me.turn.wait(guard, [&] { return me.given; });
        return me.value;
    }
    bool handOver(T value)
    {
        if (waiters_.empty())
            return false;
        // Woken under the owner's mutex, the waiter is still there.
        Waiter *next = waiters_.front();
        waiters_.pop_front();
        next->value = value;
        next->given = true;
        next->turn.notify_one();
        return true;
    }
    bool empty() const { return waiters_.empty(); }
    std::size_t size() const { return waiters_.size(); }

private:
    struct Waiter {
        std::condition_variable turn;
        T value{};
        bool given = false;
    };
    std::deque<Waiter *> waiters_;
};

// A mutex that passes to its waiters in the order they asked.
class FifoMutex {
public:
    void lock()
    {
        std::unique_lock guard(mutex_);
        if (!held_ && waiters_.empty()) {
            held_ = true;
            return;
        }
        waiters_.wait(guard); // still held: passed on by unlock()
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
        if (!waiters_.handOver(true))
            held_ = false;
    }

    std::size_t waiting()
    {
        std::lock_guard guard(mutex_);
        return waiters_.size();
    }

private:
    std::mutex mutex_;
    bool held_ = false;
    FifoWaiters<bool> waiters_;
};

} // namespace vx::server

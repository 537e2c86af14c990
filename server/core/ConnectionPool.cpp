#include "server/core/ConnectionPool.h"

#include <QtGlobal>

#include <algorithm>

namespace vx::server {

namespace {

// What the calling thread holds, per pool (a thread may serve two servers in tests).
struct Held {
    ConnectionPool *pool;
    Database *db;
    void *entry;
    int depth;
};
thread_local std::vector<Held> t_held;

Held *heldBy(ConnectionPool *pool)
{
    for (Held &h : t_held)
        if (h.pool == pool)
            return &h;
    return nullptr;
}

} // namespace

ConnectionPool::ConnectionPool(std::unique_ptr<Database> first, int limit) : first_(first.get()), limit_(std::max(1, limit))
{
    auto e = std::make_unique<Entry>();
    e->db = std::move(first);
    e->db->setStatementTimeLimit(timeLimit_);
    e->timeLimit = timeLimit_;
    entries_.push_back(std::move(e));
}

ConnectionPool::~ConnectionPool() = default;

void ConnectionPool::lock()
{
    if (Held *h = heldBy(this)) {
        ++h->depth;
        return;
    }
    std::unique_lock lock(mutex_);
    Entry *chosen = nullptr;
    while (!chosen) {
        // A free connection goes to whoever asks only when nobody waits for one (given back,
        // it goes straight to the longest waiter, see unlock()).
        if (waiters_.empty())
            for (auto &e : entries_)
                if (!e->busy) {
                    chosen = e.get();
                    break;
                }
        if (chosen)
            break;
        if (shareable_ && int(entries_.size()) < limit_) {
            // Opening a connection takes a while (PostgreSQL): not under the pool's lock.
            auto e = std::make_unique<Entry>();
            e->busy = true;
            e->schemaGeneration = schemaGeneration_;
            Entry *raw = e.get();
            entries_.push_back(std::move(e));
            Database &source = *first_;
            lock.unlock();
            std::unique_ptr<Database> db;
            QString failure;
            try {
                db = source.connectAgain();
            } catch (const std::exception &e) {
                failure = QString::fromUtf8(e.what());
            }
            lock.lock();
            if (!db) {
                // Memory databases cannot be shared; a refused connection (the database's own
                // limit) leaves the pool at the size it reached.
                if (!failure.isEmpty())
                    qWarning("Conexão adicional ao banco recusada (%s); o servidor segue com %d.",
                             qPrintable(failure), int(entries_.size()) - 1);
                shareable_ = false;
                entries_.erase(std::find_if(entries_.begin(), entries_.end(), [raw](auto &p) { return p.get() == raw; }));
                continue;
            }
            raw->db = std::move(db);
            chosen = raw;
            break;
        }
        chosen = waiters_.wait(lock);
    }
    chosen->busy = true;
    const bool stale = chosen->schemaGeneration != schemaGeneration_;
    chosen->schemaGeneration = schemaGeneration_;
    const bool retime = chosen->timeLimit != timeLimit_;
    chosen->timeLimit = timeLimit_;
    lock.unlock();
    if (stale)
        chosen->db->forgetSchema();
    if (retime)
        chosen->db->setStatementTimeLimit(chosen->timeLimit);
    t_held.push_back({this, chosen->db.get(), chosen, 1});
}

void ConnectionPool::unlock()
{
    Held *h = heldBy(this);
    if (!h || --h->depth > 0)
        return;
    Entry *entry = static_cast<Entry *>(h->entry);
    t_held.erase(t_held.begin() + (h - t_held.data()));
    // In the order they asked: a thread that gives its connection back and asks again at once
    // queues behind the others.
    std::lock_guard lock(mutex_);
    if (!waiters_.handOver(entry))
        entry->busy = false;
}

std::size_t ConnectionPool::waiting()
{
    std::lock_guard lock(mutex_);
    return waiters_.size();
}

Database &ConnectionPool::current()
{
    if (Held *h = heldBy(this))
        return *h->db;
    return *first_;
}

void ConnectionPool::setLimit(int limit)
{
    std::lock_guard lock(mutex_);
    limit_ = std::max(1, limit);
}

void ConnectionPool::setStatementTimeLimit(std::chrono::milliseconds limit)
{
    // Each connection takes it when next taken; the one this thread holds (or the first,
    // used directly while setting up) at once.
    std::lock_guard lock(mutex_);
    timeLimit_ = limit;
    Held *h = heldBy(this);
    Entry *now = h ? static_cast<Entry *>(h->entry) : entries_.front()->busy ? nullptr : entries_.front().get();
    if (now) {
        now->db->setStatementTimeLimit(limit);
        now->timeLimit = limit;
    }
}

void ConnectionPool::schemaChanged()
{
    std::lock_guard lock(mutex_);
    ++schemaGeneration_;
    if (Held *h = heldBy(this))
        static_cast<Entry *>(h->entry)->schemaGeneration = schemaGeneration_;
    else
        entries_.front()->schemaGeneration = schemaGeneration_;
}

} // namespace vx::server

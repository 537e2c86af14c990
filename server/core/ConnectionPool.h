#pragma once
// The database connections of one server. A request takes one for its whole duration and
// gives it back at its end; calls nested inside a request (a command handler's selects) get the
// same one. PostgreSQL opens more connections as requests need them, up to the limit; SQLite
// files too (readers in parallel, one writer at a time, see SqliteDatabase); an SQLite database
// in memory has only its first.

#include "server/core/Database.h"
#include "server/core/FifoMutex.h"

#include <mutex>
#include <vector>

namespace vx::server {

class ConnectionPool {
public:
    ConnectionPool(std::unique_ptr<Database> first, int limit);
    ~ConnectionPool();

    // BasicLockable: lock() gives the calling thread a connection of its own (waiting for one
    // when all are taken, served in the order asked) until the matching unlock().
    void lock();
    void unlock();

    // Threads waiting for a connection.
    std::size_t waiting();

    // This thread's connection; the first one when the thread holds none (setting up, tests).
    Database &current();

    void setLimit(int limit);
    void setStatementTimeLimit(std::chrono::milliseconds limit);
    // The schema changed through the calling thread's connection: the others forget theirs.
    void schemaChanged();

private:
    struct Entry {
        std::unique_ptr<Database> db;
        bool busy = false;
        unsigned schemaGeneration = 0;
        std::chrono::milliseconds timeLimit{0};
    };
    std::mutex mutex_;
    FifoWaiters<Entry *> waiters_; // each given the connection unlock() hands over
    std::vector<std::unique_ptr<Entry>> entries_;
    Database *first_; // entries_ grows under other threads; the first connection stays
    int limit_;
    bool shareable_ = true;
    unsigned schemaGeneration_ = 0;
    std::chrono::milliseconds timeLimit_{60000};
};

} // namespace vx::server

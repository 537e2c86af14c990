#pragma once
// Slows password guessing: each refused login is answered only after a delay that grows
// with the refusals of that login and of that address within the last 15 minutes (none for
// the first 5). A right password is never delayed, so a stranger's guesses cannot lock the
// real user out; and the delay comes after the check, so it tells nothing either.

#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

namespace vx::server {

class LoginThrottle {
public:
    static constexpr int FreeFailures = 5;
    static constexpr qint64 WindowSeconds = 15 * 60;
    static constexpr std::chrono::milliseconds MaxDelay{30000};

    // Records a refused login and returns how long its answer waits.
    std::chrono::milliseconds failed(const QString &login, const QString &address, const QDateTime &now);

    // The delay for a count of refusals within the window (the count including this one).
    static std::chrono::milliseconds delayFor(int failures);

private:
    int record(QHash<QString, std::deque<QDateTime>> &byKey, const QString &key, const QDateTime &now);

    std::mutex mutex_;
    QHash<QString, std::deque<QDateTime>> byLogin_, byAddress_;
};

} // namespace vx::server

#include "server/access/LoginThrottle.h"

#include <algorithm>

namespace vx::server {

std::chrono::milliseconds LoginThrottle::delayFor(int failures)
{
    if (failures <= FreeFailures)
        return std::chrono::milliseconds(0);
    // 250 ms doubling with each further refusal, up to MaxDelay.
    const int steps = std::min(failures - FreeFailures - 1, 16);
    return std::min(std::chrono::milliseconds(250LL << steps), MaxDelay);
}

int LoginThrottle::record(QHash<QString, std::deque<QDateTime>> &byKey, const QString &key, const QDateTime &now)
{
    std::deque<QDateTime> &times = byKey[key];
    while (!times.empty() && times.front().secsTo(now) >= WindowSeconds)
        times.pop_front();
    times.push_back(now);
    return int(times.size());
}

std::chrono::milliseconds LoginThrottle::failed(const QString &login, const QString &address, const QDateTime &now)
{
    std::lock_guard lock(mutex_);
    // Forget keys whose refusals all left the window, so the tables do not grow without end.
    for (auto *table : {&byLogin_, &byAddress_})
        for (auto it = table->begin(); it != table->end();)
            it = !it->empty() && it->back().secsTo(now) >= WindowSeconds ? table->erase(it) : std::next(it);
    const int n = std::max(record(byLogin_, login.trimmed().toUpper(), now), record(byAddress_, address, now));
    return delayFor(n);
}

} // namespace vx::server

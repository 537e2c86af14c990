/*
 * Keeps one optional pinned moment for the whole process; while it is set, now() and through it
 * today() answer from it, otherwise from the system clock.
 */
#include "platform/system/Clock.h"

#include <optional>

namespace vx {

namespace {
std::optional<QDateTime> &fixedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

QDateTime now()
{
    const auto &fixed = fixedMoment();
    return fixed ? *fixed : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setFixedNow(const QDateTime &moment)
{
    fixedMoment() = moment;
}

void advanceFixedNow(qint64 seconds)
{
    auto &fixed = fixedMoment();
    // With nothing pinned this does nothing: the real clock is not shifted.
    if (fixed)
        *fixed = fixed->addSecs(seconds);
}

void resetNow()
{
    fixedMoment().reset();
}

bool isNowFixed()
{
    return fixedMoment().has_value();
}

} // namespace vx

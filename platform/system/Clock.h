#pragma once
// The one source of the current date and time. Every window and routine asks here
// instead of QDateTime::currentDateTime(), so tests can pin the clock.

#include <QDate>
#include <QDateTime>

namespace vx {

QDateTime now();
QDate today();

// Pins now() to the given moment until resetNow(); the pinned clock does not advance by
// itself (advanceFixedNow moves it).
void setFixedNow(const QDateTime &moment);
void advanceFixedNow(qint64 seconds);
void resetNow();
bool isNowFixed();

} // namespace vx

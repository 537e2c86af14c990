/*
 * Converts a cell to the type a caller asks for, whatever kind it holds. The conversions do not
 * throw on a kind that does not fit but give 0 or an empty result, and doubles reach qint64 only
 * through the range check in wholePart().
 */
#include "platform/connection/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vx {

bool wholePart(double d, qint64 &out)
{
    // 2^63 is exact as a double; every double below it and at or above -2^63 fits.
    constexpr double limit = 9223372036854775808.0;
    const double t = std::trunc(d);
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(t >= -limit && t < limit))
        return false;
    out = qint64(t);
    return true;
}

qint64 clampedWholePart(double d)
{
    qint64 n = 0;
    if (wholePart(d, n))
        return n;
    if (std::isnan(d))
        return 0;
    return d > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 Value::toInt() const
{
    switch (kind()) {
    case Kind::Int: return std::get<qint64>(v_);
    case Kind::Float: return clampedWholePart(std::get<double>(v_));
    case Kind::Text: {
        const QString &s = std::get<QString>(v_);
        bool ok = false;
        // Parsed as a whole number first, which keeps digits a double would lose. "12.7" fails
        // that and gives 12 through the double; text that is no number gives 0.
        qint64 n = s.trimmed().toLongLong(&ok);
        if (ok)
            return n;
        return clampedWholePart(s.trimmed().toDouble());
    }
    default: return 0;
    }
}

double Value::toFloat() const
{
    switch (kind()) {
    case Kind::Int: return double(std::get<qint64>(v_));
    case Kind::Float: return std::get<double>(v_);
    case Kind::Text: return std::get<QString>(v_).trimmed().toDouble();
    default: return 0.0;
    }
}

QString Value::toString() const
{
    switch (kind()) {
    case Kind::Int: return QString::number(std::get<qint64>(v_));
    case Kind::Float: {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, std::get<double>(v_));
        return QString::fromLatin1(buf, int(r.ptr - buf));
    }
    case Kind::Text: return std::get<QString>(v_);
    case Kind::Bytes: return QString::fromLatin1(std::get<QByteArray>(v_).toBase64());
    default: return {};
    }
}

const QString &Value::text() const
{
    // A static, so the returned reference stays valid when the cell holds another kind.
    static const QString empty;
    const QString *p = std::get_if<QString>(&v_);
    return p ? *p : empty;
}

const QByteArray &Value::bytes() const
{
    static const QByteArray empty;
    const QByteArray *p = std::get_if<QByteArray>(&v_);
    return p ? *p : empty;
}

} // namespace vx

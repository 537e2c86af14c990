/*
 * Turns values into text for three destinations with different conventions: SQL literals, XML
 * command values and select replies, the last also read back. An invalid date becomes NULL in SQL,
 * 30/12/1899 in XML and an empty text in a reply. Number and date layouts mostly come from the
 * Format.h routines.
 */
#include "platform/format/SqlValue.h"

#include "platform/format/Format.h"

#include <QStringList>

#include <charconv>
#include <cmath>

namespace vx {

QString sqlNumber(const Decimal& value) { return value.toString(); }

QString sqlNumber(double value)
{
    if (!std::isfinite(value))
        throw ConvertError(notANumberText(QStringLiteral("%1").arg(value)));
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Fixed notation can be long: the largest double has 309 digits and the smallest needs over
    // 320 decimals, so 512 leaves room.
    char buf[512];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return QString::fromLatin1(buf, res.ptr - buf);
}

QString sqlNumber(qint64 value) { return QString::number(value); }
QString sqlNumber(int value) { return QString::number(value); }

QString sqlDate(const QDate& value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    return u'\'' + formatDateTime(QStringLiteral("yyyymmdd"), value) + u'\'';
}

QString sqlPeriodEnd(const QDate& value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    // An inclusive upper bound reaching into the last day, where the bare date would stand for its
    // midnight.
    return u'\'' + formatDateTime(QStringLiteral("yyyymmdd"), value) + QStringLiteral(" 23:59:59'");
}

QString sqlDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    return u'\'' + formatDateTime(QStringLiteral("yyyymmdd hh:nn:ss"), value) + u'\'';
}

QString sqlText(const QString& value)
{
    QString out = value;
    out.replace(u'\'', QStringLiteral("''"));
    return u'\'' + out + u'\'';
}

QString padraoLike(const QString& typed)
{
    if (!typed.contains(u'%') && !typed.contains(u'_'))
        return sqlText(u'%' + typed + u'%');
    QString escaped = typed;
    // Backslashes go first; done later, this would double the ones added before % and _. Typed
    // a\b_ becomes a\\b\_.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("\\%"));
    escaped.replace(u'_', QStringLiteral("\\_"));
    return sqlText(u'%' + escaped + u'%') + QStringLiteral(" escape '\\'");
}

std::optional<QString> sqlNumberList(const QString& commaSeparated)
{
    QStringList numbers;
    for (const QString& part : commaSeparated.split(u',', Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only zero-length parts, so blank ones are skipped here: "7, ,12"
        // gives "7, 12".
        if (part.trimmed().isEmpty())
            continue;
        bool ok = false;
        const qint64 n = part.trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        // Written from the parsed value, not the typed text, so "007" comes out as 7.
        numbers << sqlNumber(n);
    }
    return numbers.join(QStringLiteral(", "));
}

// Limited to 15 significant digits by floatToStr, unlike replyText, which keeps the full decimal
// text.
QString xmlNumber(const Decimal& value) { return floatToStr(value); }
QString xmlNumber(double value) { return floatToStr(value); }

QString xmlDate(const QDateTime& value)
{
    return dateTimeToStr(value.isValid() ? value : zeroDateTime());
}

QString xmlDate(const QDate& value)
{
    return dateToStr(value.isValid() ? value : zeroDate());
}

QString replyText(const Decimal& value)
{
    QString s = value.toString();
    s.replace(u'.', u',');
    return s;
}

QString replyText(const QDateTime& value) { return value.isValid() ? dateTimeToStr(value) : QString(); }
QString replyText(const QDate& value) { return value.isValid() ? dateToStr(value) : QString(); }

std::optional<Decimal> replyDecimal(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return strToDecimal(text);
}

std::optional<qint64> replyInt(const QString& text)
{
    // Trimmed because strToInt accepts leading blanks but no trailing characters.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return strToInt(t);
}

std::optional<QDateTime> replyDateTime(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return strToDateTime(text);
}

std::optional<QDate> replyDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Parsed as date and time so that a reply carrying a time is accepted; "31/12/2016 10:05:00"
    // yields just the day.
    return strToDateTime(text).date();
}

} // namespace vx

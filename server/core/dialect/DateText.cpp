// Date texts as the original database read them, and the canonical stored form.
#include "server/core/dialect/DialectInternal.h"

#include <QDate>

namespace vx::sql::detail {

namespace {

// Reads exactly count ASCII digits into value, failing when the text is too short. value is
// overwritten even on failure, so it means nothing after a false.
bool digits(const QString &s, int from, int count, int &value)
{
    if (from + count > s.size())
        return false;
    value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = s[i];
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

// Reads 1-2 digit fields separated by sep starting at i; returns the number of fields.
int fields(const QString &s, int &i, QChar sep, int *out, int maxFields)
{
    int n = 0;
    while (n < maxFields) {
        int v = 0, len = 0;
        // Up to four digits a field, so that a year fits too; a fifth digit ends the field and is
        // left for the caller to refuse.
        while (i < s.size() && s[i].isDigit() && len < 4) {
            v = v * 10 + (s[i].unicode() - u'0');
            ++i;
            ++len;
        }
        // An empty field fails the whole read: "12:30:" gives -1, not 2.
        if (len == 0)
            return -1;
        out[n++] = v;
        // n already counts this field, so a separator after the last wanted field stays unread.
        if (i < s.size() && s[i] == sep && n < maxFields)
            ++i;
        else
            break;
    }
    return n;
}

// Needs at least hours and minutes, and must use up the text from i to its end. p changes on
// success alone, and then just in its time fields.
bool parseTime(const QString &s, int i, DateTimeParts &p)
{
    int f[3] = {0, 0, 0};
    const int n = fields(s, i, u':', f, 3);
    if (n < 2)
        return false;
    if (i < s.size() && (s[i] == u'.' || s[i] == u',')) { // fractions: storage keeps whole seconds
        ++i;
        while (i < s.size() && s[i].isDigit())
            ++i;
    }
    while (i < s.size() && s[i] == u' ')
        ++i;
    // 1 PM becomes 13 and 12 PM stays 12; below, 12 AM becomes 0. The marker must be the last two
    // characters of the text.
    if (i + 2 == s.size() && s.mid(i).compare(u"PM", Qt::CaseInsensitive) == 0) {
        if (f[0] < 12)
            f[0] += 12;
        i += 2;
    } else if (i + 2 == s.size() && s.mid(i).compare(u"AM", Qt::CaseInsensitive) == 0) {
        if (f[0] == 12)
            f[0] = 0;
        i += 2;
    }
    if (i != s.size())
        return false;
    // Checked after the AM/PM shift, so the range applies to the 24-hour value.
    if (f[0] > 23 || f[1] > 59 || f[2] > 59)
        return false;
    p.hour = f[0];
    p.minute = f[1];
    p.second = f[2];
    return true;
}

} // namespace

// Picks a layout by the look of the trimmed text, then reads whatever follows the date as a time.
// out is written on success alone, while *timeOnly is reset at the start.
bool parseDateText(const QString &raw, int style, DateTimeParts &out, bool *timeOnly)
{
    const QString s = raw.trimmed();
    DateTimeParts p;
    if (timeOnly)
        *timeOnly = false;
    if (s.isEmpty()) { // the original's zero date
        out = p;
        return true;
    }
    int i = 0;
    int y = 0, m = 0, d = 0;
    if (s.size() >= 8 && digits(s, 0, 8, y) && (s.size() == 8 || !s[8].isDigit())) {
        // yyyymmdd reads the same under every setting
        d = y % 100;
        // y still holds all eight digits here and must be cut last: 20240315 gives day 15, month
        // 3, then year 2024.
        m = (y / 100) % 100;
        y /= 10000;
        i = 8;
    } else if (s.size() >= 10 && digits(s, 0, 4, y) && (s[4] == u'-' || s[4] == u'/' || s[4] == u'.')) {
        const QChar sep = s[4];
        i = 5;
        int f[2];
        // Both separators must be the same: "2024-03/15" yields a single field and is refused.
        if (fields(s, i, sep, f, 2) != 2)
            return false;
        m = f[0];
        d = f[1];
        if (style == 0 || style == 120 || style == 121 || style == 23 || style == 126 || style == 102 || style == 111) {
            // ISO order
        } else {
            return false;
        }
    } else if (s.contains(u'/') || s.contains(u'.') || (s.contains(u'-') && !s.contains(u':'))) {
        int f[3];
        QChar sep = s.contains(u'/') ? QChar(u'/') : (s.contains(u'.') ? QChar(u'.') : QChar(u'-'));
        if (fields(s, i, sep, f, 3) != 3)
            return false;
        // Two-digit years turn at 50: 49 becomes 2049 and 50 becomes 1950.
        if (f[2] < 100)
            f[2] += f[2] < 50 ? 2000 : 1900;
        y = f[2];
        // The style decides the order: 03/04/2024 is 3 April under 103 and 4 March under 0 or 101.
        if (style == 103 || style == 104 || style == 105 || style == 3 || style == 4 || style == 5) {
            d = f[0];
            m = f[1];
        } else if (style == 0 || style == 101 || style == 110 || style == 1) {
            // The original server ran with us_english: month first.
            m = f[0];
            d = f[1];
        } else {
            return false;
        }
    } else if (s.contains(u':')) {
        // With no date in the text, the date fields keep the defaults of DateTimeParts, and
        // timeOnly lets the caller know.
        if (!parseTime(s, 0, p))
            return false;
        if (timeOnly)
            *timeOnly = true;
        out = p;
        return true;
    } else {
        return false;
    }
    // QDate catches impossible days such as 30 February; years before 1753 are refused as well.
    if (!QDate::isValid(y, m, d) || y < 1753)
        return false;
    p.year = y;
    p.month = m;
    p.day = d;
    // What follows the date must begin with a space or 'T' and be a complete time; a trailing 'T'
    // alone fails in parseTime().
    if (i < s.size()) {
        if (s[i] != u' ' && s[i] != u'T')
            return false;
        while (i < s.size() && (s[i] == u' ' || s[i] == u'T'))
            ++i;
        if (!parseTime(s, i, p))
            return false;
    }
    out = p;
    return true;
}

// Zero-padded, widest unit first, so for four-digit years the texts sort in time order: 2024-03-05
// 07:08:09.
QString formatCanonical(const DateTimeParts &p)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
    return QString::fromLatin1(buf);
}

QString formatTime(const DateTimeParts &p)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    return QString::fromLatin1(buf);
}

// Seconds counted from Julian day 0, with no time zone involved; fromSeconds() is the inverse. The
// parts must hold a valid date.
qint64 toSeconds(const DateTimeParts &p)
{
    const qint64 days = QDate(p.year, p.month, p.day).toJulianDay();
    return days * 86400 + p.hour * 3600 + p.minute * 60 + p.second;
}

DateTimeParts fromSeconds(qint64 s)
{
    qint64 days = s / 86400;
    qint64 rest = s % 86400;
    // C++ division truncates toward zero, so a negative count needs a step back: -1 gives day 0,
    // rest -1, corrected to day -1, rest 86399.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const QDate d = QDate::fromJulianDay(days);
    DateTimeParts p;
    p.year = d.year();
    p.month = d.month();
    p.day = d.day();
    p.hour = int(rest / 3600);
    p.minute = int(rest / 60 % 60);
    p.second = int(rest % 60);
    return p;
}

// Folds the accepted spellings of a date part into one name, ignoring case; an unknown word gives
// an empty text. Note that "m" is month and "n" minute, and that "y" is the day of the year.
QString canonicalDatePart(const QString &word)
{
    const QString w = word.toLower();
    if (w == u"year" || w == u"yy" || w == u"yyyy")
        return QStringLiteral("year");
    if (w == u"quarter" || w == u"qq" || w == u"q")
        return QStringLiteral("quarter");
    if (w == u"month" || w == u"mm" || w == u"m")
        return QStringLiteral("month");
    if (w == u"dayofyear" || w == u"dy" || w == u"y")
        return QStringLiteral("dayofyear");
    if (w == u"day" || w == u"dd" || w == u"d")
        return QStringLiteral("day");
    if (w == u"week" || w == u"wk" || w == u"ww")
        return QStringLiteral("week");
    if (w == u"weekday" || w == u"dw")
        return QStringLiteral("weekday");
    if (w == u"hour" || w == u"hh")
        return QStringLiteral("hour");
    if (w == u"minute" || w == u"mi" || w == u"n")
        return QStringLiteral("minute");
    if (w == u"second" || w == u"ss" || w == u"s")
        return QStringLiteral("second");
    return {};
}

// Accepts an optional sign, digits with an optional point, and an optional exponent, with blanks
// around them ignored.
bool isNumericText(const QString &raw)
{
    const QString s = raw.trimmed();
    int i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    int digitsSeen = 0;
    while (i < s.size() && s[i].isDigit()) {
        ++i;
        ++digitsSeen;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit()) {
            ++i;
            ++digitsSeen;
        }
    }
    // Digits on either side of the point are enough: "1." and ".5" pass, "." and the empty text do
    // not.
    if (digitsSeen == 0)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        // An exponent mark needs a digit after it, so "1e" and "1e+" are refused.
        if (i >= s.size() || !s[i].isDigit())
            return false;
        while (i < s.size() && s[i].isDigit())
            ++i;
    }
    return i == s.size();
}

} // namespace vx::sql::detail

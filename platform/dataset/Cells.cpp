/*
 * Converts column cells to and from the texts and values that enter and leave them. Writing goes
 * through writeValue for a Value and parseString for typed text; both share the small parsers at
 * the top, store by the column's type and then mark the row as set, or set it null. Reading goes
 * through readValue for canonical text (point, ISO dates), cellString for Brazilian text (comma,
 * day first), and dateOf and timeOf for Qt types. formatNumber and formatDateTime lay out values
 * by a display format and touch no column. The two writers refuse unreadable text by throwing
 * DataSetError.
 */
#include "platform/dataset/Cells.h"

#include "platform/format/Format.h"

#include <charconv>
#include <cmath>

namespace vx::detail {

namespace {

// Reads exactly count ASCII digits. A text too short or any other character gives false and leaves
// out as it was, so callers need no length check of their own.
bool digitsAt(QStringView s, int pos, int count, int &out)
{
    if (pos + count > s.size())
        return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const QChar ch = s[pos + i];
        if (ch < u'0' || ch > u'9')
            return false;
        v = v * 10 + (ch.unicode() - u'0');
    }
    out = v;
    return true;
}

// "hh:mm[:ss[.zzz]]" from pos to the end; ms of the day.
bool parseClock(QStringView s, qint64 &ms)
{
    s = s.trimmed();
    int h = 0, m = 0, sec = 0, z = 0;
    int colon = int(s.indexOf(u':'));
    // The hour may have one or two digits, so the place of the colon sets where the rest is read:
    // "9:05" has it at 1 and its minutes start at 2.
    if (colon < 1 || colon > 2 || !digitsAt(s, 0, colon, h))
        return false;
    if (!digitsAt(s, colon + 1, 2, m))
        return false;
    int pos = colon + 3;
    if (pos < s.size()) {
        if (s[pos] != u':' || !digitsAt(s, pos + 1, 2, sec))
            return false;
        pos += 3;
        if (pos < s.size()) {
            if (s[pos] != u'.' && s[pos] != u',')
                return false;
            int n = int(s.size()) - pos - 1;
            // Only the first three digits of the fraction count, the rest being dropped without
            // rounding: ".123456" gives 123.
            if (n < 1 || n > 9 || !digitsAt(s, pos + 1, std::min(n, 3), z))
                return false;
            // Scales a short fraction up to milliseconds: ".5" is read as 5 and becomes 500.
            for (int i = n; i < 3; ++i)
                z *= 10;
        }
    }
    if (h > 23 || m > 59 || sec > 59)
        return false;
    // For 01:02:03.5 this is ((1 * 60 + 2) * 60 + 3) * 1000 + 500 = 3723500. The product is taken
    // in 64 bits from its first factor on.
    ms = ((qint64(h) * 60 + m) * 60 + sec) * 1000 + z;
    return true;
}

// "yyyy-MM-dd" (canonical) or "d/M/yy[yy]" (Brazilian).
bool parseDay(QStringView s, qint64 &jd)
{
    int y = 0, m = 0, d = 0;
    if (s.size() == 10 && s[4] == u'-' && s[7] == u'-') {
        if (!digitsAt(s, 0, 4, y) || !digitsAt(s, 5, 2, m) || !digitsAt(s, 8, 2, d))
            return false;
    } else {
        const auto parts = s.split(u'/');
        if (parts.size() != 3)
            return false;
        bool ok1 = false, ok2 = false, ok3 = false;
        d = parts[0].toInt(&ok1);
        m = parts[1].toInt(&ok2);
        y = parts[2].toInt(&ok3);
        // The length is tested because the year's size decides its century below: 49 becomes 2049,
        // 50 becomes 1950, and a year of three or four digits is taken as written.
        if (!ok1 || !ok2 || !ok3 || parts[2].size() > 4)
            return false;
        if (parts[2].size() <= 2)
            y += y < 50 ? 2000 : 1900; // the two-digit year window of the original clients
    }
    const QDate date(y, m, d);
    // The parsers above check digits only; a day that the calendar lacks, such as 31/02, is
    // refused here.
    if (!date.isValid())
        return false;
    jd = date.toJulianDay();
    return true;
}

// Splits at the first space, or at the first T when there is no space, and gives one half to
// parseDay and the other to parseClock. A date alone succeeds with ms 0 and hasTime false.
// Trimming comes first, as a leading space would otherwise be taken for the separator.
bool parseDateTimeText(QStringView s, qint64 &jd, qint64 &ms, bool &hasTime)
{
    s = s.trimmed();
    hasTime = false;
    ms = 0;
    int sep = int(s.indexOf(u' '));
    if (sep < 0)
        sep = int(s.indexOf(u'T'));
    if (sep < 0)
        return parseDay(s, jd);
    if (!parseDay(s.left(sep), jd))
        return false;
    hasTime = true;
    return parseClock(s.mid(sep + 1), ms);
}

// Needs v from 0 to 99: each digit is made by adding to the character 0, so a larger or negative
// number would give other characters.
QString pad2(int v)
{
    QString r(2, u'0');
    r[0] = QChar(u'0' + v / 10);
    r[1] = QChar(u'0' + v % 10);
    return r;
}

QString isoDate(qint64 jd)
{
    return QDate::fromJulianDay(jd).toString(QStringLiteral("yyyy-MM-dd"));
}

// Milliseconds appear only when asked for and not zero, always as three digits: 5 ms past eight is
// 08:00:00.005. parseClock reads this form back.
QString isoTime(qint64 ms, bool withMs)
{
    const int s = int(ms / 1000);
    QString r = pad2(s / 3600) + u':' + pad2(s / 60 % 60) + u':' + pad2(s % 60);
    if (withMs && ms % 1000) {
        r += u'.';
        r += QString::number(ms % 1000).rightJustified(3, u'0');
    }
    return r;
}

// Gives the fewest digits that still read back as the same double, written out without an
// exponent: 0.1 stays 0.1, not 0.1000000000000000055. The buffer has room for the longest finite
// double in this form, a little over 300 characters.
QString shortestDouble(double v)
{
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec != std::errc())
        return QString::number(v, 'g', 17);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

QString withComma(QString s)
{
    s.replace(u'.', u',');
    return s;
}

// Ignores case and outer spaces, and takes Portuguese and English words as well as 1 and 0. The
// return value tells whether the text was understood; the answer itself is in out, left alone on
// failure.
bool parseBool(const QString &t, bool &out)
{
    const QString s = t.trimmed();
    // The words are compared through fromUtf8 because one of them has an accent.
    static const char *const yes[] = {"true", "t", "s", "sim", "y", "yes", "1"};
    static const char *const no[] = {"false", "f", "n", "não", "nao", "no", "0"};
    for (const char *w : yes)
        if (s.compare(QString::fromUtf8(w), Qt::CaseInsensitive) == 0) { out = true; return true; }
    for (const char *w : no)
        if (s.compare(QString::fromUtf8(w), Qt::CaseInsensitive) == 0) { out = false; return true; }
    return false;
}

// A text refused as a value of its kind, with the message the conversions give.
[[noreturn]] void invalid(const QString &text, QString (*message)(const QString &))
{
    // Does not return, so callers can go straight on to store their parsed value. The message is
    // built only here, when a text is really refused.
    throw DataSetError(message(text));
}

Decimal decimalFromDouble(double v, int scale)
{
    // Infinity and NaN have no decimal form, so they are refused before the conversion.
    if (!std::isfinite(v))
        throw DataSetError(notANumberText(QStringLiteral("%1").arg(v)));
    return Decimal::fromDouble(v, scale);
}

// Stores a number for both exact types: Currency as its raw integer in ints, BCD as a Decimal in
// decimals. The scale applies to BCD alone, and 0 or less keeps every digit. It marks the row
// itself, so its callers return at once instead of going on to their own markSet.
void setDecimalCell(Column &c, std::size_t r, const Decimal &d, int scale)
{
    if (c.type == FieldType::Currency)
        c.ints[r] = Currency::fromDecimal(d).raw();
    else
        c.decimals[r] = scale > 0 ? d.round(scale) : d;
    c.markSet(int(r));
}

} // namespace

// Tries the canonical form first, so a point without a comma is a decimal point: "1.234" is a
// little over one. Only a text that fails this is read as Brazilian. On failure out keeps its
// value.
bool parseLocaleDecimal(const QString &text, Decimal &out)
{
    if (auto canonical = Decimal::tryParse(text)) {
        out = *canonical;
        return true;
    }
    QString s = text.trimmed();
    if (s.startsWith(u'+'))
        s.remove(0, 1);
    // A comma shows that the points are thousands marks. They must go before the comma turns into
    // a point, or the two could not be told apart: "1.234,56" becomes "1234,56", then "1234.56".
    if (s.contains(u',')) {
        s.remove(u'.');
        s.replace(u',', u'.');
    }
    auto d = Decimal::tryParse(s);
    if (!d)
        return false;
    out = *d;
    return true;
}

// Stores a Value in the column's own form, whatever kind it came as. Each case converts before it
// assigns, so a value refused with DataSetError leaves the cell and its null mark as they were.
void writeValue(Column &c, int row, const Value &v)
{
    const auto r = std::size_t(row);
    if (v.isNull()) {
        c.setNull(row);
        return;
    }
    switch (c.type) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt:
    case FieldType::AutoInc:
        if (v.kind() == Value::Kind::Text) {
            bool ok = false;
            const qint64 n = v.text().trimmed().toLongLong(&ok);
            if (!ok)
                invalid(v.text(), notAnIntegerText);
            c.ints[r] = n;
        } else if (v.kind() == Value::Kind::Float) {
            // A fraction is cut off as the original fields did; a number beyond the whole
            // numbers is refused rather than stored as some other number.
            qint64 n = 0;
            if (!wholePart(v.toFloat(), n) || n == kNullInt)
                invalid(v.toString(), notAnIntegerText);
            c.ints[r] = n;
        } else {
            c.ints[r] = v.toInt();
        }
        break;
    case FieldType::Boolean:
        if (v.kind() == Value::Kind::Text) {
            bool b = false;
            if (!parseBool(v.text(), b))
                invalid(v.text(), notABooleanText);
            c.ints[r] = b ? 1 : 0;
        } else {
            c.ints[r] = v.toInt() != 0 ? 1 : 0;
        }
        break;
    case FieldType::Currency:
    case FieldType::BCD: {
        Decimal d;
        if (v.kind() == Value::Kind::Int)
            d = Decimal(v.toInt());
        else if (v.kind() == Value::Kind::Float)
            d = decimalFromDouble(v.toFloat(), 10);
        else if (!parseLocaleDecimal(v.toString(), d))
            invalid(v.toString(), notANumberText);
        // Scale 0 keeps the number unrounded; parseString, for typed text, passes on the scale it
        // was given.
        setDecimalCell(c, r, d, 0);
        return;
    }
    case FieldType::Float:
        if (v.kind() == Value::Kind::Text) {
            Decimal d;
            if (!parseLocaleDecimal(v.text(), d))
                invalid(v.text(), notANumberText);
            c.floats[r] = d.toDouble();
        } else {
            c.floats[r] = v.toFloat();
        }
        break;
    case FieldType::Date:
    case FieldType::DateTime: {
        qint64 jd = 0, ms = 0;
        bool hasTime = false;
        const QString &t = v.kind() == Value::Kind::Text ? v.text() : v.toString();
        if (!parseDateTimeText(t, jd, ms, hasTime))
            invalid(t, notADateText);
        // A Date keeps the Julian day and drops any time. A DateTime packs both in one integer,
        // one second past midnight being jd * kMsPerDay + 1000; the readers take it apart with /
        // and % by the same constant.
        c.ints[r] = c.type == FieldType::Date ? jd : jd * kMsPerDay + ms;
        break;
    }
    case FieldType::Time: {
        const QString t = v.toString().trimmed();
        qint64 ms = 0;
        // A time may come with a date before it, which is dropped: "1899-12-30 08:15" is read as
        // 08:15.
        const int sep = int(t.indexOf(u' '));
        if (!parseClock(sep >= 0 ? QStringView(t).mid(sep + 1) : QStringView(t), ms))
            invalid(t, notATimeText);
        c.ints[r] = ms;
        break;
    }
    case FieldType::Blob:
        c.bytes[r] = v.kind() == Value::Kind::Bytes ? v.bytes() : v.toString().toUtf8();
        break;
    default:
        if (v.kind() == Value::Kind::Text)
            c.texts[r] = v.text();
        else if (v.kind() == Value::Kind::Bytes)
            c.texts[r] = QString::fromUtf8(v.bytes());
        else
            c.texts[r] = v.toString();
        break;
    }
    // Currency and BCD do not get here, having been marked by setDecimalCell.
    c.markSet(int(r));
}

// Gives back a form that writeValue accepts. Currency and BCD leave as text rather than as a
// double, which could not hold every decimal fraction exactly.
Value readValue(const Column &c, int row)
{
    const auto r = std::size_t(row);
    if (c.isNull(row))
        return {};
    switch (c.type) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt:
    case FieldType::AutoInc: case FieldType::Boolean:
        return Value(c.ints[r]);
    case FieldType::Currency: return Value(Currency::fromRaw(c.ints[r]).toString());
    case FieldType::BCD: return Value(c.decimals[r].toString());
    case FieldType::Float: return Value(c.floats[r]);
    case FieldType::Date: return Value(isoDate(c.ints[r]));
    case FieldType::Time: return Value(isoTime(c.ints[r], true));
    case FieldType::DateTime: {
        const qint64 v = c.ints[r];
        // The time is written even at midnight, as 00:00:00, unlike in cellString.
        return Value(isoDate(v / kMsPerDay) + u' ' + isoTime(v % kMsPerDay, true));
    }
    case FieldType::Blob: return Value(c.bytes[r]);
    default: return Value(c.texts[r]);
    }
}

// Number as text with a point, the form formatNumber takes as canonical. It does not look at the
// null mark, so test isNull first: a null row would give whatever its slot holds.
QString numberText(const Column &c, int row)
{
    const auto r = std::size_t(row);
    switch (c.storage) {
    case Storage::Int:
        if (c.type == FieldType::Currency)
            return Currency::fromRaw(c.ints[r]).toString();
        return QString::number(c.ints[r]);
    case Storage::Float: return shortestDouble(c.floats[r]);
    case Storage::Decimal: return c.decimals[r].toString();
    case Storage::Text: return c.texts[r];
    case Storage::Bytes: return {};
    }
    return {};
}

QString dateText(qint64 jd)
{
    int y = 0, m = 0, d = 0;
    QDate::fromJulianDay(jd).getDate(&y, &m, &d);
    return pad2(d) + u'/' + pad2(m) + u'/' + QString::number(y).rightJustified(4, u'0');
}

QString timeText(qint64 ms) { return isoTime(ms, false); }

QDate dateOf(const Column &c, int row)
{
    const auto r = std::size_t(row);
    if (c.isNull(row))
        return {};
    if (c.type == FieldType::Date)
        return QDate::fromJulianDay(c.ints[r]);
    if (c.type == FieldType::DateTime)
        return QDate::fromJulianDay(c.ints[r] / kMsPerDay);
    // A time has no day of its own, so a fixed valid one is returned; formatDateTime can then use
    // it to look up day and month names.
    if (c.type == FieldType::Time)
        return QDate(1899, 12, 30);
    return {};
}

QTime timeOf(const Column &c, int row)
{
    const auto r = std::size_t(row);
    if (c.isNull(row))
        return {};
    if (c.type == FieldType::Time)
        return QTime::fromMSecsSinceStartOfDay(int(c.ints[r]));
    if (c.type == FieldType::DateTime)
        return QTime::fromMSecsSinceStartOfDay(int(c.ints[r] % kMsPerDay));
    // Midnight rather than a null time, so that hour and minute codes print zeros for a column
    // that has only a date.
    return QTime(0, 0);
}

// The cell as a user reads it; null gives an empty text. Times lose their milliseconds here, so
// this text may hold less than the cell does.
QString cellString(const Column &c, int row)
{
    const auto r = std::size_t(row);
    if (c.isNull(row))
        return {};
    switch (c.type) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt:
    case FieldType::AutoInc:
        return QString::number(c.ints[r]);
    case FieldType::Boolean: return c.ints[r] ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Currency: return withComma(Currency::fromRaw(c.ints[r]).toString());
    case FieldType::BCD: return withComma(c.decimals[r].toString());
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 shows as 0,3 and
    // not 0,30000000000000004.
    case FieldType::Float: return withComma(QString::number(c.floats[r], 'g', 15));
    case FieldType::Date: return dateText(c.ints[r]);
    case FieldType::Time: return timeText(c.ints[r]);
    case FieldType::DateTime: {
        const qint64 v = c.ints[r];
        // As the original clients print date-times: the time only when there is one.
        if (v % kMsPerDay == 0)
            return dateText(v / kMsPerDay);
        return dateText(v / kMsPerDay) + u' ' + timeText(v % kMsPerDay);
    }
    case FieldType::Blob: return QString::fromUtf8(c.bytes[r]);
    default: return c.texts[r];
    }
}

// Stores text typed by a user. For types not kept as text or bytes, blank input means null; for
// the others it is stored as it is, outer spaces included. Refusals throw before the cell is
// changed and quote the text as typed, not trimmed.
void parseString(Column &c, int row, const QString &text, const QString &fieldName, int size,
                 int scale)
{
    const auto r = std::size_t(row);
    const QString t = text.trimmed();
    const bool textual = c.storage == Storage::Text || c.storage == Storage::Bytes;
    if (!textual && t.isEmpty()) {
        c.setNull(row);
        return;
    }
    switch (c.type) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt:
    case FieldType::AutoInc: {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        if (!ok)
            invalid(text, notAnIntegerText);
        c.ints[r] = n;
        break;
    }
    case FieldType::Boolean: {
        bool b = false;
        if (!parseBool(t, b))
            invalid(text, notABooleanText);
        c.ints[r] = b ? 1 : 0;
        break;
    }
    case FieldType::Currency: case FieldType::BCD: {
        Decimal d;
        if (!parseLocaleDecimal(t, d))
            invalid(text, notANumberText);
        setDecimalCell(c, r, d, scale);
        return;
    }
    case FieldType::Float: {
        Decimal d;
        if (!parseLocaleDecimal(t, d))
            invalid(text, notANumberText);
        c.floats[r] = d.toDouble();
        break;
    }
    case FieldType::Date: case FieldType::DateTime: {
        qint64 jd = 0, ms = 0;
        bool hasTime = false;
        if (!parseDateTimeText(t, jd, ms, hasTime))
            invalid(text, notADateText);
        c.ints[r] = c.type == FieldType::Date ? jd : jd * kMsPerDay + ms;
        break;
    }
    case FieldType::Time: {
        qint64 ms = 0;
        if (!parseClock(t, ms))
            invalid(text, notATimeText);
        c.ints[r] = ms;
        break;
    }
    case FieldType::Blob:
        c.bytes[r] = text.toUtf8();
        break;
    default:
        // String fields keep at most their size, as the original datasets did.
        c.texts[r] = (size > 0 && c.type != FieldType::Memo && text.size() > size)
                         ? text.left(size) : text;
        break;
    }
    c.markSet(int(r));
    Q_UNUSED(fieldName);
}

// ---- display formats ----

namespace {

// One section of a number format, taken apart by parseSection and applied by layoutNumber.
// "#,##0.00" gives intMin 1, decMin 2, decMax 2 and thousands set.
struct NumberSection {
    QString prefix, suffix;
    // Integer digits shown at least, padded with zeros; at 0 a lone zero before the comma is left
    // out.
    int intMin = 0;
    // Decimals from decMin up to decMax are shown only as far as they are not trailing zeros:
    // "0.0#" has 1 and 2.
    int decMin = 0;
    int decMax = 0;
    bool thousands = false;
    bool hasDigits = false;
};

// Cuts a format at its semicolons, except those inside quotes. The quotes stay in the pieces
// because parseSection still needs them to tell literal text from digit marks. There is at least
// one piece, even for an empty format, so the caller may use the first without a test.
QStringList splitSections(const QString &f)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar ch : f) {
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            cur += ch;
        } else if (ch == u'"' || ch == u'\'') {
            quote = ch;
            cur += ch;
        } else if (ch == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out << cur;
    return out;
}

// Literal text gathers in pendingLiteral until its place is known: before the first digit mark it
// is the prefix, after the last one the suffix, and between two marks it is dropped. A percent
// sign is literal too and scales nothing: 12 under "0%" gives 12%.
NumberSection parseSection(const QString &f)
{
    NumberSection s;
    bool inDecimals = false;
    bool seenDigit = false;
    QString pendingLiteral;
    QChar quote;
    for (QChar ch : f) {
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            else
                pendingLiteral += ch;
            continue;
        }
        if (ch == u'"' || ch == u'\'') {
            quote = ch;
            continue;
        }
        if (ch == u'0' || ch == u'#') {
            if (!seenDigit) {
                s.prefix = pendingLiteral;
            }
            pendingLiteral.clear();
            seenDigit = true;
            if (inDecimals) {
                ++s.decMax;
                if (ch == u'0')
                    s.decMin = s.decMax;
            } else if (ch == u'0') {
                ++s.intMin;
            }
        } else if (ch == u'.' && !inDecimals) {
            // A point may open the number, as in ".00", and then ends the prefix just as a digit
            // mark does.
            if (!seenDigit)
                s.prefix = pendingLiteral, pendingLiteral.clear(), seenDigit = true;
            inDecimals = true;
        } else if (ch == u',' && !inDecimals && seenDigit) {
            s.thousands = true;
        } else {
            pendingLiteral += ch;
        }
    }
    if (seenDigit)
        s.suffix = pendingLiteral;
    else
        s.prefix = pendingLiteral;
    s.hasDigits = seenDigit;
    return s;
}

// Lays out a number without its sign, which the caller adds; a minus here would be counted as a
// digit when grouping. 1234.56 under "#,##0.00" splits into 1234 and 56 and comes out as 1.234,56.
QString layoutNumber(const Decimal &absValue, const NumberSection &s)
{
    QString digits = absValue.round(s.decMax).toString(s.decMax);
    QString intPart = digits, frac;
    const int dot = int(digits.indexOf(u'.'));
    if (dot >= 0) {
        intPart = digits.left(dot);
        frac = digits.mid(dot + 1);
    }
    while (frac.size() > s.decMin && frac.endsWith(u'0'))
        frac.chop(1);
    // Under "#.00" the value 0.25 shows as ",25".
    if (intPart == QLatin1String("0") && s.intMin == 0)
        intPart.clear();
    // Padding comes before grouping so that added zeros are grouped too: 7 under "0,000" becomes
    // 0007, then 0.007.
    while (intPart.size() < s.intMin)
        intPart.prepend(u'0');
    if (s.thousands && intPart.size() > 3) {
        QString g;
        const int n = int(intPart.size());
        for (int i = 0; i < n; ++i) {
            // A point goes in wherever a multiple of three digits is left: with four digits,
            // before the second.
            if (i > 0 && (n - i) % 3 == 0)
                g += u'.';
            g += intPart[i];
        }
        intPart = g;
    }
    QString r = s.prefix + intPart;
    if (!frac.isEmpty())
        r += u',' + frac;
    return r + s.suffix;
}

} // namespace

// Sections are for positive, negative and zero numbers, in that order. An empty or absent one
// falls back to the first: under "0;;zero", -5 gives -5 and 0 gives zero.
QString formatNumber(const QString &canonical, const QString &format)
{
    auto parsed = Decimal::tryParse(canonical);
    if (!parsed)
        return canonical; // out of the exact range (huge floats): shown as they are
    const Decimal value = *parsed;
    const QStringList sections = splitSections(format);
    const NumberSection first = parseSection(sections[0]);
    if (!first.hasDigits && sections.size() == 1)
        return first.prefix;
    // Zero is judged after rounding to the first section's decimals, so -0.004 under "0.00" counts
    // as zero and shows 0,00 without a minus.
    const bool isZero = value.abs().round(first.decMax).isZero();
    if (isZero && sections.size() >= 3 && !sections[2].isEmpty()) {
        const NumberSection z = parseSection(sections[2]);
        return z.hasDigits ? layoutNumber(Decimal(), z) : z.prefix;
    }
    if (value.isNegative() && sections.size() >= 2 && !sections[1].isEmpty()) {
        const NumberSection n = parseSection(sections[1]);
        // The negative section gets the bare amount, as its own text shows the sign: -3.25 under
        // "0.00;(0.00)" gives (3,25).
        return n.hasDigits ? layoutNumber(value.abs(), n) : n.prefix;
    }
    QString r = layoutNumber(value.abs(), first);
    if (value.isNegative() && !isZero)
        r.prepend(u'-');
    return r;
}

// Walks the format in runs of one letter, case ignored, the run's length choosing the form: d, dd,
// ddd and dddd give 5, 05, short and long day name. Needs a valid date and time for the codes
// used, since names are looked up by day and month number.
QString formatDateTime(const QDate &date, const QTime &time, const QString &format)
{
    static const char *const shortMonths[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                              "jul", "ago", "set", "out", "nov", "dez"};
    static const char *const longMonths[] = {"janeiro", "fevereiro", "março", "abril", "maio",
                                             "junho", "julho", "agosto", "setembro", "outubro",
                                             "novembro", "dezembro"};
    // Starts on Monday, to match QDate::dayOfWeek, which counts from 1 there.
    static const char *const shortDays[] = {"seg", "ter", "qua", "qui", "sex", "sáb", "dom"};
    static const char *const longDays[] = {"segunda-feira", "terça-feira", "quarta-feira",
                                           "quinta-feira", "sexta-feira", "sábado", "domingo"};
    QString out;
    const int n = int(format.size());
    bool lastWasHour = false;
    for (int i = 0; i < n;) {
        const QChar ch = format[i];
        if (ch == u'"' || ch == u'\'') {
            const int end = int(format.indexOf(ch, i + 1));
            // A quote left open takes the rest of the format as literal text.
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        const QChar lc = ch.toLower();
        int run = 1;
        while (i + run < n && format[i + run].toLower() == lc)
            ++run;
        // Must be tested before the switch, which would copy the a and read the m as a month.
        if (lc == u'a' && format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        switch (lc.unicode()) {
        case u'c':
            out += dateText(date.toJulianDay());
            if (time.isValid() && time.msecsSinceStartOfDay() != 0)
                out += u' ' + timeText(time.msecsSinceStartOfDay());
            break;
        case u'd':
            if (run == 1) out += QString::number(date.day());
            else if (run == 2) out += pad2(date.day());
            else if (run == 3) out += QString::fromUtf8(shortDays[date.dayOfWeek() - 1]);
            else if (run == 4) out += QString::fromUtf8(longDays[date.dayOfWeek() - 1]);
            else out += dateText(date.toJulianDay());
            break;
        case u'm':
            // An m after an hour means minutes, otherwise the month: in "dd/mm hh:mm" the first is
            // the month, the second the minutes. Three or more are a month name even after an
            // hour.
            if (lastWasHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : pad2(time.minute());
            } else if (run == 1) out += QString::number(date.month());
            else if (run == 2) out += pad2(date.month());
            else if (run == 3) out += QString::fromUtf8(shortMonths[date.month() - 1]);
            else out += QString::fromUtf8(longMonths[date.month() - 1]);
            break;
        case u'y':
            out += run <= 2 ? pad2(date.year() % 100)
                            : QString::number(date.year()).rightJustified(4, u'0');
            break;
        case u'h': out += run == 1 ? QString::number(time.hour()) : pad2(time.hour()); break;
        case u'n': out += run == 1 ? QString::number(time.minute()) : pad2(time.minute()); break;
        case u's': out += run == 1 ? QString::number(time.second()) : pad2(time.second()); break;
        case u'z':
            out += run >= 3 ? QString::number(time.msec()).rightJustified(3, u'0')
                            : QString::number(time.msec());
            break;
        case u't':
            out += timeText(time.msecsSinceStartOfDay());
            break;
        default:
            out += QString(run, ch);
            break;
        }
        // Only another letter code ends the hour's hold; the colon in "hh:mm" and quoted text, as
        // in "h'h'mm", leave it in force.
        if (lc == u'h')
            lastWasHour = true;
        else if (lc.isLetter())
            lastWasHour = false;
        i += run;
    }
    return out;
}

} // namespace vx::detail

#include "platform/format/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vx {

ConvertError::ConvertError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

QString notANumberText(const QString& text) { return QStringLiteral("'%1' não é um número válido").arg(text); }
QString notAnIntegerText(const QString& text) { return QStringLiteral("'%1' não é um número inteiro válido").arg(text); }
QString notADateText(const QString& text) { return QStringLiteral("'%1' não é uma data válida").arg(text); }
QString notATimeText(const QString& text) { return QStringLiteral("'%1' não é uma hora válida").arg(text); }
QString notADateTimeText(const QString& text) { return QStringLiteral("'%1' não é uma data e hora válida").arg(text); }
QString notABooleanText(const QString& text) { return QStringLiteral("'%1' não é um valor Sim ou Não válido").arg(text); }

namespace {

[[noreturn]] void notFloat(const QString& text) { throw ConvertError(notANumberText(text)); }
[[noreturn]] void notInteger(const QString& text) { throw ConvertError(notAnIntegerText(text)); }
[[noreturn]] void notDate(const QString& text) { throw ConvertError(notADateText(text)); }
[[noreturn]] void notTime(const QString& text) { throw ConvertError(notATimeText(text)); }
[[noreturn]] void notDateTime(const QString& text) { throw ConvertError(notADateTimeText(text)); }

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QChar asciiUpper(QChar c) { return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c; }

// ---- general float form ----

// value = 0.d1d2d3... x 10^(exponent+1), i.e. d1 is the digit of 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    int exponent = 0;
};

DecimalDigits digitsOf(double v)
{
    DecimalDigits d;
    if (v == 0)
        return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string s(buf, res.ptr); // "-1.2345e+06"
    size_t i = 0;
    if (s[i] == '-') {
        d.negative = true;
        ++i;
    }
    const size_t e = s.find('e');
    for (; i < e; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    d.exponent = std::stoi(s.substr(e + 1));
    return d;
}

DecimalDigits digitsOf(const Decimal& v)
{
    DecimalDigits d;
    const Decimal n = v.normalized();
    if (n.isZero())
        return d;
    d.negative = n.isNegative();
    std::string text = n.abs().toString().toStdString(); // "123.45" or "0.0012"
    const size_t point = text.find('.');
    const std::string intPart = point == std::string::npos ? text : text.substr(0, point);
    const std::string frac = point == std::string::npos ? std::string() : text.substr(point + 1);
    std::string all = (intPart == "0" ? std::string() : intPart) + frac;
    int exponent = intPart == "0" ? -1 : int(intPart.size()) - 1;
    size_t lead = 0;
    while (lead < all.size() && all[lead] == '0')
        ++lead;
    if (intPart == "0")
        exponent -= int(lead);
    d.digits = all.substr(lead);
    d.exponent = exponent;
    return d;
}

QString generalForm(DecimalDigits d)
{
    constexpr size_t Precision = 15;
    if (d.digits.size() > Precision) {
        const bool up = d.digits[Precision] >= '5';
        d.digits.resize(Precision);
        if (up) {
            int i = int(Precision) - 1;
            while (i >= 0 && d.digits[size_t(i)] == '9') {
                d.digits[size_t(i)] = '0';
                --i;
            }
            if (i < 0) {
                d.digits.insert(d.digits.begin(), '1');
                d.digits.pop_back();
                ++d.exponent;
            } else {
                ++d.digits[size_t(i)];
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        return QStringLiteral("0");

    std::string out = d.negative ? "-" : "";
    if (d.exponent >= int(Precision) || d.exponent < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += ',' + d.digits.substr(1);
        out += 'E' + std::to_string(d.exponent);
    } else if (d.exponent >= 0) {
        const size_t intLen = size_t(d.exponent) + 1;
        std::string digits = d.digits;
        if (digits.size() < intLen)
            digits.append(intLen - digits.size(), '0');
        out += digits.substr(0, intLen);
        if (digits.size() > intLen)
            out += ',' + digits.substr(intLen);
    } else {
        out += "0," + std::string(size_t(-d.exponent - 1), '0') + d.digits;
    }
    return QString::fromStdString(out);
}

// ---- text to number ----

struct NumberText {
    bool negative = false;
    QString intDigits;
    QString fracDigits;
    int exponent = 0;
};

// Sign, digits, optional decimal comma and digits, optional exponent; blanks around.
bool parseNumber(const QString& text, NumberText& n)
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        n.negative = s[i] == u'-';
        ++i;
    }
    while (i < s.size() && isDigit(s[i]))
        n.intDigits += s[i++];
    if (i < s.size() && s[i] == u',') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            n.fracDigits += s[i++];
    }
    if (n.intDigits.isEmpty() && n.fracDigits.isEmpty())
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negExp = false;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
            negExp = s[i] == u'-';
            ++i;
        }
        const qsizetype start = i;
        long long exp = 0;
        while (i < s.size() && isDigit(s[i])) {
            exp = std::min<long long>(exp * 10 + (s[i].unicode() - u'0'), 100000);
            ++i;
        }
        if (i == start)
            return false;
        n.exponent = int(negExp ? -exp : exp);
    }
    return i == s.size();
}

// ---- date and time names and scanners ----

const std::array<const char16_t*, 12> kLongMonths = {u"janeiro", u"fevereiro", u"março",    u"abril",
                                                     u"maio",    u"junho",     u"julho",    u"agosto",
                                                     u"setembro", u"outubro",  u"novembro", u"dezembro"};
const std::array<const char16_t*, 12> kShortMonths = {u"jan", u"fev", u"mar", u"abr", u"mai", u"jun",
                                                      u"jul", u"ago", u"set", u"out", u"nov", u"dez"};
// Sunday first.
const std::array<const char16_t*, 7> kLongDays = {u"domingo",      u"segunda-feira", u"terça-feira", u"quarta-feira",
                                                  u"quinta-feira", u"sexta-feira",   u"sábado"};
const std::array<const char16_t*, 7> kShortDays = {u"dom", u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb"};

const QString kShortDateFormat = QStringLiteral("dd/mm/yyyy");
const QString kLongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
const QString kShortTimeFormat = QStringLiteral("hh:nn");
const QString kLongTimeFormat = QStringLiteral("hh:nn:ss");

QString pad(int v, int width) { return QString::number(v).rightJustified(width, u'0'); }

bool hasAmPm(const QString& p)
{
    QChar quote;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        const QStringView rest = QStringView(p).mid(i);
        if (rest.startsWith(u"am/pm", Qt::CaseInsensitive) || rest.startsWith(u"a/p", Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void appendDateTime(QString& out, const QString& p, const QDate& date, const QTime& time, int depth)
{
    const bool twelveHour = hasAmPm(p);
    QChar lastToken = u' ';
    qsizetype i = 0;
    auto runLength = [&](QChar upper) {
        qsizetype n = 0;
        while (i + n < p.size() && asciiUpper(p[i + n]) == upper)
            ++n;
        return n;
    };
    while (i < p.size()) {
        const QChar c = p[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = p.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? p.size() : end;
            out += QStringView(p).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        QChar token = asciiUpper(c);
        if (token >= u'A' && token <= u'Z') {
            if (token == u'M' && lastToken == u'H')
                token = u'N';
            lastToken = token;
        }
        switch (token.unicode()) {
        case u'Y': {
            const qsizetype n = runLength(u'Y');
            out += n <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4);
            i += n;
            break;
        }
        case u'M': {
            const qsizetype n = runLength(u'M');
            if (n == 1)
                out += QString::number(date.month());
            else if (n == 2)
                out += pad(date.month(), 2);
            else if (n == 3)
                out += QString::fromUtf16(kShortMonths[size_t(date.month() - 1)]);
            else
                out += QString::fromUtf16(kLongMonths[size_t(date.month() - 1)]);
            i += n;
            break;
        }
        case u'N': {
            // Minutes written as "n" or as "m" after an hour token; the run is of the
            // character actually written.
            const qsizetype n = runLength(asciiUpper(c));
            out += n == 1 ? QString::number(time.minute()) : pad(time.minute(), 2);
            i += n;
            break;
        }
        case u'D': {
            const qsizetype n = runLength(u'D');
            const size_t dow = size_t(date.dayOfWeek() % 7); // Qt: Monday 1 .. Sunday 7
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += pad(date.day(), 2);
            else if (n == 3)
                out += QString::fromUtf16(kShortDays[dow]);
            else if (n == 4)
                out += QString::fromUtf16(kLongDays[dow]);
            else if (depth < 2)
                appendDateTime(out, n == 5 ? kShortDateFormat : kLongDateFormat, date, time, depth + 1);
            i += n;
            break;
        }
        case u'H': {
            const qsizetype n = runLength(u'H');
            int h = time.hour();
            if (twelveHour) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n == 1 ? QString::number(h) : pad(h, 2);
            i += n;
            break;
        }
        case u'S': {
            const qsizetype n = runLength(u'S');
            out += n == 1 ? QString::number(time.second()) : pad(time.second(), 2);
            i += n;
            break;
        }
        case u'Z': {
            const qsizetype n = runLength(u'Z');
            out += n == 1 ? QString::number(time.msec()) : pad(time.msec(), 3);
            i += n;
            break;
        }
        case u'T': {
            const qsizetype n = runLength(u'T');
            if (depth < 2)
                appendDateTime(out, n == 1 ? kShortTimeFormat : kLongTimeFormat, date, time, depth + 1);
            i += n;
            break;
        }
        case u'C': {
            if (depth < 2) {
                appendDateTime(out, kShortDateFormat, date, time, depth + 1);
                if (time.msecsSinceStartOfDay() != 0) {
                    out += u' ';
                    appendDateTime(out, kLongTimeFormat, date, time, depth + 1);
                }
            }
            ++i;
            break;
        }
        case u'A': {
            const QStringView rest = QStringView(p).mid(i);
            const bool pm = time.hour() >= 12;
            if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
                const QStringView word = pm ? rest.mid(3, 2) : rest.mid(0, 2);
                out += word;
                i += 5;
            } else if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
                out += pm ? rest[2] : rest[0];
                i += 3;
            } else if (rest.startsWith(u"ampm", Qt::CaseInsensitive)) {
                out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
                i += 4;
            } else {
                out += c;
                ++i;
            }
            break;
        }
        default:
            out += c; // '/' and ':' are already the Brazilian separators
            ++i;
            break;
        }
    }
}

// Reads an unsigned decimal number at s[i]; digits counts the characters read.
bool readNumber(QStringView s, qsizetype& i, int& value, int& digits)
{
    value = 0;
    digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        if (digits >= 9)
            return false;
        value = value * 10 + (s[i].unicode() - u'0');
        ++digits;
        ++i;
    }
    return digits > 0;
}

void skipBlanks(QStringView s, qsizetype& i)
{
    while (i < s.size() && isBlank(s[i]))
        ++i;
}

bool scanDate(QStringView s, qsizetype& i, int currentYear, QDate& out)
{
    int parts[3] = {0, 0, 0};
    int yearDigits = 0;
    int count = 0;
    for (; count < 3; ++count) {
        if (count > 0) {
            if (i >= s.size() || s[i] != u'/')
                break;
            ++i;
        }
        int digits = 0;
        if (!readNumber(s, i, parts[count], digits))
            return false;
        if (count == 2)
            yearDigits = digits;
    }
    if (count < 2)
        return false;
    int year = currentYear;
    if (count == 3) {
        year = parts[2];
        if (yearDigits <= 2)
            year = expandTwoDigitYear(year, currentYear);
    }
    const QDate d(year, parts[1], parts[0]);
    if (!d.isValid() || year < 1 || year > 9999)
        return false;
    out = d;
    return true;
}

bool scanTime(QStringView s, qsizetype& i, QTime& out)
{
    int h = 0, m = 0, sec = 0, ms = 0, digits = 0;
    if (!readNumber(s, i, h, digits))
        return false;
    if (i < s.size() && s[i] == u':') {
        ++i;
        if (!readNumber(s, i, m, digits))
            return false;
        if (i < s.size() && s[i] == u':') {
            ++i;
            if (!readNumber(s, i, sec, digits))
                return false;
            if (i < s.size() && s[i] == u'.') {
                ++i;
                if (!readNumber(s, i, ms, digits) || digits > 3)
                    return false;
                while (digits++ < 3)
                    ms *= 10;
            }
        }
    }
    qsizetype j = i;
    skipBlanks(s, j);
    const QStringView rest = s.mid(j);
    int ampm = 0;
    if (rest.startsWith(u"am", Qt::CaseInsensitive) || rest.startsWith(u"pm", Qt::CaseInsensitive)) {
        ampm = asciiUpper(rest[0]) == u'A' ? 1 : 2;
        i = j + 2;
    } else if (rest.startsWith(u"a", Qt::CaseInsensitive) || rest.startsWith(u"p", Qt::CaseInsensitive)) {
        ampm = asciiUpper(rest[0]) == u'A' ? 1 : 2;
        i = j + 1;
    }
    if (ampm != 0) {
        if (h < 1 || h > 12)
            return false;
        h = (h % 12) + (ampm == 2 ? 12 : 0);
    }
    if (h > 23 || m > 59 || sec > 59 || ms > 999)
        return false;
    out = QTime(h, m, sec, ms);
    return true;
}

} // namespace

// ---- numbers ----

QString formatFloat(const QString& pattern, const Decimal& value)
{
    if (pattern.isEmpty())
        return floatToStr(value);
    // Split into sections at ';' outside quotes.
    QStringList sections;
    {
        QString cur;
        QChar quote;
        for (const QChar c : pattern) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u';') {
                sections << cur;
                cur.clear();
                continue;
            }
            cur += c;
        }
        sections << cur;
    }

    struct Layout {
        int intPlaceholders = 0;
        int minInt = 0;
        int maxDec = 0;
        int minDec = 0;
        bool thousands = false;
        bool hasPoint = false;
    };
    auto analyse = [](const QString& sec) {
        Layout l;
        QChar quote;
        int firstZero = -1;
        for (const QChar c : sec) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'0' || c == u'#') {
                if (l.hasPoint) {
                    ++l.maxDec;
                    if (c == u'0')
                        l.minDec = l.maxDec;
                } else {
                    if (c == u'0' && firstZero < 0)
                        firstZero = l.intPlaceholders;
                    ++l.intPlaceholders;
                }
            } else if (c == u'.') {
                l.hasPoint = true;
            } else if (c == u',') {
                l.thousands = true;
            }
        }
        l.minInt = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;
        return l;
    };

    auto render = [&](const QString& sec, const Decimal& magnitude) {
        const Layout l = analyse(sec);
        const Decimal rounded = magnitude.round(l.maxDec, Rounding::HalfUp);
        const QString text = rounded.toString(l.maxDec); // "1234.50"
        const qsizetype point = text.indexOf(u'.');
        QString intStr = point < 0 ? text : text.left(point);
        QString fracStr = point < 0 ? QString() : text.mid(point + 1);
        if (intStr == u"0")
            intStr.clear();
        if (intStr.size() < l.minInt)
            intStr = intStr.rightJustified(l.minInt, u'0');
        while (fracStr.size() > l.minDec && fracStr.endsWith(u'0'))
            fracStr.chop(1);

        const qsizetype len = intStr.size();
        QString out;
        auto emitDigit = [&](qsizetype idx) {
            out += intStr[idx];
            const qsizetype remaining = len - 1 - idx;
            if (l.thousands && remaining > 0 && remaining % 3 == 0)
                out += u'.';
        };
        int intSeen = 0, decSeen = 0;
        bool afterPoint = false;
        QChar quote;
        for (const QChar c : sec) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    out += c;
                continue;
            }
            if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'0' || c == u'#') {
                if (!afterPoint) {
                    // Digits align to the right of the placeholders; the first one also
                    // takes every digit the pattern has no room for.
                    const int p = intSeen++;
                    const qsizetype hi = len - l.intPlaceholders + p;
                    const qsizetype lo = p == 0 ? 0 : hi;
                    for (qsizetype idx = std::max<qsizetype>(lo, 0); idx <= hi; ++idx)
                        emitDigit(idx);
                } else {
                    const int j = decSeen++;
                    if (j < fracStr.size())
                        out += fracStr[j];
                }
            } else if (c == u'.') {
                if (!afterPoint) {
                    afterPoint = true;
                    if (l.intPlaceholders == 0)
                        for (qsizetype idx = 0; idx < len; ++idx)
                            emitDigit(idx);
                    if (!fracStr.isEmpty())
                        out += u',';
                }
            } else if (c != u',') {
                out += c;
            }
        }
        return std::pair{out, rounded.isZero()};
    };

    const QString positive = sections.value(0);
    const QString negative = sections.size() > 1 ? sections[1] : QString();
    const QString zero = sections.size() > 2 ? sections[2] : QString();

    const Decimal magnitude = value.abs();
    const bool roundsToZero = magnitude.round(analyse(positive).maxDec, Rounding::HalfUp).isZero();
    if (roundsToZero)
        return render(zero.isEmpty() ? positive : zero, Decimal(0)).first;
    if (value.isNegative()) {
        if (!negative.isEmpty())
            return render(negative, magnitude).first;
        return u'-' + render(positive, magnitude).first;
    }
    return render(positive, magnitude).first;
}

QString formatFloat(const QString& pattern, double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e18)
        return floatToStr(value);
    return formatFloat(pattern, Decimal::fromDouble(value, Decimal::MaxScale));
}

QString floatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return generalForm(digitsOf(value));
}

QString floatToStr(const Decimal& value) { return generalForm(digitsOf(value)); }

Decimal strToDecimal(const QString& text)
{
    NumberText n;
    if (!parseNumber(text, n))
        notFloat(text);
    const QString digits = n.intDigits + n.fracDigits;
    bool allZero = true;
    for (const QChar c : digits)
        allZero = allZero && c == u'0';
    if (allZero)
        return Decimal(0);
    const long long pos = static_cast<long long>(n.intDigits.size()) + n.exponent;
    if (pos > 80)
        throw DecimalError("decimal overflow reading '" + text.toStdString() + "'");
    if (pos < -80)
        return Decimal(0).rescaled(Decimal::MaxScale);
    QString canonical = n.negative ? QStringLiteral("-") : QString();
    if (pos <= 0)
        canonical += QStringLiteral("0.") + QString(qsizetype(-pos), u'0') + digits;
    else if (pos >= digits.size())
        canonical += digits + QString(qsizetype(pos - digits.size()), u'0');
    else
        canonical += digits.left(qsizetype(pos)) + u'.' + digits.mid(qsizetype(pos));
    return Decimal::fromString(canonical);
}

double strToFloat(const QString& text)
{
    NumberText n;
    if (!parseNumber(text, n))
        notFloat(text);
    QString text10 = n.negative ? QStringLiteral("-") : QString();
    text10 += n.intDigits.isEmpty() ? QStringLiteral("0") : n.intDigits;
    text10 += u'.' + n.fracDigits + QStringLiteral("0e") + QString::number(n.exponent);
    const QByteArray s = text10.toLatin1();
    double out = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a value.
        if (n.exponent < 0)
            return n.negative ? -0.0 : 0.0;
        notFloat(text);
    }
    if (res.ec != std::errc() || res.ptr != s.data() + s.size())
        notFloat(text);
    return out;
}

qint64 strToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        notInteger(text);
    // Accumulate as a negative number so that the minimum value fits.
    qint64 acc = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        int digit;
        if (isDigit(c))
            digit = c.unicode() - u'0';
        else if (base == 16 && asciiUpper(c) >= u'A' && asciiUpper(c) <= u'F')
            digit = asciiUpper(c).unicode() - u'A' + 10;
        else
            notInteger(text);
        if (__builtin_mul_overflow(acc, base, &acc) || __builtin_sub_overflow(acc, digit, &acc))
            notInteger(text);
    }
    if (negative)
        return acc;
    if (acc == std::numeric_limits<qint64>::min())
        notInteger(text);
    return -acc;
}

qint64 strToIntDef(const QString& text, qint64 defaultValue)
{
    try {
        return strToInt(text);
    } catch (const ConvertError&) {
        return defaultValue; // the caller asked for a default instead of the error
    }
}

namespace {

// Checks a number of the form; typing accepts what a complete number can still grow from.
bool numberShape(const QString& s, NumberForm form, bool typing)
{
    qsizetype i = 0;
    if (form.negative && i < s.size() && s[i] == u'-')
        ++i;
    // The whole part: plain digits, or groups of three after a first of one to three.
    QList<qsizetype> groups{0};
    for (; i < s.size() && s[i] != u','; ++i) {
        if (isDigit(s[i]))
            ++groups.back();
        else if (s[i] == u'.')
            groups.append(0);
        else
            return false;
    }
    const bool comma = i < s.size();
    qsizetype fraction = 0;
    if (comma) {
        if (!form.decimals)
            return false;
        for (++i; i < s.size(); ++i) {
            if (!isDigit(s[i]))
                return false;
            ++fraction;
        }
    }
    if (groups.size() > 1) {
        if (groups.front() < 1 || groups.front() > 3)
            return false;
        for (qsizetype g = 1; g < groups.size(); ++g) {
            const bool open = typing && !comma && g == groups.size() - 1;
            if (open ? groups[g] > 3 : groups[g] != 3)
                return false;
        }
    }
    return typing || groups.front() + (groups.size() - 1) * 3 + fraction > 0;
}

} // namespace

bool isWellFormedNumber(const QString& text, NumberForm form) { return numberShape(text.trimmed(), form, false); }

bool isNumberBeingTyped(const QString& text, NumberForm form) { return numberShape(text, form, true); }

QString withoutThousands(const QString& text)
{
    QString s = text.trimmed();
    s.remove(u'.');
    return s;
}

Decimal strToDecimalDef(const QString& text, const Decimal& defaultValue)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return defaultValue;
    try {
        return strToDecimal(trimmed);
    } catch (const ConvertError&) {
        return defaultValue;
    }
}

// ---- dates ----

QString formatDateTime(const QString& pattern, const QDateTime& value)
{
    const QDateTime v = value.isValid() ? value : zeroDateTime();
    QString out;
    appendDateTime(out, pattern, v.date(), v.time(), 0);
    return out;
}

QString formatDateTime(const QString& pattern, const QDate& value)
{
    return formatDateTime(pattern, value.isValid() ? QDateTime(value, QTime(0, 0)) : QDateTime());
}

QString dateTimeToStr(const QDateTime& value) { return formatDateTime(QStringLiteral("c"), value); }
QString dateToStr(const QDate& value) { return formatDateTime(kShortDateFormat, value); }
QString timeToStr(const QTime& value)
{
    return formatDateTime(kLongTimeFormat, QDateTime(zeroDate(), value.isValid() ? value : QTime(0, 0)));
}

int expandTwoDigitYear(int twoDigitYear, int currentYear)
{
    constexpr int Window = 50;
    const int centuryBase = currentYear - Window;
    int year = twoDigitYear + centuryBase / 100 * 100;
    if (year < centuryBase)
        year += 100;
    return year;
}

QDate strToDate(const QString& text, int currentYear)
{
    const QStringView s(text);
    qsizetype i = 0;
    skipBlanks(s, i);
    QDate d;
    if (!scanDate(s, i, currentYear, d))
        notDate(text);
    skipBlanks(s, i);
    if (i != s.size())
        notDate(text);
    return d;
}

QDate strToDate(const QString& text) { return strToDate(text, QDate::currentDate().year()); }

QTime strToTime(const QString& text)
{
    const QStringView s(text);
    qsizetype i = 0;
    skipBlanks(s, i);
    QTime t;
    if (!scanTime(s, i, t))
        notTime(text);
    skipBlanks(s, i);
    if (i != s.size())
        notTime(text);
    return t;
}

QDateTime strToDateTime(const QString& text)
{
    const QStringView s(text);
    const int currentYear = QDate::currentDate().year();
    qsizetype i = 0;
    skipBlanks(s, i);
    QDate d;
    QTime t(0, 0);
    const qsizetype start = i;
    if (scanDate(s, i, currentYear, d)) {
        skipBlanks(s, i);
        if (i < s.size() && !scanTime(s, i, t))
            notDateTime(text);
    } else {
        // A time alone falls on day zero, as the original reads it.
        i = start;
        if (!scanTime(s, i, t))
            notDateTime(text);
        d = zeroDate();
    }
    skipBlanks(s, i);
    if (i != s.size())
        notDateTime(text);
    return QDateTime(d, t);
}

QDate zeroDate() { return QDate(1899, 12, 30); }
QDateTime zeroDateTime() { return QDateTime(zeroDate(), QTime(0, 0)); }

double toDelphiDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return 0;
    const double days = double(zeroDate().daysTo(value.date()));
    const double fraction = double(value.time().msecsSinceStartOfDay()) / 86400000.0;
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromDelphiDateTime(double value)
{
    if (!std::isfinite(value))
        return {};
    double whole = std::trunc(value);
    long long ms = std::llround(std::fabs(value - whole) * 86400000.0);
    if (ms >= 86400000) {
        ms -= 86400000;
        whole += 1;
    }
    return QDateTime(zeroDate().addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace vx

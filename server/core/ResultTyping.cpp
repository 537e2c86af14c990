/*
 * Gives computed columns a wire type and brings their values into one form that fits it. Doubles
 * and stored decimal texts go through the same shortest-text conversion, so equal numbers read
 * alike wherever they come from. A column is typed in two passes, one over the values to choose
 * the type or scale and one to reshape them; rows that arrive later are shaped one value at a time
 * by the same helpers.
 */
#include "server/core/ResultTyping.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vx::server {

namespace {

bool looksLikeStoredDateTime(const QString &s)
{
    // 'yyyy-MM-dd hh:mm:ss', the one form dates are stored in.
    if (s.size() != 19)
        return false;
    // 'd' stands for a digit; the other characters must match as they are.
    static const char shape[] = "dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < 19; ++i) {
        const QChar c = s[i];
        if (shape[i] == 'd' ? !c.isDigit() : c != QLatin1Char(shape[i]))
            return false;
    }
    return true;
}

} // namespace

QString shortestDecimal(double d, int scale)
{
    // Infinities and NaN have no decimal text; a double's widest spelt-out form (309 digits,
    // a sign, a point and 18 places) fits the buffer, and every conversion is checked anyway,
    // so no reply ever carries what lies past the digits written.
    if (!std::isfinite(d))
        return {};
    char buf[400];
    auto convert = [&buf](double v, std::chars_format format, int precision) -> char * {
        const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, format, precision);
        return r.ec == std::errc() ? r.ptr : nullptr;
    };
    // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3". A positive scale rounds to that
    // many places instead.
    char *end = scale > 0 ? convert(d, std::chars_format::fixed, scale) : convert(d, std::chars_format::general, 15);
    // 1e-07 is written again as "0.000000100000000000" and trimmed below to "0.0000001".
    if (end && std::find(buf, end, 'e') != end) // tiny or huge magnitudes: spell the digits out
        end = convert(d, std::chars_format::fixed, 18);
    if (!end)
        return {};
    // Zeros are trimmed only behind a point, otherwise "100" would become "1".
    if (std::find(buf, end, '.') != end) {
        while (end > buf && end[-1] == '0')
            --end;
        if (end > buf && end[-1] == '.')
            --end;
    }
    // A small negative can round to nothing: -0.001 at scale 2 gives "-0.00", trimmed to "-0".
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0')
        return QStringLiteral("0");
    return QString::fromLatin1(buf, end - buf);
}

Value decimalValue(double d, int scale)
{
    // A null string means there was no decimal text, which is not the same as "0".
    const QString text = shortestDecimal(d, scale);
    return text.isNull() ? Value() : Value(text);
}

QString shortestDecimalText(const QString &text)
{
    // Most stored texts are already in the shortest form.
    bool point = false, exponent = false;
    for (const QChar c : text) {
        point = point || c == QLatin1Char('.');
        exponent = exponent || c == QLatin1Char('e') || c == QLatin1Char('E');
    }
    // Returned as it is: no exponent, no plus sign, no negative zero, and no zero or point at the
    // end of a fraction.
    if (!exponent && !text.isEmpty() && text[0] != QLatin1Char('+') && text != QLatin1String("-0")
        && (!point || (text.back() != QLatin1Char('0') && text.back() != QLatin1Char('.'))))
        return text;
    // Ordinary words with an "e" also get here; they fail to parse as a number and come back
    // unchanged.
    if (exponent) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        const QString spelt = ok ? shortestDecimal(d, 0) : QString();
        return spelt.isNull() ? text : spelt;
    }
    qsizetype begin = text.startsWith(QLatin1Char('+')) ? 1 : 0, end = text.size();
    if (text.contains(QLatin1Char('.'))) {
        while (end > begin && text[end - 1] == QLatin1Char('0'))
            --end;
        if (end > begin && text[end - 1] == QLatin1Char('.'))
            --end;
    }
    QString t = text.mid(begin, end - begin);
    if (t == QLatin1String("-0"))
        return QStringLiteral("0");
    return t;
}

void shapeDecimalValue(Value &v)
{
    switch (v.kind()) {
    case Value::Kind::Int: v = Value(QString::number(v.toInt())); break;
    case Value::Kind::Float: v = decimalValue(v.toFloat(), 0); break;
    case Value::Kind::Text: v = Value(shortestDecimalText(v.text())); break;
    default: break;
    }
}

void typeDecimalColumn(OpenResult &res, int col, int scale)
{
    FieldDef &f = res.fields[col];
    f.type = FieldType::BCD;
    f.readOnly = true;
    if (f.precision <= 0)
        f.precision = 18;
    // Counted after shaping, so "12.50" adds one decimal place and not two.
    int most = 0;
    for (Row &row : res.rows) {
        Value &v = row[col];
        shapeDecimalValue(v);
        if (v.kind() == Value::Kind::Text)
            if (const qsizetype dot = v.text().indexOf(QLatin1Char('.')); dot >= 0)
                most = std::max(most, int(v.text().size() - dot - 1));
    }
    // With scale -1, the values "12.5" and "3.125" give a scale of 3.
    f.scale = scale >= 0 ? scale : most;
}

void typeExpressionColumn(OpenResult &res, int col)
{
    // Nulls set no flag, so a column with no rows or only nulls ends as String. One number among
    // date-times also makes the column String.
    bool anyInt = false, anyFloat = false, anyText = false, anyBytes = false, allDateTimes = true;
    for (const Row &row : res.rows) {
        const Value &v = row[col];
        switch (v.kind()) {
        case Value::Kind::Int: anyInt = true; break;
        case Value::Kind::Float: anyFloat = true; break;
        case Value::Kind::Text: anyText = true; allDateTimes = allDateTimes && looksLikeStoredDateTime(v.text()); break;
        case Value::Kind::Bytes: anyBytes = true; break;
        case Value::Kind::Null: break;
        }
    }
    FieldDef &f = res.fields[col];
    if (anyBytes)
        f.type = FieldType::Blob;
    else if (anyText && !anyInt && !anyFloat && allDateTimes)
        f.type = FieldType::DateTime;
    else if (anyText)
        f.type = FieldType::String;
    else if (anyFloat)
        f.type = FieldType::Float;
    else if (anyInt)
        f.type = FieldType::LargeInt;
    else
        f.type = FieldType::String;
    f.readOnly = true;
    // The other types need no second pass, since their values already have the one kind.
    if (f.type == FieldType::String || f.type == FieldType::Float)
        for (Row &row : res.rows)
            shapeExpressionValue(row[col], f.type);
}

void shapeExpressionValue(Value &v, FieldType type)
{
    // Floats go through decimalValue so that a mixed column shows the same digits as a decimal
    // one.
    if (type == FieldType::String && !v.isNull() && v.kind() != Value::Kind::Text)
        v = v.kind() == Value::Kind::Float ? decimalValue(v.toFloat(), 0) : Value(v.toString());
    else if (type == FieldType::Float && v.kind() == Value::Kind::Int)
        v = Value(double(v.toInt()));
}

} // namespace vx::server

/*
 * Checks a value against its column's declared size before it is written, and hands back the form
 * to store. fittedValue picks the check by the column's type: decimals go through roundedDecimal,
 * which works on the digits as text, and strings through characters, which counts them. Anything
 * else passes through unchanged. A value that does not fit throws DatabaseError, so callers never
 * get a truncated text.
 */
#include "server/core/ColumnFit.h"

namespace vx::server {

namespace {

// A plain decimal text ("-12.345", "+.5", "7.") rounded to `scale` places, in the shortest
// form; the whole digits it keeps go to `wholeDigits`. Null when the text is no plain decimal.
QString roundedDecimal(const QString &text, int scale, int &wholeDigits)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negative = i < t.size() && t[i] == QLatin1Char('-');
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    QString whole, fraction;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (c.isDigit() && c.unicode() < 128)
            (point ? fraction : whole) += c;
        else
            return {};
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return {};
    // Round at `scale` places on the digits themselves: exact at any length.
    QString digits = whole + fraction.left(scale).leftJustified(scale, QLatin1Char('0'));
    // The first dropped digit alone decides, and the sign is not among the digits, so halves move
    // away from zero: "-12.345" at scale 2 has digits "1234", drops a 5 and ends as "-12.35".
    if (fraction.size() > scale && fraction[scale] >= QLatin1Char('5')) {
        qsizetype k = digits.size() - 1;
        for (; k >= 0 && digits[k] == QLatin1Char('9'); --k)
            digits[k] = QLatin1Char('0');
        // The loop stopped at a digit below 9, so adding one stays a digit. When all were nines a
        // new leading 1 is needed: "9.996" at scale 2 goes from "999" to "1000", read as 10.00 and
        // returned as "10".
        if (k >= 0)
            digits[k] = QChar(digits[k].unicode() + 1);
        else
            digits.prepend(QLatin1Char('1'));
    }
    QString wholePart = digits.left(digits.size() - scale), fractionPart = digits.right(scale);
    qsizetype lead = 0;
    while (lead < wholePart.size() && wholePart[lead] == QLatin1Char('0'))
        ++lead;
    wholePart = wholePart.mid(lead);
    // Leading zeros do not count, so "0.5" has no whole digits and fits a column whose precision
    // equals its scale.
    wholeDigits = int(wholePart.size());
    while (!fractionPart.isEmpty() && fractionPart.back() == QLatin1Char('0'))
        fractionPart.chop(1);
    QString out = wholePart.isEmpty() ? QStringLiteral("0") : wholePart;
    if (!fractionPart.isEmpty())
        out += QLatin1Char('.') + fractionPart;
    // A negative value that rounds to nothing loses its sign: "-0.004" at scale 2 gives "0".
    if (negative && out != QLatin1String("0"))
        out.prepend(QLatin1Char('-'));
    return out;
}

qsizetype characters(const QString &text)
{
    // Counts a surrogate pair once, by its high half, so a character outside the basic plane takes
    // one place of the column, not two.
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text[i].isLowSurrogate())
            ++n;
    return n;
}

} // namespace

Value fittedValue(const TableColumn &column, const Value &stored, const QString &shownName)
{
    const QString name = shownName.isEmpty() ? column.name : shownName;
    const bool sized = column.declaredType.contains(QLatin1Char('('));
    if (stored.kind() != Value::Kind::Text || !sized)
        return stored;
    const QString &text = stored.text();
    if (column.type == FieldType::BCD || column.type == FieldType::Currency) {
        int whole = 0;
        const QString rounded = roundedDecimal(text, column.scale, whole);
        if (rounded.isNull())
            throw DatabaseError(QStringLiteral("O valor \"%1\" da coluna %2 não é um número decimal.").arg(text, name));
        const int room = column.precision - column.scale;
        // Checked after rounding, since a carry can add a digit: "999.995" for NUMERIC(5,2)
        // becomes "1000", four whole digits where three fit.
        if (whole > room)
            throw DatabaseError(QStringLiteral("O valor %1 não cabe na coluna %2 (NUMERIC(%3,%4)): ela aceita até %5 dígito(s) "
                                               "antes da vírgula e %4 depois.")
                                    .arg(text.size() > 40 ? text.left(40) + QStringLiteral("…") : text, name,
                                         QString::number(column.precision), QString::number(column.scale),
                                         QString::number(room)));
        return Value(rounded);
    }
    if ((column.type == FieldType::String || column.type == FieldType::FixedString) && column.size > 0) {
        const qsizetype length = characters(text);
        if (length > column.size)
            throw DatabaseError(QStringLiteral("O texto da coluna %1 tem %2 caracteres; ela aceita até %3.")
                                    .arg(name, QString::number(length), QString::number(column.size)));
    }
    return stored;
}

} // namespace vx::server

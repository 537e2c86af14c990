/*
 * Turns query results into the XML items of a reply. appendItems() drives it: replyElementName()
 * makes the tags, replyText() writes each value in Brazilian form according to its field type, and
 * appendEscaped() makes the text fit for XML. Output is appended to the caller's string. Element
 * names are written unescaped, so they must be valid before they get here.
 */
#include "server/core/ReplyXml.h"

#include <cmath>
#include <cstdio>

namespace vx::server {

namespace {

QString decimalComma(QString canonical)
{
    canonical.replace(QLatin1Char('.'), QLatin1Char(','));
    return canonical;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0,3". From 1e15 up and below
// 0.0001 the exponent form appears, so 1e15 becomes "1E+15".
QString shortestFloat(double d)
{
    if (d == 0) // no "-0": a value that rounds to zero has no sign
        return QStringLiteral("0");
    if (!std::isfinite(d)) // no number to show: an empty element, as for NULL
        return {};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    QString s = QString::fromLatin1(buf);
    if (int e = s.indexOf(QLatin1Char('e')); e >= 0) {
        // 1e-05 -> 1E-5, as the client's own float-to-text writes it
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        const bool neg = exp.startsWith(QLatin1Char('-'));
        exp.remove(0, exp.startsWith(QLatin1Char('-')) || exp.startsWith(QLatin1Char('+')) ? 1 : 0);
        // The sign is already off, so "05" becomes "5"; the last digit always stays.
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
            exp.remove(0, 1);
        s = mant + QStringLiteral("E") + (neg ? QStringLiteral("-") : QStringLiteral("+")) + exp;
    }
    return decimalComma(s);
}

// "yyyy-MM-dd[ hh:mm:ss[.zzz]]" -> "dd/MM/yyyy[ hh:mm:ss]"
QString brazilianDateTime(const QString &t, bool dateOnly)
{
    // Text not shaped like an ISO date, the empty one included, passes through unchanged.
    if (t.size() < 10 || t[4] != QLatin1Char('-'))
        return t;
    QString out = t.mid(8, 2) + QLatin1Char('/') + t.mid(5, 2) + QLatin1Char('/') + t.left(4);
    if (dateOnly || t.size() < 19)
        return out;
    const QString time = t.mid(11, 8);
    // Midnight is shown as the date alone: "2024-03-05 00:00:00" gives "05/03/2024", while
    // "2024-03-05 14:30:00.250" gives "05/03/2024 14:30:00".
    if (time == QLatin1String("00:00:00"))
        return out;
    return out + QLatin1Char(' ') + time;
}

} // namespace

QString replyText(const Value &v, const FieldDef &field)
{
    if (v.isNull())
        return {};
    switch (field.type) {
    case FieldType::Float:
        return shortestFloat(v.toFloat());
    case FieldType::Currency:
    case FieldType::BCD:
        // Floats are rounded to fifteen digits here; other kinds keep their own digits and only
        // change the point to a comma.
        if (v.kind() == Value::Kind::Float)
            return shortestFloat(v.toFloat());
        if (v.kind() == Value::Kind::Text && v.text() == QLatin1String("-0"))
            return QStringLiteral("0");
        return decimalComma(v.toString());
    case FieldType::Date:
        return brazilianDateTime(v.toString(), true);
    case FieldType::DateTime:
        return brazilianDateTime(v.toString(), false);
    case FieldType::Time: {
        QString t = v.toString();
        if (int dot = t.indexOf(QLatin1Char('.')); dot > 0)
            t.truncate(dot);
        return t;
    }
    default:
        // A float can arrive under a field of another type and still needs the decimal comma.
        if (v.kind() == Value::Kind::Float)
            return shortestFloat(v.toFloat());
        return v.toString();
    }
}

// `position` counts from 1. "TOTAL" gives "total", and "COUNT(*)" in third place gives "coluna3".
// Names starting with "xml" are replaced too, as XML reserves them. Equal column names are not
// told apart.
QString replyElementName(const QString &column, int position)
{
    bool plain = !column.isEmpty() && (column[0].isLetter() || column[0] == QLatin1Char('_'));
    for (QChar c : column)
        plain = plain && (c.isLetterOrNumber() || c == QLatin1Char('_'));
    if (!plain || column.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
        return QStringLiteral("coluna%1").arg(position);
    return column.toLower();
}

namespace {

// Length of the XML-invalid character (or lone surrogate) at i, 0 when it is valid.
int invalidAt(const QString &text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r' ? 0 : 1;
    if (c == 0xFFFE || c == 0xFFFF)
        return 1;
    // Each half of a pair is judged by its neighbour, so D83D followed by DE00 is valid at both
    // places and D83D alone is dropped.
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()) ? 0 : 1;
    if (QChar::isLowSurrogate(c))
        return i > 0 && QChar::isHighSurrogate(text[i - 1].unicode()) ? 0 : 1;
    return 0;
}

} // namespace

QString withoutXmlInvalidCharacters(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && !invalidAt(text, i))
        ++i;
    if (i == text.size())
        return text;
    QString out = text.left(i);
    // Neighbours are looked up in `text`, not in `out`, so dropping a character can't join two
    // lone surrogates into a pair.
    for (; i < text.size(); ++i)
        if (!invalidAt(text, i))
            out += text[i];
    return out;
}

void appendEscaped(QString &out, const QString &text)
{
    // Start of the stretch not yet copied. For "a<b" the steps append "a", "&lt;" and, after the
    // loop, "b".
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A quick test to skip the call for ordinary characters; it must let through whatever
        // invalidAt() rejects.
        if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() >= 0xFFFE) {
            if (invalidAt(text, i)) {
                out.append(QStringView(text).mid(run, i - run));
                run = i + 1;
                continue;
            }
        }
        // A raw carriage return would be read back as a line feed by an XML parser, so it goes as
        // a reference. Quotes stay as they are, which suits element content but not attributes.
        const char *esc = nullptr;
        if (c == QLatin1Char('&')) esc = "&amp;";
        else if (c == QLatin1Char('<')) esc = "&lt;";
        else if (c == QLatin1Char('>')) esc = "&gt;";
        else if (c == QLatin1Char('\r')) esc = "&#13;";
        if (!esc)
            continue;
        out.append(QStringView(text).mid(run, i - run));
        out.append(QLatin1String(esc));
        run = i + 1;
    }
    out.append(QStringView(text).mid(run));
}

void appendElement(QString &out, const QString &name, const QString &text)
{
    out += QLatin1Char('<') + name + QLatin1Char('>');
    appendEscaped(out, text);
    out += QStringLiteral("</") + name + QLatin1Char('>');
}

// Names and fields are indexed by cell, so no row may have more cells than there are fields.
void appendItems(QString &out, const OpenResult &rows)
{
    QStringList names;
    for (size_t i = 0; i < rows.fields.size(); ++i)
        names << replyElementName(rows.fields[i].name, int(i) + 1);
    out.reserve(out.size() + qsizetype(rows.rows.size() * rows.fields.size() * 24));
    for (const Row &row : rows.rows) {
        out += QLatin1String("<item>");
        for (size_t i = 0; i < row.size(); ++i) {
            const QString text = replyText(row[i], rows.fields[i]);
            // Null, empty text and non-finite floats all end as the same empty element.
            if (text.isEmpty()) {
                out += QLatin1Char('<') + names[i] + QLatin1String("/>");
                continue;
            }
            out += QLatin1Char('<') + names[i] + QLatin1Char('>');
            appendEscaped(out, text);
            out += QLatin1String("</") + names[i] + QLatin1Char('>');
        }
        out += QLatin1String("</item>");
    }
}

} // namespace vx::server

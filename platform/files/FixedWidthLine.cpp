/*
 * Pads, cuts or refuses values so that each takes exactly the width of its field, and joins them
 * into one line. add() passes the value through fill() and appends the result, and finish() checks
 * the total length before handing the line out.
 */
#include "platform/files/FixedWidthLine.h"

namespace vx {

namespace {

QString withoutTrailingBlanks(const QString &value)
{
    qsizetype n = value.size();
    while (n > 0 && value.at(n - 1) == QLatin1Char(' '))
        --n;
    return value.left(n);
}

[[noreturn]] void doesNotFit(const QString &field, const QString &value, int width)
{
    throw FixedWidthError(field, value,
                          QStringLiteral("Valor %1 não cabe no campo %2 (%3 posições)").arg(value, field).arg(width));
}

} // namespace

FixedWidthError::FixedWidthError(const QString &field, const QString &value, const QString &message)
    : std::runtime_error(message.toStdString()), field_(field), value_(value)
{
}

// With width 5, Text turns "AB " into "AB" and three blanks, and Zeros turns "12 " into "00012".
// Number also gives "00012" for "12", but throws for "123456", which Zeros would cut to "12345".
QString FixedWidthLine::fill(const QString &field, const QString &value, int width, Fill fill)
{
    switch (fill) {
    case Fill::Text:
        return withoutTrailingBlanks(value).left(width).leftJustified(width, QLatin1Char(' '));
    case Fill::Zeros:
        return withoutTrailingBlanks(value).left(width).rightJustified(width, QLatin1Char('0'));
    case Fill::Exact:
        if (value.size() != width)
            doesNotFit(field, value, width);
        return value;
    case Fill::Number:
        if (value.size() > width)
            doesNotFit(field, value, width);
        return value.rightJustified(width, QLatin1Char('0'));
    }
    return value;
}

FixedWidthLine &FixedWidthLine::add(const QString &field, const QString &value, int width, Fill how)
{
    // If fill() throws, nothing has been appended and the line keeps its earlier fields.
    line_ += fill(field, value, width, how);
    return *this;
}

QString FixedWidthLine::finish(int length) const
{
    // No single field is to blame here, so the field name stays empty. The line goes into the
    // message last, so a percent sign inside it isn't taken for a place marker.
    if (line_.size() != length)
        throw FixedWidthError(QString(), line_,
                              QStringLiteral("Linha de %1 posições em vez de %2: %3").arg(line_.size()).arg(length).arg(line_));
    return line_;
}

} // namespace vx

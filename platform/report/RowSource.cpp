/*
 * Keeps report rows in memory behind a cursor and turns their values into text or exact decimals.
 * A reader calls first(), then reads fields with value() or text() and calls next() until eof().
 * Field names are resolved to column positions by indexOf(), which value() and hasField() share.
 * formatValue() and toDecimal() need no row source and accept any QVariant.
 */
#include "platform/report/RowSource.h"

#include "platform/format/Format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace vx::report {

QString RowSource::text(const QString &name) const
{
    return formatValue(value(name));
}

// eof_ starts true and adding rows does not change it, so a walk has to begin with first().
TableRows::TableRows(QStringList columns) : columns_(std::move(columns)) {}

// Rows are taken as they are, without the padding addRow() does; value() gives null for the cells
// a short row lacks.
TableRows::TableRows(QStringList columns, std::vector<QVariantList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows))
{
}

TableRows::TableRows(QStringList columns, const std::vector<QVariantMap> &rows)
    : columns_(std::move(columns))
{
    rows_.reserve(rows.size());
    for (const QVariantMap &row : rows)
        addRow(row);
}

// Pads a short row with nulls: with three columns, a list of one value is stored as that value and
// two nulls.
void TableRows::addRow(QVariantList values)
{
    while (values.size() < columns_.size())
        values.append(QVariant());
    rows_.push_back(std::move(values));
}

// Keys that match no column are dropped. If two keys differ only in case, the first in the map's
// key order wins.
void TableRows::addRow(const QVariantMap &values)
{
    QVariantList row;
    row.reserve(columns_.size());
    for (const QString &c : columns_) {
        QVariant v;
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key().compare(c, Qt::CaseInsensitive) == 0) {
                v = it.value();
                break;
            }
        row.append(v);
    }
    rows_.push_back(std::move(row));
}

void TableRows::first()
{
    current_ = 0;
    eof_ = rows_.empty();
}

// With three rows current_ goes 0, 1, 2; the next call only sets eof_, so current_ remains a valid
// index.
void TableRows::next()
{
    if (eof_)
        return;
    if (current_ + 1 >= int(rows_.size()))
        eof_ = true;
    else
        ++current_;
}

// After the end of three rows this moves from index 2 to 1. With a single row it stays at 0 and
// just clears eof_.
void TableRows::prior()
{
    if (rows_.empty())
        return;
    if (current_ > 0)
        --current_;
    eof_ = false;
}

int TableRows::indexOf(const QString &name) const
{
    // Report items read the same few fields row after row: remember the last lookup.
    if (lastIndex_ >= 0 && name == lastName_)
        return lastIndex_;
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) {
            lastName_ = name;
            lastIndex_ = i;
            return i;
        }
    return -1;
}

QVariant TableRows::value(const QString &name) const
{
    const int i = indexOf(name);
    // Checked before the empty case, so an unknown field throws even when there are no rows.
    if (i < 0)
        throw ReportError(QStringLiteral("Field '%1' not found").arg(name));
    if (rows_.empty())
        return {};
    const QVariantList &row = rows_[std::size_t(current_)];
    return i < row.size() ? row[i] : QVariant();
}

QString formatValue(const QVariant &value, const QString &pattern)
{
    // Null gives an empty text whatever the pattern, not a formatted zero.
    if (!value.isValid() || value.isNull())
        return {};
    // Decimal's type id is assigned at run time, so it cannot be a case label in the switch below.
    if (value.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = value.value<Decimal>();
        return pattern.isEmpty() ? floatToStr(d) : formatFloat(pattern, d);
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return pattern.isEmpty() ? QString::number(value.toLongLong())
                                 : formatFloat(pattern, Decimal(value.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return pattern.isEmpty() ? floatToStr(value.toDouble()) : formatFloat(pattern, value.toDouble());
    case QMetaType::QDate:
        return pattern.isEmpty() ? dateToStr(value.toDate()) : formatDateTime(pattern, value.toDate());
    case QMetaType::QDateTime:
        return pattern.isEmpty() ? dateTimeToStr(value.toDateTime())
                                 : formatDateTime(pattern, value.toDateTime());
    // The pattern formatter is given a date-time, so the time is placed on zeroDate().
    case QMetaType::QTime:
        return pattern.isEmpty() ? timeToStr(value.toTime())
                                 : formatDateTime(pattern, QDateTime(zeroDate(), value.toTime()));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        break;
    }
    // Without a pattern a text is returned untouched, so a code such as "007" keeps its zeros.
    const QString text = value.toString();
    if (!pattern.isEmpty()) {
        // A numeric text with a number pattern: formatted as the number it holds.
        if (auto d = Decimal::tryParse(text))
            return formatFloat(pattern, *d);
    }
    return text;
}

Decimal toDecimal(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return Decimal(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(value.toDouble(), 10).normalized();
    // Types not listed, ULongLong among them, are converted through their text.
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    // Tried first, so a text that both parsers accept gets this reading; the Brazilian form is the
    // fallback.
    if (auto d = Decimal::tryParse(text))
        return *d;
    return strToDecimal(text); // Brazilian form "1234,56"; throws ConvertError otherwise
}

} // namespace vx::report

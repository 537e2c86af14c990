#pragma once
// Internal: conversions between stored cells, wire values, the Brazilian texts the fields
// show and read (decimal comma, dd/MM/yyyy), and the display formats of fields.

#include "platform/connection/Value.h"
#include "platform/dataset/RowStore.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vx::detail {

constexpr qint64 kMsPerDay = 86400000;

// Wire form (canonical texts for dates and decimals). writeValue throws DataSetError for
// a text that is no value of the column's type.
void writeValue(Column &c, int row, const Value &v);
Value readValue(const Column &c, int row);

// The texts of asString / setAsString. scale > 0 rounds decimals written into BCD columns.
QString cellString(const Column &c, int row);
void parseString(Column &c, int row, const QString &text, const QString &fieldName, int size,
                 int scale);

// Canonical decimal text of a numeric cell (ints, currency, float, BCD).
QString numberText(const Column &c, int row);

// A number (canonical text) shaped by a display format: "#,##0.00", "0.##",
// "R$ #,##0.00;(#,##0.00);Zero"; decimal comma and "." thousands.
QString formatNumber(const QString &canonical, const QString &format);
// Dates and times by a display format: dd, mm, yyyy, hh, nn, ss, zzz, ddd, mmmm, "c" ...
QString formatDateTime(const QDate &date, const QTime &time, const QString &format);

QString dateText(qint64 julianDay);       // dd/MM/yyyy
QString timeText(qint64 msOfDay);         // hh:mm:ss
QDate dateOf(const Column &c, int row);  // date part of a date or date-time cell
QTime timeOf(const Column &c, int row);  // time part of a time or date-time cell

// Parses a Brazilian or canonical number text ("1.234,5", "1234,5", "1234.5").
bool parseLocaleDecimal(const QString &text, Decimal &out);

} // namespace vx::detail

#pragma once

// Value texts for client-built SQL, for XML command elements and for the generic-select
// replies of the server.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace vx {

// ---- SQL literals ----
// Numbers with "." and no thousands; dates as quoted 'yyyymmdd'; texts quoted with
// embedded quotes doubled. A null date gives NULL.
QString sqlNumber(const Decimal& value);
QString sqlNumber(double value); // fixed notation, shortest; throws ConvertError for inf/NaN
QString sqlNumber(qint64 value);
QString sqlNumber(int value);
QString sqlDate(const QDate& value);         // '20161231'
QString sqlPeriodEnd(const QDate& value);    // '20161231 23:59:59'
QString sqlDateTime(const QDateTime& value); // '20161231 10:05:00'
QString sqlText(const QString& value);       // 'O''Brien'
// The one LIKE pattern of every search that looks for a typed text: a quoted literal matching
// the text anywhere ('%text%'). The text's own % and _ match only themselves (escaped with a
// backslash, and an ESCAPE clause added only when there are any). The text is taken as given:
// trim it first where the search ignores blanks.
//   coluna + " like " + vx::padraoLike(digitado)  ->  Nome like '%50\%%' escape '\'
QString padraoLike(const QString& typed);
// A list of whole numbers kept as text ("7, 12") for an "in (…)" of a select: each part,
// trimmed, must be a whole number; they are written again joined by ", ". Empty when the
// list has no part; nullopt when any part is not a whole number.
std::optional<QString> sqlNumberList(const QString& commaSeparated);

// ---- XML command values ----
QString xmlNumber(const Decimal& value); // general float form, decimal comma: 2.500 -> "2,5"
QString xmlNumber(double value);
// "dd/mm/yyyy", with " hh:nn:ss" only when the time is not midnight; a null value is the
// unset date "30/12/1899".
QString xmlDate(const QDateTime& value);
QString xmlDate(const QDate& value);

// ---- Generic-select reply values ----
// Written by the server: decimal comma without thousands (all decimals kept), dates
// "dd/mm/yyyy" with " hh:nn:ss" when not midnight, empty for null.
QString replyText(const Decimal& value);
QString replyText(const QDateTime& value);
QString replyText(const QDate& value);

// Read by the client: a blank text is null; anything else must be well formed or
// ConvertError is thrown.
std::optional<Decimal> replyDecimal(const QString& text);
std::optional<qint64> replyInt(const QString& text);
std::optional<QDateTime> replyDateTime(const QString& text);
std::optional<QDate> replyDate(const QString& text);

} // namespace vx

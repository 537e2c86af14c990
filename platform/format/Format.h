#pragma once

// Number and date texts in the client's Brazilian conventions (decimal comma, "." for
// thousands, day/month/year), independent of the process locale. docs/formats.md says
// which routine to use for what.

#include "platform/format/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QString>
#include <QTime>

#include <stdexcept>

namespace vx {

// A text that is not a number, integer, date or time. The message names the text in the
// user's language: "'abc' não é um número válido".
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The messages of a text that is not of its kind, as conversions, fields and windows report
// it: "'1,501,50' não é um número válido".
QString notANumberText(const QString& text);
QString notAnIntegerText(const QString& text);
QString notADateText(const QString& text);
QString notATimeText(const QString& text);
QString notADateTimeText(const QString& text);
QString notABooleanText(const QString& text);

// ---- Numbers ----

// Number pattern of the classic FormatFloat: '0' digit, '#' optional digit, '.' decimal
// point, ',' thousands grouping, "positive;negative;zero" sections, quoted literals.
// Digits are rounded half away from zero on the exact decimal value. An empty pattern
// gives floatToStr.
QString formatFloat(const QString& pattern, const Decimal& value);
// The double is taken at its shortest round-trip decimal text (0.1 is 0.1, not
// 0.1000000000000000055...), then formatted as a Decimal. Magnitudes from 1E18 up, and
// inf/NaN, come out in the general float form.
QString formatFloat(const QString& pattern, double value);

// General float text: at most 15 significant digits, shortest, decimal comma, no
// thousands; exponent form ("1E-5", "1,5E20") when the decimal exponent is >= 15 or < -4.
QString floatToStr(double value);
QString floatToStr(const Decimal& value);

// Decimal comma, optional sign, optional exponent ("1,5E3"), blanks around allowed;
// no thousands separators, no full stop. Throws ConvertError.
double strToFloat(const QString& text);
Decimal strToDecimal(const QString& text);

// What a number box takes as typed: digits, one decimal comma where the number has
// decimals, a leading minus where it may be negative, and thousands dots grouping the whole
// part in threes as the display shows them ("-1.234,5", "1234,5", ",5"). No blanks inside,
// no exponent.
struct NumberForm {
    bool decimals = true;
    bool negative = true;
};
// The text (blanks around allowed) is such a number.
bool isWellFormedNumber(const QString& text, NumberForm form);
// The text is such a number or on its way to one, as a user types it from the left or
// into its middle: "", "-", "1.23", "1,".
bool isNumberBeingTyped(const QString& text, NumberForm form);
// The number as the conversions read it: trimmed, without its thousands dots.
QString withoutThousands(const QString& text);

// Optional leading blanks, sign, decimal digits or "$"/"0x" hexadecimal; no trailing
// characters. Throws ConvertError ("'x' não é um número inteiro válido").
qint64 strToInt(const QString& text);
qint64 strToIntDef(const QString& text, qint64 defaultValue);
// strToDecimal of the trimmed text; defaultValue when it is empty or not a number.
Decimal strToDecimalDef(const QString& text, const Decimal& defaultValue = Decimal());

// ---- Dates and times ----

// The classic FormatDateTime tokens: d dd ddd dddd ddddd dddddd, m mm mmm mmmm, yy yyyy,
// h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm, '/' ':', quoted literals.
// Tokens are case-insensitive; "m" right after an "h" token means minutes.
QString formatDateTime(const QString& pattern, const QDateTime& value);
QString formatDateTime(const QString& pattern, const QDate& value);

QString dateTimeToStr(const QDateTime& value); // "dd/mm/yyyy hh:nn:ss", time left out at midnight
QString dateToStr(const QDate& value);         // "dd/mm/yyyy"
QString timeToStr(const QTime& value);         // "hh:nn:ss"

// Day/month/year with "/" (year optional: the current one); one- or two-digit years go
// through expandTwoDigitYear. Throws ConvertError.
QDate strToDate(const QString& text);
// Date, then optionally a blank and a time. Throws ConvertError.
QDateTime strToDateTime(const QString& text);
// "hh[:nn[:ss[.zzz]]]" with optional "am"/"pm". Throws ConvertError.
QTime strToTime(const QString& text);

// Classic two-digit-year window of 50: the century is the one that puts the year within
// (currentYear - 50, currentYear + 50]. With 2026: 00..75 -> 2000..2075, 76..99 -> 1976..1999.
int expandTwoDigitYear(int twoDigitYear, int currentYear);
QDate strToDate(const QString& text, int currentYear);

// Day zero of the classic TDateTime: 30/12/1899 00:00.
QDate zeroDate();
QDateTime zeroDateTime();
// Days since 30/12/1899 with the time as a fraction of a day (negative values keep a
// positive fraction, as the original did). Only date() and time() are used; the result
// is local wall-clock time. Round-trips exactly for whole milliseconds.
double toDelphiDateTime(const QDateTime& value);
QDateTime fromDelphiDateTime(double value);

} // namespace vx

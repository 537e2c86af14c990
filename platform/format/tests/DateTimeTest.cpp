/*
 * Pins how dates and times become text and how text becomes dates and times, with a third group
 * for conversion to and from a fractional day count. Tables of cases feed the parameterized
 * suites, whose bodies pass one row to one function; plain tests cover the parsers, which report
 * bad input by throwing ConvertError with an exact Portuguese message. The date 30/12/1899 ties
 * the groups together: it is what an invalid QDateTime prints as, the day given to a time parsed
 * on its own, and day 0 of the count.
 */
#include "platform/format/Format.h"
#include "platform/format/tests/TestPrint.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// The one-digit minute and second and the two-digit millisecond make padding visible: nn gives 05,
// m after an hour gives 5, zzz gives 045.
const QDateTime kSample(QDate(2016, 12, 31), QTime(10, 5, 7, 45));

struct DatePatternCase {
    const char* pattern;
    const char* expected;
};

class FormatDateTimePattern : public testing::TestWithParam<DatePatternCase> {};

TEST_P(FormatDateTimePattern, FormatsSample)
{
    const DatePatternCase& c = GetParam();
    // Expected texts such as "sábado" hold accented letters, so both sides are read as UTF-8; the
    // pattern is printed on failure to identify the row.
    EXPECT_EQ(formatDateTime(QString::fromUtf8(c.pattern), kSample), QString::fromUtf8(c.expected)) << c.pattern;
}

// The token m depends on its neighbours: "dd/mm/yyyy" prints the month 12, while in "hh:mm" and
// "h:m" it follows an hour and prints the minute, 05 or 5. Upper and lower case tokens are equal,
// and quoted text is copied without its quotes, so the d and e of 'de' are not taken as tokens.
// Runs of d change meaning with length: d is the day number, ddd and dddd are weekday names, ddddd
// is the short date and dddddd the long one.
INSTANTIATE_TEST_SUITE_P(
    FormatDateTime_Tokens, FormatDateTimePattern,
    testing::Values(DatePatternCase{"dd/mm/yyyy", "31/12/2016"}, DatePatternCase{"dd/mm/yy", "31/12/16"},
                    DatePatternCase{"yyyymmdd", "20161231"}, DatePatternCase{"yyyy-mm-dd", "2016-12-31"},
                    DatePatternCase{"hh:nn:ss", "10:05:07"}, DatePatternCase{"hh:nn", "10:05"},
                    DatePatternCase{"ddmmyyyy", "31122016"}, DatePatternCase{"mmyyyy", "122016"},
                    DatePatternCase{"dd/mm/yyyy hh:nn:ss", "31/12/2016 10:05:07"}, DatePatternCase{"hh:mm", "10:05"},
                    DatePatternCase{"h:m", "10:5"}, DatePatternCase{"DD/MM/YYYY", "31/12/2016"},
                    DatePatternCase{"dddd", "sábado"}, DatePatternCase{"ddd", "sáb"}, DatePatternCase{"mmmm", "dezembro"},
                    DatePatternCase{"mmm", "dez"}, DatePatternCase{"dd 'de' mmmm 'de' yyyy", "31 de dezembro de 2016"},
                    DatePatternCase{"\"dia\" d", "dia 31"}, DatePatternCase{"hh:nn:ss.zzz", "10:05:07.045"},
                    DatePatternCase{"ddddd", "31/12/2016"}, DatePatternCase{"dddddd", "sábado, 31 de dezembro de 2016"},
                    DatePatternCase{"t", "10:05"}, DatePatternCase{"tt", "10:05:07"}, DatePatternCase{"c", "31/12/2016 10:05:07"},
                    DatePatternCase{"h:nn am/pm", "10:05 am"}));

TEST(FormatDateTime, TwelveHourClockAndMonthNames)
{
    const QDateTime afternoon(QDate(2016, 3, 5), QTime(15, 30));
    // The marker stands after the hour yet changes it: with AM/PM or a/p in the pattern, 15 prints
    // as 3. The marker's own form is kept, giving PM here and p in the next check.
    EXPECT_EQ(formatDateTime(QStringLiteral("h:nn AM/PM"), afternoon), "3:30 PM");
    EXPECT_EQ(formatDateTime(QStringLiteral("h:nn a/p"), afternoon), "3:30 p");
    EXPECT_EQ(formatDateTime(QStringLiteral("d/m/yyyy"), afternoon), "5/3/2016");
    EXPECT_EQ(formatDateTime(QStringLiteral("mmmm"), QDate(2016, 3, 1)), "março");
    EXPECT_EQ(formatDateTime(QStringLiteral("dddd"), QDate(2016, 3, 1)), "terça-feira");
    // An invalid QDateTime does not give empty text; it prints as the zero date.
    EXPECT_EQ(formatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime()), "30/12/1899");
}

TEST(DateTimeToStr, TimeLeftOutAtMidnight)
{
    // A time of exactly 00:00 drops the time part, whereas 10:05 prints in full with its seconds
    // as 10:05:00.
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2016, 12, 31), QTime(0, 0))), "31/12/2016");
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2016, 12, 31), QTime(10, 5))), "31/12/2016 10:05:00");
    EXPECT_EQ(dateToStr(QDate(2016, 1, 2)), "02/01/2016");
    EXPECT_EQ(timeToStr(QTime(9, 8, 7)), "09:08:07");
}

struct YearCase {
    int twoDigits;
    int currentYear;
    int expected;
};

class TwoDigitYear : public testing::TestWithParam<YearCase> {};

TEST_P(TwoDigitYear, FallsInFiftyYearWindow)
{
    const YearCase& c = GetParam();
    EXPECT_EQ(expandTwoDigitYear(c.twoDigits, c.currentYear), c.expected);
}

// The rows on both sides of the edge fix the window at 50 years back to 49 years ahead. For 2026
// that is 1976 to 2075, so 75 becomes 2075 and 76 becomes 1976; for 2000 it is 1950 to 2049.
INSTANTIATE_TEST_SUITE_P(StrToDate_TwoDigitYearWindow, TwoDigitYear,
                         testing::Values(YearCase{0, 2026, 2000}, YearCase{16, 2026, 2016}, YearCase{75, 2026, 2075},
                                         YearCase{76, 2026, 1976}, YearCase{99, 2026, 1999},
                                         YearCase{50, 2000, 1950}, YearCase{49, 2000, 2049}));

TEST(StrToDate, ReadsDayMonthYearAndRefusesInvalidDays)
{
    EXPECT_EQ(strToDate(QStringLiteral("31/12/2016")), QDate(2016, 12, 31));
    EXPECT_EQ(strToDate(QStringLiteral(" 1/2/2016 ")), QDate(2016, 2, 1));
    // Passing the reference year keeps the result independent of the day the test runs. With 2026,
    // 16 falls in 2016, and 80 in the next check lies past 75 and so becomes 1980.
    EXPECT_EQ(strToDate(QStringLiteral("31/12/16"), 2026), QDate(2016, 12, 31));
    EXPECT_EQ(strToDate(QStringLiteral("31/12/80"), 2026), QDate(1980, 12, 31));
    // With the year left out, the reference year itself is used.
    EXPECT_EQ(strToDate(QStringLiteral("5/3"), 2020), QDate(2020, 3, 5));
    EXPECT_EQ(strToDate(QStringLiteral("29/02/2016")), QDate(2016, 2, 29));
    // Day and month are checked against the real calendar: 29/02/2015 is refused although
    // 29/02/2016 passed above. Trailing text, an empty middle part and year-first order are
    // refused too.
    for (const char* bad : {"31/02/2016", "29/02/2015", "2016-12-31", "", "31/12/2016 x", "32/01/2016", "00/01/2016",
                            "31/13/2016", "31//2016", "abc"})
        EXPECT_THROW(strToDate(QString::fromLatin1(bad)), ConvertError) << bad;
    try {
        strToDate(QStringLiteral("31/02/2016"));
        // Reached only when nothing was thrown; without it a parser that accepts the text would
        // pass this test silently.
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'31/02/2016' não é uma data válida");
    }
}

TEST(StrToDateTime, DateWithOptionalTime)
{
    EXPECT_EQ(strToDateTime(QStringLiteral("31/12/2016 10:05:00")), QDateTime(QDate(2016, 12, 31), QTime(10, 5)));
    EXPECT_EQ(strToDateTime(QStringLiteral("31/12/2016")), QDateTime(QDate(2016, 12, 31), QTime(0, 0)));
    // The digits after the dot are a fraction of a second, so .5 is 500 milliseconds and not 5.
    EXPECT_EQ(strToDateTime(QStringLiteral("31/12/2016 23:59:59.5")),
              QDateTime(QDate(2016, 12, 31), QTime(23, 59, 59, 500)));
    EXPECT_EQ(strToDateTime(QStringLiteral("10:30")), QDateTime(zeroDate(), QTime(10, 30)));
    // A fault in either half refuses the whole text: hour 25, minute 60, a day that does not
    // exist, or anything left after the time.
    for (const char* bad : {"31/12/2016 25:00", "31/12/2016 10:60", "31/02/2016 10:00", "x", "31/12/2016 10:00 x"})
        EXPECT_THROW(strToDateTime(QString::fromLatin1(bad)), ConvertError) << bad;
    try {
        strToDateTime(QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'x' não é uma data e hora válida");
    }
}

TEST(StrToTime, HoursMinutesSecondsAndAmPm)
{
    EXPECT_EQ(strToTime(QStringLiteral("10:05")), QTime(10, 5));
    EXPECT_EQ(strToTime(QStringLiteral("10:05:07")), QTime(10, 5, 7));
    // A lone number is read as the hour.
    EXPECT_EQ(strToTime(QStringLiteral("10")), QTime(10, 0));
    EXPECT_EQ(strToTime(QStringLiteral("3:00 pm")), QTime(15, 0));
    // On the twelve-hour clock 12 AM is hour 0, so adding 12 for pm and nothing for am would not
    // be enough.
    EXPECT_EQ(strToTime(QStringLiteral("12:00 AM")), QTime(0, 0));
    // 24:00 is refused rather than rolled over to the next day, and an hour above 12 cannot be
    // combined with pm.
    for (const char* bad : {"24:00", "10:", "10:05:61", "13:00 pm", "", "ab"})
        EXPECT_THROW(strToTime(QString::fromLatin1(bad)), ConvertError) << bad;
    try {
        strToTime(QStringLiteral("24:00"));
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'24:00' não é uma hora válida");
    }
}

struct SerialCase {
    double serial;
    QDateTime value;
};

class DelphiSerial : public testing::TestWithParam<SerialCase> {};

TEST_P(DelphiSerial, ConvertsBothWays)
{
    const SerialCase& c = GetParam();
    // Towards the serial a few units in the last place are tolerated; on the way back the
    // QDateTime must match exactly.
    EXPECT_DOUBLE_EQ(toDelphiDateTime(c.value), c.serial);
    EXPECT_EQ(fromDelphiDateTime(c.serial), c.value);
}

// Whole days count from the zero date, and the fraction is the time of day even for negative
// serials. So -1.25 is one day back, 29/12/1899, at 06:00; plain arithmetic on the number would
// give 18:00 on 28/12.
INSTANTIATE_TEST_SUITE_P(
    ZeroDate_DelphiSerial, DelphiSerial,
    testing::Values(SerialCase{0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                    SerialCase{42735, QDateTime(QDate(2016, 12, 31), QTime(0, 0))},
                    SerialCase{42735.5, QDateTime(QDate(2016, 12, 31), QTime(12, 0))},
                    SerialCase{-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
                    SerialCase{2, QDateTime(QDate(1900, 1, 1), QTime(0, 0))}));

TEST(ZeroDate, WholeSecondsRoundTripExactly)
{
    EXPECT_EQ(zeroDate(), QDate(1899, 12, 30));
    EXPECT_EQ(dateToStr(zeroDate()), "30/12/1899");
    QDateTime t(QDate(2016, 12, 31), QTime(0, 0));
    // The last step is 1999 * 43 + 1 = 85958 seconds, so all samples stay within one day of 86400.
    // Most such fractions of a day have no exact binary form, so a conversion back that cut off
    // instead of rounding could come out a moment early.
    for (int i = 0; i < 2000; ++i) {
        const QDateTime v = t.addSecs(qint64(i) * 43 + 1);
        ASSERT_EQ(fromDelphiDateTime(toDelphiDateTime(v)), v) << i;
    }
    // A larger day number leaves fewer bits for the fraction, and the last second of the day is
    // where a rounding slip would change the date.
    const QDateTime late(QDate(2099, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(fromDelphiDateTime(toDelphiDateTime(late)), late);
    // An invalid value maps to 0, the same serial as midnight of the zero date, so the two cannot
    // be told apart afterwards.
    EXPECT_EQ(toDelphiDateTime(QDateTime()), 0);
}

} // namespace

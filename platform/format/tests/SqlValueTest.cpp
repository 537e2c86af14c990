/*
 * Pins the exact text that values take on their way out and back: SQL literals, command values
 * with a decimal comma, and reply fields that are written and then parsed. Expected strings are
 * compared whole, so a changed quote, separator or trailing zero fails a test. Input that doesn't
 * fit a form must be refused, with ConvertError or, for number lists, std::nullopt.
 */
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/format/tests/DecimalLiteral.h"
#include "platform/format/tests/TestPrint.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vx;

namespace {

// Day 31 can't be a month, so swapping day and month can't go unnoticed.
const QDate kDay(2016, 12, 31);

TEST(SqlValue, Literals_FullStopQuotedDatesDoubledQuotes)
{
    EXPECT_EQ(sqlNumber(D("1234.50")), "1234.5");
    EXPECT_EQ(sqlNumber(D("-0.001")), "-0.001");
    EXPECT_EQ(sqlNumber(2.5), "2.5");
    // Small doubles are written out in full, without an exponent; the next case drops the sign of
    // negative zero.
    EXPECT_EQ(sqlNumber(1e-5), "0.00001");
    EXPECT_EQ(sqlNumber(-0.0), "0");
    EXPECT_EQ(sqlNumber(qint64(-3)), "-3");
    EXPECT_EQ(sqlNumber(12), "12");
    EXPECT_THROW(sqlNumber(std::nan("")), ConvertError);
    EXPECT_EQ(sqlDate(kDay), "'20161231'");
    EXPECT_EQ(sqlPeriodEnd(kDay), "'20161231 23:59:59'");
    EXPECT_EQ(sqlDateTime(QDateTime(kDay, QTime(10, 5))), "'20161231 10:05:00'");
    // A null date becomes the bare word NULL, while a null string further down becomes an empty
    // quoted literal.
    EXPECT_EQ(sqlDate(QDate()), "NULL");
    EXPECT_EQ(sqlText(QStringLiteral("O'Brien")), "'O''Brien'");
    // The result opens with three quotes: one starts the literal and two stand for the typed one,
    // so the rest stays inside the literal.
    EXPECT_EQ(sqlText(QStringLiteral("'; drop table x; --")), "'''; drop table x; --'");
    EXPECT_EQ(sqlText(QString()), "''");
}

// The escape clause appears only when the typed text has % or _. With it the backslash becomes
// special too, so c:\x_ turns into c:\\x\_ with both characters escaped.
TEST(SqlValue, PadraoLike_ContainsTheTextWithItsWildcardsMatchedAsThemselves)
{
    const struct {
        const char *typed, *pattern;
    } casos[] = {
        {"São", "'%São%'"},
        {"", "'%%'"},
        {"D'Ávila", "'%D''Ávila%'"},
        {"50%", "'%50\\%%' escape '\\'"},
        {"a_b", "'%a\\_b%' escape '\\'"},
        {"c:\\x_", "'%c:\\\\x\\_%' escape '\\'"},
        {"c:\\x", "'%c:\\x%'"}, // no wildcard: the backslash is an ordinary character
        {"[a]", "'%[a]%'"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(padraoLike(QString::fromUtf8(c.typed)), QString::fromUtf8(c.pattern)) << c.typed;
}

TEST(SqlValue, NumberList_WholeNumbersOnly)
{
    EXPECT_EQ(sqlNumberList("7, 12"), QString("7, 12"));
    // Blanks and the empty item after the last comma are dropped. An empty list is still a valid
    // result, distinct from the nullopt of a refused one.
    EXPECT_EQ(sqlNumberList(" 7 ,12,"), QString("7, 12"));
    EXPECT_EQ(sqlNumberList(""), QString(""));
    EXPECT_EQ(sqlNumberList("7, 12) or (1=1"), std::nullopt);
    EXPECT_EQ(sqlNumberList("7.5"), std::nullopt);
    EXPECT_EQ(sqlNumberList("7; 12"), std::nullopt);
}

TEST(XmlValue, CommandValues_BrazilianForms)
{
    EXPECT_EQ(xmlNumber(D("2.500")), "2,5");
    EXPECT_EQ(xmlNumber(1234.5), "1234,5");
    EXPECT_EQ(xmlDate(QDateTime()), "30/12/1899");
    EXPECT_EQ(xmlDate(QDate()), "30/12/1899");
    // Midnight leaves the time out, so a date-time at 00:00 reads the same as a plain date.
    EXPECT_EQ(xmlDate(QDateTime(kDay, QTime(0, 0))), "31/12/2016");
    EXPECT_EQ(xmlDate(QDateTime(kDay, QTime(10, 5))), "31/12/2016 10:05:00");
    EXPECT_EQ(xmlDate(kDay), "31/12/2016");
}

TEST(ReplyValue, WrittenFormsReadBackAndBlankIsNull)
{
    EXPECT_EQ(replyText(D("1234.560")), "1234,56");
    EXPECT_EQ(replyText(D("-0.123456789")), "-0,123456789");
    EXPECT_EQ(replyText(QDateTime(kDay, QTime(10, 5))), "31/12/2016 10:05:00");
    EXPECT_EQ(replyText(QDateTime()), "");
    EXPECT_EQ(replyText(kDay), "31/12/2016");

    EXPECT_FALSE(replyDecimal(QString()).has_value());
    EXPECT_FALSE(replyDecimal(QStringLiteral("  ")).has_value());
    EXPECT_EQ(*replyDecimal(QStringLiteral("1234,56")), D("1234.56"));
    EXPECT_EQ(*replyDecimal(replyText(D("-0.123456789"))), D("-0.123456789"));
    // A thousands separator is refused rather than skipped, and so is an ISO date below.
    EXPECT_THROW(replyDecimal(QStringLiteral("1.234,56")), ConvertError);
    EXPECT_EQ(*replyInt(QStringLiteral("42")), 42);
    EXPECT_FALSE(replyInt(QString()).has_value());
    EXPECT_EQ(*replyDateTime(QStringLiteral("31/12/2016 10:05:00")), QDateTime(kDay, QTime(10, 5)));
    EXPECT_EQ(*replyDateTime(QStringLiteral("31/12/2016")), QDateTime(kDay, QTime(0, 0)));
    EXPECT_EQ(*replyDate(QStringLiteral("31/12/2016")), kDay);
    EXPECT_FALSE(replyDateTime(QString()).has_value());
    EXPECT_THROW(replyDateTime(QStringLiteral("2016-12-31")), ConvertError);
}

} // namespace

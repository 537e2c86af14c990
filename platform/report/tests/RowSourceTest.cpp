/*
 * Pins down the row cursor that reports read from and the conversions between field values,
 * display text and Decimal. TableRows holds the rows and moves with first(), next() and prior();
 * formatValue and toDecimal work on single values and need no source.
 */
#include "platform/report/RowSource.h"

#include "tests/support/Printing.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace vx::report;
using vx::Decimal;

// Running past the end sets eof() but stays on the last row, so its values can still be read.
// prior() then steps back from that row: with rows 1 and 2 it lands on 1, not on 2.
TEST(ReportRowSource, TableRows_CursorKeepsLastRowAtEof)
{
    TableRows rows({QStringLiteral("ID")});
    rows.addRow(QVariantList{1});
    rows.addRow(QVariantList{2});
    rows.first();
    EXPECT_FALSE(rows.eof());
    rows.next();
    EXPECT_EQ(rows.value(QStringLiteral("id")).toInt(), 2); // names ignore case
    rows.next();
    EXPECT_TRUE(rows.eof());
    EXPECT_EQ(rows.value(QStringLiteral("ID")).toInt(), 2);
    rows.prior();
    EXPECT_FALSE(rows.eof());
    EXPECT_EQ(rows.value(QStringLiteral("ID")).toInt(), 1);
}

TEST(ReportRowSource, TableRows_FromMapsInColumnOrder)
{
    TableRows rows({QStringLiteral("B"), QStringLiteral("A")},
                   std::vector<QVariantMap>{{{QStringLiteral("a"), 1}, {QStringLiteral("B"), QStringLiteral("x")}}});
    rows.first();
    EXPECT_EQ(rows.fieldNames(), (QStringList{"B", "A"}));
    EXPECT_EQ(rows.text(QStringLiteral("B")), QStringLiteral("x"));
    EXPECT_EQ(rows.value(QStringLiteral("A")).toInt(), 1);
    // An unknown field name throws and does not pass for an empty value.
    EXPECT_THROW(rows.value(QStringLiteral("C")), ReportError);
    EXPECT_TRUE(TableRows({QStringLiteral("A")}).isEmpty());
}

// Output uses a decimal comma and dots for thousands. With two decimals, 1234567.895 rounds up to
// ,90; without a pattern all digits stay and nothing is grouped. Text that holds a number is
// formatted as one, and a null value gives an empty text.
TEST(ReportRowSource, FormatValue_ByTypeAndPattern)
{
    const QVariant d = QVariant::fromValue(Decimal::fromString(u"1234567.895"));
    EXPECT_EQ(formatValue(d, QStringLiteral("#,##0.00")), QStringLiteral("1.234.567,90"));
    EXPECT_EQ(formatValue(d), QStringLiteral("1234567,895"));
    EXPECT_EQ(formatValue(QVariant(qint64(42)), QStringLiteral("000")), QStringLiteral("042"));
    EXPECT_EQ(formatValue(QVariant(QDate(2026, 1, 2))), QStringLiteral("02/01/2026"));
    EXPECT_EQ(formatValue(QVariant(QStringLiteral("12.5")), QStringLiteral("0.00")), QStringLiteral("12,50"));
    EXPECT_EQ(formatValue(QVariant()), QString());
}

TEST(ReportRowSource, ToDecimal_ExactFromEveryForm)
{
    EXPECT_EQ(toDecimal(QVariant::fromValue(Decimal::fromString(u"0.10"))), Decimal::fromString(u"0.1"));
    // The double nearest to 0.1 is not exactly 0.1; the conversion must give the short decimal and
    // not the binary remainder.
    EXPECT_EQ(toDecimal(QVariant(0.1)), Decimal::fromString(u"0.1"));
    EXPECT_EQ(toDecimal(QVariant(7)), Decimal(7));
    EXPECT_EQ(toDecimal(QVariant(QStringLiteral("1234,56"))), Decimal::fromString(u"1234.56"));
    EXPECT_EQ(toDecimal(QVariant()), Decimal());
}

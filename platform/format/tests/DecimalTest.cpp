/*
 * Checks exact decimal arithmetic in two types: Decimal, which carries its own scale of up to 18
 * decimals, and Currency, which keeps four. Values are mostly written as text through D(), so no
 * binary fraction enters unless a test is about doubles. Rounding is checked first through a
 * table, then text and equality, then the operators and the limits at which they throw
 * DecimalError. Results are compared by value, and scale() or raw() is read where the inner form
 * matters.
 */
#include "platform/format/Decimal.h"

#include "platform/format/tests/DecimalLiteral.h"
#include "platform/format/tests/TestPrint.h"

#include <gtest/gtest.h>

using vx::Currency;
using vx::Decimal;
using vx::DecimalError;
using vx::Rounding;

namespace {

struct RoundCase {
    const char* value;
    int decimals;
    Rounding mode;
    const char* expected;
};

class DecimalRound : public testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRound, RoundsToExpectedText)
{
    const RoundCase& c = GetParam();
    const Decimal r = D(c.value).round(c.decimals, c.mode);
    EXPECT_EQ(r.toString().toStdString(), c.expected) << c.value << " to " << c.decimals;
    // A bound and not an equality, because rounding adds no digits: 1.5 rounded to 3 decimals
    // still has one.
    EXPECT_LE(r.scale(), c.decimals);
}

// HalfEven looks at the digit before a tie: 2.345 stays at 2.34 because 4 is even, 0.3150 goes to
// 0.32 because 1 is odd. 0.34501 is past the half and therefore no tie, giving 0.35. HalfUp moves
// ties away from zero, so -2.345 becomes -2.35, while Truncate drops digits towards zero for
// either sign.
INSTANTIATE_TEST_SUITE_P(
    Round_HalfEvenHalfUpTruncate, DecimalRound,
    testing::Values(RoundCase{"2.345", 2, Rounding::HalfEven, "2.34"}, RoundCase{"2.35", 1, Rounding::HalfEven, "2.4"},
                    RoundCase{"2.25", 1, Rounding::HalfEven, "2.2"}, RoundCase{"2.345", 2, Rounding::HalfUp, "2.35"},
                    RoundCase{"0.3450", 2, Rounding::HalfEven, "0.34"}, RoundCase{"0.3150", 2, Rounding::HalfEven, "0.32"},
                    RoundCase{"0.34501", 2, Rounding::HalfEven, "0.35"}, RoundCase{"-2.345", 2, Rounding::HalfEven, "-2.34"},
                    RoundCase{"-2.345", 2, Rounding::HalfUp, "-2.35"}, RoundCase{"-0.3150", 2, Rounding::HalfEven, "-0.32"},
                    RoundCase{"-0.3450", 2, Rounding::HalfEven, "-0.34"}, RoundCase{"2.349", 2, Rounding::Truncate, "2.34"},
                    RoundCase{"-2.349", 2, Rounding::Truncate, "-2.34"}, RoundCase{"9.995", 2, Rounding::HalfUp, "10"},
                    RoundCase{"1.5", 3, Rounding::HalfUp, "1.5"}, RoundCase{"0.5", 0, Rounding::HalfEven, "0"}));

TEST(Decimal, Text_CanonicalShortestAndScaleIndependentEquality)
{
    EXPECT_EQ(D("1.50").toString(), "1.5");
    EXPECT_EQ(D("0.000").toString(), "0");
    EXPECT_EQ(D("-0.10").toString(), "-0.1");
    EXPECT_EQ(D("+3").toString(), "3");
    EXPECT_EQ(D(".5").toString(), "0.5");
    EXPECT_EQ(D("-12345678901234567890.123456789012345678").toString(),
              "-12345678901234567890.123456789012345678");
    // A given number of decimals pads as well as rounds, unlike the plain form, which drops
    // trailing zeros. The tie in the next check, 2.555, has an odd digit before it and would give
    // 2.56 under half-even and half-up alike.
    EXPECT_EQ(D("2.5").toString(2), "2.50");
    EXPECT_EQ(D("2.555").toString(2), "2.56");
    EXPECT_EQ(D("1.50"), D("1.5"));
    // Values that compare equal must hash equal, or a QHash filled with 1.50 would not find 1.5.
    EXPECT_EQ(qHash(D("1.50")), qHash(D("1.5")));
    EXPECT_LT(D("1.5"), D("1.51"));
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_GT(D("0.000000000000000001"), Decimal(0));
    EXPECT_EQ(D("0.1234567890123456789").scale(), 18); // beyond 18 decimals: half-even
    // The nineteenth digit is a 5 with nothing after it, a true tie; the eighteenth is 8, already
    // even, so the text is simply shortened.
    EXPECT_EQ(D("0.1234567890123456785").toString(), "0.123456789012345678");
}

TEST(Decimal, Parse_RefusesNonCanonicalText)
{
    // Only a dot as decimal separator is taken, with no blanks, grouping or exponent, so text in
    // Brazilian form has to be converted before it gets here.
    for (const char* bad : {"", "abc", "1,5", "1.2.3", "1e5", " 1", "1 ", "-", ".", "1.000,00", "--1"}) {
        // The same text fails in two ways: fromString, called by D(), throws, and tryParse returns
        // an empty optional.
        EXPECT_THROW(D(bad), std::invalid_argument) << bad;
        EXPECT_FALSE(Decimal::tryParse(QString::fromLatin1(bad)).has_value()) << bad;
    }
    EXPECT_EQ(*Decimal::tryParse(u"42.10"), Decimal(42) + D("0.1"));
}

TEST(Decimal, Arithmetic_IsExact)
{
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    Decimal sum;
    // Ten thousand additions of a binary 0.1 would drift; here the total must be exactly 1000.
    for (int i = 0; i < 10000; ++i)
        sum += D("0.10");
    EXPECT_EQ(sum, D("1000.00"));
    EXPECT_EQ(sum.toString(2), "1000.00");

    const Decimal p = D("1.5") * D("1.25");
    EXPECT_EQ(p, D("1.875"));
    // The scale of a product is the sum of the factors' scales, here 1 + 2, as long as that stays
    // within 18.
    EXPECT_EQ(p.scale(), 3);
    EXPECT_EQ(D("10") - D("0.01"), D("9.99"));
    EXPECT_EQ(-D("2.5"), D("-2.5"));
    EXPECT_EQ(D("-2.5").abs(), D("2.5"));
    EXPECT_EQ(D("3") * 2, Decimal(6));
    // Beyond 18 decimals a product is rounded half-even: 1.5e-18 -> 2e-18.
    EXPECT_EQ(D("0.000000001") * D("0.0000000015"), D("0.000000000000000002"));
    // 2.5e-18 is a tie as well, but 2 is even, so it goes down where half-up would give 3e-18.
    EXPECT_EQ(D("0.000000001") * D("0.0000000025"), D("0.000000000000000002"));
}

TEST(Decimal, Divide_RoundsAtResultScale)
{
    // The operator keeps ten decimals and rounds the last one, hence the final 7 for 2/3 below;
    // divide() lets the caller choose both scale and mode.
    EXPECT_EQ(Decimal(1) / Decimal(3), D("0.3333333333"));
    EXPECT_EQ(Decimal(2) / Decimal(3), D("0.6666666667"));
    EXPECT_EQ(Decimal(2).divide(3, 2, Rounding::HalfUp), D("0.67"));
    // The quotient 2.5 is a tie at 0 decimals: 2 under HalfEven, 3 under HalfUp, and -3 for the
    // negative dividend.
    EXPECT_EQ(Decimal(10).divide(4, 0, Rounding::HalfEven), Decimal(2));
    EXPECT_EQ(Decimal(10).divide(4, 0, Rounding::HalfUp), Decimal(3));
    EXPECT_EQ(Decimal(-10).divide(4, 0, Rounding::HalfUp), Decimal(-3));
    EXPECT_EQ(D("7.5").divide(D("0.25"), 4), Decimal(30));
    EXPECT_EQ(D("1000.00").divide(D("3"), 2, Rounding::Truncate), D("333.33"));
}

TEST(Decimal, Errors_DivisionByZeroAndOverflowThrow)
{
    EXPECT_THROW(Decimal(1) / Decimal(0), DecimalError);
    // A zero written with decimals is still a zero divisor.
    EXPECT_THROW(D("1.5").divide(D("0.00"), 2, Rounding::HalfUp), DecimalError);
    const Decimal big = D("99999999999999999999999999999999999999"); // 38 digits
    EXPECT_THROW(big + big, DecimalError);
    EXPECT_THROW(big * Decimal(10), DecimalError);
    // Both factors are valid, but the product is about 1.5e38 and carries two more decimals, which
    // is too many digits.
    EXPECT_THROW(D("12345678901234567890.5") * D("12345678901234567890.5"), DecimalError);
    EXPECT_THROW(D("999999999999999999999999999999999999999999"), DecimalError);
    // The value would not change, yet two more decimals would need 40 digits, so widening the
    // scale can overflow by itself.
    EXPECT_THROW(big.rescaled(2), DecimalError);
    EXPECT_THROW(D("1").round(19), DecimalError);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity(), 2), DecimalError);
    // 1e20 is a valid Decimal but exceeds the 64-bit maximum of about 9.2e18.
    EXPECT_THROW(D("100000000000000000000").toInt64(), DecimalError);
}

TEST(Decimal, Doubles_UseShortestTextAndTruncateToInteger)
{
    EXPECT_EQ(Decimal::fromDouble(0.1, 2), D("0.1"));
    EXPECT_EQ(Decimal::fromDouble(0.1, 2).scale(), 2);
    // The double nearest to 2.675 lies slightly below it and would round to 2.67. Starting from
    // the shortest text, "2.675", makes it a tie that goes to 2.68.
    EXPECT_EQ(Decimal::fromDouble(2.675, 2), D("2.68"));
    EXPECT_EQ(Decimal::fromDouble(-2.675, 2), D("-2.68"));
    EXPECT_EQ(Decimal::fromDouble(1e-20, 18), Decimal(0));
    EXPECT_DOUBLE_EQ(D("0.1").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(D("-1234.5678").toDouble(), -1234.5678);
    // Conversion cuts towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(D("-2.9").toInt64(), -2);
    EXPECT_EQ(D("2.9").toInt64(), 2);
}

TEST(Currency, FixedPointOfFourDecimals)
{
    Currency total;
    for (int i = 0; i < 10; ++i)
        total += Currency::fromString(u"0.1");
    EXPECT_EQ(total, Currency(1));
    // raw() counts ten-thousandths: 1.23456 is 12345.6 of them, rounded to 12346 or truncated to
    // 12345.
    EXPECT_EQ(Currency::fromDecimal(D("1.23456")).raw(), 12346);
    EXPECT_EQ(Currency::fromDecimal(D("1.23456"), Rounding::Truncate).raw(), 12345);
    EXPECT_EQ(Currency::fromString(u"1.5") * Currency::fromString(u"2.5"), Currency::fromString(u"3.75"));
    // Products keep four decimals, ties to even.
    EXPECT_EQ((Currency::fromString(u"0.0001") * Currency::fromString(u"0.5")).raw(), 0);
    // The exact product is 1.5 ten-thousandths and goes to the even 2; the product above is 0.5
    // and goes to 0.
    EXPECT_EQ((Currency::fromString(u"0.0003") * Currency::fromString(u"0.5")).raw(), 2);
    EXPECT_EQ(Currency(10) / Currency(3), Currency::fromString(u"3.3333"));
    EXPECT_EQ(Currency::fromString(u"2.345").round(2, Rounding::HalfEven).toString(), "2.34");
    EXPECT_EQ(Currency::fromString(u"-1.50").toString(), "-1.5");
    EXPECT_EQ(Currency::fromString(u"12.34").toDecimal(), D("12.34"));
    EXPECT_LT(Currency(-1), Currency(0));
    EXPECT_THROW(Currency(1) / Currency(0), DecimalError);
    // One unit past the 64-bit maximum must throw instead of wrapping to a negative amount.
    EXPECT_THROW(Currency::fromRaw(std::numeric_limits<qint64>::max()) + Currency::fromRaw(1), DecimalError);
    // 1e15 needs 1e19 ten-thousandths, beyond the 64-bit range, although Decimal holds it easily.
    EXPECT_THROW(Currency::fromDecimal(D("1000000000000000")), DecimalError);
}

} // namespace

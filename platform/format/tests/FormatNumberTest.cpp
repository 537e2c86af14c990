/*
 * Covers numbers in Brazilian text form, with a decimal comma and dots between thousands.
 * Formatting goes through patterns or a general form, each for both Decimal and double; reading
 * goes through strict parsers that throw ConvertError, and variants that return a fallback.
 * Between the two sits the check of text in a number box, which accepts thousands dots that the
 * parsers refuse. Such text therefore has to pass through withoutThousands before conversion.
 */
#include "platform/format/Format.h"
#include "platform/format/tests/DecimalLiteral.h"
#include "platform/format/tests/TestPrint.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vx;

namespace {

struct NumberPatternCase {
    const char* pattern;
    const char* value;
    const char* expected;
};

class FormatFloatPattern : public testing::TestWithParam<NumberPatternCase> {};

TEST_P(FormatFloatPattern, FormatsInBrazilianForm)
{
    const NumberPatternCase& c = GetParam();
    EXPECT_EQ(formatFloat(QString::fromUtf8(c.pattern), D(c.value)), QString::fromUtf8(c.expected))
        << c.pattern << " with " << c.value;
}

// In a pattern the comma asks for grouping and the dot marks the decimals, the reverse of the
// output. Sections stand for positive, negative and zero; the negative one gets the value without
// its sign, so -5 gives "(5,00)". The zero section is chosen after rounding: 0.004 at two decimals
// prints "Zero", and -0.004 prints "0,00" without a minus. Ties go away from zero, so 2.5 gives 3
// and -2.5 gives -3. Too few digit places never cut the number, as "00" with 123 shows, and % is
// plain text that does not multiply.
INSTANTIATE_TEST_SUITE_P(
    FormatFloat_Patterns, FormatFloatPattern,
    testing::Values(NumberPatternCase{"#,##0.00", "1234567.891", "1.234.567,89"},
                    NumberPatternCase{"#,##0.00;(#,##0.00)", "-5", "(5,00)"},
                    NumberPatternCase{"#,##0.00;-#,##0.00;Zero", "0", "Zero"},
                    NumberPatternCase{"#,##0.00;-#,##0.00;Zero", "0.004", "Zero"},
                    NumberPatternCase{"#,##0.00;-#,##0.00;Zero", "-12.5", "-12,50"},
                    NumberPatternCase{"00", "7", "07"}, NumberPatternCase{"00", "123", "123"},
                    NumberPatternCase{"0.000", "2.5", "2,500"}, NumberPatternCase{"###,###,##0.00", "1234.5", "1.234,50"},
                    NumberPatternCase{"#####,##0.00", "0.5", "0,50"}, NumberPatternCase{"#,##0.00", "-1234.5", "-1.234,50"},
                    NumberPatternCase{"#,##0.00", "0.005", "0,01"}, NumberPatternCase{"#,##0.00", "-0.005", "-0,01"},
                    NumberPatternCase{"#,##0.00", "-0.004", "0,00"}, NumberPatternCase{"#,##0.00", "999.995", "1.000,00"},
                    NumberPatternCase{"0.##", "5", "5"}, NumberPatternCase{"0.##", "5.5", "5,5"},
                    NumberPatternCase{"#,##0", "1000000", "1.000.000"}, NumberPatternCase{"0", "2.5", "3"},
                    NumberPatternCase{"0", "-2.5", "-3"}, NumberPatternCase{"'R$ '#,##0.00", "10", "R$ 10,00"},
                    NumberPatternCase{"\"Total: \"0", "3", "Total: 3"}, NumberPatternCase{"#,##0.000 kg", "1500.25", "1.500,250 kg"},
                    NumberPatternCase{".00", "5.5", "5,50"}, NumberPatternCase{"0.00%", "12.345", "12,35%"}));

TEST(FormatFloat, DoubleUsesItsShortestDecimalText)
{
    // The binary value lies just under 2.675, so the expected 2,68 depends on rounding the decimal
    // text and not the double.
    EXPECT_EQ(formatFloat(QStringLiteral("#,##0.00"), 2.675), "2,68");
    EXPECT_EQ(formatFloat(QStringLiteral("0.00"), 1234567.891), "1234567,89");
    EXPECT_EQ(formatFloat(QStringLiteral("#,##0.00"), 0.1 + 0.2), "0,30");
    EXPECT_EQ(formatFloat(QStringLiteral("#,##0.00;(#,##0.00)"), -5.0), "(5,00)");
    // An empty pattern falls back to the general form.
    EXPECT_EQ(formatFloat(QString(), 2.5), "2,5");
    // A double this large leaves the pattern aside and prints in exponent form.
    EXPECT_EQ(formatFloat(QStringLiteral("#,##0.00"), 1e20), "1E20");
}

struct GeneralCase {
    const char* value;
    const char* expected;
};

class FloatToStrGeneral : public testing::TestWithParam<GeneralCase> {};

TEST_P(FloatToStrGeneral, DecimalAndDoubleGiveTheClassicText)
{
    const GeneralCase& c = GetParam();
    EXPECT_EQ(floatToStr(D(c.value)), QString::fromLatin1(c.expected)) << c.value;
    // The same row goes through both overloads. std::stod follows the C locale, whose default
    // takes the dot used in the table; under a comma locale it would stop at the dot.
    EXPECT_EQ(floatToStr(std::stod(c.value)), QString::fromLatin1(c.expected)) << c.value;
}

// The general form keeps 15 significant digits: 1234567890123456 loses its last one and becomes
// 1,23456789012346E15, and 0.999999999999999999 rounds to 1. Exponents start at 1E15 on the large
// side, since 123456789012345 still prints in full, and below 0.0001 on the small side.
INSTANTIATE_TEST_SUITE_P(
    FloatToStr_GeneralForm, FloatToStrGeneral,
    testing::Values(GeneralCase{"0", "0"}, GeneralCase{"2.5", "2,5"}, GeneralCase{"-2.5", "-2,5"},
                    GeneralCase{"2.500", "2,5"}, GeneralCase{"100", "100"}, GeneralCase{"0.0001", "0,0001"},
                    GeneralCase{"0.00001", "1E-5"}, GeneralCase{"0.00000015", "1,5E-7"},
                    GeneralCase{"123456789012345", "123456789012345"}, GeneralCase{"1000000000000000", "1E15"},
                    GeneralCase{"1234567890123456", "1,23456789012346E15"},
                    GeneralCase{"1234567.891", "1234567,891"}, GeneralCase{"-0.5", "-0,5"},
                    GeneralCase{"0.999999999999999999", "1"}));

TEST(FloatToStr, SumsOfTenthsPrintShortest)
{
    EXPECT_EQ(floatToStr(D("0.1") + D("0.2")), "0,3");
    // The double sum is slightly above 0.3, but the difference lies beyond the fifteenth digit and
    // does not show.
    EXPECT_EQ(floatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(floatToStr(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(floatToStr(2.0 / 3.0), "0,666666666666667");
    EXPECT_EQ(floatToStr(1e-5), "1E-5");
    EXPECT_EQ(floatToStr(1.5e20), "1,5E20");
}

TEST(StrToFloat, ReadsDecimalCommaAndRefusesThousands)
{
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral("1,5")), 1.5);
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral(" -2,25 ")), -2.25);
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral("1,5E3")), 1500);
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral(",5")), 0.5);
    EXPECT_DOUBLE_EQ(strToFloat(QStringLiteral("10")), 10);
    EXPECT_EQ(strToDecimal(QStringLiteral("1234,5678")), D("1234.5678"));
    EXPECT_EQ(strToDecimal(QStringLiteral("-0,10")), D("-0.1"));
    EXPECT_EQ(strToDecimal(QStringLiteral("2,5E-3")), D("0.0025"));
    // A positive exponent has to be multiplied out into a whole number, whereas the check above
    // turns a negative one into more decimals.
    EXPECT_EQ(strToDecimal(QStringLiteral("12E2")), Decimal(1200));

    // A dot is refused even as a correct thousands separator: reading "1.5" as 15 or as one and a
    // half would silently change an amount. An exponent needs digits on both sides of the E.
    for (const char* bad : {"abc", "1.5", "1.234,5", "", "  ", "1,5x", "--1", "1,5E", "E5", "1 5"}) {
        const QString text = QString::fromLatin1(bad);
        EXPECT_THROW(strToFloat(text), ConvertError) << bad;
        // Both parsers must refuse the same texts, so that a caller can switch type without
        // changing what is accepted.
        EXPECT_THROW(strToDecimal(text), ConvertError) << bad;
    }
    try {
        strToFloat(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'abc' não é um número válido");
        // what() carries the same accented text as UTF-8 bytes, so the source file has to be
        // compiled as UTF-8 for this to match.
        EXPECT_STREQ(e.what(), "'abc' não é um número válido");
    }
}

// What a number box takes: the number as the user types it (every step on the way) and as
// it stands when written; the thousands dots come off before the conversion.
TEST(NumberTyping, WellFormedAndBeingTyped)
{
    // The first flag allows a decimal part and the second a minus sign: "1,5" passes only as
    // decimal, and "-3" passes as decimal and whole but not as key.
    const NumberForm decimal{true, true}, whole{false, true}, key{false, false};
    const struct {
        const char* text;
        NumberForm form;
        bool typing, complete;
    } cases[] = {
        {"1,50", decimal, true, true},
        {"1,501,50", decimal, false, false}, // a second comma
        {"1,501", decimal, true, true},
        {"", decimal, true, false},
        {"-", decimal, true, false},
        {"1,", decimal, true, true},
        {",5", decimal, true, true},
        {"-12,5", decimal, true, true},
        {"1-2", decimal, false, false},
        {"--1", decimal, false, false},
        {"1.234,5", decimal, true, true},
        {"1.234.567", decimal, true, true},
        {"12.345.678,90", decimal, true, true},
        {"1.23", decimal, true, false},      // a group on its way
        {"1.", decimal, true, false},
        {"1.23,5", decimal, false, false},   // the comma closes a short group
        {"1.2345", decimal, false, false},
        {"1234.567", decimal, false, false}, // a first group of four
        {".5", decimal, false, false},
        {"1.5", decimal, true, false},       // "1,5" with the wrong key: never read as one and a half
        {"1e5", decimal, false, false},
        {"1 5", decimal, false, false},
        {"+5", decimal, false, false},
        {" 7 ", decimal, false, true},       // blanks around a complete number
        {"1,5", whole, false, false},
        {"1.500", whole, true, true},
        {"-3", whole, true, true},
        {"-3", key, false, false},
        {"42", key, true, true},
    };
    // The two answers are independent. "-" may be typed but is not yet a number, while " 7 " is a
    // complete number that typing would not allow. "1.23" is open to one more digit, but "1.23,5"
    // is refused in both because the comma closes a group of two.
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(isNumberBeingTyped(text, c.form), c.typing) << c.text;
        EXPECT_EQ(isWellFormedNumber(text, c.form), c.complete) << c.text;
    }
    // Outer blanks go together with the dots, while the sign and the comma stay, leaving text that
    // strToDecimal accepts.
    EXPECT_EQ(withoutThousands(QStringLiteral(" -12.345.678,90 ")), "-12345678,90");
    EXPECT_EQ(strToDecimal(withoutThousands(QStringLiteral("1.500"))), Decimal(1500));
}

TEST(StrToInt, LeadingBlanksAllowedTrailingRefused)
{
    EXPECT_EQ(strToInt(QStringLiteral("42")), 42);
    EXPECT_EQ(strToInt(QStringLiteral("  -7")), -7);
    EXPECT_EQ(strToInt(QStringLiteral("+3")), 3);
    // A leading $ marks hexadecimal, as 0x does in the next check; "$" alone is refused below.
    EXPECT_EQ(strToInt(QStringLiteral("$FF")), 255);
    EXPECT_EQ(strToInt(QStringLiteral("0x10")), 16);
    // The magnitude of the minimum is one more than the maximum, so reading the digits as a
    // positive qint64 and then negating would overflow.
    EXPECT_EQ(strToInt(QStringLiteral("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(strToInt(QStringLiteral("9223372036854775807")), std::numeric_limits<qint64>::max());
    // Blanks are tolerated only in front: "7 " fails although "  -7" passed. 9223372036854775808
    // is one past the maximum and must be refused, not wrapped.
    for (const char* bad : {"7 ", "", " ", "1,5", "abc", "9223372036854775808", "-", "$", "12a"})
        EXPECT_THROW(strToInt(QString::fromLatin1(bad)), ConvertError) << bad;
    try {
        strToInt(QStringLiteral("x1"));
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.message(), "'x1' não é um número inteiro válido");
    }
    // The same kind of text that throws in strToInt returns the second argument here.
    EXPECT_EQ(strToIntDef(QStringLiteral("x"), 5), 5);
    EXPECT_EQ(strToIntDef(QStringLiteral("8"), 5), 8);
}

TEST(FormatNumber, StrToDecimalDefTrimsAndFallsBack)
{
    // fromMantissa takes the digits and the number of decimals, so 12345 with 3 is 12.345;
    // building it this way keeps the expected value apart from text parsing.
    EXPECT_EQ(strToDecimalDef(QStringLiteral(" 12,345 ")), Decimal::fromMantissa(12345, 3));
    EXPECT_EQ(strToDecimalDef(QStringLiteral("-0,5")), Decimal::fromMantissa(-5, 1));
    // A fallback of 7 cannot be confused with a zero read from empty text. "1.5" falls back as
    // well, since the dot is no decimal separator here.
    for (const char* vazio : {"", "  ", "1.5", "abc", ","})
        EXPECT_EQ(strToDecimalDef(QString::fromLatin1(vazio), Decimal(7)), Decimal(7)) << vazio;
}

} // namespace

/*
 * Tests how a value is fitted into a field of fixed width and how such fields join into one
 * record. The parameterised cases call the static fill() directly, while the others build a line
 * field by field and check what it refuses. Errors come as FixedWidthError, either while a field
 * is added or when finish() compares the length.
 */
#include "platform/files/FixedWidthLine.h"

#include <gtest/gtest.h>

using vx::FixedWidthError;
using vx::FixedWidthLine;
using Fill = vx::FixedWidthLine::Fill;

namespace {

// Widths count characters, not UTF-8 bytes: "São Paulo" fills 9 although it takes 10 bytes here.
struct FillCase {
    const char *value;
    int width;
    Fill fill;
    const char *expected;
};

class FixedWidthFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(FixedWidthFill, GivesTheFieldsText)
{
    const FillCase &c = GetParam();
    EXPECT_EQ(FixedWidthLine::fill(QStringLiteral("Campo"), QString::fromUtf8(c.value), c.width, c.fill),
              QString::fromUtf8(c.expected));
}

// Zeros drops trailing blanks before padding on the left ("12  " in 5 gives "00012") and cuts an
// overlong value on the right ("1234567" in 6 gives "123456").
INSTANTIATE_TEST_SUITE_P(Fillings, FixedWidthFill,
                         ::testing::Values(FillCase{"UN  ", 3, Fill::Text, "UN "}, FillCase{"", 3, Fill::Text, "   "},
                                           FillCase{"São Paulo Capital", 9, Fill::Text, "São Paulo"},
                                           FillCase{" A", 3, Fill::Text, " A "}, FillCase{"12  ", 5, Fill::Zeros, "00012"},
                                           FillCase{"1234567", 6, Fill::Zeros, "123456"}, FillCase{"SP", 2, Fill::Exact, "SP"},
                                           FillCase{"250", 13, Fill::Number, "0000000000250"},
                                           FillCase{"123", 3, Fill::Number, "123"}));

TEST(FixedWidthLine, ExactOrNumberThatDoesNotFit_ThrowsNamingFieldAndValue)
{
    // The width is 2 in all three cases, so Exact is refused both one character short and one too
    // long.
    for (const auto &[value, fill] : {std::pair{QStringLiteral("10000000000000"), Fill::Number},
                                      std::pair{QStringLiteral("S"), Fill::Exact},
                                      std::pair{QStringLiteral("SPX"), Fill::Exact}}) {
        FixedWidthLine line;
        try {
            line.add(QStringLiteral("Valor Total"), value, 2, fill);
            // Unlike FAIL(), this lets the loop go on to the remaining values.
            ADD_FAILURE() << value.toStdString();
        } catch (const FixedWidthError &e) {
            EXPECT_EQ(e.field(), QStringLiteral("Valor Total"));
            EXPECT_EQ(e.value(), value);
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(value));
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("Valor Total")));
        }
        EXPECT_EQ(line.size(), 0);
    }
}

TEST(FixedWidthLine, FieldsFollowEachOther_FinishChecksTheLength)
{
    FixedWidthLine line;
    // The widths 2 + 3 + 6 + 2 make 13, so finish() must refuse 12 as well as 126.
    line.exact(QStringLiteral("Tipo"), QStringLiteral("50")).text(QStringLiteral("Série"), QStringLiteral("U"), 3).zeros(QStringLiteral("Número"), QStringLiteral("12"), 6).blanks(QStringLiteral("Brancos"), 2);
    EXPECT_EQ(line.finish(13), QStringLiteral("50U  000012  "));
    EXPECT_THROW(line.finish(126), FixedWidthError);
    EXPECT_THROW(line.finish(12), FixedWidthError);
}

} // namespace

/*
 * Exercises the regular expression wrapper through matches(), pattern() and its constructor, which
 * throws std::invalid_argument when the expression doesn't compile. The cases fix where a match
 * may start and end, how accented text is searched, and that a moved expression keeps working.
 */
#include "platform/format/Pcre.h"

#include <gtest/gtest.h>

#include <stdexcept>

using vx::Pcre;

namespace {

TEST(Pcre, PatternAnchoredAtStartOnly_FullStopsLiteral)
{
    const Pcre ncm(QStringLiteral("^[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}"));
    struct Caso {
        const char *texto;
        bool casa;
    };
    const Caso casos[] = {
        {"7208.51.00", true},
        {"7208.51.00 e mais", true}, // nothing ties the end
        {"7208-51-00", false},       // the full stop is not "any character"
        {"7208x51y00", false},
        {"72085100", false},
        {"720.51.00", false},
        {" 7208.51.00", false}, // tied to the first character
        {"a7208.51.00", false},
        {"7208.51.0", false},
        {"", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ncm.matches(QString::fromUtf8(c.texto)), c.casa) << c.texto;
}

TEST(Pcre, UnanchoredPatternSearchesTheWholeText_Utf8)
{
    // In "Classificação Fiscal" the boundary falls between "o" and the space. "Classificações"
    // fails earlier, because it holds "çõ" and never "ção".
    const Pcre palavra(QStringLiteral("ção\\b"));
    EXPECT_TRUE(palavra.matches(QStringLiteral("Classificação Fiscal")));
    EXPECT_FALSE(palavra.matches(QStringLiteral("Classificações")));
    EXPECT_EQ(palavra.pattern(), QStringLiteral("ção\\b"));
}

TEST(Pcre, BadPattern_ThrowsWithOffsetAndMessage)
{
    try {
        Pcre bad(QStringLiteral("[0-9"));
        FAIL() << "an unterminated class compiles";
    } catch (const std::invalid_argument &e) {
        const std::string texto = e.what();
        EXPECT_NE(texto.find("[0-9"), std::string::npos) << texto;
        // The offset equals the length of "[0-9": the closing bracket is missed only at the end of
        // the pattern.
        EXPECT_NE(texto.find("offset 4"), std::string::npos) << texto;
        EXPECT_NE(texto.find("missing terminating ]"), std::string::npos) << texto;
    }
}

TEST(Pcre, MovedExpressionStillMatches)
{
    Pcre a(QStringLiteral("^ab"));
    Pcre b(std::move(a));
    EXPECT_TRUE(b.matches(QStringLiteral("abc")));
    // Covers move assignment into an object already moved from; "cab" fails only if the anchor
    // moved along.
    a = std::move(b);
    EXPECT_FALSE(a.matches(QStringLiteral("cab")));
}

} // namespace

/*
 * Checks how an amount is spelled out in Portuguese and laid out in lines of fixed width.
 * Gerar_Valor_por_Extenso builds the words with prefix, suffix and currency, and fills the given
 * list with justified lines; Texto_Extenso_Gerado returns the words of the latest call before
 * justification, so it is read right after that call. Justificar_Texto_em_Linhas is also tested
 * alone, for widening, filling and cutting.
 */
#include "client/shell/Valor_por_Extenso.h"

#include "platform/format/Format.h"
#include "tests/support/Printing.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString stars(int n)
{
    return QString(n, u'*');
}

// One amount and its exact words. The blanks inside and around the words belong to the expected
// result: a doubled blank in a case is not a typing slip.
struct WordsCase {
    const char* valor;
    const char* words; // the text before justification
};

class ExtensoReal : public testing::TestWithParam<WordsCase> {};

TEST_P(ExtensoReal, WordsAndFirstLine)
{
    QStringList linhas;
    // After the amount come the suffix, the number of lines, the width of each, the fill character
    // and the currency.
    Gerar_Valor_por_Extenso(linhas, QString(), vx::Decimal::fromString(s(GetParam().valor)), QString(),
                            3, 60, u'*', Moeda_Real);
    const QString words = s(GetParam().words);
    EXPECT_EQ(Texto_Extenso_Gerado(), words);
    ASSERT_EQ(linhas.size(), 3);
    // Every case has a gap over 20 characters: the line is the words, unwidened, then fill.
    QString trimmed = words;
    // Trailing blanks alone are dropped; the leading blank stays in the printed line. " UM REAL  "
    // becomes 8 characters, followed by 52 stars.
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    EXPECT_EQ(linhas[0], trimmed + stars(60 - int(trimmed.size())));
    EXPECT_EQ(linhas[1], stars(60));
    EXPECT_EQ(linhas[2], stars(60));
}

INSTANTIATE_TEST_SUITE_P(
    Valor_por_Extenso, ExtensoReal,
    testing::Values(WordsCase{"1.00", " UM REAL  "},
                    WordsCase{"1000000.00", " UM MILHAO REAIS  "},
                    WordsCase{"100.00", " CEM REAIS  "},
                    WordsCase{"1000.50", " UM MIL REAIS  E CINQUENTA CENTAVOS "},
                    WordsCase{"2500.00", " DOIS MIL E QUINHENTOS REAIS  "},
                    WordsCase{"0.50", " CINQUENTA CENTAVOS "},
                    WordsCase{"21.01", " VINTE E UM REAIS  E UM CENTAVO "},
                    WordsCase{"13.00", " TREZE REAIS  "},
                    WordsCase{"23.00", " VINTE E  TRES REAIS  "},
                    WordsCase{"115.00", " CENTO E QUINZE REAIS  "},
                    WordsCase{"2000001.00", " DOIS MILHOES UM REAIS  "}));

TEST(Valor_por_Extenso, WordsEndInTheirLastCharacters)
{
    // The trailing blanks of the words are not printed: they are dropped before the fill.
    QStringList linhas;
    Gerar_Valor_por_Extenso(linhas, QString(), vx::Decimal::fromString(u"1000.50"), QString(), 3, 60,
                            u'*', Moeda_Real);
    // The words take 35 characters without their last blank, which leaves 25 of the 60 for stars.
    EXPECT_EQ(linhas[0], s(" UM MIL REAIS  E CINQUENTA CENTAVOS") + stars(25));
}

TEST(Valor_por_Extenso, SixtyCharacterLinesSplitWords)
{
    QStringList linhas;
    Gerar_Valor_por_Extenso(linhas, QString(), 123456789.99, QString(), 3, 60, u'*', Moeda_Real);
    ASSERT_EQ(linhas.size(), 3);
    // The text is cut at exactly 60 characters, even inside a word: SEIS breaks after its S, and
    // NOVE before its E. The third line holds the last 10 characters and 50 stars.
    EXPECT_EQ(linhas[0], s(" CENTO E VINTE E  TRES MILHOES QUATROCENTOS E CINQUENTA E  S"));
    EXPECT_EQ(linhas[1], s("EIS MIL SETECENTOS E OITENTA E  NOVE REAIS  E NOVENTA E  NOV"));
    EXPECT_EQ(linhas[2], s("E CENTAVOS") + stars(50));
}

TEST(Valor_por_Extenso, PrefixSuffixAndCountWithoutCurrency)
{
    QStringList linhas;
    Gerar_Valor_por_Extenso(linhas, s("("), vx::Decimal(12), s("PAGINAS)"), 1, 60, u'-',
                            Moeda_Sem_Moeda);
    // " DOZE " keeps the blank before it that its table entry has.
    EXPECT_EQ(Texto_Extenso_Gerado(), s("(  DOZE  PAGINAS)"));
    // The text with prefix and suffix is 17 characters long, so 43 dashes complete the line.
    EXPECT_EQ(linhas, QStringList{s("(  DOZE  PAGINAS)") + QString(43, u'-')});
}

TEST(Valor_por_Extenso, OtherCurrencies)
{
    QStringList linhas;
    Gerar_Valor_por_Extenso(linhas, QString(), vx::Decimal(1), QString(), 1, 60, u'*', Moeda_Dolar);
    EXPECT_EQ(Texto_Extenso_Gerado(), s(" UM DOLAR  "));
    Gerar_Valor_por_Extenso(linhas, QString(), vx::Decimal(3000), QString(), 1, 60, u'*',
                            Moeda_Cruzeiro);
    EXPECT_EQ(Texto_Extenso_Gerado(), s("  TRES MIL CRUZEIROS  "));
}

TEST(Valor_por_Extenso, MoedaZeroLeavesLinesUntouched)
{
    // Two lines go in and three are asked for, yet the list is neither cleared nor resized.
    // Moeda_Sem_Moeda differs: it writes the number without a currency.
    QStringList linhas{s("a"), s("b")};
    Gerar_Valor_por_Extenso(linhas, QString(), vx::Decimal(5), QString(), 3, 60, u'*', Moeda_Nenhuma);
    EXPECT_EQ(linhas, (QStringList{s("a"), s("b")}));
}

TEST(Valor_por_Extenso, RefusesAmountsWithoutWords)
{
    QStringList linhas{s("a")};
    // Ten digits before the decimal point are more than the words can express.
    EXPECT_THROW(Gerar_Valor_por_Extenso(linhas, QString(), vx::Decimal(1234567890), QString(), 3,
                                         60, u'*', Moeda_Real),
                 vx::ConvertError);
    // Half a cent above the largest accepted amount, 999999999.99, is already refused.
    EXPECT_THROW(Gerar_Valor_por_Extenso(linhas, QString(), 999999999.995, QString(), 3, 60, u'*',
                                         Moeda_Real),
                 vx::ConvertError);
    EXPECT_THROW(Gerar_Valor_por_Extenso(linhas, QString(), vx::Decimal(-1), QString(), 3, 60, u'*',
                                         Moeda_Real),
                 vx::ConvertError);
    // The list still holds its old line after three refusals, so a caller can rely on its contents
    // when the call throws.
    EXPECT_EQ(linhas, QStringList{s("a")});
    Gerar_Valor_por_Extenso(linhas, QString(), vx::Decimal::fromString(u"999999999.99"), QString(), 3,
                            60, u'*', Moeda_Real);
    EXPECT_TRUE(linhas[0].startsWith(s(" NOVECENTOS E NOVENTA E  NOVE MILHOES")));
}

TEST(Justificar_Texto_em_Linhas, WidensFromTheRightInRounds)
{
    EXPECT_EQ(Justificar_Texto_em_Linhas(s("AB CD EF GHIJ"), 1, 15, u'*'), s("AB CD  EF  GHIJ"));
    // Four blanks are missing from 14 to 18. The gap before C takes three of them and the one
    // after A takes one, so the shares are not even.
    EXPECT_EQ(Justificar_Texto_em_Linhas(s("A B CDEFGHIJKL"), 1, 18, u'*'), s("A  B    CDEFGHIJKL"));
}

// "AB CD." keeps its 6 characters and loses the blanks after it, so XYZ moves up to make 9. Seven
// stars then complete the 16 characters of two lines.
TEST(Justificar_Texto_em_Linhas, ShortSlicesMoveTheFollowingTextUp)
{
    // A slice ending in '.' is not widened; the next slice follows it directly.
    EXPECT_EQ(Justificar_Texto_em_Linhas(s("AB CD.  XYZ"), 2, 8, u'*'), s("AB CD.XYZ*******"));
    // A slice without blanks cannot be widened.
    EXPECT_EQ(Justificar_Texto_em_Linhas(s("ABCDEFG"), 1, 8, u'#'), s("ABCDEFG#"));
}

TEST(Justificar_Texto_em_Linhas, TextBeyondTheLinesIsDropped)
{
    EXPECT_EQ(Justificar_Texto_em_Linhas(s("ABCDEFGHIJ"), 2, 4, u'*'), s("ABCDEFGH"));
    EXPECT_EQ(Justificar_Texto_em_Linhas(QString(), 2, 3, u'*'), s("******"));
}

} // namespace

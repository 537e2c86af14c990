/*
 * Pins down the text helpers with literal inputs and outputs: padding and cutting to a width,
 * replacing, stripping accents, and converting between text, dates, numbers and durations. The
 * tests share no state and need no server, so they can run in any order. Much of what they hold
 * fast is the difference between similar helpers: some cut a text that is too long and others
 * leave it whole, and some trim both ends while others trim one.
 */
#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"
#include "tests/support/Printing.h"

#include <gtest/gtest.h>

namespace {

// Reads the literal as UTF-8, which the accented texts below depend on.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Blanks at both ends go first, and the width is applied to what is left. A text that is too long
// keeps its first characters, also when padding on the left.
TEST(Rotinas_Texto, PreencherEspacos_TrimThenCutOrPad)
{
    EXPECT_EQ(Preencher_Espacos_Esquerda(s("  ab "), 4), s("  ab"));
    EXPECT_EQ(Preencher_Espacos_Esquerda(s("abcdef"), 4), s("abcd"));
    EXPECT_EQ(Preencher_Espacos_Esquerda(s("abcd"), 4), s("abcd"));
    EXPECT_EQ(Preencher_Espacos_Direita(s("  ab "), 4), s("ab  "));
    EXPECT_EQ(Preencher_Espacos_Direita(s("abcdef"), 4), s("abcd"));
}

// Unlike the padding with blanks, a text longer than the width stays whole, and one that is empty
// after trimming stays empty and does not become "0000".
TEST(Rotinas_Texto, PreencherZerosEsquerda_NeverCutsNorPadsEmpty)
{
    EXPECT_EQ(Preencher_Zeros_Esquerda(s("123456"), 4), s("123456"));
    EXPECT_EQ(Preencher_Zeros_Esquerda(QString(), 4), QString());
    EXPECT_EQ(Preencher_Zeros_Esquerda(s("   "), 4), QString());
    EXPECT_EQ(Preencher_Zeros_Esquerda(s(" 12 "), 4), s("0012"));
    EXPECT_EQ(Completar_Zeros_Esquerda(s(" 12 "), 4), s("0012"));
}

// The second argument "0" pads with zeros on the left, "X" with blanks on the right. Just the
// trailing blanks are removed first, so the leading one in " 12" stays and ends up between the
// digits.
TEST(Rotinas_Texto, FormatarCampoTamanhoFixo_NumericOrAlphanumeric)
{
    EXPECT_EQ(Formatar_Campo_Tamanho_Fixo(s(" 12"), s("0"), 5), s("00 12"));
    EXPECT_EQ(Formatar_Campo_Tamanho_Fixo(s(" 12"), s("X"), 5), s(" 12  "));
    EXPECT_EQ(Formatar_Campo_Tamanho_Fixo(s("12   "), s("0"), 5), s("00012"));
    EXPECT_EQ(Formatar_Campo_Tamanho_Fixo(s("abcdefg"), s("X"), 5), s("abcde"));
}

// The width counts the point and the decimals: 1234.50 has 7 characters and gets 6 zeros to reach
// 13. The zeros go in front of the sign as well.
TEST(Rotinas_Texto, FormatarValorZerosEsquerda_FixedPointNeverCut)
{
    EXPECT_EQ(Formatar_Valor_Zeros_Esquerda(1234.5, 13, 2), s("0000001234.50"));
    EXPECT_EQ(Formatar_Valor_Zeros_Esquerda(1234.5, 6, 2), s("1234.50"));
    // Passed as a decimal because the double nearest to 2.675 lies slightly below it; the exact
    // value rounds up to 2.68.
    EXPECT_EQ(Formatar_Valor_Zeros_Esquerda(vx::Decimal::fromString(u"2.675"), 8, 2), s("00002.68"));
    EXPECT_EQ(Formatar_Valor_Zeros_Esquerda(-12.5, 8, 2), s("00-12.50"));
    EXPECT_EQ(Formatar_Valor_Zeros_Esquerda(7.0, 4, 0), s("0007"));
}

TEST(Rotinas_Texto, Repeating_NothingForZeroOrLess)
{
    EXPECT_EQ(Gerar_Espacos(3), s("   "));
    EXPECT_EQ(Gerar_Espacos(-1), QString());
    EXPECT_EQ(Gerar_Brancos(2), s("  "));
    EXPECT_EQ(Replicar_Texto(3, s("ab")), s("ababab"));
    EXPECT_EQ(Replicar_Texto(0, s("ab")), QString());
    EXPECT_EQ(Repetir_Texto(2, s("x")), s("xx"));
    EXPECT_EQ(Replicar_Caractere(u'*', 4), s("****"));
    EXPECT_EQ(Repetir_Caractere(u'*', 0), QString());
}

// A position counted from 1 and a length whose sign gives the direction. A positive length reads
// forward from the position, a negative one takes the characters that end at it.
struct SubtextCase {
    int inicio;
    int tamanho;
    const char* expected;
};

class ExtrairSubtexto : public testing::TestWithParam<SubtextCase> {};

TEST_P(ExtrairSubtexto, ForwardOrEndingAtInicio)
{
    EXPECT_EQ(Extrair_Subtexto(s("ABCDEFG"), GetParam().inicio, GetParam().tamanho),
              s(GetParam().expected));
}

// With 9 and -4 the range is 6 to 9, of which "ABCDEFG" has just 6 and 7, hence "FG". Position 0
// acts like 1, and a range wholly past the end gives an empty text.
INSTANTIATE_TEST_SUITE_P(Rotinas_Texto, ExtrairSubtexto,
                         testing::Values(SubtextCase{7, -3, "EFG"}, SubtextCase{2, -5, "AB"},
                                         SubtextCase{2, 3, "BCD"}, SubtextCase{6, 5, "FG"},
                                         SubtextCase{0, 2, "AB"}, SubtextCase{9, -4, "FG"},
                                         SubtextCase{3, 0, ""}, SubtextCase{10, 2, ""}));

// Text that has been inserted is not searched again; otherwise replacing "a" by "ba" would never
// end. The search respects case, and an empty search text changes nothing.
TEST(Rotinas_Texto, SubstituirTodasOcorrencias_NotSearchedAgain)
{
    EXPECT_EQ(Substituir_Todas_Ocorrencias(s("a'b'c"), s("'"), s("''")), s("a''b''c"));
    EXPECT_EQ(Substituir_Todas_Ocorrencias(s("aAa"), s("a"), s("x")), s("xAx"));
    EXPECT_EQ(Substituir_Todas_Ocorrencias(s("abc"), QString(), s("x")), s("abc"));
    EXPECT_EQ(Trocar_Todas_Ocorrencias(s("aa"), s("a"), s("ba")), s("baba"));
    EXPECT_EQ(Substituir_Caractere(s("1.234.5"), u'.', u','), s("1,234,5"));
}

// Positions count from 1, which leaves 0 free to mean that the character does not occur.
TEST(Rotinas_Texto, LocalizarUltimoCaractere_FromOneOrZero)
{
    EXPECT_EQ(Localizar_Ultimo_Caractere(u'\\', s("C:\\a\\b.txt")), 5);
    EXPECT_EQ(Localizar_Ultimo_Caractere(u'/', s("abc")), 0);
}

TEST(Rotinas_Texto, Removing)
{
    EXPECT_EQ(Remover_Espacos_a_Direita(s(" a b  ")), s(" a b"));
    // A tab at the end is kept: blanks alone are removed here.
    EXPECT_EQ(Remover_Espacos_a_Direita(s("a\t")), s("a\t"));
    EXPECT_EQ(Remover_Quebras_de_Linha(s("a\r\nb\nc\r")), s("abc"));
    EXPECT_EQ(Substituir_Tabulacoes_por_Espaco(s("a\tb\vc")), s("a b c"));
}

// Each character gives exactly one character, so fixed-width fields keep their columns. Those
// without a plain equivalent become a blank, even "€", which takes three bytes in UTF-8.
TEST(Rotinas_Texto, RemoverAcentos_SameLengthPlainLetters)
{
    EXPECT_EQ(Remover_Acentos(s("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÝ")), s("AAAAAAACEEEEIIIIOOOOOUUUUY"));
    EXPECT_EQ(Remover_Acentos(s("àáâãäåæçèéêëìíîïðñòóôõöùúûüý")), s("aaaaaaaceeeeiiiionooooouuuuy"));
    EXPECT_EQ(Remover_Acentos(s("Nº 5°~")), s("N  5  "));
    EXPECT_EQ(Remover_Acentos(s("ÑØøÿß")), s("     "));
    EXPECT_EQ(Remover_Acentos(s("Ação: R$ 1.000,00 & (x) [y] {z} @_")), s("Acao: R$ 1.000,00 & (x) [y] {z} @_"));
    EXPECT_EQ(Remover_Acentos(s("!\"#%'`|~\t€")), s("          "));
}

// Blank text gives the integer 0, and the type is checked because an empty string would also read
// as 0 through toInt.
TEST(Rotinas_Texto, ConverterTextoEmVariant_EmptyIsZero)
{
    const QVariant empty = Converter_Texto_em_Variant(s("  "));
    EXPECT_EQ(empty.typeId(), QMetaType::Int);
    EXPECT_EQ(empty.toInt(), 0);
    EXPECT_EQ(Converter_Texto_em_Variant(s(" abc ")).toString(), s("abc"));
    EXPECT_EQ(Retornar_Valor_Condicional(true, 1, s("x")).toInt(), 1);
    EXPECT_EQ(Retornar_Valor_Condicional(false, 1, s("x")).toString(), s("x"));
}

// An invalid date and the zero date both become eight zeros. Weeks are blocks of seven days
// counted from 1 January, not ISO weeks: 7 January is in week 1, 8 January in week 2, and day 365
// falls in week 53.
TEST(Rotinas_Texto, Dates)
{
    EXPECT_EQ(Formatar_Data_DDMMAAAA(QDate(2016, 3, 7)), s("07032016"));
    EXPECT_EQ(Formatar_Data_DDMMAAAA(vx::zeroDate()), s("00000000"));
    EXPECT_EQ(Formatar_Data_DDMMAAAA(QDate()), s("00000000"));
    EXPECT_EQ(Retornar_Ultimo_Dia_do_Mes(QDate(2016, 2, 10)), QDate(2016, 2, 29));
    EXPECT_EQ(Retornar_Ultimo_Dia_do_Mes(QDate(2015, 12, 31)), QDate(2015, 12, 31));
    // With a date and time, the day moves to the end of the month and the time of day is kept.
    EXPECT_EQ(Retornar_Ultimo_Dia_do_Mes(QDateTime(QDate(2016, 1, 31), QTime(13, 45))),
              QDateTime(QDate(2016, 1, 31), QTime(13, 45)));
    EXPECT_EQ(Retornar_Semana_do_Ano(QDate(2016, 1, 1)), 1);
    EXPECT_EQ(Retornar_Semana_do_Ano(QDate(2016, 1, 7)), 1);
    EXPECT_EQ(Retornar_Semana_do_Ano(QDate(2016, 1, 8)), 2);
    EXPECT_EQ(Retornar_Semana_do_Ano(QDate(2015, 12, 31)), 53);
    EXPECT_EQ(Retornar_Mes_Ano_Anterior(2016, 1), s("12/2015"));
    EXPECT_EQ(Retornar_Mes_Ano_Anterior(2016, 10), s("09/2016"));
}

TEST(Rotinas_Texto, ConverterSegundosEmHoras)
{
    EXPECT_EQ(Converter_Segundos_em_Horas(3661), s("01:01:01"));
    // Hours don't wrap at 24 and may take more than two digits.
    EXPECT_EQ(Converter_Segundos_em_Horas(360000), s("100:00:00"));
    EXPECT_EQ(Converter_Segundos_em_Horas(0), s("00:00:00"));
    EXPECT_EQ(Converter_Segundos_em_Horas(59), s("00:00:59"));
}

TEST(Rotinas_Texto, EdiConversions_BlankIsZero)
{
    EXPECT_EQ(Converter_Texto_em_Valor(s("  ")), vx::Decimal(0));
    EXPECT_EQ(Converter_Texto_em_Valor(s("1234,56")), vx::Decimal::fromString(u"1234.56"));
    EXPECT_EQ(Converter_Texto_em_Inteiro(s("")), 0);
    EXPECT_EQ(Converter_Texto_em_Inteiro(s("0042")), 42);
    EXPECT_EQ(Converter_Texto_em_Data_Hora(s(" ")), vx::zeroDateTime());
    EXPECT_EQ(Converter_Texto_em_Data_Hora(s("25/10/2016 08:30:00")),
              QDateTime(QDate(2016, 10, 25), QTime(8, 30)));
}

// Blank text counts as zero, but text that can't be read must raise an error and not pass as zero.
// The decimal separator is the comma, so "12.5" is refused, as is a day that the month doesn't
// have.
TEST(Rotinas_Texto, EdiConversions_UnreadableTextRaisesConvertError)
{
    EXPECT_THROW(Converter_Texto_em_Valor(s("12.5")), vx::ConvertError);
    EXPECT_THROW(Converter_Texto_em_Inteiro(s("12a")), vx::ConvertError);
    EXPECT_THROW(Converter_Texto_em_Data_Hora(s("31/02/2016")), vx::ConvertError);
}

// The flag chooses between three implied decimals (12,345) and two (123,45) for the same 12345.
// Zero and the negative value come back without a decimal comma.
TEST(Rotinas_Texto, ConverterValorImplicito)
{
    const vx::Decimal mil(1000);
    EXPECT_EQ(Converter_Valor_Implicito_em_Texto(mil, false, vx::Decimal(12345)), s("123,45"));
    EXPECT_EQ(Converter_Valor_Implicito_em_Texto(mil, true, vx::Decimal(12345)), s("12,345"));
    EXPECT_EQ(Converter_Valor_Implicito_em_Texto(mil, true, vx::Decimal(-5)), s("-5"));
    EXPECT_EQ(Converter_Valor_Implicito_em_Texto(mil, false, vx::Decimal(0)), s("0"));
}

// The text must have six digits in the order year, month, day; zeros or a shorter text give an
// empty result, not an error.
TEST(Rotinas_Texto, ConverterDataAAMMDD)
{
    EXPECT_EQ(Converter_Data_AAMMDD(s("161025")), s("25/10/2016"));
    EXPECT_EQ(Converter_Data_AAMMDD(s("000000")), QString());
    EXPECT_EQ(Converter_Data_AAMMDD(s("1610")), QString());
}

// These trim the text but never shorten it. When the blanks to share out are odd in number, the
// extra one goes to the right: 7 - 2 = 5 gives 2 before and 3 after.
TEST(Rotinas_Texto, CompletarECentralizar_NeverCut)
{
    EXPECT_EQ(Completar_Espacos_Esquerda(s("ab"), 5), s("   ab"));
    EXPECT_EQ(Completar_Espacos_Esquerda(s("abcdef"), 4), s("abcdef"));
    EXPECT_EQ(Completar_Espacos_Direita(s(" ab"), 5), s("ab   "));
    EXPECT_EQ(Completar_Espacos_Direita(s("abcdef"), 4), s("abcdef"));
    EXPECT_EQ(Centralizar_Texto(s("ab"), 7), s("  ab   "));
    EXPECT_EQ(Centralizar_Texto(s(" abcdef "), 4), s("abcdef"));
}

} // namespace

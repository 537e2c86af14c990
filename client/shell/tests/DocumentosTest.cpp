/*
 * Checks the helpers for Brazilian registration numbers (CPF with 11 digits, CNPJ with 14), e-mail
 * lists and input masks. Most tests pass literals to plain text functions and compare the result,
 * with tables of cases for the two validators. One test needs a ClientSession, because its
 * function fetches the number and the person type from the server before formatting them.
 */
#include "client/shell/Documentos.h"

#include "tests/support/ClientSession.h"
#include "tests/support/Printing.h"

#include <gtest/gtest.h>

namespace {

// The text is UTF-8 and is converted with fromUtf8 in the test body, which also prints it when the
// case fails.
struct NumberCase {
    const char* text;
    bool valid;
};

class ValidarCpfCnpj : public testing::TestWithParam<NumberCase> {};

// Punctuation, blanks and letters are ignored, so only the digits count: " 11 222 333 0001 81 x"
// passes like the bare number. Any count other than 11 or 14 fails.
TEST_P(ValidarCpfCnpj, AcceptsOnlyMatchingCheckDigitsOfElevenOrFourteenDigits)
{
    EXPECT_EQ(Validar_CPF_CNPJ(QString::fromUtf8(GetParam().text)), GetParam().valid)
        << GetParam().text;
}

// Each wrong number differs from a valid one in its last digit or lacks it. All zeros pass by
// arithmetic: the sum is 0, the remainder 0, and both check digits are 0.
INSTANTIATE_TEST_SUITE_P(
    Documentos, ValidarCpfCnpj,
    testing::Values(NumberCase{"111.444.777-35", true}, NumberCase{"11144477735", true},
                    NumberCase{"11.222.333/0001-81", true}, NumberCase{" 11 222 333 0001 81 x", true},
                    NumberCase{"111.444.777-36", false}, NumberCase{"11.222.333/0001-82", false},
                    NumberCase{"111.444.777-3", false},      // 10 digits
                    NumberCase{"11.222.333/0001-8", false},  // 13 digits
                    NumberCase{"", false}, NumberCase{"00000000000", true},
                    NumberCase{"00000000000000", true},      // no rule against repeated digits
                    NumberCase{"111.111.111-11", true}));

// Digits are weighted from the right starting at 2, and the check digit is 11 minus the sum's
// remainder by 11. Remainders 0 and 1 would give 11 and 10, which are not single digits, so they
// become 0.
TEST(Documentos, CheckDigits_RemainderZeroOrOneGivesZero)
{
    EXPECT_EQ(Calcular_Digito_CPF(QStringLiteral("1000000000")), u'0'); // 1 x 11: remainder 0
    EXPECT_EQ(Calcular_Digito_CPF(QStringLiteral("000000006")), u'0');  // 6 x 2 = 12: remainder 1
    EXPECT_EQ(Calcular_Digito_CPF(QStringLiteral("000000001")), u'9');  // 1 x 2: 11 - 2
    // The first sum is 162, remainder 8, digit 3. The second runs over the base plus that 3: 204,
    // remainder 6, digit 5.
    EXPECT_EQ(Calcular_Digitos_Verificadores_CPF(QStringLiteral("111444777")), QStringLiteral("35"));
    // The first sum is 102, remainder 3, digit 8; with the 8 appended it is 120, remainder 10,
    // digit 1.
    EXPECT_EQ(Calcular_Digitos_Verificadores_CNPJ(QStringLiteral("112223330001")),
              QStringLiteral("81"));
}

// The same nine digits go through both functions, so only the weight of the leading 1 can make the
// results differ.
TEST(Documentos, CheckDigits_CnpjWeightsStartAgainAfterNine)
{
    // Nine base digits '1' in front: weights 2..9 then 2 again for the ninth from the right.
    // 1 followed by eight zeros: weight 2 (after 2..9), sum 2, d = 9.
    EXPECT_EQ(Calcular_Digito_CNPJ(QStringLiteral("100000000")), u'9');
    // The same for the CPF gives weight 10: sum 10, d = 1.
    EXPECT_EQ(Calcular_Digito_CPF(QStringLiteral("100000000")), u'1');
}

TEST(Documentos, DigitConversions_AreCharacterArithmetic)
{
    EXPECT_EQ(Converter_Digito_em_Numero(u'7'), 7);
    // The slash is character 47, just before '0' at 48, so the subtraction gives -1, which wraps
    // to 255. A caller has to make sure it passes a digit.
    EXPECT_EQ(Converter_Digito_em_Numero(u'/'), 255); // no digit check: an unsigned byte
    EXPECT_EQ(Converter_Numero_em_Digito(4), u'4');
}

struct EmailCase {
    const char* list;
    bool valid;
};

class ValidarListaEmail : public testing::TestWithParam<EmailCase> {};

// An address is examined only when a ';' closes it. A list without any ';' therefore passes as
// soon as it is not blank, and so does whatever follows the last one.
TEST_P(ValidarListaEmail, FollowsTheAddressAutomaton)
{
    EXPECT_EQ(Validar_Lista_EMail(QString::fromUtf8(GetParam().list)), GetParam().valid)
        << GetParam().list;
}

// Several cases come in pairs to show that the rules tighten after the at sign: two dots in a row,
// or a digit right after a dot, are accepted before it and refused behind it.
INSTANTIATE_TEST_SUITE_P(
    Documentos, ValidarListaEmail,
    testing::Values(
        EmailCase{"ana@vandrelux.com.br;bob_2@mail.com;", true},
        EmailCase{"ana@vandrelux.com.br", true},          // no ';': nothing is examined
        EmailCase{"isto nao e um endereco", true},        // non-blank without ';'
        EmailCase{"ana@x.com;@@ lixo", true},             // the text after the last ';' is not examined
        EmailCase{"", false}, EmailCase{"   ", false},
        EmailCase{";", false},                            // empty address
        EmailCase{"ana@x.com;;", false},
        EmailCase{"1ana@x.com;", false},                  // begins with a digit
        EmailCase{"ana@xcom;", false},                    // no dot after the at sign
        EmailCase{"ana@x.com.;", false},                  // ends in a dot
        EmailCase{"ana@.x.com;", false},                  // dot right after the at sign
        EmailCase{"ana@x@y.com;", false},                 // two at signs
        EmailCase{"ana@x..com;", false},                  // two dots after the at sign
        EmailCase{"ana@x.1com;", false},                  // digit right after a dot behind @
        EmailCase{"ana@x1.com;", true},                   // digit before that dot
        EmailCase{"ana@x.com; bob@y.com;", false},        // a blank
        EmailCase{"joão@x.com;", false},                  // an accented letter
        EmailCase{"ana..b@x.com;", true},                 // two dots before the at sign
        EmailCase{"ana.1b@x.com;", true},                 // digit after a dot before the @
        EmailCase{"ana@;", false},                        // at sign still pending
        EmailCase{"-a_b@X-Y.COM;", true}));

// Class 1 holds letters, hyphen and underscore, 2 the dot, 3 the at sign and 5 the digits. Class 4
// takes what fits nowhere else, such as blanks and accented letters.
TEST(Documentos, EmailCharacterClasses)
{
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QStringLiteral("a")), 1);
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QStringLiteral("Z")), 1);
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QStringLiteral("-")), 1);
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QStringLiteral("_")), 1);
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QStringLiteral(".")), 2);
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QStringLiteral("@")), 3);
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QStringLiteral(" ")), 4);
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QString::fromUtf8("é")), 4);
    EXPECT_EQ(Retornar_Tipo_Caractere_EMail(QStringLiteral("0")), 5);
}

TEST(Documentos, CharacterSets)
{
    // An empty text passes, here and in the alphanumeric check, since no character breaks the
    // rule. A caller that needs a value must test for emptiness itself.
    EXPECT_TRUE(Verificar_Texto_Numerico(QString()));
    EXPECT_TRUE(Verificar_Texto_Numerico(QStringLiteral("0123456789")));
    EXPECT_FALSE(Verificar_Texto_Numerico(QStringLiteral("12.3")));
    EXPECT_TRUE(Verificar_Texto_Alfanumerico(QStringLiteral("0")));
    EXPECT_TRUE(Verificar_Texto_Alfanumerico(QStringLiteral("ABCVXYZ09")));
    EXPECT_TRUE(Verificar_Texto_Alfanumerico(QString()));
    // W is refused although V, X, Y and Z are accepted; lower case and accented letters are
    // refused too.
    EXPECT_FALSE(Verificar_Texto_Alfanumerico(QStringLiteral("W")));
    EXPECT_FALSE(Verificar_Texto_Alfanumerico(QStringLiteral("a")));
    EXPECT_FALSE(Verificar_Texto_Alfanumerico(QString::fromUtf8("Ç")));
}

TEST(Documentos, RemoverPontuacao_DropsTheRegisteredNumbersPunctuation)
{
    EXPECT_EQ(Remover_Pontuacao(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    // The colon is the one mark that survives; the blank goes with the others.
    EXPECT_EQ(Remover_Pontuacao(QStringLiteral("a.b/c\\d;e,f'g-h i:j")), QStringLiteral("abcdefghi:j"));
}

// The length alone picks the layout: 11 characters are grouped as a CPF, 14 as a CNPJ, and another
// length gives an empty text. The content is not checked, so letters are grouped as well.
TEST(Documentos, FormatarCnpjCpf_ByLength)
{
    EXPECT_EQ(Formatar_CNPJ_CPF(QStringLiteral("12345678901")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(Formatar_CNPJ_CPF(QStringLiteral("12345678000199")), QStringLiteral("12.345.678/0001-99"));
    EXPECT_EQ(Formatar_CNPJ_CPF(QStringLiteral("123456789012")), QString());
    EXPECT_EQ(Formatar_CNPJ_CPF(QStringLiteral("ABCDEFGHIJK")), QStringLiteral("ABC.DEF.GHI-JK"));
}

// Here the person type picks the layout, "J" for CNPJ and "F" for CPF, and the length is not
// checked. Seven digits fill the groups 111, 444 and 7 and leave the last one empty, but its
// hyphen is still written.
TEST(Documentos, FormatarPorTipoPessoa_ShortNumbersGiveShortGroups)
{
    EXPECT_EQ(Formatar_CNPJ_CPF_Tipo_Pessoa(QStringLiteral("11222333000181"), QStringLiteral("J")),
              QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Formatar_CNPJ_CPF_Tipo_Pessoa(QStringLiteral("11144477735"), QStringLiteral("F")),
              QStringLiteral("111.444.777-35"));
    EXPECT_EQ(Formatar_CNPJ_CPF_Tipo_Pessoa(QStringLiteral("1114447"), QStringLiteral("F")),
              QStringLiteral("111.444.7-"));
}

TEST(Documentos, CnpjCpfFormatadoTerceiro_ReadsTheAccountingModule)
{
    // The shipped schema alone: no column added by the test.
    vx::test::ClientSession session(QStringLiteral(
        "INSERT INTO PG_Terceiro (ID_Terceiro, CNPJ_CPF, Tipo_de_Pessoa) VALUES "
        "(7, '11222333000181', 'J'), (8, '11144477735', 'F'), (9, '1114447', 'F');"));
    session.server.grant({"PG_Cadastro_Terceiros"});
    // Clears what the session recorded so far, so that the count below covers the lookup alone.
    session.server.clearRecords();
    EXPECT_EQ(Retornar_CNPJ_CPF_Formatado_Terceiro(7), QStringLiteral("11.222.333/0001-81"));
    // Checked after the first call, before the later lookups can add commands of their own.
    ASSERT_EQ(session.server.commands().size(), 1u);
    EXPECT_EQ(session.server.commands().front().method, QStringLiteral("Executar_SCT_COM"));
    EXPECT_TRUE(session.server.commands().front().input.contains(
        QStringLiteral("Where ID_Terceiro = 7")));
    EXPECT_EQ(Retornar_CNPJ_CPF_Formatado_Terceiro(8), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(Retornar_CNPJ_CPF_Formatado_Terceiro(9), QStringLiteral("111.444.7-"));
    // An unknown ID gives an empty text, not an error.
    EXPECT_EQ(Retornar_CNPJ_CPF_Formatado_Terceiro(404), QString()); // no such third party
}

// Each 9 is a place for one character of the text; the other characters are literals copied to the
// result. There are 44 places and 16 literals, 60 characters in all.
const QString DanfeMask = QStringLiteral("99-99/99-99.999.999/9999-99-99-999-999.999.999-999.999.999-9");

TEST(Documentos, AplicarMascara_DanfeAccessKey)
{
    EXPECT_EQ(DanfeMask.size(), 60);
    // The key has exactly 44 digits, so every place is filled and the result is as long as the
    // mask.
    EXPECT_EQ(Aplicar_Mascara(QStringLiteral("35161012345678000190550010000012341000012345"), DanfeMask),
              QStringLiteral("35-16/10-12.345.678/0001-90-55-001-000.001.234-100.001.234-5"));
}

TEST(Documentos, AplicarMascara_ShortKeyHasNoTrailingLiterals)
{
    // Eight digits end just before a '.' in the mask. A literal is written only when more text
    // follows it, so the result does not end in one.
    EXPECT_EQ(Aplicar_Mascara(QStringLiteral("35161012"), DanfeMask), QStringLiteral("35-16/10-12"));
    EXPECT_EQ(Aplicar_Mascara(QStringLiteral("351"), DanfeMask), QStringLiteral("35-1"));
    EXPECT_EQ(Aplicar_Mascara(QString(), DanfeMask), QString());
}

TEST(Documentos, AplicarMascara_TextBeyondTheMaskStaysUnchanged)
{
    // The mask is used up after 1234; the remaining 56789 is appended as it is.
    EXPECT_EQ(Aplicar_Mascara(QStringLiteral("123456789"), QStringLiteral("99-99")),
              QStringLiteral("12-3456789"));
    // A non-digit where the mask wants a digit goes when the text is one longer than the mask.
    EXPECT_EQ(Aplicar_Mascara(QStringLiteral("12x34"), QStringLiteral("9999")), QStringLiteral("1234"));
    // Three characters against a mask of four: the text is not longer than the mask, so the x
    // stays.
    EXPECT_EQ(Aplicar_Mascara(QStringLiteral("1x2"), QStringLiteral("9999")), QStringLiteral("1x2"));
}

} // namespace

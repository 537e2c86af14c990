// What each content code writes into a layout item: the formats (text without accents in upper
// case, raw, whole numbers and cents rounded half-up, six- or eight-digit dates), the fixed-text
// rules, the fixed widths of codes 20, 30 and 34, the guarantor, the credit account, codes that
// a kind does not handle; the bar code of a typeable line, checked against slips made here from
// the FEBRABAN layouts; and the return elements.

#include "client/finance/Conteudo_Layout.h"

#include "platform/format/Format.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// ---- A slip generator written from the FEBRABAN layouts (bank collection slips and utility
// collection), independent of the engine.

int modulo10(const QString &digitos)
{
    // Weights 2 and 1 alternate from the right, and the digits of each product are added. For
    // 341915712 the terms from the right are 4, 1, 5, 5, 2, 9, 2, 4 and 6; they add up to 38, and
    // the check digit is 2.
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        int p = digitos.at(i).digitValue() * peso;
        // A product reaches 18 at most, so tens plus units is its digit sum: 7 times 2 is 14 and
        // counts as 5.
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    // The outer remainder matters when the sum is a multiple of 10: 10 - 0 would be two digits and
    // has to become 0.
    return (10 - soma % 10) % 10;
}

// General check digit of a bank slip's bar code, computed over the other 43 digits. The weights
// run from 2 to 9 from the right and then start again at 2.
int modulo11_barras(const QString &digitos)
{
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so the result is 1
    // instead.
    return dv == 0 || dv == 10 || dv == 11 ? 1 : dv;
}

// A bank slip: its 44-digit bar code and its 47-digit typeable line.
struct Boleto {
    // For a utility slip, concessionaria fills the same pair, but linha then has 48 digits.
    QString barras, linha;
};

// Builds both forms from the same parts, so that a test can convert one and compare it with the
// other. The arguments must have exactly 3, 4, 10 and 25 digits; nothing here pads or checks them.
Boleto boleto(const QString &banco, const QString &fator, const QString &valor10, const QString &livre25)
{
    const QString sem_dv = banco + QStringLiteral("9") + fator + valor10 + livre25;
    Boleto b;
    // The 43 digits are cut after the fourth to let the check digit in as the fifth, which gives
    // 44.
    b.barras = sem_dv.left(4) + QString::number(modulo11_barras(sem_dv)) + sem_dv.mid(4);
    // The free field is split into 5, 10 and 10 digits, the first part following the bank and the
    // 9. Each field gets its own modulo 10 digit, so the line has 10 + 11 + 11 digits, then the
    // general check digit and 14 for factor and value: 47.
    const QString c1 = banco + QStringLiteral("9") + livre25.left(5), c2 = livre25.mid(5, 10), c3 = livre25.mid(15, 10);
    // Factor and value close the line, whereas in the bar code they come before the free field. A
    // conversion therefore has to reorder the parts as well as drop the three field digits.
    b.linha = c1 + QString::number(modulo10(c1)) + c2 + QString::number(modulo10(c2)) + c3 + QString::number(modulo10(c3)) + b.barras.mid(4, 1)
              + fator + valor10;
    return b;
}

// A utility slip whose value is checked by modulo 10 (third digit 6).
Boleto concessionaria(const QString &resto40)
{
    // 3 fixed digits and the 40 given make 43; the general check digit goes in as the fourth and
    // completes the 44.
    const QString sem_dv = QStringLiteral("826") + resto40;
    Boleto b;
    b.barras = sem_dv.left(3) + QString::number(modulo10(sem_dv)) + sem_dv.mid(3);
    // The line keeps the order of the bar code: four blocks of 11 digits, each followed by its own
    // modulo 10 digit, 48 in all.
    for (int i = 0; i < 4; ++i) {
        const QString bloco = b.barras.mid(i * 11, 11);
        b.linha += bloco + QString::number(modulo10(bloco));
    }
    return b;
}

// The row that the cases start from. It is returned by value, so a case can change its copy
// freely. ID_Terceiro and ID_Terceiro_Cobranca are equal on purpose: the guarantor codes 24 and 54
// then write blanks and 0, and the cases that want a guarantor clear the second column.
TLinha_Bordero titulo()
{
    return {{QStringLiteral("ID_Empresa_Bordero"), 1},
            {QStringLiteral("ID_Conta_Bordero"), 50},
            {QStringLiteral("ID_Titulo"), 123},
            {QStringLiteral("ID_Terceiro"), 7},
            {QStringLiteral("ID_Terceiro_Cobranca"), 7},
            {QStringLiteral("ID_Especie_Titulo"), 1},
            {QStringLiteral("Titulo_Valor"), QStringLiteral("1234.56")},
            {QStringLiteral("Abatimento_Valor"), QStringLiteral("0")},
            {QStringLiteral("Data_Vencimento"), QDate(2024, 3, 5)},
            {QStringLiteral("Tipo_de_Pessoa"), QStringLiteral("F")},
            {QStringLiteral("Razao_Social"), QStringLiteral("José D'Ávila")},
            {QStringLiteral("Razao_Social_Sacador"), QStringLiteral("Forjaria Ação Ltda")},
            {QStringLiteral("Tipo_de_Pessoa_Sacador"), QStringLiteral("J")},
            {QStringLiteral("CNPJ_CPF_Sacador"), QStringLiteral("11222333000181")},
            {QStringLiteral("CNPJ_Empresa_do_Titulo"), QStringLiteral("44555666000199")},
            {QStringLiteral("Numero_Bancario"), QStringLiteral("123")},
            {QStringLiteral("CEP"), QStringLiteral("01310-100")},
            {QStringLiteral("Chave_Acesso_NFE"), QStringLiteral("35240311222333000181550010000001231000001234")},
            {QStringLiteral("Conta_para_Credito_Agencia"), QStringLiteral("123")},
            {QStringLiteral("Conta_para_Credito_Numero"), QStringLiteral("1234567")},
            {QStringLiteral("Conta_para_Credito_DV"), QStringLiteral("X")}};
}

// One call of Conteudo_do_Item and the text it must give. The field largura is the width asked
// for, not the length of esperado: code 34 is asked for 2 and writes six zeros.
struct Caso {
    const char *nome;
    int codigo, tipo, largura;
    const char *fixo;
    // Changes the row and the run's state just before the call, so that each case spells out only
    // where it differs from titulo().
    std::function<void(TLinha_Bordero &, TEstado_Remessa &)> preparar;
    const char *esperado;
};

// For the cases that use the row and the state as they are.
void nada(TLinha_Bordero &, TEstado_Remessa &) {}

} // namespace

TEST(Conteudo_Layout, EachCodeWritesItsTextForTheKindWidthRowAndCounts)
{
    // Code 30 writes company in 5 digits, account in 5 and title in 15, which is 25 even when 20
    // are asked for; code 62 fits 20 with 3, 5 and 12. Amounts go out in cents, rounded half-up:
    // 10.505 becomes 1051. Code 79 adds two to the titles of the batch, so 3 gives 5.
    const std::vector<Caso> casos = {
        {"30 over 20 writes 25", 30, Layout_Detalhe, 20, "", nada, "0000100050000000000000123"},
        {"62 over 20", 62, Layout_Detalhe, 20, "", nada, "00100050000000000123"},
        {"20 over 4 writes 2", 20, Layout_Detalhe, 4, "", [](TLinha_Bordero &, TEstado_Remessa &e) { e.Tipo_Transacao = QStringLiteral("01"); }, "01"},
        {"41 blank", 41, Layout_Detalhe, 8, "", [](TLinha_Bordero &l, TEstado_Remessa &) { l.definir(QStringLiteral("Numero_Bancario"), QString()); },
         "00000000"},
        {"41 short", 41, Layout_Detalhe, 8, "", nada, "     123"},
        {"41 of the width", 41, Layout_Detalhe, 8, "", [](TLinha_Bordero &l, TEstado_Remessa &) { l.definir(QStringLiteral("Numero_Bancario"), QStringLiteral("12345678")); },
         "12345678"},
        {"5 collection", 5, Layout_Detalhe, 6, "", nada, "050324"},
        {"5 payment", 5, Layout_Detalhe, 8, "", [](TLinha_Bordero &, TEstado_Remessa &e) { e.Bordero_de_Pagamento = true; }, "05032024"},
        {"6 cents", 6, Layout_Detalhe, 13, "", nada, "0000000123456"},
        {"10 daily interest", 10, Layout_Detalhe, 13, "",
         [](TLinha_Bordero &l, TEstado_Remessa &e) {
             // A round value that makes the result easy to follow: 2,5% of 1000,00 is 25,00, a
             // thirtieth of that is 0,8333, and 83 cents are written.
             l.definir(QStringLiteral("Titulo_Valor"), QStringLiteral("1000"));
             e.Percentual_Juros_Mora = vx::Decimal::fromString(u"2.5");
         },
         "0000000000083"},
        {"38 percentage", 38, Layout_Detalhe, 3, "", [](TLinha_Bordero &, TEstado_Remessa &e) { e.Percentual_Juros_Mora = vx::Decimal::fromString(u"2.5"); },
         "250"},
        {"28 person", 28, Layout_Detalhe, 1, "", nada, "1"},
        // The apostrophe is not a sign plain files accept: a blank.
        {"12 text", 12, Layout_Detalhe, 14, "", nada, "JOSE D AVILA  "},
        {"63 at 341", 63, Layout_Detalhe, 22, "", [](TLinha_Bordero &l, TEstado_Remessa &) { l.definir(QStringLiteral("Conta_para_Credito_Banco"), 341); },
         "00123 00000001234567 X"},
        {"63 elsewhere", 63, Layout_Detalhe, 20, "", [](TLinha_Bordero &l, TEstado_Remessa &) { l.definir(QStringLiteral("Conta_para_Credito_Banco"), 1); },
         "00123 000001234567 X"},
        {"24 no distinct guarantor", 24, Layout_Detalhe, 5, "", nada, "     "},
        {"54 no distinct guarantor", 54, Layout_Detalhe, 1, "", nada, "0"},
        {"83 the title company", 83, Layout_Detalhe, 14, "", nada, "44555666000199"},
        {"24 without collection third party", 24, Layout_Detalhe, 18, "",
         [](TLinha_Bordero &l, TEstado_Remessa &) { l.definir(QStringLiteral("ID_Terceiro_Cobranca"), QVariant()); }, "FORJARIA ACAO LTDA"},
        {"54 a company", 54, Layout_Detalhe, 1, "", [](TLinha_Bordero &l, TEstado_Remessa &) { l.definir(QStringLiteral("ID_Terceiro_Cobranca"), QVariant()); },
         "2"},
        {"fixed text in a detail", 6, Layout_Detalhe, 5, "abc", nada, "ABC  "},
        {"header ignores the fixed text", 1, Layout_Header_Arquivo, 6, "xyz",
         [](TLinha_Bordero &, TEstado_Remessa &e) { e.Razao_Social_Empresa = QStringLiteral("Vandrelux"); }, "VANDRE"},
        {"raw fixed text in a trailer", 0, Layout_Trailer_Arquivo, 5, "Ação", nada, "Ação "},
        {"raw fixed text in a batch trailer", 23, Layout_Trailer_Lote, 4, "ção", nada, "ção "},
        {"blank code 0 of segment 9", 0, Layout_Chave_NFe, 5, "  ", nada, ""},
        {"blank code 0 elsewhere", 0, Layout_Detalhe, 3, "", nada, "   "},
        {"90 of species 1", 90, Layout_Chave_NFe, 44, "", nada, "35240311222333000181550010000001231000001234"},
        {"90 of another species", 90, Layout_Detalhe, 44, "", [](TLinha_Bordero &l, TEstado_Remessa &) { l.definir(QStringLiteral("ID_Especie_Titulo"), 2); }, ""},
        {"69 writes nothing", 69, Layout_Detalhe, 4, "", nada, ""},
        {"91 writes nothing", 91, Layout_Detalhe, 4, "", nada, ""},
        {"a kind that does not handle the code", 6, Layout_Header_Arquivo, 13, "", nada, ""},
        {"3 record number", 3, Layout_Trailer_Arquivo, 6, "", [](TLinha_Bordero &, TEstado_Remessa &e) { e.Numero_Registro = 5; }, "000005"},
        {"22 run total", 22, Layout_Trailer_Lote, 8, "", [](TLinha_Bordero &, TEstado_Remessa &e) { e.Total_do_Lote = vx::Decimal::fromString(u"10.505"); },
         "00001051"},
        {"79 run records", 79, Layout_Trailer_Lote, 6, "", [](TLinha_Bordero &, TEstado_Remessa &e) { e.Titulos_do_Lote = 3; }, "000005"},
        {"76 species 6", 76, Layout_Header_Lote, 2, "", [](TLinha_Bordero &, TEstado_Remessa &e) { e.Especie_Layout = 6; }, "13"},
        {"76 same bank", 76, Layout_Header_Lote, 2, "",
         [](TLinha_Bordero &l, TEstado_Remessa &) {
             l.definir(QStringLiteral("Numero_Registro_Banco"), 341);
             // The code begins with 341, the same number as the bank above, and gives 30.
             l.definir(QStringLiteral("Codigo_de_Barras_CPagar"), QStringLiteral("34191"));
         },
         "30"},
        {"76 other bank", 76, Layout_Header_Lote, 2, "",
         [](TLinha_Bordero &l, TEstado_Remessa &) {
             l.definir(QStringLiteral("Numero_Registro_Banco"), 341);
             // The code begins with 237 while the bank is 341, and gives 31.
             l.definir(QStringLiteral("Codigo_de_Barras_CPagar"), QStringLiteral("23791"));
         },
         "31"},
        {"34 always six", 34, Layout_Detalhe, 2, "", nada, "000000"},
    };
    for (const Caso &c : casos) {
        // Adds the case's name to a failure message, since all cases share the one expectation
        // below.
        SCOPED_TRACE(c.nome);
        // Row and state are made anew for each case, so what one preparar sets does not carry over
        // to the next.
        TLinha_Bordero linha = titulo();
        TEstado_Remessa estado;
        c.preparar(linha, estado);
        // Both texts are read as UTF-8, so widths count characters and not bytes: "Ação" with one
        // blank fills a width of 5. The comparison is exact, padding included.
        EXPECT_EQ(Conteudo_do_Item(c.codigo, c.tipo, c.largura, QString::fromUtf8(c.fixo), linha, estado).Texto, QString::fromUtf8(c.esperado));
    }
}

TEST(Conteudo_Layout, CodesThreeAndSeventyTwoEndTheRecord_ATextColumnThatIsNotANumberFails)
{
    // The flag tells the caller that the record is complete. It depends on code and kind together,
    // as code 72 ends a detail but not a Layout_Sacador record.
    const TLinha_Bordero linha = titulo();
    const TEstado_Remessa estado;
    EXPECT_TRUE(Conteudo_do_Item(3, Layout_Detalhe, 6, QString(), linha, estado).Fim_de_Registro);
    // The flag is set even for an item of width 0.
    EXPECT_TRUE(Conteudo_do_Item(72, Layout_Detalhe, 0, QString(), linha, estado).Fim_de_Registro);
    EXPECT_FALSE(Conteudo_do_Item(72, Layout_Sacador, 0, QString(), linha, estado).Fim_de_Registro);
    EXPECT_FALSE(Conteudo_do_Item(73, Layout_Detalhe, 6, QString(), linha, estado).Fim_de_Registro);
    TLinha_Bordero pontuado = titulo();
    // A document number with punctuation does not convert to a number. Code 29 must then throw
    // rather than strip the signs or write a wrong text.
    pontuado.definir(QStringLiteral("CNPJ_CPF"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_THROW(Conteudo_do_Item(29, Layout_Detalhe, 14, QString(), pontuado, estado), vx::ConvertError);
    pontuado.definir(QStringLiteral("CNPJ_CPF"), QStringLiteral("11222333000181"));
    // The same document as plain digits passes. At width 15 its 14 digits get one zero on the
    // left, as a number would, not a blank.
    EXPECT_EQ(Conteudo_do_Item(29, Layout_Detalhe, 15, QString(), pontuado, estado).Texto, QStringLiteral("011222333000181"));
}

TEST(Conteudo_Layout, BarCodeOfATypeableLine_BankSlipAndUtility_OtherLengthsFail)
{
    // Two slips with different banks, factors, values and free fields, so a conversion that
    // misplaces one of the parts cannot match both.
    for (const Boleto &b : {boleto(QStringLiteral("341"), QStringLiteral("9724"), QStringLiteral("0000123456"), QStringLiteral("1571234567812345678901230")),
                            boleto(QStringLiteral("237"), QStringLiteral("1000"), QStringLiteral("0000005000"), QStringLiteral("0001090000001234567000000"))}) {
        // Checks the generator first: a line of another length would make the conversion fail for
        // a reason that has nothing to do with the engine.
        ASSERT_EQ(b.linha.size(), 47);
        const std::optional<QString> barras = Codigo_de_Barras_da_Linha_Digitavel(b.linha);
        // Ends the test when there is no result, because the lines below dereference the optional.
        ASSERT_TRUE(barras);
        EXPECT_EQ(*barras, b.barras);
        // Recomputes the general check digit from the converted code alone, leaving out the fifth
        // digit, so the result must also be consistent in itself.
        EXPECT_EQ(barras->mid(4, 1).toInt(), modulo11_barras(barras->left(4) + barras->mid(5))) << "the check digit at 5 holds";
        TLinha_Bordero linha = titulo();
        // The same line, now through the layout: code 77 reads it from this column and writes the
        // 44-digit bar code.
        linha.definir(QStringLiteral("Codigo_de_Barras_CPagar"), b.linha);
        EXPECT_EQ(Conteudo_do_Item(77, Layout_Detalhe, 44, QString(), linha, TEstado_Remessa()).Texto, b.barras);
    }
    const Boleto agua = concessionaria(QStringLiteral("0000000123450001234567890123456789012345"));
    // The length tells the two kinds of slip apart: 48 digits for a utility, 47 for a bank.
    ASSERT_EQ(agua.linha.size(), 48);
    EXPECT_EQ(Codigo_de_Barras_da_Linha_Digitavel(agua.linha), agua.barras);
    // In this slip the general check digit is the fourth and follows modulo 10, because the code
    // begins with 826.
    EXPECT_EQ(agua.barras.mid(3, 1).toInt(), modulo10(agua.barras.left(3) + agua.barras.mid(4)));

    // One digit short of a bank slip gives no result.
    EXPECT_FALSE(Codigo_de_Barras_da_Linha_Digitavel(QString(46, QLatin1Char('1'))));
    // The right length is not enough: 47 blanks give no result either.
    EXPECT_FALSE(Codigo_de_Barras_da_Linha_Digitavel(QString(47, QLatin1Char(' '))));
    TLinha_Bordero curta = titulo();
    curta.definir(QStringLiteral("Codigo_de_Barras_CPagar"), QString(46, QLatin1Char('1')));
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type. If
    // nothing is thrown, ADD_FAILURE reports it.
    try {
        Conteudo_do_Item(77, Layout_Detalhe, 44, QString(), curta, TEstado_Remessa());
        ADD_FAILURE() << "a 46-character line must fail";
    } catch (const TCodigo_de_Barras_Invalido &e) {
        EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("Bordero não pode ser gerado, pois existe um Título que está com Código de Barras Inválido!"));
    }
}

// In a return file the code decides which element receives the value read.
TEST(Conteudo_Layout, ReturnElementsOfTheCodes)
{
    EXPECT_EQ(Elemento_de_Retorno(4), QStringLiteral("numero_titulo"));
    EXPECT_EQ(Elemento_de_Retorno(42), QStringLiteral("codigo_da_ocorrencia"));
    EXPECT_EQ(Elemento_de_Retorno(78), QStringLiteral("autenticacao_eletronica_cpagar"));
    // Code 12 writes a text in a detail but has no return element, so the name comes back empty.
    EXPECT_EQ(Elemento_de_Retorno(12), QString());
}

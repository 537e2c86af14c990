/*
 * Checks the writer of the Sintegra tax file by generating records from hand-made rows and cutting
 * the fixed-width lines at their positions. The builders linha, item and dados give one valid
 * exit, one item and the November 2026 period, and a test changes just the fields it is about. A
 * document is loaded into the writer first and its records are generated afterwards, while 10 and
 * 11 open a whole file and 90 closes it, since 90 counts what was written before. Whole files also
 * go through the separate checker verificarSintegra, which has a test of its own that breaks a
 * valid file rule by rule. The last part reads freight and insurance from a database fixture
 * instead of the fake reader.
 */
#include "client/tax/Registros_Sintegra.h"

#include "client/shell/tests/RegistroTeste.h"
#include "tests/support/SintegraChecker.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using vx::Decimal;
using vx::test::SintegraVerificacao;
using vx::test::verificarSintegra;

namespace {

// Amounts are parsed from text, so 2160.00 is exact and no binary fraction gets into an expected
// value.
Decimal d(const char *t)
{
    return Decimal::fromString(QString::fromLatin1(t));
}

// The base row is self-consistent: 12000.00 at 18% gives the 2160.00 of ICMS. Numbers such as the
// CNPJ, CEP and state registration keep their punctuation on purpose, because the tests expect the
// writer to reduce them to the bare characters. A caller that changes the CFOP to an entry has to
// pass the type "E" as well; nothing here derives one from the other.
Linha_Livro_Sintegra linha(const char *cfop = "5.101", const char *tipo = "S")
{
    Linha_Livro_Sintegra l;
    l.Serie_Documento = QStringLiteral("1");
    // The book's document number and the invoice number are equal here, so a test that wants
    // another document sets both.
    l.Numero_Documento = 4951;
    l.Tipo_de_Documento = QString::fromLatin1(tipo);
    l.CFOP_NF = QString::fromLatin1(cfop);
    l.Data_de_Entrada_ou_Saida = QDate(2026, 11, 10);
    l.Aliquota_ICMS = 18;
    l.Valor_Total_NF = d("12600.00");
    l.ICMS_Base = d("12000.00");
    l.ICMS_Valor = d("2160.00");
    l.NF_Serie = QStringLiteral("1");
    l.NF_Numero = 4951;
    l.ID_Terceiro = 3002;
    l.CNPJ_Empresa = QStringLiteral("12.345.678/0001-95");
    l.Inscricao_Estadual_Empresa = QStringLiteral("110.042.490.114");
    l.Razao_Social_Empresa = QStringLiteral("Vandrelux Aços Planos Ltda");
    l.Endereco_Empresa = QStringLiteral("Rua das Indústrias");
    l.Numero_Empresa = QStringLiteral("100");
    l.Bairro_Empresa = QStringLiteral("Centro");
    l.CEP_Empresa = QStringLiteral("09750-000");
    l.Nome_Municipio = QStringLiteral("São Bernardo do Campo");
    l.Sigla_Estado = QStringLiteral("SP");
    l.CNPJ_CPF_Terceiro = QStringLiteral("11.222.333/0001-81");
    l.Inscricao_Estadual_Terceiro = QStringLiteral("635.123.456.110");
    l.Sigla_Estado_Terceiro = QStringLiteral("SP");
    return l;
}

// The same text fills the item's value and its ICMS base. The quantity 2.5 and the rates 18 and 5
// are fixed, which is why the rates in record 75 read 00500 and 1800 in the return test. The
// description is decoded as UTF-8 for its accents, while the fiscal class is plain digits.
Item_Documento_Sintegra item(const char *valor, const char *ncm = "72085100", const char *descricao = "Chapa de aço")
{
    Item_Documento_Sintegra i;
    i.Quantidade_do_Item = d("2.5");
    i.Valor_do_Item = d(valor);
    i.ICMS_Base_do_Item = d(valor);
    i.ICMS_Aliquota_do_Item = 18;
    i.IPI_Aliquota_do_Item = 5;
    i.Classificacao_Fiscal_do_Item = QString::fromLatin1(ncm);
    i.Descricao_do_Item = QString::fromUtf8(descricao);
    i.Codigo_Unidade = QStringLiteral("KG");
    return i;
}

// The period has to contain the 2026-11-10 of linha, or the checker reports the documents as
// outside it. The flag ends up in position 125 of record 10: "2" when true, "3" when false.
Dados_Arquivo_Sintegra dados(bool interestaduais = false)
{
    Dados_Arquivo_Sintegra a;
    a.Data_Inicial = QDate(2026, 11, 1);
    a.Data_Final = QDate(2026, 11, 30);
    a.Operacoes_Interestaduais = interestaduais;
    a.Responsavel = QStringLiteral("Maria da Silva");
    a.Telefone_Contato = QStringLiteral("11-4321-9876");
    return a;
}

Registros_Sintegra::Leitor_Frete_Seguro frete(const char *valor, int *leituras = nullptr)
{
    // The pointers are copied, not the text behind them, so valor should be a string literal.
    return [valor, leituras](const Linha_Livro_Sintegra &) {
        if (leituras)
            ++*leituras;
        return Frete_Seguro_Sintegra{d(valor), Decimal()};
    };
}

// Positions are 1-based and both ends are included, as in the layout's tables: pos(l, 3, 16) takes
// 14 characters starting at index 2. A line that is too short gives a shorter text, so the
// comparison fails instead of reading past the end.
QString pos(const QString &l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

// Produces the bytes of the file, with CRLF after every line, the last one included. Windows-1252
// uses one byte for a letter such as "ç", so a line of 126 characters stays 126 bytes; UTF-8 would
// make it longer and shift the fields behind the accent.
QByteArray arquivo(const Registros_Sintegra &r)
{
    QStringEncoder cp1252("Windows-1252");
    QByteArray b;
    for (const QString &l : r.Arquivo())
        b += cp1252.encode(l) + "\r\n";
    return b;
}

// A whole file: 10, 11, the documents' records, the inventory when given, 90.
void escreverDocumento(Registros_Sintegra &r, const Linha_Livro_Sintegra &l, const QList<Item_Documento_Sintegra> &itens,
                       const Decimal &retorno = Decimal())
{
    // Loading comes first because records 50 and 51 take no row and can only describe the loaded
    // one. The five generators are then called without a condition: it is the writer that decides
    // from the row which of them produce a line.
    r.Carregar_Dados_Documento(l);
    r.Gerar_Registro_50();
    r.Gerar_Registro_51();
    r.Gerar_Registro_54(itens, retorno);
    r.Gerar_Registro_70(itens);
    r.Gerar_Registro_75(itens, retorno);
}

// The obtained text is computed while the table is being built, so a case can call a different
// formatter from its neighbour.
struct FormatoCaso {
    QString obtido;
    const char *esperado;
};

// Amounts have two implied decimals and lose their sign, so both 2.50 and -2.50 give 250 padded
// with zeros, and 0.005 rounds up to one cent. Quantities have three: 12.34 becomes 12340. An
// invoice number keeps its last six digits, and a missing, blank or "000" series becomes three
// spaces. The product code joins the series text, the number padded to six and the item in two
// digits, cut at 14: with 1234567 the joined text has 15 characters and its last digit drops out.
TEST(Registros_Sintegra, ValueFormats_HaveTheLayoutsDigits)
{
    using R = Registros_Sintegra;
    const FormatoCaso casos[] = {
        {R::Formatar_Valor(d("2.50"), 13), "0000000000250"},
        {R::Formatar_Valor_Item(d("2.50")), "000000000250"},
        {R::Formatar_Valor(d("-2.50"), 13), "0000000000250"},
        {R::Formatar_Valor(d("0.005"), 13), "0000000000001"},
        {R::Formatar_Quantidade(1500, 13), "0000001500000"},
        {R::Formatar_Quantidade(d("12.34"), 13), "0000000012340"},
        {R::Formatar_Quantidade(d("2.5")), "00000002500"},
        {R::Formatar_Aliquota_Registro_50(12), "1200"},
        {R::Formatar_Aliquota(18), "1800"},
        {QStringLiteral("0") + R::Formatar_Aliquota(5), "00500"},
        {R::Formatar_Numero_NF(1234567), "234567"},
        {R::Formatar_Numero_NF(12), "000012"},
        {R::Formatar_Serie_NF(QStringLiteral("UN")), "U"},
        {R::Formatar_Serie_NF(QString()), "   "},
        {R::Formatar_Serie_NF(QStringLiteral("000")), "   "},
        {R::Formatar_Serie_NF(QStringLiteral(" ")), "   "},
        {R::Formatar_Serie_NF(QStringLiteral("2")), "2"},
        {R::Formatar_Data_AAAAMMDD(QDate()), "00000000"},
        {R::Formatar_Data_AAAAMMDD(QDate(1899, 12, 30)), "00000000"},
        {R::Formatar_Data_AAAAMMDD(QDate(2026, 11, 5)), "20261105"},
        {R::Retornar_Modelo_CFOP(QStringLiteral("1.352")), "08"},
        {R::Retornar_Modelo_CFOP(QStringLiteral("2.352")), "08"},
        {R::Retornar_Modelo_CFOP(QStringLiteral("5.352")), "01"},
        {R::Codigo_Produto(QStringLiteral("004951"), 4951, 3), "00495100495103"},
        {R::Codigo_Produto(QStringLiteral("004951"), 1234567, 3), "00495112345670"},
    };
    for (const FormatoCaso &c : casos)
        EXPECT_EQ(c.obtido, QString::fromLatin1(c.esperado));
}

struct TerceiroCaso {
    const char *cnpj;
    const char *cfop;
    const char *cnpjEsperado;
    const char *ieEsperada;
    const char *ufEsperada;
};

// A CPF has 11 digits and is padded with zeros on the left to the 14 of the field, and letters
// inside a CNPJ are kept while its punctuation goes. The import row with a zero CNPJ gets ISENTO
// and the state EX. The export row 7.101 keeps the registration and the state stored for the third
// party.
TEST(Registros_Sintegra, ThirdParty_CpfForeignImportAndExport)
{
    const TerceiroCaso casos[] = {
        {"123.456.789-09", "5.101", "00012345678909", "635123456110  ", "SP"},
        {"00000000000000", "3.101", "00000000000000", "ISENTO        ", "EX"},
        {"11.222.333/0001-81", "7.101", "11222333000181", "635123456110  ", "SP"},
        {"12.ABC.345/0001-88", "5.101", "12ABC345000188", "635123456110  ", "SP"},
    };
    for (const TerceiroCaso &c : casos) {
        // The first digit of the CFOP decides the type: "3" makes an entry, the others in this
        // table are exits.
        Linha_Livro_Sintegra l = linha(c.cfop, c.cfop[0] == '3' ? "E" : "S");
        l.CNPJ_CPF_Terceiro = QString::fromLatin1(c.cnpj);
        Registros_Sintegra r(dados());
        r.Carregar_Dados_Documento(l);
        r.Gerar_Registro_50();
        r.Gerar_Registro_51();
        // value(0) gives an empty text when no record was written, so a missing record shows up as
        // a failed comparison.
        const QString r50 = r.Linhas(QStringLiteral("50")).value(0), r51 = r.Linhas(QStringLiteral("51")).value(0);
        EXPECT_EQ(pos(r50, 3, 16), QString::fromLatin1(c.cnpjEsperado)) << c.cfop;
        EXPECT_EQ(pos(r50, 17, 30), QString::fromLatin1(c.ieEsperada)) << c.cfop;
        EXPECT_EQ(pos(r50, 39, 40), QString::fromLatin1(c.ufEsperada)) << c.cfop;
        // Record 51 repeats positions 3 to 40 of record 50 behind its own type, so this one
        // comparison covers number, registration, date and state.
        EXPECT_EQ(pos(r51, 1, 40), QStringLiteral("51") + pos(r50, 3, 40));
    }
    // The transport document of an import keeps the stored state.
    Registros_Sintegra r(dados());
    r.Carregar_Dados_Documento(linha("3.352", "E"));
    r.Gerar_Registro_70({item("100.00")});
    EXPECT_EQ(pos(r.Linhas(QStringLiteral("70")).value(0), 39, 40), QStringLiteral("SP"));
}

struct RendimentoCaso {
    const char *cfop;
    const char *tipo;
    int status;
    Registros_da_Linha_Sintegra esperado;
};

// The order of the rules matters. A 1.352 entry with status 3 still yields transport records,
// marked S, whereas a 5.101 exit with status 3 yields its record 50 marked S and no item lines. An
// exit document whose CFOP starts with 1, 2 or 3 has no item lines either, nor does 5.302.
TEST(Registros_Sintegra, WhichRecordsARowYields_FirstLineThatApplies)
{
    const RendimentoCaso casos[] = {
        {"1.352", "E", 3, {false, false, false, true, false}},
        {"5.302", "S", 1, {true, true, false, false, false}},
        {"5.101", "S", 3, {true, true, false, false, false}},
        {"1.202", "S", 1, {true, true, false, false, false}},
        {"2.101", "S", 1, {true, true, false, false, false}},
        {"3.101", "S", 1, {true, true, false, false, false}},
        {"1.101", "E", 1, {true, true, true, false, true}},
        {"5.101", "S", 1, {true, true, true, false, true}},
    };
    for (const RendimentoCaso &c : casos) {
        Linha_Livro_Sintegra l = linha(c.cfop, c.tipo);
        l.ID_Status_Mercadoria = c.status;
        // The freight of zero keeps a 991 line from being added, which would raise the count of
        // record 54 from two to three.
        Registros_Sintegra r(dados(), frete("0"));
        // Two items tell records per document from records per item: 50 must count one, while 54,
        // 70 and 75 count two where they apply.
        escreverDocumento(r, l, {item("100.00"), item("50.00")});
        EXPECT_EQ(r.Registros_da_Linha(), c.esperado) << c.cfop << c.tipo << c.status;
        EXPECT_EQ(r.Totalizador(QStringLiteral("50")), c.esperado.R50 ? 1 : 0) << c.cfop;
        EXPECT_EQ(r.Totalizador(QStringLiteral("54")), c.esperado.R54 ? 2 : 0) << c.cfop;
        EXPECT_EQ(r.Totalizador(QStringLiteral("70")), c.esperado.R70 ? 2 : 0) << c.cfop;
        EXPECT_EQ(r.Totalizador(QStringLiteral("75")), c.esperado.R75 ? 2 : 0) << c.cfop;
        if (c.esperado.R70) {
            EXPECT_EQ(pos(r.Linhas(QStringLiteral("70")).value(0), 125, 126), QStringLiteral("2S"));
        }
        if (c.status == 3 && c.esperado.R50) {
            EXPECT_EQ(pos(r.Linhas(QStringLiteral("50")).value(0), 126, 126), QStringLiteral("S"));
        }
    }
}

struct RetornoCaso {
    const char *tipo;
    const char *cfop;
    const char *cfopRetorno;
};

TEST(Registros_Sintegra, GoodsReturn_AfterTheItems_WithItsCfopAndTheLastItemsProduct)
{
    const RetornoCaso casos[] = {{"S", "5.124", "5902"}, {"E", "1.125", "1925"}};
    for (const RetornoCaso &c : casos) {
        Registros_Sintegra r(dados(), frete("0"));
        escreverDocumento(r, linha(c.cfop, c.tipo), {item("100.00"), item("50.00", "73089010", "Perfil  U")}, d("300.00"));
        const QStringList r54 = r.Linhas(QStringLiteral("54")), r75 = r.Linhas(QStringLiteral("75"));
        ASSERT_EQ(r54.size(), 3);
        ASSERT_EQ(r75.size(), 3);
        EXPECT_EQ(pos(r54[2], 28, 31), QString::fromLatin1(c.cfopRetorno));
        EXPECT_EQ(pos(r54[2], 32, 37), QStringLiteral("000003"));
        EXPECT_EQ(pos(r54[2], 38, 51), QStringLiteral("00495100495103"));
        EXPECT_EQ(pos(r54[2], 52, 74), QStringLiteral("00000001000000000030000"));
        EXPECT_EQ(pos(r54[2], 123, 126), QStringLiteral("0000"));
        EXPECT_EQ(pos(r75[2], 19, 40), QStringLiteral("0049510049510373089010"));
        EXPECT_EQ(pos(r75[2], 41, 93).trimmed(), QStringLiteral("PerfilU"));
        EXPECT_EQ(pos(r75[2], 94, 108), QStringLiteral("KG    000000000"));
        EXPECT_EQ(pos(r75[0], 100, 108), QStringLiteral("005001800"));
    }
}

TEST(Registros_Sintegra, GoodsReturn_OnARowWithoutAProcessingCfop_WritesNoReturnLine_AndTheFilePasses)
{
    // The invoice's returns are summed over the document: its sales row (5.101) sees them too,
    // while its processing row (5.124) declares them.
    Registros_Sintegra r(dados(), frete("0"));
    Linha_Livro_Sintegra primeira = linha("5.124");
    // Records 10, 11 and 90 are generated here because the checker judges a complete file and
    // compares its totals.
    r.Gerar_Registro_10(primeira);
    r.Gerar_Registro_11(primeira);
    escreverDocumento(r, primeira, {item("100.00")}, d("300.00"));
    Linha_Livro_Sintegra venda = linha("5.101");
    venda.Aliquota_ICMS = 12;
    escreverDocumento(r, venda, {item("40.00")}, d("300.00"));
    r.Gerar_Registro_90(primeira);
    const QStringList r54 = r.Linhas(QStringLiteral("54"));
    ASSERT_EQ(r54.size(), 3);
    EXPECT_EQ(pos(r54[1], 28, 31), QStringLiteral("5902"));
    EXPECT_EQ(pos(r54[2], 28, 31), QStringLiteral("5101"));
    EXPECT_EQ(r.Totalizador(QStringLiteral("75")), 3);
    // The return CFOP follows the row loaded last, and 5.101 has none.
    EXPECT_EQ(r.CFOP_Retorno(), QString());
    const SintegraVerificacao v = verificarSintegra(arquivo(r));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
}

// Three rows make two documents, so the reader is called twice. The 54 lines come out as item and
// 991 for the first row of 4951, the item alone for its second row, then item and 991 for 4952. A
// 991 line has blanks in place of the product code and carries the 150.00 in positions 75 to 86.
TEST(Registros_Sintegra, FreightOncePerDocument_WithItsFirstRowThatYields54_NoInsuranceNoLine)
{
    int leituras = 0;
    Registros_Sintegra r(dados(), frete("150.00", &leituras));
    escreverDocumento(r, linha("5.101"), {item("100.00")});
    Linha_Livro_Sintegra segunda = linha("5.102");
    segunda.Aliquota_ICMS = 12;
    escreverDocumento(r, segunda, {item("40.00")});
    Linha_Livro_Sintegra outro = linha("5.101");
    outro.Numero_Documento = outro.NF_Numero = 4952;
    escreverDocumento(r, outro, {item("10.00")});
    const QStringList r54 = r.Linhas(QStringLiteral("54"));
    ASSERT_EQ(r54.size(), 5);
    EXPECT_EQ(pos(r54[1], 32, 37), QStringLiteral("   991"));
    EXPECT_EQ(pos(r54[1], 38, 51), QStringLiteral("              "));
    EXPECT_EQ(pos(r54[1], 75, 86), QStringLiteral("000000015000"));
    EXPECT_EQ(pos(r54[2], 35, 37), QStringLiteral("001"));
    EXPECT_EQ(pos(r54[4], 22, 37), QStringLiteral("0049525101   991"));
    EXPECT_EQ(leituras, 2);
    for (const QString &l : r54)
        EXPECT_NE(pos(l, 35, 37), QStringLiteral("992"));
}

// Positions 96 to 126 read as state, ten zeros, first day, last day, "3", then the nature from the
// option and the purpose 5. Spaces inside the company name are dropped. In record 11 the street
// number is padded to five digits and the telephone to twelve, both without punctuation.
TEST(Registros_Sintegra, Record10_NatureByTheOption_PurposeAndPeriod)
{
    for (const bool interestaduais : {false, true}) {
        Dados_Arquivo_Sintegra a = dados(interestaduais);
        a.Tipo_Arquivo_Magnetico = 5;
        Registros_Sintegra r(a);
        r.Gerar_Registro_10(linha());
        r.Gerar_Registro_11(linha());
        const QString r10 = r.Linhas(QStringLiteral("10")).value(0), r11 = r.Linhas(QStringLiteral("11")).value(0);
        EXPECT_EQ(pos(r10, 1, 30), QStringLiteral("1012345678000195110042490114  "));
        EXPECT_EQ(pos(r10, 31, 65).trimmed(), QStringLiteral("VandreluxAçosPlanosLtda"));
        EXPECT_EQ(pos(r10, 96, 126), QStringLiteral("SP000000000020261101202611303") + (interestaduais ? "2" : "3") + "5");
        EXPECT_EQ(pos(r11, 37, 41), QStringLiteral("00100"));
        EXPECT_EQ(pos(r11, 79, 86), QStringLiteral("09750000"));
        EXPECT_EQ(pos(r11, 115, 126), QStringLiteral("001143219876"));
    }
}

struct PosseCaso {
    const char *proprietario;
    qint64 dono;
    qint64 possuidor;
    const char *esperado; // positions 51-81
};

// The code in position 51 comes from comparing owner, company and holder. An owner with another
// CNPJ gives 3 and the owner's data; a lot owned and held by the company gives 1, zeros and
// blanks; a lot of the company held by third party 3502 gives 2 and the holder's data. The 1500
// units and 7500.00 fill 13 digits each, with three and two decimals.
TEST(Registros_Sintegra, Inventory_PossessionCodes_AndEachLotsRecord75)
{
    const PosseCaso casos[] = {
        {"11.222.333/0001-81", 3002, 1, "311222333000181635123456110  SP"},
        {"12345678000195", 1, 1, "100000000000000                "},
        {"12345678000195", 1, 3502, "255666777000110987654321     MG"},
    };
    for (const PosseCaso &c : casos) {
        Linha_Inventario_Sintegra i;
        i.Data_Inventario = QDate(2026, 11, 1);
        i.Numero_do_Lote = QStringLiteral("A000123");
        i.Quantidade = 1500;
        i.Valor_do_Produto = d("7500.00");
        i.CNPJ_CPF_Proprietario = QString::fromLatin1(c.proprietario);
        i.Inscricao_Estadual_Proprietario = QStringLiteral("635.123.456.110");
        i.Sigla_Estado_Proprietario = QStringLiteral("SP");
        i.Proprietario_Lote = c.dono;
        i.ID_Terceiro_Atual = c.possuidor;
        i.CNPJ_CPF_Possuidor = QStringLiteral("55.666.777/0001-10");
        i.Inscricao_Estadual_Possuidor = QStringLiteral("987.654.321");
        i.Sigla_Estado_Possuidor = QStringLiteral("MG");
        i.Classificacao_Fiscal_do_Item = QStringLiteral("7208.51.00");
        i.Descricao_Lote = QStringLiteral("Chapa grossa");
        i.Codigo_Unidade = QStringLiteral("KG");
        Registros_Sintegra r(dados());
        r.Gerar_Registros_Inventario({i}, QStringLiteral("12345678000195"));
        const QString r74 = r.Linhas(QStringLiteral("74")).value(0), r75 = r.Linhas(QStringLiteral("75")).value(0);
        EXPECT_EQ(pos(r74, 3, 50), QStringLiteral("20261101A000123       00000015000000000000750000"));
        EXPECT_EQ(pos(r74, 51, 81), QString::fromLatin1(c.esperado));
        EXPECT_EQ(pos(r75, 19, 40), QStringLiteral("A000123       72085100"));
        EXPECT_EQ(pos(r75, 100, 113), QStringLiteral("00000000000000"));
    }
}

// Without inventory the file has 11 lines: 10, 11, 50, 51, three 54 (two items and the freight),
// one 70, two 75 and the 90 itself. The inventory adds one 74 and one 75, making 13. Type 53 is
// listed with a zero count, while 74 is listed only when there is inventory; blanks fill the pairs
// up to position 110.
TEST(Registros_Sintegra, Record90_PairsWithAndWithoutInventory_TotalAt111)
{
    for (const bool inventario : {false, true}) {
        Registros_Sintegra r(dados(), frete("150.00"));
        r.Gerar_Registro_10(linha());
        r.Gerar_Registro_11(linha());
        escreverDocumento(r, linha(), {item("100.00"), item("50.00")});
        escreverDocumento(r, linha("1.352", "E"), {item("80.00")});
        if (inventario) {
            Linha_Inventario_Sintegra i;
            i.Data_Inventario = QDate(2026, 11, 1);
            i.Numero_do_Lote = QStringLiteral("A000123");
            i.CNPJ_CPF_Proprietario = QStringLiteral("12345678000195");
            r.Gerar_Registros_Inventario({i}, QStringLiteral("12345678000195"));
        }
        r.Gerar_Registro_90(linha());
        const QString r90 = r.Linhas(QStringLiteral("90")).value(0);
        const QString pares = inventario ? QStringLiteral("5000000001510000000153000000005400000003700000000174000000017500000003          ")
                                         : QStringLiteral("500000000151000000015300000000540000000370000000017500000002                    ");
        EXPECT_EQ(pos(r90, 31, 110), pares);
        EXPECT_EQ(pos(r90, 111, 126), QStringLiteral("99%1     1").arg(r.Arquivo().size(), 8, 10, QLatin1Char('0')));
        EXPECT_EQ(r.Arquivo().size(), inventario ? 13 : 11);
        const SintegraVerificacao v = verificarSintegra(arquivo(r));
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    }
}

// The amount becomes 10000000000000 in cents, 14 digits for a field of 13, and the message shows
// that scaled number. The failed record must not be counted. The quantity 100000000 has three
// implied decimals, so it needs 12 digits where the item line has 11.
TEST(Registros_Sintegra, AValueLongerThanItsField_StopsTheFileWithTheMessage)
{
    Linha_Livro_Sintegra l = linha();
    l.Valor_Total_NF = d("100000000000.00");
    Registros_Sintegra r(dados());
    r.Carregar_Dados_Documento(l);
    try {
        r.Gerar_Registro_50();
        FAIL() << "sem erro";
    } catch (const Erro_Registro_Sintegra &e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Valor 10000000000000 não cabe no campo Valor Total do Registro 50. Arquivo não gerado."));
    }
    EXPECT_EQ(r.Totalizador(QStringLiteral("50")), 0);
    Registros_Sintegra q(dados(), frete("0"));
    q.Carregar_Dados_Documento(linha());
    Item_Documento_Sintegra grande = item("10.00");
    grande.Quantidade_do_Item = 100000000;
    EXPECT_THROW(q.Gerar_Registro_54({grande}, Decimal()), Erro_Registro_Sintegra);
}

// ---- the checker on its own: a file from the manual's tables, then each rule broken ----

QByteArray arquivoValido()
{
    // Yields eight lines that the cases below address by index: 10, 11, 50, 51, the item's 54, the
    // freight's 54, 75 and 90. Changing the items or the freight here moves those indexes.
    Registros_Sintegra r(dados(), frete("150.00"));
    r.Gerar_Registro_10(linha());
    r.Gerar_Registro_11(linha());
    escreverDocumento(r, linha(), {item("100.00")});
    r.Gerar_Registro_90(linha());
    return arquivo(r);
}

struct QuebraCaso {
    int linha;   // 0-based; -1: the whole file
    int posicao; // 1-based; 0: the line replaced by texto
    const char *texto;
    const char *erro;
};

// Each case damages a fresh copy of the valid lines and looks for the matching message among those
// reported, since one change may break several rules. For example, a "4" in position 16 of record
// 10 spoils the last check digit of the company's CNPJ, and 004952 in the item line leaves it
// without a record 50.
TEST(SintegraChecker, AValidFilePasses_EachBrokenRuleIsFound)
{
    const QByteArray valido = arquivoValido();
    const SintegraVerificacao ok = verificarSintegra(valido);
    // These checks are fatal because the cases index into these lines up to 7.
    ASSERT_TRUE(ok.ok()) << ok.texto().toStdString();
    ASSERT_EQ(ok.linhas.size(), 8);
    const QuebraCaso casos[] = {
        {0, 16, "4", "dígitos errados"},
        {0, 108, "20261131", "não é data"},
        {2, 31, "20261201", "fora do período"},
        {2, 57, "00000000002X0", "não numérico"},
        {7, 33, "00000002", "total do tipo 50"},
        {7, 113, "00000009", "total geral"},
        {4, 22, "004952", "sem o registro 50"},
        {6, 19, "99999999999999", "sem registro 75"},
        {3, 0, "51", "126"},
        {1, 0, "", "10 e um 11"},
    };
    for (const QuebraCaso &c : casos) {
        QStringList linhas = ok.linhas;
        // An empty text with position 0 means swapping the first two lines; the case's line index
        // is not used then. Otherwise position 0 replaces the whole line, and a positive position
        // overwrites as many characters as the text has, so the width stays at 126.
        if (c.posicao == 0 && QByteArray(c.texto).isEmpty())
            linhas.swapItemsAt(0, 1);
        else if (c.posicao == 0)
            linhas[c.linha] = QString::fromLatin1(c.texto);
        else
            linhas[c.linha].replace(c.posicao - 1, int(qstrlen(c.texto)), QString::fromLatin1(c.texto));
        const SintegraVerificacao v = verificarSintegra(linhas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(c.erro))) << c.erro << "\n"
                                                                   << v.texto().toStdString();
    }
    QByteArray so_lf = valido;
    so_lf.replace("\r\n", "\n");
    EXPECT_FALSE(verificarSintegra(so_lf).ok());
    QStringList fora = ok.linhas;
    // Puts record 51 in front of record 50.
    fora.move(3, 2);
    EXPECT_TRUE(verificarSintegra(fora.join(QStringLiteral("\r\n")).toLatin1() + "\r\n").texto().contains(QStringLiteral("fora da ordem")));
}

} // namespace

namespace {

// The NULL insurance of the invoice and the zero freight of the receipt let the test tell a
// missing value from a stored zero, both of which have to come out as zero.
const QString kFreteFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES (1, 'Vandrelux', 'Matriz', 'S');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat) VALUES (1, 4951, 1, 150.00, NULL);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, Valor_Frete_Receb, Valor_Seguro_Receb) VALUES (5601, 1, 0, 32.10);
)");

class Sintegra_Frete : public vx::test::RegistroTeste {
protected:
    // The run belongs to the tax books, whose users read the source documents.
    Sintegra_Frete() : RegistroTeste(kFreteFixture) { session.server.grant({QStringLiteral("LF_Entrada_Saida_de_Mercadorias")}); }
};

// The row's type chooses the source: an exit reads invoice 4951 of its series, an entry reads
// receipt 5601.
TEST_F(Sintegra_Frete, FreightAndInsurance_FromTheInvoiceOrTheReceipt_AMissingValueIsZero)
{
    const Frete_Seguro_Sintegra saida = Registros_Sintegra::Ler_Frete_Seguro(linha("5.101", "S"));
    EXPECT_EQ(saida.Frete, d("150"));
    EXPECT_EQ(saida.Seguro, Decimal());
    Linha_Livro_Sintegra entrada = linha("1.101", "E");
    entrada.Numero_Documento = 5601;
    const Frete_Seguro_Sintegra e = Registros_Sintegra::Ler_Frete_Seguro(entrada);
    EXPECT_EQ(e.Frete, Decimal());
    EXPECT_EQ(e.Seguro, d("32.1"));
    Linha_Livro_Sintegra outra = linha("5.101", "S");
    // The quotes are part of the series text. No series has that identifier, so the result is zero
    // and not the 150.00 of invoice 4951.
    outra.Serie_Documento = QStringLiteral("1' or '1'='1");
    EXPECT_EQ(Registros_Sintegra::Ler_Frete_Seguro(outra).Frete, Decimal());
}

} // namespace

// The EFD ICMS/IPI file: the record writer's forms and tables, the independent checker itself,
// and the window's run: its checks, block 0 read back by the checker, and a failure that
// leaves an earlier file as it was.

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/Arquivo_SPED.h"
#include "client/tax/Bloco_E_EFD.h"
#include "client/tax/Bloco_G_EFD.h"
#include "client/tax/UfrmLF_Escrituracao_Fiscal_Digital.h"

#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/InProcessConnection.h"
#include "server/core/ServerCore.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/files/TextFileOutput.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/SpedChecker.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// A file that cannot be opened reads as empty, so a comparison with expected bytes fails instead
// of crashing. It is opened without text mode, which keeps each CR LF as written.
QByteArray lerArquivo(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- The record writer

TEST(Arquivo_SPED, NumbersDatesAndFields_HaveTheLayoutsForms)
{
    // Value as text, mask, expected text. The value stays a string until vx::Decimal reads it, so
    // no binary fraction can shift a case that lies exactly on a rounding half.
    struct Caso {
        const char *valor, *mascara, *texto;
    };
    // Halves round away from zero (2.0005 gives 2,001 and 0.1234565 gives 0,123457). The mask
    // 00.00 pads the whole part to two digits, 5 to 05,00, but does not cut a longer one: 1234.5
    // stays 1234,50.
    const Caso casos[] = {
        {"0", "########0.00", "0,00"},       {"1234.5", "########0.00", "1234,50"}, {"-3.456", "########0.00", "-3,46"},
        {"5", "00.00", "05,00"},             {"0", "00.00", "00,00"},               {"1234.5", "00.00", "1234,50"},
        {"2.0005", "########0.000", "2,001"}, {"0.1234565", "########0.000000", "0,123457"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Arquivo_SPED::Valor(vx::Decimal::fromString(QString::fromLatin1(c.valor)), QString::fromLatin1(c.mascara)),
                  QString::fromLatin1(c.texto))
            << c.valor << " " << c.mascara;
    // Without a mask two decimals are written. 7.005 is a telling value: held as a binary double
    // it lies just below the half and would give 7,00.
    EXPECT_EQ(Arquivo_SPED::Valor(vx::Decimal::fromString(u"7.005")), "7,01");
    EXPECT_EQ(Arquivo_SPED::Data(QDate(2026, 11, 1)), "01112026");
    // A field must not contain the separator or a line end. The "|" becomes one blank, CR and LF
    // one blank each, hence the two blanks, and an empty field still keeps its place between two
    // bars.
    EXPECT_EQ(Arquivo_SPED::Linha(QStringLiteral("0150"), {QStringLiteral("a|b"), QString(), QStringLiteral("linha\r\nquebrada")}),
              "|0150|a b||linha  quebrada|");
    EXPECT_EQ(Arquivo_SPED::Linha(QStringLiteral("0001"), {QStringLiteral("0")}), "|0001|0|");
}

TEST(Arquivo_SPED, LayoutVersionAndProductCodeWidth_FollowTheStartDate)
{
    // Start date, layout version and the full width of a product code in characters.
    struct Caso {
        QDate inicio;
        const char *versao;
        int largura;
    };
    // Version and width change on different dates. In 2012 the width falls from 60 to 20 by April
    // and to 18 by mid June, all under version 005, which gives way to 006 in July. A start in
    // 2008, before the versions listed by year, falls to 010.
    const Caso casos[] = {
        {QDate(2012, 3, 1), "005", 60},  {QDate(2012, 4, 1), "005", 20},  {QDate(2012, 6, 15), "005", 18},
        {QDate(2012, 7, 1), "006", 18},  {QDate(2011, 12, 1), "004", 60}, {QDate(2009, 1, 1), "002", 60},
        {QDate(2013, 5, 1), "007", 18},  {QDate(2015, 1, 1), "009", 18},  {QDate(2008, 1, 1), "010", 60},
        {QDate(2016, 1, 1), "010", 18},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.inicio.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Arquivo_SPED::Versao_do_Layout(c.inicio), c.versao);
        // The string of zeros is one character shorter than the code, which leaves room for a
        // product number of one digit. For width 18 it has 17 zeros, and product 42 is written as
        // 16 zeros followed by 42.
        EXPECT_EQ(Arquivo_SPED::Zeros_a_Esquerda_Produto(c.inicio).size() + 1, c.largura);
        EXPECT_EQ(Arquivo_SPED::Codigo_Produto(42, c.inicio), QString(c.largura - 2, QLatin1Char('0')) + "42");
    }
}

// The writer keeps one count per register and derives the block and file totals from what passed
// through it, so every line has to be written through Escrever_Registro or Encerrar_Bloco to be
// counted.
TEST(Arquivo_SPED, CountsEachRegister_AndTheBlockClosingCountsItself)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EFD.TXT"));
    vx::TextFileOutput saida(path);
    Arquivo_SPED arquivo(saida);
    arquivo.Escrever_Registro(QStringLiteral("0000"), {QStringLiteral("AÇO")});
    arquivo.Escrever_Registro(QStringLiteral("0001"), {QStringLiteral("0")});
    arquivo.Escrever_Registro(QStringLiteral("0190"), {QStringLiteral("KG"), QStringLiteral("Quilograma")});
    arquivo.Escrever_Registro(QStringLiteral("0190"), {QStringLiteral("PCS"), QStringLiteral("Pecas")});
    // Writes 0990 with the value 5: the four lines written so far and the closing line itself. The
    // C001 that follows belongs to another block, so the block total stays 5 while the file total
    // becomes 6.
    arquivo.Encerrar_Bloco(QLatin1Char('0'));
    arquivo.Escrever_Registro(QStringLiteral("C001"), {QStringLiteral("1")});
    EXPECT_EQ(arquivo.Total_Registro(QStringLiteral("0190")), 2);
    EXPECT_EQ(arquivo.Total_Registro(QStringLiteral("0990")), 1);
    EXPECT_EQ(arquivo.Total_Linhas_Bloco(QLatin1Char('0')), 5);
    EXPECT_EQ(arquivo.Total_Linhas(), 6);
    // The file is compared only after commit, which puts the written lines at their final path.
    saida.commit();
    // The Ç is the single byte C7 of Windows-1252, not the two bytes of UTF-8. In the literal the
    // escape ends before the O because O is not a hexadecimal digit.
    EXPECT_EQ(lerArquivo(path), QByteArray("|0000|A\xc7O|\r\n|0001|0|\r\n|0190|KG|Quilograma|\r\n|0190|PCS|Pecas|\r\n|0990|5|\r\n|C001|1|\r\n"));
}

// ---- The checker: a file of the published layout passes, each broken rule is found.

const char *const kArquivoValido = "|0000|010|0|01012016|31012016|EMPRESA TESTE LTDA|12345678000195||SP|110042490114|3548708|||A|0|\r\n"
                                   "|0001|0|\r\n"
                                   "|0005|TESTE|09750000|RUA A|10||CENTRO|1143219876||a@b.c|\r\n"
                                   "|0100|MARCIA|98765432100|SP123456||||||||||3548708|\r\n"
                                   "|0150|11222333000181|FORNECEDOR|1058|11222333000181|||3548708||RUA B|2||CENTRO|\r\n"
                                   "|0190|KG|Quilograma|\r\n"
                                   "|0990|7|\r\n"
                                   "|9001|0|\r\n"
                                   "|9900|0000|1|\r\n|9900|0001|1|\r\n|9900|0005|1|\r\n|9900|0100|1|\r\n|9900|0150|1|\r\n"
                                   "|9900|0190|1|\r\n|9900|0990|1|\r\n|9900|9001|1|\r\n|9900|9900|11|\r\n|9900|9990|1|\r\n|9900|9999|1|\r\n"
                                   "|9990|14|\r\n"
                                   "|9999|21|\r\n";

// A text replaced in a valid file, and the rule the checker then names.
struct Regra_Quebrada {
    // The text to find, its replacement, and a part of the message the checker must give.
    const char *de, *para, *erro;
};

// The valid file passes; each broken rule is found.
void Verificar_Regras(const char *Valido, std::initializer_list<Regra_Quebrada> Casos)
{
    // The unchanged file has to pass first; otherwise an error found later could come from the
    // file itself and not from the replacement.
    const SpedVerificacao ok = verificarEfdIcmsIpi(QByteArray(Valido));
    EXPECT_TRUE(ok.ok()) << ok.texto().toStdString();
    for (const Regra_Quebrada &c : Casos) {
        // Each case works on a fresh copy, so the broken rules never add up. A search text that no
        // longer occurs in the file leaves the copy valid, and the case then fails because its
        // message is absent.
        QByteArray arquivo(Valido);
        arquivo.replace(c.de, c.para);
        const SpedVerificacao v = verificarEfdIcmsIpi(arquivo);
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(c.erro))) << c.erro << "\n" << v.texto().toStdString();
    }
}

// Each replacement disturbs one rule of a file whose totals agree, so the totals are part of the
// test data and have to be recounted when a line is added to it.
TEST(SpedChecker, TheLayoutsFilePasses_EachBrokenRuleIsFound)
{
    Verificar_Regras(kArquivoValido, {
        {"|0190|KG|Quilograma|", "|0190|KG|Quilograma||", "0190 com 3 campos"},
        {"|0000|010|", "|0000|009|", "COD_VER 010 para o período"},
        {"12345678000195||SP", "12345678000196||SP", "CNPJ inválido"},
        {"|0001|0|", "|0001|1|", "IND_MOV 1"},
        {"|0990|7|", "|0990|6|", "0990: 6 linhas, o bloco tem 7"},
        {"|9999|21|", "|9999|20|", "9999 não confere"},
        {"|9900|0190|1|", "|9900|0190|2|", "9900 de 0190"},
        {"|0150|11222333000181|FORNECEDOR|1058|", "|0150|11222333000181|FORNECEDOR|639|", "exterior com CNPJ"},
        {"\r\n|0001|0|", "\n|0001|0|", "linha sem CR LF"},
        {"|0100|MARCIA|98765432100|", "|0100|MARCIA|98765432101|", "CPF inválido"},
    });
    // Reordered records, and a file that starts with a byte-order mark.
    QByteArray trocado(kArquivoValido);
    // Swaps the names of the two registers by way of a third name; replacing directly would merge
    // both into one. The 9900 lines carry the names too and are swapped with them, so the counts
    // still agree and the fault lies in the records themselves.
    trocado.replace("|0005|", "|0XXX|").replace("|0100|", "|0005|").replace("|0XXX|", "|0100|");
    EXPECT_FALSE(verificarEfdIcmsIpi(trocado).ok());
    EXPECT_TRUE(verificarEfdIcmsIpi(QByteArray("\xEF\xBB\xBF") + kArquivoValido).texto().contains("BOM"));
    // A CNPJ may contain letters in its first twelve places; the check digits are still verified.
    EXPECT_TRUE(cnpjValido(QStringLiteral("12ABC345000188")));
}

// ---- The window

// Company 1 in SP (its own third party 3001, a "|" in its complement) for November 2026: book
// rows of an SP supplier whose registration reads " isento " (two rows, listed once), a
// natural person, a foreign supplier, a cancelled row and an entry invoice the company issued
// itself (neither listed); units from a receipt item (KG) and an invoice item in pieces (PCS);
// the accountant; an ICMS assessment of SP and a rate-difference assessment of PR with the
// company's registration there; the stock snapshot of 01/10/2026 with a lot of a customer.
const QString kEfdFixture = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais, Codigo_Pais_BACEN) VALUES (55, 'Brasil', 1058), (54, 'Argentina', 639);
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP'), (55, 41, 'PR');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE) VALUES
  (55, 35, 3548708, 'São Bernardo do Campo', '3548708'), (55, 41, 4106902, 'Curitiba', '4106902');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (1, 'Vandrelux Aços Planos Ltda', 'S', '12345678000195', 55, 35, 3548708);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco, Numero,
  Complemento, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, DDD_Comercial, Telefone_Comercial, DDD_Fax, Telefone_Fax, EMail) VALUES
  (3001, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux Matriz', '12345678000195', 'J', '110.042.490.114', 'Avenida das Indústrias', 1500,
   'Bloco A|B', 'Distrito Industrial', '09750000', 55, 35, 3548708, '011', '43219876', '011', '43219877', 'fiscal@vandrelux.example'),
  (3502, 1, 'Aços Zavov Indústria e Comércio Ltda', 'Zavov', '11222333000181', 'J', ' isento ', 'Rua do Aço', 10, NULL, 'Centro',
   '09750100', 55, 35, 3548708, NULL, NULL, NULL, NULL, NULL),
  (3002, 1, 'José da Silva', 'José', '12345678909', 'F', '123456', 'Rua das Flores', 22, 'Casa 2', 'Vila Nova', '81450000', 55, 41, 4106902,
   NULL, NULL, NULL, NULL, NULL),
  (16400, 1, 'Acerías del Sur S.A.', 'Acerías', NULL, 'J', 'X-77', 'Calle 9', 300, NULL, 'Rosario', NULL, 54, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL),
  (3600, 1, 'Metalúrgica Dona Ltda', 'Dona', '44555666000181', 'J', '7012345', 'Rua C', 5, NULL, 'Centro', '09750200', 55, 35, 3548708,
   NULL, NULL, NULL, NULL, NULL),
  (3800, 1, 'Cancelada Ltda', 'Cancelada', '77888999000181', 'J', NULL, 'Rua D', 1, NULL, 'Centro', '09750300', 55, 35, 3548708,
   NULL, NULL, NULL, NULL, NULL);
UPDATE PG_Empresa SET ID_Terceiro_Empresa_Atual = 3001 WHERE ID_Empresa = 1;
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2026, 'S');
INSERT INTO CT_Parametro (ID_Empresa, Contabilista_Nome, Contabilista_CPF, Contabilista_CRC, Contabilista_Endereco, Contabilista_Numero,
  Contabilista_Complemento, Contabilista_Bairro, Contabilista_EMail) VALUES
  (1, 'Márcia Contábil', '987.654.321-00', 'SP-123456/O-7', 'Rua da Contabilidade', 77, 'Sala 5', 'Centro', 'marcia@contabil.example');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1');
INSERT INTO PG_Unidade (ID_Empresa, Codigo_Unidade, Descricao_Unidade) VALUES
  (1, 'KG', 'Quilograma'), (1, 'PCS', 'Peças'), (1, 'TON', 'Tonelada'), (1, 'UN', 'Unidade');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada) VALUES
  (1, 1, 1, 3002, 3, '2026-11-10 14:00:00', 'N'), (1, 2, 1, 3800, 3, '2026-11-12 09:00:00', 'S');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Codigo_Unidade, Qtde_Pecas_Item_Fat) VALUES
  (1, 1, 1, 1, 'KG', 12);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES
  (5601, 1, 3502, '2026-11-26 10:00:00', 2);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Codigo_Unidade) VALUES (5601, 1, 'KG');
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Numero,
  Data_de_Entrada_ou_Saida, CFOP_NF, ID_Status_Mercadoria) VALUES
  (1, 1, 3502, NULL, 5601, 'E', 45601, '2026-11-26 10:00:00', '1.101', 1),
  (2, 1, 3502, NULL, 5601, 'E', 45601, '2026-11-26 10:00:00', '1.101', 1),
  (3, 1, 3002, '1', 1, 'S', 1, '2026-11-10 14:00:00', '5.101', 1),
  (4, 1, 16400, NULL, 14810, 'E', 7702, '2026-11-30 18:00:00', '3.101', 1),
  (5, 1, 3800, NULL, 14811, 'E', 7703, '2026-11-12 08:00:00', '1.101', 3),
  (6, 1, 3800, '1', 2, 'E', 2, '2026-11-12 09:00:00', '1.201', 1),
  (7, 1, 3502, NULL, 5599, 'E', 45500, '2026-10-30 10:00:00', '1.101', 1);
INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes, ID_Pais, Codigo_Estado, Codigo_Receita_Obrigacao_ICMS,
  Codigo_Receita_Obrigacao_FCP, Total_Debitos_FCP, Inscricao_Estadual_ST) VALUES
  (1, 1, 1, 2026, 11, 55, 35, '046-2', NULL, 0, NULL), (2, 1, 3, 2026, 11, 55, 41, '100099', '100129', 0, '90.123.456-78');
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Codigo_Unidade, Descricao_Produto) VALUES (7, 1, 'TON', 'Bobina SAE 1008');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote) VALUES (1, 'A', 500, 3600);
INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, ID_Terceiro, Data_do_Estoque, Saldo_Atual_Lote,
  Valor_Atual_Lote, Valor_Atual_Lote_Mat_Terceiros) VALUES (1, 7, 'A', 500, 3001, '2026-10-01 00:00:00', 12.5, 0, 51250.00);
)");

// The documents of November 2026 over the block 0 fixture: the species of models 01, 55 and 06;
// a model 01 exit 4953 of series 1 to the SP supplier with a payment condition (two book rows at
// 12% and 18%); an NF-e exit 4960 to the natural person of PR with its key; the receipt 5601 of
// the SP supplier's invoice 45601 (model 55, its key on the receipt); a voided NF-e number 150.
const QString kBlocoCFixture = QStringLiteral(R"(
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES (11, 'NF', 'Nota Fiscal', '01'),
  (12, 'NF-e', 'Nota Fiscal Eletrônica', '55'), (13, 'NF Energia', 'Conta de Energia Elétrica', '06');
UPDATE CT_Parametro SET Percentual_PIS = 1.65, Percentual_COFINS = 7.60, ID_CContabil_PIS_a_Recuperar = '1.1.5.01',
  ID_CContabil_PIS_a_Recolher = '2.1.3.01', ID_CContabil_COFINS_a_Recuperar = '1.1.5.02', ID_CContabil_COFINS_a_Recolher = '2.1.3.02';
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada,
  ID_Condicao_Pagamento, ID_Responsavel_Frete, Valor_Total_Mercadoria_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat,
  Chave_Acesso_NFE) VALUES
  (1, 4953, 1, 3502, 3, '2026-11-05 10:00:00', 'N', 3, 1, 280.00, 15.00, 5.01, NULL),
  (1, 4960, 1, 3002, 3, '2026-11-06 10:00:00', 'N', NULL, 0, 1000.00, 0, 0, '41261112345678000195550010000049601000049608');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ICMS_Interest_Valor_FCP,
  ICMS_Interest_Valor_UF_Destino, ICMS_Interest_Valor_UF_Origem, PIS_Valor_Item_Fat, COFINS_Valor_Item_Fat) VALUES
  (1, 4953, 1, 1, NULL, NULL, NULL, 4.62, 21.28), (1, 4960, 1, 1, 10.00, 40.00, 0, 10.00, 46.00), (1, 4960, 2, 1, 2.50, 8.00, 0, 6.50, 30.00);
UPDATE CO_Recebimento SET Nota_Fiscal_Receb = 45601, Data_Emissao_NF_Receb = '2026-11-25 00:00:00', Valor_Mercadoria_Receb = 14000.00,
  Valor_Absoluto_Zona_Franca = 0, Valor_Frete_Receb = 100.00, Valor_Seguro_Receb = 0, ID_Responsavel_Frete = 1,
  Chave_Acesso_NFE_Recebimento = '35261111222333000181550010000456011000456010', PIS_Valor_Total_Receb = 231.00,
  COFINS_Valor_Total_Receb = 1064.00 WHERE ID_Recebimento = 5601;
UPDATE LF_Mercadoria SET ID_Especie = 12, NF_Serie = '1', Data_de_Emissao = '2026-11-25 00:00:00', Valor_Total_NF = 10500.00,
  ICMS_Base = 10000.00, ICMS_Valor = 1800.00, IPI_Valor = 500.00 WHERE ID_LF_Mercadoria = 1;
UPDATE LF_Mercadoria SET ID_Especie = 12, NF_Serie = '1', Data_de_Emissao = '2026-11-25 00:00:00', Valor_Total_NF = 4200.00,
  ICMS_Base = 4000.00, ICMS_Valor = 480.00, IPI_Valor = 200.00 WHERE ID_LF_Mercadoria = 2;
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero,
  ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, Aliquota_ICMS, Valor_Total_NF, ICMS_Base, ICMS_Valor, IPI_Valor,
  ID_Status_Mercadoria) VALUES
  (20, 1, 3502, '1', 4953, 'S', '1', 4953, 11, '2026-11-05 10:00:00', '2026-11-05 10:00:00', '5.101', 12.00, 100.00, 90.00, 10.80, 0, 1),
  (21, 1, 3502, '1', 4953, 'S', '1', 4953, 11, '2026-11-05 10:00:00', '2026-11-05 10:00:00', '5.101', 18.00, 200.01, 180.00, 32.40, 10.00, 1),
  (22, 1, 3002, '1', 4960, 'S', '1', 4960, 12, '2026-11-06 10:00:00', '2026-11-06 10:00:00', '6.101', 12.00, 1000.00, 1000.00, 120.00, 0, 1);
INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_NF_Inutilizacao, NFE_Data_Protocolo_Envio) VALUES
  (1, 150, 1, 3, '2026-11-02 09:00:00'), (1, 151, 1, 2, '2026-11-02 09:00:00'), (1, 4952, 1, 3, NULL), (1, 4959, 1, 3, NULL);
)");

// The exact question of the window. The message script compares texts, so a change of wording in
// the window has to be made here as well.
const QString kConfirma = QStringLiteral("Confirma o processamento com os parâmetros informados ?");
// The prompt of the due date, asked after the confirmation and the checks of the period and the
// assessments.
const QString kVencimento = QStringLiteral("Informe a Data de Vencimento do ICMS");

// Gives the tests of the whole run a server with the block 0 fixture, the right to the window and
// a file path of their own. The classes for blocks C, E, G and H build on it and add their rows in
// their constructors, which run after this one.
class Escrituracao : public RegistroTeste {
protected:
    Escrituracao() : RegistroTeste(kEfdFixture)
    {
        session.server.grant({QStringLiteral("LF_Escrituracao_Fiscal_Digital")});
        // The directory member is already constructed when the body runs, so the path can be taken
        // from it here. No file exists there until a run succeeds.
        caminho = dir.filePath(QStringLiteral("EFD_2026_11.txt"));
    }

    // Hides the abrir template of the base class on purpose: this window needs its path, period
    // and inventory choice filled in. The period is November 2026; tests of other months set the
    // two dates again afterwards.
    std::unique_ptr<TfrmLF_Escrituracao_Fiscal_Digital> abrir(const QString &inventario = QStringLiteral("Não"), const QString &motivo = {})
    {
        // Created by name through the registry, which hands back the window already typed.
        auto w = vx::WindowRegistry::instance().create<TfrmLF_Escrituracao_Fiscal_Digital>(QStringLiteral("TfrmLF_Escrituracao_Fiscal_Digital"),
                                                                                           &session.main());
        showWindow(w.get());
        w->fneArquivo_a_Ser_Gerado->setText(caminho);
        w->edtPeriodo_Inicial->setDate(QDate(2026, 11, 1));
        w->edtPeriodo_Final->setDate(QDate(2026, 11, 30));
        // The reason for the inventory is chosen only when one is passed, so a test can leave it
        // blank and provoke the refusal.
        escolher(w->cbDetalhar_Registros_de_Inventario, inventario);
        if (!motivo.isEmpty())
            escolher(w->cbMotivo_Inventario, motivo);
        return w;
    }

    // Runs to the end with the due date given; the file read by the checker.
    SpedVerificacao gerar(TfrmLF_Escrituracao_Fiscal_Digital *w, const QString &vencimento = QStringLiteral("10/12/2026"))
    {
        // The three dialogues are scripted in the order the run shows them: confirmation, due
        // date, success message. They have to be registered before the click, since the whole run
        // happens inside it.
        messages.expect(Confirmation, kConfirma, Answer::Yes)
            .expectInput(kVencimento, vencimento)
            .expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
        click(w->btnProcessar);
        messages.verify();
        EXPECT_EQ(w->result(), QDialog::Accepted);
        // What is returned is the checker's reading of the file on disk, not anything the window
        // kept. The caller decides whether ok() must hold, because some tests break the data
        // knowingly.
        return verificarEfdIcmsIpi(lerArquivo(caminho));
    }

    // The lines of the register, as written.
    static QStringList linhas(const SpedVerificacao &v, const QString &reg)
    {
        // The checker keeps a line as a list of fields without its outer bars; they are put back
        // here so that a test can compare with the text as it stands in the file, trailing empty
        // fields included.
        QStringList r;
        for (const QStringList &l : v.registros)
            if (l.value(0) == reg)
                r << QLatin1Char('|') + l.join(QLatin1Char('|')) + QLatin1Char('|');
        return r;
    }

    // Deleted with its content at the end of the test. Tests that run the window more than once on
    // the same path remove the file themselves between the runs.
    QTemporaryDir dir;
    // The target file, the same for each run of one test.
    QString caminho;
};

TEST_F(Escrituracao, BlockZero_OpeningCompanyAccountantParticipantsAndUnits_PassTheChecker)
{
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // Reduces the file to the sequence of register names, so the order of the whole file can be
    // compared in one step, apart from the contents checked further down.
    const QStringList registros = [&] {
        QStringList r;
        for (const QStringList &linha : v.registros)
            r << linha.value(0);
        return r;
    }();
    // Everything before 9001 is spelled out; block 9 depends on how many registers have a count
    // line and is compared by its pattern below.
    const qsizetype fim = registros.indexOf(QStringLiteral("9001"));
    // Blocks without data are still opened and closed (C, D, G, H, K). Block E has the own ICMS,
    // one E300 with its E310 for the PR assessment and the IPI pair E500 and E520, the latter
    // although the fixture has no IPI assessment.
    EXPECT_EQ(registros.mid(0, fim), QStringList({"0000", "0001", "0005", "0015", "0100", "0150", "0150", "0150", "0190", "0190", "0500", "0990",
                                                  "C001", "C990", "D001", "D990", "E001", "E100", "E110", "E300", "E310", "E500", "E520", "E990",
                                                  "G001", "G990", "H001", "H990", "K001", "K990", "1001", "1010", "1990"}));
    // The run of 9900 lines is rebuilt from its own count, so the test fixes that they stand
    // together between 9001 and 9990 without naming each one.
    EXPECT_EQ(registros.mid(fim).join(' '), QStringLiteral("9001 ") + QStringList(registros.count(QStringLiteral("9900")), QStringLiteral("9900")).join(' ')
                                                + QStringLiteral(" 9990 9999"));
    // The depreciation account keeps its accents (Windows-1252); the closing counts itself, nine digits.
    EXPECT_EQ(v.registro("0500").join('|'), QStringLiteral("0500|01112026|01|A|1|122030|(-) DEPRECIAÇÃO ACUMULADA - MAQUINAS E EQUIPAMENTOS"));
    // Twelve lines: 0000, 0001, 0005, 0015, 0100, three 0150, two 0190, 0500 and the closing line
    // itself.
    EXPECT_EQ(v.registro("0990").join('|'), "0990|000000012");
    EXPECT_EQ(v.registro("C001").join('|'), "C001|1") << "no species has a document model";
    EXPECT_EQ(v.registro("0000").join('|'), "0000|010|0|01112026|30112026|Vandrelux Acos Planos Ltda|12345678000195||SP|110042490114|"
                                            "3548708|||A|0");
    EXPECT_EQ(v.registro("0001").join('|'), "0001|0");
    // The "|" typed in the complement is a blank; phone and fax are area code and number, cut to 10.
    EXPECT_EQ(v.registro("0005").join('|'), "0005|Vandrelux Matriz|09750000|Avenida das Indústrias|1500|Bloco A B|Distrito Industrial|"
                                            "0114321987|0114321987|fiscal@vandrelux.example");
    // Comes from assessment 2, the rate difference of PR: its registration 90.123.456-78 is
    // written as digits only.
    EXPECT_EQ(v.registro("0015").join('|'), "0015|PR|9012345678");
    // The CPF is reduced to digits while the CRC number keeps its punctuation. The fixture has no
    // CEP, phone or town for the accountant: the first two stay empty and the town code written is
    // that of the company.
    EXPECT_EQ(v.registro("0100").join('|'), "0100|Marcia Contabil|98765432100|SP-123456/O-7|||Rua da Contabilidade|77|Sala 5|Centro|||"
                                            "marcia@contabil.example|3548708");
    // By code: the supplier registered as exempt (two book rows, one line, no IE), the natural
    // person (CPF only) and the foreign supplier (its key as code, no documents, town 9999999).
    EXPECT_EQ(v.registro("0150", 0).join('|'), "0150|11222333000181|Acos Zavov Industria e Comercio Ltda|1058|11222333000181|||3548708||"
                                               "Rua do Aco|10||Centro");
    // The natural person has the registration 123456 in the fixture, but it is not written: the
    // CNPJ and the registration stay empty and the CPF serves as participant code too.
    EXPECT_EQ(v.registro("0150", 1).join('|'), "0150|12345678909|Jose da Silva|1058||12345678909||4106902||Rua das Flores|22|Casa 2|"
                                               "Vila Nova");
    // For the foreign supplier the registration X-77 is left out as well. Country 639 is the one
    // stored for its country in the fixture.
    EXPECT_EQ(v.registro("0150", 2).join('|'), "0150|16400|Acerias del Sur S.A.|639||||9999999||Calle 9|300||Rosario");
    EXPECT_EQ(v.registro("0190", 0).join('|'), "0190|KG|Quilograma");
    // No item has the unit PCS in the fixture. It is listed because the invoice item, in KG, also
    // has a count of 12 pieces. TON and UN exist as units but nothing in the month uses them, so
    // they are not listed.
    EXPECT_EQ(v.registro("0190", 1).join('|'), "0190|PCS|Pecas");
}

// Switching the inventory on widens block 0: participants and units that occur only in the stock
// snapshot have to be declared there, or block H would refer to codes the file does not define.
TEST_F(Escrituracao, WithTheInventory_TheLotsOwnerAndTheStocksUnitAreListed)
{
    auto w = abrir(QStringLiteral("Sim"), QStringLiteral("01 - No Final do Período"));
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The three participants of the books plus third party 3600, who owns lot 500 and has no book
    // row in the month.
    EXPECT_EQ(v.contar("0150"), 4);
    EXPECT_EQ(v.registro("0150", 3).value(1), "44555666000181") << "the owner of the customer's lot";
    EXPECT_EQ(v.contar("0190"), 3);
    // The unit of product 7, which reaches the list through the snapshot alone.
    EXPECT_EQ(v.registro("0190", 2).join('|'), "0190|TON|Tonelada");
}

// Assessment 2 is the one source of a registration in another state in this fixture, so without it
// the register has to vanish instead of being written empty.
TEST_F(Escrituracao, WithoutOtherStatesAssessments_No0015)
{
    session.server.exec(QStringLiteral("DELETE FROM LF_Apuracao WHERE ID_LF_Apuracao = 2"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar("0015"), 0);
}

TEST_F(Escrituracao, EachFailedCheck_ShowsItsMessage_AndWritesNoFile)
{
    // A label for the trace, and a function that changes the window or the data and scripts the
    // dialogues up to the point where the run stops.
    struct Caso {
        const char *mensagem;
        std::function<void(TfrmLF_Escrituracao_Fiscal_Digital *, Messages &)> preparar;
    };
    // The cases follow the order of the run: answer No, period, inventory reason, revenue codes of
    // the assessments, the fund's code, due date. Each one scripts only the dialogues before its
    // own refusal, so a check that moved earlier or later would break the script.
    const Caso casos[] = {
        {"", [](auto *, Messages &m) { m.expect(Confirmation, kConfirma, Answer::No); }},
        {"Período selecionado inválido",
         [](auto *w, Messages &m) {
             // The end, 31/10/2026, lies before the start of 01/11/2026.
             w->edtPeriodo_Final->setDate(QDate(2026, 10, 31));
             m.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Período selecionado inválido");
         }},
        {"Obrigatório informar o Motivo do Inventário!",
         [](auto *w, Messages &m) {
             escolher(w->cbDetalhar_Registros_de_Inventario, QStringLiteral("Sim"));
             m.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Obrigatório informar o Motivo do Inventário!");
         }},
        {"Não foram preenchidos todos os códigos receita obrigação nas apurações. Verifique!",
         [this](auto *, Messages &m) {
             // The assessment of the own ICMS loses its revenue code. It is given back at the end
             // of the loop.
             session.server.exec(QStringLiteral("UPDATE LF_Apuracao SET Codigo_Receita_Obrigacao_ICMS = NULL WHERE ID_LF_Apuracao = 1"));
             m.expect(Confirmation, kConfirma, Answer::Yes)
                 .expect(Information, "Não foram preenchidos todos os códigos receita obrigação nas apurações. Verifique!");
         }},
        {"As notas fiscais do período têm FCP para PR, mas a apuração de PR não tem o código receita obrigação do FCP. Verifique!",
         [this](auto *, Messages &m) {
             // PR's assessment has no fund debits of its own, the invoice to PR carries a fund amount.
             session.server.exec(QStringLiteral("UPDATE LF_Apuracao SET Codigo_Receita_Obrigacao_FCP = NULL WHERE ID_LF_Apuracao = 2;"
                                                " UPDATE FA_Nota_Fiscal_Item SET ICMS_Interest_Valor_FCP = 5.00 WHERE ID_Nota_Fiscal = 1"));
             m.expect(Confirmation, kConfirma, Answer::Yes)
                 .expect(Information,
                         "As notas fiscais do período têm FCP para PR, mas a apuração de PR não tem o código receita obrigação do FCP. Verifique!");
         }},
        {"cancelled due date",
         [](auto *, Messages &m) {
             // No value stands for a cancelled input box. The result must be the same as with an
             // untouched date mask: the due date is demanded and the run ends.
             m.expect(Confirmation, kConfirma, Answer::Yes)
                 .expectInput(kVencimento, std::nullopt)
                 .expect(Information, "Obrigatório informar a Data de Vencimento do ICMS");
         }},
        {"mask left as it was",
         [](auto *, Messages &m) {
             // An input mask that was confirmed without typing returns its blanks and slashes,
             // which is not an empty string, so it has to be recognised apart from one.
             m.expect(Confirmation, kConfirma, Answer::Yes)
                 .expectInput(kVencimento, QStringLiteral("  /  /    "))
                 .expect(Information, "Obrigatório informar a Data de Vencimento do ICMS");
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A new window for each case, so no date or choice of the previous one is carried over.
        auto w = abrir();
        c.preparar(w.get(), messages);
        click(w->btnProcessar);
        messages.verify();
        // The checks run before anything is written, so not even an empty file may be there. The
        // window stays open so that the user can correct the input.
        EXPECT_FALSE(QFile::exists(caminho));
        EXPECT_TRUE(w->isVisible());
        // Undoes what a case did to the revenue code and the fund amount. The fund's code of
        // assessment 2 stays NULL for the cases after it, which has no effect once no invoice
        // carries a fund amount.
        session.server.exec(QStringLiteral("UPDATE LF_Apuracao SET Codigo_Receita_Obrigacao_ICMS = '046-2' WHERE ID_LF_Apuracao = 1;"
                                           " UPDATE FA_Nota_Fiscal_Item SET ICMS_Interest_Valor_FCP = NULL WHERE ID_Nota_Fiscal = 1"));
    }
}

// Without a fund amount on the invoices to PR, PR's assessment needs no FCP code; one of another
// month does not count.
TEST_F(Escrituracao, NoFundOnTheInvoicesToTheState_NoFcpCodeNeeded)
{
    session.server.exec(QStringLiteral("UPDATE LF_Apuracao SET Codigo_Receita_Obrigacao_FCP = NULL WHERE ID_LF_Apuracao = 2"));
    auto w = abrir();
    // The full run passes although PR's assessment has no code for the fund, because none of the
    // invoices to that state has an amount for it.
    EXPECT_TRUE(gerar(w.get()).ok());
    // The statement is taken from the window's static function and run directly, so the two
    // situations below need no further run of the window.
    const QString sql = TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Estado_sem_Codigo_FCP(1, QDate(2026, 11, 1), QDate(2026, 11, 30));
    // Invoice 1 goes to the natural person in PR and was issued in the period, so its 5.00 of fund
    // makes the select name the state.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET ICMS_Interest_Valor_FCP = 5.00 WHERE ID_Nota_Fiscal = 1"));
    EXPECT_EQ(Select_Generico_Valor_SLF(sql), "PR");
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET Data_Emissao_NF_Fat = '2026-10-31 10:00:00' WHERE ID_Nota_Fiscal = 1"));
    // Issued on 31/10 the invoice lies one day before the period and no longer counts. Trimming
    // lets an empty result and one of blanks pass alike.
    EXPECT_EQ(Select_Generico_Valor_SLF(sql).trimmed(), "");
}

// The check looks one number back from each invoice of the period. Series 2 has 10, 11 and 13, so
// 9 and 12 are reported; 1 to 8 are not, as no invoice stands directly after them. Number 1 of
// series 1 has nothing before it and reports nothing.
TEST_F(Escrituracao, MissingInvoiceNumbers_AreListed_TheFirstOfASeriesHasNoPredecessor)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (2, 1, 'Série 2', '2026-01-01', '2');"
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Data_Emissao_NF_Fat) VALUES"
        " (2, 10, 1, 3, '2026-11-03 10:00:00'), (2, 11, 1, 2, '2026-11-04 10:00:00'), (2, 13, 1, 5, '2026-11-30 17:00:00');"));
    auto w = abrir();
    messages.expect(Confirmation, kConfirma, Answer::Yes)
        .expectInput(kVencimento, QStringLiteral("10/12/2026"))
        .expect(Information, "Verificar Notas Fiscais Inexistentes: \n9, 12");
    click(w->btnProcessar);
    messages.verify();
    // Numbers without an invoice stop the run before a file is created.
    EXPECT_FALSE(QFile::exists(caminho));
    // Voided 9 and 12: series 1 starts at its invoice 1, and nothing is missing.
    session.server.exec(QStringLiteral(
        "INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_NF_Inutilizacao) VALUES (2, 9, 1, 3), (2, 12, 1, 3);"));
    // The same window runs again: after the refusal it is still open, and the voided numbers now
    // count as accounted for.
    EXPECT_TRUE(gerar(w.get()).ok());
}

// The run must be all or nothing for the target file: it is replaced only when the new one is
// complete, so a failure halfway leaves the user's earlier file readable.
TEST_F(Escrituracao, AFailingSelect_ShowsItsText_AndAnEarlierFileStaysAsItWas)
{
    {
        // The block closes the file before the window runs, which makes sure its content is on
        // disk and no handle is held on the path.
        QFile anterior(caminho);
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("|0000|anterior|\r\n");
    }
    // The units' select, the last of block 0, fails on the server.
    session.server.core().database().execute(QStringLiteral("ALTER TABLE PG_Unidade RENAME COLUMN Descricao_Unidade TO Descricao_Antiga"));
    auto w = abrir();
    messages.expect(Confirmation, kConfirma, Answer::Yes)
        .expectInput(kVencimento, QStringLiteral("10/12/2026"))
        .expect(Warning, "no such column: U.Descricao_Unidade");
    // The failure comes late on purpose, when the first records of block 0 have already been
    // produced.
    click(w->btnProcessar);
    messages.verify();
    // The wait window is a global that may not have been created yet, so the pointer is tested
    // before it is used.
    EXPECT_FALSE(frmShow_Message && frmShow_Message->isVisible()) << "the wait window is hidden";
    EXPECT_EQ(lerArquivo(caminho), QByteArray("|0000|anterior|\r\n"));
    // The directory holds the old file and nothing else: no half-written temporary file may be
    // left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("EFD_2026_11.txt")});
    EXPECT_TRUE(w->isVisible());
}

// The block's selects give the same rows on PostgreSQL, in the same order.
// Defined with their tests below.
extern const QString kItensFixture, kBeneficiamentoFixture, kBloco0Fixture;

// The rows of a select through a provider, each row's fields joined by "|".
QStringList Linhas_do_Select(vx::AppServerConnection *c, const char *modulo, const char *provider, const QString &sql)
{
    // A dataset of its own, bound to the given connection, so the same statement can be run
    // against either server through the provider the window would use.
    vx::ClientDataSet cds;
    cds.bind(c, QString::fromLatin1(modulo), QString::fromLatin1(provider));
    cds.setCommandText(sql);
    cds.open();
    QStringList rows;
    // Walks the rows in the order the server returned them. The lists are compared with that
    // order, so a missing Order By shows up as a difference between the databases.
    for (cds.first(); !cds.eof(); cds.next()) {
        QStringList row;
        for (int i = 0; i < cds.fieldCount(); ++i)
            row << cds.field(i)->asString().trimmed();
        rows << row.join(QLatin1Char('|'));
    }
    return rows;
}

// A PostgreSQL server of the shipped schema with the fixtures, and a session of user 1 in company
// 1 allowed the EFD menu.
struct Servidor_PostgreSQL {
    // Opens the schema on the cluster, then registers the commands, applies the fixtures in the
    // given order and at last opens a session. Later fixtures update rows of earlier ones, so
    // their order in the list matters.
    Servidor_PostgreSQL(vx::test::PgCluster &cluster, std::initializer_list<QString> fixtures)
        : core(vx::test::openSchemaPostgres(cluster)), conexao(core)
    {
        vx::server::registerAllCommands(core);
        for (const QString &f : fixtures)
            core.applyDdl(f);
        // The provider calls are made as user 1 of company 1, who needs the menu right in this
        // database too; the grant of the test's own session does not reach it.
        core.applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                     "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'LF_Escrituracao_Fiscal_Digital';"));
        // Without a session credential the connection would not be that of a user, so it is set
        // before the first select runs. The session is dated with the database's own clock.
        conexao.setSessionCredential(vx::server::sessions::open(core.database(), 1, 1, vx::Value(), vx::server::databaseNow(core.database())));
    }
    // Has to stay declared before the connection: members are built in this order and destroyed in
    // the reverse one, and the connection refers to the server.
    vx::server::ServerCore core;
    vx::server::InProcessConnection conexao;
};

TEST_F(Escrituracao, Selects_SameRowsOnPostgreSQL)
{
    // Static, so the server process is started once for this test and stays up until the program
    // ends.
    static vx::test::PgCluster cluster;
    // Where no PostgreSQL is available the test is skipped; where the environment demands it, the
    // same situation is a failure, so a build that should cover it cannot pass by skipping.
    if (!cluster.isRunning() && !cluster.start()) {
        if (vx::test::PgCluster::required())
            FAIL() << "PostgreSQL indisponível: " << cluster.error().toStdString();
        GTEST_SKIP() << "PostgreSQL indisponível";
    }
    Servidor_PostgreSQL pg(cluster, {kEfdFixture});
    vx::server::ServerCore &core = pg.core;
    vx::server::InProcessConnection &conexao = pg.conexao;
    const auto linhas = Linhas_do_Select;
    auto w = abrir(QStringLiteral("Sim"), QStringLiteral("01 - No Final do Período"));
    // Some statements are built from fields of the window that a run would fill after its checks.
    // No run takes place here, so they are set by hand, and to the same period as the static
    // statements below.
    w->Periodo_Inicial = QDate(2026, 11, 1);
    w->Periodo_Final = QDate(2026, 11, 30);
    w->Data_do_Estoque = QDate(2026, 10, 1);
    w->Detalhar_Registros_de_Inventario = true;
    // Invoice 5 of series 1 has no number 4 before it, which gives the select of missing numbers
    // exactly one row. The numbers before 4953 and 4960 are voided in the block C fixture, so they
    // add none.
    session.server.exec(QStringLiteral("INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Data_Emissao_NF_Fat)"
                                       " VALUES (1, 5, 1, 3, '2026-11-20 10:00:00')"));
    core.applyDdl(QStringLiteral("INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, Data_Emissao_NF_Fat)"
                                 " VALUES (1, 5, 1, 3, '2026-11-20 10:00:00');"));
    // Each fixture goes to both databases in the same order, so any difference found later lies in
    // the statement and not in the data.
    for (const QString &fixture : {kBlocoCFixture, kItensFixture, kBeneficiamentoFixture, kBloco0Fixture}) {
        session.server.exec(fixture);
        core.applyDdl(fixture);
    }
    // PR's assessment without FCP code, a fund amount on the invoice to PR.
    const QString semFCP = QStringLiteral("UPDATE LF_Apuracao SET Codigo_Receita_Obrigacao_FCP = NULL WHERE ID_LF_Apuracao = 2;"
                                          " UPDATE FA_Nota_Fiscal_Item SET ICMS_Interest_Valor_FCP = 5.00 WHERE ID_Nota_Fiscal = 1;");
    // Both databases get the same change, so the state without a code for the fund is found in
    // each.
    session.server.exec(semFCP);
    core.applyDdl(semFCP);
    TfrmLF_Escrituracao_Fiscal_Digital::Periodo_Itens itens;
    itens.Empresa = 1;
    itens.Inicio = w->Periodo_Inicial;
    itens.Fim = w->Periodo_Final;
    itens.Estoque = w->Data_do_Estoque;
    itens.Zeros_Produto = Arquivo_SPED::Zeros_a_Esquerda_Produto(itens.Inicio);
    itens.Inventario = true;
    // Module, provider, statement and the number of rows. The count is checked first, because two
    // empty results would also be equal and prove nothing.
    const struct {
        const char *modulo, *provider;
        QString sql;
        int linhas;
    } selects[] = {{"SLF", "dspLF_Mercadoria", w->Sentenca_Participantes(), 5},
                   {"SLF", "dspLF_Mercadoria", TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Documentos(1, w->Periodo_Inicial, w->Periodo_Final,
                                                                                                         {"01", "55"}), 5},
                   {"Geral", "dspPG_Unidade", w->Sentenca_Unidades(), 3},
                   {"SFA", "dspFA_Nota_Fiscal", w->Sentenca_Notas_Faltantes(), 1},
                   {"SLF", "dspLF_Mercadoria", TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Bloco_0(itens), 10},
                   {"SLF", "dspLF_Apuracao", TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Estado_sem_Codigo_FCP(1, itens.Inicio, itens.Fim), 1}};
    for (const auto &s : selects) {
        const QStringList sqlite = linhas(&session.server.connection(), s.modulo, s.provider, s.sql);
        EXPECT_EQ(sqlite.size(), s.linhas) << s.provider;
        // Equal lists mean the same rows, the same order and the same text for each field, so
        // differences in sorting, rounding or date output between the databases are caught.
        EXPECT_EQ(linhas(&conexao, s.modulo, s.provider, s.sql), sqlite) << s.provider;
    }
}


// ---- Block C

class BlocoC : public Escrituracao {
protected:
    // The rows are added to the server the base constructor has already filled; they update
    // receipt 5601 and the book rows 1 and 2, so they cannot stand alone.
    BlocoC() { session.server.exec(kBlocoCFixture); }

    // The document set of the window for the period, one row per document: the named columns.
    QList<QStringList> documentos(const QStringList &modelos, const QStringList &colunas, const QDate &inicio = QDate(2026, 11, 1),
                                  const QDate &fim = QDate(2026, 11, 30))
    {
        // Opens the document set directly, without a run and without a file, so a select can be
        // judged by its own columns. The two dates are set on the window because the set is built
        // from them.
        auto w = abrir();
        w->Periodo_Inicial = inicio;
        w->Periodo_Final = fim;
        w->Abrir_Documentos(modelos);
        QList<QStringList> linhas;
        for (w->cdsLF_Mercadoria.first(); !w->cdsLF_Mercadoria.eof(); w->cdsLF_Mercadoria.next()) {
            QStringList l;
            for (const QString &c : colunas)
                l << w->cdsLF_Mercadoria.fieldByName(c)->asString().trimmed();
            linhas << l;
        }
        return linhas;
    }
};

TEST_F(BlocoC, DocumentSet_OneRowPerDocument_WithItsSumsKeysAndVoidedNumbers)
{
    const QStringList colunas = {"Tipo_de_Documento", "NF_Serie", "NF_Numero", "COD_PART", "COD_MOD", "COD_SIT", "IND_PGTO", "IND_FRT",
                                 "Valor_Total_NF", "VL_MERC", "VL_FRT", "VL_SEG", "VL_BC_ICMS", "VL_ICMS", "VL_IPI", "VL_PIS", "Chave_Acesso_NFE"};
    const QList<QStringList> linhas = documentos({"01", "55"}, colunas);
    // Of the four voided rows only 150 appears. 151 has another status, and 4952 and 4959 have no
    // protocol date, so none of them counts as a document of the period.
    ASSERT_EQ(linhas.size(), 4);
    // By type, series, number: the receipt (two book rows summed), the voided 150, the exits.
    EXPECT_EQ(linhas[0].join('|'), "E|1|45601|11222333000181|55|00|2|1|14700|14000|100|0|14000|2280|700|231|"
                                   "35261111222333000181550010000456011000456010");
    // A voided number has no book row: type S, series 0 and number 150 come from the voiding
    // itself, its amounts are 0 and its situation code is 05.
    EXPECT_EQ(linhas[1].join('|'), "S|0|150|0|55|05|2||0|0|0|0|0|0|0|0|");
    // The two book rows of invoice 4953 become one document: 100.00 + 200.01 = 300,01 in value, 90
    // + 180 = 270 as base and 10.80 + 32.40 = 43,2 as tax. Its payment condition makes the payment
    // indicator 1.
    EXPECT_EQ(linhas[2].join('|'), "S|1|4953|11222333000181|01|00|1|1|300,01|280|15|5,01|270|43,2|10|4,62|");
    // PIS is summed from the invoice's items, 10.00 + 6.50 = 16,5. With no payment condition the
    // indicator is 2.
    EXPECT_EQ(linhas[3].join('|'), "S|1|4960|12345678909|55|00|2|0|1000|1000|0|0|1000|120|0|16,5|"
                                   "41261112345678000195550010000049601000049608");
    // The species of model 06 exists but no book row has it. For model 01 the set has invoice 4953
    // alone, as the voided number is listed under model 55.
    EXPECT_EQ(documentos({"06"}, colunas).size(), 0);
    EXPECT_EQ(documentos({"01"}, colunas).size(), 1);
}

// More than one rule can fit a document and one code must win, so the cases pair situations to
// show the precedence.
TEST_F(BlocoC, DocumentSet_SituationCode_FirstRuleThatHolds)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES"
        " (1, 60, '604', 'E'), (1, 61, '602', 'S'), (1, 62, '605', 'S'), (1, 63, '101', 'S');"));
    struct Caso {
        const char *nome, *sql, *situacao;
    };
    // A document both cancelled in the book and denied gets 04, not 02. The natures 602 and 605
    // give 08, an ordinary one leaves 00, and the two flags of the invoice each give 06.
    const Caso casos[] = {
        {"nothing special", "", "00"},
        {"cancelled and denied", "UPDATE LF_Mercadoria SET ID_Status_Mercadoria = 3 WHERE ID_LF_Mercadoria IN (20, 21);"
                                 "UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 8 WHERE ID_Nota_Fiscal = 4953", "04"},
        {"cancelled", "UPDATE LF_Mercadoria SET ID_Status_Mercadoria = 3 WHERE ID_LF_Mercadoria IN (20, 21)", "02"},
        {"item of CFOP 602", "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida)"
                             " VALUES (1, 4953, 1, 1, 61)", "08"},
        {"item of CFOP 605", "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida)"
                             " VALUES (1, 4953, 1, 1, 62)", "08"},
        {"item of an ordinary sale", "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida)"
                                     " VALUES (1, 4953, 1, 1, 63)", "00"},
        {"complementary ICMS", "UPDATE FA_Nota_Fiscal SET NF_Complementar_de_ICMS = 'S' WHERE ID_Nota_Fiscal = 4953", "06"},
        {"ST freight", "UPDATE FA_Nota_Fiscal SET NF_Frete_Substituicao_Tributaria = 'S' WHERE ID_Nota_Fiscal = 4953", "06"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Takes invoice 4953 back to its plain state before each case, so that a case shows the
        // effect of its own statement and not of the one before.
        session.server.exec(QStringLiteral("DELETE FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal = 4953;"
                                           "UPDATE LF_Mercadoria SET ID_Status_Mercadoria = 1 WHERE ID_LF_Mercadoria IN (20, 21);"
                                           "UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 3, NF_Complementar_de_ICMS = 'N',"
                                           " NF_Frete_Substituicao_Tributaria = 'N' WHERE ID_Nota_Fiscal = 4953;"));
        // The first case changes nothing and has no statement to run.
        if (*c.sql)
            session.server.exec(QString::fromUtf8(c.sql));
        const QList<QStringList> l = documentos({"01"}, {"COD_SIT"});
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].value(0), c.situacao);
    }
    // A receipt of a complementary purchase invoice; and one of a CFOP 604 item.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento SET ID_Pedido_Compra_NF_Compl = 9 WHERE ID_Recebimento = 5601"));
    EXPECT_EQ(documentos({"55"}, {"COD_SIT"}).value(0).value(0), "06");
    // The receipt is still marked as complementary from the line above, so the 08 shows that the
    // item's nature ranks before the 06 of a complementary document.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 60 WHERE ID_Recebimento = 5601"));
    EXPECT_EQ(documentos({"55"}, {"COD_SIT"}).value(0).value(0), "08");
}

TEST_F(BlocoC, TheDocumentHeaders_VoidedCancelledAndNfeExit)
{
    // Both book rows of invoice 4953 are cancelled, since a document's rows share one situation.
    session.server.exec(QStringLiteral("UPDATE LF_Mercadoria SET ID_Status_Mercadoria = 3 WHERE ID_LF_Mercadoria IN (20, 21)"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.registro("C001").join('|'), "C001|0");
    const QStringList c100 = linhas(v, "C100");
    ASSERT_EQ(c100.size(), 4);
    // The entry has two dates, issue on the 25th and entry on the 26th. Its amounts are the sums
    // of the two book rows; the empty fields belong to taxes the fixture does not have.
    EXPECT_EQ(c100[0], "|C100|0|1|11222333000181|55|00|1|45601|35261111222333000181550010000456011000456010|25112026|26112026|14700,00|2|||"
                       "14000,00|1|100,00|0,00|0,00|14000,00|2280,00|||700,00|231,00|1064,00|||");
    // For a voided number the line holds indicators, model, situation, series and number. The
    // participant and every amount stay empty, as the layout allows nothing else for it.
    EXPECT_EQ(c100[1], "|C100|1|0||55|05|0|150||||||||||||||||||||||");
    // The cancelled invoice has a customer and amounts in the data, but its line is reduced in the
    // same way.
    EXPECT_EQ(c100[2], "|C100|1|0||01|02|1|4953||||||||||||||||||||||");
    // Compares the line up to the second date only; the amounts of this invoice are checked by the
    // test of the document set.
    EXPECT_EQ(c100[3].left(98), "|C100|1|0|12345678909|55|00|1|4960|41261112345678000195550010000049601000049608|06112026|06112026|");
    // The NF-e exit to PR: its interstate shares, then nothing of its own; the cancelled exit and
    // the voided number nothing after their headers; the entry no text nor transport.
    EXPECT_EQ(linhas(v, "C101"), QStringList{"|C101|12,50|48,00|0,00|"});
    // Places the C101 directly before the closing line, that is under the last document, the NF-e
    // to PR. The 7 of the closing counts C001, four C100, C101 and C990.
    EXPECT_EQ(v.registros.indexOf(QStringList({"C101", "12,50", "48,00", "0,00"})), v.registros.indexOf(QStringList({"C990", "7"})) - 1);
    EXPECT_EQ(v.contar("C110") + v.contar("C140") + v.contar("C141") + v.contar("C160"), 0);
}

// The fund amounts of 10.00 and 2.50 are still on the items, so the test shows that the
// destination state's share decides whether the record is written, not the fund.
TEST_F(BlocoC, NfeExitWithoutDestinationShare_HasNoC101)
{
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET ICMS_Interest_Valor_UF_Destino = 0 WHERE ID_Nota_Fiscal = 4960"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar("C100"), 4);
    EXPECT_EQ(v.contar("C101"), 0);
}

// The model 01 exit 4953 on credit: its text, its titles and its transport.
const QString kTitulosTransporte = QStringLiteral(R"(
INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento) VALUES
  (1, 4953, '  Pedido nº 77 | lote único
Entrega até sexta  ');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo, Data_Emissao, Data_Vencimento, FI_Numero_Titulo,
  FI_Parcela_Titulo, ID_Terceiro_Cobranca, Numero_Documento, Serie_Documento, Titulo_Valor) VALUES
  (903, 1, 3502, 1, 1, '2026-11-05 00:00:00', '2027-01-04 00:00:00', '4953', 3, 3502, 4953, '1', 100.01),
  (901, 1, 3502, 1, 1, '2026-11-05 00:00:00', '2026-12-05 00:00:00', '4953', 1, 3502, 4953, '1', 100.00),
  (902, 1, 3502, 1, 3, '2026-11-05 00:00:00', '2026-12-20 00:00:00', '4953', 2, 3502, 4953, '1', 100.00),
  (904, 1, 3502, 1, 2, '2026-11-05 00:00:00', '2027-02-04 00:00:00', '4953', 4, 3502, 4953, '1', 100.00),
  (905, 1, 3502, 5, 1, '2026-11-05 00:00:00', '2027-02-04 00:00:00', '4953', 5, NULL, 4953, '1', 100.00);
)");

TEST_F(BlocoC, ExitOnCredit_TextTitlesAndTransportWithoutGateRecord)
{
    // Adds the text and five titles for invoice 4953. Three titles qualify, and their values
    // 100.00, 100.00 and 100.01 add up to the document's 300,01.
    session.server.exec(kTitulosTransporte);
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The invoice is the third document in the order of type, series and number. Its position in
    // the file is found by its content, and the next line makes sure it is the expected one.
    const int c100 = v.registros.indexOf(QStringList(v.registro("C100", 2)));
    ASSERT_EQ(v.registro("C100", 2).value(7), "4953");
    QStringList depois;
    // Takes the six lines after the header, bounded by the end of the file, so that the expected
    // list also fixes that the text comes first, then the titles, then the transport.
    for (int i = c100 + 1; i < c100 + 7 && i < v.registros.size(); ++i)
        depois << QLatin1Char('|') + v.registros[i].join(QLatin1Char('|')) + QLatin1Char('|');
    // Accents out (the ordinal a blank), the line break and the "|" blanks; the titles of status 2
    // and 4 and the payable one left out; by parcel.
    EXPECT_EQ(depois, QStringList({"|C110|004953|Pedido n  77   lote unico Entrega ate sexta|", "|C140|0|00||4953|3|300,01|",
                                   "|C141|01|05122026|100,00|", "|C141|02|20122026|100,00|", "|C141|03|04012027|100,01|",
                                   "|C160|||0|0,00|0,00||"}));
}

// The parcel is stored as text, where "10" would sort before "3" and "9". The expected order is 3,
// 9, 10 by value.
TEST_F(BlocoC, TitlesComeByParcel_TheTenthAfterTheNinth_WithoutFreightResponsibleNoFreight)
{
    session.server.exec(kTitulosTransporte);
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET FI_Parcela_Titulo = '10' WHERE ID_Titulo = 901;"
                                       "UPDATE FI_Titulo SET FI_Parcela_Titulo = '9' WHERE ID_Titulo = 902;"
                                       "UPDATE FA_Nota_Fiscal SET ID_Responsavel_Frete = NULL WHERE ID_Nota_Fiscal = 4953"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The number written is the position in the list, 01 to 03, not the stored parcel. The due
    // dates tell which title is which: 04/01/2027 is parcel 3, 20/12/2026 parcel 9 and 05/12/2026
    // parcel 10.
    EXPECT_EQ(linhas(v, "C141"), QStringList({"|C141|01|04012027|100,01|", "|C141|02|20122026|100,00|", "|C141|03|05122026|100,00|"}));
    EXPECT_EQ(v.registro("C100", 2).value(16), "9") << "IND_FRT of a document without freight responsible";
}

TEST_F(BlocoC, TitlesCancelledOrSettledOnly_NoC140)
{
    session.server.exec(kTitulosTransporte);
    // After this no title qualifies any more, so the heading record of the titles must go with
    // them; a C140 with zero parcels would break the layout. The transport record does not depend
    // on the titles and stays.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = 2 WHERE ID_Titulo IN (901, 902); DELETE FROM FI_Titulo WHERE ID_Titulo = 903"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar("C140") + v.contar("C141"), 0);
    EXPECT_EQ(v.contar("C160"), 1);
}

// The carrier is the transport line's participant, with a 0150 line of its own unless a third
// party of that code is listed already.
TEST_F(BlocoC, Transport_CarrierTruckAndWeights_TheCarrierIsAParticipant)
{
    // Two carriers: 7 with a code of its own and 8 whose CNPJ is that of supplier 3502. The truck
    // is reached from the invoice by its gate record 700, which names truck 70.
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Tipo_de_Pessoa, Nome_Razao_Transportadora, CNPJ_CPF_Transportadora,"
        " Inscr_Est_Transportadora, Endereco_Transportadora, Numero_Transportadora, Bairro_Transportadora, ID_Pais, Codigo_Estado, ID_Municipio)"
        " VALUES (7, 1, 'J', 'Transportes Ágil Ltda', '22.333.444/0001-81', '111.222.333.444', 'Rodovia Anchieta', 2000, 'Rudge Ramos', 55, 35, 3548708),"
        " (8, 1, 'J', 'Zavov Logística', '11.222.333/0001-81', NULL, 'Rua do Aço', 10, 'Centro', 55, 35, 3548708);"
        "INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, ID_Empresa, Placa, ID_Pais_Placa, Codigo_Estado_Placa) VALUES (70, 7, 1, 'ABC1D23', 55, 41);"
        "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa) VALUES (700, 70, 1);"
        "UPDATE FA_Nota_Fiscal SET ID_Transportadora = 7, ID_PT_Entrada_Saida = 700, Qtde_Vol_Transportados = 3,"
        " Peso_Total_Bruto_NF_Fat = 12.345, Peso_Total_Liquido_NF_Fat = 12.1 WHERE ID_Nota_Fiscal = 4953;"));
    auto w = abrir();
    SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The weights are stored in tonnes and written in kilograms, so 12.345 becomes 12345,00 and
    // 12.1 becomes 12100,00. The last field is the state of the plate, PR, not that of the
    // carrier.
    EXPECT_EQ(linhas(v, "C160"), QStringList{"|C160|22333444000181|ABC1D23|3|12345,00|12100,00|PR|"});
    // The three participants of the books and the carrier, who has no book row and is listed
    // because the transport record refers to its code.
    EXPECT_EQ(v.contar("0150"), 4);
    EXPECT_EQ(v.registro("0150", 3).join('|'), "0150|22333444000181|Transportes Agil Ltda|1058|22333444000181||111222333444|3548708||"
                                               "Rodovia Anchieta|2000||Rudge Ramos");
    // A carrier of a third party's code: that third party's line only.
    QFile::remove(caminho);
    // The gate record and its truck remain; just the carrier of the invoice changes.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Transportadora = 8 WHERE ID_Nota_Fiscal = 4953"));
    auto w2 = abrir();
    v = gerar(w2.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(linhas(v, "C160").value(0).left(22), "|C160|11222333000181|A");
    // A participant code may occur once in block 0, so the carrier adds no line when its CNPJ is
    // listed already.
    EXPECT_EQ(v.contar("0150"), 3);
    // The name is the third party's, which shows that the carrier's own data was dropped and not
    // the other way round.
    EXPECT_EQ(v.registro("0150", 0).value(2), "Acos Zavov Industria e Comercio Ltda");
}

TEST_F(BlocoC, OpeningRecord_MovementOfModels01And55_ElseEnergyBills)
{
    struct Caso {
        const char *nome, *sql, *c001;
    };
    // The changes add up from case to case. The second also takes the protocol date from the
    // voided numbers, which would otherwise still bring a document of model 55; the third relies
    // on that being gone when it removes the last species.
    const Caso casos[] = {
        {"01 and 55", "", "C001|0"},
        {"only 06", "UPDATE LF_Mercadoria SET ID_Especie = 13 WHERE ID_Especie IS NOT NULL; UPDATE FA_Nota_Fiscal_Inutilizacao SET NFE_Data_Protocolo_Envio = NULL", "C001|0"},
        {"none", "UPDATE LF_Mercadoria SET ID_Especie = NULL", "C001|1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.sql)
            session.server.exec(QString::fromUtf8(c.sql));
        // The window closes when a run succeeds, so each case opens another one.
        auto w = abrir();
        const SpedVerificacao v = gerar(w.get());
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        EXPECT_EQ(v.registro("C001").join('|'), c.c001);
        QFile::remove(caminho);
    }
}

// Before 2016 the document's PIS is the one booked on the company's PIS accounts.
TEST_F(BlocoC, PisBefore2016_FromTheAccountingEntries_From2016TheSets)
{
    // Moves invoice 4953 and its two book rows to March 2015. The accounting entries are matched
    // by document number, third party and date, so they are dated the same day.
    session.server.exec(QStringLiteral(
        "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2015, 'S');"
        "UPDATE LF_Mercadoria SET Data_de_Emissao = '2015-03-05 10:00:00', Data_de_Entrada_ou_Saida = '2015-03-05 10:00:00'"
        " WHERE ID_LF_Mercadoria IN (20, 21);"
        "UPDATE FA_Nota_Fiscal SET Data_Emissao_NF_Fat = '2015-03-05 10:00:00' WHERE ID_Nota_Fiscal = 4953;"));
    struct Caso {
        const char *nome, *lancamentos, *pis;
    };
    // The columns are entry, company, year, month, batch, third party, document, date, account,
    // debit and credit. Debits add up, 10.00 + 2.35 = 12,35; a credit on the other PIS account
    // counts as well, and the batch 1 that entries use does not count for an exit.
    const Caso casos[] = {
        {"two debits", "(1, 1, 2015, 3, 2, 3502, 4953, '2015-03-05 10:00:00', '2.1.3.01', 10.00, 0), "
                       "(2, 1, 2015, 3, 2, 3502, 4953, '2015-03-05 10:00:00', '2.1.3.01', 2.35, 0)", "12,35"},
        {"a credit", "(1, 1, 2015, 3, 2, 3502, 4953, '2015-03-05 10:00:00', '1.1.5.01', 0, 4.10)", "4,10"},
        {"no entry", "", "0,00"},
        {"an entry's batch", "(1, 1, 2015, 3, 1, 3502, 4953, '2015-03-05 10:00:00', '2.1.3.01', 10.00, 0)", "0,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the entries of the previous case, which have the same keys.
        session.server.exec(QStringLiteral("DELETE FROM CT_Lancamento"));
        if (*c.lancamentos)
            session.server.exec(QStringLiteral("INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro,"
                                               " Documento_Numero, Data_de_Emissao, ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES ")
                                + QString::fromUtf8(c.lancamentos));
        auto w = abrir();
        w->edtPeriodo_Inicial->setDate(QDate(2015, 3, 1));
        w->edtPeriodo_Final->setDate(QDate(2015, 3, 31));
        session.server.exec(QStringLiteral("DELETE FROM LF_Apuracao"));
        const SpedVerificacao v = gerar(w.get());
        const QStringList c100 = v.registro("C100");
        ASSERT_EQ(c100.value(7), "4953");
        // Position 25 is the PIS and 26 the COFINS of the document. The invoice's items still
        // carry 4.62 of PIS, so the 0,00 of the cases without a matching entry shows that the
        // items are not read for this period.
        EXPECT_EQ(c100.value(25), c.pis);
        EXPECT_EQ(c100.value(26), "0,00") << "no COFINS booked";
        QFile::remove(caminho);
    }
}

TEST_F(BlocoC, PaymentIndicatorAndSeries_FollowTheLayoutVersion)
{
    struct Caso {
        QDate inicio;
        const char *serie, *pagamento, *serieEscrita;
    };
    // The indicator for a document without payment changes from 9 to 2 between June and July 2012.
    // An empty series is written as 000 for the document in 2016 and left empty in 2015; a series
    // that is present is written as it is.
    const Caso casos[] = {
        {QDate(2012, 6, 1), "1", "9", "1"},
        {QDate(2012, 7, 1), "1", "2", "1"},
        {QDate(2016, 3, 1), "", "2", "000"},
        {QDate(2015, 3, 1), "", "2", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.inicio.toString(Qt::ISODate).toStdString());
        // In a Qt date format two single quotes stand for one literal quote, so the text already
        // is a quoted SQL value and goes into the statement as it stands.
        const QString dia = c.inicio.addDays(4).toString(QStringLiteral("''yyyy-MM-dd 10:00:00''"));
        // The year is added only if it is not there yet, because 2012 occurs in two cases and the
        // rows of one test add up.
        session.server.exec(QStringLiteral("DELETE FROM LF_Apuracao; INSERT INTO CT_Ano (Ano, Disponivel) SELECT %1, 'S' WHERE NOT EXISTS"
                                           " (SELECT 1 FROM CT_Ano WHERE Ano = %1);"
                                           "UPDATE LF_Mercadoria SET Data_de_Emissao = %2, Data_de_Entrada_ou_Saida = %2, NF_Serie = %3"
                                           " WHERE ID_LF_Mercadoria = 22")
                                .arg(c.inicio.year())
                                .arg(dia, vx::sqlText(QString::fromLatin1(c.serie))));
        auto w = abrir();
        w->edtPeriodo_Inicial->setDate(c.inicio);
        w->edtPeriodo_Final->setDate(c.inicio.addMonths(1).addDays(-1));
        const SpedVerificacao v = gerar(w.get());
        const QStringList c100 = v.registro("C100");
        // Makes sure the first document is invoice 4960, whose book row 22 was moved, before its
        // fields are compared.
        ASSERT_EQ(c100.value(7), "4960");
        EXPECT_EQ(c100.value(12), c.pagamento);
        EXPECT_EQ(c100.value(6), c.serieEscrita);
        QFile::remove(caminho);
    }
}

// ---- Block C items (C170) and the returned goods

// Invoice 4953 (CFOP 5.101) gets natures of its own; its fixture item has none and stays out.
const QString kItensFixture = QStringLiteral(R"(
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (1, 70, '101', 'S', 'Venda'), (1, 71, '922', 'S', 'Faturamento antecipado'), (1, 72, '206', 'S', 'Anulação de frete'),
  (1, 80, '124', 'E', 'Retorno de industrialização');
UPDATE FA_Nota_Fiscal SET CFOPS_NF_Fat = '5.101' WHERE ID_Nota_Fiscal = 4953;
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Origem_Compra) VALUES (1, 'A', 501, 3), (1, 'A', 502, 5);
)");

// For the item selects and lines. It inherits all of block C's rows, and most tests add items to
// invoice 4953, whose own fixture item has no nature and therefore gives no line.
class ItensC170 : public BlocoC {
protected:
    ItensC170() { session.server.exec(kItensFixture); }

    // The key and settings an item select needs for invoice 4953. The version is the caller's, as
    // the select chooses between two ways of finding the situation codes by it; natures 71 and 72
    // are named as not taxed.
    TfrmLF_Escrituracao_Fiscal_Digital::Documento_Itens nota4953(int versao)
    {
        TfrmLF_Escrituracao_Fiscal_Digital::Documento_Itens d;
        d.Tipo = QStringLiteral("S");
        d.Empresa = 1;
        d.Terceiro = 3502;
        d.Numero = 4953;
        d.Serie = QStringLiteral("1");
        d.Emissao = QDateTime(QDate(2026, 11, 5), QTime(10, 0));
        d.Versao = versao;
        d.Zeros_Produto = Arquivo_SPED::Zeros_a_Esquerda_Produto(QDate(2026, 11, 1));
        d.Naturezas_Nao_Tributadas = {71, 72};
        return d;
    }

    // The rows of a select, the named columns joined by "|".
    QStringList abrirSelect(const QString &sql, const QStringList &colunas)
    {
        // Uses the item dataset of an unused window to run any select, so no file is written. The
        // columns come back trimmed and in the order asked for.
        auto w = abrir();
        Reabrir_Tabela(w->cdsFA_Nota_Fiscal_Item, sql);
        QStringList r;
        for (w->cdsFA_Nota_Fiscal_Item.first(); !w->cdsFA_Nota_Fiscal_Item.eof(); w->cdsFA_Nota_Fiscal_Item.next()) {
            QStringList l;
            for (const QString &c : colunas)
                l << w->cdsFA_Nota_Fiscal_Item.fieldByName(c)->asString().trimmed();
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }

    // The values are the rest of the row in the order of the statement: nature, reduction, exempt,
    // other and due amounts of ICMS, due and exempt IPI, series and number of the lot, and the
    // stored codes of both taxes.
    void item(int numero, const char *valores)
    {
        session.server.exec(QStringLiteral("INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa,"
                                           " ID_Entrada_Saida, ICMS_Reducao_Item_Fat, ICMS_Isentos_Item_Fat, ICMS_Outros_Item_Fat,"
                                           " ICMS_Valor_Item_Fat, IPI_Valor_Item_Fat, IPI_Isentos_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,"
                                           " Codigo_ICMS_CST, Codigo_IPI_CST) VALUES (1, 4953, %1, 1, %2)")
                                .arg(numero)
                                .arg(QString::fromLatin1(valores)));
    }
};

TEST_F(ItensC170, SituationCodes_BelowVersion10ByTheValues_FromVersion10TheLotsOriginAndTheStoredCodes)
{
    // The seven items are made so that each reaches another branch by its values, while their
    // stored codes say something different. The same rows are then read under both versions.
    item(2, "71, 0, 0, 0, 10, 5, 0, NULL, NULL, '00', '50'");
    item(3, "72, 0, 0, 0, 0, 0, 3, NULL, NULL, '20', '52'");
    item(4, "70, 10, 0, 0, 5, 0, 0, 'A', 501, '20', '50'");
    item(5, "70, 0, 100, 0, 0, 0, 0, 'A', 502, '40', '53'");
    item(6, "70, 0, 0, 100, 0, 0, 0, 'A', 500, '90', '55'");
    item(7, "70, 0, 0, 0, 18, 0, 0, NULL, NULL, '00', '50'");
    item(8, "70, 0, 0, 0, 0, 0, 0, NULL, NULL, '41', '53'");
    const QStringList colunas = {"NUM_ITEM", "CST_ICMS", "CST_IPI"};
    // Item 2 has a tax value of 10 and still gets 41, so an untaxed nature ranks first. Then a
    // reduction gives 51, an exempt amount 40, another amount 50, a tax value 00 and nothing at
    // all 90. For IPI a due value gives 50, an exempt one 52, otherwise 55.
    EXPECT_EQ(abrirSelect(TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Documento(nota4953(9)), colunas),
              QStringList({"2|41|50", "3|41|52", "4|51|55", "5|40|55", "6|50|55", "7|00|55", "8|90|55"}));
    // The code is now a digit for the origin followed by the stored two digits. Lot 501 gives 2
    // before 20, lot 502 gives 1 before 40, and a lot without an origin or no lot at all gives 0.
    // The IPI code is the stored one.
    EXPECT_EQ(abrirSelect(TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Documento(nota4953(10)), colunas),
              QStringList({"2|000|50", "3|020|52", "4|220|50", "5|140|53", "6|090|55", "7|000|50", "8|041|53"}));
}

TEST_F(ItensC170, CodesWithoutProduct_OneRoutineInTheSelectAndInTheClient)
{
    // An exit is coded by company 01, series 03, number 001234 and item 05. An entry has no
    // series, so the company takes its place with four digits, 0001. Either way the code has
    // twelve characters.
    EXPECT_EQ(TfrmLF_Escrituracao_Fiscal_Digital::Codigo_Item_Sem_Produto(QStringLiteral("S"), 1, 3, 1234, 5), "010300123405");
    EXPECT_EQ(TfrmLF_Escrituracao_Fiscal_Digital::Codigo_Item_Sem_Produto(QStringLiteral("E"), 1, 0, 1234, 5), "000100123405");
    EXPECT_EQ(Arquivo_SPED::Codigo_Produto(7, QDate(2012, 4, 1)), "00000000000000000007");
    item(5, "70, 0, 0, 0, 0, 0, 0, NULL, NULL, '00', '50'");
    // The fixture's first item gets a product and a nature, so the select below returns one item
    // of each kind.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Item SET ID_Produto_Item_Fat = 7 WHERE ID_Nota_Fiscal = 4953 AND ID_Nota_Fiscal_Item = 1;"
                                       " UPDATE FA_Nota_Fiscal_Item SET ID_Entrada_Saida = 70 WHERE ID_Nota_Fiscal = 4953 AND ID_Nota_Fiscal_Item = 1"));
    // The select has to build the same code as the function above, because block 0 and block C
    // refer to each other by it: invoice 4953, item 5 gives 010100495305. The item without a
    // product has no unit stored and gets TON.
    EXPECT_EQ(abrirSelect(TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Documento(nota4953(10)), {"NUM_ITEM", "COD_ITEM", "UNID_INV"}),
              QStringList({"1|" + Arquivo_SPED::Codigo_Produto(7, QDate(2026, 11, 1)) + "|TON", "5|010100495305|TON"}));
}

TEST_F(ItensC170, Summary_OneRowPerSituationCfopAndRate_WithTheSums)
{
    // Both items share situation, nature and rate, so they fall into one group. The operation's
    // value includes the IPI: 100 + 5 + 200 + 10 = 315, over a base of 300 and a tax of 54.
    session.server.exec(QStringLiteral(
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Valor_Item_Fat,"
        " IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, Codigo_ICMS_CST) VALUES"
        " (1, 4953, 2, 1, 70, 100.00, 5.00, 18.00, 100.00, 18.00, '00'), (1, 4953, 3, 1, 70, 200.00, 10.00, 18.00, 200.00, 36.00, '00')"));
    EXPECT_EQ(abrirSelect(TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Resumo_Documento(nota4953(10)),
                          {"CST_ICMS", "CFOP_NF", "Aliquota_ICMS", "VL_OPR", "VL_BC_ICMS", "VL_ICMS", "VL_IPI"}),
              QStringList({"000|5101|18|315|300|54|15"}));
}

TEST_F(ItensC170, ItemLines_AfterTheDocumentsComplements_QuantityZeroEmpty_PisCstFromVersion10)
{
    // The items are numbered 2 and 3 on the invoice. The second has a quantity of 0 and no PIS
    // values, the first has its PIS and COFINS code stored as a single digit.
    session.server.exec(QStringLiteral(
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Descricao_Item_Fat,"
        " Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, PIS_Base_Item_Fat,"
        " PIS_Aliquota_Item_Fat, PIS_Valor_Item_Fat, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_PIS_COFINS_CST) VALUES"
        " (1, 4953, 2, 1, 70, 'Chapa de aço', 2.5, 100.00, 12.00, 90.00, 10.80, 100.00, 1.65, 1.65, '00', '50', '1'),"
        " (1, 4953, 3, 1, 70, 'Frete', 0, 180.00, 18.00, 180.00, 32.40, NULL, NULL, NULL, '00', '50', '01')"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    const QStringList c170 = linhas(v, "C170");
    ASSERT_EQ(c170.size(), 2);
    // Numbered by the document's count, the code without product from the invoice's own item number.
    EXPECT_EQ(c170[0], "|C170|001|010100495302|Chapa de aco|2,500|TON|100,00||1|000|5101|5101|90,00|12,00|10,80||||0|50||0,00|0,00|0,00|"
                       "01|100,00|1,65|||1,65|01|0,00|0,00|||0,00||");
    // The line begins with a bar, so part 0 is empty and part 1 the register name; parts 5 and 6
    // are quantity and unit.
    EXPECT_EQ(c170[1].section('|', 5, 6), "|TON") << "quantity 0: empty QTD";
    EXPECT_EQ(c170[1].section('|', 2, 2), "002");
}

// Before 2016 an item's PIS is its base at its rate when the accounting booked PIS for the
// document, none on the goods returned from processing (x.902) or when nothing was booked; from
// 2016 the item's own value. CST_PIS and CST_COFINS only from layout 010.
TEST_F(ItensC170, PisAndCofinsOfTheItems_ByTheBookedValuesBefore2016_TheSituationCodesFromLayout010)
{
    // Item 2 is an ordinary sale of 1000.00 with PIS and COFINS values of its own that do not
    // equal base times rate. Item 3 has nature 902 and a base of 500.00, so a wrongly taxed return
    // would show in the result.
    session.server.exec(QStringLiteral(
        "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 73, '902', 'S');"
        "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2012, 'S'), (2015, 'S'), (2016, 'S');"
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, Valor_Item_Fat,"
        " PIS_Base_Item_Fat, PIS_Aliquota_Item_Fat, PIS_Valor_Item_Fat, COFINS_Base_Item_Fat, COFINS_Aliquota_Item_Fat, COFINS_Valor_Item_Fat,"
        " Codigo_ICMS_CST, Codigo_PIS_COFINS_CST) VALUES"
        " (1, 4953, 2, 1, 70, 1000.00, 1000.00, 1.65, 12.34, 1000.00, 7.60, 56.78, '00', '01'),"
        " (1, 4953, 3, 1, 73, 500.00, 500.00, 1.65, 0, 500.00, 7.60, 0, '00', '9')"));
    struct Caso {
        QDate inicio;
        // Empty when the accounting has booked nothing for the document.
        const char *lancamento; // the PIS the accounting booked for the document, if any
        const char *item, *retorno; // CFOP|CST_PIS|VL_BC_PIS|ALIQ_PIS|VL_PIS|CST_COFINS|VL_COFINS
    };
    // With a booking the sale gets 1000,00 at 1,65 = 16,50, without one only zeros. In 2016 the
    // booking is still there but the item's own 12,34 and 56,78 are written. COFINS is never
    // booked here, hence its 0,00 before 2016, and the code 9 is padded to 09.
    const Caso casos[] = {
        {QDate(2015, 3, 1), "16.50", "5101||1000,00|1,65|16,50||0,00", "5902||0,00|0,00|0,00||0,00"},
        {QDate(2015, 3, 1), "", "5101||0,00|0,00|0,00||0,00", "5902||0,00|0,00|0,00||0,00"},
        {QDate(2012, 6, 1), "16.50", "5101||1000,00|1,65|16,50||0,00", "5902||0,00|0,00|0,00||0,00"},
        {QDate(2016, 3, 1), "16.50", "5101|01|1000,00|1,65|12,34|01|56,78", "5902|09|0,00|0,00|0,00|09|0,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 booked %2").arg(c.inicio.toString(Qt::ISODate), QString::fromLatin1(c.lancamento)).toStdString());
        const QString dia = c.inicio.addDays(4).toString(QStringLiteral("''yyyy-MM-dd 10:00:00''"));
        // Takes the last case's booking away and moves book rows and invoice to the fifth day of
        // the month, so header, items and accounting entry agree on the date.
        session.server.exec(QStringLiteral("DELETE FROM CT_Lancamento; DELETE FROM LF_Apuracao;"
                                           "UPDATE LF_Mercadoria SET Data_de_Emissao = %1, Data_de_Entrada_ou_Saida = %1 WHERE ID_LF_Mercadoria IN (20, 21);"
                                           "UPDATE FA_Nota_Fiscal SET Data_Emissao_NF_Fat = %1 WHERE ID_Nota_Fiscal = 4953")
                                .arg(dia));
        if (*c.lancamento)
            session.server.exec(QStringLiteral("INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Documento_Numero,"
                                               " Data_de_Emissao, ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES"
                                               " (1, 1, %1, %2, 2, 3502, 4953, %3, '2.1.3.01', %4, 0)")
                                    .arg(c.inicio.year())
                                    .arg(c.inicio.month())
                                    .arg(dia, QString::fromLatin1(c.lancamento)));
        auto w = abrir();
        w->edtPeriodo_Inicial->setDate(c.inicio);
        w->edtPeriodo_Final->setDate(c.inicio.addMonths(1).addDays(-1));
        const SpedVerificacao v = gerar(w.get());
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        QStringList itens;
        // Picks seven of the fields of each item line by position, in the order the comment in the
        // case struct gives them.
        for (const QStringList &l : v.registros)
            if (l.value(0) == "C170")
                itens << QStringList({l.value(10), l.value(24), l.value(25), l.value(26), l.value(29), l.value(30), l.value(35)}).join('|');
        EXPECT_EQ(itens, QStringList({QString::fromLatin1(c.item), QString::fromLatin1(c.retorno)}));
        QFile::remove(caminho);
    }
}

// A receipt of processed goods from PR with returns of 1000,00: items of 10, 5 and 1 t, one of
// them the parameter's ICMS-due product; the return invoice's first item names the product.
const QString kBeneficiamentoFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco, Numero,
  Bairro, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (3700, 1, 'Galvanizadora Paraná Ltda', 'Galvaniza', '11444777000161', 'J', '9012345678', 'Rua E', 7, 'Centro', 55, 41, 4106902);
INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, Aliquota_ICMS) VALUES
  (55, 41, 55, 35, 12.00);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Codigo_Unidade, Descricao_Produto) VALUES
  (8, 1, 'TON', 'Bobina galvanizada'), (9, 1, 'TON', 'Zinco');
INSERT INTO PG_Parametro (ID_Empresa, ID_Produto_ICMS_Devido_Ret_Benef) VALUES (1, 9);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Fornecedor, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, CFOPS_NF_Receb, Valor_Mercadoria_Receb) VALUES
  (5700, 1, 3700, 3700, '1', 900, '2026-11-20 00:00:00', '2026-11-21 08:00:00', 2, '2.124', 300.00);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Quantidade_Recebida,
  Valor_Mercadoria_Receb_Item) VALUES (5700, 1, 1, 80, 7, 10, 100.00), (5700, 2, 1, 80, 8, 5, 100.00), (5700, 3, 1, 80, 9, 1, 100.00);
UPDATE FA_Nota_Fiscal_Item SET ID_Produto_Item_Fat = 8 WHERE ID_Nota_Fiscal = 4953 AND ID_Nota_Fiscal_Item = 1;
INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES (5700, 1, 4953, 1000.00);
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero,
  ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, Valor_Total_NF, ICMS_Base, ICMS_Valor,
  IPI_Valor, ID_Status_Mercadoria) VALUES
  (30, 1, 3700, NULL, 5700, 'E', '1', 900, 11, '2026-11-20 00:00:00', '2026-11-21 08:00:00', '2.124', 80, 12.00, 300.00, 300.00, 36.00, 0, 1);
)");

TEST_F(ItensC170, ReturnedGoods_AfterTheLastItem_WithTheIcmsDueProduct_OrWithoutIt)
{
    // Added here and not in the class constructor, as the other tests of the class need invoice
    // 4953 without these returns.
    session.server.exec(kBeneficiamentoFixture);
    struct Caso {
        const char *nome, *parametro, *linha;
    };
    // Receipt 5700 has 10, 5 and 1 t. If product 9 is the parameter's, its 1 t is left out of the
    // quantity, 15,000, and the returned 1000,00 is taxed at 12% = 120,00. With a product the
    // receipt does not have, the whole 16,000 is returned untaxed with code 050.
    const Caso casos[] = {
        {"with the ICMS-due product", "9",
         "|C170|004|000000000000000008|Bobina galvanizada|15,000|TON|1000,00||1|000|2902|2902|1000,00|12,00|120,00||||0|05||0,00|0,00|0,00|"
         "74|0,00|0,00|||0,00|74|0,00|0,00|||0,00||"},
        {"without it", "99",
         "|C170|004|000000000000000008|Bobina galvanizada|16,000|TON|1000,00||1|050|2902|2902|0,00|0,00|0,00||||0|05||0,00|0,00|0,00|"
         "74|0,00|0,00|||0,00|74|0,00|0,00|||0,00||"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Product 99 is created for the second case if it is not there yet, so the parameter
        // points at a product that exists but is not on the receipt.
        session.server.exec(QStringLiteral("INSERT INTO CE_Produto (ID_Produto, ID_Empresa) SELECT 99, 1 WHERE NOT EXISTS"
                                           " (SELECT 1 FROM CE_Produto WHERE ID_Produto = 99);"
                                           " UPDATE PG_Parametro SET ID_Produto_ICMS_Devido_Ret_Benef = %1")
                                .arg(QString::fromLatin1(c.parametro)));
        auto w = abrir();
        const SpedVerificacao v = gerar(w.get());
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        const QStringList c170 = linhas(v, "C170");
        // Three items of the receipt and the line of the returned goods behind them. That line
        // continues the numbering as 004 and has the first product of the return invoice, 8.
        ASSERT_EQ(c170.size(), 4);
        EXPECT_EQ(c170[0].section('|', 2, 2), "001");
        EXPECT_EQ(c170[3], QString::fromUtf8(c.linha));
        QFile::remove(caminho);
    }
}

// ---- Block 0 items, assets, natures, texts, accounts and closing

// Invoice 4953's book rows under nature 70 at 12%: its items of products of each subgroup (one
// classified 7208.39.10) and one without product; company 1's cost centres; the month's assets and CIAP summary.
const QString kBloco0Fixture = QStringLiteral(R"(
UPDATE LF_Mercadoria SET ID_Entrada_Saida = 70 WHERE ID_LF_Mercadoria IN (20, 21);
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) VALUES (41, 1, '7208.39.10');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (61, 1), (62, 7), (63, 10), (64, 8), (65, 9), (66, 12), (67, 11);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Codigo_Classif_Fiscal) VALUES
  (21, 1, 61, 'TON', 'Chapa grossa', 41), (22, 1, 62, 'UN', 'Papel', NULL), (23, 1, 63, 'TON', 'Bobina', NULL),
  (24, 1, 64, 'UN', 'Torno', NULL), (25, 1, 65, 'KG', 'Sucata', NULL), (26, 1, 66, 'TON', 'Tira', NULL), (27, 1, 67, 'TON', 'Blank', NULL);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
  Descricao_Item_Fat, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, ICMS_Aliquota_Item_Fat) VALUES
  (1, 4953, 11, 1, 70, 21, 'Chapa', 2.000, 16, 12.00), (1, 4953, 12, 1, 70, 22, 'Papel', 1, NULL, 12.00),
  (1, 4953, 13, 1, 70, 23, 'Bobina', 1, NULL, 12.00), (1, 4953, 14, 1, 70, 24, 'Torno', 1, NULL, 12.00),
  (1, 4953, 15, 1, 70, 25, 'Sucata', 1, NULL, 12.00), (1, 4953, 16, 1, 70, 26, 'Tira', 1, NULL, 12.00),
  (1, 4953, 17, 1, 70, 27, 'Blank', 1, NULL, 12.00), (1, 4953, 18, 1, 70, NULL, 'Serviço de corte', 1, NULL, 12.00),
  (1, 4953, 19, 1, 70, 21, 'Chapa', 1, NULL, 18.00);
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_CC) VALUES (12, 1, 'Produção'), (3, 1, 'Administração');
INSERT INTO LF_CIAP_Movto (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, Data_Movto) VALUES
  (1, 2026, 11, 'PRENSA 02', 'IM', '2026-11-03 00:00:00'), (1, 2026, 11, 'PRENSA 02', 'SI', '2026-11-01 00:00:00'),
  (1, 2026, 11, 'GUILHOTINA 01', 'SI', '2026-11-01 00:00:00'), (1, 2026, 10, 'SERRA 03', 'SI', '2026-10-01 00:00:00');
INSERT INTO LF_CIAP (ID_Empresa, Ano, Mes, Indice_Participacao_Saidas) VALUES (1, 2026, 11, 0.5);
)");

// Adds the items, assets and cost centres that fill the second half of block 0. Three base
// constructors have run before, so invoice 4953 and its natures are there to be extended.
class Bloco0 : public ItensC170 {
protected:
    Bloco0() { session.server.exec(kBloco0Fixture); }

    // The period as the item select needs it, without a run. The inventory flag is not set, so the
    // snapshot adds no products to these tests.
    TfrmLF_Escrituracao_Fiscal_Digital::Periodo_Itens periodo()
    {
        TfrmLF_Escrituracao_Fiscal_Digital::Periodo_Itens p;
        p.Empresa = 1;
        p.Inicio = QDate(2026, 11, 1);
        p.Fim = QDate(2026, 11, 30);
        p.Estoque = QDate(2026, 10, 1);
        p.Zeros_Produto = Arquivo_SPED::Zeros_a_Esquerda_Produto(p.Inicio);
        return p;
    }
};

// The item types by the product type's subgroup; the NCM without punctuation; the item without
// product coded as block C codes it; the rows at the book row's rate only, one per code.
TEST_F(Bloco0, Items_TypeBySubgroupNcmAndTheCodeWithoutProduct_OnePerCode)
{
    // The select alone is judged first; the lines made from it follow in the tests with a whole
    // run.
    const QString sql = TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Bloco_0(periodo());
    const QStringList linhas = abrirSelect(sql, {"COD_ITEM", "UNID_INV", "TIPO_ITEM", "COD_NCM", "Codigo_EX_TIPI", "Codigo_Genero", "ID_Produto"});
    auto produto = [](int id) { return Arquivo_SPED::Codigo_Produto(id, QDate(2026, 11, 1)); };
    // The subgroups 1, 9 and 12 give type 04, 7 gives 05, 10 and 11 give 02 and 8 gives 07;
    // without a product the type is 09. Product 21 is on items 11 and 19 and comes once. The
    // classification still has its dots here and loses them when the line is written.
    EXPECT_EQ(linhas, QStringList({produto(21) + "|TON|04|7208.39.10|0|72|21", produto(22) + "|UN|05||0|72|22", produto(23) + "|TON|02||0|72|23",
                                   produto(24) + "|UN|07||0|72|24", produto(25) + "|KG|04||0|72|25", produto(26) + "|TON|04||0|72|26",
                                   produto(27) + "|TON|02||0|72|27", "010100495318|TON|09||0|72|0"}));
}

// A receipt of the month with returns and no items of its own: only the product of the first
// item of its first return invoice (lowest series, then number) is listed, with its own unit;
// neither the other invoice's nor that of a receipt whose returns sum to nothing.
TEST_F(Bloco0, ReturnedGoods_TheProductOfTheFirstItemOfTheFirstReturnInvoice)
{
    const QString sql = TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Bloco_0(periodo());
    const QStringList colunas = {"COD_ITEM", "DESCR_ITEM", "UNID_INV", "TIPO_ITEM", "COD_NCM", "ID_Produto"};
    // The rows before the change. They are taken away from the later result, so the test does not
    // depend on what else the fixture lists.
    const QStringList antes = abrirSelect(sql, colunas);
    // The data is arranged against the insertion order. Receipt 5800 names invoice 2/9000 before
    // 1/9100, and the latter lists item 2 before item 1, so both the choice of the invoice and
    // that of its item must come from sorting.
    session.server.exec(QStringLiteral(
        "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto, Codigo_Classif_Fiscal) VALUES"
        " (31, 1, 61, 'TON', 'Chapa fina', NULL), (32, 1, 64, 'UN', 'Disco flap', 41), (33, 1, 61, 'TON', 'Chapa xadrez', NULL),"
        " (34, 1, 61, 'TON', 'Perfil U', NULL);"
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat) VALUES"
        " (1, 9100, 2, 1, 31), (1, 9100, 1, 1, 32), (2, 9000, 1, 1, 33), (1, 9200, 1, 1, 34);"
        "INSERT INTO CO_Recebimento_Retorno (ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Valor_Mercadoria_Retorno) VALUES"
        " (5800, 2, 9000, 600.00), (5800, 1, 9100, 400.00), (5801, 1, 9200, 0);"
        "INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Numero,"
        " Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, ID_Status_Mercadoria) VALUES"
        " (40, 1, 3502, NULL, 5800, 'E', 800, '2026-11-21 08:00:00', '1.124', 80, 12.00, 1),"
        " (41, 1, 3502, NULL, 5801, 'E', 801, '2026-11-22 08:00:00', '1.124', 80, 12.00, 1)"));
    QStringList novos = abrirSelect(sql, colunas);
    // Removes one equal row at a time, so a row that appeared a second time would remain and be
    // noticed.
    for (const QString &l : antes)
        novos.removeOne(l);
    // Invoice 1/9100 has the lowest series and its item 1 is product 32, which brings its own unit
    // and classification. The other products of the inserts must not appear, that of receipt 5801
    // because its return is worth 0.
    EXPECT_EQ(novos, QStringList({Arquivo_SPED::Codigo_Produto(32, QDate(2026, 11, 1)) + "|Disco flap|UN|07|7208.39.10|32"}));
}

// The rate asked of the general module for each item with a product, from the company's own
// third party to itself: its reply's aliquota_icms, 0 when absent, empty or "0".
TEST_F(Bloco0, ItemLines_TheRateFromTheGeneralModule_NoCommandWithoutProduct)
{
    // Origin and destination are the same third party, so the rate asked for is the one inside the
    // company's own state.
    EXPECT_EQ(TfrmLF_Escrituracao_Fiscal_Digital::Comando_Aliquotas(1, 7, 3001),
              "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>7</id_produto><terceiro_origem>3001</terceiro_origem>"
              "<terceiro_destino>3001</terceiro_destino></retornar_aliquotas>");
    // The reply is text from another module: a comma as decimal sign has to be read, and a rate
    // that is empty or not there at all counts as 0 and is not an error.
    const struct {
        const char *resposta, *aliquota;
    } respostas[] = {{"<retornar_aliquotas><aliquota_icms>18</aliquota_icms></retornar_aliquotas>", "18,00"},
                     {"<retornar_aliquotas><aliquota_icms>12,5</aliquota_icms></retornar_aliquotas>", "12,50"},
                     {"<retornar_aliquotas><aliquota_icms>0</aliquota_icms></retornar_aliquotas>", "0,00"},
                     {"<retornar_aliquotas><aliquota_icms></aliquota_icms></retornar_aliquotas>", "0,00"},
                     {"<retornar_aliquotas><aliquota_ipi>5</aliquota_ipi></retornar_aliquotas>", "0,00"}};
    for (const auto &r : respostas) {
        QDomDocument d;
        ASSERT_TRUE(d.setContent(QString::fromLatin1(r.resposta)));
        EXPECT_EQ(Arquivo_SPED::Valor(TfrmLF_Escrituracao_Fiscal_Digital::Aliquota_ICMS_Resposta(d)), r.aliquota) << r.resposta;
    }
    // The answer for every request of this command, so all lines with a product get 12,50.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"),
                         QStringLiteral("<retornar_aliquotas><aliquota_icms>12,5</aliquota_icms></retornar_aliquotas>"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar("0200"), 8);
    // There are eight item lines but seven requests, one for each of the products 21 to 27.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("retornar_aliquotas")).size(), 7) << "none for the item without product";
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("retornar_aliquotas"))
                    .contains(TfrmLF_Escrituracao_Fiscal_Digital::Comando_Aliquotas(1, 21, 3001)));
    // The classification 7208.39.10 appears here as 72083910, and the rate of the reply is the
    // last field.
    EXPECT_EQ(linhas(v, "0200").value(0), "|0200|" + Arquivo_SPED::Codigo_Produto(21, QDate(2026, 11, 1)) + "|Chapa grossa|||TON|04|72083910|0|72||12,50|");
    EXPECT_EQ(linhas(v, "0200").value(7), "|0200|010100495318|Servico de corte|||TON|09||0|72||0,00|");
    // The factor of the product weighed in pieces follows its line: 2,000 t over 16 pieces.
    int chapa = 0;
    // Stops at the end of the list if the product is not found; value() then gives an empty line
    // and the comparison fails without reading past the end.
    while (chapa < v.registros.size() && v.registros[chapa].value(2) != "Chapa grossa")
        ++chapa;
    EXPECT_EQ(v.registros.value(chapa + 1).join('|'), "0220|PCS|0,125000");
    EXPECT_EQ(v.contar("0220"), 1);
}

// January 2012: the item weighed in pieces has its factor; the "PCS" item invoiced in pieces
// before February 2012, without a count of them, weighs one ton a piece; the others have none.
TEST_F(Bloco0, ConversionFactors_PiecesInThePeriod_OneTonAPieceBeforeFebruary2012)
{
    // Product 22 and its invoice item are both changed to PCS, while the item keeps its quantity
    // of 1 and has no count of pieces.
    session.server.exec(QStringLiteral(
        "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2012, 'S'); DELETE FROM LF_Apuracao;"
        "UPDATE LF_Mercadoria SET Data_de_Emissao = '2012-01-20 10:00:00', Data_de_Entrada_ou_Saida = '2012-01-20 10:00:00'"
        " WHERE ID_LF_Mercadoria IN (20, 21);"
        "UPDATE FA_Nota_Fiscal SET Data_Emissao_NF_Fat = '2012-01-20 10:00:00' WHERE ID_Nota_Fiscal = 4953;"
        "UPDATE CE_Produto SET Codigo_Unidade = 'PCS' WHERE ID_Produto = 22;"
        "UPDATE FA_Nota_Fiscal_Item SET Codigo_Unidade = 'PCS' WHERE ID_Nota_Fiscal = 4953 AND ID_Nota_Fiscal_Item = 12"));
    auto w = abrir();
    w->edtPeriodo_Inicial->setDate(QDate(2012, 1, 1));
    w->edtPeriodo_Final->setDate(QDate(2012, 1, 31));
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    QStringList fatores;
    // A factor does not name its product, so each is paired with the description of the line
    // before it. The loop starts at 1 because it looks one line back.
    for (int i = 1; i < v.registros.size(); ++i)
        if (v.registros[i].value(0) == "0220")
            fatores << v.registros[i - 1].value(2) + "|" + v.registros[i].join('|');
    // For the sheets the unit is TON and the factor converts pieces: 2,000 t over 16 pieces is
    // 0,125000. For the other product PCS is its own unit, so the factor is given for TON instead.
    EXPECT_EQ(fatores, QStringList({"Chapa grossa|0220|PCS|0,125000", "Papel|0220|TON|1,000000"}));
}

// Layouts 002 and 003 (2009, 2010) have no assets, account or cost centres; 2008's 010 has.
// Natures: entries and exits for 2009, entries only from 2010, without punctuation.
TEST_F(Bloco0, AssetsAccountAndCentresFromLayout004_NaturesOfEntriesOnlyFrom2010)
{
    struct Caso {
        QDate inicio;
        int ativos, centros;
        QStringList naturezas;
    };
    // The expected counts are those of assets and cost centres. The year 2008 behaves like layout
    // 010 for the assets but like the early years for the natures, so the two rules use different
    // criteria: one the version, the other the date.
    const Caso casos[] = {
        {QDate(2009, 11, 1), 0, 0, {"0400|1101|Compra para industrializacao", "0400|5101|Venda"}},
        {QDate(2010, 11, 1), 0, 0, {"0400|1101|Compra para industrializacao"}},
        {QDate(2008, 11, 1), 2, 2, {"0400|1101|Compra para industrializacao", "0400|5101|Venda"}},
        {QDate(2026, 11, 1), 2, 2, {"0400|1101|Compra para industrializacao"}},
    };
    // Every entry gets nature 84 and every exit of invoice 4953 nature 70, so one entry and one
    // exit nature exist. Their codes are written without the dot, 1.101 as 1101.
    session.server.exec(QStringLiteral("UPDATE LF_Mercadoria SET CFOP_NF = '5.101' WHERE ID_LF_Mercadoria IN (20, 21);"
                                       "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida)"
                                       " VALUES (1, 84, '101', 'E', 'Compra para industrialização');"
                                       "UPDATE LF_Mercadoria SET ID_Entrada_Saida = 84, CFOP_NF = '1.101' WHERE Tipo_de_Documento = 'E'"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.inicio.toString(Qt::ISODate).toStdString());
        const QString dia = c.inicio.addDays(4).toString(QStringLiteral("''yyyy-MM-dd 10:00:00''"));
        // Books and asset movements are moved to the year of the case; the month stays 11, so the
        // movement of the earlier month remains outside the period.
        session.server.exec(QStringLiteral("DELETE FROM LF_Apuracao; INSERT INTO CT_Ano (Ano, Disponivel) SELECT %1, 'S' WHERE NOT EXISTS"
                                           " (SELECT 1 FROM CT_Ano WHERE Ano = %1);"
                                           "UPDATE LF_Mercadoria SET Data_de_Emissao = %2, Data_de_Entrada_ou_Saida = %2;"
                                           "UPDATE LF_CIAP_Movto SET Ano = %1 WHERE Mes = 11")
                                .arg(c.inicio.year())
                                .arg(dia));
        auto w = abrir();
        w->edtPeriodo_Inicial->setDate(c.inicio);
        w->edtPeriodo_Final->setDate(c.inicio.addMonths(1).addDays(-1));
        const SpedVerificacao v = gerar(w.get());
        const QString erros = v.texto();
        // The checker may complain about other blocks in these years, so ok() is not demanded. The
        // test excludes complaints that name one of the registers it is about.
        EXPECT_FALSE(erros.contains("0300") || erros.contains("0400") || erros.contains("0500") || erros.contains("0600") || erros.contains("0990"))
            << erros.toStdString();
        // Two assets, although the press has two movements in the month. The asset of month 10 is
        // not listed.
        EXPECT_EQ(v.contar("0300"), c.ativos);
        EXPECT_EQ(v.contar("0305"), c.ativos);
        EXPECT_EQ(v.contar("0500"), c.ativos ? 1 : 0);
        EXPECT_EQ(v.contar("0600"), c.centros);
        QStringList naturezas;
        for (int i = 0; i < v.contar("0400"); ++i)
            naturezas << v.registro("0400", i).join('|');
        EXPECT_EQ(naturezas, c.naturezas);
        if (c.ativos) {
            const QString data = c.inicio.toString(QStringLiteral("ddMMyyyy"));
            // Each asset once, by code, with its constant use; the centres by id, six digits.
            EXPECT_EQ(v.registro("0300", 0).join('|'), "0300|GUILHOTINA 01|1|GUILHOTINA 01||122030|48");
            EXPECT_EQ(v.registro("0300", 1).value(1), "PRENSA 02");
            // Each asset is followed by its own record of use, found here as the line after the
            // first asset.
            EXPECT_EQ(v.registros.value(v.registros.indexOf(v.registro("0300", 0)) + 1).join('|'), "0305|005001|Aplicacao Geral|120");
            EXPECT_EQ(v.registro("0600", 0).join('|'), "0600|" + data + "|000003|Administracao");
            EXPECT_EQ(v.registro("0600", 1).join('|'), "0600|" + data + "|000012|Producao");
        }
        // The closing counts every line of the block, itself too, in nine digits.
        int bloco0 = 0;
        // Adds 1 for every line whose register begins with 0; the result is compared with the
        // number the closing line states.
        for (const QStringList &l : v.registros)
            bloco0 += l.value(0).startsWith('0');
        EXPECT_EQ(v.registro("0990").value(1), QString::number(bloco0).rightJustified(9, '0'));
        QFile::remove(caminho);
    }
}

// An exit's text: 0450 holds the select's first 200 characters, C110 the first 255 of the whole
// text, both under the document's code; the line break is a blank for each of its characters,
// as accents and other signs are.
TEST_F(Bloco0, Texts_The0450CutTo200WithoutLineBreaks_TheC110To255)
{
    // 150 + 2 + 148 = 300 characters, longer than both limits, with the line break well inside the
    // shorter one.
    const QString texto = QString(150, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(148, QLatin1Char('b'));
    session.server.exec(QStringLiteral("DELETE FROM FA_Nota_Fiscal_Texto; INSERT INTO FA_Nota_Fiscal_Texto (ID_Serie, ID_Nota_Fiscal, Texto_NF_Faturamento)"
                                       " VALUES (1, 4953, %1)")
                            .arg(vx::sqlText(texto)));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    ASSERT_EQ(v.contar("0450"), 1);
    EXPECT_EQ(v.registro("0450").value(1), "004953");
    // 150 letters, two blanks for CR and LF and 48 letters make 200. Replacing the line break by
    // nothing, or by one blank, would move the cut and let more of the second part through.
    EXPECT_EQ(v.registro("0450").value(2), QString(150, QLatin1Char('a')) + QStringLiteral("  ") + QString(48, QLatin1Char('b')));
    EXPECT_EQ(v.registro("C110").value(1), "004953");
    // The same text cut at 255: 150 + 2 + 103.
    EXPECT_EQ(v.registro("C110").value(2), QString(150, QLatin1Char('a')) + QStringLiteral("  ") + QString(103, QLatin1Char('b')));
}

// The valid file's block 0, with the text its documents refer to, followed by the given block C.
QByteArray comBlocoC(const QByteArray &blocoC)
{
    // Cuts the valid file before its closing of block 0 and adds the text record that a C110
    // refers to. The result ends with the given lines and has no block 9, which the checker
    // accepts for such a part of a file.
    return QByteArray(kArquivoValido).left(QByteArray(kArquivoValido).indexOf("|0990|")) + "|0450|004953|Pedido 77|\r\n" + blocoC;
}

struct Troca {
    // Text to find, its replacement, and a part of the message expected.
    const char *de, *para, *erro;
};

// The file passes the checker, and each replacement breaks the rule the checker then names.
void esperarErros(const QByteArray &arquivo, std::initializer_list<Troca> trocas)
{
    // The same procedure as Verificar_Regras, but for a file put together at run time.
    const SpedVerificacao ok = verificarEfdIcmsIpi(arquivo);
    EXPECT_TRUE(ok.ok()) << ok.texto().toStdString();
    for (const Troca &t : trocas) {
        // A fresh copy for each case, so the replacements do not add up. One that finds nothing
        // changes nothing, and the expected message is then absent.
        QByteArray a = arquivo;
        a.replace(t.de, t.para);
        const SpedVerificacao v = verificarEfdIcmsIpi(a);
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(t.erro))) << t.erro << "\n" << v.texto().toStdString();
    }
}

// Covers the fields of an item line, the numbering inside a document and the place of the items
// among the document's records.
TEST(SpedChecker, C170_FieldsPlaceAndItemNumbers)
{
    // The closing 5 counts C001, C100, two C170 and C990. The second item has an empty quantity,
    // which is valid and must not be taken for a wrong number format.
    const QByteArray arquivo = comBlocoC("|C001|0|\r\n"
                                         "|C100|1|0|11222333000181|01|00|1|4953||05112026|05112026|300,01|1|||280,00|1|15,00|5,01|0,00|270,00|"
                                         "43,20|||10,00|9,24|21,28|||\r\n"
                                         "|C170|001|X1|Chapa|2,500|TON|100,00||1|000|5101|5101|90,00|12,00|10,80||||0|50||0,00|0,00|0,00|01|"
                                         "100,00|1,65|||1,65|01|0,00|0,00|||0,00||\r\n"
                                         "|C170|002|X2|Frete||TON|180,00||1|000|5101|5101|0,00|0,00|0,00||||0|50||0,00|0,00|0,00|01|0,00|0,00|||"
                                         "0,00|01|0,00|0,00|||0,00||\r\n"
                                         "|C990|5|\r\n");
    // The numbers must rise inside a document, starting above 000: making the first item 002 is
    // reported against 000, making the second 001 is reported against the 001 before it. The last
    // case takes one bar away, which leaves 35 fields.
    esperarErros(arquivo, {
                              {"|C170|001|", "|C170|002|", "NUM_ITEM 002 depois de 000"},
                              {"|C170|002|", "|C170|001|", "NUM_ITEM 001 depois de 001"},
                              {"|2,500|TON|", "|2,50|TON|", "QTD com três decimais"},
                              {"|1|000|5101|5101|90,00|", "|1|00|5101|5101|90,00|", "CST_ICMS de três dígitos"},
                              {"|1|000|5101|5101|90,00|", "|1|000|4101|4101|90,00|", "CFOP de quatro dígitos 4101"},
                              {"|0|50||0,00|0,00|0,00|01|100,00|", "|0|5||0,00|0,00|0,00|01|100,00|", "CST_IPI de dois dígitos"},
                              {"|0,00|01|0,00|0,00|||0,00||\r\n|C990", "|0,00|01|0,00|0,00|||0,00|\r\n|C990", "C170 com 35 campos"},
                          });
    // C170 before the document's C160 breaks the children's order.
    QByteArray fora = arquivo;
    // The closing count goes up to 6 with the added line, so the position of the new record is the
    // only thing wrong.
    fora.replace("|C990|5|", "|C160|||0|0,00|0,00||\r\n|C990|6|");
    EXPECT_TRUE(verificarEfdIcmsIpi(fora).texto().contains("C160 fora da ordem")) << verificarEfdIcmsIpi(fora).texto().toStdString();
}

TEST(SpedChecker, BlockC_HierarchyFieldsAndParticipants)
{
    // Eight lines: C001, a complete document with text, titles and transport, a voided number and
    // the closing. The second C100 lets the same file test the rule that such a document carries
    // nothing but its header.
    const QByteArray arquivo = comBlocoC("|C001|0|\r\n"
                                         "|C100|1|0|11222333000181|01|00|1|4953||05112026|05112026|300,01|1|||280,00|1|15,00|5,01|0,00|270,00|"
                                         "43,20|||10,00|9,24|21,28|||\r\n"
                                         "|C110|004953|Pedido 77|\r\n"
                                         "|C140|0|00||4953|1|300,01|\r\n"
                                         "|C141|01|05122026|300,01|\r\n"
                                         "|C160|||0|0,00|0,00||\r\n"
                                         "|C100|1|0||55|05|0|150||||||||||||||||||||||\r\n"
                                         "|C990|8|\r\n");
    // Some messages state the count they found: without the C110 the block has 7 lines while its
    // closing still says 8. Participants are looked up in block 0, so an unknown code is reported
    // for the document as well as for the carrier.
    esperarErros(arquivo, {
                              {"|C100|1|0||55|05|0|150||||", "|C100|1|0||55|05|0|150|||", "C100 com"},
                              {"|C141|01|05122026|300,01|\r\n|C160|", "|C160|||0|0,00|0,00||\r\n|C141|01|05122026|300,01|\r\n|C990|",
                               "C141 sem o registro pai C140"},
                              {"|C110|004953|Pedido 77|\r\n", "", "C990: 8 linhas, o bloco tem 7"},
                              {"|C100|1|0|11222333000181|01|", "|C100|1|0|99888777000166|01|", "COD_PART 99888777000166 sem 0150"},
                              {"|C160|||", "|C160|99888777000166||", "COD_PART 99888777000166 sem 0150"},
                              {"|150||||||||||||||||||||||", "|150|||||1|||||||||||||||||", "documento cancelado"},
                              {"300,01|1|||280,00|", "300.01|1|||280,00|", "valores com duas decimais"},
                              {"|C140|0|00||4953|1|", "|C140|0|00||4953|0|", "QTD_PARC"},
                          });
    // C110 after C160 breaks the children's order; C101 needs layout 010.
    QByteArray fora = arquivo;
    // Takes the text record out and puts it back behind the transport record, so the number of
    // lines stays the same and just the order changes.
    fora.replace("|C110|004953|Pedido 77|\r\n", "").replace("|C160|||0|0,00|0,00||\r\n", "|C160|||0|0,00|0,00||\r\n|C110|004953|Pedido 77|\r\n");
    EXPECT_TRUE(verificarEfdIcmsIpi(fora).texto().contains("C110 fora da ordem")) << verificarEfdIcmsIpi(fora).texto().toStdString();
    QByteArray c101 = arquivo;
    // Version and both dates are moved to January 2015 together, as 009 is the right version
    // there, and the closing goes to 9 for the added line. What remains to be reported is the C101
    // itself.
    c101.replace("|C110|", "|C101|1,00|2,00|0,00|\r\n|C110|").replace("|C990|8|", "|C990|9|").replace("|0000|010|0|01012016|", "|0000|009|0|01012015|")
        .replace("|31012016|", "|31012015|");
    EXPECT_TRUE(verificarEfdIcmsIpi(c101).texto().contains("C101 só a partir do leiaute 010")) << verificarEfdIcmsIpi(c101).texto().toStdString();
}

TEST(SpedChecker, BlockZeroItemsAssetsNaturesTextsAndClosing)
{
    QByteArray arquivo = QByteArray(kArquivoValido);
    // Nine records are put in before the closing of block 0, so it has 6 + 9 + 1 = 16 lines. The
    // closing is written with nine digits here, a form the checker has to read as the same number.
    arquivo.replace("|0990|7|\r\n", "|0200|X1|CHAPA|||KG|04|72083910|0|72||18,00|\r\n"
                                    "|0220|PCS|0,125000|\r\n"
                                    "|0300|PRENSA|1|PRENSA||122030|48|\r\n"
                                    "|0305|005001|Aplicacao Geral|120|\r\n"
                                    "|0400|5101|Venda|\r\n"
                                    "|0450|000001|Texto|\r\n"
                                    "|0460|000002|Obs|\r\n"
                                    "|0500|01012016|01|A|1|122030|Depreciacao|\r\n"
                                    "|0600|01012016|000003|Producao|\r\n"
                                    "|0990|000000016|\r\n");
    arquivo.replace("|9900|0990|1|\r\n", "|9900|0200|1|\r\n|9900|0220|1|\r\n|9900|0300|1|\r\n|9900|0305|1|\r\n|9900|0400|1|\r\n"
                                         "|9900|0450|1|\r\n|9900|0460|1|\r\n|9900|0500|1|\r\n|9900|0600|1|\r\n|9900|0990|1|\r\n");
    // The totals follow: 20 + 3 = 23 for block 9 and 16 + 23 = 39 for the file.
    arquivo.replace("|9900|9900|11|", "|9900|9900|20|").replace("|9990|14|", "|9990|23|").replace("|9999|21|", "|9999|39|");
    // The case that removes the 0200 leaves its 0220 without a parent, which is named although the
    // counts are wrong as well; a case looks for its own message among all that are given.
    esperarErros(arquivo, {
                              {"|0990|000000016|", "|0990|000000015|", "0990: 000000015 linhas, o bloco tem 16"},
                              {"|0220|PCS|0,125000|", "|0220|PCS|0,125|", "FAT_CONV com seis decimais"},
                              {"|04|72083910|", "|11|72083910|", "TIPO_ITEM 11"},
                              {"|04|72083910|", "|04|7208.39.10|", "COD_NCM de oito dígitos"},
                              {"|0300|PRENSA|1|", "|0300|PRENSA|3|", "IDENT_MERC 1 ou 2"},
                              {"|0200|X1|CHAPA|||KG|04|72083910|0|72||18,00|\r\n|0220|", "|0220|", "0220 sem o registro pai 0200"},
                              {"|0400|5101|Venda|", "|0400|5101||", "DESCR_NAT obrigatória"},
                          });
    // A document's text needs its 0450.
    QByteArray c110 = arquivo;
    c110.replace("|0450|000001|Texto|\r\n", "").replace("|0990|000000016|", "|0990|000000015|")
        .replace("|9900|0450|1|\r\n", "").replace("|9900|9900|20|", "|9900|9900|19|").replace("|9990|23|", "|9990|22|")
        .replace("|9999|39|", "|9999|37|");
    // The added block C refers to the code of the removed text. Its lines are not counted in block
    // 9, so more than one message may come; the one about the reference is the one asked for.
    c110.replace("|9001|0|", "|C001|0|\r\n|C100|1|0||55|05|0|150||||||||||||||||||||||\r\n|C110|000001|Texto|\r\n|C990|4|\r\n|9001|0|");
    EXPECT_TRUE(verificarEfdIcmsIpi(c110).texto().contains("COD_INF 000001 sem 0450")) << verificarEfdIcmsIpi(c110).texto().toStdString();
}

TEST(Escrituracao_Registros, TradeNameCutTo60BeforeAccents_PhoneAndFaxTo10)
{
    // 61 characters in all. Cutting at 60 keeps the ç as the last one, which then loses its accent
    // and becomes c.
    const QString nome = QString(59, QLatin1Char('a')) + QStringLiteral("çã");
    const QStringList campos = TfrmLF_Escrituracao_Fiscal_Digital::Campos_0005(
        {nome, "09750000", "Rua", "1", "", "Centro", "01143219876", " 011432198765 ", ""});
    EXPECT_EQ(campos.value(0), QString(59, QLatin1Char('a')) + QStringLiteral("c"));
    EXPECT_EQ(campos.value(6), "0114321987");
    // The fax has blanks around it. They are removed before the cut at 10, otherwise the leading
    // blank would take the place of a digit.
    EXPECT_EQ(campos.value(7), "0114321987");
}

} // namespace

namespace {

// The demo's November 2026 of company 1, with the inventory of the snapshot of 01/10/2026.
TEST(Escrituracao_Demo, TheDemoMonth_GivesAFileThePublishedLayoutAccepts)
{
    // Uses the demo data and a real login instead of the fixture classes, so the run meets data
    // that was not made for a single rule.
    ClientSession session;
    session.loadDemo();
    session.logInAs(QStringLiteral("demo"));
    Messages messages;
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("EFD_DEMO.txt"));
    auto w = vx::WindowRegistry::instance().create<TfrmLF_Escrituracao_Fiscal_Digital>(QStringLiteral("TfrmLF_Escrituracao_Fiscal_Digital"),
                                                                                       &session.main());
    showWindow(w.get());
    w->fneArquivo_a_Ser_Gerado->setText(caminho);
    w->edtPeriodo_Inicial->setDate(QDate(2026, 11, 1));
    w->edtPeriodo_Final->setDate(QDate(2026, 11, 30));
    // The inventory is switched on, because the run is meant to pass through every block.
    escolher(w->cbDetalhar_Registros_de_Inventario, QStringLiteral("Sim"));
    escolher(w->cbMotivo_Inventario, QStringLiteral("01 - No Final do Período"));
    messages.expect(Confirmation, kConfirma, Answer::Yes)
        .expectInput(kVencimento, QStringLiteral("10/12/2026"))
        .expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
    click(w->btnProcessar);
    messages.verify();
    const SpedVerificacao v = verificarEfdIcmsIpi(lerArquivo(caminho));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // Exactly one other state with a registration of the company.
    EXPECT_EQ(v.contar("0015"), 1);
    EXPECT_EQ(v.registro("0015").value(1), "PR");
    EXPECT_FALSE(v.registro("0100").value(2).isEmpty()) << "the accountant's CPF";
    EXPECT_EQ(v.registro("0000").value(9), "110042490114") << "the company's registration";
    EXPECT_FALSE(v.registro("0005").value(7).isEmpty()) << "the company's phone";
    EXPECT_GE(v.contar("0150"), 3);
    EXPECT_GE(v.contar("0190"), 1);
    // Block C: the voided number, the cancelled invoice, the exit on credit with its text, titles
    // and the carrier of its gate record, the NF-e exit's interstate shares.
    EXPECT_EQ(v.registro("C001").value(1), "0");
    // The comparisons are added as 0 or 1, which counts the documents by situation code.
    int voided = 0, cancelled = 0;
    for (const QStringList &l : v.registros) {
        voided += l.value(0) == "C100" && l.value(5) == "05";
        cancelled += l.value(0) == "C100" && l.value(5) == "02";
    }
    EXPECT_EQ(voided, 1);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(v.contar("C110"), 1);
    // Three titles with a total of 9450,00; the three C141 lines below belong to it.
    EXPECT_EQ(v.registro("C140").join('|'), "C140|0|00||16961|3|9450,00");
    EXPECT_EQ(v.contar("C141"), 3);
    EXPECT_EQ(v.registro("C160").join('|'), "C160|04599754000160|CKX4215|4|12345,00|12100,00|SP");
    EXPECT_EQ(v.registro("C101").join('|'), "C101|50,00|300,00|0,00");
    // Items: 16961's two, the second of a lot of origin 3; the processed-goods return of receipt
    // 5620 with the ICMS-due material; the processing invoice 16963's returned goods under 5.902.
    QStringList itens;
    // Reduces an item line to number, quantity, situation, nature, base, rate and tax, so the
    // expected texts stay readable.
    for (const QStringList &l : v.registros)
        if (l.value(0) == "C170")
            itens << QStringList({l.value(1), l.value(4), l.value(9), l.value(10), l.value(12), l.value(13), l.value(14)}).join('|');
    // The amounts agree with each other: 3000,00 at 18% is 540,00 and 1000,00 at 12% is 120,00.
    // The situation 200 begins with the origin digit 2; the returned goods of 5902 carry no tax.
    for (const char *linha : {"002|4,100|200|5101|3000,00|18,00|540,00", "004|15,000|000|2902|1000,00|12,00|120,00",
                              "002|3,000|050|5902|0,00|0,00|0,00"})
        EXPECT_TRUE(itens.contains(QString::fromLatin1(linha))) << linha << "\n" << itens.join('\n').toStdString();
    EXPECT_TRUE(itens.contains("001|8,000|000|5101|6000,00|18,00|1080,00"));
    // Block 0, closed: the sheets counted in pieces with their factor, the month's CIAP asset,
    // the exit's text, the account and the company's cost centres.
    int chapa = 0;
    // Finds the product by the end of its code, because the number of leading zeros depends on the
    // period. The search is limited to 0200 lines, since other registers have codes in the same
    // place.
    while (chapa < v.registros.size() && !(v.registros[chapa].value(0) == "0200" && v.registros[chapa].value(1).endsWith("0001")))
        ++chapa;
    EXPECT_EQ(v.registros.value(chapa + 1).join('|'), "0220|PCS|0,200000");
    // The item types: the sheets, the own scrap, the blank scrap, the flap discs used in the plant,
    // the gloves received and the trimmings invoiced without a product.
    QStringList tipos;
    // One entry per item line and in the order of the file. The position in this list therefore is
    // also the number by which v.registro finds the full line further down.
    for (const QStringList &l : v.registros)
        if (l.value(0) == "0200")
            tipos << l.value(1).right(6) + "|" + l.value(5) + "|" + l.value(6);
    for (const char *tipo : {"000001|TON|04", "013200|TON|02", "013201|TON|05", "009301|UN|07", "563002|PCS|09", "696403|TON|09"})
        EXPECT_TRUE(tipos.contains(QString::fromLatin1(tipo))) << tipo << "\n" << tipos.join('\n').toStdString();
    // The full code of an item without product: an entry has four digits of company, six of
    // receipt and two of item.
    EXPECT_EQ(v.registro("0200", tipos.indexOf("563002|PCS|09")).value(1), "000100563002") << "company, receipt and item";
    // For an exit two digits each for company and series come before the six of the invoice and
    // the two of the item.
    EXPECT_EQ(v.registro("0200", tipos.indexOf("696403|TON|09")).value(1), "010101696403") << "company, series, invoice and item";
    EXPECT_EQ(v.registro("0300").join('|'), "0300|PRENSA EXCENTRICA 250 T|1|PRENSA EXCENTRICA 250 T||122030|48");
    EXPECT_EQ(v.registro("0450").value(1), "016961");
    EXPECT_EQ(v.registro("0460").join('|'), "0460|001126|Energia da fabrica, medicao de outubro");
    EXPECT_EQ(v.contar("0500"), 1);
    EXPECT_GE(v.contar("0600"), 1);
    EXPECT_EQ(v.registro("0990").value(1).size(), 9);
    // Block E: the ICMS assessment with its special debit apart and paid with it, the payments to
    // PR of the sale 16967, the import's exempt IPI.
    EXPECT_EQ(v.registro("E110").join('|'), "E110|6778,80|0,00|85,40|0,00|6033,00|0,00|120,00|45,00|0,00|666,20|30,00|636,20|0,00|50,00");
    // The payment is what remains plus the special debits: 6778,80 + 85,40 - 6033,00 - 120,00 -
    // 45,00 = 666,20, less the deduction of 30,00 = 636,20, and with the 50,00 apart 686,20.
    EXPECT_EQ(v.registro("E116").join('|'), "E116|000|686,20|10122026|046-2|||||112026");
    EXPECT_EQ(v.registro("E112", 1).join('|'), "E112||0004321-10.2026|0|Auto de infração|AIIM 4.123.456-7 da Secretaria da Fazenda");
    EXPECT_EQ(v.registro("E300").value(1), "PR");
    // The share of the destination state and the fund are paid apart, each with its own obligation
    // and revenue code, and both fall due on the day the invoice was issued, not on the due date
    // typed in.
    EXPECT_EQ(v.registro("E316").join('|'), "E316|003|64,00|20112026|100099|||||112026");
    EXPECT_EQ(v.registro("E316", 1).join('|'), "E316|006|16,00|20112026|100129|||||112026");
    QStringList e510;
    // Collects the IPI operations without their register name. One of them is the import, with
    // situation 02 and no base.
    for (const QStringList &l : v.registros)
        if (l.value(0) == "E510")
            e510 << l.mid(1).join('|');
    EXPECT_TRUE(e510.contains("3101|02|18250,00|0,00|0,00")) << e510.join('\n').toStdString();
    // Block C's summaries and energy bill, block D's freight and communication bills.
    EXPECT_GE(v.contar("C190"), 1);
    // Number and the two dates of the energy bill are enough here; the full line has its own test.
    EXPECT_EQ(v.registro("C500").mid(9, 3), QStringList({"1126", "20112026", "22112026"}));
    EXPECT_EQ(v.registro("D100").join('|'), "D100|0|1|04599754000160|08|00|1||8841||23112026|24112026|||450,00||1|450,00|450,00|54,00|||");
    // One group of the freight bill: 450,00 at 12% gives the 54,00 of its header.
    EXPECT_EQ(v.registro("D190").join('|'), "D190|000|1352|12|450,00|450,00|54,00|0,00|");
    EXPECT_EQ(v.registro("D500").join('|'), "D500|0|1|02558157000162|21|00|1||552210|20112026|24112026|380,00||380,00|||00,00|380,00|95,00||6,27|28,88||1");
    EXPECT_EQ(v.registro("D990").value(1), "5");
    // Block H of the snapshot of 01/10/2026: the company's sheets in its warehouse, its coil at Aços
    // Zavov and Autopeças Contagem's coil in the company's hands; then K, 1 and block 9's totals.
    EXPECT_EQ(v.registro("H005").join('|'), "H005|30092026|62650,00|01");
    QStringList h010;
    for (const QStringList &l : v.registros)
        if (l.value(0) == "H010")
            h010 << QStringList({l.value(3), l.value(4), l.value(5), l.value(6), l.value(7)}).join('|');
    // Quantity, unit value, value, holder and third party. Each value is the product of the first
    // two, 4,200 x 4000,00 = 16800,00, and the three add up to the 62650,00 of the total record.
    // The holder 0 needs no third party.
    EXPECT_EQ(h010, QStringList({"4,200|4000,00|16800,00|0|", "2,000|3800,00|7600,00|1|71333444000197", "8,500|4500,00|38250,00|2|27182818000129"}));
    EXPECT_EQ(v.registro("1010").size(), 10);
    // The last line states the number of all lines, itself included.
    EXPECT_EQ(v.registro("9999").value(1), QString::number(v.registros.size()));
}

} // namespace

namespace {

// ---- Block E: the assessments

// March 2016 over the block 0 fixture (layout 010): the ICMS assessment of SP as the assessments
// window saved it (001 1000, items of types 1 to 6 of 50, 20, 10, 5, 35 and 30, 007 800, 012
// 100), its items without code, with process data and a receipt, with a branch's invoice 2/77,
// with the receipt only, with a "|" and a line break in its text, and naming an invoice that no
// longer exists; rate-difference assessments of SP (payable 110,00 with special debits of 10,00),
// RJ (no invoices) and MG, whose customer had invoices on 03/03 and 17/03 with destination
// shares and funds, with an item of its own invoice and one of a branch's only; the IPI
// assessment with a debit and a credit item.
const QString kBlocoEFixture = QStringLiteral(R"(
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2015, 'S'), (2016, 'S');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 31, 'MG'), (55, 33, 'RJ');
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio, Codigo_Municipio_IBGE) VALUES
  (55, 31, 3106200, 'Belo Horizonte', '3106200');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, CNPJ_Empresa, ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (2, 'Vandrelux Filial', 'S', '12345678000276', 55, 35, 3548708);
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (2, 2, 'Série 2', '2016-01-01', '2');
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES (12, 'NF-e', 'Nota Fiscal Eletrônica', '55');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP,
  ID_Pais, Codigo_Estado, ID_Municipio) VALUES
  (3100, 1, 'Consumidor Mineiro', 'Mineiro', '52998224725', 'F', 'Rua A', 1, 'Centro', '30110000', 55, 31, 3106200);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Status_Faturamento, Data_Emissao_NF_Fat,
  Nota_Fiscal_de_Entrada, Chave_Acesso_NFE) VALUES
  (1, 3, 1, 3100, 12, 3, '2016-03-03 10:00:00', 'N', '31160312345678000195550010000000031000000030'),
  (1, 4, 1, 3100, 12, 3, '2016-03-17 15:00:00', 'N', NULL),
  (2, 77, 2, 3502, 12, 3, '2016-03-08 09:00:00', 'N', NULL);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ICMS_Interest_Valor_FCP,
  ICMS_Interest_Valor_UF_Destino) VALUES (1, 3, 1, 1, 5.00, 30.00), (1, 4, 1, 1, 4.00, 20.00);
UPDATE CO_Recebimento SET ID_Especie = 12, Serie_Nota_Fiscal_Receb = '1', Nota_Fiscal_Receb = 45601, Data_Emissao_NF_Receb = '2016-03-01 00:00:00'
  WHERE ID_Recebimento = 5601;
DELETE FROM LF_Apuracao;
INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes, ID_Pais, Codigo_Estado, Codigo_Receita_Obrigacao_ICMS,
  Codigo_Receita_Obrigacao_FCP, Saidas_no_Periodo, Total_Debitos_FCP, Total_de_Saidas_no_Periodo, Entradas_no_Periodo, Total_Creditos_FCP,
  Saldo_Credor_Periodo_Anterior, Total_de_Entradas_no_Periodo, Saldo_Devedor, Imposto_a_Recolher, Saldo_Credor) VALUES
  (10, 1, 1, 2016, 3, 55, 35, '0462', NULL, 1000, 0, 1100, 800, 0, 100, 915, 185, 150, 0),
  (11, 1, 3, 2016, 3, 55, 35, '100102', NULL, 100, 0, 110, 0, 0, 0, 0, 110, 110, 0),
  (12, 1, 3, 2016, 3, 55, 33, '100099', NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (13, 1, 3, 2016, 3, 55, 31, '100100', '100129', 50, 9, 64, 0, 0, 0, 0, 64, 64, 0),
  (14, 1, 2, 2016, 3, 55, 35, NULL, NULL, 300, 0, 310, 200, 0, 0, 204, 106, 106, 0);
INSERT INTO LF_Apuracao_Item (ID_LF_Apuracao, ID_LF_Apuracao_Item, ID_Tipo_Apuracao_Item, Codigo_de_Ajuste_Lancto, Descricao_Apuracao_Item,
  Valor_Apuracao_Item, ID_Recebimento, ID_Serie, ID_Nota_Fiscal, Filial_ID_Empresa, Filial_ID_Serie, Filial_ID_Nota_Fiscal,
  InfAdic_Numero_Processo, InfAdic_Indicador_de_Origem, InfAdic_Descricao_Resumida) VALUES
  (10, 1, 1, 0, 'Sem código', 50, 5601, NULL, NULL, NULL, NULL, NULL, '123', '1', 'Processo'),
  (10, 2, 2, 20002, 'Processo e recebimento', 20, 5601, NULL, NULL, NULL, NULL, NULL, '0001234-56', '1', 'Decisão|judicial'),
  (10, 3, 3, 20003, 'Nota da filial', 10, NULL, 0, 0, 2, 2, 77, NULL, NULL, NULL),
  (10, 4, 4, 20004, 'Do recebimento', 5, 5601, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (10, 5, 5, 20005, 'Dedução
por|decisão', 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (10, 6, 6, 20006, 'Débito especial', 30, NULL, 1, 999, NULL, NULL, NULL, NULL, NULL, NULL),
  (11, 1, 6, 20010, 'Débito especial DIFAL', 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (13, 1, 1, 20011, 'Nota própria', 3, NULL, 1, 3, NULL, NULL, NULL, NULL, NULL, NULL),
  (13, 2, 1, 20012, 'Só a filial', 2, NULL, 2, 0, 2, 2, 77, NULL, NULL, NULL),
  (14, 1, 1, NULL, 'Outro débito|IPI', 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (14, 2, 4, NULL, 'Estorno de débito', 4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
)");

// Puts the month of the assessments in March 2016. The fixture deletes the assessments of the base
// class before it inserts its own, so the tests see no others.
class BlocoE : public Escrituracao {
protected:
    BlocoE()
    {
        session.server.exec(kBlocoEFixture);
        // An item of the assessment may name an invoice of the branch, company 2, and its data is
        // read for the adjustment records.
        session.server.allowCompanies({1, 2});
    }

    // The month's file, due date 20/04/2016; each line of block E with its fields joined by "|".
    QStringList blocoE(const QDate &inicio = QDate(2016, 3, 1))
    {
        // Runs the whole window and keeps the lines of block E, which also makes every call a
        // check that the complete file passes. abrir sets November 2026, so both dates are
        // replaced; the end is the last day of the month of the start.
        auto w = abrir();
        w->edtPeriodo_Inicial->setDate(inicio);
        w->edtPeriodo_Final->setDate(inicio.addMonths(1).addDays(-1));
        const SpedVerificacao v = gerar(w.get(), QStringLiteral("20/04/2016"));
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        QStringList linhas;
        for (const QStringList &l : v.registros)
            if (l.value(0).startsWith(QLatin1Char('E')))
                linhas << l.join(QLatin1Char('|'));
        // Removed so that a second call in the same test reads its own file, never that of the
        // first.
        QFile::remove(caminho);
        return linhas;
    }
};

QStringList comecando(const QStringList &linhas, const char *reg)
{
    // Anchored at the start and with the bar escaped, so the register name has to be the whole
    // first field; a code with the same characters further inside a line does not match.
    return linhas.filter(QRegularExpression(QStringLiteral("^") + QString::fromLatin1(reg) + QStringLiteral("\\|")));
}

// The assessment is stored with the special debits included, while the layout wants balance and
// payable without them. This function takes them out of both.
TEST(Saldos_sem_Debitos_Especiais, TheBalanceAndThePayableLessTheSpecialDebits_NeverBelowZero)
{
    struct Caso {
        const char *devedor, *recolher, *especiais, *saldo, *a_recolher;
    };
    // From 185 and 150 with 30 of special debits remain 155 and 120. A payable of -35 gives 0, and
    // so does 5 - 20: neither result may be written below zero.
    const Caso casos[] = {{"185", "150", "30", "155", "120"}, {"110", "110", "10", "100", "100"}, {"0", "-35", "20", "0", "0"},
                          {"20", "5", "20", "0", "0"},       {"185", "150", "0", "185", "150"}};
    for (const Caso &c : casos) {
        const auto d = [](const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); };
        const Saldos_Apuracao s = Saldos_sem_Debitos_Especiais(d(c.devedor), d(c.recolher), d(c.especiais));
        EXPECT_EQ(s.Saldo_Devedor, d(c.saldo)) << c.devedor << " " << c.especiais;
        EXPECT_EQ(s.A_Recolher, d(c.a_recolher)) << c.recolher << " " << c.especiais;
    }
}

TEST_F(BlocoE, OwnIcms_TotalsWithoutTheSpecialDebits_TheAdjustmentsByTheirSupport_ThePayment)
{
    const QStringList e = blocoE();
    ASSERT_FALSE(e.isEmpty());
    EXPECT_EQ(e.value(0), "E001|0");
    EXPECT_EQ(e.value(1), "E100|01032016|31032016");
    // The fields agree: 1000 + 50 + 20 - 800 - 10 - 5 - 100 = 155,00, less the deductions of 35
    // leaves 120,00. The stored balance is 185, which is the same sum with the special debit of 30
    // that stands in the last field.
    EXPECT_EQ(comecando(e, "E110"), QStringList{"E110|1000,00|0,00|50,00|20,00|800,00|0,00|10,00|5,00|100,00|155,00|35,00|120,00|0,00|30,00"});
    // A code is the state, a 0 for the own ICMS and the stored number in five digits, 20002 giving
    // SP020002. An item without a code gets 09999. The bar and the line break in the texts become
    // blanks.
    EXPECT_EQ(comecando(e, "E111"), QStringList({"E111|SP009999|Sem código|50,00", "E111|SP020002|Processo e recebimento|20,00",
                                                 "E111|SP020003|Nota da filial|10,00", "E111|SP020004|Do recebimento|5,00",
                                                 "E111|SP020005|Dedução por decisão|35,00", "E111|SP020006|Débito especial|30,00"}));
    // One item has at most one kind of support. The first item of the fixture has process data and
    // a receipt as well but no code, and it has no support record.
    EXPECT_EQ(comecando(e, "E112"), QStringList{"E112||0001234-56|1|Decisão judicial|"}) << "the item with a receipt too: E112 only";
    EXPECT_EQ(comecando(e, "E113"), QStringList({"E113|11222333000181|55|2||77|08032016||10,00", "E113|11222333000181|55|1||45601|01032016||5,00"}))
        << "the branch's invoice 2/77 and the receipt; the invoice that no longer exists has none";
    // One payment over 150,00, the 120,00 to be paid and the special debit of 30,00, on the due
    // date typed into the input box.
    EXPECT_EQ(comecando(e, "E116"), QStringList{"E116|000|150,00|20042016|0462|||||032016"});
}

// Three situations on one server, each changing the data a little further; the second takes the
// assessment back to 2016 before it runs.
TEST_F(BlocoE, OwnIcms_Layout003EndsAfterTheText_NoPayableNoPayment_NoAssessmentZeros)
{
    session.server.exec(QStringLiteral("UPDATE LF_Apuracao SET Ano = 2010 WHERE ID_LF_Apuracao = 10; INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2010, 'S')"));
    // The layout of 2010 has no reference month, so the line ends two fields earlier than in 2016:
    // the text field is the last one.
    EXPECT_EQ(comecando(blocoE(QDate(2010, 3, 1)), "E116"), QStringList{"E116|000|150,00|20042016|0462||||"});

    // A month with a credit balance: nothing due, a payable of -35 and a credit of 45. The item of
    // special debits is removed, because with it there would still be something to pay.
    session.server.exec(QStringLiteral("UPDATE LF_Apuracao SET Ano = 2016, Saldo_Devedor = 0, Imposto_a_Recolher = -35, Saldo_Credor = 45,"
                                       " Saldo_Credor_Periodo_Anterior = 300 WHERE ID_LF_Apuracao = 10;"
                                       " DELETE FROM LF_Apuracao_Item WHERE ID_LF_Apuracao = 10 AND ID_Tipo_Apuracao_Item = 6"));
    QStringList e = blocoE();
    // The register name is part 0, so these are the balance, the deductions, the payable, the
    // credit carried forward and the special debits. The payable of -35 is written as 0,00.
    EXPECT_EQ(comecando(e, "E110").value(0).section('|', 10, 14), "0,00|35,00|0,00|45,00|0,00");
    EXPECT_TRUE(comecando(e, "E116").isEmpty());

    session.server.exec(QStringLiteral("DELETE FROM LF_Apuracao WHERE ID_LF_Apuracao = 10"));
    e = blocoE();
    // Without an assessment E110 is still written, as the block requires it, with all its 14
    // amounts at zero.
    EXPECT_EQ(comecando(e, "E110"), QStringList{"E110" + QString("|0,00").repeated(14)});
    EXPECT_TRUE(comecando(e, "E111").isEmpty());
    EXPECT_TRUE(comecando(e, "E116").isEmpty());
}

TEST_F(BlocoE, RateDifference_StatesInOrder_OwnStatesPayment_OtherStatesByIssueDay)
{
    const QStringList e = blocoE();
    // Sorted by the letters of the state. The assessments were inserted as SP, RJ and MG, so the
    // order cannot come from their keys.
    EXPECT_EQ(comecando(e, "E300"), QStringList({"E300|MG|01032016|31032016", "E300|RJ|01032016|31032016", "E300|SP|01032016|31032016"}));
    const QStringList e310 = comecando(e, "E310");
    ASSERT_EQ(e310.size(), 3);
    // The stored 110 contain the special debits of 10, which are taken out of the balance and of
    // the payable and stand in the last field.
    EXPECT_EQ(e310[2], "E310|1|0,00|100,00|0,00|0,00|0,00|0,00|0,00|100,00|0,00|100,00|0,00|10,00");
    // The same rule as for the own ICMS, but with a 2 after the state: 20010 of SP gives SP220010.
    EXPECT_EQ(comecando(e, "E311"), QStringList({"E311|MG220011|Nota própria|3,00", "E311|MG220012|Só a filial|2,00",
                                                 "E311|SP220010|Débito especial DIFAL|10,00"}));
    // Needs an invoice of the company itself. The second item of MG names the branch's invoice
    // 2/77 and is not documented.
    EXPECT_EQ(comecando(e, "E313"), QStringList{"E313|52998224725|55|1||3|31160312345678000195550010000000031000000030|03032016||3,00"})
        << "an item naming only a branch's invoice has none";
    // For another state each issue day is paid on its own: 30 of tax and 5 of fund on the 3rd, 20
    // and 4 on the 17th, due the same day. The company's own state SP has one payment of 100 + 10
    // = 110,00 at the due date typed in.
    EXPECT_EQ(comecando(e, "E316"), QStringList({"E316|003|30,00|03032016|100100|||||032016", "E316|006|5,00|03032016|100129|||||032016",
                                                 "E316|003|20,00|17032016|100100|||||032016", "E316|006|4,00|17032016|100129|||||032016",
                                                 "E316|000|110,00|20042016|100102|||||032016"}))
        << "RJ, without invoices, has none";
    // MG's records, then RJ's E300 and E310 alone, then SP's.
    const int rj = e.indexOf("E300|RJ|01032016|31032016");
    // RJ has an assessment but no invoices: its two records are written and the next line already
    // belongs to SP.
    EXPECT_TRUE(e.value(rj + 1).startsWith("E310|")) << e.join('\n').toStdString();
    EXPECT_EQ(e.value(rj + 2), "E300|SP|01032016|31032016");
}

TEST_F(BlocoE, RateDifferenceBeforeLayout010_NotWritten)
{
    // All assessments are moved to 2015, those of the rate difference too, so it is the layout of
    // that year that leaves them out and not a lack of data.
    session.server.exec(QStringLiteral("UPDATE LF_Apuracao SET Ano = 2015"));
    const QStringList e = blocoE(QDate(2015, 3, 1));
    EXPECT_TRUE(comecando(e, "E300").isEmpty());
    EXPECT_EQ(comecando(e, "E110").size(), 1);
}

TEST_F(BlocoE, Ipi_TheAssessmentAndItsAdjustments_NoAssessmentZeros_AndTheClosingCountsTheBlock)
{
    QStringList e = blocoE();
    EXPECT_EQ(comecando(e, "E500"), QStringList{"E500|0|01032016|31032016"});
    // 300 + 10 - 200 - 4 = 106,00. The first amount, the credit brought forward, is 0.
    EXPECT_EQ(comecando(e, "E520"), QStringList{"E520|0,00|300,00|200,00|10,00|4,00|0,00|106,00"});
    // The first field tells a debit (0) from a credit (1). The text loses its bar but keeps its
    // accents.
    EXPECT_EQ(comecando(e, "E530"), QStringList({"E530|0|10,00|001|||Outro débito IPI", "E530|1|4,00|001|||Estorno de débito"}));
    // The closing line counts every line of the block and itself, which is the size of the list
    // collected by blocoE.
    EXPECT_EQ(e.last(), QStringLiteral("E990|%1").arg(e.size()));

    session.server.exec(QStringLiteral("DELETE FROM LF_Apuracao WHERE ID_Tipo_Apuracao = 2"));
    e = blocoE();
    // As with E110, a month without an IPI assessment still gets its record, with seven zeros. It
    // has no adjustments, and the closing must follow the smaller number of lines.
    EXPECT_EQ(comecando(e, "E520"), QStringList{"E520" + QString("|0,00").repeated(7)});
    EXPECT_TRUE(comecando(e, "E530").isEmpty());
    EXPECT_EQ(e.last(), QStringLiteral("E990|%1").arg(e.size()));
}

// March 2015's exits of the book, one exempt of IPI; April 2016's entries of CFOP 1.101 from a
// foreign and a domestic supplier with the same code, and an exit of invoice 1/5 with its item.
const QString kOperacoesIPIFixture = QStringLiteral(R"(
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Numero,
  Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, Valor_Total_NF, IPI_Base, IPI_Valor, IPI_Isento, ID_Status_Mercadoria) VALUES
  (30, 1, 3502, '1', 900, 'S', 900, '2015-03-10 10:00:00', '5.101', 1, 18.00, 100.00, 0, 0, 5.00, 1),
  (31, 1, 3502, '1', 901, 'S', 901, '2015-03-31 18:00:00', '5.101', 1, 18.00, 200.00, 200.00, 10.00, 0, 1),
  (32, 1, 16400, NULL, 6001, 'E', 7001, '2016-04-10 10:00:00', '1.101', 4, 0, 1250.00, 1000.00, 50.00, 0, 1),
  (33, 1, 3502, NULL, 6002, 'E', 7002, '2016-04-11 10:00:00', '1.101', 4, 0, 1050.00, 1000.00, 50.00, 0, 1),
  (34, 1, 3502, '1', 5, 'S', 5, '2016-04-05 10:00:00', '5.101', 1, 18.00, 210.00, 200.00, 10.00, 0, 1);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES
  (6001, 1, 16400, '2016-04-10 10:00:00', 2), (6002, 1, 3502, '2016-04-11 10:00:00', 2);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, ICMS_Aliquota_Receb_Item, Valor_Mercadoria_Receb_Item,
  IPI_Base_Receb_Item, IPI_Valor_Total_Receb_Item, ICMS_Valor_Receb_Item, Outras_Despesas_Acessorias, Codigo_IPI_CST, Codigo_Unidade,
  Descricao_Compl_Item) VALUES
  (6001, 1, 4, 0, 1000.00, 1000.00, 50.00, 180.00, 20.00, '00', 'KG', 'CHAPA IMPORTADA'),
  (6002, 1, 4, 0, 1000.00, 1000.00, 50.00, 180.00, 20.00, '00', 'KG', 'CHAPA NACIONAL');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, Nota_Fiscal_de_Entrada) VALUES
  (1, 5, 1, 3502, 3, '2016-04-05 10:00:00', 'N');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ICMS_Aliquota_Item_Fat,
  Valor_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat, Codigo_IPI_CST, Codigo_Unidade, Descricao_Item_Fat) VALUES
  (1, 5, 1, 1, 1, 18.00, 200.00, 200.00, 10.00, '50', 'KG', 'CHAPA');
)");

// The IPI operations: below layout 10 the book's rows with the situation by the values; from 10
// the items' codes, an entry CFOP by the supplier's country.
TEST_F(BlocoE, IpiOperations_BookRowsBelowLayout10_ItemsFrom10ByTheSuppliersCountry)
{
    // Contains rows of two months. Each call below reads its own month, so the rows of the other
    // one must stay out.
    session.server.exec(kOperacoesIPIFixture);
    // The situation comes from the values: a due IPI of 10.00 gives 50, an exempt amount gives 52.
    // The second row is dated the 31st at 18:00, so the last day has to count to its end.
    EXPECT_EQ(comecando(blocoE(QDate(2015, 3, 1)), "E510"), QStringList({"E510|5101|50|200,00|200,00|10,00", "E510|5101|52|100,00|0,00|0,00"}));
    // Both entries have 1000,00 of goods, 50,00 of IPI, 180,00 of ICMS and 20,00 of other
    // expenses. The domestic one is worth 1000 + 50 = 1050,00, the foreign one 1000 + 50 + 180 +
    // 20 = 1250,00. Nature and situation are the same, yet they stay two lines.
    EXPECT_EQ(comecando(blocoE(QDate(2016, 4, 1)), "E510"),
              QStringList({"E510|1101|00|1050,00|1000,00|50,00", "E510|1101|00|1250,00|1000,00|50,00", "E510|5101|50|210,00|200,00|10,00"}))
        << "the foreign supplier's value with its ICMS and other expenses";
}

} // namespace

namespace {

// Block E as the Guia Prático gives it, for the checker's own rules.
const char *const kArquivoBlocoE = "|0000|010|0|01032016|31032016|EMPRESA TESTE LTDA|12345678000195||SP|110042490114|3548708|||A|0|\r\n"
                                   "|0001|1|\r\n"
                                   "|0990|3|\r\n"
                                   "|E001|0|\r\n"
                                   "|E100|01032016|31032016|\r\n"
                                   "|E110|1000,00|0,00|50,00|20,00|800,00|0,00|10,00|5,00|100,00|155,00|35,00|120,00|0,00|30,00|\r\n"
                                   "|E111|SP020002|AJUSTE|20,00|\r\n"
                                   "|E116|000|150,00|20042016|0462|||||032016|\r\n"
                                   "|E300|SP|01032016|31032016|\r\n"
                                   "|E310|1|0,00|100,00|0,00|0,00|0,00|0,00|0,00|100,00|0,00|100,00|0,00|10,00|\r\n"
                                   "|E311|SP220010|DEBITO|10,00|\r\n"
                                   "|E316|000|110,00|20042016|100102|||||032016|\r\n"
                                   "|E500|0|01032016|31032016|\r\n"
                                   "|E510|5101|50|210,00|200,00|10,00|\r\n"
                                   "|E520|0,00|300,00|200,00|10,00|4,00|0,00|106,00|\r\n"
                                   "|E530|0|10,00|001|||OUTRO|\r\n"
                                   "|E990|14|\r\n";

// The fourteen lines of block E carry amounts that agree with each other, so a single changed
// amount is enough to be reported.
TEST(SpedChecker, BlockE_TheLayoutsBlockPasses_EachBrokenRuleIsFound)
{
    // The payment total is compared in cents, so 140,00 is named as 14000 against 15000, that is
    // 120,00 plus 30,00. The balance of 185,00 would be right only with the special debits left
    // in. One change to layout 003 is used twice, as it breaks two rules at once.
    Verificar_Regras(kArquivoBlocoE, {
        {"|E116|000|150,00|", "|E116|000|140,00|", "E116 somam 14000, E110 VL_ICMS_RECOLHER + DEB_ESP 15000"},
        {"|100,00|155,00|", "|100,00|185,00|", "VL_SLD_APURADO 185,00"},
        {"|E316|000|110,00|", "|E316|000|100,00|", "E316 de SP somam 10000"},
        {"|E111|SP020002|", "|E111|RJ020002|", "COD_AJ_APUR de oito caracteres, SP e 0"},
        {"|E311|SP220010|", "|E311|SP020010|", "COD_AJ_APUR de oito caracteres, SP e 2"},
        {"|0000|010|0|01032016|31032016|", "|0000|003|0|01032010|31032010|", "E116 com 9 campos, o leiaute pede 8"},
        {"|0000|010|0|01032016|31032016|", "|0000|003|0|01032010|31032010|", "E300 a E316 só a partir do leiaute 010"},
        {"|E990|14|", "|E990|13|", "E990: 13 linhas, o bloco tem 14"},
        {"|E510|5101|", "|E510|5.101|", "CFOP de quatro dígitos"},
        {"|E116|000|150,00|20042016|", "|E116|000|150,00|2004201|", "DT_VCTO data DDMMAAAA"},
        {"|E001|0|", "|E001|1|", "IND_MOV 1"},
    });
}

} // namespace

namespace {

// Block E's selects give the same rows on PostgreSQL.
TEST_F(BlocoE, Selects_SameRowsOnPostgreSQL)
{
    // Started once and kept until the program ends. Each test that needs PostgreSQL has a cluster
    // object of its own.
    static vx::test::PgCluster cluster;
    if (!cluster.isRunning() && !cluster.start()) {
        if (vx::test::PgCluster::required())
            FAIL() << "PostgreSQL indisponível: " << cluster.error().toStdString();
        GTEST_SKIP() << "PostgreSQL indisponível";
    }
    session.server.exec(kOperacoesIPIFixture);
    // The same three sets of rows as the fixture class gives the other server, in the same order,
    // since the second deletes and updates rows of the first.
    Servidor_PostgreSQL pg(cluster, {kEfdFixture, kBlocoEFixture, kOperacoesIPIFixture});
    // Provider and module are the same for all statements of this block, so they are fixed here
    // and the loop passes just the connection and the statement.
    const auto linhas = [](vx::AppServerConnection *c, const QString &sql) { return Linhas_do_Select(c, "SLF", "dspLF_Apuracao", sql); };
    const QDate marco(2016, 3, 1), fim(2016, 3, 31);
    // The expected counts guard against two equal but empty results. The two rows for MG are its
    // two issue days; each of them later becomes one payment of tax and one of fund. The last
    // argument of the IPI statements is the layout version, which selects books or items.
    const struct {
        QString sql;
        int linhas;
    } selects[] = {{Sentenca_Apuracoes_EFD(1, marco, 1), 1},
                   {Sentenca_Apuracoes_EFD(1, marco, 3), 3},
                   {Sentenca_Recolhimentos_EFD(1, marco, fim, 55, 31), 2},
                   {Sentenca_Operacoes_IPI_EFD(1, QDate(2015, 3, 1), QDate(2015, 3, 31), 9), 2},
                   {Sentenca_Operacoes_IPI_EFD(1, QDate(2016, 4, 1), QDate(2016, 4, 30), 10), 3}};
    for (const auto &s : selects) {
        const QStringList sqlite = linhas(&session.server.connection(), s.sql);
        EXPECT_EQ(sqlite.size(), s.linhas) << s.sql.toStdString();
        EXPECT_EQ(linhas(&pg.conexao, s.sql), sqlite) << s.sql.toStdString();
    }
}

} // namespace

namespace {

// ---- Block C's analytic summaries, electricity bills and closing; block D

// One summary row as the per-document summary select gives it (situation, CFOP, rate,
// observation, entry flag, then VL_OPR, VL_BC_ICMS, VL_ICMS, VL_RED_BC and VL_IPI).
QString resumo(const char *cst, const char *cfop, const char *aliquota, const char *observacao, const char *entrada, const char *valores)
{
    // Builds a select of constants, so a test can give the writer any group without arranging
    // invoices for it. The rate and the sums go in unquoted as numbers, the other values as text.
    return QStringLiteral("Select '%1' as CST_ICMS, '%2' as CFOP_NF, %3 as Aliquota_ICMS, '%4' as Codigo_Observacao,"
                          " '%5' as Nota_Fiscal_de_Entrada, %6")
        .arg(QString::fromLatin1(cst), QString::fromLatin1(cfop), QString::fromLatin1(aliquota), QString::fromLatin1(observacao),
             QString::fromLatin1(entrada))
        .arg(QString::fromLatin1(valores));
}

// The value of the operation is deliberately lower than the base, 900 against 1000, so that
// raising it to the base can be seen.
const char *const kSomas = "900.00 as VL_OPR, 1000.00 as VL_BC_ICMS, 180.00 as VL_ICMS, 0 as VL_RED_BC, 5.00 as VL_IPI";

// Calls the writer of the summary lines directly. The receipt of processed goods comes from its
// fixture, because the line of the returned goods needs a document with returns.
class Resumos_C190 : public ItensC170 {
protected:
    Resumos_C190() { session.server.exec(kBeneficiamentoFixture); }

    // The C190 lines of the document numbered Documento (the receipt 900 of processed goods,
    // 1000,00 returned) over the given summary set, by its items or as an own exit NF-e.
    QStringList c190(const QString &resumos, bool emitida, const char *versao = "010", const char *cfopRetorno = nullptr)
    {
        auto w = abrir();
        // Period and version are set by hand, as no run does it here; the writer reads the version
        // from the window.
        w->Periodo_Inicial = QDate(2026, 11, 1);
        w->Periodo_Final = QDate(2026, 11, 30);
        w->Versao_do_Layout = QString::fromLatin1(versao);
        w->Abrir_Documentos({QStringLiteral("01"), QStringLiteral("55")});
        // Leaves the cursor on document 900. The writer works on the current document of this
        // dataset, so the search must stop there and not run on to the end.
        for (w->cdsLF_Mercadoria.first(); !w->cdsLF_Mercadoria.eof(); w->cdsLF_Mercadoria.next())
            if (w->cdsLF_Mercadoria.fieldByName(QStringLiteral("NF_Numero"))->asInteger() == 900)
                break;
        EXPECT_FALSE(w->cdsLF_Mercadoria.eof());
        // Whether the document has returned goods, and under which nature, is normally found while
        // its items are written. Here the caller decides by passing a nature or none.
        w->Documento_Retorno = cfopRetorno != nullptr;
        w->CFOP_Retorno = QString::fromLatin1(cfopRetorno ? cfopRetorno : "");
        // The item dataset is refilled with the summary, which is where the writer expects its
        // groups.
        Reabrir_Tabela(w->cdsFA_Nota_Fiscal_Item, resumos);
        const QString arquivo = dir.filePath(QStringLiteral("C190.txt"));
        {
            // The block ends the life of the output before the file is read, after commit has put
            // it in place.
            vx::TextFileOutput saida(arquivo);
            Arquivo_SPED sped(saida);
            w->Escrever_Linhas_C190(sped, emitida);
            saida.commit();
        }
        // Splitting at the line ends leaves an empty text after the last one, which is removed; a
        // file without lines gives an empty list.
        QStringList r = QString::fromLatin1(lerArquivo(arquivo)).split(QStringLiteral("\r\n"));
        r.removeAll(QString());
        return r;
    }
};

TEST_F(Resumos_C190, ByTheItemsTheOperationNeverBelowTheBase_TheOwnExitAsSummed_TheObservationFromLayout003)
{
    const QString grupo = resumo("00", "1102", "18", " 000123 ", "N", kSomas);
    // For a document summarised by its items the operation may not be smaller than its base, so
    // 900,00 is raised to 1000,00. The observation loses its blanks.
    EXPECT_EQ(c190(grupo, false), QStringList{"|C190|000|1102|18|1000,00|1000,00|180,00|0,00|0,00|0,00|5,00|000123|"});
    // The company's own exit keeps the 900,00 of the sum.
    EXPECT_EQ(c190(grupo, true), QStringList{"|C190|000|1102|18|900,00|1000,00|180,00|0,00|0,00|0,00|5,00|000123|"});
    // Layout 002 has no field for the observation, so the line has one field less and ends after
    // the IPI.
    EXPECT_EQ(c190(grupo, false, "002"), QStringList{"|C190|000|1102|18|1000,00|1000,00|180,00|0,00|0,00|0,00|5,00|"});
    EXPECT_EQ(c190(grupo, false, "003"), QStringList{"|C190|000|1102|18|1000,00|1000,00|180,00|0,00|0,00|0,00|5,00|000123|"});
    // The rate is written without padding, 12,5, and the two-digit situation gets an origin of 0
    // in front.
    EXPECT_EQ(c190(resumo("20", "5101", "12.5", "", "N", kSomas), true),
              QStringList{"|C190|020|5101|12,5|900,00|1000,00|180,00|0,00|0,00|0,00|5,00||"});
}

TEST_F(Resumos_C190, AGroupOfTheCompanysEntryInvoice_HasNoLine)
{
    // The same group twice, once flagged as belonging to an entry invoice of the company; of the
    // two one line remains.
    const QString grupos = resumo("00", "6101", "12", "", "N", kSomas) + QStringLiteral(" Union All ") + resumo("00", "6101", "12", "", "S", kSomas);
    EXPECT_EQ(c190(grupos, true), QStringList{"|C190|000|6101|12|900,00|1000,00|180,00|0,00|0,00|0,00|5,00||"});
}

TEST_F(Resumos_C190, ReturnedGoods_AfterTheLastLine_WithTheReceiptsRateOnTheIcmsDueProduct)
{
    const QString grupo = resumo("00", "2124", "12", "", "N", kSomas);
    const QString linha = "|C190|000|2124|12|1000,00|1000,00|180,00|0,00|0,00|0,00|5,00||";
    // The receipt has the parameter's product, so the returned 1000,00 is taxed at the 12% between
    // the two states: 120,00.
    EXPECT_EQ(c190(grupo, false, "010", "2902"), QStringList({linha, "|C190|000|2902|12,00|1000,00|1000,00|120,00|0,00|0,00|0,00|0,00||"}));
    // In layout 002 both lines lose their last, empty field. chopped(1) takes the final bar from
    // the expected text, which amounts to the same.
    EXPECT_EQ(c190(grupo, false, "002", "2902"),
              QStringList({linha.chopped(1), "|C190|000|2902|12,00|1000,00|1000,00|120,00|0,00|0,00|0,00|0,00|"}));
    // For an own exit the returned goods are not taxed: situation 050, and zeros for rate, base
    // and tax beside the value of 1000,00.
    EXPECT_EQ(c190(grupo, true, "010", "5902").value(1), "|C190|050|5902|0,00|1000,00|0,00|0,00|0,00|0,00|0,00|0,00||");
    // A last row that is skipped, or no row at all: no returned goods' line.
    EXPECT_EQ(c190(grupo + QStringLiteral(" Union All ") + resumo("00", "2124", "18", "", "S", kSomas), false, "010", "2902"), QStringList{linha});
    // A condition that is never true turns the set into an empty one with the same columns.
    EXPECT_EQ(c190(grupo + QStringLiteral(" Where 1 = 0"), false, "010", "2902"), QStringList{});
    // The parameter now names product 8, and the same statement removes that product from the
    // receipt, so the rule for a receipt without the product applies.
    session.server.exec(QStringLiteral("UPDATE PG_Parametro SET ID_Produto_ICMS_Devido_Ret_Benef = 8 WHERE ID_Empresa = 1;"
                                       " DELETE FROM CO_Recebimento_Item WHERE ID_Recebimento = 5700 AND ID_Produto = 8"));
    EXPECT_EQ(c190(grupo, false, "010", "2902").value(1), "|C190|050|2902|0,00|1000,00|0,00|0,00|0,00|0,00|0,00|0,00||")
        << "the receipt without the parameter's product";
}

// The whole run: the receipt of processed goods gets its items' summary and the returned goods'
// line; the checker counts them in C990.
TEST_F(Resumos_C190, TheRun_SummaryAfterTheItems_TheReturnedGoodsLast_AndTheClosingCountsThem)
{
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The three items of 100,00 form one group of 300,00 at rate 0, as the fixture gives them no
    // tax. The line of the returned goods has the same values as when the writer is called
    // directly.
    EXPECT_EQ(linhas(v, "C190"), QStringList({"|C190|000|2124|0|300,00|0,00|0,00|0,00|0,00|0,00|0,00||",
                                              "|C190|000|2902|12,00|1000,00|1000,00|120,00|0,00|0,00|0,00|0,00||"}));
    // The summary directly follows an item line, here that of the returned goods.
    const int c190 = v.registros.indexOf(v.registro("C190"));
    EXPECT_EQ(v.registros.value(c190 - 1).value(0), "C170");
}

// A November 2026 energy bill of the SP supplier (receipt 5800, model 06) with its item at 18%;
// a freight bill (model 08) of Dona's with ICMS on a base of 3,00 and a communication bill
// (model 21) of the SP supplier, each with its receipt and book row.
const QString kServicosFixture = QStringLiteral(R"(
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES
  (14, 'CTRC', 'Conhec. Transp. Rodoviário', '08'), (15, 'NFSC', 'NF de Serviço de Comunicação', '21');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (1, 81, '253', 'E', 'Energia elétrica'), (1, 82, '352', 'E', 'Frete'), (1, 83, '303', 'E', 'Comunicação');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
  Data_Entrada_NF_Receb, ID_Status_Recebimento, CFOPS_NF_Receb, Valor_Mercadoria_Receb, ID_Responsavel_Frete, PIS_Valor_Total_Receb,
  COFINS_Valor_Total_Receb) VALUES
  (5800, 1, 3502, '1', 77, '2026-11-18 00:00:00', '2026-11-19 08:00:00', 2, '1.253', 7.50, NULL, 1.10, 2.20),
  (5900, 1, 3600, '1', 321, '2026-11-16 00:00:00', '2026-11-17 08:00:00', 2, '1.352', 3.00, 1, 0, 0),
  (5901, 1, 3502, '1', 654, '2026-11-10 00:00:00', '2026-11-11 08:00:00', 2, '1.303', 200.00, NULL, 1.30, 6.00);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, Descricao_Compl_Item,
  Valor_Mercadoria_Receb_Item, ICMS_Aliquota_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item, Codigo_ICMS_CST) VALUES
  (5800, 1, 1, 81, 'Energia', 7.50, 18.00, 7.50, 1.35, '00'), (5900, 1, 1, 82, 'Frete', 3.00, 12.00, 3.00, 0.36, '00'),
  (5901, 1, 1, 83, 'Telefonia', 200.00, 25.00, 200.00, 50.00, '00');
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, NF_Serie, NF_Numero,
  ID_Especie, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, Valor_Total_NF, ICMS_Base, ICMS_Valor,
  IPI_Valor, ID_Status_Mercadoria) VALUES
  (40, 1, 3502, NULL, 5800, 'E', '1', 77, 13, '2026-11-18 00:00:00', '2026-11-19 08:00:00', '1.253', 81, 18.00, 7.50, 7.50, 1.35, 0, 1),
  (41, 1, 3600, NULL, 5900, 'E', '1', 321, 14, '2026-11-16 00:00:00', '2026-11-17 08:00:00', '1.352', 82, 12.00, 3.00, 3.00, 0.36, 0, 1),
  (42, 1, 3502, NULL, 5901, 'E', '1', 654, 15, '2026-11-10 00:00:00', '2026-11-11 08:00:00', '1.303', 83, 25.00, 200.00, 200.00, 50.00, 0, 1);
)");

// Adds one receipt, item and book row for each of the three service models, so blocks C and D have
// one bill of every kind in November 2026.
class Servicos : public ItensC170 {
protected:
    Servicos() { session.server.exec(kServicosFixture); }

    // Moves the documents of the fixture to March 2015 (layout 009), with the PIS booked for them.
    void em2015(const char *lancamentos)
    {
        // Moves the dates in the book and on the receipts, because the accounting entries are
        // matched by the date of the document. The statement ends in the values of the entries,
        // which the caller supplies.
        session.server.exec(QStringLiteral(
            "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2015, 'S'); DELETE FROM LF_Apuracao;"
            "UPDATE LF_Mercadoria SET Data_de_Emissao = '2015-03-05 00:00:00', Data_de_Entrada_ou_Saida = '2015-03-06 08:00:00'"
            " WHERE ID_LF_Mercadoria IN (40, 41, 42);"
            "UPDATE CO_Recebimento SET Data_Emissao_NF_Receb = '2015-03-05 00:00:00' WHERE ID_Recebimento IN (5800, 5900, 5901);"
            "INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Terceiro, Documento_Numero, Data_de_Emissao,"
            " ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES ")
                            + QString::fromLatin1(lancamentos));
    }

    // The month em2015 moves the bills to; abrir alone would leave the period in November 2026.
    SpedVerificacao gerarMarco2015()
    {
        auto w = abrir();
        w->edtPeriodo_Inicial->setDate(QDate(2015, 3, 1));
        w->edtPeriodo_Final->setDate(QDate(2015, 3, 31));
        return gerar(w.get());
    }
};

TEST_F(Servicos, ElectricityBill_TheBaseWithTwoDigits_TheConnectionFromLayout003_ItsSummaries)
{
    auto w = abrir();
    SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The base is written as 07,50, with at least two digits before the comma, unlike the other
    // amounts. PIS and COFINS are those of the receipt, 1,10 and 2,20, and the last two fields
    // describe the connection.
    EXPECT_EQ(linhas(v, "C500"), QStringList{"|C500|0|1|11222333000181|06|00|1|||77|18112026|19112026|7,50||7,50|||0,00|07,50|1,35||||1,10|2,20|3|01|"});
    EXPECT_EQ(linhas(v, "C590"), QStringList{"|C590|000|1253|18|7,50|7,50|1,35|0,00|0,00|0,00||"});
    const int c500 = v.registros.indexOf(v.registro("C500"));
    // The bill has one summary line, so two lines after its header the block is closed already.
    EXPECT_EQ(v.registros.value(c500 + 2).value(0), "C990") << "the bills after the goods documents, then the closing";
    QFile::remove(caminho);

    session.server.exec(QStringLiteral("UPDATE LF_Mercadoria SET ICMS_Base = 1234.5 WHERE ID_LF_Mercadoria = 40"));
    w = abrir();
    v = gerar(w.get());
    // The padding is a minimum: a base of 1234.5 keeps all its digits.
    EXPECT_EQ(v.registro("C500").value(18), "1234,50");
}

TEST_F(Servicos, ElectricityAndCommunicationBillsOf2015_ThePisAndCofinsTheAccountingBooked)
{
    // Each bill gets one entry, the energy bill one on the PIS account and the communication bill
    // one on the COFINS account, so a mix-up of bills or accounts would show.
    em2015("(1, 1, 2015, 3, 1, 3502, 77, '2015-03-05 00:00:00', '1.1.5.01', 0.55, 0),"
           " (2, 1, 2015, 3, 1, 3502, 654, '2015-03-05 00:00:00', '1.1.5.02', 3.10, 0)");
    const SpedVerificacao v = gerarMarco2015();
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.registro("0000").value(1), "009");
    // The receipt still has 1.10 and 2.20, but before 2016 the booked 0,55 is written, and 0,00
    // for the COFINS that was not booked.
    EXPECT_EQ(v.registro("C500").mid(23), QStringList({"0,55", "0,00", "3", "01"}));
    // The reverse case: no PIS was booked for this bill and 3,10 of COFINS was.
    EXPECT_EQ(v.registro("D500").mid(20), QStringList({"0,00", "3,10", "", "1"}));
}

TEST_F(Servicos, BlockD_FreightBillsThenCommunicationBills_EachWithItsSummaries)
{
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    QStringList bloco;
    for (const QStringList &l : v.registros)
        if (l.value(0).startsWith('D'))
            bloco << QLatin1Char('|') + l.join(QLatin1Char('|')) + QLatin1Char('|');
    // The base of the freight bill is padded to 03,00 in the same way as that of the energy bill.
    // The closing counts six lines: the opening, two headers, two summaries and itself.
    EXPECT_EQ(bloco, QStringList({"|D001|0|", "|D100|0|1|44555666000181|08|00|1||321||16112026|17112026|||3,00||1|3,00|03,00|0,36||||",
                                  "|D190|000|1352|12|3,00|3,00|0,36|0,00||",
                                  "|D500|0|1|11222333000181|21|00|1||654|10112026|11112026|200,00||200,00|||00,00|200,00|50,00||1,30|6,00||1|",
                                  "|D590|000|1303|25|200,00|200,00|50,00|0,00|0,00|0,00||", "|D990|6|"}));
    EXPECT_EQ(v.registros.indexOf(QStringList({"D001", "0"})), v.registros.indexOf(v.registro("C990")) + 1) << "block D right after C990";
}

TEST_F(Servicos, BlockD_OnlyCommunicationBills_OrNeither)
{
    struct Caso {
        const char *nome, *sql, *d001, *d990;
        int d100, d500;
    };
    // The second case builds on the first: the freight bill has already lost its species, and now
    // the communication bill does. The opening turns to 1 and just two lines are left.
    const Caso casos[] = {
        {"only model 21", "UPDATE LF_Mercadoria SET ID_Especie = NULL WHERE ID_LF_Mercadoria = 41", "0", "4", 0, 1},
        {"neither", "UPDATE LF_Mercadoria SET ID_Especie = NULL WHERE ID_LF_Mercadoria = 42", "1", "2", 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        session.server.exec(QString::fromLatin1(c.sql));
        auto w = abrir();
        const SpedVerificacao v = gerar(w.get());
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        EXPECT_EQ(v.registro("D001").value(1), c.d001);
        EXPECT_EQ(v.registro("D990").value(1), c.d990);
        EXPECT_EQ(v.contar("D100"), c.d100);
        EXPECT_EQ(v.contar("D500"), c.d500);
        QFile::remove(caminho);
    }
}

// The checker: block C's summaries and bills and block D of the published layout pass; each
// broken rule is found.
TEST(SpedChecker, SummariesBillsAndBlockD_FieldsPlaceCountsAndParticipants)
{
    // Blocks C and D have six lines each, closings included. The file holds one document of every
    // kind with its summary, so each rule has one place to be broken.
    const QByteArray arquivo = comBlocoC("|C001|0|\r\n"
                                         "|C100|1|0|11222333000181|01|00|1|4953||05112026|05112026|300,01|1|||280,00|1|15,00|5,01|0,00|270,00|"
                                         "43,20|||10,00|9,24|21,28|||\r\n"
                                         "|C190|000|5101|18|300,01|270,00|43,20|0,00|0,00|0,00|10,00||\r\n"
                                         "|C500|0|1|11222333000181|06|00|1|||77|18112026|19112026|7,50||7,50|||0,00|07,50|1,35||||1,10|2,20|3|01|\r\n"
                                         "|C590|000|1253|18|7,50|7,50|1,35|0,00|0,00|0,00||\r\n"
                                         "|C990|6|\r\n"
                                         "|D001|0|\r\n"
                                         "|D100|0|1|11222333000181|08|00|1||321||16112026|17112026|||3,00||1|3,00|03,00|0,36||||\r\n"
                                         "|D190|000|1352|12|3,00|3,00|0,36|0,00||\r\n"
                                         "|D500|0|1|11222333000181|21|00|1||654|10112026|11112026|200,00||200,00|||00,00|200,00|50,00||1,30|6,00||1|\r\n"
                                         "|D590|000|1303|25|200,00|200,00|50,00|0,00|0,00|0,00||\r\n"
                                         "|D990|6|\r\n");
    // The rate 18,125 has three decimals, one too many. A missing pair of fields is reported by
    // the number the layout wants, 26 for the energy bill of this version.
    esperarErros(arquivo, {
                              {"|C190|000|5101|18|", "|C190|000|5101|18,125|", "ALIQ_ICMS até duas decimais"},
                              {"|10,00||\r\n|C500", "|10,00|\r\n|C500", "C190 com 10 campos, o leiaute pede 11"},
                              {"|2,20|3|01|", "|2,20|", "C500 com 24 campos, o leiaute pede 26"},
                              {"|2,20|3|01|", "|2,20|3|16|", "COD_GRUPO_TENSAO"},
                              {"|C500|0|1|11222333000181|", "|C500|0|1|99888777000166|", "COD_PART 99888777000166 sem 0150"},
                              {"|D100|0|1|11222333000181|", "|D100|0|1|99888777000166|", "COD_PART 99888777000166 sem 0150"},
                              {"|D500|0|1|11222333000181|", "|D500|0|1|99888777000166|", "COD_PART 99888777000166 sem 0150"},
                              {"|D100|0|1|11222333000181|08|", "|D100|0|1|11222333000181|21|", "COD_MOD 21"},
                              {"|16112026|17112026|", "|16112026|1711202|", "datas DDMMAAAA"},
                              {"|3,00||1|3,00|", "|3,00||5|3,00|", "IND_FRT"},
                              {"|200,00||200,00|||", "|200,00||200|||", "valores com duas decimais"},
                              {"|6,00||1|", "|6,00||7|", "TP_ASSINANTE"},
                              {"|D990|6|", "|D990|5|", "D990: 5 linhas, o bloco tem 6"},
                              {"|C990|6|", "|C990|7|", "C990: 7 linhas, o bloco tem 6"},
                              {"|D001|0|", "|D001|1|", "IND_MOV 1 com 4 registros"},
                          });
    // A summary under the block's opening and a communication bill's summary under a freight bill.
    QByteArray fora = arquivo;
    // The summary of goods now stands under an energy bill, whose own summary is another register;
    // the block's line count is unchanged.
    fora.replace("|C590|000|1253|", "|C190|000|1253|");
    EXPECT_TRUE(verificarEfdIcmsIpi(fora).texto().contains("C190 sem o registro pai C100")) << verificarEfdIcmsIpi(fora).texto().toStdString();
    fora = arquivo;
    // The replacement has the number of fields a D590 needs, so its place under a freight bill is
    // what the checker objects to.
    fora.replace("|D190|000|1352|12|3,00|3,00|0,36|0,00||", "|D590|000|1352|12|3,00|3,00|0,36|0,00|0,00|0,00||");
    EXPECT_TRUE(verificarEfdIcmsIpi(fora).texto().contains("D590 sem o registro pai D500")) << verificarEfdIcmsIpi(fora).texto().toStdString();
}

} // namespace

namespace {

// ---- Blocks H, K, 1 and 9

// To the snapshot of 01/10/2026 (the customer's lot 500 in the company's hands): own goods in the
// warehouse (lot 602, and lot 603 without balance) and at Aços Zavov for processing (lot 601);
// the company's stock account.
const QString kInventarioFixture = QStringLiteral(R"(
UPDATE CT_Parametro SET ID_CContabil_Estoque = '1.1.3.01';
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote) VALUES (1, 'A', 601, 3001), (1, 'A', 602, 3001), (1, 'A', 603, 3001);
INSERT INTO Vandrelux_DW.DW_Estoque (ID_Empresa, ID_Produto, Serie_Lote, ID_Lote, ID_Terceiro, Data_do_Estoque, Saldo_Atual_Lote,
  Valor_Atual_Lote, Valor_Atual_Lote_Mat_Terceiros) VALUES
  (1, 7, 'A', 601, 3502, '2026-10-01 00:00:00', 2.000, 8000.00, 0), (1, 7, 'A', 602, 3001, '2026-10-01 00:00:00', 3.000, 9000.00, 0),
  (1, 7, 'A', 603, 3001, '2026-10-01 00:00:00', 0, 0, 0);
)");

// Three holders in one snapshot: the company's goods in its own hands, its goods at supplier 3502,
// and the customer's lot of the base fixture in the company's hands.
class Inventario : public Escrituracao {
protected:
    Inventario() { session.server.exec(kInventarioFixture); }

    // The whole file of the period, the inventory detailed or not; the checker's reading.
    SpedVerificacao arquivo(const QDate &inicio, const QString &detalhe = QStringLiteral("Sim"))
    {
        // Removed first, because the tests call this more than once and every run should start
        // without a file.
        QFile::remove(caminho);
        // The reason belongs to a detailed inventory, so it is chosen only together with "Sim".
        auto w = abrir(detalhe, detalhe == QLatin1String("Sim") ? QStringLiteral("01 - No Final do Período") : QString());
        w->edtPeriodo_Inicial->setDate(inicio);
        w->edtPeriodo_Final->setDate(inicio.addMonths(1).addDays(-1));
        return gerar(w.get());
    }

    // Puts the snapshot's rows on another date.
    void snapshot(const char *data)
    {
        // Moves every row of the snapshot table, which leaves no second snapshot to fall back on.
        session.server.exec(QStringLiteral("UPDATE Vandrelux_DW.DW_Estoque SET Data_do_Estoque = '%1 00:00:00'").arg(QString::fromLatin1(data)));
    }
};

TEST_F(Inventario, ByOwnerAndHolder_TheThirdPartiesValuesForTheirGoods_ALotWithoutBalanceOutOfTheUnitValue)
{
    const SpedVerificacao v = arquivo(QDate(2026, 11, 1));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(linhas(v, "H001"), QStringList{"|H001|0|"});
    // 9000,00 + 8000,00 + 51250,00 = 68250,00. The date is the day before the snapshot of
    // 01/10/2026.
    EXPECT_EQ(linhas(v, "H005"), QStringList{"|H005|30092026|68250,00|01|"});
    const QString produto = Arquivo_SPED::Codigo_Produto(7, QDate(2026, 11, 1));
    // The unit value is value by quantity: 9000 / 3 = 3000,00 with the empty lot 603 in the same
    // group, 8000 / 2 = 4000,00 and 51250 / 12,5 = 4100,00. The last one uses the column for third
    // parties' material, as the ordinary value of that lot is 0.
    EXPECT_EQ(linhas(v, "H010"), QStringList({"|H010|" + produto + "|TON|3,000|3000,00|9000,00|0||Bobina SAE 1008|1.1.3.01|9000,00|",
                                              "|H010|" + produto + "|TON|2,000|4000,00|8000,00|1|11222333000181|Bobina SAE 1008|1.1.3.01|8000,00|",
                                              "|H010|" + produto + "|TON|12,500|4100,00|51250,00|2|44555666000181|Bobina SAE 1008|1.1.3.01|51250,00|"}));
    EXPECT_EQ(linhas(v, "H990"), QStringList{"|H990|6|"});
}

TEST_F(Inventario, NotDetailed_OnlyOpeningAndClosing_DetailedWithoutSnapshot_AZeroInventory)
{
    // Without details the block says it is empty with 1 and closes with two lines, although the
    // snapshot is there.
    SpedVerificacao v = arquivo(QDate(2026, 11, 1), QStringLiteral("Não"));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(linhas(v, "H001") + linhas(v, "H990"), QStringList({"|H001|1|", "|H990|2|"}));
    EXPECT_EQ(v.contar("H005") + v.contar("H010"), 0);
    // The period looks for the snapshot of 01/10, which no longer exists. A detailed inventory is
    // still declared, with a total of 0,00 and no items.
    snapshot("2026-09-01");
    v = arquivo(QDate(2026, 11, 1));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(linhas(v, "H005"), QStringList{"|H005|30092026|0,00|01|"});
    EXPECT_EQ(v.contar("H010"), 0);
}

TEST_F(Inventario, TheSnapshotOfTheMonthBefore_TheInventoryOfItsEve_TheItemsValueForIncomeTaxFrom2015)
{
    // The years of all cases are registered at once, as the loop runs on one server.
    session.server.exec(QStringLiteral("INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2014, 'S'), (2015, 'S'), (2016, 'S')"));
    struct Caso {
        QDate inicio;
        const char *snapshot, *dtInv;
        int campos; // of H010 after REG
    };
    // A period starting on 01/02/2016 reads the snapshot of 01/01/2016 and states the 31/12/2015.
    // One starting in January has to go back into the year before. The extra field of the item
    // line is there for 2015 and 2016 and not for 2014.
    const Caso casos[] = {{QDate(2016, 2, 1), "2016-01-01", "31122015", 10},
                          {QDate(2016, 1, 1), "2015-12-01", "30112015", 10},
                          {QDate(2015, 3, 1), "2015-02-01", "31012015", 10},
                          {QDate(2014, 3, 1), "2014-02-01", "31012014", 9}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dtInv);
        snapshot(c.snapshot);
        const SpedVerificacao v = arquivo(c.inicio);
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        EXPECT_EQ(v.registro("H005").value(1), c.dtInv);
        ASSERT_EQ(v.contar("H010"), 3);
        // One is taken off because the list includes the register name.
        EXPECT_EQ(v.registro("H010").size() - 1, c.campos);
        if (c.campos == 10) {
            EXPECT_EQ(v.registro("H010", 2).value(10), v.registro("H010", 2).value(5)) << "VL_ITEM_IR is VL_ITEM";
        }
    }
}

TEST_F(Inventario, BlocksKAnd1_ByLayout)
{
    session.server.exec(QStringLiteral("INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2012, 'S'), (2015, 'S')"));
    struct Caso {
        QDate inicio;
        const char *versao, *blocos; // the lines of blocks K and 1
    };
    // Block K exists from 2016's layout on, so for 2015 the file goes to block 1 directly. In
    // January 2012 block 1 has no 1010 yet and is opened as empty; by July it has, with nine
    // answers N.
    const Caso casos[] = {
        {QDate(2026, 11, 1), "010", "|K001|1| |K990|2| |1001|0| |1010|N|N|N|N|N|N|N|N|N| |1990|3|"},
        {QDate(2015, 3, 1), "009", "|1001|0| |1010|N|N|N|N|N|N|N|N|N| |1990|3|"},
        {QDate(2012, 7, 1), "006", "|1001|0| |1010|N|N|N|N|N|N|N|N|N| |1990|3|"},
        {QDate(2012, 1, 1), "005", "|1001|1| |1990|2|"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.versao);
        const SpedVerificacao v = arquivo(c.inicio, QStringLiteral("Não"));
        EXPECT_TRUE(v.ok()) << v.texto().toStdString();
        EXPECT_EQ(v.registro("0000").value(1), c.versao);
        QStringList blocos;
        // Collects the registers in a fixed order by name, so the comparison is about their
        // contents and presence, not about their place in the file.
        for (const char *reg : {"K001", "K990", "1001", "1010", "1990"})
            blocos << linhas(v, QString::fromLatin1(reg));
        EXPECT_EQ(blocos.join(' '), c.blocos);
    }
}

// The 9900 lines of a file: the register and its count.
QStringList contagens(const SpedVerificacao &v)
{
    // A short form of the count lines in the order of the file, such as 0000=1, which lets a test
    // check both a count and a position.
    QStringList r;
    for (const QStringList &l : v.registros)
        if (l.value(0) == "9900")
            r << l.value(1) + "=" + l.value(2);
    return r;
}

TEST_F(Inventario, RegisterCounts_InTheLayoutsOrderByTheirGates_AWrittenRegisterAlwaysCounted)
{
    SpedVerificacao v = arquivo(QDate(2026, 11, 1));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    QStringList c = contagens(v);
    EXPECT_EQ(c.mid(0, 5), QStringList({"0000=1", "0001=1", "0005=1", "0015=1", "0100=1"}));
    // Registers the layout knows but the file does not use are counted with 0 as long as their
    // gate is open; registers with lines have their real count.
    EXPECT_TRUE(c.contains("C500=0") && c.contains("C113=0") && c.contains("G001=1") && c.contains("E300=1") && c.contains("K001=1"));
    EXPECT_EQ(c.indexOf("0450=0"), c.indexOf("0600=0") + 1) << "0450 and 0460 after 0500 and 0600";
    // The line about 9900 counts all lines of its kind, itself included, so its value equals the
    // size of the list.
    EXPECT_EQ(c.mid(c.size() - 4), QStringList({"9001=1", "9900=" + QString::number(c.size()), "9990=1", "9999=1"}));
    EXPECT_EQ(v.registro("9990").value(1), QString::number(c.size() + 3));
    EXPECT_EQ(v.registro("9999").value(1), QString::number(v.registros.size()));

    // 2015 (layout 009): the other state's assessment gives 0015, which gets its line although
    // its gate is closed; E300 to E316, K and C101 none.
    session.server.exec(QStringLiteral("INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2015, 'S');"
                                       " UPDATE LF_Apuracao SET Ano = 2015, Mes = 3"));
    v = arquivo(QDate(2015, 3, 1), QStringLiteral("Não"));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // Read again from the second file; the list of the first one would still show the registers of
    // layout 010.
    c = contagens(v);
    EXPECT_TRUE(c.contains("0015=1")) << c.join(' ').toStdString();
    EXPECT_TRUE(c.contains("1010=1"));
    for (const char *reg : {"C101", "E300", "E310", "E311", "E312", "E313", "E316", "K001", "K990"})
        EXPECT_FALSE(c.join(' ').contains(QString::fromLatin1(reg) + "=")) << reg;
    // Without the assessment no 0015 is written, and as its gate is closed for 2015 it also gets
    // no line with 0. The 1 seen before came from the record itself.
    session.server.exec(QStringLiteral("DELETE FROM LF_Apuracao WHERE ID_Tipo_Apuracao = 3"));
    v = arquivo(QDate(2015, 3, 1), QStringLiteral("Não"));
    EXPECT_FALSE(contagens(v).join(' ').contains("0015=")) << "no other state's assessment, no 0015 and no line";
}

// The inventory's selects give the same rows on PostgreSQL, the lot without balance included.
TEST_F(Inventario, Selects_SameRowsOnPostgreSQL)
{
    // Kept for the rest of the program, so the start of the server is paid for once.
    static vx::test::PgCluster cluster;
    if (!cluster.isRunning() && !cluster.start()) {
        if (vx::test::PgCluster::required())
            FAIL() << "PostgreSQL indisponível: " << cluster.error().toStdString();
        GTEST_SKIP() << "PostgreSQL indisponível";
    }
    // Block H needs just the base fixture and the inventory rows; the session and the right come
    // with the server object.
    Servidor_PostgreSQL pg(cluster, {kEfdFixture, kInventarioFixture});
    const QDate estoque(2026, 10, 1);
    // The totals give one row, the items three, one for each holder although there are four lots:
    // the lot without a balance is merged into the group of the company's own goods.
    const struct {
        QString sql;
        int linhas;
    } selects[] = {{TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Totais_Inventario(1, estoque), 1},
                   {TfrmLF_Escrituracao_Fiscal_Digital::Sentenca_Itens_Inventario(1, estoque, Arquivo_SPED::Zeros_a_Esquerda_Produto(estoque)), 3}};
    for (const auto &s : selects) {
        const QStringList sqlite = Linhas_do_Select(&session.server.connection(), "SLF", "dspLF_Mercadoria", s.sql);
        EXPECT_EQ(sqlite.size(), s.linhas) << s.sql.toStdString();
        EXPECT_EQ(Linhas_do_Select(&pg.conexao, "SLF", "dspLF_Mercadoria", s.sql), sqlite) << s.sql.toStdString();
    }
}

// A register with a closed gate is listed with a minus in front. It stays in the list because a
// record written all the same must still be counted at its place.
TEST(Registros_Bloco_9, TheGatesByLayoutAndYear)
{
    // Arguments are layout version and year. For 009 in 2015 the gates of 0015, C101, the rate
    // difference and block K are closed, while 1010, the assets and block G are open.
    const QStringList v2015 = TfrmLF_Escrituracao_Fiscal_Digital::Registros_Bloco_9(9, 2015);
    for (const char *fechado : {"-0015", "-C101", "-E300", "-E316", "-K001", "-K990"})
        EXPECT_TRUE(v2015.contains(QString::fromLatin1(fechado))) << fechado;
    EXPECT_TRUE(v2015.contains("1010") && v2015.contains("0300") && v2015.contains("G990"));
    // In 2012 under version 005 the assets are open already and 1010 is not.
    const QStringList v2012 = TfrmLF_Escrituracao_Fiscal_Digital::Registros_Bloco_9(5, 2012);
    EXPECT_TRUE(v2012.contains("-1010") && v2012.contains("0300"));
    // Version 003 also closes the assets, the cost centres and block G.
    const QStringList v2010 = TfrmLF_Escrituracao_Fiscal_Digital::Registros_Bloco_9(3, 2010);
    EXPECT_TRUE(v2010.contains("-0300") && v2010.contains("-0600") && v2010.contains("-G001"));
    // From 010 in 2016 no gate is closed, so no entry begins with a minus.
    EXPECT_EQ(TfrmLF_Escrituracao_Fiscal_Digital::Registros_Bloco_9(10, 2016).filter(QRegularExpression("^-")), QStringList{});
}

// The checker on whole files: a register without its 9900 line, a wrong count, 9990 and 9999.
TEST(SpedChecker, WholeFile_EachRegisterCountedOnce_TheTotalsAndTheLastLine)
{
    const QByteArray arquivo = "|0000|010|0|01012016|31012016|EMPRESA TESTE LTDA|12345678000195||SP|110042490114|3548708|||A|0|\r\n"
                               "|0001|1|\r\n|0990|3|\r\n|H001|1|\r\n|H990|2|\r\n|1001|0|\r\n|1010|N|N|N|N|N|N|N|N|N|\r\n|1990|3|\r\n|9001|0|\r\n"
                               "|9900|0000|1|\r\n|9900|0001|1|\r\n|9900|0990|1|\r\n|9900|H001|1|\r\n|9900|H990|1|\r\n|9900|1001|1|\r\n"
                               "|9900|1010|1|\r\n|9900|1990|1|\r\n|9900|C500|0|\r\n|9900|9001|1|\r\n|9900|9900|13|\r\n|9900|9990|1|\r\n|9900|9999|1|\r\n"
                               "|9990|16|\r\n|9999|24|\r\n";
    // A register without a count line is reported with -1, which tells it apart from a line that
    // says 0.
    esperarErros(arquivo, {
                              {"|9900|1010|1|\r\n", "", "9900 de 1010: -1, o arquivo tem 1"},
                              {"|9900|H990|1|", "|9900|H990|2|", "9900 de H990: 2, o arquivo tem 1"},
                              {"|9900|C500|0|", "|9900|C500|1|", "9900 de C500 sem registros no arquivo"},
                              {"|9990|16|", "|9990|15|", "9990 não é o número de linhas 9900 mais 3"},
                              {"|9999|24|", "|9999|25|", "9999 não confere com as linhas do arquivo"},
                              {"|1010|N|N|N|N|N|N|N|N|N|", "|1010|N|N|N|N|N|N|N|N|X|", "respostas S ou N"},
                              {"|H990|2|", "|H990|3|", "H990: 3 linhas, o bloco tem 2"},
                          });
    // A repeated opening after 9999 is enough: whatever follows the total, it is no longer the
    // last line.
    QByteArray depois = arquivo;
    depois.append("|9001|0|\r\n");
    EXPECT_TRUE(verificarEfdIcmsIpi(depois).texto().contains("o último registro deve ser 9999")) << verificarEfdIcmsIpi(depois).texto().toStdString();
}

} // namespace

namespace {

// ---- Block G: the CIAP register

// Company 1's CIAP month of November 2026: the summary with an index of nine decimals; the press's
// opening balance ("SI", its other credits and an invoice row that lists nothing) and its
// acquisition ("IM") documented by invoice 1/123 of October (an NF-e to the natural person, its
// first item of product 7) and by receipt 5601 (series "001", product 7).
const QString kBlocoGFixture = QStringLiteral(R"(
INSERT INTO PG_Especie (ID_Especie, Descricao_Resu_Especie, Descricao_Especie, Codigo_do_Modelo) VALUES (12, 'NF-e', 'Nota Fiscal Eletrônica', '55');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, ID_Status_Faturamento, Data_Emissao_NF_Fat,
  Nota_Fiscal_de_Entrada, Chave_Acesso_NFE) VALUES
  (1, 123, 1, 3002, 12, 3, '2026-10-20 10:00:00', 'N', '35261012345678000195550010000001231000001236');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat) VALUES
  (1, 123, 2, 1, 7), (1, 123, 3, 1, NULL);
UPDATE CO_Recebimento SET Serie_Nota_Fiscal_Receb = '001', Nota_Fiscal_Receb = 45601, Data_Emissao_NF_Receb = '2026-11-25 00:00:00',
  ID_Especie = 12, Chave_Acesso_NFE_Recebimento = '35261111222333000181550010000456011000456010' WHERE ID_Recebimento = 5601;
UPDATE CO_Recebimento_Item SET ID_Produto = 7 WHERE ID_Recebimento = 5601;
INSERT INTO LF_CIAP (ID_Empresa, Ano, Mes, Saldo_Inicial_ICMS, Total_Parcelas_ICMS, Total_Saidas_Trib_e_Exportacao, Total_Saidas,
  Indice_Participacao_Saidas, ICMS_a_ser_Apropriado, Outros_Creditos_a_ser_Apropriado) VALUES
  (1, 2026, 11, 43200.00, 1150.00, 14250.00, 15700.00, 0.123456789, 1043.79, 108.92);
INSERT INTO LF_CIAP_Movto (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, Data_Movto, Valor_ICMS_Operacao_Propria,
  Valor_ICMS_Subst_Tributaria, Valor_ICMS_Sobre_Frete_CT, Valor_ICMS_Diferencial_Aliquota, Numero_Parcela_do_ICMS,
  Valor_Parcela_ICMS_Apropriacao) VALUES
  (1, 2026, 11, 'PRENSA Ê 250', 'SI', '2026-11-01 00:00:00', 43200.00, 0, 0, 0, 2, 900.00),
  (1, 2026, 11, 'PRENSA Ê 250', 'IM', '2026-11-24 00:00:00', 12000.00, 100.00, 50.00, 0, 1, 250.00);
INSERT INTO LF_CIAP_Outros_Creditos (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, Numero_Parcela_do_ICMS,
  Valor_Parcela_ICMS_Apropriacao, Total_Saidas_Trib_e_Exportacao, Total_Saidas, Indice_Participacao_Saidas,
  Outros_Creditos_a_ser_Apropriado) VALUES (1, 2026, 11, 'PRENSA Ê 250', 'SI', 2, 120.00, 14250.00, 15700.00, 0.123456789, 108.92);
INSERT INTO LF_CIAP_Movto_Item (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, ID_CIAP_Movto_Item, ID_Serie, ID_Nota_Fiscal,
  ID_Recebimento) VALUES
  (1, 2026, 11, 'PRENSA Ê 250', 'SI', 1, 1, 123, NULL),
  (1, 2026, 11, 'PRENSA Ê 250', 'IM', 1, 1, 123, NULL), (1, 2026, 11, 'PRENSA Ê 250', 'IM', 2, NULL, NULL, 5601);
)");

// Adds the CIAP month to the base fixture. The two assets' documents are an invoice of October and
// receipt 5601, so the dates in the block are not all those of the period.
class BlocoG : public Escrituracao {
protected:
    BlocoG() { session.server.exec(kBlocoGFixture); }

    // The lines of block G as text and in file order, for comparing the block as a whole.
    static QStringList bloco_G(const SpedVerificacao &v)
    {
        QStringList r;
        for (const QStringList &l : v.registros)
            if (l.value(0).startsWith('G'))
                r << QLatin1Char('|') + l.join(QLatin1Char('|')) + QLatin1Char('|');
        return r;
    }
};

TEST_F(BlocoG, TheMonthsRegister_SummaryMovementsOtherCreditsAndDocuments_PassTheChecker)
{
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // Both documents lead to product 7, and its code has to be the one block 0 uses for the same
    // period.
    const QString item = Arquivo_SPED::Codigo_Produto(7, QDate(2026, 11, 1));
    // IM comes before SI, by type and not by date, and each movement is followed by its own
    // details. The index 0.123456789 is rounded to 0,12345679. The opening balance has an invoice
    // in the data but lists none, and the first item of invoice 123 with a product is written as
    // number 1. The accent of the asset is dropped.
    EXPECT_EQ(bloco_G(v), QStringList({
                              "|G001|0|",
                              "|G110|01112026|30112026|43200,00|1150,00|14250,00|15700,00|0,12345679|1043,79|108,92|",
                              "|G125|PRENSA E 250|24112026|IM|12000,00|100,00|50,00|0,00|1|250,00|",
                              "|G130|0|12345678909|55|1|123|35261012345678000195550010000001231000001236|20102026|",
                              "|G140|1|" + item + "|",
                              "|G130|1|11222333000181|55|1|45601|35261111222333000181550010000456011000456010|25112026|",
                              "|G140|1|" + item + "|",
                              "|G125|PRENSA E 250|01112026|SI|43200,00|0,00|0,00|0,00|2|900,00|",
                              "|G126|01112026|30112026|2|120,00|14250,00|15700,00|0,12345679|108,92|",
                              "|G990|10|",
                          }));
    // Between blocks E and H, and counted in block 9.
    const int g001 = int(v.registros.indexOf(v.registro("G001")));
    EXPECT_EQ(v.registros.value(g001 - 1).value(0), "E990");
    // The block has ten lines, so the tenth line after its opening is that of block H.
    EXPECT_EQ(v.registros.value(g001 + 10).value(0), "H001");
    QStringList contagens;
    for (const QStringList &l : v.registros)
        if (l.value(0) == "9900" && l.value(1).startsWith('G'))
            contagens << l.value(1) + "=" + l.value(2);
    // Block 9 counts each register of the block, and the sum of the counts is the 10 of the
    // closing line.
    EXPECT_EQ(contagens, QStringList({"G001=1", "G110=1", "G125=2", "G126=1", "G130=2", "G140=2", "G990=1"}));
}

TEST_F(BlocoG, WithoutTheMonthsSummary_OpeningOneAndTheMovementsWithoutG110)
{
    // Takes away the summary but leaves the movements, which still have to appear. The opening
    // then says 1, and the closing is one lower because G110 is absent.
    session.server.exec(QStringLiteral("DELETE FROM LF_CIAP"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    const QStringList g = bloco_G(v);
    ASSERT_FALSE(g.isEmpty());
    EXPECT_EQ(g.first(), "|G001|1|");
    EXPECT_EQ(v.contar("G110"), 0);
    EXPECT_EQ(v.contar("G125"), 2);
    EXPECT_EQ(g.last(), "|G990|9|");
}

TEST_F(BlocoG, BelowLayout004_NoBlockG_TheFileGoesFromE990ToH001)
{
    // 2010 has layout 003 and 2011 has 004, the two sides of the limit; the same data is moved
    // from one year to the other.
    for (const int ano : {2010, 2011}) {
        SCOPED_TRACE(ano);
        const QDate inicio(ano, 11, 1);
        const QString dia = inicio.addDays(4).toString(QStringLiteral("''yyyy-MM-dd 10:00:00''"));
        session.server.exec(QStringLiteral("DELETE FROM LF_Apuracao; INSERT INTO CT_Ano (Ano, Disponivel) SELECT %1, 'S' WHERE NOT EXISTS"
                                           " (SELECT 1 FROM CT_Ano WHERE Ano = %1);"
                                           "UPDATE LF_Mercadoria SET Data_de_Emissao = %2, Data_de_Entrada_ou_Saida = %2;"
                                           "UPDATE LF_CIAP SET Ano = %1; UPDATE LF_CIAP_Movto SET Ano = %1;")
                                .arg(ano)
                                .arg(dia));
        auto w = abrir();
        w->edtPeriodo_Inicial->setDate(inicio);
        w->edtPeriodo_Final->setDate(inicio.addMonths(1).addDays(-1));
        const SpedVerificacao v = gerar(w.get());
        // The opening of block H is the fixed point: the line before it shows whether block G was
        // written.
        const int h001 = int(v.registros.indexOf(v.registro("H001")));
        if (ano == 2010) {
            EXPECT_EQ(v.registro("0000").value(1), "003");
            EXPECT_TRUE(bloco_G(v).isEmpty());
            EXPECT_EQ(v.registros.value(h001 - 1).value(0), "E990");
        } else {
            EXPECT_EQ(v.registro("0000").value(1), "004");
            EXPECT_EQ(v.contar("G125"), 2);
            EXPECT_EQ(v.registros.value(h001 - 1).value(0), "G990");
        }
        QFile::remove(caminho);
    }
}

// A document's supplier the month's book does not name is listed in 0150 all the same.
TEST_F(BlocoG, ADocumentsParticipant_IsListedInBlockZero)
{
    // A receipt of third party 3600 becomes a third document of the acquisition. It is dated
    // October and has no book row in November, so nothing else in the file would bring its
    // participant into block 0.
    session.server.exec(QStringLiteral(
        "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,"
        " ID_Especie) VALUES (5700, 1, 3600, '2', 777, '2026-10-10 00:00:00', 12);"
        "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, Codigo_Unidade) VALUES (5700, 1, 7, 'TON');"
        "INSERT INTO LF_CIAP_Movto_Item (ID_Empresa, Ano, Mes, Codigo_do_Bem, ID_CIAP_Tipo_Movto, ID_CIAP_Movto_Item, ID_Recebimento)"
        " VALUES (1, 2026, 11, 'PRENSA Ê 250', 'IM', 3, 5700)"));
    auto w = abrir();
    const SpedVerificacao v = gerar(w.get());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar("G130"), 3);
    // The receipt has no access key in the data, so that field stays empty.
    EXPECT_TRUE(linhas(v, "G130").contains("|G130|1|44555666000181|55|2|777||10102026|")) << linhas(v, "G130").join('\n').toStdString();
    // Exactly one line: the participant must be added, and not twice.
    EXPECT_EQ(linhas(v, "0150").filter("|44555666000181|").size(), 1);
}

// Tests the functions of the block without a window or a server.
TEST(Bloco_G_EFD, SeriesInPlainDigits_OtherSeriesAsStoredTrimmed_AssetsAndTypesQuoted)
{
    // Leading zeros and blanks are removed from a numeric series, so it equals the series of the
    // same document elsewhere in the file. One with letters is trimmed only, and an empty one
    // stays empty.
    EXPECT_EQ(Serie_G130("001"), "1");
    EXPECT_EQ(Serie_G130(" 4 "), "4");
    EXPECT_EQ(Serie_G130(" A1 "), "A1");
    EXPECT_EQ(Serie_G130(""), "");
    // Asset codes are typed by the user and may contain a quote; it has to be doubled, or the
    // statement would end inside the name.
    const QString sql = Sentenca_Documentos_CIAP_EFD(1, QDate(2026, 11, 1), "O'Brien 1", "IM", "000");
    EXPECT_TRUE(sql.contains("I.Codigo_do_Bem = 'O''Brien 1'")) << sql.toStdString();
    // The same for the type: the quote of S' is doubled and the literal closed, which gives three
    // quotes in a row.
    EXPECT_TRUE(Sentenca_Outros_Creditos_CIAP_EFD(1, QDate(2026, 11, 1), "O'Brien 1", "S'").contains("O.ID_CIAP_Tipo_Movto = 'S'''"));
}

// The checker on block G: each broken rule of the published layout is named.
TEST_F(BlocoG, TheChecker_FindsEachBrokenRuleOfBlockG)
{
    auto w = abrir();
    // The result is not used, as esperarErros runs the checker on the unchanged file first. Using
    // the window's own file here also ties the rules to what it really writes.
    gerar(w.get());
    const QByteArray arquivo = lerArquivo(caminho);
    // The replacements rely on the exact amounts and dates of the block G fixture. If those
    // change, the search text is no longer found and the case fails, because the file stays valid.
    esperarErros(arquivo, {
                              {"|0,12345679|1043,79|", "|0,1234568|1043,79|", "IND_PER_SAI com oito decimais"},
                              {"|24112026|IM|", "|24112026|XX|", "TIPO_MOV XX"},
                              {"|G125|PRENSA E 250|24112026|", "|G125|PRENSA X|24112026|", "COD_IND_BEM PRENSA X sem 0300"},
                              {"|G130|0|12345678909|55|", "|G130|2|12345678909|55|", "IND_EMIT 0 ou 1"},
                              {"|G990|10|", "|G990|9|", "G990: 9 linhas, o bloco tem 10"},
                              {"|G126|01112026|30112026|2|120,00|", "|G126|01112026|30112026|2|120,00|X|", "G126 com 9 campos, o leiaute pede 8"},
                          });
}

} // namespace

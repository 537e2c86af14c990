// The STM400 reader: slices and implied decimals, the certificate carried from I01 to its
// volumes, certificate-level records into the volumes before them, the rows with a lot left
// alone, a file refused whole for a bad number, and the name a read file takes.

#include "client/quality/Leitura_STM400.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/ClientDataSet.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/CommandContext.h"
#include "server/core/Database.h"
#include "server/core/InProcessConnection.h"
#include "server/core/ServerCore.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

using namespace vx::test;

namespace {

// A record with its fields written at their 1-based columns.
QString registro(const char *tipo, std::initializer_list<std::pair<int, QString>> campos)
{
    // Each field is placed by padding the record with blanks up to its column and then overwriting
    // from there. With I01, the text 00123 at column 4 follows the type directly and fills columns
    // 4 to 8; a field at column 15 then adds six blanks first. A field that overlaps an earlier
    // one replaces those characters.
    QString s = QString::fromLatin1(tipo);
    for (const auto &[coluna, texto] : campos) {
        if (s.size() < coluna - 1)
            s += QString(coluna - 1 - s.size(), QLatin1Char(' '));
        s = s.left(coluna - 1) + texto + s.mid(coluna - 1 + texto.size());
    }
    return s;
}

// A valid I01 header: order 123, item 1, certificate 4567, invoice 890 and, by default, the date
// 2016-01-05 written as 160105. Tests pass another date to make the header invalid.
QString cabecalho(const QString &data = QStringLiteral("160105"))
{
    return registro("I01", {{4, "00123"}, {15, "01"}, {57, "0004567"}, {64, "000890"}, {70, data}});
}

// An I04 volume record with reduction rate 12, heat AB1234, its complement X at column 90 and a
// weight of 1500 unless the test gives another.
QString volume(const QString &numero, const QString &peso = QStringLiteral("01500"))
{
    return registro("I04", {{4, numero}, {22, "00012"}, {30, "AB1234"}, {36, peso}, {90, "X"}});
}

QByteArray arquivo(const QStringList &linhas, bool quebraFinal = true)
{
    // Latin-1 and Windows-1252 agree on the accented letters used in these tests, so toLatin1
    // yields the bytes the reader expects. Without quebraFinal the last record ends at the end of
    // the file with no line break.
    return (linhas.join(QStringLiteral("\r\n")) + (quebraFinal ? QStringLiteral("\r\n") : QString())).toLatin1();
}

// Returns the value the reader produced for a column, or nullptr when it produced none, which is
// how a test sees that a column is left unchanged. The pointer refers into the record and is valid
// only while that record lives.
const Valor_STM400 *valor(const Registro_STM400 &r, const QString &coluna)
{
    for (const Valor_STM400 &v : r.Valores)
        if (v.Coluna == coluna)
            return &v;
    return nullptr;
}

struct CasoDecimal {
    const char *tipo;
    int coluna;
    const char *fatia;
    const char *campo;
    const char *esperado; // nullptr: the column is left unchanged
};

class DecimaisSTM400 : public testing::TestWithParam<CasoDecimal> {};

TEST_P(DecimaisSTM400, ImpliedDecimalsAreExact)
{
    const CasoDecimal &c = GetParam();
    const QString linha = registro(c.tipo, {{c.coluna, QString::fromLatin1(c.fatia)}});
    const Arquivo_STM400 a = Ler_Texto_STM400(arquivo({cabecalho(), linha}), QStringLiteral("a.txt"), 2026);
    // The header yields no record of its own; it only supplies the certificate data, so the one
    // entry is the line under test.
    ASSERT_EQ(a.Registros.size(), 1u);
    const Valor_STM400 *v = valor(a.Registros[0], QString::fromLatin1(c.campo));
    if (!c.esperado) {
        EXPECT_EQ(v, nullptr);
        return;
    }
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Numero, vx::Decimal::fromString(QString::fromLatin1(c.esperado)));
    // The expected text fixes the scale as well as the value: 0.150 requires three decimals, so a
    // result of 0.15 would pass the comparison above only by value and fail here.
    EXPECT_EQ(v->Numero.scale(), QString::fromLatin1(c.esperado).section(QLatin1Char('.'), 1).size());
}

// The number of implied decimals depends on the field: 0000015 with two gives 0.15, 0001500 with
// six gives 0.001500, and 0001200 with twelve gives 0.000000001200. The last three cases give no
// value: a blank slice, a slice containing a letter, and a record that ends at column 89, before
// the field begins.
INSTANTIATE_TEST_SUITE_P(Campos, DecimaisSTM400,
                         testing::Values(CasoDecimal{"I12", 13, "0000015", "Perc_Carbono_CEletr", "0.15"},
                                         CasoDecimal{"I12", 20, "0000150", "Perc_Silicio_CEletr", "0.150"},
                                         CasoDecimal{"I13", 4, "0000150", "Perc_Molibidenio_CEletr", "0.0150"},
                                         CasoDecimal{"I13", 11, "0001500", "Perc_Estanho_CEletr", "0.001500"},
                                         CasoDecimal{"I13", 18, "0000050", "Perc_Nitrogenio_CEletr", "0.00000050"},
                                         CasoDecimal{"I13", 25, "0001200", "Perc_Hidrogenio_CEletr", "0.000000001200"},
                                         CasoDecimal{"I11", 90, "01234", "Esp_Camada_SupMed_CEletr", "12.34"},
                                         CasoDecimal{"I12", 13, "       ", "Perc_Carbono_CEletr", nullptr},
                                         CasoDecimal{"I12", 13, "00A0001", "Perc_Carbono_CEletr", nullptr},
                                         CasoDecimal{"I12", 90, "", "Perc_Niquel_CEletr", nullptr}));

// A bad number in the header or in an I03 record throws, unlike the bad percentages above, which
// are just skipped. The faulty header comes third, after a valid header and volume, so the
// exception also discards what was already read, and the message counts lines from 1.
TEST(LeituraSTM400, NonNumericHeaderRefusesTheFileNamingTheLine)
{
    const QByteArray texto = arquivo({cabecalho(), volume("000000012"), cabecalho(QStringLiteral("16A105"))});
    try {
        Ler_Texto_STM400(texto, QStringLiteral("cert02.txt"), 2026);
        // Without this the test would pass silently if the reader threw nothing.
        FAIL() << "a non-numeric date was accepted";
    } catch (const Erro_Arquivo_STM400 &e) {
        EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("Arquivo cert02.txt, linha 3: valor não numérico '16A105'"));
    }
    // Here the number at column 85 has a blank between its digits, which is refused too, not read
    // as 70.
    const QByteArray i03 = arquivo({cabecalho(), registro("I03", {{4, "1,50 X 1200"}, {85, "7 0"}, {94, "030"}})});
    EXPECT_THROW(Ler_Texto_STM400(i03, QStringLiteral("c.txt"), 2026), Erro_Arquivo_STM400);
}

TEST(LeituraSTM400, TextIsWindows1252AndTheLastLineCounts)
{
    const QByteArray texto = arquivo({cabecalho(), registro("I02", {{4, QStringLiteral("ESTAMPAGEM PROFUNDA Ç")}, {64, "BQ "}}),
                                      volume("000000012"), registro("TC1", {{4, "000002"}})},
                                     false);
    // Four lines give two records: I01 and I02 only feed the certificate, while I04 and TC1 each
    // add one. The unterminated TC1 at the end must still be read, and the code "BQ " loses its
    // trailing blank.
    const Arquivo_STM400 a = Ler_Texto_STM400(texto, QStringLiteral("a.txt"), 2026);
    ASSERT_EQ(a.Registros.size(), 2u);
    EXPECT_EQ(a.Registros[0].Certificado.Aplicacao, QStringLiteral("ESTAMPAGEM PROFUNDA Ç"));
    EXPECT_EQ(a.Registros[0].Certificado.Codigo_Tipo_Prod, QStringLiteral("BQ"));
    EXPECT_EQ(a.Registros[1].Tipo, QStringLiteral("TC1"));
    EXPECT_EQ(a.Linhas, 4);
}

TEST(LeituraSTM400, ReadFileName)
{
    EXPECT_EQ(Nome_Arquivo_Lido_STM400(QStringLiteral("/dados/stm/cert01.txt")), QStringLiteral("/dados/stm/CERT01.OK"));
    EXPECT_EQ(Nome_Arquivo_Lido_STM400(QStringLiteral("a.txt.Txt")), QStringLiteral("A.OK.OK"));
}

const QString kTransmissor = QStringLiteral("11444777000161");
const QString kReceptor = QStringLiteral("12345678000195");

// Writes read files through the client dataset into a test server and compares the rows stored
// there. Reading is granted to every test; writing needs permitir first.
class GravacaoSTM400 : public RegistroTeste {
protected:
    GravacaoSTM400() : RegistroTeste(QString())
    {
        // The quality menu itself: its windows read the received certificates; none of its items writes them.
        session.server.grant({QStringLiteral("CQ")});
        // One dataset serves all the imports of a test, so a repeated import also goes through a
        // dataset that has been used before.
        cds.bind(session.main().Conexao(), QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado_Receb_Eletr"));
    }

    // Grants the menu item that the write requires. A test that leaves it out gets its records
    // refused.
    void permitir() { session.server.grant({QStringLiteral("CQ_Receb_Eletr_COSIPA")}); }

    Resultado_Gravacao_STM400 importar(const QStringList &linhas)
    {
        return Gravar_Registros_STM400(Ler_Texto_STM400(arquivo(linhas), QStringLiteral("a.txt"), 2026), kTransmissor, kReceptor, cds);
    }

    // Returns the rows as text, columns separated by a bar and rows by a line break, in order of
    // their ids unless told otherwise. Null becomes ~, so a column that was not written can be
    // told from one holding zero or an empty text.
    QString linhas(const QString &colunas, const QString &ordem = QStringLiteral("ID_Certificado_Receb_Eletr"))
    {
        QStringList saida;
        const auto r = session.server.query(QStringLiteral("Select %1 From CQ_Certificado_Receb_Eletr Order By %2").arg(colunas, ordem));
        for (const auto &row : r.rows) {
            QStringList valores;
            for (const auto &v : row)
                valores << (v.isNull() ? QStringLiteral("~") : v.toString());
            saida << valores.join(QLatin1Char('|'));
        }
        return saida.join(QLatin1Char('\n'));
    }

    vx::ClientDataSet cds;
};

// Numeric fields lose their leading zeros, so 0004567 is stored as 4567, and ID_Lote stays null
// because an import assigns no lot.
TEST_F(GravacaoSTM400, HeaderAndVolume_GiveOneRow)
{
    permitir();
    const auto r = importar({cabecalho(), volume("000000012")});
    EXPECT_EQ(r.Recusados, 0);
    EXPECT_EQ(linhas(QStringLiteral("Transmissor_CEletr, Receptor_CEletr, Encomenda_CEletr, Encomenda_Item_CEletr, Numero_CEletr, "
                                    "Nota_Fiscal_CEletr, Numero_Volume_CEletr, Taxa_Reducao_CEletr, Numero_Corrida_Aciaria_CEletr, "
                                    "Peso_Material_CEletr, Compl_NumCorrAciaria_CEletr, ID_Lote")),
              QStringLiteral("11444777000161|12345678000195|123|1|4567|890|12|12|AB1234|1500|X|~"));
    // Compared by its beginning, so a time after the date makes no difference.
    EXPECT_TRUE(servidor(QStringLiteral("Select Data_Emissao_CEletr From CQ_Certificado_Receb_Eletr")).startsWith(QStringLiteral("2016-01-05")));
}

TEST_F(GravacaoSTM400, CertificateRecordsReachOnlyTheVolumesBeforeThem)
{
    permitir();
    // The I05, I12 and TC1 records belong to the certificate and fill volumes 12 and 13, which
    // come before them; volume 14 comes after and keeps nulls. The quantity 3 is what TC1 states,
    // not a count of the volumes. Volume numbers that are all zeros or blank create no row.
    importar({cabecalho(), volume("000000012"), volume("000000013"), registro("I05", {{24, "00310"}, {54, "032"}}),
              registro("I12", {{13, "0000015"}}), registro("TC1", {{4, "000003"}, {16, "004500"}}), volume("000000014"),
              volume("000000000"), volume("         ")});
    EXPECT_EQ(linhas(QStringLiteral("Numero_Volume_CEletr, Vlr_LETracaoAmb1_CEletr, Vlr_AlongTracaoAmb1_CEletr, Qtd_Produtos_CEletr, "
                                    "Peso_Total_Mat_CEletr")),
              QStringLiteral("12|310|32|3|4500\n13|310|32|3|4500\n14|~|~|~|~"));
    // Read from the second volume, to show that the I12 value reached more than the first one.
    EXPECT_DOUBLE_EQ(servidor(QStringLiteral("Select Perc_Carbono_CEletr From CQ_Certificado_Receb_Eletr Where Numero_Volume_CEletr = '13'"))
                         .toDouble(),
                     0.15);
}

TEST_F(GravacaoSTM400, SecondImportUpdates_ARowWithALotIsLeftAlone)
{
    permitir();
    // The second import finds both rows without a lot and updates them, so there are still two.
    const QStringList fixture = {cabecalho(), volume("000000012"), volume("000000013", QStringLiteral("02000")), registro("TC1", {{4, "000002"}})};
    importar(fixture);
    importar(fixture);
    EXPECT_EQ(linhas(QStringLiteral("Numero_Volume_CEletr, Peso_Material_CEletr, Qtd_Produtos_CEletr")),
              QStringLiteral("12|1500|2\n13|2000|2"));
    // The quantity 9 is a marker: no import writes it, so finding it afterwards proves the row was
    // not touched.
    session.server.exec(QStringLiteral("UPDATE CQ_Certificado_Receb_Eletr SET Serie_Lote = 'A', ID_Lote = 77, Qtd_Produtos_CEletr = 9 "
                                       "WHERE Numero_Volume_CEletr = '12'"));
    importar(fixture);
    // Volume 12 now has two rows: the one with lot 77 keeps its 9, and the import adds a fresh one
    // without a lot, listed last because its id is newer. TC1 puts its quantity 2 in the fresh
    // row, not in the old one.
    EXPECT_EQ(linhas(QStringLiteral("Numero_Volume_CEletr, Qtd_Produtos_CEletr, ID_Lote")),
              QStringLiteral("12|9|77\n13|2|~\n12|2|~"));
}

TEST_F(GravacaoSTM400, WithoutTheGrant_RefusalsAreCounted)
{
    // permitir is not called, so each of the two volumes is refused; the result counts both and
    // keeps the text of the first.
    const auto r = importar({cabecalho(), volume("000000012"), volume("000000013")});
    EXPECT_EQ(r.Recusados, 2);
    EXPECT_EQ(r.Primeira_Recusa, QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From CQ_Certificado_Receb_Eletr")), QStringLiteral("0"));
}

// The same import on each backend (SQLite, and PostgreSQL where a cluster can start), with the
// server's own rights check and a session of user 1 holding the menu item.
void emCadaBancoSTM400(const std::function<void(vx::server::ServerCore &, vx::ClientDataSet &)> &teste)
{
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        vx::server::Database &banco = core.database();
        // The menu id is looked up by name. If the menu had no such item, the INSERT would add
        // nothing and the right would be missing.
        banco.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                     "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'CQ_Receb_Eletr_COSIPA'"));
        vx::server::InProcessConnection conexao(core);
        conexao.setSessionCredential(vx::server::sessions::open(banco, 1, 1, vx::Value(), vx::server::databaseNow(banco)));
        // Declared after the connection it is bound to, so it is destroyed first.
        vx::ClientDataSet cds;
        cds.bind(&conexao, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado_Receb_Eletr"));
        teste(core, cds);
    });
}

// Includes the hydrogen percentage, the field with the most decimals, so that a database which
// rounded it would show up in the comparison.
QString volumesNoBanco(vx::server::Database &banco)
{
    QStringList saida;
    const auto r = banco.query(QStringLiteral("Select Numero_Volume_CEletr, Qtd_Produtos_CEletr, ID_Lote, Perc_Hidrogenio_CEletr "
                                              "From CQ_Certificado_Receb_Eletr Order By ID_Certificado_Receb_Eletr"));
    for (const auto &row : r.rows) {
        QStringList valores;
        for (const auto &v : row)
            valores << (v.isNull() ? QStringLiteral("~") : v.toString());
        saida << valores.join(QLatin1Char('|'));
    }
    return saida.join(QLatin1Char('\n'));
}

TEST(GravacaoSTM400Bancos, UpdatesWhileNoLot_ThenInsertsAFreshRow)
{
    // The file is read once and the same records are written three times on each backend.
    const Arquivo_STM400 a = Ler_Texto_STM400(arquivo({cabecalho(), volume("000000012"), volume("000000013"),
                                                       registro("I13", {{25, "0001200"}}), registro("TC1", {{4, "000002"}})}),
                                              QStringLiteral("a.txt"), 2026);
    emCadaBancoSTM400([&](vx::server::ServerCore &core, vx::ClientDataSet &cds) {
        const Resultado_Gravacao_STM400 primeira = Gravar_Registros_STM400(a, kTransmissor, kReceptor, cds);
        EXPECT_EQ(primeira.Recusados, 0) << primeira.Primeira_Recusa.toStdString();
        EXPECT_EQ(Gravar_Registros_STM400(a, kTransmissor, kReceptor, cds).Recusados, 0);
        // Two writes leave two rows. The slice 0001200 with twelve implied decimals is
        // 0.0000000012, shown as 1.2e-09 by both databases.
        EXPECT_EQ(volumesNoBanco(core.database()), QStringLiteral("12|2|~|1.2e-09\n13|2|~|1.2e-09"));
        core.database().execute(QStringLiteral("UPDATE CQ_Certificado_Receb_Eletr SET Serie_Lote = 'A', ID_Lote = 77, "
                                               "Qtd_Produtos_CEletr = 9 WHERE Numero_Volume_CEletr = '12'"));
        EXPECT_EQ(Gravar_Registros_STM400(a, kTransmissor, kReceptor, cds).Recusados, 0);
        // The row with a lot keeps its 9, volume 13 is updated in place, and volume 12 gets a new
        // row that also receives the hydrogen and the quantity from the records after it.
        EXPECT_EQ(volumesNoBanco(core.database()), QStringLiteral("12|9|77|1.2e-09\n13|2|~|1.2e-09\n12|2|~|1.2e-09"));
    });
}

} // namespace


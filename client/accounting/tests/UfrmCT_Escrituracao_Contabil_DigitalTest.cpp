// The ECD file: the independent checker itself, the window's checks, the layout version, the
// closing term and signatories, block 9's counts read back by the checker, the line total in
// the line-count field only, and a stopped run that leaves an earlier file as it was.

#include "client/accounting/UfrmCT_Escrituracao_Contabil_Digital.h"
#include "client/accounting/tests/Arquivo_ContabilTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/SpedChecker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <functional>
#include <utility>

using namespace vx::test;

namespace {

// ---- The checker: a file of the published layout passes, each broken rule is found.

const char *const kEcdValido = "|0000|LECD|01012016|31122016|EMPRESA TESTE LTDA|12345678000195|SP|110042490114|3548708|||0|1|0|||0|0||N|\r\n"
                               "|0001|0|\r\n"
                               "|0007|00||\r\n"
                               "|0990|000000004|\r\n"
                               "|I001|0|\r\n"
                               "|I010|G|4.00|\r\n"
                               "|I030|TERMO DE ABERTURA|1|DIARIO GERAL|000000047|EMPRESA TESTE LTDA|35200000000|12345678000195|01012000||SAO PAULO|31122016|\r\n"
                               "|I050|01012016|01|S|1|1||ATIVO|\r\n"
                               "|I050|01012016|01|A|2|11101|1|CAIXA|\r\n"
                               "|I051|10||1.01.01|\r\n"
                               "|I150|01012016|31012016|\r\n"
                               "|I155|11101||100,00|D|30,00|20,00|110,00|D|\r\n"
                               "|I200|1|05012016|30,00|N|\r\n"
                               "|I250|11101||30,00|D|||HISTORICO||\r\n"
                               "|I250|21101||30,00|C|||HISTORICO||\r\n"
                               "|I990|000000012|\r\n"
                               "|J001|0|\r\n"
                               "|J005|01012016|31122016|1|CAB_DEM|\r\n"
                               "|J900|TERMO DE ENCERRAMENTO|1|DIARIO GERAL|EMPRESA TESTE LTDA|000000047|01012016|31122016|\r\n"
                               "|J930|MARCIA|98765432100|Contador|900|SP123456|m@c.example|1143219876|SP|SP/2016/000001|31122016|\r\n"
                               "|J990|000000005|\r\n"
                               "|9001|0|\r\n"
                               "|9900|0000|000000001|\r\n|9900|0001|000000001|\r\n|9900|0007|000000001|\r\n|9900|0990|000000001|\r\n"
                               "|9900|I001|000000001|\r\n|9900|I010|000000001|\r\n|9900|I030|000000001|\r\n|9900|I050|000000002|\r\n"
                               "|9900|I051|000000001|\r\n|9900|I150|000000001|\r\n|9900|I155|000000001|\r\n|9900|I200|000000001|\r\n"
                               "|9900|I250|000000002|\r\n|9900|I990|000000001|\r\n|9900|J001|000000001|\r\n|9900|J005|000000001|\r\n"
                               "|9900|J900|000000001|\r\n|9900|J930|000000001|\r\n|9900|J990|000000001|\r\n|9900|9001|000000001|\r\n"
                               "|9900|9900|000000023|\r\n|9900|9990|000000001|\r\n|9900|9999|000000001|\r\n"
                               "|9990|000000026|\r\n"
                               "|9999|000000047|\r\n";

// The sample has 47 lines: 4 in block 0, 12 in block I, 5 in block J and 26 in block 9, where the
// count includes the 9999 line. Anyone adding a line to it must raise the block's closing count,
// the 9900 line of its type, 9999 and the two line totals in I030 and J900.
TEST(SpedCheckerEcd, TheLayoutsFilePasses_EachBrokenRuleIsFound)
{
    const SpedVerificacao ok = verificarEcd(QByteArray(kEcdValido));
    EXPECT_TRUE(ok.ok()) << ok.texto().toStdString();
    // One 9900 line for each of the 23 record types in the sample, those of block 9 and the 9900
    // type itself included.
    EXPECT_EQ(ok.contar("9900"), 23);

    // A case replaces the text de by para in the valid file and names part of the error the
    // checker must then report.
    struct Caso {
        const char *de, *para, *erro;
    };
    const Caso casos[] = {
        {"|0007|00||", "|0007|00|", "0007 com 1 campos, o leiaute pede 2"},
        {"|I200|1|05012016|30,00|N|", "|I200|1|05/01/2016|30,00|N|", "não é data DDMMAAAA"},
        {"|I155|11101||100,00|D|", "|I155|11101||100.00|D|", "não é valor com vírgula"},
        {"|I155|11101||100,00|D|30,00|20,00|110,00|D|", "|I155|11101||100,00|X|30,00|20,00|110,00|D|", "não é D nem C"},
        {"|I990|000000012|", "|I990|000000011|", "I990: 000000011, o arquivo tem 12"},
        {"|I250|21101||30,00|C|", "|I250|21101||20,00|C|", "I200 1: VL_LCTO 30,00, as partidas somam 30.00 a débito e 20.00 a crédito"},
        {"|9900|I050|000000002|", "|9900|I050|000000001|", "9900 de I050: 1, o arquivo tem 2"},
        {"|9900|9900|000000023|", "|9900|9900|000000022|", "9900 de 9900: 22"},
        {"|9990|000000026|", "|9990|000000025|", "9990: 000000025"},
        {"|9999|000000047|", "|9999|000000045|", "9999: 000000045"},
        {"|J900|TERMO DE ENCERRAMENTO|1|DIARIO GERAL|EMPRESA TESTE LTDA|000000047|", "|J900|TERMO DE ENCERRAMENTO|1|DIARIO GERAL|EMPRESA TESTE LTDA|0|",
         "J900 QTD_LIN: 0"},
        {"|I030|TERMO DE ABERTURA|1|DIARIO GERAL|000000047|", "|I030|TERMO DE ABERTURA|1|DIARIO GERAL|46x|", "I030 QTD_LIN"},
        {"|J935", "|J935", ""},
        {"|0000|LECD|", "|0000|X|LECD|", "0000 com 20 campos"},
        {"|9900|J930|000000001|\r\n", "|9900|J930|000000001|\r\n|9900|J935|000000001|\r\n", "9900 de J935: 1 sem registros"},
    };
    for (const Caso &c : casos) {
        if (!*c.erro)
            continue;
        SCOPED_TRACE(c.erro);
        // Every case starts from a fresh copy, so the damage of one does not reach the next.
        QByteArray arquivo(kEcdValido);
        // Guards the table: if the sample is edited and the text is no longer there, replace()
        // would change nothing and the failure would look like one of the checker.
        ASSERT_TRUE(arquivo.contains(c.de));
        arquivo.replace(c.de, c.para);
        const SpedVerificacao v = verificarEcd(arquivo);
        // Looks for the error inside the whole report and not for equality, as one change can
        // break several rules. The extra 9900 line for J935, for instance, also upsets the counts
        // of 9900, 9990 and 9999.
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(c.erro))) << v.texto().toStdString();
    }

    // Block J before block I, a register the layout does not know, the file's first line.
    QByteArray trocado(kEcdValido);
    // I001 is moved behind J001, not deleted, so the file keeps its 47 lines and it is the order
    // that is wrong.
    trocado.replace("|I001|0|\r\n", "").replace("|J001|0|\r\n", "|J001|0|\r\n|I001|0|\r\n");
    EXPECT_TRUE(verificarEcd(trocado).texto().contains("fora da ordem dos blocos")) << verificarEcd(trocado).texto().toStdString();
    QByteArray desconhecido(kEcdValido);
    desconhecido.replace("|I001|0|", "|I999|0|");
    EXPECT_TRUE(verificarEcd(desconhecido).texto().contains("registro desconhecido I999"));
    QByteArray semAbertura(kEcdValido);
    semAbertura.replace("|0000|LECD|01012016|31122016|EMPRESA TESTE LTDA|12345678000195|SP|110042490114|3548708|||0|1|0|||0|0||N|\r\n", "");
    EXPECT_TRUE(verificarEcd(semAbertura).texto().contains("o primeiro registro deve ser 0000"));
    // With false as second argument the checker does not ask for 0000 at the start; the same bytes
    // gave the error in the line before.
    EXPECT_FALSE(verificarEcd(semAbertura, false).texto().contains("o primeiro registro deve ser 0000"));
    // The three bytes are the UTF-8 byte order mark, put before a file that is otherwise valid.
    EXPECT_TRUE(verificarEcd(QByteArray("\xEF\xBB\xBF") + kEcdValido).texto().contains("BOM"));
    QByteArray semCrLf(kEcdValido);
    // A single line loses its CR; one such line is enough for the error.
    semCrLf.replace("|0001|0|\r\n", "|0001|0|\n");
    EXPECT_TRUE(verificarEcd(semCrLf).texto().contains("linha sem CR LF"));

    // Before 2014 (layouts 1.00 and 2.00) only the frame and the counts.
    QByteArray antigo(kEcdValido);
    // The shortened 0007 is the very change that fails in the first case above. With 2013 in the
    // opening record it passes, because fields are not checked for those years. Only the dates of
    // 0000 are changed, so they alone decide which rules apply.
    antigo.replace("01012016|31122016|EMPRESA", "01012013|31122013|EMPRESA").replace("|0007|00||", "|0007|00|");
    EXPECT_TRUE(verificarEcd(antigo).ok()) << verificarEcd(antigo).texto().toStdString();
}

// ---- The writer's pieces

TEST(EscrituracaoContabil, LayoutVersion_FollowsTheFirstDatesYear)
{
    // The years change the version one by one up to 2015 and it stays at 4.00 from then on; years
    // before 2012 take 1.00. Both sides of a turn of the year are tried, 31/12/2012 and
    // 01/01/2013.
    const std::pair<QDate, const char *> casos[] = {{QDate(2012, 12, 31), "1.00"}, {QDate(2013, 1, 1), "2.00"}, {QDate(2014, 6, 1), "3.00"},
                                                    {QDate(2015, 1, 1), "4.00"},   {QDate(2026, 11, 1), "4.00"}, {QDate(2010, 1, 1), "1.00"}};
    for (const auto &[inicio, versao] : casos)
        EXPECT_EQ(TfrmCT_Escrituracao_Contabil_Digital::Versao_do_Layout(inicio), versao) << inicio.toString(Qt::ISODate).toStdString();
    // Counts in the file are padded to nine digits.
    EXPECT_EQ(TfrmCT_Escrituracao_Contabil_Digital::Contagem(47), "000000047");
    // The list covers every type that can get a 9900 line. A run without an auditor leaves J935
    // out and writes 44 of the 45.
    EXPECT_EQ(TfrmCT_Escrituracao_Contabil_Digital::Registros_Bloco_9().size(), 45);
}

// The line total is known only when all lines are written, so it is filled in afterwards. The
// field is found by its position in the record, since other fields may hold a plain 0 as well.
TEST(EscrituracaoContabil, FinalPass_FillsOnlyTheLineCountField)
{
    using W = TfrmCT_Escrituracao_Contabil_Digital;
    // In I030 the total goes into the fifth field, counting the record's name as the first. The
    // zeros in the third and seventh fields stay.
    EXPECT_EQ(W::Linha_com_Total("|I030|TERMO DE ABERTURA|0|DIARIO|0|EMPRESA|0|", 1234), "|I030|TERMO DE ABERTURA|0|DIARIO|000001234|EMPRESA|0|");
    // In J900 the company's name comes before the total, so its place is the sixth field, one
    // later than in I030.
    EXPECT_EQ(W::Linha_com_Total("|J900|TERMO DE ENCERRAMENTO|0|DIARIO|EMPRESA|0|01012026|31122026|", 1234),
              "|J900|TERMO DE ENCERRAMENTO|0|DIARIO|EMPRESA|000001234|01012026|31122026|");
    // Records other than I030 and J900 come back unchanged, even when they have zeros in them.
    EXPECT_EQ(W::Linha_com_Total("|9001|0|", 1234), "|9001|0|");
    EXPECT_EQ(W::Linha_com_Total("|J930|0|0|", 1234), "|J930|0|0|");
}

// These static functions turn stored values into the fields of the file, so they are checked
// without a window or a database.
TEST(EscrituracaoContabil, AccountForms_NatureKindBalancesAndEntryNumber)
{
    using W = TfrmCT_Escrituracao_Contabil_Digital;
    // Groups 3 and 4 share the code 04, and 6 goes to 09, so the code cannot be had by padding the
    // group. Numbers outside 1 to 6 give an empty text.
    const std::pair<qint64, const char *> naturezas[] = {{1, "01"}, {2, "02"}, {3, "04"}, {4, "04"}, {5, "05"}, {6, "09"}, {0, ""}, {7, ""}};
    for (const auto &[grupo, natureza] : naturezas)
        EXPECT_EQ(W::Natureza_da_Conta(grupo), natureza) << grupo;
    // Blanks around the stored letter are ignored: T becomes S and L becomes A. An unknown letter
    // gives an empty text, not a default.
    EXPECT_EQ(W::Tipo_da_Conta(" T "), "S");
    EXPECT_EQ(W::Tipo_da_Conta("L"), "A");
    EXPECT_EQ(W::Tipo_da_Conta("X"), "");
    // Blanks and leading zeros are dropped from a code made of digits only; a code with points
    // stays as it is.
    EXPECT_EQ(W::Codigo_da_Conta(" 0011"), "11");
    EXPECT_EQ(W::Codigo_da_Conta("1.1"), "1.1");
    // The number is the batch in two digits, the identifier in ten and the date as year, month and
    // day: 03, 0000004567, 20160131. This keeps one identifier apart in different batches or on
    // different dates.
    EXPECT_EQ(W::Numero_do_Lancamento(3, 4567, QDate(2016, 1, 31)), "03000000456720160131");
    // Balances are signed by the account's own side. For a debit account -50,00 is written as
    // 50,00 C; a debit of 10,00 brings it to -40,00, written as 40,00 C. Amounts are written
    // without a sign, the letter carries it.
    EXPECT_EQ(W::Saldos_I155("D", vx::Decimal::fromMantissa(-5000, 2), vx::Decimal::fromMantissa(1000, 2), vx::Decimal()),
              QStringList({"50,00", "C", "10,00", "0,00", "40,00", "C"}));
    // For a credit account the credits add and the debits subtract: 20,00 - 30,00 + 5,00 = -5,00,
    // so the final balance turns to the other side, 5,00 D.
    EXPECT_EQ(W::Saldos_I155("C", vx::Decimal::fromMantissa(2000, 2), vx::Decimal::fromMantissa(3000, 2), vx::Decimal::fromMantissa(500, 2)),
              QStringList({"20,00", "C", "30,00", "5,00", "5,00", "D"}));
}

// ---- The window

// Companies 1 and 2 of group 1 (1 with its own third party and director), 3 of group 2; the
// accountant of company 1 with a CRC of São Paulo valid until 31/12/2016.
const QString kEcdFixture = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'BRASIL');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP'), (55, 41, 'PR');
INSERT INTO PG_Terceiro (ID_Terceiro, Razao_Social) VALUES (10, 'Vandrelux Aços Planos Ltda');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'GRUPO VANDRELUX'), (2, 'OUTRO GRUPO');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo, ID_Terceiro_Empresa_Atual,
  Nome_do_Socio_Responsavel, CPF_do_Socio_Responsavel) VALUES
  (1, 'Matriz', '12345678000195', 'S', 1, 10, '  João Diretor ', '123.456.789-09'), (2, 'Filial', '12345678000276', 'S', 1, NULL, NULL, NULL),
  (3, 'Coligada', '98765432000198', 'S', 2, NULL, NULL, NULL);
INSERT INTO CT_Parametro (ID_Empresa, Contabilista_Nome, Contabilista_CPF, Contabilista_CRC, Contabilista_EMail, Contabilista_Telefone,
  Contabilista_Numero_Seq_CRC, Contabilista_Data_Validade_CRC, Contabilista_ID_Pais, Contabilista_Codigo_Estado) VALUES
  (1, ' Marcia Contábil ', '987.654.321-00', 'SP-123456/O-7', 'marcia@contabil.example', '1143219876', 'SP/2016/001', '2016-12-31 00:00:00', 55, 35);
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Codigo_Centro_Custo, Descricao_CC) VALUES (101, 1, ' 1.01 ', ' ADMINISTRAÇÃO ');
INSERT INTO CT_Parametro (ID_Empresa) VALUES (2);
UPDATE CT_Parametro SET ID_Centro_Custo_Geral = 101, ID_CT_Forma_Tributacao = 1, ID_CContabil_Encerramento = '11',
  ID_CContabil_Lucros_do_Exercicio = '11', ID_CContabil_Prejuizos_do_Exercicio = '11';
UPDATE PG_Empresa SET Registro_Junta_Comercial = '35200000001', ID_Pais = 55, Codigo_Estado = 35 WHERE ID_Empresa = 1;
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (1, 'MANUAL'), (3, 'FINANCEIRO'), (7, 'ENCERRAMENTO');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,
  ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES
  (1, '1', 'ATIVO', 'D', 'T', 1, NULL, NULL), (1, '2', 'PASSIVO', 'C', 'T', 2, NULL, NULL),
  (1, '10', 'CAIXA', 'D', 'L', 1, '1', '1.01.01.01.01 '), (1, '11', 'LUCROS', 'C', 'L', 2, '2', '2.03.04');
INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito, Valor_Credito,
  Historico_do_Lancamento) VALUES
  (1, 2026, 1, 3, 4567, '2026-01-31 00:00:00', '10', 100, 0, 'Venda à vista  '), (1, 2026, 1, 3, 4567, '2026-01-31 00:00:00', '11', 0, 100, 'Venda à vista'),
  (1, 2026, 12, 7, 8, '2026-12-31 00:00:00', '10', 0, 30, 'Encerramento'), (1, 2026, 12, 7, 8, '2026-12-31 00:00:00', '11', 30, 0, 'Encerramento');
)");

// The window shown, with every option a run needs.
void preencher(TfrmCT_Escrituracao_Contabil_Digital &w, const QString &caminho, const QDate &inicio, const QDate &fim)
{
    // The window is shown before the fields are filled, so the values below stand over whatever
    // opening puts in them.
    showWindow(&w);
    w.fneArquivo_a_Ser_Gerado->setText(caminho);
    w.edtPeriodo_Inicial->setDate(inicio);
    w.edtPeriodo_Final->setDate(fim);
    // The blanks around the number are deliberate: the records must show 12 without them.
    w.edtNumero_Ordem_Instrumento_Escrituracao->setText(QStringLiteral(" 12 "));
    w.edtNatureza_Livro->setText(QStringLiteral("DIARIO GERAL"));
    w.edtData_Arquivamento_Atos_Constitutivos->setDate(QDate(2000, 1, 10));
    w.edtData_Arquivamento_Ato_Convencao->setDate(QDate(2000, 1, 10));
    // This date is fixed and does not follow the period passed in, so I030 ends with 31122026 in a
    // run of 2026 and of other years from 2014 on.
    w.edtData_de_Encerramento_do_Exercicio_Social->setDate(QDate(2026, 12, 31));
}

// Every test has its own database, permissions and empty folder. The usual path is abrir(), some
// change to a field or a table, then gerar(), which runs the window and hands the finished file to
// the checker; linhas() reads the same file as plain lines.
class Ecd : public RegistroTeste {
protected:
    Ecd() : RegistroTeste(kEcdFixture)
    {
        session.server.grant({QStringLiteral("CT_Escrituracao_Contabil_Digital")});
        // Companies 1 and 2 are the two of group 1. Company 3 is of another group and must stay
        // out of the file.
        session.server.allowCompanies({1, 2});
        caminho = dir.filePath(QStringLiteral("ECD_2026.txt"));
    }

    // Returns a window in which every check passes, so a test needs to change only the field it is
    // about. The period is the whole of 2026 unless dates are given.
    std::unique_ptr<TfrmCT_Escrituracao_Contabil_Digital> abrir(const QDate &inicio = QDate(2026, 1, 1), const QDate &fim = QDate(2026, 12, 31))
    {
        auto w = vx::WindowRegistry::instance().create<TfrmCT_Escrituracao_Contabil_Digital>(QStringLiteral("TfrmCT_Escrituracao_Contabil_Digital"),
                                                                                             &session.main());
        preencher(*w, caminho, inicio, fim);
        return w;
    }

    // Sets the choice and both texts together, because the window refuses a name or registration
    // without the choice, and the choice without either of them.
    static void auditada(TfrmCT_Escrituracao_Contabil_Digital &w)
    {
        escolher(w.cboxIndicador_Entidade_Sujeita_Auditoria_Independente, QStringLiteral("1 - Empresa é entidade sujeita a auditoria independente"));
        w.edtNome_Auditor->setText(QStringLiteral(" Auditores Associados "));
        w.edtRegistro_Auditor->setText(QStringLiteral("CVM 1234"));
    }

    // Runs to the success message; the file read by the checker (block 0 is not written yet).
    SpedVerificacao gerar(TfrmCT_Escrituracao_Contabil_Digital &w)
    {
        // The message holds the full path, and it must be expected before the click, as the whole
        // run takes place inside it.
        messages.expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
        click(w.btnProcessar);
        messages.verify();
        // The result is returned without being asserted, so a test may also expect errors in it,
        // as the one with the unbalanced entry does.
        return verificarEcd(lerArquivo(caminho));
    }

    QStringList linhas() const
    {
        // The file is read as Latin-1, one byte for each accented letter; read as UTF-8, the names
        // with accents would not match.
        QString t = QString::fromLatin1(lerArquivo(caminho));
        QStringList l = t.split(QStringLiteral("\r\n"));
        // The last line also ends in CR LF, so split() leaves an empty piece at the end. Without
        // it the size of the list is the number of lines in the file.
        l.removeLast();
        return l;
    }

    // Removed with its contents when the test's object is destroyed, so no file is passed on from
    // one test to another.
    QTemporaryDir dir;
    QString caminho;
};

// The two choices that cannot be changed are shown but disabled, and their values are checked as
// well, since the run writes them: the G ends up in I010.
TEST_F(Ecd, Opens_WithItsFixedChoices_AndTheCountersAtZero)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Escrituração Contábil Digital - ECD");
    EXPECT_FALSE(w->rgForma_Escrituracao_Contabil->isEnabled());
    EXPECT_EQ(w->rgForma_Escrituracao_Contabil->value(), "G");
    EXPECT_TRUE(w->cbTodas_Filiais->isChecked());
    EXPECT_FALSE(w->cbTodas_Filiais->isEnabled());
    EXPECT_FALSE(w->lblProcessando->isVisible());
    EXPECT_EQ(w->TmrPiscando->interval(), 200);
    EXPECT_EQ(w->Totalizadores.size(), 42);
    // The labels show eight digits, whereas the counts in the file have nine.
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblTotalizador_ECD_Registro_I050"))->text(), "Registro I050: 00000000");
    EXPECT_EQ(w->cboxIndicador_de_Finalidade_da_Escrituracao->currentText(), "0 - Original");
    // The window has to fit a screen of 1280 by 800.
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 800);
}

// Starting from a window where everything is filled in, each case spoils one thing, so the message
// can come only from the check it names.
TEST_F(Ecd, EachFailedCheck_ShowsItsMessage_AndWritesNoFile)
{
    // The message to expect and the change that provokes it; preparar gets the window already
    // shown and filled.
    struct Caso {
        const char *mensagem;
        std::function<void(TfrmCT_Escrituracao_Contabil_Digital &)> preparar;
    };
    const Caso casos[] = {
        {"Obrigatório informar o arquivo a ser gerado", [](auto &w) { w.fneArquivo_a_Ser_Gerado->setText(QStringLiteral("  ")); }},
        {"Obrigatório informar o período inicial e final de geração do arquivo", [](auto &w) { w.edtPeriodo_Final->clearDate(); }},
        {"Período selecionado inválido", [](auto &w) { w.edtPeriodo_Final->setDate(QDate(2025, 12, 31)); }},
        {"Obrigatório informar o numero de Ordem", [](auto &w) { w.edtNumero_Ordem_Instrumento_Escrituracao->setText(QStringLiteral(" ")); }},
        {"Obrigatório informar a Natureza do Livro", [](auto &w) { w.edtNatureza_Livro->clear(); }},
        {"Obrigatório informar a Data de Arquivamento dos Atos Constitutivos", [](auto &w) { w.edtData_Arquivamento_Atos_Constitutivos->clearDate(); }},
        {"Obrigatório informar a Data de Arquivamento dos Atos de Convenção", [](auto &w) { w.edtData_Arquivamento_Ato_Convencao->clearDate(); }},
        {"Obrigatório informar a Data de Encerramento do Exercício Social", [](auto &w) { w.edtData_de_Encerramento_do_Exercicio_Social->clearDate(); }},
        {"Para empresa Não sujeita a auditoria independente não pode ser informado nome e registro do Auditor!",
         [](auto &w) { w.edtRegistro_Auditor->setText(QStringLiteral("CVM 1234")); }},
        {"Para empresa sujeita a auditoria independente é obrigatório informar nome e registro do Auditor!",
         [](auto &w) {
             // Both auditor fields are filled first and then one is cleared, which shows that
             // having one of the two is not enough.
             auditada(w);
             w.edtNome_Auditor->clear();
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A new window for each case, so the field spoiled before is whole again.
        auto w = abrir();
        c.preparar(*w);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnProcessar);
        messages.verify();
        EXPECT_FALSE(QFile::exists(caminho));
        // After a refused run the fields are still open for correction. A successful run, in
        // contrast, leaves the file name disabled.
        EXPECT_TRUE(w->fneArquivo_a_Ser_Gerado->isEnabled());
        EXPECT_TRUE(w->btnProcessar->isEnabled());
    }
}

TEST_F(Ecd, WithoutAudit_BlocksJAnd9_AndTheLineTotals_PassTheChecker)
{
    auto w = abrir();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    const QStringList l = linhas();
    // Block 0 has 4 lines, block I 21, block J 6 and block 9 47, which makes 78. The same number
    // has to appear in I030, J900 and 9999.
    ASSERT_EQ(l.size(), 78);
    // The J block is located by its first line, so the comparison below does not depend on the
    // length of block I. It takes the six J lines and the one after them, to show that block 9
    // follows directly.
    const int j = int(l.indexOf(QStringLiteral("|J001|0|")));
    EXPECT_EQ(l.mid(j, 7), QStringList({"|J001|0|", "|J005|01012026|31122026|1|CAB_DEM|",
                                        "|J900|TERMO DE ENCERRAMENTO|12|DIARIO GERAL|Vandrelux Acos Planos Ltda|000000078|01012026|31122026|",
                                        "|J930|Marcia Contábil|987.654.321-00|Contador|900|SP-123456/O-7|marcia@contabil.example|1143219876|SP|"
                                        "SP/2016/001|31122016|",
                                        "|J930|João Diretor|123.456.789-09|Diretor|203|||||||", "|J990|000000006|", "|9001|0|"}));
    // Blocks 0 and I.
    EXPECT_EQ(l.mid(0, 4), QStringList({"|0000|LECD|01012026|31122026|Vandrelux Acos Planos Ltda|12345678000195||||||0|0|0|||0|0||N|", "|0001|0|",
                                        "|0007|SP||", "|0990|000000004|"}));
    // The registration number is empty although company 1 has one stored, because the NIRE choice
    // was not made. The company's name is that of its third party, without accents.
    EXPECT_EQ(l.mid(4, 3), QStringList({"|I001|0|", "|I010|G|4.00|",
                                        "|I030|TERMO DE ABERTURA|12|DIARIO GERAL|000000078|Vandrelux Acos Planos Ltda||12345678000195|10012000|10012000||31122026|"}));
    EXPECT_EQ(v.contar("J935"), 0);
    // One line for each of the 45 types except J935, the one type left out altogether when it has
    // no records.
    EXPECT_EQ(v.contar("9900"), 44);
    EXPECT_TRUE(l.contains("|9900|9900|000000044|"));
    EXPECT_FALSE(l.contains("|9900|J935|000000000|"));
    EXPECT_TRUE(l.contains("|9900|0020|000000000|")) << "types without lines are counted with zero";
    EXPECT_TRUE(l.contains("|9900|J930|000000002|"));
    EXPECT_TRUE(l.contains("|9900|9990|000000001|"));
    // 9001, the 44 lines of 9900, 9990 itself and 9999: 47.
    EXPECT_EQ(l.value(l.size() - 2), "|9990|000000047|");
    EXPECT_EQ(l.last(), "|9999|000000078|");
    // The 9900 lines in the fixed order of the types.
    QStringList tipos;
    for (const QStringList &r : v.registros)
        if (r.value(0) == QLatin1String("9900"))
            tipos << r.value(1);
    QStringList esperados = TfrmCT_Escrituracao_Contabil_Digital::Registros_Bloco_9();
    esperados.removeAll(QStringLiteral("J935"));
    // Compares the sequence too, not only which types are present.
    EXPECT_EQ(tipos, esperados);

    // The counters of the run, the companies of the group, and the controls a further file needs.
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblTotalizador_ECD_Registro_J930"))->text(), "Registro J930: 00000002");
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblTotalizador_ECD_Registro_9900"))->text(), "Registro 9900: 00000044");
    // The window's own counters must agree with the file: 78 is also the number of lines read back
    // above.
    EXPECT_EQ(w->Total_Registros_Arquivo(), 78);
    EXPECT_EQ(w->Total_Registros_Bloco(QLatin1Char('9')), 47);
    // Company 3 is missing because it belongs to group 2.
    EXPECT_EQ(w->Lista_Empresas, "1, 2");
    EXPECT_EQ(w->Versao, "4.00");
    // After a successful run these two stay disabled, unlike after a failed check.
    EXPECT_FALSE(w->fneArquivo_a_Ser_Gerado->isEnabled());
    EXPECT_FALSE(w->rgForma_Escrituracao_Contabil->isEnabled());
    EXPECT_FALSE(w->lblProcessando->isVisible());
    EXPECT_FALSE(w->TmrPiscando->isActive());
    // Only the finished file may be in the folder when the run ends.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"ECD_2026.txt"})) << "no work file is left";
}

// The auditor adds one J935 line and, with it, one 9900 line, so 78 becomes 80. J990 goes from 6
// to 7, the count of 9900 from 44 to 45 and 9990 from 47 to 48.
TEST_F(Ecd, WithAudit_J935AndItsCountLine_TheFileTwoLinesLonger)
{
    auto w = abrir();
    auditada(*w);
    // A bar typed in a field cannot split the record.
    w->edtNome_Auditor->setText(QStringLiteral(" Auditores|Associados "));
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 80);
    // Five lines after J001: J005, J900, the two J930 and then J935, so the auditor follows the
    // signatories.
    EXPECT_EQ(l.value(int(l.indexOf(QStringLiteral("|J001|0|"))) + 5), "|J935|Auditores Associados|CVM 1234|");
    EXPECT_TRUE(l.contains("|J990|000000007|"));
    EXPECT_TRUE(l.contains("|9900|J935|000000001|"));
    EXPECT_TRUE(l.contains("|9900|9900|000000045|"));
    EXPECT_EQ(l.value(l.size() - 2), "|9990|000000048|");
    EXPECT_EQ(l.last(), "|9999|000000080|");
    // Index 0 is the record's name, so 5 is the sixth field, the line total.
    EXPECT_EQ(v.registro("J900").value(5), "000000080");
}

// With 0 typed in both fields, the finished J900 has two zeros ahead of the total. A pass that
// replaced the first zero it met would overwrite the order number.
TEST_F(Ecd, OrderNumberZero_StaysZero_TheLineCountGoesToItsField)
{
    auto w = abrir();
    w->edtNumero_Ordem_Instrumento_Escrituracao->setText(QStringLiteral("0"));
    w->edtNatureza_Livro->setText(QStringLiteral("0"));
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.registro("J900").join('|'), "J900|TERMO DE ENCERRAMENTO|0|0|Vandrelux Acos Planos Ltda|000000078|01012026|31122026");
}

TEST_F(Ecd, Before2014_TheSignatoriesEndAfterTheCrc_AndNeedNoValidityDate)
{
    // The same missing date stops a run of 2026; here it must not, since the records of 2013 have
    // no field for it.
    session.server.exec(QStringLiteral("UPDATE CT_Parametro SET Contabilista_Data_Validade_CRC = NULL"));
    auto w = abrir(QDate(2013, 1, 1), QDate(2013, 12, 31));
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(w->Versao, "2.00");
    const QStringList l = linhas();
    EXPECT_TRUE(l.value(0).endsWith("|||")) << "no indicators before 2014";
    // Thirteen bars enclose twelve fields; the indicators that follow in later layouts are left
    // out completely, not written empty.
    EXPECT_EQ(l.value(0).count(QLatin1Char('|')), 13);
    // One field fewer than in 2026: the closing date of the financial year, which otherwise ends
    // the record, is not there.
    EXPECT_EQ(v.registro("I030").size(), 11);
    EXPECT_EQ(v.registro("J930", 0).join('|'), "J930|Marcia Contábil|987.654.321-00|Contador|900|SP-123456/O-7");
    // The director has no CRC, but the field is kept empty, so both signatories have the same
    // number of fields.
    EXPECT_EQ(v.registro("J930", 1).join('|'), "J930|João Diretor|123.456.789-09|Diretor|203|");
    EXPECT_TRUE(l.contains("|J005|01012013|31122013|1|CAB_DEM|"));
}

TEST_F(Ecd, WithoutTheAccountant_TheRunStops_AndAnEarlierFileStaysAsItWas)
{
    // Contents that no run would write, so a file that was touched at all can be told from one
    // that was left alone.
    const QByteArray anterior("|0000|anterior|\r\n");
    struct Caso {
        const char *nome, *sql;
    };
    const Caso casos[] = {{"no parameters row", "DELETE FROM CT_Parametro"},
                          {"no CRC validity", "UPDATE CT_Parametro SET Contabilista_Data_Validade_CRC = NULL"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        {
            // Written in a block of its own: the QFile closes at the end of it, so the bytes are
            // on disk before the window runs.
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(anterior);
        }
        session.server.exec(QString::fromLatin1(c.sql));
        auto w = abrir();
        messages.expect(Information, QStringLiteral("Dados do Contabilista não informados nos Parâmetros da Contabilidade!"));
        click(w->btnProcessar);
        messages.verify();
        EXPECT_EQ(lerArquivo(caminho), anterior);
        // The lines written before the stop must not remain beside the earlier file either.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"ECD_2026.txt"})) << "nothing is left beside it";
        EXPECT_TRUE(w->btnProcessar->isEnabled());
        EXPECT_FALSE(w->lblProcessando->isVisible());
    }
}

// The chart 1, 2, 10, 11 in the order 1, 10, 11, 2; the closing account 11 without I051; the
// entries by identifier, the closing one (batch 7) as "E" and, without the profit account, in I355.
TEST_F(Ecd, BlockI_TheChartInTextOrder_TheJournalAndTheBalancesBeforeClosing)
{
    // The path to follow in the expected lines is from the chart to the balances and then to the
    // journal: account 10 has 100,00 debit and 30,00 credit, which leaves 70,00 D, and account 11
    // is its mirror with 70,00 C.
    auto w = abrir();
    const SpedVerificacao r = gerar(*w);
    EXPECT_TRUE(r.ok()) << r.texto().toStdString();
    const QStringList l = linhas();
    const int i = int(l.indexOf(QStringLiteral("|I010|G|4.00|")));
    // Starts two lines after I010, past I030. Entry 8 of 31 December comes before 4567 of 31
    // January, so the identifier decides and not the date. I355 shows the 30,00 of the closing
    // entry on account 10 with the side turned from C to D. The 18 lines with I001, I010 and I030
    // give the 21 of I990.
    EXPECT_EQ(l.mid(i + 2, 18), QStringList({"|I050|01012007|01|S|1|1||ATIVO|", "|I050|01012007|01|A|2|10|1|CAIXA|", "|I051|1|1.01|1.01.01.01.01|",
                                             "|I050|01012007|02|A|2|11|2|LUCROS|", "|I050|01012007|02|S|1|2||PASSIVO|",
                                             "|I100|01012026|1.01|ADMINISTRAÇÃO|", "|I150|01012026|31122026|",
                                             "|I155|10|1.01|0,00|D|100,00|30,00|70,00|D|", "|I155|11|1.01|0,00|C|30,00|100,00|70,00|C|",
                                             "|I200|07000000000820261231|31122026|30,00|E|", "|I250|10|1.01|30,00|C|||Encerramento||",
                                             "|I250|11|1.01|30,00|D|||Encerramento||", "|I200|03000000456720260131|31012026|100,00|N|",
                                             "|I250|10|1.01|100,00|D|||Venda a vista||", "|I250|11|1.01|100,00|C|||Venda a vista||", "|I350|31122026|",
                                             "|I355|10|1.01|30,00|D|", "|I990|000000021|"}));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblTotalizador_ECD_Registro_I250"))->text(), "Registro I250: 00000004");
}

TEST_F(Ecd, In2015_TheOpeningEndsWithTheDefaultIndicators_AndNire)
{
    // Moves the entries, the closing one included, to January 2015 so that the chosen period has a
    // journal.
    session.server.exec(QStringLiteral("UPDATE CT_Lancamento SET Ano = 2015, Data_do_Lancamento = '2015-01-31 00:00:00'"));
    auto w = abrir(QDate(2015, 1, 1), QDate(2015, 12, 31));
    // This choice has two effects: the second indicator of 0000 turns from 0 to 1, and I030 now
    // shows the registration number stored for company 1.
    escolher(w->cboxIndicador_de_Existencia_de_NIRE, QStringLiteral("1 - Empresa possui registro na junta comercial (possui NIRE)"));
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_TRUE(linhas().value(0).endsWith("|12345678000195||||||0|1|0|||0|0||N|")) << linhas().value(0).toStdString();
    EXPECT_EQ(v.registro("I030").value(6), "35200000001");
    EXPECT_EQ(v.registro("I010").value(2), "4.00");
}

TEST_F(Ecd, AnUnbalancedManualEntry_IsWrittenAsStored_AndTheCheckerNamesIt)
{
    // A debit of 100 against a credit of 80 under the same batch, identifier and date, so the two
    // lines form one entry that does not balance.
    session.server.exec(QStringLiteral(
        "INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito,"
        " Valor_Credito, Historico_do_Lancamento) VALUES (1, 2026, 2, 1, 9, '2026-02-10 00:00:00', '10', 100, 0, 'Ajuste'),"
        " (1, 2026, 2, 1, 9, '2026-02-10 00:00:00', '11', 0, 80, 'Ajuste')"));
    auto w = abrir();
    const SpedVerificacao v = gerar(*w);
    const QStringList l = linhas();
    // The number is batch 01, identifier 0000000009 and date 20260210. The header's value is
    // 80,00, which agrees with the credit line but not with the debit line of 100,00.
    const int i = int(l.indexOf(QStringLiteral("|I200|01000000000920260210|10022026|80,00|N|")));
    // Stops here if the entry is missing, as indexOf() would give -1 and the next lines would be
    // compared from the start of the file.
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.mid(i + 1, 2), QStringList({"|I250|10|1.01|100,00|D|||Ajuste||", "|I250|11|1.01|80,00|C|||Ajuste||"}));
    // The run itself ends with its success message; it is the checker's report that names the
    // entry.
    EXPECT_TRUE(v.texto().contains("I200 01000000000920260210: VL_LCTO 80,00")) << v.texto().toStdString();
}

// These are faults in the stored data, found only once the run has begun, unlike the window's
// checks. The user gets a message naming the account, and the file of an earlier run must survive.
TEST_F(Ecd, AChartCycle_OrNoBalances_StopTheRun_AndAnEarlierFileStaysAsItWas)
{
    const QByteArray anterior("|0000|anterior|\r\n");
    struct Caso {
        const char *sql, *mensagem;
    };
    // Each case adds to the one before; the run stops at the first account in the file's order.
    const Caso casos[] = {
        {"UPDATE CT_Plano_Conta SET Tipo_de_Conta_Contabil = 'X' WHERE ID_Conta_Contabil = '10'",
         "A conta contábil 10 não é de tipo C ou D; corrija o Plano de Contas."},
        {"INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,"
         " ID_Plano_Conta_Grupo) VALUES (1, '5', 'T1', 'D', 'T', 5), (1, '6', 'T2', 'D', 'T', 5);"
         " UPDATE CT_Plano_Conta SET ID_Conta_Totalizadora = '6' WHERE ID_Conta_Contabil = '5';"
         " UPDATE CT_Plano_Conta SET ID_Conta_Totalizadora = '5' WHERE ID_Conta_Contabil = '6'",
         "A conta contábil 5 está numa cadeia de contas totalizadoras que volta à conta 5; corrija o Plano de Contas."},
        {"UPDATE CT_Plano_Conta SET ID_Plano_Conta_Grupo = NULL WHERE ID_Conta_Contabil = '2'",
         "A conta contábil 2 não pertence a um grupo de contas de 1 a 6; corrija o Plano de Contas."},
        {"DELETE FROM CT_Lancamento; DELETE FROM CT_Plano_Conta", "Não existem saldos contábeis para o período informado."},
    };
    // Account 10 keeps its wrong type in the second and third cases, and yet another account is
    // named: the chain of totals and the group are checked ahead of the type. In the third case
    // account 2 is reported before 5, as it comes first in text order.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(anterior);
        }
        // The statements are run one at a time, cut at a semicolon followed by a blank. A new case
        // needs exactly that between its statements and must not have it inside a value.
        for (const QString &sql : QString::fromUtf8(c.sql).split(QStringLiteral("; ")))
            session.server.exec(sql);
        auto w = abrir();
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnProcessar);
        messages.verify();
        EXPECT_EQ(lerArquivo(caminho), anterior);
        // A run stopped halfway through the chart has to clear away its own work file too.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"ECD_2026.txt"}));
        EXPECT_TRUE(w->btnProcessar->isEnabled());
    }
}

// The run lets events through while it works, so a click made meanwhile could start a second run
// on the same file. The test clicks at the moment the label appears, from inside the first run.
TEST_F(Ecd, DuringARun_TheButtonIsOff_AndASecondClickStartsNothing)
{
    auto w = abrir();
    bool desligado = false, piscando = false;
    int execucoes = 0;
    // The blinking label shows when the run starts; the user clicks again then.
    AoMostrar filtro([&] {
        // The state is only recorded here and asserted after the run, since this code is called in
        // the middle of it.
        desligado = !w->btnProcessar->isEnabled();
        QTest::mouseClick(w->btnProcessar, Qt::LeftButton, Qt::NoModifier, w->btnProcessar->rect().center());
        // Delivers whatever the click may have queued, so that a second run, if one could start,
        // would do so now.
        QCoreApplication::processEvents();
        piscando = w->TmrPiscando->isActive() || w->lblProcessando->isVisible();
        ++execucoes;
    });
    // Has to be installed before the run, as the label appears inside gerar().
    w->lblProcessando->installEventFilter(&filtro);
    const SpedVerificacao v = gerar(*w);
    w->lblProcessando->removeEventFilter(&filtro);
    EXPECT_EQ(execucoes, 1) << "the check ran while the run let events through";
    EXPECT_TRUE(desligado);
    EXPECT_TRUE(piscando);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The same 78 lines as a run left alone, so the second click added nothing to the file.
    EXPECT_EQ(linhas().size(), 78);
    EXPECT_TRUE(w->btnProcessar->isEnabled());
}


TEST(EcdDemo, TheDemoGroupsFile_NamesItsAccountantAndDirector_AndPassesTheChecker)
{
    // The demo has companies, accounts and parameters of its own, so nothing here rests on
    // kEcdFixture.
    ClientSession session;
    session.loadDemo();
    Messages messages;
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("ECD_DEMO.txt"));
    auto w = vx::WindowRegistry::instance().create<TfrmCT_Escrituracao_Contabil_Digital>(QStringLiteral("TfrmCT_Escrituracao_Contabil_Digital"),
                                                                                         &session.main());
    // Only the period differs from the other tests: the single month of November 2026.
    preencher(*w, caminho, QDate(2026, 11, 1), QDate(2026, 11, 30));
    messages.expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
    click(w->btnProcessar);
    messages.verify();
    const SpedVerificacao v = verificarEcd(lerArquivo(caminho));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // A file with no entries or balances could also satisfy the checker, so their presence is
    // asked for separately.
    EXPECT_GT(v.contar("I200"), 0);
    EXPECT_GT(v.contar("I155"), 0);
    // Fields 9 and 10 of the accountant's record, counted from 0 at the record's name, are the CRC
    // sequence number and its validity as day, month and year.
    EXPECT_EQ(v.registro("J930", 0).value(9), "SP/2019/004512");
    EXPECT_EQ(v.registro("J930", 0).value(10), "31122027");
    EXPECT_EQ(v.registro("J930", 1).mid(1, 4), QStringList({"Ricardo Vandrelux", "52998224725", "Diretor", "203"}));
    EXPECT_EQ(w->Lista_Empresas, "1, 2, 3") << "the demo group's three companies";
}

} // namespace

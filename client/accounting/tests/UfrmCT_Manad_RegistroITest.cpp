// Block I of the MANAD file: the independent checker itself, the window's checks and year list,
// the lines of a small chart with its monthly balances and entries, the requests sent, the
// count lines, the current company alone, and the stops that leave an earlier file as it was.

#include "client/accounting/UfrmCT_Manad_RegistroI.h"
#include "client/accounting/tests/Arquivo_ContabilTeste.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/SpedChecker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vx::test;

namespace {

// ---- The checker: a block of the published layout passes, each broken rule is found.

const char *const kManadValido = "I001|0|\r\n"
                                 "I005|G||\r\n"
                                 "I050|01012007|1|S|1|1||ATIVO|\r\n"
                                 "I050|01012007|1|A|2|11|1|CAIXA|\r\n"
                                 "I100|01012007|1.01|ADMINISTRAÇÃO|\r\n"
                                 "I150|11|032026|100,00|D|50,00|30,00|120,00|D|\r\n"
                                 "I200|10032026|11|1.01||50,00|D||03000000000220260310|N|Entrada|\r\n"
                                 "I200|10032026|21|1.01||50,00|C||03000000000220260310|N|Entrada|\r\n"
                                 "I250|31122026|31|40,00|C|\r\n"
                                 "I990|10\r\n"
                                 "9900|I001|1\r\n9900|I005|1\r\n9900|I050|2\r\n9900|I100|1\r\n9900|I150|1\r\n9900|I200|2\r\n"
                                 "9900|I250|1\r\n9900|I990|1\r\n";

// The block is checked once as it stands. Then each entry of casos damages one fragment of a fresh
// copy and looks for the message that names the damage. A rule added to the checker needs an entry
// here, with the untouched block still passing.
TEST(SpedCheckerManad, TheLayoutsBlockPasses_EachBrokenRuleIsFound)
{
    const SpedVerificacao ok = verificarManad(QByteArray(kManadValido));
    EXPECT_TRUE(ok.ok()) << ok.texto().toStdString();
    EXPECT_EQ(ok.contar("9900"), 8);
    // Index 0 is the record's name, so "I150|11|032026|" has the account at 1 and the month at 2.
    EXPECT_EQ(ok.registro("I150").value(2), "032026");

    struct Caso {
        const char *de, *para, *erro;
    };
    // The figures follow from the block above: 100,00 D plus 50,00 debited less 30,00 credited is
    // 120,00 D, so the same figure under C reads as -120.00. Cutting the credit of 50,00 to 40,00
    // leaves the entry 10.00 apart. I990 counts ten lines, itself included, so 11 is one too many.
    const Caso casos[] = {
        {"I001|0|", "|I001|0|", "a linha começa com \"|\""},
        {"I050|01012007|1|A|2|11|1|CAIXA|\r\n", "I050|01012007|1|A|2|11|1|CAIXA\r\n", "I050 sem o \"|\" final"},
        {"I990|10", "I990|10|", "I990 com \"|\" final"},
        {"9900|I001|1\r\n", "9900|I001|1|\r\n", "9900 com \"|\" final"},
        {"I050|01012007|1|A|2|11|1|CAIXA|", "I050|01012007|1|A|2|11|CAIXA|", "I050 com 6 campos, o leiaute pede 7"},
        {"I150|11|032026|", "I150|11|132026|", "não é mês MMAAAA"},
        {"I150|11|032026|100,00|D|50,00|30,00|120,00|D|", "I150|11|032026|100,00|D|50,00|30,00|120,00|C|", "saldo final -120.00"},
        {"I200|10032026|21|1.01||50,00|C|", "I200|10032026|21|1.01||40,00|C|", "I200 03000000000220260310: débitos e créditos diferem em 10.00"},
        {"I250|31122026|", "I250|31/12/2026|", "não é data DDMMAAAA"},
        {"I250|31122026|31|40,00|C|", "I250|31122026|31|40.00|C|", "não é valor com vírgula"},
        {"I990|10", "I990|11", "I990: 11, o bloco tem 10"},
        {"9900|I050|2", "9900|I050|3", "9900 de I050: 3, o arquivo tem 2"},
        {"9900|I250|1\r\n", "9900|I250|1\r\n9900|I355|1\r\n", "9900 de I355: 1 sem registros"},
        {"I005|G||\r\n", "I005|G||\r\nI999|0|\r\n", "registro desconhecido I999"},
        {"I100|01012007|1.01|ADMINISTRAÇÃO|\r\n", "I100|01012007|1.01|ADMINISTRAÇÃO|\n", "linha sem CR LF"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.erro);
        // The block and both fragments go through the same conversion to Latin-1. Otherwise the
        // fragment with "ADMINISTRAÇÃO", whose accented letters take two bytes each in UTF-8,
        // would not be found.
        QByteArray arquivo = QString::fromUtf8(kManadValido).toLatin1();
        const QByteArray de = QString::fromUtf8(c.de).toLatin1();
        // A fragment that no longer occurs would leave the copy valid, and the failure below would
        // seem to be the checker's. The assertion ends the test, so the cases after it do not run.
        ASSERT_TRUE(arquivo.contains(de));
        // replace changes every occurrence, so a fragment has to be long enough to hit one line.
        // "I990|10" is, because the count line reads "I990|1" with CR LF straight after.
        arquivo.replace(de, QString::fromUtf8(c.para).toLatin1());
        const SpedVerificacao v = verificarManad(arquivo);
        // One edit can break several rules: the added I999 line also makes the block eleven lines
        // long against the 10 in I990. So the message is searched for in the text, not compared
        // with the whole of it.
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(c.erro))) << v.texto().toStdString();
    }
    // A wrong order takes two steps, which the table's single replacement cannot express: the I990
    // line is cut out and put back after the last 9900 line.
    QByteArray depois = QByteArray(kManadValido).replace("I990|10\r\n", "").append("I990|10\r\n");
    EXPECT_TRUE(verificarManad(depois).texto().contains("I990 depois das linhas 9900")) << verificarManad(depois).texto().toStdString();
}

TEST(ManadRegistroI, LineForms_NatureAndTheMonthlyBalances)
{
    using W = TfrmCT_Manad_RegistroI;
    // The last argument asks for the closing bar. I990 and the 9900 lines go without it, and the
    // checker rejects them when they have one.
    EXPECT_EQ(W::Linha("I001", {"0"}, true), "I001|0|");
    EXPECT_EQ(W::Linha("I005", {"G", ""}, true), "I005|G||");
    EXPECT_EQ(W::Linha("I990", {"9"}, false), "I990|9");
    EXPECT_EQ(W::Linha("I200", {"a|b"}, true), "I200|a b|") << "a bar in a text cannot split the line";
    // Group 3 gives 5, and groups 5 and 6 share 9, so the number cannot simply be copied. Numbers
    // outside 1 to 6, tried here with 0 and 7, give an empty text.
    const std::pair<qint64, const char *> naturezas[] = {{1, "1"}, {2, "2"}, {3, "5"}, {4, "4"}, {5, "9"}, {6, "9"}, {0, ""}, {7, ""}};
    for (const auto &[grupo, natureza] : naturezas)
        EXPECT_EQ(W::Retornar_Codigo_Natureza_Conta(grupo), natureza) << grupo;
    const auto d = [](qint64 centavos) { return vx::Decimal::fromMantissa(centavos, 2); };
    // The account type sets the sign. For "C" a positive balance is a credit, so -100,00 prints as
    // 100,00 D; then -100,00 - 50,00 + 20,00 = -130,00 prints as 130,00 D. The amounts carry no
    // sign, the letter does.
    EXPECT_EQ(W::Saldos_I150("C", d(-10000), d(5000), d(2000)), QStringList({"100,00", "D", "50,00", "20,00", "130,00", "D"}));
    // For "D" a positive balance is a debit: 10,00 + 0,00 - 30,00 = -20,00, so the letter turns to
    // C within the month.
    EXPECT_EQ(W::Saldos_I150("D", d(1000), d(0), d(3000)), QStringList({"10,00", "D", "0,00", "30,00", "20,00", "C"}));
    // A type that is neither letter is read like "D", so -10,00 is a credit.
    EXPECT_EQ(W::Saldos_I150("X", d(-1000), d(0), d(0)), QStringList({"10,00", "C", "0,00", "0,00", "10,00", "C"}));
    // The order counts as well as the names: the 9900 lines come out in this same order.
    EXPECT_EQ(W::Registros_Bloco_I(), QStringList({"I001", "I005", "I050", "I100", "I150", "I200", "I250", "I990"}));
}

// ---- The window

// The shared group with a credit side (2, 21) taking the other half of each entry, and the years.
const QString kManadFixture = kArquivoContabilFixture + QString::fromLatin1(kConta) + QStringLiteral(R"(
  (1, '2', 'PASSIVO', 'C', 'T', 2, NULL, NULL), (1, '21', 'FORNECEDORES', 'C', 'L', 2, '2', NULL);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2025, 'S'), (2026, 'S'), (2030, 'N');
INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito, Valor_Credito,
  Historico_do_Lancamento) VALUES
  (1, 2025, 12, 3, 1, '2025-12-31 00:00:00', '21', 0, 100, 'Saldo'), (1, 2026, 3, 3, 2, '2026-03-10 00:00:00', '21', 0, 50, 'Entrada'),
  (1, 2026, 3, 3, 3, '2026-03-11 00:00:00', '21', 30, 0, 'Saida');
)");

// Shared by the Manad fixture and the demo test, which bring their own sessions. The window opens
// with no year chosen and refuses to run without a path or a year, so both are set here.
std::unique_ptr<TfrmCT_Manad_RegistroI> abrirManad(ClientSession &session, const QString &caminho)
{
    auto w = vx::WindowRegistry::instance().create<TfrmCT_Manad_RegistroI>(QStringLiteral("TfrmCT_Manad_RegistroI"), &session.main());
    showWindow(w.get());
    w->fneArquivo_a_Ser_Gerado->setText(caminho);
    escolher(w->cbAno_Referencia, QStringLiteral("2026"));
    return w;
}

// Ties the window to the checker: abrir gives a window ready to run, gerar presses the button and
// returns the checker's findings, and linhas() gives the exact text. The tests use both views,
// since a block can be consistent and still hold the wrong accounts.
class Manad : public ArquivoContabilTeste {
protected:
    Manad() : ArquivoContabilTeste(kManadFixture, QStringLiteral("CT_Manad_RegistroI"), QStringLiteral("MANAD_2026.txt")) {}

    std::unique_ptr<TfrmCT_Manad_RegistroI> abrir() { return abrirManad(session, caminho); }

    SpedVerificacao gerar(TfrmCT_Manad_RegistroI &w) { return verificarManad(gerarArquivo(w.btnProcessar)); }

    // A stopped run leaves the label hidden, the timer stopped and the button usable.
    void parar(const QString &mensagem)
    {
        auto w = abrir();
        pararArquivo(w->btnProcessar, mensagem);
        EXPECT_FALSE(w->lblProcessando->isVisible());
        EXPECT_FALSE(w->TmrPiscando->isActive());
        EXPECT_TRUE(w->btnProcessar->isEnabled());
    }
};

TEST_F(Manad, Opens_WithTheYearsOfTheAccounting_AndTheCountersAtZero)
{
    // Opened without abrir(), which would have set a path and a year and so hidden the initial
    // state.
    auto w = vx::WindowRegistry::instance().create<TfrmCT_Manad_RegistroI>(QStringLiteral("TfrmCT_Manad_RegistroI"), &session.main());
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), "Manad - Registro I");
    QStringList anos;
    for (int i = 0; i < w->cbAno_Referencia->count(); ++i)
        anos << w->cbAno_Referencia->itemText(i);
    EXPECT_EQ(anos, QStringList({"2025", "2026", "2030"})) << "every year of CT_Ano, a closed one too";
    EXPECT_EQ(w->cbAno_Referencia->currentIndex(), -1);
    EXPECT_EQ(w->rgForma_Escrituracao_Contabil->value(), "G");
    EXPECT_TRUE(w->cbTodas_Filiais->isChecked());
    EXPECT_TRUE(w->cbTodas_Filiais->isEnabled());
    EXPECT_FALSE(w->lblProcessando->isVisible());
    EXPECT_TRUE(w->lblProcessando->font().bold());
    EXPECT_EQ(w->TmrPiscando->interval(), 200);
    EXPECT_FALSE(w->TmrPiscando->isActive());
    // One counter for each name in Registros_Bloco_I().
    EXPECT_EQ(w->Totalizadores.size(), 8);
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblTotalizador_Manad_Registro_I990"))->text(), "Registro I990: 00000000");
}

TEST_F(Manad, WithoutAFileOrAYear_TheRunIsRefused_AndWritesNothing)
{
    {
        auto w = abrir();
        // Blanks alone count as no file name. abrir() has set the year, so the path is what stops
        // the run.
        w->fneArquivo_a_Ser_Gerado->setText(QStringLiteral("  "));
        messages.expect(Information, QStringLiteral("Obrigatório informar o arquivo a ser gerado"));
        click(w->btnProcessar);
        messages.verify();
        // The group stays open for another try, unlike after a successful run, which disables it.
        EXPECT_TRUE(w->gbArquivo_Gerado->isEnabled());
    }
    {
        auto w = abrir();
        // Takes back the year abrir() chose while the path stays set, so the second check is the
        // one reached.
        w->cbAno_Referencia->setCurrentIndex(-1);
        messages.expect(Information, QStringLiteral("Obrigatório informar o Ano de Referência"));
        click(w->btnProcessar);
        messages.verify();
        EXPECT_TRUE(w->gbArquivo_Gerado->isEnabled());
    }
    EXPECT_FALSE(QFile::exists(caminho));
}

TEST_F(Manad, TheSmallChart_ItsMonthlyBalancesAndEntries_PassTheChecker)
{
    auto w = abrir();
    // Drops what opening the window sent, so that the requests counted below are the run's alone.
    session.server.clearRecords();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    const QStringList l = linhas();
    // Seven opening lines, twelve months for each of the two posting accounts, four I200, one I990
    // and eight 9900 make 44. The positions below rest on this: account 11 has indexes 7 to 18,
    // account 21 has 19 to 30, and the entries start at 31.
    ASSERT_EQ(l.size(), 44);
    EXPECT_EQ(l.mid(0, 7), QStringList({"I001|0|", "I005|G||", "I050|01012007|1|S|1|1||ATIVO|", "I050|01012007|1|A|2|11|1|CAIXA|",
                                        "I050|01012007|2|S|1|2||PASSIVO|", "I050|01012007|2|A|2|21|2|FORNECEDORES|",
                                        "I100|01012007|1.01|ADMINISTRAÇÃO|"}));
    EXPECT_EQ(l.value(7), "I150|11|012026|100,00|D|0,00|0,00|100,00|D|");
    // March of account 11 is at 7 + 2. The 100,00 brought over from 2025 plus 50,00 less 30,00
    // gives 120,00, which December still carries.
    EXPECT_EQ(l.value(9), "I150|11|032026|100,00|D|50,00|30,00|120,00|D|");
    EXPECT_EQ(l.value(18), "I150|11|122026|120,00|D|0,00|0,00|120,00|D|");
    // Account 21 mirrors it at 19 + 2: 100,00 C less the debit of 30,00 plus the credit of 50,00
    // is 120,00 C.
    EXPECT_EQ(l.value(21), "I150|21|032026|100,00|C|30,00|50,00|120,00|C|");
    // The long number joins the batch in two digits, the entry's identifier in ten, and the date
    // from year to day: batch 3, entry 2, 10/03/2026 gives 03, 0000000002 and 20260310. Both
    // halves of an entry share it, so debits and credits can be added up by entry.
    EXPECT_EQ(l.mid(31, 13), QStringList({"I200|10032026|11|1.01||50,00|D||03000000000220260310|N|Entrada|",
                                          "I200|10032026|21|1.01||50,00|C||03000000000220260310|N|Entrada|",
                                          "I200|11032026|11|1.01||30,00|C||03000000000320260311|N|Saida|",
                                          "I200|11032026|21|1.01||30,00|D||03000000000320260311|N|Saida|", "I990|36", "9900|I001|1",
                                          "9900|I005|1", "9900|I050|4", "9900|I100|1", "9900|I150|24", "9900|I200|4", "9900|I250|0", "9900|I990|1"}));
    // The requests: the chart of the year, then each account month by month.
    const QStringList pedidos = session.server.commandTexts(QStringLiteral("processar_balancete_patrimonial"));
    // One request for the chart, then twelve for each of the four accounts. The totalling accounts
    // 1 and 2 are asked for as well, though they get no I150 line, so 48 monthly requests lead to
    // 24 lines.
    ASSERT_EQ(pedidos.size(), 1 + 4 * 12);
    EXPECT_EQ(pedidos.first(), "<processar_balancete_patrimonial><empresas_a_serem_filtradas>1, 2</empresas_a_serem_filtradas>"
                               "<data_inicial>01/01/2026</data_inicial><data_final>31/12/2026</data_final></processar_balancete_patrimonial>");
    EXPECT_TRUE(pedidos.contains("<processar_balancete_patrimonial><empresas_a_serem_filtradas>1, 2</empresas_a_serem_filtradas><ano>2026</ano>"
                                 "<mes>03</mes><contas_a_serem_filtradas>11</contas_a_serem_filtradas></processar_balancete_patrimonial>"));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblTotalizador_Manad_Registro_I150"))->text(), "Registro I150: 00000024");
    // The same 36 as in I990: 7 + 24 + 4 lines and I990 itself, without the 9900 lines.
    EXPECT_EQ(w->Total_Registros_Bloco_I(), 36);
    // Another file needs the window again; the run's label and timer are off.
    EXPECT_FALSE(w->gbArquivo_Gerado->isEnabled());
    EXPECT_FALSE(w->rgForma_Escrituracao_Contabil->isEnabled());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->lblProcessando->isVisible());
    EXPECT_FALSE(w->TmrPiscando->isActive());
    // Nothing else may be left in the folder, such as a working copy of the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"MANAD_2026.txt"}));
}

// One I001, one I005, three I050 (all totalling), one I100, no I150, two I200, no I250.
TEST_F(Manad, TheCountLines_FollowTheRecordsWritten)
{
    // A totalling account gets an I050 but no I150, so turning 11 into one and removing 21 leaves
    // no account with monthly balances.
    session.server.exec(QStringLiteral("UPDATE CT_Plano_Conta SET Lancamento_ou_Totalizadora = 'T' WHERE ID_Conta_Contabil = '11'"));
    session.server.exec(QStringLiteral("DELETE FROM CT_Plano_Conta WHERE ID_Conta_Contabil = '21'"));
    session.server.exec(QStringLiteral("DELETE FROM CT_Lancamento WHERE Identificador_Lancto = 3"));
    auto w = abrir();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    const QStringList l = linhas();
    // Eight record lines, I990 and the eight 9900 lines. A type without records still gets its
    // 9900 line, with 0, and the checker accepts that.
    ASSERT_EQ(l.size(), 17);
    EXPECT_EQ(l.mid(8), QStringList({"I990|9", "9900|I001|1", "9900|I005|1", "9900|I050|3", "9900|I100|1", "9900|I150|0", "9900|I200|2",
                                     "9900|I250|0", "9900|I990|1"}));
}

// Closing entries as "E" and in I250 (without the profit account), null amounts as 0,00 with "C".
TEST_F(Manad, ClosingEntries_AndNullAmounts)
{
    session.server.exec(QString::fromLatin1(kConta) + QStringLiteral("(1, '3', 'RESULTADO', 'C', 'T', 3, NULL, NULL), (1, '31', 'RECEITAS', 'C', 'L', 3, '3', NULL),"
                                                                     " (1, '23', 'LUCROS', 'C', 'L', 2, '2', NULL)"));
    // October's sale credits 31 with 40, and batch 7 on 31/12 brings it back to zero against 23.
    // Entry 9 has nulls on both sides.
    session.server.exec(QStringLiteral(
        "INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito,"
        " Valor_Credito, Historico_do_Lancamento) VALUES (1, 2026, 10, 3, 5, '2026-10-10 00:00:00', '11', 40, 0, 'Venda'),"
        " (1, 2026, 10, 3, 5, '2026-10-10 00:00:00', '31', 0, 40, 'Venda'), (1, 2026, 12, 7, 6, '2026-12-31 00:00:00', '31', 40, 0, 'Encerramento'),"
        " (1, 2026, 12, 7, 6, '2026-12-31 00:00:00', '23', 0, 40, 'Encerramento'),"
        " (1, 2026, 5, 3, 9, '2026-05-05 00:00:00', '11', NULL, NULL, 'Sem valor')"));
    auto w = abrir();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    const QStringList l = linhas();
    EXPECT_TRUE(l.contains("I050|01012007|5|S|1|3||RESULTADO|"));
    // Entry 9 has a single line and still passes the balance check, because its amount is 0,00.
    EXPECT_TRUE(l.contains("I200|05052026|11|1.01||0,00|C||03000000000920260505|N|Sem valor|"));
    EXPECT_TRUE(l.contains("I200|31122026|31|1.01||40,00|D||07000000000620261231|E|Encerramento|"));
    EXPECT_TRUE(l.contains("I200|31122026|23|1.01||40,00|C||07000000000620261231|E|Encerramento|"));
    // The closing touches 31 and 23, but 23 is left out, so one line remains. It shows 40,00 C,
    // the balance the sale had left, not the closing's own debit.
    EXPECT_EQ(v.contar("I250"), 1);
    EXPECT_EQ(v.registro("I250").join('|'), "I250|31122026|31|40,00|C");
}

TEST_F(Manad, AnUnbalancedManualEntry_IsWrittenAsStored_AndTheCheckerNamesIt)
{
    session.server.exec(QStringLiteral(
        "INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito,"
        " Valor_Credito, Historico_do_Lancamento) VALUES (1, 2026, 2, 4, 9, '2026-02-10 00:00:00', '11', 100, 0, 'Ajuste'),"
        " (1, 2026, 2, 4, 9, '2026-02-10 00:00:00', '21', 0, 80, 'Ajuste')"));
    auto w = abrir();
    const SpedVerificacao v = gerar(*w);
    const QStringList l = linhas();
    EXPECT_TRUE(l.contains("I200|10022026|11|1.01||100,00|D||04000000000920260210|N|Ajuste|"));
    EXPECT_TRUE(l.contains("I200|10022026|21|1.01||80,00|C||04000000000920260210|N|Ajuste|"));
    // The whole list is compared, so the difference of 100,00 - 80,00 has to be the sole finding:
    // the counts and the monthly balances still agree.
    EXPECT_EQ(v.erros, QStringList({"linha 0: I200 04000000000920260210: débitos e créditos diferem em 20.00"}));
}

TEST_F(Manad, TheCurrentCompanyAlone_NamesItInEveryRequestAndSelect)
{
    auto w = abrir();
    w->cbTodas_Filiais->setChecked(false);
    session.server.clearRecords();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(w->Lista_Empresas, "1");
    const QStringList pedidos = session.server.commandTexts(QStringLiteral("processar_balancete_patrimonial"));
    // The loop below would pass over an empty list without checking anything.
    ASSERT_FALSE(pedidos.isEmpty());
    // The text is matched with both its tags, so a list such as "1, 2" fails.
    for (const QString &p : pedidos)
        EXPECT_TRUE(p.contains("<empresas_a_serem_filtradas>1</empresas_a_serem_filtradas>")) << p.toStdString();
    // The cost centres and entries come by selects of their own, which the check of the requests
    // does not cover.
    for (const vx::ClientDataSet *d : {&w->cdsPG_Centro_Custo, &w->cdsLancamento_Contabil, &w->cdsPartida_Lancamento})
        EXPECT_TRUE(d->commandText().contains("In (1)")) << d->commandText().toStdString();
}

TEST_F(Manad, AReplyWithoutBalances_WritesNoAccountAndNoMonthlyBalance)
{
    // Puts an empty answer in place of the server's, while the chart and the entries stay in the
    // database.
    session.server.reply(QStringLiteral("SCT"), QStringLiteral("processar_balancete_patrimonial"),
                         QStringLiteral("<processar_balancete_patrimonial></processar_balancete_patrimonial>"));
    auto w = abrir();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar("I050"), 0);
    EXPECT_EQ(v.contar("I150"), 0);
    // The I050 lines follow the reply, not the chart table, so they vanish with it. The entries
    // are read apart from it and keep their four lines.
    EXPECT_EQ(v.contar("I200"), 4);
}

TEST_F(Manad, AnAccountOutsideTheChart_OrACycle_StopTheRun_AndAnEarlierFileStays)
{
    // The shared helper hands over the expected message, and parar adds what belongs to this
    // window: label, timer and button back at rest.
    pararPeloPlanoDeContas([this](const QString &mensagem) { parar(mensagem); });
}

TEST_F(Manad, DuringARun_TheLabelBlinks_AndASecondClickStartsNothing)
{
    auto w = abrir();
    // Both have to be noted from inside the run, since the timer is stopped by the time gerar
    // returns.
    bool desligado = false, piscando = false;
    int execucoes = 0;
    AoMostrar filtro([&] {
        desligado = !w->btnProcessar->isEnabled();
        piscando = w->TmrPiscando->isActive();
        // A disabled button emits no click, so this press must not start a second run inside the
        // first.
        QTest::mouseClick(w->btnProcessar, Qt::LeftButton, Qt::NoModifier, w->btnProcessar->rect().center());
        ++execucoes;
    });
    w->lblProcessando->installEventFilter(&filtro);
    const SpedVerificacao v = gerar(*w);
    // The lambda refers to locals of this test, so the filter comes off once the run is over.
    w->lblProcessando->removeEventFilter(&filtro);
    EXPECT_EQ(execucoes, 1);
    EXPECT_TRUE(desligado);
    EXPECT_TRUE(piscando);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(linhas().size(), 44) << "one run, one file";
}

TEST(ManadDemo, TheDemoGroupsFileOf2026_PassesTheChecker)
{
    ArquivoDemo demo(QStringLiteral("MANAD_DEMO.txt"));
    auto w = abrirManad(demo.session, demo.caminho);
    const SpedVerificacao v = verificarManad(demo.gerar(w->btnProcessar));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // A file without accounts passes the checker too, as the empty reply above shows, so ok()
    // alone would prove little. The lower bounds do not tie the test to the demo's exact figures.
    EXPECT_GT(v.contar("I050"), 0);
    EXPECT_GT(v.contar("I150"), 0);
    EXPECT_GT(v.contar("I200"), 0);
    EXPECT_EQ(w->Lista_Empresas, "1, 2, 3");
}

} // namespace

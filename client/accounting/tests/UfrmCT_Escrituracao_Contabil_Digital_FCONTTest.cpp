// The FCONT file: the independent checker itself, the window's checks and special situations,
// the records of a small chart against their expected lines, the balance sides, the closing
// entries, block 9, the request sent, and the stops that leave an earlier file as it was.

#include "client/accounting/UfrmCT_Escrituracao_Contabil_Digital_FCONT.h"
#include "client/accounting/tests/Arquivo_ContabilTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/SpedChecker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

using namespace vx::test;

namespace {

// ---- The checker: a file of the published layout passes, each broken rule is found.

QByteArray fcontValido()
{
    // The closing counts include the block's own opening and closing records: I990 says 11 for the
    // lines from I001 to I990, J990 says 4 and M990 says 5. A line added here has to be counted
    // again in its block's closing record, in contagens and in 9999; a second I355 would make them
    // 12, 2 and 58.
    QByteArray a = "|0000|LALU|01012026|31122026|EMPRESA TESTE LTDA|12345678000195|SP|110042490114|3548708|||0|\r\n"
                   "|0990|000000002|\r\n"
                   "|I001|0|\r\n"
                   "|I050|01012007|01|S|1|1||ATIVO|\r\n"
                   "|I050|01012007|01|A|2|11|1|CAIXA|\r\n"
                   "|I051|10|1.01|1.01.01|\r\n"
                   "|I100|01012026|1.01|ADMINISTRACAO|\r\n"
                   "|I150|01012026|30112026|\r\n"
                   "|I155|11|1.01|100,00|D|50,00|30,00|120,00|D|\r\n"
                   "|I350|30112026|\r\n"
                   "|I355|31|1.01|40,00|C|\r\n"
                   "|I356|3.01|40,00|C|\r\n"
                   "|I990|000000011|\r\n"
                   "|J001|0|\r\n"
                   "|J930|MARCIA|98765432100|Contador|900|SP123456|\r\n"
                   "|J930|JOAO|12345678909|Diretor|203||\r\n"
                   "|J990|000000004|\r\n"
                   "|M001|0|\r\n"
                   "|M020|10|0|||||A|1|||\r\n"
                   "|M025|11|1.01|1.01.01|100,00|D|100,00|D|\r\n"
                   "|M030|A00|0,00|C|\r\n"
                   "|M990|000000005|\r\n"
                   "|9001|0|\r\n";
    // Types with no record in the file keep a row with count 0, such as I075. The table has 32
    // rows, which is why 9900 lists itself with 32.
    const QList<std::pair<const char *, int>> contagens = {
        {"0000", 1}, {"0990", 1}, {"I001", 1}, {"I050", 2}, {"I051", 1}, {"I075", 0}, {"I100", 1}, {"I150", 1},
        {"I151", 0}, {"I155", 1}, {"I156", 0}, {"I200", 0}, {"I250", 0}, {"I256", 0}, {"I350", 1}, {"I355", 1},
        {"I356", 1}, {"I990", 1}, {"J001", 1}, {"J930", 2}, {"J990", 1}, {"M001", 1}, {"M020", 1}, {"M025", 1},
        {"M030", 1}, {"M155", 0}, {"M355", 0}, {"M990", 1}, {"9001", 1}, {"9900", 32}, {"9990", 1}, {"9999", 1}};
    // Counts are padded to nine digits, so 2 becomes 000000002. The 9900 lines follow the order of
    // the table.
    for (const auto &[reg, n] : contagens)
        a += QStringLiteral("|9900|%1|%2|\r\n").arg(QLatin1String(reg)).arg(n, 9, 10, QLatin1Char('0')).toLatin1();
    // Block 9 holds 9001, the 32 lines of 9900, 9990 and 9999, which gives 35. The whole file adds
    // the 22 lines of blocks 0, I, J and M, which gives 57, with 9999 counting itself.
    a += "|9990|000000035|\r\n|9999|000000057|\r\n";
    return a;
}

// The unbroken file has to pass first; otherwise an error found below could come from the sample
// and not from the change made to it.
TEST(SpedCheckerFcont, TheLayoutsFilePasses_EachBrokenRuleIsFound)
{
    const SpedVerificacao ok = verificarFcont(fcontValido());
    EXPECT_TRUE(ok.ok()) << ok.texto().toStdString();
    EXPECT_EQ(ok.contar("9900"), 32);

    // One change to the sample: the text de is replaced by para, and erro is a part of the message
    // the checker must then give.
    struct Caso {
        const char *de, *para, *erro;
    };
    // Field counts leave out the record name, so M020 with one more bar has 11 fields. Balances
    // are signed with debit as positive: account 11 gives 100 + 50 - 30 = 120, and the same 120,00
    // marked C is read as -120.00.
    const Caso casos[] = {
        {"|0000|LALU|01012026|31122026|", "|0000|LALU|01012026|31/12/2026|", "não é data DDMMAAAA"},
        {"|M020|10|0|||||A|1|||", "|M020|10|0||||||A|1|||", "M020 com 11 campos, o leiaute pede 10"},
        {"|I051|10|1.01|1.01.01|", "|I051|10|1.01|", "I051 com 2 campos, o leiaute pede 3"},
        {"|I155|11|1.01|100,00|D|50,00|30,00|120,00|D|", "|I155|11|1.01|100,00|D|50,00|30,00|130,00|D|",
         "I155 11: saldo final 130.00, o inicial e os movimentos dão 120.00"},
        {"|I155|11|1.01|100,00|D|50,00|30,00|120,00|D|", "|I155|11|1.01|100,00|D|50,00|30,00|120,00|C|", "saldo final -120.00"},
        {"|M025|11|1.01|1.01.01|100,00|D|100,00|D|", "|M025|11|1.01|1.01.01|100,00|D|100,00|C|", "M025 11: saldo final -100.00"},
        {"|I355|31|1.01|40,00|C|", "|I355|31|1.01|40.00|C|", "não é valor com vírgula"},
        {"|M030|A00|0,00|C|", "|M030|A00|0,00|X|", "não é D nem C"},
        {"|I990|000000011|", "|I990|000000010|", "I990: 000000010, o arquivo tem 11"},
        {"|M990|000000005|", "|M990|000000004|", "M990: 000000004, o arquivo tem 5"},
        {"|9900|I050|000000002|", "|9900|I050|000000001|", "9900 de I050: 1, o arquivo tem 2"},
        {"|9900|I075|000000000|", "|9900|I075|000000001|", "9900 de I075: 1 sem registros"},
        {"|9990|000000035|", "|9990|000000034|", "9990: 000000034"},
        {"|9999|000000057|", "|9999|000000056|", "9999: 000000056"},
        {"|I001|0|", "|I999|0|", "registro desconhecido I999"},
    };
    // Each case damages a fresh copy, so the changes don't add up from one case to the next.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.erro);
        QByteArray arquivo = fcontValido();
        // A replace that matches nothing would leave the file valid, and the case would then look
        // like a failure of the checker. This stops at the outdated text in the table instead.
        ASSERT_TRUE(arquivo.contains(c.de));
        // All matches are replaced, so de must be long enough to hit one place. "|I001|0|" does
        // not touch the 9900 line of I001, where more digits follow the first zero.
        arquivo.replace(c.de, c.para);
        const SpedVerificacao v = verificarFcont(arquivo);
        // The message is searched for in the whole text because one change may break several
        // rules: renaming I001 to I999 also leaves the 9900 line of I001 with nothing to count.
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(c.erro))) << v.texto().toStdString();
    }
    // Block M before block J.
    QByteArray trocado = fcontValido();
    // The whole of block J moves as one piece, with its opening and closing records, so all counts
    // stay right and just the order of the blocks is broken.
    const QByteArray j = "|J001|0|\r\n|J930|MARCIA|98765432100|Contador|900|SP123456|\r\n|J930|JOAO|12345678909|Diretor|203||\r\n|J990|000000004|\r\n";
    ASSERT_TRUE(trocado.contains(j));
    // The first replace takes block J out; the second puts it back in front of 9001, after block
    // M. The two must run in this order, or the first would remove both copies.
    trocado.replace(j, "").replace("|9001|0|\r\n", j + "|9001|0|\r\n");
    EXPECT_TRUE(verificarFcont(trocado).texto().contains("fora da ordem dos blocos 0, I, J, M, 9")) << verificarFcont(trocado).texto().toStdString();
}

// The year end depends on the year alone: both 30 November and 1 January give 31 December of their
// own year, written as DDMMAAAA. The 32 types are the ones block 9 lists, from the first record of
// the file to the last.
TEST(EscrituracaoFcont, YearEndAndTheCountTypes)
{
    using W = TfrmCT_Escrituracao_Contabil_Digital_FCONT;
    EXPECT_EQ(W::Retornar_Data_Final_Exercicio(QDate(2026, 11, 30)), "31122026");
    EXPECT_EQ(W::Retornar_Data_Final_Exercicio(QDate(2011, 1, 1)), "31122011");
    EXPECT_EQ(W::Registros_Bloco_9().size(), 32);
    EXPECT_EQ(W::Registros_Bloco_9().first(), "0000");
    EXPECT_EQ(W::Registros_Bloco_9().last(), "9999");
}

// ---- The window

// The window shown with every choice a run of January to November 2026 needs.
std::unique_ptr<TfrmCT_Escrituracao_Contabil_Digital_FCONT> abrirFcont(ClientSession &session, const QString &caminho)
{
    // The caller's session must outlive the returned window, which is created on that session's
    // main object.
    auto w = vx::WindowRegistry::instance().create<TfrmCT_Escrituracao_Contabil_Digital_FCONT>(
        QStringLiteral("TfrmCT_Escrituracao_Contabil_Digital_FCONT"), &session.main());
    showWindow(w.get());
    w->fneArquivo_a_Ser_Gerado->setText(caminho);
    // The period ends on 30 November and not at the year end, so tests can tell the date in I150
    // (30112026) from the one in 0000 (31122026).
    w->edtPeriodo_Inicial->setDate(QDate(2026, 1, 1));
    w->edtPeriodo_Final->setDate(QDate(2026, 11, 30));
    escolher(w->cboxIndicador_Inicio_Periodo, QStringLiteral("0 - Início Primeiro dia do Ano"));
    // The code in front of the dash is what reaches the file: this choice becomes the 10 in M020.
    // The special situation and the earlier receipt number are not filled in here.
    escolher(w->cbQualificacao_Pessoa_Juridica, QStringLiteral("10 - PJ em Geral (RFB) e Corretora Autônoma de Seguros (RFB)"));
    escolher(w->cbTipo_Escrituracao, QStringLiteral("0 - Original"));
    escolher(w->cbForma_Tributacao, QStringLiteral("1 - Real"));
    return w;
}

// Fixture for the tests that run on the small accounting database. It gives them a filled window,
// a run that must succeed and a run that must stop.
class Fcont : public ArquivoContabilTeste {
protected:
    Fcont() : ArquivoContabilTeste(kArquivoContabilFixture, QStringLiteral("CT_Escrituracao_Contabil_Digital_FCONT"), QStringLiteral("FCONT_2026.txt")) {}

    std::unique_ptr<TfrmCT_Escrituracao_Contabil_Digital_FCONT> abrir() { return abrirFcont(session, caminho); }

    // Runs to the success message; the window closes; the file read by the checker.
    SpedVerificacao gerar(TfrmCT_Escrituracao_Contabil_Digital_FCONT &w)
    {
        // The bytes come from the finished run, so the checker reads what was written to disk and
        // not what the window holds in memory.
        const QByteArray arquivo = gerarArquivo(w.btnProcessar);
        EXPECT_FALSE(w.isVisible()) << "the window closes after a run";
        return verificarFcont(arquivo);
    }

    // A stopped run leaves the window open and its file box usable again.
    void parar(const QString &mensagem)
    {
        // Every call opens its own window, so several stops can be tried in one test without
        // choices left over from the one before.
        auto w = abrir();
        pararArquivo(w->btnProcessar, mensagem);
        EXPECT_TRUE(w->fneArquivo_a_Ser_Gerado->isEnabled());
        EXPECT_TRUE(w->isVisible());
    }
};

TEST_F(Fcont, Opens_WithEmptyEditableChoices_AndTheWholeGroup)
{
    // The window is created directly, because abrir() would fill in the very fields this test
    // expects to be empty.
    auto w = vx::WindowRegistry::instance().create<TfrmCT_Escrituracao_Contabil_Digital_FCONT>(
        QStringLiteral("TfrmCT_Escrituracao_Contabil_Digital_FCONT"), &session.main());
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), "Escrituração Contábil Digital - FCONT");
    EXPECT_TRUE(w->cbTodas_Filiais->isChecked());
    // Checked and disabled together mean the user can't narrow the run to one company; the file is
    // always made for the whole group.
    EXPECT_FALSE(w->cbTodas_Filiais->isEnabled());
    for (QComboBox *c : {w->cbQualificacao_Pessoa_Juridica, w->cbForma_Tributacao, w->cboxIndicador_Inicio_Periodo, w->cbTipo_Escrituracao,
                         w->cboxIndicador_Situacao_Especial}) {
        EXPECT_TRUE(c->isEditable()) << c->objectName().toStdString();
        EXPECT_EQ(c->currentText(), "") << c->objectName().toStdString();
    }
    EXPECT_EQ(w->cbQualificacao_Pessoa_Juridica->count(), 3);
    EXPECT_EQ(w->cbForma_Tributacao->count(), 4);
    EXPECT_EQ(w->cboxIndicador_Inicio_Periodo->count(), 4);
    // This list is short until the initial date has been left, since the year of that date decides
    // its entries.
    EXPECT_EQ(w->cboxIndicador_Situacao_Especial->count(), 1);
    EXPECT_EQ(w->edtNumero_Recibo_Anterior->maxLength(), 41);
    EXPECT_TRUE(w->fneArquivo_a_Ser_Gerado->text().isEmpty());
    EXPECT_TRUE(w->edtPeriodo_Inicial->isEmpty());
}

// The same code means different things by year: 1 is Fusão for a period starting in 2010 and Cisão
// for one starting in 2011. The second half checks that the old entries are replaced and not added
// to.
TEST_F(Fcont, LeavingTheInitialDate_OffersTheSpecialSituationsOfItsYear)
{
    auto w = abrir();
    const auto itens = [&w] {
        QStringList l;
        for (int i = 0; i < w->cboxIndicador_Situacao_Especial->count(); ++i)
            l << w->cboxIndicador_Situacao_Especial->itemText(i);
        return l;
    };
    w->edtPeriodo_Inicial->setFocus();
    w->edtPeriodo_Inicial->setDate(QDate(2010, 6, 1));
    // The list is read after the box loses focus, as that is the event under test.
    leave(w->edtPeriodo_Inicial);
    EXPECT_EQ(itens(), QStringList({"0 - Cisão", "1 - Fusão", "2 - Incorporação", "3 - Encerramento"}));
    w->edtPeriodo_Inicial->setFocus();
    w->edtPeriodo_Inicial->setDate(QDate(2011, 1, 1));
    leave(w->edtPeriodo_Inicial);
    EXPECT_EQ(itens(), QStringList({"1 - Cisão", "2 - Fusão", "3 - Incorporação", "4 - Encerramento"}));
    // Qt selects the first item added to an empty combo box, so a refill could choose Cisão
    // unasked. The text must stay blank until the user picks something.
    EXPECT_EQ(w->cboxIndicador_Situacao_Especial->currentText(), "");
}

// Each case starts from a window that would pass and spoils one thing, so the message shown can be
// tied to that one check.
TEST_F(Fcont, EachFailedCheck_ShowsItsMessage_AndWritesNoFile)
{
    struct Caso {
        const char *mensagem;
        std::function<void(TfrmCT_Escrituracao_Contabil_Digital_FCONT &)> preparar;
    };
    // Blank text counts as missing: the path of two spaces and the indicator of one space are
    // refused like empty ones. The period case ends on 31/12/2025, one day before its start.
    const Caso casos[] = {
        {"Obrigatório informar o arquivo a ser gerado", [](auto &w) { w.fneArquivo_a_Ser_Gerado->setText(QStringLiteral("  ")); }},
        {"Obrigatório informar o período inicial e final de geração do arquivo", [](auto &w) { w.edtPeriodo_Inicial->clearDate(); }},
        {"Período selecionado inválido", [](auto &w) { w.edtPeriodo_Final->setDate(QDate(2025, 12, 31)); }},
        {"Obrigatório informar o Indicador de Início de Período", [](auto &w) { w.cboxIndicador_Inicio_Periodo->setEditText(QStringLiteral(" ")); }},
        {"Obrigatório Informar a Qualificação da Pessoa Jurídica", [](auto &w) { w.cbQualificacao_Pessoa_Juridica->setEditText(QString()); }},
        {"Obrigatório informar o Tipo de Escrituração", [](auto &w) { w.cbTipo_Escrituracao->setEditText(QString()); }},
        {"Obrigatório informar a Forma de Tributação", [](auto &w) { w.cbForma_Tributacao->setEditText(QString()); }},
        {"Tipo de Apuração Anual exige que seja informado o Número do Recibo anterior",
         [](auto &w) {
             // The receipt number is demanded for this type; an original goes through without one,
             // as the next test shows. Three spaces don't count as a number.
             escolher(w.cbTipo_Escrituracao, QStringLiteral("1 - Retificadora"));
             w.edtNumero_Recibo_Anterior->setText(QStringLiteral("   "));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        auto w = abrir();
        c.preparar(*w);
        // The expected message is registered before the click, because the message appears while
        // the click is still being handled.
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w->btnProcessar);
        messages.verify();
        EXPECT_FALSE(QFile::exists(caminho));
        // After a refusal the user must be able to correct the form and try again, so the file box
        // can't stay locked.
        EXPECT_TRUE(w->fneArquivo_a_Ser_Gerado->isEnabled());
        EXPECT_TRUE(w->isVisible());
    }
}

// The accepted edges of the checks above: a period of a single day, an original with no receipt
// number, and a qualification typed by hand instead of picked from the list.
TEST_F(Fcont, EqualDates_AnOriginalWithoutReceipt_AndATypedQualification_Pass)
{
    auto w = abrir();
    w->edtPeriodo_Final->setDate(QDate(2026, 1, 1));
    w->cbQualificacao_Pessoa_Juridica->setEditText(QStringLiteral("1"));
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // The window is closed by now but w still owns it, so its fields can be read after the run.
    EXPECT_EQ(w->Codigo_Qualificacao, "1");
    // The joined record has no outer bars, so the last two empty fields show as two bars here and
    // as three in the file.
    EXPECT_EQ(v.registro("M020").join('|'), "M020|1|0|||||A|1||");
    EXPECT_EQ(v.registro("I150").join('|'), "I150|01012026|01012026");
}

TEST_F(Fcont, TheSmallChart_GivesItsRecords_AndPassesTheChecker)
{
    auto w = abrir();
    // Cleared after the window is open, so that what opening it sent to the server doesn't count
    // as part of the run.
    session.server.clearRecords();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // Comparing the whole list also proves the trial balance is asked for once, for both companies
    // together, and not once per company.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("processar_balancete_patrimonial")),
              QStringList({"<processar_balancete_patrimonial><empresas_a_serem_filtradas>1, 2</empresas_a_serem_filtradas>"
                           "<data_inicial>01/01/2026</data_inicial><data_final>30/11/2026</data_final></processar_balancete_patrimonial>"}));
    const QStringList l = linhas();
    // Blocks 0, I, J and M have 2, 9, 4 and 5 lines; 9001, the 32 lines of 9900, 9990 and 9999
    // bring the total to 55. There is no I355 or I356, as nothing was closed in this period.
    ASSERT_EQ(l.size(), 55);
    EXPECT_EQ(l.mid(0, 23), QStringList({"|0000|LALU|01012026|31122026|Vandrelux Acos Planos Ltda|12345678000195||||||0|",
                                         "|0990|000000002|",
                                         "|I001|0|",
                                         "|I050|01012007|01|S|1|1||ATIVO|",
                                         "|I050|01012007|01|A|2|11|1|CAIXA|",
                                         "|I051|10|1.01|1.01.01|",
                                         "|I100|01012026|1.01|ADMINISTRAÇÃO|",
                                         "|I150|01012026|30112026|",
                                         "|I155|11|1.01|100,00|D|50,00|30,00|120,00|D|",
                                         "|I350|30112026|",
                                         "|I990|000000009|",
                                         "|J001|0|",
                                         "|J930|Marcia Contábil|987.654.321-00|Contador|900|SP-123456/O-7|",
                                         "|J930|João Diretor|123.456.789-09|Diretor|203||",
                                         "|J990|000000004|",
                                         "|M001|0|",
                                         "|M020|10|0|||||A|1|||",
                                         "|M025|11|1.01|1.01.01|100,00|D|100,00|D|",
                                         "|M030|A00|0,00|C|",
                                         "|M990|000000005|",
                                         "|9001|0|",
                                         "|9900|0000|000000001|",
                                         "|9900|0990|000000001|"}));
    // Types without records are still listed with a zero count, not skipped.
    for (const char *zero : {"I075", "I151", "I156", "I200", "I250", "I256", "M155", "M355"})
        EXPECT_TRUE(l.contains(QStringLiteral("|9900|%1|000000000|").arg(QLatin1String(zero)))) << zero;
    // These counts cover lines not yet written at that point: 9900 counts itself in full and 9999
    // comes after it. They have to be known before block 9 is written.
    EXPECT_TRUE(l.contains("|9900|9900|000000032|"));
    EXPECT_TRUE(l.contains("|9900|9999|000000001|"));
    EXPECT_EQ(l.value(53), "|9990|000000035|");
    EXPECT_EQ(l.value(54), "|9999|000000055|");
    QStringList tipos;
    for (const QStringList &r : v.registros)
        if (r.value(0) == QLatin1String("9900"))
            tipos << r.value(1);
    // The order matters as well as the content: the 9900 lines must follow the window's own list
    // of types.
    EXPECT_EQ(tipos, TfrmCT_Escrituracao_Contabil_Digital_FCONT::Registros_Bloco_9());
    EXPECT_EQ(w->Lista_Empresas, "1, 2");
    EXPECT_EQ(w->Total_Registros_Arquivo(), 55);
    EXPECT_EQ(w->Total_Registro(QStringLiteral("J930")), 2);
}

// Codes in text order, the sides of credit and zero balances, a bar in a description, a group-3
// account without balances, the result accounts left out, and the closing entries.
TEST_F(Fcont, BalanceSides_TextOrder_AndTheClosingEntries)
{
    // The codes 9, 10 and 100 separate text order from number order, and the reference '3.01 '
    // ends in a space that must not reach the file.
    session.server.exec(QString::fromLatin1(kConta)
                        + QStringLiteral("(1, '9', 'NOVE', 'D', 'L', 1, '1', NULL), (1, '10', 'DEZ', 'D', 'L', 1, '1', NULL),"
                                         " (1, '100', 'CEM', 'D', 'L', 1, '1', NULL), (1, '2', 'PASSIVO', 'C', 'T', 2, NULL, NULL),"
                                         " (1, '21', 'FORNE|CEDORES', 'C', 'L', 2, '2', NULL), (1, '22', 'SALARIOS', 'C', 'L', 2, '2', NULL),"
                                         " (1, '23', 'LUCROS', 'C', 'L', 2, '2', NULL), (1, '3', 'RESULTADO', 'C', 'T', 3, NULL, NULL),"
                                         " (1, '31', 'RECEITAS', 'C', 'L', 3, '3', '3.01 '), (1, '5', 'COMPENSACAO', 'D', 'L', 5, NULL, NULL)"));
    // The 2025 entry lies before the period and so becomes the opening balance of 21. Account 31
    // earns 40 in October, and the last pair moves those 40 to account 23 on the period's final
    // day.
    session.server.exec(QStringLiteral(
        "INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito,"
        " Valor_Credito, Historico_do_Lancamento) VALUES (1, 2025, 12, 3, 4, '2025-12-31 00:00:00', '21', 10, 0, 'Adiantamento'),"
        " (1, 2026, 10, 3, 5, '2026-10-10 00:00:00', '31', 0, 40, 'Venda'), (1, 2026, 11, 7, 6, '2026-11-30 00:00:00', '31', 40, 0, 'Encerramento'),"
        " (1, 2026, 11, 7, 6, '2026-11-30 00:00:00', '23', 0, 40, 'Encerramento')"));
    auto w = abrir();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    QStringList contas;
    // The loop ends at the first index with no record, where registro gives an empty list. Field 5
    // is the account code, counting the record name as 0.
    for (int i = 0; v.registro("I050", i).size(); ++i)
        contas << v.registro("I050", i).value(5);
    EXPECT_EQ(contas, QStringList({"1", "10", "100", "11", "2", "21", "22", "23", "3", "31", "9"})) << "5 (nature 05) is left out";
    const QStringList l = linhas();
    // The bar in FORNE|CEDORES would split the field in two, so it is written as a space.
    EXPECT_TRUE(l.contains("|I050|01012007|02|A|2|21|2|FORNE CEDORES|"));
    EXPECT_TRUE(l.contains("|I050|01012007|04|A|2|31|3|RECEITAS|"));
    // A balance against the account's own side is written as a positive amount with the other
    // letter: -10 on a credit account becomes 10,00 D.
    EXPECT_TRUE(l.contains("|I155|21|1.01|10,00|D|0,00|0,00|10,00|D|")) << "a credit account opening at -10";
    // A zero balance has no sign to go by, so the letter comes from the account's own side: D for
    // account 10 and C for account 22 below.
    EXPECT_TRUE(l.contains("|I155|10|1.01|0,00|D|0,00|0,00|0,00|D|"));
    EXPECT_TRUE(l.contains("|I155|22|1.01|0,00|C|0,00|0,00|0,00|C|"));
    // Account 21 has no reference code; its field stays empty, but the record is still written.
    EXPECT_TRUE(l.contains("|M025|21|1.01||10,00|D|10,00|D|"));
    // The seven are 9, 10, 11, 100, 21, 22 and 23.
    EXPECT_EQ(v.contar("I155"), 7) << "no balances for nature 04 or 05, nor for totalling accounts";
    EXPECT_EQ(v.contar("M025"), 7);
    EXPECT_EQ(v.contar("I051"), 8) << "every posting account with a parameters row, nature 04 too";
    EXPECT_TRUE(l.contains("|I051|10|1.01|3.01|"));
    // After the closing debit account 31 stands at zero, yet the record must show the 40,00 C it
    // held before being closed.
    EXPECT_EQ(v.registro("I355").join('|'), "I355|31|1.01|40,00|C");
    EXPECT_EQ(v.registro("I356").join('|'), "I356|3.01|40,00|C");
    EXPECT_EQ(v.registro("M030").join('|'), "M030|A00|40,00|C");
}

TEST_F(Fcont, AnEmptyTrialBalance_WritesTheFrameWithoutAccounts)
{
    session.server.exec(QStringLiteral("DELETE FROM CT_Plano_Conta"));
    auto w = abrir();
    const SpedVerificacao v = gerar(*w);
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.contar("I050"), 0);
    EXPECT_EQ(v.contar("I155"), 0);
    EXPECT_EQ(v.contar("M025"), 0);
    // With no accounts, what remains is I001, I100, I150, I350 and I990 itself, which makes 5.
    EXPECT_EQ(v.registro("I990").value(1), "000000005");
}

TEST_F(Fcont, AnAccountOutsideTheChart_ACycle_OrNoAccountant_StopTheRun_AndAnEarlierFileStays)
{
    // The shared helper sets up the broken charts and hands over the message each one must give;
    // parar() then runs this window against it.
    pararPeloPlanoDeContas([this](const QString &mensagem) { parar(mensagem); });
    {
        SCOPED_TRACE("no accountant");
        // Removing the parameters of company 1 alone is enough to stop the run, even though the
        // group has a second company.
        session.server.exec(QStringLiteral("DELETE FROM CT_Parametro WHERE ID_Empresa = 1"));
        parar(QStringLiteral("Dados do Contabilista não informados nos Parâmetros da Contabilidade!"));
    }
}

TEST(FcontDemo, TheDemoGroupsFile_PassesTheChecker)
{
    // The demo data brings its own session and path, so this test doesn't use the fixture. It pins
    // no amounts: it asks that the checker passes and that accounts and balances are present, so a
    // file with an empty chart would not do.
    ArquivoDemo demo(QStringLiteral("FCONT_DEMO.txt"));
    auto w = abrirFcont(demo.session, demo.caminho);
    const SpedVerificacao v = verificarFcont(demo.gerar(w->btnProcessar));
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_GT(v.contar("I050"), 0);
    EXPECT_GT(v.contar("I155"), 0);
    EXPECT_EQ(v.contar("J930"), 2);
    EXPECT_EQ(w->Lista_Empresas, "1, 2, 3") << "the demo group's three companies";
}

} // namespace

// The remittance files of the demo's Itaú batches, each line read back with the bank's record
// layouts of npm @banco-br/cnab_yaml and each slip judged by @brazilian-utils (not by the layout
// rows, nor by our own check digits): a collection batch
// with and without its message records, a payment batch of two banks' bills in two batches, one
// of utility bills; the sequence number written and advanced; the interest prompt; and the
// failures, none of which leaves a file at the name.

#include "client/finance/UGera_txt_do_Bordero.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/TextFileOutput.h"
#include "platform/format/Format.h"
#include "tests/support/Checkers.h"
#include "tests/support/CnabChecker.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// The collection runs, 90701 and the loose-instruction batch 90790, queue this prompt ahead of
// kSucesso. The payment runs of 90702 and 90703 queue kSucesso alone, so a change that asked them
// for interest too would show up as an unexpected input.
const QString kJuros = QStringLiteral("Forneça a Taxa de Juros Mensal em Percentual:");
const QString kSucesso = QStringLiteral("Bordero Gerado com Sucesso!");

// Each test sets up the demo data, queues the dialogs it expects, runs a batch through gerar and
// then reads the written file back from the temporary folder. The checker's view of those bytes is
// compared with the demo's titles, and the commands sent to the server show whether the sequence
// number moved.
class Gera_txt : public RegistroTeste {
protected:
    // The clock is fixed because the day reaches the results: the headers carry it as 181226 or
    // 18122026, and the sequence count takes only batches of 2026-12-18. Changing the date here
    // means changing those expectations and the dates of the inserted rows. No extra script goes
    // to the base, as loadDemo supplies the rows.
    Gera_txt() : RegistroTeste(QString()), clock(QDateTime(QDate(2026, 12, 18), QTime(10, 0))) { session.loadDemo(); }

    // Makes one run with a fresh object and returns its success flag. The expected messages must
    // be queued before the call, because they are verified inside it; a test may call it several
    // times and each run settles its own messages.
    bool gerar(int bordero, bool avulsa = false)
    {
        TGera_txt_do_Bordero gera(nullptr);
        gera.Numero_do_Bordero = bordero;
        // The blanks around the name are deliberate. arquivo() gives the path without them, so
        // conteudo() finds the file only if the run drops them.
        gera.Arquivo_de_Remessa = QStringLiteral("  ") + arquivo() + QStringLiteral(" ");
        gera.Arquivo_de_Remessa_Instrucao_Avulsa = avulsa;
        gera.Execute();
        messages.verify();
        return gera.Geracao_do_TXT_OK;
    }
    QString arquivo() const { return pasta.filePath(QStringLiteral("CB181201.REM")); }
    // Reads without text translation, so the CR LF of each record reaches the checker as written.
    // A file that cannot be opened gives an empty array.
    QByteArray conteudo() const
    {
        QFile f(arquivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Nothing at the name, nor a temporary file beside it.
    bool sem_arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(); }

    // The typeable line of a title to pay, as @brazilian-utils reads it, and the bar code it stands for.
    QString linha_do_titulo(int titulo) { return servidor(QStringLiteral("Select Codigo_de_Barras_CPagar From FI_Titulo Where ID_Titulo = %1").arg(titulo)); }
    // Expects exactly one slip from the one line passed in. With no result, or any other number of
    // slips, it returns a default BoletoLido instead of touching front() of an empty vector.
    BoletoLido boleto_do_titulo(int titulo)
    {
        const std::optional<std::vector<BoletoLido>> lido = lerBoletos({linha_do_titulo(titulo)});
        return lido && lido->size() == 1 ? lido->front() : BoletoLido{};
    }
    QString codigo_do_titulo(int titulo) { return codigoDeBarrasDaLinha(linha_do_titulo(titulo)); }

    FixedClock clock;
    QTemporaryDir pasta;
};

} // namespace

// Batch 90701 has three titles, so with messages the lines are header 0, details 1, 3 and 5, their
// messages 2, 4 and 6, and trailer 7. The checks by index below rely on that order. The batch is
// then run again with its message cleared.
TEST_F(Gera_txt, CollectionBatch_HeaderDetailsWithTheirMessagesAndTrailer_AsTheBankReadsThem)
{
    // Comes before any message is queued, so a skipped test leaves no expected dialog behind.
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    messages.expectInput(kJuros, QStringLiteral("2,5")).expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90701));
    const CnabVerificacao v = verificarCnab400Itau(conteudo());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    ASSERT_EQ(v.linhas.size(), 8) << "a message record after each of the three details";
    EXPECT_EQ(v.mensagens, 3);
    // mid counts from 0 while the bank's layouts count from 1: offset 94 is column 95, and the six
    // characters are day, month and two-digit year. The same shift applies to the other offsets in
    // these tests.
    EXPECT_EQ(v.linhas[0].mid(94, 6), QStringLiteral("181226")) << "the file's date";
    EXPECT_TRUE(v.linhas[2].mid(1, 80).startsWith(QStringLiteral("COBRAR JUROS DE MORA APOS O VENCIMENTO"))) << "accents off";
    ASSERT_EQ(v.detalhes.size(), 3u);
    // With its leading zeros this reads as company 1, account 51 and 90701.
    EXPECT_EQ(v.detalhes[0].usoDaEmpresa, QStringLiteral("0000100051000000000090701"));
    EXPECT_EQ(v.detalhes[0].valorCentavos, 150000);
    EXPECT_EQ(v.detalhes[0].vencimento, QDate(2027, 2, 12));
    EXPECT_EQ(v.detalhes[1].valorCentavos, 80000);
    EXPECT_EQ(v.detalhes[2].vencimento, QDate(2027, 2, 26));
    EXPECT_EQ(v.linhas[1].mid(108, 2), QStringLiteral("01")) << "the bank's code of the title's instruction";
    // 2,5 % of 1.500,00 is 37,50 a month; over 30 days that is 1,25 a day, written in cents as 125
    // and filled with zeros to 13 digits.
    EXPECT_EQ(v.linhas[1].mid(160, 13), QStringLiteral("0000000000125")) << "2,5 % a month of 1.500,00, a day";
    // 0,25 a day is 7,50 in 30 days, which is 2,5 % of 300,00: the base once the 50,00 rebate
    // checked next has been taken off. Interest on the full value would give a higher figure.
    EXPECT_EQ(v.linhas[5].mid(160, 13), QStringLiteral("0000000000025")) << "of the value less its rebate";
    EXPECT_EQ(v.linhas[5].mid(205, 13), QStringLiteral("0000000005000"));
    // The expected text is two joined parts: 01 for the kind of payer, then the 11-digit CPF
    // filled with three zeros to the 14 digits that a CNPJ would need.
    EXPECT_EQ(v.linhas[5].mid(218, 16), QStringLiteral("0139053344705   ").left(2) + QStringLiteral("00039053344705")) << "a CPF payer";
    EXPECT_TRUE(v.linhas[3].mid(351, 30).startsWith(QStringLiteral("FORJARIA ALFA LTDA - FILIAL"))) << "a title without a collection third party";
    EXPECT_TRUE(Comandos_Enviados(session, "atualiza_numero_sequencial_da_remessa").isEmpty());
    // Checked on the fetched row, not in the file: the query behind the run has to bring the
    // invoice key along with the title.
    EXPECT_EQ(Buscar_Dados_do_Bordero(90701).front().texto(QStringLiteral("Chave_Acesso_NFE")),
              QStringLiteral("35261245678912000155550010000907011000907015")) << "the invoiced title's key";

    // Clearing the first message is enough to leave all four blank in the demo. The second run
    // writes over the first file and has to ask for the interest again; what remains is header,
    // three details and trailer.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET Bordero_Mensagem_01 = NULL WHERE ID_Bordero = 90701;"));
    messages.expectInput(kJuros, QStringLiteral("2,5")).expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90701));
    const CnabVerificacao sem = verificarCnab400Itau(conteudo());
    EXPECT_TRUE(sem.ok()) << sem.texto().toStdString();
    EXPECT_EQ(sem.linhas.size(), 5) << "no message record when the four messages are blank";
    EXPECT_EQ(sem.mensagens, 0);
}

// Batch 90702 pays one Bradesco bill and one Itaú bill. The eight lines are the file header, then
// header, detail and trailer for each of the two batches, then the file trailer.
TEST_F(Gera_txt, PaymentBatch_OtherBanksBillsFirst_EachBatchCounted_SequenceAdvancedAfterTheFile)
{
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    // The demo's lines are sound slips of their bank, value and due date.
    for (const auto &[titulo, banco, centavos, vencimento] : {std::tuple{90704, "341", 245000, QDate(2027, 3, 15)}, std::tuple{90705, "237", 118050, QDate(2027, 3, 20)}}) {
        const BoletoLido b = boleto_do_titulo(titulo);
        EXPECT_TRUE(b.valido) << titulo;
        EXPECT_EQ(b.banco, QLatin1String(banco));
        EXPECT_EQ(b.centavos, centavos);
        EXPECT_EQ(b.vencimento, vencimento);
    }
    // 15 is set here so that both ends can be checked: the file must carry 15 itself, and only the
    // number after it, 16, goes back to the server.
    session.server.exec(QStringLiteral("UPDATE FI_Banco_Layout SET Numero_Sequencial_da_Remessa = 15 WHERE ID_Banco_Layout = 3;"));
    messages.expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90702));
    const CnabVerificacao v = verificarCnab240Pagamentos(conteudo());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    ASSERT_EQ(v.linhas.size(), 8);
    EXPECT_EQ(v.linhas[0].mid(157, 6), QStringLiteral("000015")) << "the stored sequence number";
    EXPECT_EQ(v.linhas[0].mid(143, 8), QStringLiteral("18122026"));
    ASSERT_EQ(v.lotes.size(), 2u);
    // The bill of the other bank leads although its title, 90705, has the higher number, so the
    // batches follow the bank and not the order of the titles.
    EXPECT_EQ(v.lotes[0].formaDeLancamento, QStringLiteral("31")) << "Bradesco's bill";
    ASSERT_EQ(v.lotes[0].detalhes.size(), 1u);
    EXPECT_EQ(v.lotes[0].detalhes[0].codigoDeBarras, codigo_do_titulo(90705));
    EXPECT_EQ(v.lotes[0].detalhes[0].vencimento, QDate(2027, 3, 20));
    EXPECT_EQ(v.lotes[1].formaDeLancamento, QStringLiteral("30")) << "the account's bank";
    ASSERT_EQ(v.lotes[1].detalhes.size(), 1u);
    EXPECT_EQ(v.lotes[1].detalhes[0].codigoDeBarras, codigo_do_titulo(90704));
    // Company 1, account 52 and title 90704, each with leading zeros. It ties the detail to its
    // title independently of the bar code.
    EXPECT_EQ(v.lotes[1].detalhes[0].usoDaEmpresa, QStringLiteral("00100052000000090704"));
    EXPECT_EQ(v.lotes[1].totalCentavos, 245000);
    // Comparing the whole list proves that one command was sent, not two for the two batches. It
    // names the layout by species 5 and bank 341, not by its row number 3; the query that follows
    // shows that row 3 is the one changed.
    EXPECT_EQ(Comandos_Enviados(session, "atualiza_numero_sequencial_da_remessa"),
              (QStringList{QStringLiteral("<atualiza_numero_sequencial_da_remessa><id_especie_banco_layout>5</id_especie_banco_layout>"
                                          "<numero_registro_banco>341</numero_registro_banco><novo_numero_sequencial_da_remessa>16"
                                          "</novo_numero_sequencial_da_remessa></atualiza_numero_sequencial_da_remessa>")}));
    EXPECT_EQ(servidor(QStringLiteral("Select Numero_Sequencial_da_Remessa From FI_Banco_Layout Where ID_Banco_Layout = 3")), QStringLiteral("16"));
}

// Batch 90703 holds a single utility bill of 230,75. Its slip names no bank, and the file has one
// batch whose detail is a segment O carrying the bar code of title 90706.
TEST_F(Gera_txt, UtilityBills_OneBatchOfSegmentsO_TheirDigitByTheValueKind)
{
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    const BoletoLido conta = boleto_do_titulo(90706);
    EXPECT_TRUE(conta.valido);
    EXPECT_EQ(conta.centavos, 23075);
    EXPECT_TRUE(conta.banco.isEmpty()) << "a utility bill";
    messages.expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90703));
    const CnabVerificacao v = verificarCnab240Pagamentos(conteudo());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    ASSERT_EQ(v.lotes.size(), 1u);
    EXPECT_EQ(v.lotes[0].formaDeLancamento, QStringLiteral("13"));
    ASSERT_EQ(v.lotes[0].detalhes.size(), 1u);
    EXPECT_EQ(v.lotes[0].detalhes[0].segmento, QStringLiteral("O"));
    EXPECT_EQ(v.lotes[0].detalhes[0].codigoDeBarras, codigo_do_titulo(90706));
}

TEST_F(Gera_txt, SequenceStoredEmpty_TodaysRemittedBatchesOfTheAccountPlusOne_NothingStoredBack)
{
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    // Of the three inserted batches only 90790 counts. 90791 is of the day before and 90792
    // belongs to account 51, so the number is 1 + 1 = 2. A count that ignored the day or the
    // account would give 3.
    session.server.exec(QStringLiteral(
        "UPDATE FI_Banco_Layout SET Numero_Sequencial_da_Remessa = NULL WHERE ID_Banco_Layout = 5;"
        "INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, Data_Inclusao, ID_Especie_Titulo, ID_Especie_Banco_Layout)"
        " VALUES (90790, 1, 52, 2, '2026-12-18 08:00:00', 5, 5), (90791, 1, 52, 2, '2026-12-17 08:00:00', 5, 5),"
        " (90792, 1, 51, 2, '2026-12-18 08:00:00', 1, 1);"));
    messages.expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90703));
    const CnabVerificacao v = verificarCnab240Pagamentos(conteudo());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    EXPECT_EQ(v.linhas[0].mid(157, 6), QStringLiteral("000002")) << "one remitted batch of account 52 today";
    // With no stored number there is nothing to advance, so a run that counted its own number must
    // send no update.
    EXPECT_TRUE(Comandos_Enviados(session, "atualiza_numero_sequencial_da_remessa").isEmpty());

    // A stored number of a collection layout is written as it stands and not advanced.
    session.server.exec(QStringLiteral("UPDATE FI_Banco_Layout SET ID_Especie_Banco_Layout = 2, Numero_Sequencial_da_Remessa = 15 WHERE ID_Banco_Layout = 1;"
                                       "UPDATE FI_Bordero SET ID_Especie_Banco_Layout = 2 WHERE ID_Bordero = 90701;"));
    messages.expectInput(kJuros, QStringLiteral("1")).expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90701));
    EXPECT_TRUE(verificarCnab400Itau(conteudo()).ok());
    EXPECT_TRUE(Comandos_Enviados(session, "atualiza_numero_sequencial_da_remessa").isEmpty());
    EXPECT_EQ(servidor(QStringLiteral("Select Numero_Sequencial_da_Remessa From FI_Banco_Layout Where ID_Banco_Layout = 1")), QStringLiteral("15"));
}

// A text that is no number brings the message and the prompt again. A blank and a cancelled prompt
// both lead to the question whether to type it again: Yes returns to the prompt, No ends the run
// with a false result.
TEST_F(Gera_txt, InterestPrompt_AWrongNumberAskedAgain_BlankThenNoGivesUpWithoutAFile)
{
    messages.expectInput(kJuros, QStringLiteral("x"))
        .expect(Information, QStringLiteral("Por favor digitar um percentual correto ou deixe em branco para cancelar !!!"))
        .expectInput(kJuros, QStringLiteral("2,5"))
        .expect(Information, kSucesso);
    EXPECT_TRUE(gerar(90701));

    // The first run succeeded and left its file; it has to go, or the empty-folder check at the
    // end could not tell what the abandoned run left.
    QFile(arquivo()).remove();
    messages.expectInput(kJuros, QStringLiteral(" "))
        .expect(Confirmation, QStringLiteral("Deseja digitar novamente o Percentual !!!"), Answer::Yes)
        .expectInput(kJuros, std::nullopt)
        .expect(Confirmation, QStringLiteral("Deseja digitar novamente o Percentual !!!"), Answer::No);
    EXPECT_FALSE(gerar(90701));
    EXPECT_TRUE(sem_arquivos());
}

// The four failures up to the null line expect no interest prompt: they end before it. The folder
// is looked at once after them, so that check covers all four runs.
TEST_F(Gera_txt, Failures_EachWithItsMessage_NoFileAtTheName_AnEarlierOneKept)
{
    messages.expect(Information, QStringLiteral("Não existem Borderos para serem enviados !"));
    EXPECT_FALSE(gerar(90799));
    // Batch 90701 exists, but the flag turns the search to the loose-instruction batches, where
    // that number is unknown.
    messages.expect(Information, QStringLiteral("Não existem Borderos para serem enviados !"));
    EXPECT_FALSE(gerar(90701, true)) << "no loose-instruction batch of that number";

    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET ID_Especie_Banco_Layout = 2 WHERE ID_Bordero = 90701;"));
    messages.expect(Information, QStringLiteral("Não Existe Layout Pré-Cadastrado!"));
    EXPECT_FALSE(gerar(90701));
    // Puts the species back, because the last case needs batch 90701 to get as far as the writing.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET ID_Especie_Banco_Layout = 1 WHERE ID_Bordero = 90701;"));

    // A null line in a payment batch: the bar code cannot be made, so the title is sent nowhere.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET Codigo_de_Barras_CPagar = NULL WHERE ID_Titulo = 90705;"));
    messages.expect(Information, QStringLiteral("Bordero não pode ser gerado, pois existe um Título que está com Código de Barras Inválido!"));
    EXPECT_FALSE(gerar(90702));
    EXPECT_TRUE(sem_arquivos());
    EXPECT_TRUE(Comandos_Enviados(session, "atualiza_numero_sequencial_da_remessa").isEmpty());

    {
        QFile f(arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    // A tax number with dots and strokes cannot be converted to a number. The interest prompt is
    // answered first, so this run fails while the records are being made, after an output has been
    // started.
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET CNPJ_CPF = '45.678.912/0001-55' WHERE ID_Terceiro = 1;"));
    messages.expectInput(kJuros, QStringLiteral("2"))
        .expect(Information, QStringLiteral("Erro na Geração do Arquivo TXT !\r") + QString::fromUtf8(vx::ConvertError(vx::notANumberText(QStringLiteral("45.678.912/0001-55"))).what()));
    EXPECT_FALSE(gerar(90701));
    EXPECT_EQ(conteudo(), QByteArray("anterior\r\n")) << "the earlier file stays as it was";
    // One entry means the earlier file alone. Hidden files are listed too, so a leftover temporary
    // file would raise the count.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(Gera_txt, UnwritableFolder_TheSystemsReasonShown)
{
    // A plain file stands where the folder should be. Opening a path below it fails whatever
    // rights the user has, unlike a read-only folder, which an administrator could still write to.
    const QString pasta_de_arquivo = pasta.filePath(QStringLiteral("arquivo"));
    {
        QFile f(pasta_de_arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString caminho = pasta_de_arquivo + QStringLiteral("/CB181201.REM");
    QString razao;
    // Takes the system's wording from the same output class, so the expected message holds on any
    // system or language. An empty reason would mean that the open had worked, hence the assertion
    // after it.
    try {
        vx::TextFileOutput t(caminho);
    } catch (const vx::TextFileOutputError &e) {
        razao = QString::fromUtf8(e.what());
    }
    ASSERT_FALSE(razao.isEmpty());
    messages.expect(Information, QStringLiteral("Erro na Criação do Arquivo!!!\r") + razao);
    // Runs by hand because gerar writes to arquivo(). No interest prompt is expected even though
    // 90701 is a collection batch: the file is opened before the question is asked.
    TGera_txt_do_Bordero gera(nullptr);
    gera.Numero_do_Bordero = 90701;
    gera.Arquivo_de_Remessa = caminho;
    gera.Execute();
    EXPECT_FALSE(gera.Geracao_do_TXT_OK);
}

TEST_F(Gera_txt, LooseInstructionBatch_CollectionLayoutOfItsTitlesSpecies_OneRunWithoutMessages)
{
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    // The batch row names title species 1 and no layout species, so the layout has to be found
    // through the titles' species. Its two items give titles 90702 and 90703 the instructions 30
    // and 33, which come out as the bank's codes 06 and 09.
    session.server.exec(QStringLiteral(
        "INSERT INTO FI_Bordero_Instrucao_Avulsa (ID_Bordero_Instrucao_Avulsa, ID_Empresa, ID_Conta, ID_Status_Bordero_Instr_Avulsa, ID_Especie_Titulo)"
        " VALUES (90790, 1, 51, 1, 1);"
        "INSERT INTO FI_Bordero_Instrucao_Avulsa_Item (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Empresa, ID_Titulo,"
        " ID_Instrucao_Bancaria) VALUES (90790, 1, 1, 90702, 30), (90790, 2, 1, 90703, 33);"));
    messages.expectInput(kJuros, QStringLiteral("1")).expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90790, true));
    const CnabVerificacao v = verificarCnab400Itau(conteudo());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    ASSERT_EQ(v.linhas.size(), 4) << "header, the two titles, trailer";
    EXPECT_EQ(v.mensagens, 0);
    EXPECT_EQ(v.linhas[1].mid(108, 2), QStringLiteral("06")) << "the loose instruction's code";
    EXPECT_EQ(v.linhas[2].mid(108, 2), QStringLiteral("09"));
    EXPECT_TRUE(v.linhas[1].mid(234, 30).startsWith(QStringLiteral("FORJARIA ALFA LTDA - FILIAL"))) << "read with its own third party";
}

// Each rule broken once, each refused for its own reason: the package's layouts (a picture, a
// fixed value), isValidBoleto, and the checks across lines.
TEST_F(Gera_txt, Checker_RefusesALayoutBreachABadSlipOrAWrongSequenceOrTotal)
{
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    messages.expectInput(kJuros, QStringLiteral("2,5")).expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90701));
    // Each file is kept as a copy because the next run writes to the same name. All three must
    // pass unchanged first; only then can a refusal below be put down to the one altered
    // character.
    const QByteArray cobranca = conteudo();
    ASSERT_TRUE(verificarCnab400Itau(cobranca).ok());
    messages.expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90702));
    const QByteArray pagamentos = conteudo();
    ASSERT_TRUE(verificarCnab240Pagamentos(pagamentos).ok());
    messages.expect(Information, kSucesso);
    ASSERT_TRUE(gerar(90703));
    const QByteArray contas = conteudo();
    ASSERT_TRUE(verificarCnab240Pagamentos(contas).ok());

    struct Caso {
        const QByteArray *arquivo;
        int linha, posicao; // 1-based
        // The character written over the position; motivo is a fragment that the checker's text
        // has to contain, so a refusal for another reason does not pass.
        char novo;
        const char *motivo;
    };
    const Caso casos[] = {
        {&cobranca, 2, 127, 'X', "detalhe.yml valor_titulo (127-139) não numérico"},
        {&cobranca, 2, 121, '9', "vencimento (121-126) não é uma data"},
        {&cobranca, 1, 2, '2', "literal_remessa (1-9) não é \"01REMESSA\""},
        {&cobranca, 2, 400, '9', "sequencial"},
        {&pagamentos, 1, 16, '2', "layout_arquivo (15-17) não é \"081\""},
        {&pagamentos, 3, 14, 'K', "segmento \"K\""},
        {&pagamentos, 3, 22, '0', "recusado por isValidBoleto"},
        {&pagamentos, 4, 37, '9', "total do lote 118050"},
        {&pagamentos, 8, 29, '9', "registros, o trailer diz"},
        {&contas, 3, 21, '0', "recusado por isValidBoleto"},
    };
    for (const Caso &c : casos) {
        QByteArray arquivo = *c.arquivo;
        // The record length is taken from the file, CR LF included: 402 for collection and 242 for
        // payments. It serves both for the offset and, below, for choosing the checker.
        const int tamanho = arquivo.indexOf("\r\n") + 2;
        const qsizetype i = qsizetype(c.linha - 1) * tamanho + c.posicao - 1;
        // When the character is already the wanted one the next in order is used, a 9 becoming a
        // colon, so a case always changes something.
        arquivo[i] = arquivo[i] == c.novo ? char(c.novo + 1) : c.novo;
        const CnabVerificacao v = tamanho == 402 ? verificarCnab400Itau(arquivo) : verificarCnab240Pagamentos(arquivo);
        EXPECT_TRUE(v.texto().contains(QString::fromUtf8(c.motivo))) << c.linha << ":" << c.posicao << " " << v.texto().toStdString();
    }
    EXPECT_FALSE(verificarCnab240Pagamentos(pagamentos.left(pagamentos.size() - 2)).ok()) << "no CR LF at the end";
}

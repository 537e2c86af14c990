// The accounting integration window: the batch's controls, the checks in their order, the payroll
// file read line by line (every line checked), the command it sends and the server's replies.

#include "client/accounting/UfrmCT_Integracao.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DirectoryEdit.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::test;

namespace {

// 2025 and 2026 open; December 2025 closed in the branch of the group, which the user enters.
const QString kIntegracaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 9), (2, 'Filial', 9);
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S');
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2012, 'S'), (2013, 'S'), (2025, 'S'), (2026, 'S');
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (1, 'RECEBIMENTOS'), (2, 'NOTAS FISCAIS'), (3, 'FINANCEIRO'), (4, 'MANUAL'),
  (5, 'FOLHA DE PAGAMENTO'), (6, 'DEPRECIAÇÃO'), (7, 'ENCERRAMENTO');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora)
  VALUES (1, '42103', 'SALARIOS', 'D', 'L'), (1, '21301', 'SALARIOS A PAGAR', 'C', 'L');
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote) VALUES (9, 2, 2025, 12, 7);
)");

// A payroll line by the published positions.
QString linha(const char *empresa, const char *data, const char *valor = "12500,00")
{
    // Fixed columns, counted from 0: company 0-3, date 4-9 as ddmmyy, code 10-13, type 14, credit
    // account 15-29, debit account 30-44, value 45-58 aligned right, description 59-83.
    // leftJustified pads but does not cut, so a longer argument would shift every column after it.
    return QString::fromLatin1(empresa).leftJustified(4) + QString::fromLatin1(data) + QStringLiteral("0101D") + QStringLiteral("21301").leftJustified(15)
           + QStringLiteral("42103").leftJustified(15) + QString::fromLatin1(valor).rightJustified(14) + QStringLiteral("SALARIOS").leftJustified(25);
}

// Supplies the payroll files, a filled-in window and a view of the commands sent. The folder lives
// as long as the test, so a file written for one window is still there for a later one.
class Integracao : public RegistroTeste {
protected:
    Integracao() : RegistroTeste(kIntegracaoFixture) { session.server.grant({QStringLiteral("CT_Integracao")}); }

    // Writes the lines to a new file and returns its path. The counter gives folha1.txt,
    // folha2.txt and so on, so two files in one test do not overwrite each other.
    QString arquivo(const QStringList &linhas)
    {
        const QString caminho = pasta.filePath(QStringLiteral("folha%1.txt").arg(++arquivos));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        // Latin-1 keeps one byte per character, which fixed columns need, and the last line gets
        // its CR LF as well. The local QFile closes on return, so the content is on disk before
        // the window reads it.
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        return caminho;
    }

    // An invalid date leaves the window's own date untouched, which is how the cases of a missing
    // date are made. An empty file name is set like any other.
    std::unique_ptr<TfrmCT_Integracao> janela(int lote, QDate de, QDate ate, const QString &folha = {})
    {
        auto w = abrir<TfrmCT_Integracao>();
        w->dblkpLote->setKeyValue(vx::Value(qint64(lote)));
        // Called explicitly so that the window adjusts the file edit and the group notice to the
        // batch, as after a choice by hand.
        w->dblkpLote->onChange();
        if (de.isValid())
            w->edtData_Inicial->setDate(de);
        if (ate.isValid())
            w->edtData_Final->setDate(ate);
        w->fneArquivo_Folha_Pagamento->setText(folha);
        return w;
    }

    QStringList enviados()
    {
        // Keeps only the integration commands among all those the session has sent. The list grows
        // over the whole test, so an empty result covers every click made so far.
        return session.server.commandTexts().filter(QStringLiteral("<processar_integracao_contabil>"));
    }

    QTemporaryDir pasta;
    int arquivos = 0;
    // The question shown before each run. The check for it comes last: the refusals are expected
    // without it.
    const QString kConfirma = QStringLiteral("A Integração irá excluir todos os lançamentos contábeis do período selecionado antes de "
                                             "integrar os novos lançamentos. Confirma a operação?");
};

} // namespace

// Moves through the batches and watches which controls follow each one, then runs a batch that
// takes no file.
TEST_F(Integracao, TheBatchList_TheFileOnlyForThePayroll_TheGroupNotice)
{
    auto w = abrir<TfrmCT_Integracao>();
    EXPECT_EQ(w->windowTitle(), "Processo de Integração Contábil");
    // The fixture has seven batches, and number 4 is the one left out.
    EXPECT_EQ(w->cdsCT_Lote.recordCount(), 6) << "the manual batch is not offered";
    EXPECT_EQ(w->Lote_Escolhido(), 1);
    // isVisibleTo asks whether the label would show if its window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(w->lblTodas_Filiais->isVisibleTo(w.get()));
    EXPECT_FALSE(w->fneArquivo_Folha_Pagamento->isEnabled());
    auto folha = janela(5, QDate(2026, 11, 1), QDate(2026, 11, 30), QStringLiteral("/tmp/folha.txt"));
    EXPECT_TRUE(folha->fneArquivo_Folha_Pagamento->isEnabled());
    EXPECT_FALSE(folha->lblTodas_Filiais->isVisibleTo(folha.get()));
    // From 5 to 2: the file edit disabled, its name kept and not sent.
    folha->dblkpLote->setKeyValue(vx::Value(qint64(2)));
    // The batch alone decides about the file: the name is still in the edit below, and yet no
    // folha element may be sent.
    folha->dblkpLote->onChange();
    EXPECT_FALSE(folha->fneArquivo_Folha_Pagamento->isEnabled());
    EXPECT_EQ(folha->fneArquivo_Folha_Pagamento->text(), "/tmp/folha.txt");
    // The reply is arranged before the click. An empty text stands for success, so the window goes
    // on to its closing message.
    session.server.reply(QStringLiteral("SCT"), QStringLiteral("processar_integracao_contabil"), QString());
    // The two messages are expected in this order: the question, answered Yes, then the result.
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Integração Concluída com Sucesso!");
    click(folha->btnProcessar);
    messages.verify();
    ASSERT_EQ(enviados().size(), 1);
    EXPECT_FALSE(enviados().first().contains(QStringLiteral("<folha>")));
    // Movements: the notice from 2006 on.
    auto movimentos = janela(3, QDate(2005, 12, 1), QDate(2005, 12, 31));
    // Batch 3 in December 2005 has no notice. The date is moved to 2026 next, and the batch's
    // handler is called again because the notice depends on both.
    EXPECT_FALSE(movimentos->lblTodas_Filiais->isVisibleTo(movimentos.get()));
    movimentos->edtData_Inicial->setDate(QDate(2026, 1, 1));
    movimentos->dblkpLote->onChange();
    EXPECT_TRUE(movimentos->lblTodas_Filiais->isVisibleTo(movimentos.get()));
}

// Compares the whole command as one text, so any change in element order, spacing or number format
// shows up here.
TEST_F(Integracao, ThePayrollCommand_EveryLineInOrder_UnderTheUtf8Declaration)
{
    session.server.reply(QStringLiteral("SCT"), QStringLiteral("processar_integracao_contabil"), QString());
    // The second line is dated before the first, so the command must keep the file's order and not
    // sort by date. The two dates are also the last and first days of the period, so both ends
    // count as inside it.
    auto w = janela(5, QDate(2026, 11, 1), QDate(2026, 11, 30), arquivo({linha("0001", "301126"), linha("0001", "011126", "0,50")}));
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Integração Concluída com Sucesso!");
    click(w->btnProcessar);
    messages.verify();
    ASSERT_EQ(enviados().size(), 1);
    // The padding is gone from the accounts, the value and the description, but the content is
    // passed on as read: 0001 keeps its zeros and 12500,00 its comma. Only the command's own
    // id_empresa is the plain number 1.
    EXPECT_EQ(enviados().first(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?> \r<processar_integracao_contabil><id_empresa>1</id_empresa><id_lote>5</id_lote>"
              "<data_para_integracao_inicial>01/11/2026</data_para_integracao_inicial>"
              "<data_para_integracao_final>30/11/2026</data_para_integracao_final>"
              "<folha><id_empresa>0001</id_empresa><data_folha>301126</data_folha><codigo_clc>0101</codigo_clc><tipo>D</tipo>"
              "<conta_credito>21301</conta_credito><conta_debito>42103</conta_debito><valor>12500,00</valor>"
              "<descricao_clc>SALARIOS</descricao_clc></folha>"
              "<folha><id_empresa>0001</id_empresa><data_folha>011126</data_folha><codigo_clc>0101</codigo_clc><tipo>D</tipo>"
              "<conta_credito>21301</conta_credito><conta_debito>42103</conta_debito><valor>0,50</valor>"
              "<descricao_clc>SALARIOS</descricao_clc></folha></processar_integracao_contabil>");
}

// Each case fails one check and must stop before the confirmation question, which is not expected
// for any of them.
TEST_F(Integracao, TheChecksInOrder_NothingSent)
{
    // The line number is appended for each case, so a wrong line is reported by its position in
    // the file.
    const QString ruim = QStringLiteral("Arquivo informado não pertence a empresa atual ou período do arquivo inválido");
    const struct {
        int lote;
        QDate de, ate;
        QStringList folha; // empty: no file name
        QString mensagem;
    } casos[] = {
        {2, QDate(), QDate(2026, 11, 30), {}, QStringLiteral("É obrigatório informar uma Data Inicial para a Integração!")},
        {2, QDate(2026, 11, 1), QDate(), {}, QStringLiteral("É obrigatório informar uma Data Final para a Integração!")},
        {5, QDate(2026, 11, 1), QDate(2026, 11, 30), {}, QStringLiteral("É Obrigatório informar o arquivo da Folha de Pagamento para prosseguir!")},
        {5, QDate(2026, 11, 1), QDate(2026, 11, 30), {linha("0002", "301126")}, ruim + QStringLiteral(" (linha 1)")},
        {5, QDate(2026, 11, 1), QDate(2026, 11, 30), {linha("0001", "301126"), linha("0001", "151126"), linha("0001", "011226")},
         ruim + QStringLiteral(" (linha 3)")},
        {5, QDate(2026, 11, 1), QDate(2026, 11, 30), {linha("0001", "301126").left(40)}, ruim + QStringLiteral(" (linha 1)")},
        {6, QDate(2012, 12, 15), QDate(2013, 1, 15), {}, QStringLiteral("Não é possível integrar movimentos de Depreciação para a Contabilidade anteriores de 01/01/2013 !!!")},
        {2, QDate(2024, 11, 1), QDate(2024, 11, 30), {}, QStringLiteral("Ano da Contabilidade não disponível")},
        {2, QDate(2025, 12, 10), QDate(2026, 1, 10), {}, QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // A new window for each case, so a date or file name left from the case before cannot hide
        // a missing one.
        auto w = janela(c.lote, c.de, c.ate, c.folha.isEmpty() ? QString() : arquivo(c.folha));
        messages.expect(Information, c.mensagem);
        click(w->btnProcessar);
        messages.verify();
    }
    // "Não" at the question sends nothing either.
    auto w = janela(2, QDate(2026, 11, 1), QDate(2026, 11, 30));
    // All checks pass here, so the question does appear and the answer alone stops the run.
    messages.expect(Confirmation, kConfirma, Answer::No);
    click(w->btnProcessar);
    messages.verify();
    // Covers the refused cases above as well as the declined question.
    EXPECT_TRUE(enviados().isEmpty());
}

// No reply is arranged here, so the command is carried out and its effect can be read from the
// table of entries.
TEST_F(Integracao, TheServersRefusalIsShown_ThenTheSuccessOfARealRun)
{
    // An entry of debit 1 already in the payroll batch and period. If the run did not remove it,
    // the count below would be 5 and the debits 12508.25.
    session.server.exec(QStringLiteral("INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Data_do_Lancamento,"
                                       " ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES (50, 1, 2026, 11, 5, '2026-11-02', '42103', 1, 0)"));
    auto w = janela(5, QDate(2026, 11, 1), QDate(2026, 11, 30), arquivo({linha("0001", "301126"), linha("0001", "301126", "7,25")}));
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Integração Concluída com Sucesso!");
    click(w->btnProcessar);
    messages.verify();
    // Every payroll line gives one debit and one credit entry: two lines make 4 entries, and
    // 12500.00 + 7.25 = 12507.25 on each side.
    EXPECT_EQ(servidor("Select Count(*) || '|' || Sum(Valor_Debito) || '|' || Sum(Valor_Credito) From CT_Lancamento Where ID_Lote = 5"),
              "4|12507.25|12507.25")
        << "the earlier entry replaced, each line balanced";
    // Run again: still one set.
    messages.expect(Confirmation, kConfirma, Answer::Yes).expect(Information, "Integração Concluída com Sucesso!");
    // The same file again. Without the deletion first, the count would double to 8.
    click(w->btnProcessar);
    messages.verify();
    EXPECT_EQ(servidor("Select Count(*) From CT_Lancamento Where ID_Lote = 5"), "4");
    // An account outside the chart: the server names the line.
    auto outra = janela(5, QDate(2026, 11, 1), QDate(2026, 11, 30),
                        arquivo({linha("0001", "301126").replace(15, 5, QStringLiteral("99999"))}));
    // The replacement overwrites five characters from column 15, the start of the credit account,
    // turning 21301 into 99999. The line still has the right company, date and length, so the
    // window lets it through and the refusal comes after the question.
    messages.expect(Confirmation, kConfirma, Answer::Yes)
        .expect(Information, "Folha de Pagamento linha 1: conta contábil 99999 não é uma conta de lançamento da empresa 1.");
    click(outra->btnProcessar);
    messages.verify();
    // The question warns that existing entries are deleted first, but a refused run leaves the
    // earlier four in place.
    EXPECT_EQ(servidor("Select Count(*) From CT_Lancamento Where ID_Lote = 5"), "4");
}

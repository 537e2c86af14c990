// "Cadastro de Borderô" over the demo's batches on Itaú's account 51 (92311 awaiting sending with
// 00092311/01 and 00092312/01, 92312 remitted, 92313 cancelled, 92315 without titles): the menu
// opens it on the user's batches awaiting sending; the layout species each title species offers;
// the credit account of a payment by credit; the header fixed once it has titles; remitting (the
// suggested name, a cancelled dialog, the file as the bank reads it, the command, the movement
// report, the server's state), without a file for a transit account, stopped by titles no longer
// open, and undone by a server refusal after the file; the cancellation's refusals in order and
// its success; deletion refused by the server; the details of a cancellation.

#include "client/finance/UfrmFI_Bordero.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include "tests/support/Checkers.h"
#include "tests/support/CnabChecker.h"
#include "tests/support/Fixtures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace vx::test;

namespace {

const QString kJuros_Bordero = QStringLiteral("Forneça a Taxa de Juros Mensal em Percentual:");
const QString kSucesso_Bordero = QStringLiteral("Bordero Gerado com Sucesso!");
const QString kRemeter = QStringLiteral("Deseja remeter este borderô?");
// The search hands back a whole statement, not a condition. This one has no filter on status, so
// it can show remitted and cancelled batches that the default list leaves out.
const QString kTodas_do_Grupo = QStringLiteral("Select A.*  From FI_Bordero A  Where A.ID_Empresa = 1 and A.ID_Bordero = %1");

// Works on the demo data instead of a script of its own. What a test changes on the server it does
// through session.server.exec, mostly to bring about a state that the window then has to meet.
class Cadastro_Bordero : public RegistroTeste {
protected:
    // The time stands still at 5 March 2024, 10:00, so whatever is derived from the date, such as
    // a proposed file name, comes out the same on every run.
    Cadastro_Bordero() : RegistroTeste(QString()), clock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)))
    {
        session.loadDemo();
        // Every layout of bank 341 is pointed at the temporary folder, so a generated file lands
        // there and arquivos can list it. The path goes through sqlText because it becomes a
        // quoted SQL value.
        session.server.exec(QStringLiteral("UPDATE FI_Banco_Layout SET Diretorio_Leitura_Gravacao = %1 WHERE Numero_Registro_Banco = 341")
                                .arg(vx::sqlText(pasta.path())));
    }

    // Opens the window and moves to the batch, which must be in the default list or the test fails
    // here. With 0 the window stays as it opened, for tests that insert or search first.
    std::unique_ptr<TfrmFI_Bordero> janela(int bordero = 92311)
    {
        auto w = abrir<TfrmFI_Bordero>();
        if (bordero) {
            EXPECT_TRUE(w->cdsFI_Bordero.locate(QStringLiteral("ID_Bordero"), vx::Value(qint64(bordero))));
        }
        return w;
    }

    // The batch shown through the search, as a user who found it.
    void procurar(TfrmFI_Bordero &w, int bordero)
    {
        // Stands in for the real search window under its registered name for as long as this
        // function runs, so each call sets up its own.
        JanelaSubstituta procura(QStringLiteral("TfrmProcura_FI_Bordero"));
        Modals modals;
        modals.expect(QStringLiteral("TfrmProcura_FI_Bordero"),
                      [&](QWidget &d) { d.setProperty("sSQL_Filtro", kTodas_do_Grupo.arg(bordero)); });
        click(w.btnFiltrar);
        modals.verify();
        // A failure here returns from this helper only, and the calling test goes on. The list
        // must hold the requested batch and nothing else.
        ASSERT_EQ(coluna(w.cdsFI_Bordero, QStringLiteral("ID_Bordero")), QStringList{QString::number(bordero)});
    }

    // Hidden files are listed too, so a leftover whose name starts with a dot would also break the
    // checks for an empty folder.
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }
    QString estado(const char *sql) { return servidor(QString::fromUtf8(sql)); }

    FixedClock clock;
    QTemporaryDir pasta;
};

// Chooses by key instead of by text. Qt emits activated only for a choice made by the user, so
// after setCurrentIndex the signal is sent by hand for the window to react; a key that is not
// listed fails the test by name.
void escolherCodigo(vx::DBLookupComboBox *combo, int codigo)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->keyAt(i).toInt() == codigo) {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            return;
        }
    fail(QStringLiteral("%1 is not listed by %2").arg(codigo).arg(describe(combo)));
}

// The account choice's two steps answered with the account.
void escolherConta(TfrmFI_Bordero &w, int conta)
{
    // The choice passes through two windows: the first returns a filter, for which any statement
    // will do here, and the second returns the account. They are expected in the order in which
    // the window opens them.
    JanelaSubstituta busca(QStringLiteral("TfrmProcuraFI_Conta"));
    JanelaSubstituta arvore(QStringLiteral("TfrmProcura_Conta_Arvore"));
    Modals modals;
    modals.expect(QStringLiteral("TfrmProcuraFI_Conta"), [](QWidget &d) { d.setProperty("sSQL_Filtro", QStringLiteral("Select 1")); });
    modals.expect(QStringLiteral("TfrmProcura_Conta_Arvore"), [=](QWidget &d) { d.setProperty("ID_Conta", conta); });
    click(w.btnProcura_Conta);
    modals.verify();
}

} // namespace

// One window is taken through a batch awaiting sending, a remitted one and back to the default
// list, because the buttons, fields and column title must change with each row shown.
TEST_F(Cadastro_Bordero, TheMenuOpensIt_TheUsersBatchesAwaitingSending_TheRowDisplay)
{
    abrirRegistrada<TfrmFI_Bordero>(QStringLiteral("TfrmFI_Bordero"), [](TfrmFI_Bordero &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Cadastro de Borderô"));
        EXPECT_LE(w.width(), 1280);
        EXPECT_LE(w.height(), 800);
    });
    auto w = janela();
    // Each listed batch must be in status 1 and entered by user 1. An empty list would pass this
    // loop, but janela has already found 92311 in it.
    for (const QString &b : coluna(w->cdsFI_Bordero, QStringLiteral("ID_Bordero")))
        EXPECT_EQ(servidor(QStringLiteral("Select ID_Status_Bordero || '/' || ID_Resp_Inclusao From FI_Bordero Where ID_Bordero = ") + b),
                  QStringLiteral("1/1"));
    EXPECT_EQ(coluna(w->cdsFI_Bordero_Item, QStringLiteral("FI_Numero_Titulo")), (QStringList{"00092311", "00092312"}));
    EXPECT_EQ(w->cdsFI_Bordero_Item.fieldByName(QStringLiteral("Titulo_Saldo"))->displayLabel(), QStringLiteral("Saldo Atual"));
    EXPECT_EQ(w->edtVlr_Total->text(), QStringLiteral("2.050,00"));
    EXPECT_EQ(w->edtConta->text(), QStringLiteral("Itaú - Cobrança Descontada"));
    EXPECT_FALSE(w->edtGrupo->text().isEmpty());
    EXPECT_FALSE(w->edtResp_Inclusao->text().isEmpty());
    // Asked relative to the window, so the answer tells whether the control itself was hidden,
    // even if the window is not on screen. The title commands are actions and have a visibility of
    // their own.
    EXPECT_TRUE(w->btnRemeter->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnCancelar_Bordero->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnRefazer_Remessa->isVisibleTo(w.get()));
    EXPECT_TRUE(w->IncluirTitulo->isVisible());
    EXPECT_TRUE(w->ExcluirTitulo->isVisible());
    EXPECT_FALSE(w->dbedtID_Movimento_Gerado->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnCancelamento_Detalhes->isEnabled());
    EXPECT_FALSE(w->btnProcura_Conta->isEnabled());

    // A remitted batch: what the remittance moved, cancellation and regeneration offered.
    procurar(*w, 92312);
    // The column is looked up by its field, since its title is what changes, and the guard keeps a
    // missing column from being used as an index.
    const int valor = w->dbgBordero_Item->columnOf(QStringLiteral("Titulo_Saldo"));
    ASSERT_GE(valor, 0);
    // The same column reads "Saldo Atual" while the batch awaits sending and "Valor" once it is
    // remitted.
    EXPECT_EQ(w->dbgBordero_Item->model()->headerData(valor, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    EXPECT_EQ(w->edtVlr_Total->text(), QStringLiteral("640,00"));
    EXPECT_TRUE(w->btnCancelar_Bordero->isVisibleTo(w.get()));
    EXPECT_TRUE(w->btnRefazer_Remessa->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnRemeter->isVisibleTo(w.get()));
    EXPECT_FALSE(w->IncluirTitulo->isVisible());
    EXPECT_TRUE(w->dbedtID_Movimento_Gerado->isVisibleTo(w.get()));
    EXPECT_FALSE(w->dbedtID_Movimento_Cancelamento->isVisibleTo(w.get()));
    // After the search the next reload is the default list again.
    w->Refresh_FI_Bordero(false);
    // Both checks are needed: 92311 is back and the searched 92312 is gone, so the search
    // statement is not used again by a reload.
    EXPECT_TRUE(coluna(w->cdsFI_Bordero, QStringLiteral("ID_Bordero")).contains(QStringLiteral("92311")));
    EXPECT_FALSE(coluna(w->cdsFI_Bordero, QStringLiteral("ID_Bordero")).contains(QStringLiteral("92312")));
}

TEST_F(Cadastro_Bordero, EachTitleSpeciesOffersItsLayoutSpecies_ThePayablesPreselect5)
{
    struct Caso {
        int especie;
        QStringList oferecidas;
        int preselecionada;
    };
    // Species 5 offers three layouts and preselects 5, which is not the first of them; each of the
    // others offers a single one and takes it.
    const Caso casos[] = {{5, {"3", "5", "6"}, 5}, {2, {"2"}, 2}, {7, {"4"}, 4}, {1, {"1"}, 1}};
    auto w = janela(0);
    click(w->btnIncluir);
    ASSERT_TRUE(w->Editando());
    // A new batch starts in status 1 under the user of the session, before anything has been
    // chosen.
    EXPECT_EQ(w->cdsFI_Bordero.fieldByName(QStringLiteral("ID_Status_Bordero"))->asInteger(), 1);
    EXPECT_EQ(w->cdsFI_Bordero.fieldByName(QStringLiteral("ID_Resp_Inclusao"))->asInteger(), 1);
    EXPECT_TRUE(w->dblkpEspecie_Titulo->isEnabled());
    EXPECT_TRUE(w->btnProcura_Conta->isEnabled());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.especie);
        // All cases run in the same insert, so each choice has to undo the one before: after
        // species 5 the list holds 3, 5 and 6 with 5 set, and species 2 must leave only 2 in both
        // places.
        escolherCodigo(w->dblkpEspecie_Titulo, c.especie);
        EXPECT_EQ(coluna(w->cdsFI_Especie_Banco_Layout, QStringLiteral("ID_Especie_Banco_Layout")), c.oferecidas);
        EXPECT_EQ(w->cdsFI_Bordero.fieldByName(QStringLiteral("ID_Especie_Banco_Layout"))->asInteger(), c.preselecionada);
    }
}

// The check on the credit fields depends on the account and not only on the layout species: the
// same unfinished batch is refused on account 52 and saved on account 3.
TEST_F(Cadastro_Bordero, CreditToAnAccount_AllItsFieldsAsked_OnAnAccountWithoutFileNoBoxAndItSaves)
{
    session.server.grant({QStringLiteral("FI_Bordero")});
    auto w = janela(0);
    const int antes = w->cdsFI_Bordero.recordCount();
    click(w->btnIncluir);
    escolherCodigo(w->dblkpEspecie_Titulo, 5);
    // Layout species 3 takes the place of the preselected 5; it is the one that brings up the
    // credit account box below.
    escolherCodigo(w->dblkpEspecie_Banco_Layout, 3);
    escolherConta(*w, 52);
    EXPECT_TRUE(w->gbConta_Credito->isVisibleTo(w.get()));
    EXPECT_FALSE(w->gbMensagens->isVisibleTo(w.get()));
    JanelaSubstituta bancos(QStringLiteral("TfrmProcura_Banco"));
    Modals modals;
    modals.expect(QStringLiteral("TfrmProcura_Banco"), [](QWidget &d) { d.setProperty("Numero_Registro_Banco", 341); });
    click(w->btnProcura_Banco);
    modals.verify();
    EXPECT_EQ(w->edtBanco_Credito->text(), QStringLiteral("Itaú"));
    // Bank, agency and number are filled and the rest of the box is left empty, so the save must
    // be refused for an incomplete credit account, not for an empty one.
    for (const auto &[campo, texto] : {std::pair{"dbedtConta_para_Credito_Agencia", "1520"}, {"dbedtConta_para_Credito_Numero", "44557"}}) {
        auto *edit = w->findChild<QLineEdit *>(QString::fromLatin1(campo));
        ASSERT_NE(edit, nullptr) << campo;
        replaceText(edit, QString::fromLatin1(texto));
        // Leaves the control as a user moving on would, so that the typed text is finished before
        // the next step.
        leave(edit);
    }
    messages.expect(Information, QStringLiteral("Obrigatório o preenchimento de todos campos referentes a Conta para Crédito"));
    click(w->btnconfirmar);
    messages.verify();
    EXPECT_TRUE(w->Editando());

    // The same batch on the payables wallet (group 11): no box, no check, saved as its last row.
    escolherConta(*w, 3);
    // Only the account changes while the insert stays open; the credit fields are still half
    // filled, and with the box hidden that no longer stops the save.
    EXPECT_FALSE(w->gbConta_Credito->isVisibleTo(w.get()));
    EXPECT_FALSE(w->gbInstrucoes_Padrao->isVisibleTo(w.get()));
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(w->cdsFI_Bordero.recordCount(), antes + 1);
    // The window stands on the row it has just saved, so the number of the new batch is read there
    // rather than assumed.
    const QString novo = w->cdsFI_Bordero.fieldByName(QStringLiteral("ID_Bordero"))->asString();
    // Read back as account 3, title species 5, layout species 3 and status 1.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Conta || '/' || ID_Especie_Titulo || '/' || ID_Especie_Banco_Layout || '/' || ID_Status_Bordero"
                                      " From FI_Bordero Where ID_Bordero = ") +
                       novo),
              QStringLiteral("3/5/3/1"));
}

TEST_F(Cadastro_Bordero, TheHeaderOfABatchWithTitlesIsNotEdited_OneWithoutIs)
{
    auto w = janela();
    // The refusal comes when the alteration is asked for, so the window never enters editing.
    messages.expect(Information, QStringLiteral("Não é permitida a alteração do borderô quando o mesmo possuir títulos cadastrados!"));
    click(w->btnAlterar);
    messages.verify();
    EXPECT_FALSE(w->Editando());

    ASSERT_TRUE(w->cdsFI_Bordero.locate(QStringLiteral("ID_Bordero"), vx::Value(qint64(92315))));
    click(w->btnAlterar);
    EXPECT_TRUE(w->Editando());
    // Even for a batch without titles the account and the title species stay closed in an
    // alteration; both are open in an insert.
    EXPECT_FALSE(w->btnProcura_Conta->isEnabled());
    EXPECT_FALSE(w->dblkpEspecie_Titulo->isEnabled());
}

// The remittance runs twice on one batch: cancelled at the file dialog, which must leave folder
// and server untouched, and then confirmed, after which file, command, report and server state are
// compared.
TEST_F(Cadastro_Bordero, Remit_TheNameProposed_ACancelledDialogSendsNothing_ConfirmedTheFileTheCommandAndTheReport)
{
    // Comes first, so that without the tools that check the bank file the test is skipped before
    // anything is done.
    VX_CHECKER_OR_SKIP(cnabCheckersAusentes());
    auto w = janela();
    Modals modals;
    modals.expect(QStringLiteral("sdNome_Sugerido_Arquivo_Remessa"), [&](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        // Compared as canonical paths, because a temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(dialogo.directory()).canonicalPath(), QDir(pasta.path()).canonicalPath());
        EXPECT_EQ(QFileInfo(dialogo.selectedFiles().value(0)).fileName(), QStringLiteral("B341503.TXT"));
        reject(d);
    });
    // The cancelled dialog ends in the message about the name; the interest rate is not asked for
    // and no success is announced.
    messages.expect(Confirmation, kRemeter, Answer::Yes).expect(Information, QStringLiteral("Nome do Arquivo Inválido"));
    click(w->btnRemeter);
    modals.verify();
    messages.verify();
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_TRUE(Comandos_Enviados(session, "remeter_fi_bordero").isEmpty());

    JanelaSubstituta relatorio(QStringLiteral("TrptFI_Movimento"));
    int impresso = 0;
    // Accepts the dialog as it stands, so the file takes the proposed folder and name.
    modals.expect(QStringLiteral("sdNome_Sugerido_Arquivo_Remessa"), [](QWidget &d) { accept(d); });
    modals.expect(QStringLiteral("TrptFI_Movimento"), [&](QWidget &d) { impresso = d.property("ID_Movimento_Selecionado").toInt(); });
    // The order is the confirmation, then the interest rate, typed with a decimal comma, then the
    // success message.
    messages.expect(Confirmation, kRemeter, Answer::Yes).expectInput(kJuros_Bordero, QStringLiteral("2,5")).expect(Information, kSucesso_Bordero);
    click(w->btnRemeter);
    modals.verify();
    messages.verify();

    ASSERT_EQ(arquivos(), QStringList{QStringLiteral("B341503.TXT")});
    QFile arquivo(pasta.filePath(QStringLiteral("B341503.TXT")));
    // Opened without text mode, so the checker gets the line ends and characters exactly as they
    // were written.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const CnabVerificacao v = verificarCnab400Itau(arquivo.readAll());
    EXPECT_TRUE(v.ok()) << v.texto().toStdString();
    // One detail record for each title of the batch.
    EXPECT_EQ(v.detalhes.size(), 2u);
    EXPECT_EQ(Comandos_Enviados(session, "remeter_fi_bordero"),
              QStringList{QStringLiteral("<remeter_fi_bordero><id_bordero>92311</id_bordero><id_resp_envio>1</id_resp_envio></remeter_fi_bordero>")});
    EXPECT_EQ(w->Nome_Sugerido_Arquivo_Remessa, QDir::toNativeSeparators(arquivo.fileName()));

    // The movement number is given by the server, so it is read back from the batch and compared
    // with the one handed to the report.
    const QString movimento = estado("Select ID_Movimento_Gerado From FI_Bordero Where ID_Bordero = 92311");
    EXPECT_EQ(QString::number(impresso), movimento);
    EXPECT_EQ(estado("Select ID_Status_Bordero || '/' || ID_Resp_Envio From FI_Bordero Where ID_Bordero = 92311"), QStringLiteral("2/1"));
    // Both titles now lie on account 51, the batch's own.
    EXPECT_EQ(estado("Select Group_Concat(ID_Conta) From FI_Titulo Where ID_Titulo In (92311, 92312)"), QStringLiteral("51,51"));
    // The two sides balance: account 51 has 2050.00 in the credit column and account 1 the same
    // amount in the debit column, which is the 2.050,00 shown as the batch's total.
    EXPECT_EQ(servidor(QStringLiteral("Select Group_Concat(ID_Conta || ':' || Valor_Credito || ':' || Valor_Debito) From FI_Movimento_Item"
                                      " Where ID_Tipo_Movimento_Item = 7 and ID_Movimento = ") +
                       movimento),
              QStringLiteral("51:2050.00:0.00,1:0.00:2050.00"));
    // The list was read again after the remittance, and in status 2 the batch no longer belongs to
    // it.
    EXPECT_FALSE(coluna(w->cdsFI_Bordero, QStringLiteral("ID_Bordero")).contains(QStringLiteral("92311")));
}

TEST_F(Cadastro_Bordero, ATransitAccountIsRemittedWithoutDialogOrFile_TheMovementPrinted)
{
    // The account is changed on the server before the window opens, so the window reads the batch
    // as one on account 6.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET ID_Conta = 6 WHERE ID_Bordero = 92311"));
    auto w = janela(0);
    procurar(*w, 92311);
    JanelaSubstituta relatorio(QStringLiteral("TrptFI_Movimento"));
    Modals modals;
    modals.expect(QStringLiteral("TrptFI_Movimento"), [](QWidget &d) { EXPECT_GT(d.property("ID_Movimento_Selecionado").toInt(), 0); });
    // Only the confirmation is expected: no file means no dialog, no interest rate and no success
    // message.
    messages.expect(Confirmation, kRemeter, Answer::Yes);
    click(w->btnRemeter);
    modals.verify();
    messages.verify();
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(Comandos_Enviados(session, "remeter_fi_bordero").size(), 1);
    // The titles move to the batch's account here as well, although the bank receives nothing.
    EXPECT_EQ(estado("Select Group_Concat(ID_Conta) From FI_Titulo Where ID_Titulo In (92311, 92312)"), QStringLiteral("6,6"));
    // Found by a search, the batch leaves the list: the reload after the remittance is the default one.
    const QStringList lista = coluna(w->cdsFI_Bordero, QStringLiteral("ID_Bordero"));
    EXPECT_FALSE(lista.contains(QStringLiteral("92311")));
    // 92315 was not in the search result, so its presence shows that the default list was read and
    // the search result was not merely emptied.
    EXPECT_TRUE(lista.contains(QStringLiteral("92315")));
}

// Regeneration repeats the file part of a remittance for a batch already sent, and what the server
// knows about the batch must stay as it was.
TEST_F(Cadastro_Bordero, Regenerate_TheFileWrittenAgain_TheStoredMovementPrinted_NothingSent)
{
    auto w = janela(0);
    procurar(*w, 92312);
    JanelaSubstituta relatorio(QStringLiteral("TrptFI_Movimento"));
    Modals modals;
    modals.expect(QStringLiteral("sdNome_Sugerido_Arquivo_Remessa"), [](QWidget &d) { accept(d); });
    // 92311 is the number of the movement stored with batch 92312, not that of the batch with the
    // same number; the report gets the existing movement and none is created.
    modals.expect(QStringLiteral("TrptFI_Movimento"), [](QWidget &d) { EXPECT_EQ(d.property("ID_Movimento_Selecionado").toInt(), 92311); });
    // Regenerating has its own question, about the due dates, in place of the one asked before a
    // first remittance; the interest rate and the success message are the same.
    messages
        .expect(Confirmation,
                QStringLiteral("Favor verificar vencimentos dos títulos de forma que\r o Banco tenha tempo hábil para efetuar a cobrança. Continuar?"),
                Answer::Yes)
        .expectInput(kJuros_Bordero, QStringLiteral("2"))
        .expect(Information, kSucesso_Bordero);
    click(w->btnRefazer_Remessa);
    modals.verify();
    messages.verify();
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("B341503.TXT")});
    EXPECT_TRUE(Comandos_Enviados(session, "remeter_fi_bordero").isEmpty());
    EXPECT_EQ(estado("Select ID_Status_Bordero From FI_Bordero Where ID_Bordero = 92312"), QStringLiteral("2"));
}

TEST_F(Cadastro_Bordero, TitlesNoLongerOpen_OneMessageEach_NothingAskedNorSent)
{
    // Both titles leave the open status before the window reads them, so the window can refuse by
    // itself.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = 2 WHERE ID_Titulo In (92311, 92312)"));
    auto w = janela();
    // All titles are examined and each gets its message, instead of stopping at the first. The
    // remittance question is not among the expected messages, so the check comes before it.
    messages.expect(Information, QStringLiteral("O Título 00092311/01 não pode ser Remetido, \rVerifique o Status do mesmo"))
        .expect(Information, QStringLiteral("O Título 00092312/01 não pode ser Remetido, \rVerifique o Status do mesmo"));
    click(w->btnRemeter);
    messages.verify();
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_TRUE(Comandos_Enviados(session, "remeter_fi_bordero").isEmpty());
}

TEST_F(Cadastro_Bordero, AServerRefusalAfterTheFile_ItsTextAndTheError_TheFileRemoved_TheListReloaded)
{
    // The title left the wallet after the window read it: the client's check passes, the server's does not.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Conta = 8 WHERE ID_Titulo = 92312"));
    auto w = janela();
    Modals modals;
    modals.expect(QStringLiteral("sdNome_Sugerido_Arquivo_Remessa"), [](QWidget &d) { accept(d); });
    // The success message belongs to the file, which is written before the command is sent. The
    // server's refusal then follows with its own text, and the window's general error closes the
    // sequence.
    messages.expect(Confirmation, kRemeter, Answer::Yes)
        .expectInput(kJuros_Bordero, QStringLiteral("2"))
        .expect(Information, kSucesso_Bordero)
        .expect(Information, QStringLiteral("O Título 00092312/01 não pode ser Remetido: não está mais em uma conta de carteira."))
        .expect(Information, QStringLiteral("Erro no processamento do Borderô, verifique"));
    click(w->btnRemeter);
    modals.verify();
    messages.verify();
    // The command did reach the server, which sets this case apart from a refusal made by the
    // window.
    EXPECT_EQ(Comandos_Enviados(session, "remeter_fi_bordero").size(), 1);
    // The file had been written, so an empty folder means that it was deleted again; otherwise a
    // file could go to the bank for a batch that the server still holds in status 1.
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(estado("Select ID_Status_Bordero From FI_Bordero Where ID_Bordero = 92311"), QStringLiteral("1"));
    // After the reload the window stands on the same batch, with both titles still in it.
    EXPECT_EQ(w->cdsFI_Bordero.fieldByName(QStringLiteral("ID_Bordero"))->asInteger(), 92311);
    EXPECT_EQ(w->cdsFI_Bordero_Item.recordCount(), 2);
}

// Each refusal is brought about alone and then undone on the server, so the next step meets
// exactly one obstacle: status, permission, title no longer at the bank, and finally a blank
// reason.
TEST_F(Cadastro_Bordero, Cancel_TheRefusalsInOrder_ThenTheTitlesBackOnTheirAccount)
{
    auto w = janela();
    messages.expect(Information, QStringLiteral("Borderô em status que impede seu cancelamento!"));
    // The handler is called directly because the button is hidden for a batch awaiting sending.
    w->btnCancelar_BorderoClick();
    messages.verify();

    procurar(*w, 92312);
    session.server.exec(QStringLiteral("UPDATE CA_Entidade_Comportamento SET Acesso_Permitido = 'N' WHERE ID_Comportamento = 90"));
    messages.expect(Information, QStringLiteral("Usuário não tem permissão para o cancelamento de Borderô"));
    click(w->btnCancelar_Bordero);
    messages.verify();
    // The same command is built by hand and sent past the window, so the refusal expected below is
    // the server's own check of the right.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("cancelar_fi_bordero"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_bordero"), QStringLiteral("92312"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_cancelamento"), QStringLiteral("1"));
    Adicionar_Elemento_XML(comando, QStringLiteral("motivo_cancelamento"), QStringLiteral("Devolvido"));
    EXPECT_ANY_THROW(Executar_Comando(Enviar_Comando_SFI, comando)); // the server refuses it too
    session.server.exec(QStringLiteral("UPDATE CA_Entidade_Comportamento SET Acesso_Permitido = 'S' WHERE ID_Comportamento = 90"));

    // Account 1 is not the batch's account 51, so the title counts as no longer held by the bank;
    // it is put back right after the check.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Conta = 1 WHERE ID_Titulo = 92313"));
    messages.expect(Information, QStringLiteral("Existe um ou mais títulos pertencentes a este Borderô\rque não estão mais em poder do Banco!"));
    click(w->btnCancelar_Bordero);
    messages.verify();
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Conta = 51 WHERE ID_Titulo = 92313"));

    const QString confirmacao = QStringLiteral("Este Borderô será cancelado.\rConfirma a Operação?");
    // A reason made only of blanks counts as missing, and it is judged after the confirmation.
    messages.expect(Confirmation, confirmacao, Answer::Yes)
        .expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("   "))
        .expect(Information, QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    click(w->btnCancelar_Bordero);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "cancelar_fi_bordero").isEmpty());

    JanelaSubstituta relatorio(QStringLiteral("TrptFI_Movimento"));
    Modals modals;
    int impresso = 0;
    modals.expect(QStringLiteral("TrptFI_Movimento"), [&](QWidget &d) { impresso = d.property("ID_Movimento_Selecionado").toInt(); });
    // The blanks around the reason are dropped before sending: the command below carries
    // "Devolvido" alone.
    messages.expect(Confirmation, confirmacao, Answer::Yes).expectInput(QStringLiteral("Informe o motivo :"), QStringLiteral("  Devolvido  "));
    click(w->btnCancelar_Bordero);
    modals.verify();
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "cancelar_fi_bordero")
                    .contains(QStringLiteral("<cancelar_fi_bordero><id_bordero>92312</id_bordero><id_resp_cancelamento>1</id_resp_cancelamento>"
                                             "<motivo_cancelamento>Devolvido</motivo_cancelamento></cancelar_fi_bordero>")));
    // Status 3 together with the movement that was printed, so the report shows the cancellation's
    // movement and not the one made by the remittance.
    EXPECT_EQ(estado("Select ID_Status_Bordero || '/' || ID_Movimento_Cancelamento From FI_Bordero Where ID_Bordero = 92312"),
              QStringLiteral("3/%1").arg(impresso));
    // The title leaves the bank's account 51 and is on account 1 again.
    EXPECT_EQ(estado("Select ID_Conta From FI_Titulo Where ID_Titulo = 92313"), QStringLiteral("1"));

    // A cancelled batch is not in the default list, so it has to be searched for again.
    procurar(*w, 92312);
    // Once cancelled, the column goes back to the title "Saldo Atual" that it had before the
    // remittance.
    EXPECT_EQ(w->cdsFI_Bordero_Item.fieldByName(QStringLiteral("Titulo_Saldo"))->displayLabel(), QStringLiteral("Saldo Atual"));
    EXPECT_TRUE(w->dbedtID_Movimento_Cancelamento->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblMovimento_Cancelamento->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnCancelar_Bordero->isVisibleTo(w.get()));
    EXPECT_FALSE(w->btnRefazer_Remessa->isVisibleTo(w.get()));
}

TEST_F(Cadastro_Bordero, TheCancellationDetailsOfACancelledBatch)
{
    auto w = janela();
    procurar(*w, 92313);
    ASSERT_TRUE(w->btnCancelamento_Detalhes->isEnabled());
    Modals modals;
    // No substitute is registered here, so the labels read below are those of the window that the
    // button really opens.
    modals.expect(QStringLiteral("frmMotivo_de_Cancelamento"), [](QWidget &d) {
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("lblIdentificador_Processo"))->text(), QStringLiteral("Borderô: 92313"));
        // Looks for the date and time inside the label, which may hold other words around them.
        EXPECT_TRUE(d.findChild<QLabel *>(QStringLiteral("lblData_Cancelamento"))->text().contains(QStringLiteral("12/12/2026 16:00:00")));
        reject(d);
    });
    click(w->btnCancelamento_Detalhes);
    modals.verify();
}

TEST_F(Cadastro_Bordero, Delete_TheServersRefusalShown_ATitleRemoved)
{
    auto w = janela();
    // Another user remitted it meanwhile.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET ID_Status_Bordero = 2 WHERE ID_Bordero = 92311"));
    messages.expect(Confirmation, QStringLiteral("Deseja Excluir este Registro?"), Answer::Yes)
        .expect(Information, QStringLiteral("Borderô em status que impede sua exclusão!"));
    // The window still has status 1 from its last reading, so it asks its question and lets the
    // deletion go to the server; the refusal comes from there.
    click(w->btnExcluir);
    messages.verify();
    EXPECT_EQ(estado("Select Count(*) From FI_Bordero_Item Where ID_Bordero = 92311"), QStringLiteral("2"));

    // Back to status 1 and read again, since removing a title needs a batch that still awaits
    // sending, both on the server and in the window.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET ID_Status_Bordero = 1 WHERE ID_Bordero = 92311"));
    w->Refresh_FI_Bordero(false);
    ASSERT_TRUE(w->cdsFI_Bordero.locate(QStringLiteral("ID_Bordero"), vx::Value(qint64(92311))));
    ASSERT_TRUE(w->cdsFI_Bordero_Item.locate(QStringLiteral("ID_Titulo"), vx::Value(qint64(92312))));
    messages.expect(Confirmation, QStringLiteral("Deseja excluir o título selecionado?"), Answer::Yes);
    w->ExcluirTitulo->trigger();
    messages.verify();
    // Title 92312 is gone and title 92311 remains; the batch happens to have the same number as
    // the title that stays.
    EXPECT_EQ(estado("Select Group_Concat(ID_Titulo) From FI_Bordero_Item Where ID_Bordero = 92311"), QStringLiteral("92311"));
    EXPECT_EQ(w->cdsFI_Bordero_Item.recordCount(), 1);
}

TEST_F(Cadastro_Bordero, TitlesEnterThroughTheTitleSelection_WithTheBatchsFields_AndThenTheListIsRead)
{
    auto w = janela();
    JanelaSubstituta selecao(QStringLiteral("TfrmFI_Bordero_Item"));
    Modals modals;
    modals.expect(QStringLiteral("TfrmFI_Bordero_Item"), [&](QWidget &d) {
        // Everything the selection needs to know about the batch is handed over as properties
        // before it runs, so its substitute can check them on entry.
        EXPECT_EQ(Propriedades_Recebidas(d, {"ID_Bordero", "ID_Especie_Titulo", "ID_Empresa_Bordero", "ID_Conta_Bordero", "ID_Especie_Banco_Layout"}),
                  (QStringList{"ID_Bordero=92311", "ID_Especie_Titulo=1", "ID_Empresa_Bordero=1", "ID_Conta_Bordero=51", "ID_Especie_Banco_Layout=1"}));
        // What the selection sends is on the server when it closes.
        session.server.exec(QStringLiteral("INSERT INTO FI_Bordero_Item (ID_Bordero, ID_Bordero_Item, ID_Empresa, ID_Titulo) VALUES (92311, 3, 1, 92314)"));
    });
    w->IncluirTitulo->trigger();
    modals.verify();
    // The two titles of the batch plus the one inserted while the selection was open, which only a
    // new reading can show.
    EXPECT_EQ(w->cdsFI_Bordero_Item.recordCount(), 3);
}

TEST_F(Cadastro_Bordero, RefusalsOfTheTitlesDeletionAndRemittance_ByEditingAndStatus)
{
    // A case is a batch, the editing state to bring it into, an action and the refusal expected.
    // Each action receives the window, so clicks, menu actions, handlers and keys fit the same
    // table.
    struct Caso {
        const char *nome;
        int bordero;
        bool editando;
        std::function<void(TfrmFI_Bordero &)> acao;
        QString mensagem;
        Answer pergunta_exclusao = Answer::Ok; // Yes: the delete question comes first
    };
    // Cases with the header in editing use 92315, because only a batch without titles can be
    // altered; those about status use the remitted 92312. Remitting calls the handler, as its
    // button is hidden there, and Ctrl+A must meet the same refusal as the alter button.
    const Caso casos[] = {
        {"include while the header is edited", 92315, true, [](auto &w) { w.IncluirTitulo->trigger(); },
         QStringLiteral("A capa do Borderô não pode estar em edição para que seja efetuada a inclusão de novos títulos!")},
        {"remove while the header is edited", 92315, true, [](auto &w) { w.ExcluirTitulo->trigger(); },
         QStringLiteral("A capa do Borderô não pode estar em edição para que seja efetuada a exclusão de um título!")},
        {"include in a remitted batch", 92312, false, [](auto &w) { w.IncluirTitulo->trigger(); },
         QStringLiteral("Borderô em status que impede a inclusão de novos títulos!")},
        {"remove in a remitted batch", 92312, false, [](auto &w) { w.ExcluirTitulo->trigger(); },
         QStringLiteral("Borderô em status que impede a exclusão de títulos!")},
        {"remit a remitted batch", 92312, false, [](auto &w) { w.btnRemeterClick(); },
         QStringLiteral("Não é permitida a emissão de Borderôs que não estejam aguardando envio!")},
        {"delete a remitted batch", 92312, false, [](auto &w) { click(w.btnExcluir); }, QStringLiteral("Borderô em status que impede sua exclusão!"),
         Answer::Yes},
        {"Ctrl+A on a batch with titles", 92311, false, [](auto &w) { pressKeys(&w, QKeySequence(QStringLiteral("Ctrl+A"))); },
         QStringLiteral("Não é permitida a alteração do borderô quando o mesmo possuir títulos cadastrados!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new window for each case, so an edit left open by one does not reach the next. The
        // batch is then searched for, as 92312 is missing from the default list.
        auto w = janela(0);
        procurar(*w, c.bordero);
        if (c.editando) {
            click(w->btnAlterar);
            ASSERT_TRUE(w->Editando());
        }
        // Deleting asks its question before the status is judged, so that message has to be queued
        // first.
        if (c.pergunta_exclusao == Answer::Yes)
            messages.expect(Confirmation, QStringLiteral("Deseja Excluir este Registro?"), Answer::Yes);
        messages.expect(Information, c.mensagem);
        c.acao(*w);
        messages.verify();
        // A refusal changes nothing about the editing: the header stays open where it was open and
        // closed where it was not.
        EXPECT_EQ(w->Editando(), c.editando);
    }
    // Here the window already knows the status and refuses the deletion itself, so no command
    // leaves it.
    EXPECT_TRUE(Comandos_Enviados(session, "excluir_fi_bordero").isEmpty());
    // Two titles in 92311 and one in 92312, as before all the refused actions.
    EXPECT_EQ(estado("Select Count(*) From FI_Bordero_Item Where ID_Bordero In (92311, 92312)"), QStringLiteral("3"));
}

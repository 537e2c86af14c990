// The finance parameters window: behaviour 122 decides between the minimum days and the
// fingerprint switch, the ceiling is never editable, every confirm mails the notice of the days
// first (a failed notice shown, the row kept in editing), Enter never saves and Ctrl+S does, and
// the Ctrl keys act only while their buttons are enabled.

#include "client/finance/UfrmFI_Parametro.h"
#include "client/shell/tests/RegistroTeste.h"

#include "domain/Codes.h"

#include "platform/widgets/DataControls.h"

#include <QDomDocument>
#include <QTextDocument>

using namespace vx::test;

namespace {

// Company 1 (Matriz) with its parameters (switch off, 3 days, ceiling 1.000,00); user 5 is the
// system's responsible developer, with an outside address.
const char *const kParametros = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo) VALUES
  (5, 'Desenvolvedor', 'dev', 'S', 'dev@vandrelux.com.br');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz & Cia');
INSERT INTO PG_Parametro (ID_Empresa, ID_RespSist_Desenv) VALUES (1, 5);
INSERT INTO FI_Parametro (ID_Empresa, Verificacao_Impressao_Digital, Dias_Minimos_para_Bordero, Vlr_Max_Titulo_CP_PgtoEletronico)
  VALUES (1, 'N', 3, 1000);
)";

// Holds one parameter row for company 1. The window is not opened here, because each test first
// has to grant the rights, prepare a server reply or delete the row that the window will meet when
// it opens.
class Parametros : public RegistroTeste {
protected:
    Parametros() : RegistroTeste(QString::fromUtf8(kParametros)) {}

    // Reads a column straight from the database as text, so a check on it proves what was saved
    // and not merely what the window shows. The column name is pasted into the SQL and must come
    // from the test itself.
    QString coluna(const char *nome) { return servidor(QStringLiteral("SELECT %1 FROM FI_Parametro WHERE ID_Empresa = 1").arg(QLatin1String(nome))); }

    // The text of one element of the command.
    static QString elemento(const QString &comando, const char *nome)
    {
        // Only direct children of the root are searched. A missing element, or a command that
        // cannot be parsed, yields an empty text, so the comparison in the test fails instead of
        // crashing.
        QDomDocument d;
        d.setContent(comando);
        return d.documentElement().firstChildElement(QString::fromLatin1(nome)).text();
    }
};

} // namespace

// Opens the window twice, without and with behaviour 122, and checks which field each user can
// edit.
TEST_F(Parametros, Behaviour122ChangesTheDaysOnly_WithoutItTheSwitchOnly_TheCeilingNever)
{
    session.server.grant({QStringLiteral("FI_Parametro")}, {});
    {
        // The block closes the first window before the rights change, so the second one is built
        // with the new behaviour.
        auto w = abrir<TfrmFI_Parametro>();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Parâmetros do Sistema Financeiro"));
        EXPECT_FALSE(w->dblkpVerificacao_Impressao_Digital->isEnabled());
        EXPECT_FALSE(w->RxDBCEdtDias_Minimos_para_Bordero->isEnabled());
        click(w.get(), "btnAlterar");
        EXPECT_TRUE(w->dblkpVerificacao_Impressao_Digital->isEnabled());
        EXPECT_FALSE(w->RxDBCEdtDias_Minimos_para_Bordero->isEnabled());
        // The ceiling is checked for being read-only while the row is in editing, the state in
        // which it could otherwise be changed.
        EXPECT_TRUE(w->dblkpVlr_Max_Titulo_CP_PgtoEletronico->isReadOnly());
        click(w.get(), "btnCancelar");
        EXPECT_FALSE(w->dblkpVerificacao_Impressao_Digital->isEnabled());
    }
    // This grant names only the behaviour, yet the window can still be altered below, so it adds
    // to the right granted earlier.
    session.server.grant({}, {vx::domain::Comportamento::Dias_Minimos_para_Bordero});
    auto w = abrir<TfrmFI_Parametro>();
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->dblkpVerificacao_Impressao_Digital->isEnabled());
    EXPECT_TRUE(w->RxDBCEdtDias_Minimos_para_Bordero->isEnabled());
    EXPECT_TRUE(w->dblkpVlr_Max_Titulo_CP_PgtoEletronico->isReadOnly());
    // The row starts with 3 days, so a 7 in the database can only come from this save, while the
    // switch must keep its N.
    replaceText(w->RxDBCEdtDias_Minimos_para_Bordero, "7");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(coluna("Dias_Minimos_para_Bordero"), QStringLiteral("7"));
    EXPECT_EQ(coluna("Verificacao_Impressao_Digital"), QStringLiteral("N"));
    EXPECT_FALSE(w->RxDBCEdtDias_Minimos_para_Bordero->isEnabled());
}

// Changes the switch and the debit note text but leaves the days at 3. The notice about the days
// must go out all the same, once.
TEST_F(Parametros, EveryConfirmMailsTheDaysFirst_ToTheDevelopersOutsideAddress)
{
    session.server.grant({QStringLiteral("FI_Parametro")}, {});
    auto w = abrir<TfrmFI_Parametro>();
    click(w.get(), "btnAlterar");
    escolher(w->dblkpVerificacao_Impressao_Digital, QStringLiteral("Sim"));
    w->dbmTexto_Fixo_Nota_de_Debito->setPlainText(QStringLiteral("Valores em aberto"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(coluna("Verificacao_Impressao_Digital"), QStringLiteral("S"));
    EXPECT_EQ(coluna("Texto_Fixo_Nota_de_Debito"), QStringLiteral("Valores em aberto"));
    const QStringList enviados = session.server.commandTexts(QStringLiteral("email_sender_externo"));
    // The size is asserted because the first element is read next.
    ASSERT_EQ(enviados.size(), 1);
    // The recipient is found through the company's parameters: they name user 5 as responsible,
    // and the address is that user's external one.
    EXPECT_EQ(elemento(enviados[0], "to_adress"), QStringLiteral("dev@vandrelux.com.br"));
    EXPECT_EQ(elemento(enviados[0], "assunto"), QStringLiteral("Dias Minímos para Bordero Alterado"));
    EXPECT_EQ(elemento(enviados[0], "formato_html"), QStringLiteral("S"));
    // The body is HTML. Turning it into plain text removes the tags and decodes the entities, so
    // the company name can be compared with its ampersand as a reader would see it.
    QTextDocument corpo;
    corpo.setHtml(elemento(enviados[0], "body_text"));
    const QString texto = corpo.toPlainText();
    // Looks for the title, the column headings and the values: the company, the days and the user
    // who made the change.
    for (const char *parte : {"Alteração de Dias Minímos para Bordero", "Empresa", "Dias Minimos para Bordero", "Responsável Alteração",
                              "Matriz & Cia", "3", "Usuário de Teste"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte << " in " << texto.toStdString();
}

// The notice is sent before the save, so when it fails the confirm must stop there and leave the
// user's changes in the window for another attempt.
TEST_F(Parametros, AFailedNoticeIsShown_NothingIsSaved_AndTheRowStaysInEditing)
{
    session.server.grant({QStringLiteral("FI_Parametro")}, {});
    // Prepares the server's answer to the notice. The text in the rejection element is what the
    // window has to show.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("email_sender_externo"),
                         QStringLiteral("<email_sender_externo><mensagem_rejeicao>Servidor de e-mail indisponível</mensagem_rejeicao>"
                                        "</email_sender_externo>"));
    auto w = abrir<TfrmFI_Parametro>();
    click(w.get(), "btnAlterar");
    escolher(w->dblkpVerificacao_Impressao_Digital, QStringLiteral("Sim"));
    messages.expect(Information, QStringLiteral("Servidor de e-mail indisponível"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());
    // No save request may reach the server at all; an unchanged row alone would not tell this
    // apart from a save that was refused.
    EXPECT_TRUE(session.server.applies().empty()) << "the notice comes before the save";
    EXPECT_EQ(coluna("Verificacao_Impressao_Digital"), QStringLiteral("N"));
}

TEST_F(Parametros, ANewRowStartsWithNao_EnterNeverSaves_CtrlSDoes)
{
    // The row is deleted before the window opens, so it starts empty and a row can be included.
    session.server.exec(QStringLiteral("DELETE FROM FI_Parametro;"));
    session.server.grant({QStringLiteral("FI_Parametro")}, {});
    auto w = abrir<TfrmFI_Parametro>();
    click(w.get(), "btnIncluir");
    // The value comes from the window's defaults, as the test has chosen nothing yet.
    EXPECT_EQ(w->dblkpVerificacao_Impressao_Digital->currentText(), QStringLiteral("Não"));
    EXPECT_TRUE(w->dblkpVerificacao_Impressao_Digital->isEnabled());
    pressKey(w->dblkpVerificacao_Impressao_Digital, Qt::Key_Return);
    EXPECT_TRUE(w->Editando());
    // Sending the notice is the first step of a confirm, so the absence of one shows that Enter
    // did not even start it.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("email_sender_externo")).isEmpty());
    pressKeys(w->dblkpVerificacao_Impressao_Digital, QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_FALSE(w->Editando());
    // The test set neither value: the window filled in the company and the default switch. The
    // query has no filter, so it reads whatever row was created.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Empresa || '|' || Verificacao_Impressao_Digital FROM FI_Parametro")), QStringLiteral("1|N"));
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("email_sender_externo")).size(), 1);
}

// Tries the keys first while browsing and then in editing, where the set of enabled buttons is
// different.
TEST_F(Parametros, CtrlKeys_RunOnlyWhileTheirButtonIsEnabled_OtherKeysDoNothing)
{
    session.server.grant({QStringLiteral("FI_Parametro")}, {});
    auto w = abrir<TfrmFI_Parametro>();
    QWidget *alvo = w->dblkpVlr_Max_Titulo_CP_PgtoEletronico;
    // Presses a key and checks that nothing came of it: the editing state is as given, one row
    // remains both in the window and in the database, and no notice was sent. Together these would
    // reveal an include, a delete or a confirm.
    const auto nada = [&](const char *teclas, bool editando) {
        pressKeys(alvo, QKeySequence(QString::fromLatin1(teclas)));
        EXPECT_EQ(w->Editando(), editando) << teclas;
        EXPECT_EQ(w->cdsFI_Parametro.recordCount(), 1) << teclas;
        EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Parametro")), QStringLiteral("1")) << teclas;
        EXPECT_TRUE(session.server.commandTexts(QStringLiteral("email_sender_externo")).isEmpty()) << teclas;
    };
    // Browsing: nothing to cancel or confirm.
    ASSERT_FALSE(w->btnCancelar->isEnabled());
    ASSERT_FALSE(w->btnconfirmar->isEnabled());
    // Ctrl+C and Ctrl+S belong to the two disabled buttons; the remaining combinations must do
    // nothing either.
    for (const char *teclas : {"Ctrl+C", "Ctrl+S", "Ctrl+P", "Ctrl+F", "Ctrl+Q"})
        nada(teclas, false);

    pressKeys(alvo, QKeySequence(QStringLiteral("Ctrl+A")));
    ASSERT_TRUE(w->Editando());
    // The switch is enabled by the window's own alter step, so this shows that the key runs the
    // same path as the button and does not merely put the row in editing.
    EXPECT_TRUE(w->dblkpVerificacao_Impressao_Digital->isEnabled()) << "the window's alter ran";
    // Editing: no include, alter or delete.
    ASSERT_FALSE(w->btnIncluir->isEnabled());
    ASSERT_FALSE(w->btnExcluir->isEnabled());
    // Ctrl+A has just worked and must now be ignored, because the row is already in editing.
    for (const char *teclas : {"Ctrl+I", "Ctrl+A", "Ctrl+D", "Ctrl+P", "Ctrl+Q"})
        nada(teclas, true);

    // The same key did nothing while browsing; now that cancel is enabled it ends the editing and
    // locks the switch again.
    pressKeys(alvo, QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->dblkpVerificacao_Impressao_Digital->isEnabled()) << "the window's cancel ran";
}

// Start-up, connection and rights check of the main window.

#include "client/shell/UfrmMain.h"

#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// A settings folder of the test's and a main window factory that records its calls.
class StartUp : public ::testing::Test {
protected:
    // `folder` is built from `dir`, so it depends on `dir` being declared first. The factory is
    // static on TfrmMain and its lambda captures `this`, so it has to be set again for each
    // fixture object; the one left by a previous test would refer to destroyed members.
    StartUp() : folder(dir.path())
    {
        TfrmMain::setConnectionFactory([this](const QString &host, const QString &protocol, const QString &port) {
            // The call is recorded before the possible throw, so a refused attempt is listed as
            // well. The three parts are joined even when empty: host "srv01" alone gives
            // "srv01||".
            calls << QStringList{host, protocol, port}.join('|');
            // The flag is read when the factory is called, not when it is installed. A test can
            // therefore still set it after the fixture is built, as long as no TfrmMain has been
            // created yet.
            if (failConnect)
                throw vx::ConnectionError(QStringLiteral("recusada"));
            auto c = std::make_unique<vx::server::InProcessConnection>(server.core());
            c->setSessionCredential(server.sessionCredential());
            return c;
        });
    }
    // The destructor body runs before the members are destroyed, so the server and the call list
    // still exist while the main window is disconnected.
    ~StartUp() override { disconnectMainWindow(); }

    // Must run before TfrmMain is constructed, because the constructor already reads the file and
    // connects. The text is written byte for byte, so each test decides its own line endings, and
    // the file is closed when `f` goes out of scope. A failed ASSERT here leaves this helper but
    // does not stop the calling test.
    void writeIni(const QByteArray &text)
    {
        QFile f(dir.filePath("Vandrelux_Cliente.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Shares its name with the helper in vx::test, which it hides inside the fixture; without the
    // qualification the inner call would look for a match among the fixture's own members.
    static void activate(TfrmMain &w)
    {
        w.show();
        vx::test::activate(&w);
    }

    // Members are built in this order and destroyed in reverse: the directory comes before the
    // settings folder that points to it and is removed after it.
    QTemporaryDir dir;
    SystemFolder folder;
    TestServer server;
    QStringList calls;
    bool failConnect = false;
};

} // namespace

TEST_F(StartUp, MissingSettingsFileNamesItsPathAndCallsNoServer)
{
    try {
        // The constructor has to throw. FAIL() reports by returning from the test, not by an
        // exception, so the catch below does not swallow it.
        TfrmMain w;
        FAIL() << "the main window was created without a settings file";
    } catch (const std::exception &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O arquivo \"%1/Vandrelux_Cliente.ini\" não existe !!!").arg(dir.path()));
    }
    EXPECT_TRUE(calls.isEmpty());
    // A constructor that threw must not leave the global pointer set to a window that no longer
    // exists.
    EXPECT_EQ(frmMain, nullptr);
}

TEST_F(StartUp, OnlyTheHostConnectsWithDefaultsAndTheOtherSettingsStayEmpty)
{
    // Section and key are in lower case here and in other cases in the later tests, and there are
    // blanks around the equals sign. The host must come out as "srv01" all the same.
    writeIni("[servidor_datasnap]\r\nservidor_datasnap_hostname = srv01\r\n");
    TfrmMain w;
    // The list has one element, so all twelve server entries checked below come from a single
    // factory call. Protocol and port are passed on empty.
    EXPECT_EQ(calls, QStringList{"srv01||"});
    EXPECT_TRUE(w.Problemas_de_Conexao_Texto().isEmpty());
    EXPECT_TRUE(w.Impressora_Etiqueta_Cliente.isEmpty());
    EXPECT_TRUE(w.Diretorio_Exportacao_Ordem_de_Producao_Processo.isEmpty());
    // Connecting adds one "+" entry for each server, in this fixed order. The close test relies on
    // there being twelve of them, with the e-mail entry last.
    EXPECT_EQ(w.Registro_Conexoes(),
              QStringList({"+DCOMConnection_Geral_Srv", "+DCOMConnection_SCE_Srv", "+DCOMConnection_SCO_Srv",
                           "+DCOMConnection_SCQ_Srv", "+DCOMConnection_SCT_Srv", "+DCOMConnection_SFA_Srv",
                           "+DCOMConnection_SFI_Srv", "+DCOMConnection_SLF_Srv", "+DCOMConnection_SPR_Srv",
                           "+DCOMConnection_SPT_Srv", "+DCOMConnection_SVD_Srv", "+DCOMConnection_EMail_Srv"}));
    EXPECT_EQ(w.DCOMConnection_EMail_Srv.ServerClassName, QStringLiteral("TDSServerModule_Email"));
}

TEST_F(StartUp, SettingsAreCopiedToTheMainWindow)
{
    // Lines end in a bare \n here, unlike the \r\n of the other tests. With no protocol key the
    // middle part of the recorded call stays empty, giving "srv||5000".
    writeIni("[SERVIDOR_DATASNAP]\nServidor_DataSnap_HostName=srv\nServidor_DataSnap_Port=5000\n"
             "[ETIQUETA]\nImpressora_Etiqueta_Cliente=/dev/usb/lp0\nImpressora_Etiqueta_Processo=zebra\n"
             "[PRODUCAO]\nDIRETORIO_IMPORTACAO_ORDEM_DE_PRODUCAO_PROCESSO=/srv/entrada\n"
             "DIRETORIO_EXPORTACAO_ORDEM_DE_PRODUCAO_PROCESSO=/srv/saida\n");
    TfrmMain w;
    EXPECT_EQ(calls, QStringList{"srv||5000"});
    EXPECT_EQ(w.Impressora_Etiqueta_Cliente, QStringLiteral("/dev/usb/lp0"));
    EXPECT_EQ(w.Impressora_Etiqueta_Processo, QStringLiteral("zebra"));
    EXPECT_EQ(w.Diretorio_Importacao_Ordem_de_Producao_Processo, QStringLiteral("/srv/entrada"));
    EXPECT_EQ(w.Diretorio_Exportacao_Ordem_de_Producao_Processo, QStringLiteral("/srv/saida"));
}

TEST_F(StartUp, EmptyHostIsToldOnFirstActivationAndEndsTheProgram)
{
    // The file exists but has no host. The constructor neither throws nor connects in that case;
    // the message waits for the first activation.
    writeIni("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_Port=211\r\n");
    TfrmMain w;
    bool login = false;
    // Hooks can be set after construction because the login starts from an activation, not from
    // the constructor.
    w.Sequencia_de_Login = [&] { login = true; };
    Messages messages;
    messages.expect(Information, "Faltam informações na seção SERVIDOR_DATASNAP no arquivo de parâmetros do Sistema!!!");
    activate(w);
    EXPECT_TRUE(w.Programa_Encerrado());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(login);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(StartUp, UnreachableServerIsToldOnceWithoutLoginOrUpdaterRefresh)
{
    writeIni("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=srv\r\n");
    // Has to be set before the window is created, as the connection is attempted in its
    // constructor. The error does not leave the constructor; it is kept until the activation
    // reports it.
    failConnect = true;
    TfrmMain w;
    bool login = false, updater = false;
    w.Sequencia_de_Login = [&] { login = true; };
    w.Atualizar_Executavel_Atualizador = [&] { updater = true; };
    Messages messages;
    messages.expect(Information, "Ocorreram problemas de conexão do SQLConnection com o Servidor DataSnap!!!");
    activate(w);
    // The second activation must add no second message, which the count of 1 below confirms.
    activate(w);
    EXPECT_TRUE(w.Programa_Encerrado());
    EXPECT_FALSE(login);
    EXPECT_FALSE(updater);
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(w.Conexao(), nullptr);
}

TEST_F(StartUp, NormalRunLogsInOnActivationAndDisconnectsInTheCloseOrderAfterTheUpdaterRefresh)
{
    writeIni("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=srv\r\n");
    TfrmMain w;
    int logins = 0;
    QStringList steps;
    // Setting Entidade_Atual to a value other than 0 stands for a successful login, so the second
    // activation does not start the sequence again.
    w.Sequencia_de_Login = [&] { ++logins; w.Entidade_Atual = 7; };
    // Stores the last registry entry at the moment the refresh runs. If a disconnect had come
    // first, that entry would begin with "-".
    w.Atualizar_Executavel_Atualizador = [&] { steps << "updater" << w.Registro_Conexoes().last(); };
    activate(w);
    activate(w);
    EXPECT_EQ(logins, 1);
    w.close();
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps[1], QStringLiteral("+DCOMConnection_EMail_Srv")); // refresh ran before any disconnect
    // mid(12) skips the twelve "+" entries. The close order is not the connect order: the first
    // four and the e-mail server keep their places, while SVD, SPT and SPR move ahead of SFA, SFI,
    // SLF and SCT.
    EXPECT_EQ(w.Registro_Conexoes().mid(12),
              QStringList({"-DCOMConnection_Geral_Srv", "-DCOMConnection_SCE_Srv", "-DCOMConnection_SCO_Srv",
                           "-DCOMConnection_SCQ_Srv", "-DCOMConnection_SVD_Srv", "-DCOMConnection_SPT_Srv",
                           "-DCOMConnection_SPR_Srv", "-DCOMConnection_SFA_Srv", "-DCOMConnection_SFI_Srv",
                           "-DCOMConnection_SLF_Srv", "-DCOMConnection_SCT_Srv", "-DCOMConnection_EMail_Srv"}));
}

TEST_F(StartUp, FirstShowAsksForActivation_AndTheLoginStartsOnceFromIt)
{
    writeIni("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=srv\r\n");
    TfrmMain w;
    int logins = 0;
    // A sequence that is refused (nobody logged in) and that activates the window itself,
    // as the closing of its dialogs does.
    w.Sequencia_de_Login = [&] {
        // Counted before the nested activation. If that activation could start the sequence, the
        // two would call each other without end instead of stopping at 1.
        ++logins;
        activate(w);
    };
    w.show(); // the window asks for its activation; the desktop here gives it
    QApplication::processEvents();
    EXPECT_EQ(logins, 1); // the activation inside the sequence started nothing
    // The timer is a fallback for a missing activation, so it must not be running once the
    // activation has arrived.
    EXPECT_FALSE(w.Ativacao_Ausente.isActive());
    // Nobody logged in and the program goes on: the next activation starts the sequence again,
    // once (another window takes the activation first, as the closed dialog did).
    QWidget other;
    other.show();
    vx::test::activate(&other);
    activate(w);
    EXPECT_EQ(logins, 2);
    // The user is still 0 after both runs, and this is what allowed the second one. Compare the
    // normal run, where the sequence sets 7 and is not repeated.
    EXPECT_EQ(w.Entidade_Atual, 0);
}

TEST_F(StartUp, NoActivationAtAll_TheTimerStartsTheFirstActivationsSteps)
{
    writeIni("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=srv\r\n");
    // The failed connection gives the first activation's steps a visible result, a message and the
    // end of the program, so the test can tell whether they ran.
    failConnect = true;
    TfrmMain w;
    int asked = 0;
    // Replaces the request with a counter, so nothing activates the window on its behalf. Together
    // with the guard below, which must exist before show(), this leaves the timer as the way to
    // start the steps.
    w.Pedir_Ativacao = [&] { ++asked; };
    NoActivation noWindowManager(&w);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(w.Ativacao_Ausente.isActive());
    // The connection has already failed in the constructor, yet the program is not ended until the
    // steps of the first activation run.
    EXPECT_FALSE(w.Programa_Encerrado());
    Messages messages;
    messages.expect(Information, "Ocorreram problemas de conexão do SQLConnection com o Servidor DataSnap!!!");
    // Fires the timer directly, so the test does not wait for its interval.
    w.Ativacao_Ausente.fire();
    EXPECT_TRUE(w.Programa_Encerrado());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(StartUp, LoginFailingOnTheServer_IsShownByTheActivationAndNotRepeated)
{
    writeIni("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=srv\r\n");
    TfrmMain w;
    int logins = 0;
    w.Sequencia_de_Login = [&] {
        ++logins;
        // The exception leaves the hook and has to be caught by the activation, which shows its
        // text as an error. Unlike a failed connection at start-up, it does not end the program.
        throw vx::ConnectionError(QStringLiteral("O servidor não respondeu."));
    };
    Messages messages;
    messages.expect(Error, "O servidor não respondeu.");
    activate(w);
    activate(w);
    // Entidade_Atual was not set here either, but a sequence that threw is not started again by
    // the second call, unlike one that returned without a login.
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(w.Programa_Encerrado());
}

TEST(MainWindowRefresh, ApprovalsRefreshNeverRunsInsideItself)
{
    ClientSession session;
    TfrmMain &m = session.main();
    int refreshes = 0, nested = 0;
    m.Atualizar_Assinatura_Eletronica = [&] {
        ++refreshes;
        // A clock event while the refresh waits or shows a failure.
        for (int i = 0; i < 800; ++i)
            m.RxClock.fire();
        // Reached after the inner loop has finished, so a final value of 1 shows that the nested
        // ticks really ran and came back.
        ++nested;
    };
    for (int i = 0; i < 800; ++i)
        m.RxClock.fire();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(nested, 1);

}

TEST(RightsCheck, AsksTheServerEveryTimeAndOnlyNRefuses)
{
    // Gives behaviour 10 to user 1 of company 1, the pair that the command text below shows the
    // session to be using. Behaviour 11 has no row at all.
    ClientSession session(QStringLiteral(
        "INSERT INTO CA_Comportamento VALUES (10, 'Aprovar', 'Aprovar pedidos');"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 10, 'S');"));
    TfrmMain &m = session.main();
    Messages messages;
    EXPECT_TRUE(m.Verificar_Comportamento_Entidade(10, true));
    EXPECT_EQ(session.server.commandTexts().last(),
              QStringLiteral("<validar_comportamento_entidade><id_empresa>1</id_empresa><id_entidade>1</id_entidade>"
                             "<id_comportamento>10</id_comportamento></validar_comportamento_entidade>"));
    // The second argument decides whether a refusal is told to the user. With false the result is
    // the same but no message is expected.
    EXPECT_FALSE(m.Verificar_Comportamento_Entidade(11, false));
    messages.expect(Information, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    EXPECT_FALSE(m.Verificar_Comportamento_Entidade(11, true));
    // A right removed between two checks takes effect at once.
    session.server.exec("UPDATE CA_Entidade_Comportamento SET Acesso_Permitido = 'N'");
    EXPECT_FALSE(m.Verificar_Comportamento_Entidade(10, false));
    // Four checks, four commands: 10, 11, 11 and 10 again. Remembering an answer would lower the
    // count and also miss the right changed in between.
    EXPECT_EQ(session.server.commands().size(), 4u);
}

TEST(RightsCheck, AnyAnswerButCapitalNGrantsAndAnEmptyReplyRefuses)
{
    ClientSession session;
    TfrmMain &m = session.main();
    // The check refuses on a capital "N", not on the absence of "S", so even "n" and "x" grant.
    // The flag is true here and no message is expected, since a granted right shows none.
    for (const char *answer : {"S", "n", "x"}) {
        session.server.reply("Geral", "validar_comportamento_entidade",
                             QStringLiteral("<r><validar_ok>%1</validar_ok></r>").arg(QLatin1String(answer)));
        EXPECT_TRUE(m.Verificar_Comportamento_Entidade(5, true)) << answer;
    }
    // Set once for both checks below. An empty reply refuses with either flag value, but its
    // message, which differs from the one for a missing right, is expected just for true.
    session.server.reply("Geral", "validar_comportamento_entidade", QString());
    EXPECT_FALSE(m.Verificar_Comportamento_Entidade(5, false));
    Messages messages;
    messages.expect(Information, "Objeto Geral_COM não retornou valores, verifique junto ao Administrador !");
    EXPECT_FALSE(m.Verificar_Comportamento_Entidade(5, true));
}

TEST(RightsCheck, BeforeACompanyIsChosenTheCheckSendsCompanyZero)
{
    // The last two arguments are the company and the user, as the expected text shows with 0 and
    // 3. The check is still sent, and the zero goes to the server unchanged.
    ClientSession session(QString(), 0, 3);
    session.main().Verificar_Comportamento_Entidade(2, false);
    EXPECT_TRUE(session.server.commandTexts().last().startsWith(
        QStringLiteral("<validar_comportamento_entidade><id_empresa>0</id_empresa><id_entidade>3</id_entidade>")));
}

TEST(InvoiceSeries, IdentifierOfTheCurrentCompanysSeriesOrEmpty)
{
    // Series 4 belongs to the session's company 1 and series 5 to company 2. Asking for 5 must
    // give an empty text, not "B2" and not an error.
    ClientSession session(QStringLiteral(
        "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) "
        "VALUES (4, 1, 'Série A', '2016-01-01 00:00:00', 'A1'), (5, 2, 'Outra', '2016-01-01 00:00:00', 'B2');"));
    EXPECT_EQ(session.main().Retornar_Identificador_Serie_NF(4), QStringLiteral("A1"));
    EXPECT_EQ(session.main().Retornar_Identificador_Serie_NF(5), QString());
    EXPECT_EQ(session.server.commands().back().method, QStringLiteral("Executar_SFA_COM"));
}

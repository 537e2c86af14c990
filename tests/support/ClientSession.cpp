/*
 * Sets up a client for window tests through two pieces of process-wide state: the VANDRELUX_DIR
 * variable and TfrmMain's connection factory. The destructors restore the variable, and
 * ClientSession's also clears the factory, so a session that ends takes the factory from any other
 * still alive.
 */
#include "tests/support/ClientSession.h"

#include "client/shell/UfrmMain.h"

#include <QFile>

void registerAreaWindows_vx_shell();

namespace vx::test {

SystemFolder::SystemFolder(const QString &path)
    : previous_(qgetenv("VANDRELUX_DIR")), had_(qEnvironmentVariableIsSet("VANDRELUX_DIR"))
{
    qputenv("VANDRELUX_DIR", path.toUtf8());
}

SystemFolder::~SystemFolder()
{
    // had_ tells a variable that was empty from one that was not set, which qgetenv alone cannot.
    if (had_)
        qputenv("VANDRELUX_DIR", previous_);
    else
        qunsetenv("VANDRELUX_DIR");
}

void connectMainWindowTo(TestServer &server)
{
    // The factory keeps this pointer, so the server must live until disconnectMainWindow or the
    // last connection made.
    TestServer *test = &server;
    TfrmMain::setConnectionFactory([test](const QString &, const QString &, const QString &) {
        auto c = std::make_unique<server::InProcessConnection>(test->core());
        c->setSessionCredential(test->sessionCredential());
        return c;
    });
}

void disconnectMainWindow()
{
    TfrmMain::setConnectionFactory({});
}

ClientSession::ClientSession(const QString &fixture, int empresa, int entidade, const QString &iniText)
    : server(fixture), previousDir_(qgetenv("VANDRELUX_DIR"))
{
    server.logIn(entidade, empresa);
    // The windows the menu and other windows open by name, as the program registers them.
    registerAreaWindows_vx_shell();
    QFile ini(dir_.filePath(QStringLiteral("Vandrelux_Cliente.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write((iniText.isEmpty() ? QStringLiteral("[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName=em-processo\r\n") : iniText)
                  .toUtf8());
    ini.close();
    qputenv("VANDRELUX_DIR", dir_.path().toUtf8());
    connectMainWindowTo(server);
    main_ = std::make_unique<TfrmMain>();
    main_->Empresa_Atual = empresa;
    main_->Entidade_Atual = entidade;
    main_->Login_Entidade_Atual = QStringLiteral("teste");
    main_->Nome_Entidade_Atual = QStringLiteral("Usuário de Teste");
}

ClientSession::~ClientSession()
{
    // The window goes first, while its server, folder and factory are all still there.
    main_.reset();
    disconnectMainWindow();
    if (previousDir_.isEmpty())
        qunsetenv("VANDRELUX_DIR");
    else
        qputenv("VANDRELUX_DIR", previousDir_);
}

} // namespace vx::test

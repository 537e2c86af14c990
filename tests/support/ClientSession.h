#pragma once
// A client as a window test needs it: the in-process server with its fixture rows, a
// system folder with a settings file, the main window connected to that server, and a
// user logged in to a company. Every business window test starts from one.
//
//   vx::test::ClientSession session(fixtureSql);
//   session.server.exec("INSERT INTO ...");
//   TfrmCA_Comportamento w(session.main());

#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"

#include <QTemporaryDir>
#include <memory>

class TfrmMain;

namespace vx::test {

class ClientSession {
public:
    // iniText: the settings file's content (empty: a host and nothing else).
    explicit ClientSession(const QString &fixture = {}, int empresa = 1, int entidade = 1,
                           const QString &iniText = {});
    ~ClientSession();
    ClientSession(const ClientSession &) = delete;
    ClientSession &operator=(const ClientSession &) = delete;

    TestServer server;
    TfrmMain &main() { return *main_; }
    // Fills the empty database with the demo (server/demo) and logs its user in to the company.
    void loadDemo(int empresa = 1);
    // Opens a session of another user of the database in the company, as the login does once
    // his password is checked, and makes the main window his: id, name, login, representatives.
    void logInAs(const QString &login, int empresa = 1);
    QString systemFolder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previousDir_;
    std::unique_ptr<TfrmMain> main_;
};

// Makes TfrmMain connect to this server (a fresh in-process connection per window).
void connectMainWindowTo(TestServer &server);
void disconnectMainWindow();

} // namespace vx::test

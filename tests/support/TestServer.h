#pragma once
// The in-process application server for tests: a fresh in-memory SQLite database with
// the whole schema (built once per test program, copied for each TestServer), every command handler, the fixture rows a test gives, and a record
// of every XML command and every apply it received.

#include "server/core/InProcessConnection.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include <functional>
#include <vector>

namespace vx::test {


struct RecordedCommand {
    QString method; // "Executar_SCE_COM", ...
    QString input;  // the exact command text
    QString reply;
};

class TestServer {
public:
    // fixture: statements in the schema files' DDL and plain INSERTs (see docs/schema.md).
    explicit TestServer(const QString &fixture = {});
    ~TestServer();

    // Tables every TestServer of this program has besides the schema (a benchmark measures a
    // larger schema with it); call before the first TestServer.
    static void addToSchema(const QString &ddl);

    server::ServerCore &core() { return *core_; }
    // A connection logged in as the test's user (see logIn).
    AppServerConnection &connection() { return connection_; }

    // Opens a session of the user in the company, as "verificar_acesso" and "select_menu"
    // would, and makes connection() and the main window's connections carry it. The server
    // starts with a session of user 1 in company 1.
    void logIn(qint64 entidade, qint64 empresa);
    const QString &sessionCredential() const { return credential_; }
    // Grants the logged-in user, in his company (or in `empresa`), the menu items (CA_Menu
    // names) and the behaviours the server's rights table asks for the changes a test makes.
    void grant(const QStringList &menus, const QList<int> &behaviours = {}, qint64 empresa = 0);
    // Lets the logged-in user enter these companies too (CA_Entidade_Empresa): the server then
    // shows him their rows, as it shows a user of the group's offices.
    void allowCompanies(const QList<qint64> &empresas);

    // Runs more fixture statements.
    void exec(const QString &fixture);
    // Rows as stored now, for assertions (a plain select of the backend's SQL).
    OpenResult query(const QString &sql);
    // The first column of the first row, as text ("" when no row).
    QString value(const QString &sql);

    // Registers a canned reply for a command that no handler answers yet (or replaces one).
    void reply(const QString &module, const QString &command, const QString &replyText);
    // The same reply written in pieces as a large reply is (CommandRegistry::addWritten): cut
    // after its elements' ends, about 64 kB at a time.
    void replyInPieces(const QString &module, const QString &command, const QString &replyText);

    const std::vector<RecordedCommand> &commands() const { return commands_; }
    QStringList commandTexts() const;
    // The texts of the commands named so (root element), in the order sent.
    QStringList commandTexts(const QString &command) const;
    const std::vector<ApplyRequest> &applies() const { return applies_; }
    void clearRecords();

private:
    std::unique_ptr<server::ServerCore> core_;
    server::InProcessConnection connection_;
    QString credential_;
    qint64 entidade_ = 0, empresa_ = 0;
    std::vector<RecordedCommand> commands_;
    std::vector<ApplyRequest> applies_;
};


} // namespace vx::test

#include "tests/support/TestServer.h"

#include "server/access/ServerAccess.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/Password.h"
#include "server/core/Schema.h"
#include "tests/support/SchemaDatabases.h"

#include <QRegularExpression>
#include <QSet>

#include <QFile>
#include <QTemporaryDir>

namespace vx::test {

namespace {
// Test programs hash many passwords and need no protection: every program that links this
// harness hashes at libsodium's lowest cost. The server itself never lowers it (the server
// tests, which do not link the harness, assert the production cost).
[[maybe_unused]] const bool cheapPasswordHashing = [] {
    server::setPasswordHashCostForTests(server::cheapestHashCost());
    return true;
}();
} // namespace

void TestServer::addToSchema(const QString &ddl) { extraSchema() += ddl; }


namespace {
// The mail a test's server writes goes to a temporary folder of the program (removed at its
// end), unless the test chose one itself.
[[maybe_unused]] const bool mailInATemporaryFolder = [] {
    static QTemporaryDir folder;
    if (!qEnvironmentVariableIsSet("VANDRELUX_MAIL_DIR") && folder.isValid())
        qputenv("VANDRELUX_MAIL_DIR", folder.path().toUtf8());
    return true;
}();
// The tables a test creates beside the shipped schema are its own: any session may write them
// (the server's rights table covers only the shipped ones).
void admitTestTables(server::ServerCore &core, const QString &ddl)
{
    static const QSet<QString> shipped = [] {
        QSet<QString> names;
        static const QRegularExpression created(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z0-9_.]+)"),
                                                QRegularExpression::CaseInsensitiveOption);
        // The files as shipped, without the check and parse a server does at its start: the
        // program's databases come from the prebuilt image.
        for (const server::SchemaFile &file : server::readSqlFiles(QStringLiteral(":/schema")))
            for (auto it = created.globalMatch(file.text); it.hasNext();)
                names.insert(it.next().captured(1).toLower());
        return names;
    }();
    static const QRegularExpression created(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z0-9_]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList own;
    for (auto it = created.globalMatch(ddl); it.hasNext();) {
        const QString table = it.next().captured(1);
        if (!shipped.contains(table.toLower()))
            own << table;
    }
    if (!own.isEmpty())
        server::admitForAnySession(core, own);
}
} // namespace

TestServer::TestServer(const QString &fixture)
    : core_(std::make_unique<server::ServerCore>(server::openSqliteImage(schemaImage()))), connection_(*core_)
{
    server::registerAllCommands(*core_);
    admitTestTables(*core_, extraSchema());
    core_->onCommand = [this](const QString &method, const QString &input, const QString &reply) {
        commands_.push_back({method, input, reply});
    };
    core_->onApply = [this](const ApplyRequest &req, const ApplyResult &) { applies_.push_back(req); };
    if (!fixture.isEmpty())
        exec(fixture);
    logIn(1, 1);
}

void TestServer::logIn(qint64 entidade, qint64 empresa)
{
    std::lock_guard lock(core_->mutex());
    server::Database &db = core_->database();
    credential_ = server::sessions::open(db, entidade, empresa, Value(), server::databaseNow(db));
    connection_.setSessionCredential(credential_);
    entidade_ = entidade;
    empresa_ = empresa;
}

void TestServer::grant(const QStringList &menus, const QList<int> &behaviours, qint64 empresa)
{
    std::lock_guard lock(core_->mutex());
    server::Database &db = core_->database();
    const Value onde(empresa ? empresa : empresa_);
    for (const QString &menu : menus)
        // A grant already held stays as it is.
        db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT ?, ?, M.ID_Menu, 'S' FROM CA_Menu M WHERE M.Nome_Menu = ? AND NOT EXISTS (SELECT 1 FROM "
                                  "CA_Modulo_Menu_Entidade G WHERE G.ID_Empresa = ? AND G.ID_Entidade = ? AND G.ID_Menu = M.ID_Menu)"),
                   {onde, Value(entidade_), Value(menu), onde, Value(entidade_)});
    for (int behaviour : behaviours)
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (?, ?, ?, 'S')"),
                   {onde, Value(entidade_), Value(qint64(behaviour))});
}

void TestServer::allowCompanies(const QList<qint64> &empresas)
{
    std::lock_guard lock(core_->mutex());
    server::Database &db = core_->database();
    for (qint64 empresa : empresas)
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) SELECT ?, ?, 'S' "
                                  "WHERE NOT EXISTS (SELECT 1 FROM CA_Entidade_Empresa WHERE ID_Empresa = ? AND ID_Entidade = ?)"),
                   {Value(empresa), Value(entidade_), Value(empresa), Value(entidade_)});
}

TestServer::~TestServer() = default;

void TestServer::exec(const QString &fixture)
{
    core_->applyDdl(fixture);
    admitTestTables(*core_, fixture);
}

OpenResult TestServer::query(const QString &sql)
{
    std::lock_guard lock(core_->mutex());
    return core_->database().query(sql);
}

QString TestServer::value(const QString &sql)
{
    const OpenResult r = query(sql);
    return r.rows.empty() || r.rows[0].empty() ? QString() : r.rows[0][0].toString();
}

void TestServer::reply(const QString &module, const QString &command, const QString &replyText)
{
    core_->commands().add(module, command, [replyText](server::CommandContext &) { return replyText; });
    // A canned command any session may send (a row it already has still applies too).
    server::admitForAnySession(*core_, {}, {module + QLatin1Char('/') + command});
}

void TestServer::replyInPieces(const QString &module, const QString &command, const QString &replyText)
{
    core_->commands().addWritten(module, command, [replyText](server::CommandContext &ctx) {
        QString pending;
        for (qsizetype at = 0; at < replyText.size();) {
            const qsizetype end = replyText.indexOf(QLatin1Char('>'), at);
            const qsizetype next = end < 0 ? replyText.size() : end + 1;
            pending += QStringView(replyText).mid(at, next - at);
            at = next;
            ctx.writeReply(pending);
        }
        return pending;
    });
    server::admitForAnySession(*core_, {}, {module + QLatin1Char('/') + command});
}

QStringList TestServer::commandTexts() const
{
    QStringList out;
    for (const RecordedCommand &c : commands_)
        out << c.input;
    return out;
}

QStringList TestServer::commandTexts(const QString &command) const
{
    QStringList out;
    const QString inicio = QLatin1Char('<') + command + QLatin1Char('>');
    for (const RecordedCommand &c : commands_)
        if (c.input.startsWith(inicio))
            out << c.input;
    return out;
}

void TestServer::clearRecords()
{
    commands_.clear();
    applies_.clear();
}

} // namespace vx::test

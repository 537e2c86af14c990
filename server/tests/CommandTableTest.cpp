// The runner of the command table (server/tests/commands/CommandRows.h): every area's rows, each
// alone on a fresh core of each backend, and again from a session of another company.

#include "server/access/Rights.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/commands/Equipamento.h"
#include "server/core/Access.h"
#include "server/core/Password.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"
#include "server/tests/commands/CommandRows.h"
#include "tests/support/SchemaDatabases.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace vx;
using namespace vx::server;

namespace {

struct AreaRows {
    std::string area;
    const CommandRow *rows;
    size_t count;
};

std::vector<AreaRows> &areaRows()
{
    static std::vector<AreaRows> areas;
    return areas;
}

} // namespace

bool vx::server::test::addCommandRows(const char *area, const CommandRow *rows, size_t count)
{
    areaRows().push_back({area, rows, count});
    return true;
}

namespace {

QString commandOf(const CommandRow &row)
{
    // A request may open with the XML declaration some windows send before the command.
    QString request = QString::fromUtf8(row.request);
    if (request.startsWith(QLatin1String("<?")))
        request = request.mid(request.indexOf(QLatin1Char('<'), 2));
    const qsizetype end = request.indexOf(QRegularExpression(QStringLiteral("[ />]")), 1);
    return QString::fromUtf8(row.module) + QLatin1Char('/') + request.mid(1, end - 1);
}

// {hash:X}, {digest:X} and {days:N} in their values.
QString resolved(const QString &text, Database &db)
{
    static const QRegularExpression token(QStringLiteral("\\{(hash|digest|days):([^}]*)\\}"));
    QString out;
    qsizetype at = 0;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString kind = m.captured(1), arg = m.captured(2);
        static QHash<QString, QString> hashes; // slow by design: one per password for the whole table
        if (kind == QLatin1String("hash"))
            out += hashes.contains(arg) ? hashes[arg] : (hashes[arg] = hashPassword(arg));
        else if (kind == QLatin1String("digest"))
            out += passwordLogDigest(db, arg);
        else
            out += QDateTime::currentDateTime().addDays(arg.toInt()).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

QString rowsText(const OpenResult &r)
{
    QStringList rows;
    for (const Row &row : r.rows) {
        QStringList values;
        for (const Value &v : row)
            values << (v.isNull() ? QStringLiteral("~") : v.toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows.join(QLatin1Char(';'));
}

// One test per row and backend, so that rows spread over the program's shards.
struct CommandTableCase {
    sql::Backend backend;
    const CommandRow *row;
    std::string name; // <backend>_<module>_<command>_<n>
};

void PrintTo(const CommandTableCase &c, std::ostream *out) { *out << c.name; }

// Every area's rows (areas by name, each area's rows in its order) on each backend.
std::vector<CommandTableCase> commandTableCases()
{
    std::vector<AreaRows> areas = areaRows();
    std::sort(areas.begin(), areas.end(), [](const AreaRows &a, const AreaRows &b) { return a.area < b.area; });
    std::vector<CommandTableCase> cases;
    for (const sql::Backend backend : {sql::Backend::SQLite, sql::Backend::PostgreSQL}) {
        std::map<QString, int> seen;
        for (const AreaRows &area : areas)
            for (size_t i = 0; i < area.count; ++i) {
                const CommandRow &row = area.rows[i];
                const QString command = commandOf(row);
                const int n = ++seen[command];
                std::string name = vx::test::backendName({backend, 0}) + "_" + QString(command).replace(QLatin1Char('/'), QLatin1Char('_')).toStdString()
                    + "_" + std::to_string(n);
                cases.push_back({backend, &row, std::move(name)});
            }
    }
    return cases;
}

class CommandTable : public ::testing::TestWithParam<CommandTableCase> {
protected:
    void SetUp() override
    {
        static QTemporaryDir mail;
        qputenv("VANDRELUX_MAIL_DIR", mail.path().toUtf8());
    }
    void TearDown() override { qunsetenv("VANDRELUX_MAIL_DIR"); }

    // A served core on a database in the schema's state (built once per backend and process:
    // a copy of the SQLite schema image, or the PostgreSQL work database brought back to its
    // template); null when PostgreSQL is unavailable.
    std::unique_ptr<ServerCore> freshCore()
    {
        std::unique_ptr<Database> db;
        if (GetParam().backend == sql::Backend::SQLite) {
            db = vx::test::openSchemaSqlite();
        } else {
            vx::test::PgEnvironment &pg = vx::test::pgEnvironment();
            if (!pg.cluster.isRunning())
                return nullptr;
            db = pg.schemaDatabase();
        }
        auto core = std::make_unique<ServerCore>(std::move(db));
        registerAllCommands(*core);
        return core;
    }
};

// A fresh core as `name`; the test ends (skipped, or failed under VX_REQUIRE_POSTGRES) without PostgreSQL.
#define VX_FRESH_CORE(name)                                                                                  \
    std::unique_ptr<ServerCore> name = freshCore();                                                          \
    if (!name) {                                                                                             \
        if (vx::test::PgCluster::required())                                                                 \
            FAIL() << "PostgreSQL indisponível: " << vx::test::pgEnvironment().reason.toStdString();         \
        GTEST_SKIP() << "PostgreSQL indisponível: " << vx::test::pgEnvironment().reason.toStdString();       \
    }

std::string commandTableCaseName(const ::testing::TestParamInfo<CommandTableCase> &info) { return info.param.name; }

} // namespace

TEST_P(CommandTable, RowAnswersItsReplyAndLeavesItsRows)
{
    const CommandRow &row = *GetParam().row;
    SCOPED_TRACE(row.request);
    VX_FRESH_CORE(core);
    try {
        if (*row.fixture)
            core->applyDdl(resolved(QString::fromUtf8(row.fixture), core->database()));
        const QString reply = core->executeMethod(QStringLiteral("Executar_%1_COM").arg(QString::fromUtf8(row.module)),
                                                  QString::fromUtf8(row.request));
        QStringList pieces = QString::fromUtf8(row.reply).split(QStringLiteral("…"));
        for (QString &p : pieces)
            p = QRegularExpression::escape(p);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".*")))).match(reply).hasMatch())
            << "reply:    " << reply.toStdString() << "\nexpected: " << row.reply;
        if (*row.check) {
            EXPECT_EQ(rowsText(core->database().query(QString::fromUtf8(row.check))),
                      resolved(QString::fromUtf8(row.rows), core->database()));
        }
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

TEST(CommandTableCoverage, EveryServedCommandHasARow)
{
    std::set<QString> covered;
    for (const AreaRows &area : areaRows())
        for (size_t i = 0; i < area.count; ++i)
            covered.insert(commandOf(area.rows[i]));
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    registerAllCommands(core);
    for (const QString &name : core.commands().names())
        EXPECT_TRUE(covered.count(name)) << "no row of the command table for " << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandTable,
                         ::testing::ValuesIn(commandTableCases()), commandTableCaseName);

namespace {

// The company of the user who sends the rows again: one no fixture uses, so that every row a
// fixture holds is another company's.
constexpr qint64 OutraEmpresa = 57;

// A command whose rows belong to other companies by design and that writes them with the
// rights of the session's own company (its own test shows its rule).
bool crossCompanyByDesign(const QString &moduleCommand)
{
    for (const CrossCompanyRule &rule : crossCompanyRules())
        if (rule.target == RightRule::Target::Command && rule.ownRightsSuffice && rule.module + QLatin1Char('/') + rule.name == moduleCommand)
            return true;
    return false;
}

bool readOnlyCommand(const QString &moduleCommand)
{
    for (const RightRule &rule : rightsTable())
        if (rule.target == RightRule::Target::Command && rule.need == RightRule::Need::ReadOnly
            && rule.module + QLatin1Char('/') + rule.name == moduleCommand)
            return true;
    return false;
}

// The user a request names (the first "id_entidade" or "id_resp…" child holding a number), 0 when none.
qint64 namedUser(const QString &request)
{
    static const QRegularExpression child(QStringLiteral("<(id_entidade|id_resp[a-z_]*|id_responsavel[a-z_]*)>\\s*(\\d+)\\s*<"));
    const QRegularExpressionMatch m = child.match(request);
    return m.hasMatch() ? m.captured(2).toLongLong() : 0;
}

// The tables whose rows belong to no company: the users and their sessions, the workstations
// and their log, the server's own keys, and the credit analyses and collection banks of a CNPJ
// root, which the root's records in every company share; the customers' EDI schedules and ship
// notices, whose file's CNPJs say whose they are; the banks' file layouts, which every
// company's remittances share.
bool companyless(const QString &table)
{
    static const QStringList tables = {"VX_Sessao_Entidade", "CA_Entidade", "CA_Equipamento", "CA_Entidade_Equipamento_Log",
                                       "VX_Configuracao_Servidor", "PG_Terceiro_Credito", "PG_Terceiro_Credito_Anexo",
                                       "PG_Terceiro_Banco_Bordero", "EDI_Programacao", "EDI_Programacao_Item",
                                       "EDI_Programacao_Observacao", "EDI_Aviso_Embarque", "EDI_Aviso_Embarque_Item",
                                       "EDI_Aviso_Embarque_Vencimento", "EDI_Aviso_Embarque_Observacao", "EDI_Programacao_Diaria",
                                       "EDI_Programacao_Diaria_Item", "EDI_Programacao_Diaria_Observacao",
                                       "FI_Banco_Layout"};
    return tables.contains(table, Qt::CaseInsensitive);
}

// What every table holds outside one company: per table, its rows as sorted texts (the rows of
// a table with ID_Empresa of that company left out). Only tables with rows are read in full;
// the others are counted, in one select per hundred tables.
class Contents {
public:
    Contents(Database &db, qint64 empresa) : db_(db)
    {
        for (const QString &table : schemaTables()) {
            if (companyless(table))
                continue;
            Table t{table, QString(), 0, {}};
            for (const TableColumn &c : db.tableColumns(table))
                if (c.name.compare(QLatin1String("ID_Empresa"), Qt::CaseInsensitive) == 0)
                    t.where = QStringLiteral(" WHERE ID_Empresa IS NULL OR ID_Empresa <> %1").arg(empresa);
            tables_.push_back(t);
        }
    }

    void read()
    {
        for (size_t from = 0; from < tables_.size(); from += 100) {
            QStringList counts;
            for (size_t i = from; i < std::min(tables_.size(), from + 100); ++i)
                counts << QStringLiteral("SELECT %1, COUNT(*) FROM %2%3").arg(i).arg(tables_[i].name, tables_[i].where);
            for (const Row &r : db_.query(counts.join(QStringLiteral(" UNION ALL "))).rows)
                tables_[size_t(r[0].toInt())].count = r[1].toInt();
        }
        for (Table &t : tables_) {
            t.rows.clear();
            if (t.count == 0)
                continue;
            for (const Row &row : db_.query(QStringLiteral("SELECT * FROM %1%2").arg(t.name, t.where)).rows) {
                QStringList values;
                for (const Value &v : row)
                    values << (v.isNull() ? QStringLiteral("~") : v.toString());
                t.rows << values.join(QLatin1Char('|'));
            }
            t.rows.sort();
        }
    }

    // The tables whose rows differ from the other's, each with what it held and holds.
    QStringList differences(const Contents &before) const
    {
        QStringList out;
        for (size_t i = 0; i < tables_.size(); ++i)
            if (tables_[i].count != before.tables_[i].count || tables_[i].rows != before.tables_[i].rows)
                out << QStringLiteral("%1: [%2] -> [%3]")
                           .arg(tables_[i].name, before.tables_[i].rows.join(QStringLiteral("; ")), tables_[i].rows.join(QStringLiteral("; ")));
        return out;
    }

private:
    struct Table {
        QString name;
        QString where;
        qint64 count;
        QStringList rows;
    };
    Database &db_;
    std::vector<Table> tables_;
};

class CommandTableOtherCompany : public CommandTable {};

} // namespace

// Each changing command's rows sent again by a user whose session is in another company, with
// every menu item and behaviour there: the user the request names (his rights elsewhere taken
// away), or a user of that company only. Nothing outside his company changes.
TEST_P(CommandTableOtherCompany, ChangesNothingOfAnotherCompany)
{
    const CommandRow &row = *GetParam().row;
    const QString moduleCommand = commandOf(row);
    if (readOnlyCommand(moduleCommand))
        GTEST_SKIP() << "changes nothing";
    if (crossCompanyByDesign(moduleCommand))
        GTEST_SKIP() << "writes other companies' rows by design";
    SCOPED_TRACE(row.request);
    VX_FRESH_CORE(core);
    try {
        Database &db = core->database();
        if (*row.fixture)
            core->applyDdl(resolved(QString::fromUtf8(row.fixture), db));
        const QString request = QString::fromUtf8(row.request);
        qint64 usuario = namedUser(request);
        if (!usuario || db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade WHERE ID_Entidade = ?"), {}, {Value(usuario)}).rows[0][0].toInt() == 0) {
            if (!usuario)
                usuario = 9901;
            db.execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) "
                                      "VALUES (?, 'Outra', ?, 'S')"),
                       {Value(usuario), Value(QStringLiteral("outra%1").arg(usuario))});
        }
        for (const char *grants : {"CA_Entidade_Empresa", "CA_Entidade_Comportamento", "CA_Modulo_Menu_Entidade"})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Entidade = ?").arg(QLatin1String(grants)), {Value(usuario)});
        const Value empresa(OutraEmpresa), entidade(usuario);
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (?, ?, 'S')"),
                   {empresa, entidade});
        db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT ?, ?, ID_Menu, 'S' FROM CA_Menu"),
                   {empresa, entidade});
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "WITH RECURSIVE N (C) AS (SELECT 1 UNION ALL SELECT C + 1 FROM N WHERE C < 300) SELECT ?, ?, C, 'S' FROM N"),
                   {empresa, entidade});
        const QString credential = sessions::open(db, usuario, OutraEmpresa, Value(), databaseNow(db));

        Contents before(db, OutraEmpresa);
        before.read();
        QString reply;
        try {
            reply = core->executeMethod(Caller{credential, QStringLiteral("em-processo")},
                                        QStringLiteral("Executar_%1_COM").arg(QString::fromUtf8(row.module)), request);
        } catch (const Forbidden &) {
            reply = QStringLiteral("(403)");
        }
        Contents after(db, OutraEmpresa);
        after.read();
        const QStringList changed = after.differences(before);
        EXPECT_TRUE(changed.isEmpty()) << moduleCommand.toStdString() << " as user " << usuario << " of company " << OutraEmpresa
                                       << " answered " << reply.toStdString() << "\n  " << changed.join(QStringLiteral("\n  ")).toStdString();
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandTableOtherCompany,
                         ::testing::ValuesIn(commandTableCases()), commandTableCaseName);

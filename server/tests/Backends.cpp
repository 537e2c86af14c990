/*
 * Starts one PostgreSQL cluster for the whole test program and hands out databases on it, or on
 * SQLite, to tests parameterised by backend. The environment is registered during static
 * initialisation, so GoogleTest starts the cluster before the first test and stops it after the
 * last. A failed start only leaves its reason behind. The openers then return null, which the
 * VX_OPEN_BACKEND macros turn into a skip or a failure.
 */
#include "server/tests/Backends.h"

#include "server/commands/Commands.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

namespace vx::sql {
void PrintTo(Backend b, std::ostream *os) { *os << (b == Backend::SQLite ? "SQLite" : "PostgreSQL"); }
} // namespace vx::sql

namespace vx::test {

void PgEnvironment::SetUp()
{
    if (!cluster.start())
        reason = cluster.error();
}

void PgEnvironment::TearDown() { cluster.stop(); }

// The read must hold at least one row, since the values come from row 0; fields and values are
// paired by position.
DeltaRow deleteAsRead(const OpenResult &asRead)
{
    DeltaRow d;
    d.action = DeltaAction::Delete;
    for (size_t c = 0; c < asRead.fields.size(); ++c) {
        d.original.emplace_back(asRead.fields[c].name, asRead.rows.at(0).at(c));
        if (asRead.fields[c].fromTable)
            d.fromTable << asRead.fields[c].name;
    }
    return d;
}

std::unique_ptr<server::Database> PgEnvironment::freshDatabase()
{
    return server::openPostgres(freshConnectionString());
}

QString PgEnvironment::freshConnectionString()
{
    // The first call makes vx_test_1. The counter never goes back, even when creation fails, so no
    // name is tried twice in one program.
    const QString name = QStringLiteral("vx_test_%1").arg(++databases);
    if (!cluster.createDatabase(name))
        throw std::runtime_error(cluster.error().toStdString());
    return cluster.connectionString(name);
}

std::unique_ptr<server::Database> PgEnvironment::schemaDatabase() { return openSchemaPostgres(cluster); }

PgEnvironment &pgEnvironment()
{
    // Registered once, on the first call from whichever file; GoogleTest owns the object and
    // deletes it.
    static PgEnvironment *const environment =
        static_cast<PgEnvironment *>(::testing::AddGlobalTestEnvironment(new PgEnvironment));
    return *environment;
}

namespace {
// Registered before main() runs the tests, so the cluster starts with the program.
[[maybe_unused]] PgEnvironment &registered = pgEnvironment();
} // namespace

std::unique_ptr<server::ServerCore> servedCore(std::unique_ptr<server::Database> db)
{
    auto core = std::make_unique<server::ServerCore>(std::move(db));
    server::registerAllCommands(*core);
    return core;
}

std::string backendName(const ::testing::TestParamInfo<sql::Backend> &info)
{
    return info.param == sql::Backend::SQLite ? "SQLite" : "PostgreSQL";
}

std::unique_ptr<server::Database> BackendTest::openBackend()
{
    if (!postgres())
        return server::openSqlite(QStringLiteral(":memory:"));
    if (!pgEnvironment().cluster.isRunning())
        return nullptr;
    return pgEnvironment().freshDatabase();
}

std::unique_ptr<server::Database> BackendTest::openSchemaBackend()
{
    if (!postgres())
        return openSchemaSqlite();
    if (!pgEnvironment().cluster.isRunning())
        return nullptr;
    return pgEnvironment().schemaDatabase();
}

} // namespace vx::test

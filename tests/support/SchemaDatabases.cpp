#include "tests/support/SchemaDatabases.h"

#include "server/commands/Commands.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "tests/support/PgCluster.h"

#include <gtest/gtest.h>

#include <map>

namespace vx::test {

QString &extraSchema()
{
    static QString ddl;
    return ddl;
}

// The schema is built once per build (the file the build writes, VX_SCHEMA_IMAGE_FILE) or,
// with tables added by the program or without that file, once per program; each TestServer
// starts from a copy of it. Building it costs what SQLite spends re-reading the schema at each
// statement, which grows with the square of the number of tables.
const server::SqliteImage &schemaImage()
{
    static const server::SqliteImage image = [] {
#ifdef VX_SCHEMA_IMAGE_FILE
        if (extraSchema().isEmpty()) {
            if (server::SqliteImage built = server::mapSqliteImage(QStringLiteral(VX_SCHEMA_IMAGE_FILE)); !built.main.isEmpty())
                return built;
        }
#endif
        server::ServerCore core(server::openSqlite(QStringLiteral(":memory:")));
        core.ensureSchema();
        if (!extraSchema().isEmpty())
            core.applyDdl(extraSchema());
        return server::imageOfSqlite(core.database());
    }();
    return image;
}

std::unique_ptr<server::Database> openSchemaSqlite()
{
    std::unique_ptr<server::Database> db = server::openSqliteImage(schemaImage());
    server::noteSchema(*db);
    return db;
}

std::unique_ptr<server::Database> openSchemaPostgres(PgCluster &cluster)
{
    if (!cluster.isRunning())
        return nullptr;
    static std::map<const PgCluster *, std::unique_ptr<PgWorkDatabase>> works;
    std::unique_ptr<PgWorkDatabase> &work = works[&cluster];
    if (!work) {
        const QString base = QStringLiteral("vx_esquema");
        if (!cluster.createDatabase(base))
            throw std::runtime_error(cluster.error().toStdString());
        server::ServerCore(server::openPostgres(cluster.connectionString(base))).ensureSchema();
        work = std::make_unique<PgWorkDatabase>(cluster, base);
    }
    const QString location = work->handOut();
    if (location.isEmpty())
        throw std::runtime_error(work->error().toStdString());
    std::unique_ptr<server::Database> db = server::openPostgres(location);
    server::noteSchema(*db);
    return db;
}

void onEachBackend(const std::function<void(server::ServerCore &)> &test)
{
    static PgCluster cluster;
    for (const bool postgres : {false, true}) {
        SCOPED_TRACE(postgres ? "PostgreSQL" : "SQLite");
        std::unique_ptr<server::Database> db;
        if (!postgres) {
            db = openSchemaSqlite();
        } else {
            if (!cluster.isRunning() && !cluster.start()) {
                if (PgCluster::required())
                    ADD_FAILURE() << "PostgreSQL indisponível: " << cluster.error().toStdString();
                continue;
            }
            db = openSchemaPostgres(cluster);
        }
        server::ServerCore core(std::move(db));
        server::registerAllCommands(core);
        test(core);
    }
}

} // namespace vx::test

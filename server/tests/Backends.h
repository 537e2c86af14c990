#pragma once
// Server tests that run on each backend: SQLite in memory, and a fresh database of a
// throw-away PostgreSQL cluster that the test program shares (started once, removed at its
// end). Where PostgreSQL cannot start, its runs are skipped, or fail when VX_REQUIRE_POSTGRES=1.

#include "server/core/Database.h"
#include "tests/support/PgCluster.h"

#include <gtest/gtest.h>

namespace vx::sql {
void PrintTo(Backend b, std::ostream *os);
} // namespace vx::sql

namespace vx::server {
class ServerCore;
} // namespace vx::server

namespace vx::test {

// A core on the database with every command registered (and so the access control installed).
std::unique_ptr<server::ServerCore> servedCore(std::unique_ptr<server::Database> db);

class PgEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    // A new, empty database of the cluster.
    std::unique_ptr<server::Database> freshDatabase();
    // The connection string of a new, empty database (for several servers on one database).
    QString freshConnectionString();
    // A database with the whole schema, built once per program: the program's work database
    // brought back to the schema's state (PgWorkDatabase). One holder at a time.
    std::unique_ptr<server::Database> schemaDatabase();

    PgCluster cluster;
    QString reason;
    int databases = 0;
};

PgEnvironment &pgEnvironment();

// The delete of the first row of a read as a dataset sends it: the row as read, and the fields
// the server marked as read from the provider's table as stored.
DeltaRow deleteAsRead(const OpenResult &asRead);

std::string backendName(const ::testing::TestParamInfo<sql::Backend> &info);

class BackendTest : public ::testing::TestWithParam<sql::Backend> {
protected:
    bool postgres() const { return GetParam() == sql::Backend::PostgreSQL; }

    // Null when PostgreSQL is not available (see VX_OPEN_BACKEND).
    std::unique_ptr<server::Database> openBackend();
    // The same with the whole schema already built (and noted): SQLite a copy of the schema
    // image, PostgreSQL the program's work database. Only one at a time on PostgreSQL.
    std::unique_ptr<server::Database> openSchemaBackend();
};

} // namespace vx::test

#define VX_OPEN_BACKEND(db) VX_OPEN_BACKEND_WITH(db, openBackend())
#define VX_OPEN_SCHEMA_BACKEND(db) VX_OPEN_BACKEND_WITH(db, openSchemaBackend())
#define VX_OPEN_BACKEND_WITH(db, opening)                                                                    \
    std::unique_ptr<Database> db = opening;                                                                  \
    if (!db) {                                                                                               \
        if (vx::test::PgCluster::required())                                                                 \
            FAIL() << "PostgreSQL indisponível: " << vx::test::pgEnvironment().reason.toStdString();         \
        GTEST_SKIP() << "PostgreSQL indisponível (defina VX_REQUIRE_POSTGRES=1 para falhar): "               \
                     << vx::test::pgEnvironment().reason.toStdString();                                      \
    }

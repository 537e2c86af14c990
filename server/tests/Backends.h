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

namespace vx::test {

class PgEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    // A new, empty database of the cluster.
    std::unique_ptr<server::Database> freshDatabase();

    PgCluster cluster;
    QString reason;
    int databases = 0;
};

PgEnvironment &pgEnvironment();

std::string backendName(const ::testing::TestParamInfo<sql::Backend> &info);

class BackendTest : public ::testing::TestWithParam<sql::Backend> {
protected:
    bool postgres() const { return GetParam() == sql::Backend::PostgreSQL; }

    // Null when PostgreSQL is not available (see VX_OPEN_BACKEND).
    std::unique_ptr<server::Database> openBackend();
};

} // namespace vx::test

#define VX_OPEN_BACKEND(db)                                                                                  \
    std::unique_ptr<Database> db = openBackend();                                                            \
    if (!db) {                                                                                               \
        if (vx::test::PgCluster::required())                                                                 \
            FAIL() << "PostgreSQL indisponível: " << vx::test::pgEnvironment().reason.toStdString();         \
        GTEST_SKIP() << "PostgreSQL indisponível (defina VX_REQUIRE_POSTGRES=1 para falhar): "               \
                     << vx::test::pgEnvironment().reason.toStdString();                                      \
    }

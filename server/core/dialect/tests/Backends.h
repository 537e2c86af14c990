#pragma once
// Running translated statements on both backends for the dialect tests.

#include "server/core/dialect/SqlDialect.h"

#include <QStringList>

#include <vector>

struct sqlite3;
struct pg_conn;

namespace vx::sql::test {

using Rows = std::vector<QStringList>;
inline const QString Null = QStringLiteral("NULL");

// A fresh in-memory SQLite database with the extensions and the attached DW database.
class SqliteDb {
public:
    SqliteDb();
    ~SqliteDb();
    SqliteDb(const SqliteDb &) = delete;
    SqliteDb &operator=(const SqliteDb &) = delete;
    void exec(const QString &sql);
    Rows query(const QString &sql);
    sqlite3 *handle() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
};

// The shared test database on the throw-away cluster, with postgresSupportSql() applied;
// null when PostgreSQL could not be started (postgresUnavailableReason() says why).
pg_conn *postgres();
QString postgresUnavailableReason();
void pgExec(pg_conn *c, const QString &sql);
Rows pgQuery(pg_conn *c, const QString &sql);

// Numbers are compared by value (SQLite 2.4 and PostgreSQL 2.4000 alike) and PostgreSQL
// dates in the stored date-time form.
QString normalizeNumber(const QString &text);

} // namespace vx::sql::test

// Skips the current test when PostgreSQL is missing, or fails it when VX_REQUIRE_POSTGRES=1.
#define VX_REQUIRE_PG(conn)                                                                              \
    pg_conn *conn = ::vx::sql::test::postgres();                                                         \
    if (!conn) {                                                                                         \
        if (::vx::test::PgCluster::required())                                                           \
            FAIL() << "PostgreSQL indisponível: " << ::vx::sql::test::postgresUnavailableReason().toStdString(); \
        GTEST_SKIP() << "PostgreSQL indisponível (defina VX_REQUIRE_POSTGRES=1 para falhar): "           \
                     << ::vx::sql::test::postgresUnavailableReason().toStdString();                     \
    }

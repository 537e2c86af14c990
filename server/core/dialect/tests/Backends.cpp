/*
 * Runs SQL text on an in-memory SQLite database and on a test PostgreSQL cluster, and returns the
 * rows of both as lists of strings written alike, so a test can compare them directly. The
 * PostgreSQL side is one connection shared through a gtest environment: it has to be registered
 * before the tests run, and postgres() then hands it out or gives null. The SQLite side is opened
 * anew for each SqliteDb. A failing statement throws std::runtime_error carrying the database's
 * message and the SQL.
 */
#include "server/core/dialect/tests/Backends.h"

#include "tests/support/PgCluster.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <stdexcept>

namespace vx::sql::test {

namespace {

// A step that fails in SetUp() leaves its message in reason and conn null, and raises no gtest
// failure, so tests that need only SQLite still run.
class PgEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!cluster.start()) {
            reason = cluster.error();
            return;
        }
        if (!cluster.createDatabase(QStringLiteral("vx_dialect"))) {
            reason = cluster.error();
            return;
        }
        conn = PQconnectdb(cluster.connectionString(QStringLiteral("vx_dialect")).toUtf8().constData());
        if (PQstatus(conn) != CONNECTION_OK) {
            // The message belongs to the connection, so it is copied before PQfinish() frees it. A
            // failed connection still has to be finished.
            reason = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
            PQfinish(conn);
            conn = nullptr;
            return;
        }
        try {
            pgExec(conn, postgresSupportSql());
        } catch (const std::exception &e) {
            reason = QString::fromUtf8(e.what());
            PQfinish(conn);
            conn = nullptr;
        }
    }
    void TearDown() override
    {
        // The connection is closed before its server stops. conn is null here when SetUp() gave up
        // early.
        if (conn)
            PQfinish(conn);
        conn = nullptr;
        cluster.stop();
    }

    vx::test::PgCluster cluster;
    PGconn *conn = nullptr;
    QString reason;
};

// Borrowed: gtest owns the object once it is registered.
PgEnvironment *environment = nullptr;

// Goes by the type of the value in this row, because SQLite types values one by one, not by
// column.
QString sqliteValue(sqlite3_stmt *st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return Null;
    case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT: return normalizeNumber(QString::number(sqlite3_column_double(st, i), 'g', 15));
    default: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
        // A NUMERIC column's stored decimal text, compared by value like PostgreSQL's numbers.
        const char *declared = sqlite3_column_decltype(st, i);
        // An expression has no declared type, so its text stays as it is. '2.4000' becomes 2.4
        // from a DECIMAL TEXT column but is kept from a VARCHAR one.
        return declared && QByteArray(declared).startsWith("DECIMAL TEXT") ? normalizeNumber(text) : text;
    }
    }
}

} // namespace

void registerPostgresEnvironment()
{
    environment = new PgEnvironment;
    ::testing::AddGlobalTestEnvironment(environment);
}

QString normalizeNumber(const QString &text)
{
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok)
        return text;
    // Also catches negative zero: "-0.00" gives "0", not "-0".
    if (d == 0)
        return QStringLiteral("0");
    // Fifteen digits hide binary rounding, so 0.1 + 0.2 reads 0.3.
    return QString::number(d, 'g', 15);
}

SqliteDb::SqliteDb()
{
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK)
        throw std::runtime_error("sqlite3_open failed");
    installSqliteExtensions(db_);
    // Each ":memory:" is a separate database, and this one disappears when the connection closes.
    exec(QStringLiteral("ATTACH DATABASE ':memory:' AS Vandrelux_DW"));
}

SqliteDb::~SqliteDb() { sqlite3_close(db_); }

void SqliteDb::exec(const QString &sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const std::string message = std::string("SQLite: ") + (err ? err : "?") + "\n" + sql.toStdString();
        sqlite3_free(err);
        throw std::runtime_error(message);
    }
}

Rows SqliteDb::query(const QString &sql)
{
    sqlite3_stmt *st = nullptr;
    const QByteArray text = sql.toUtf8();
    // Only the first statement of the text is compiled, whereas exec() runs them all.
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_) + "\n" + sql.toStdString());
    Rows rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            row << sqliteValue(st, i);
        rows.push_back(row);
    }
    // Read before finalizing, while the message still describes the failed step. Rows already
    // collected are dropped by the throw below.
    const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    if (!error.empty())
        throw std::runtime_error("SQLite: " + error + "\n" + sql.toStdString());
    return rows;
}

pg_conn *postgres() { return environment ? environment->conn : nullptr; }

QString postgresUnavailableReason()
{
    return environment ? environment->reason : QStringLiteral("ambiente PostgreSQL não registrado");
}

void pgExec(pg_conn *c, const QString &sql)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const ExecStatusType s = PQresultStatus(r);
    const std::string error = (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK) ? std::string() : PQresultErrorMessage(r);
    PQclear(r);
    if (!error.empty())
        throw std::runtime_error("PostgreSQL: " + error + "\n" + sql.toStdString());
}

Rows pgQuery(pg_conn *c, const QString &sql)
{
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    // Only a statement that returns rows is accepted; a successful CREATE TABLE also throws here
    // and belongs in pgExec().
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("PostgreSQL: " + error + "\n" + sql.toStdString());
    }
    Rows rows;
    for (int i = 0; i < PQntuples(r); ++i) {
        QStringList row;
        for (int j = 0; j < PQnfields(r); ++j) {
            if (PQgetisnull(r, i, j)) {
                row << Null;
                continue;
            }
            QString v = QString::fromUtf8(PQgetvalue(r, i, j));
            // The cases are PostgreSQL type OIDs. Integers need no change, as they already read
            // like SQLite's.
            switch (PQftype(r, j)) {
            case 1700: case 700: case 701: // numeric, real, double precision
                v = normalizeNumber(v);
                break;
            case 1082: // date: the stored date-time form
                v += QStringLiteral(" 00:00:00");
                break;
            default:
                break;
            }
            row << v;
        }
        rows.push_back(row);
    }
    PQclear(r);
    return rows;
}

} // namespace vx::sql::test

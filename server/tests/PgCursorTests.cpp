// PostgreSQL's cursor: the rows of query() a batch at a time, read from the server as they are
// asked for, and a connection left ready for its next statement when a cursor goes early.
#include "server/tests/Backends.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;

namespace {

// SetUp hands this text over twice, to noteSchemaStatement() and to script(), so it stands apart
// from the INSERT. PostgreSQL folds unquoted names to lower case, while the tests expect ID_Cursor
// as it is written here.
const QString kCursorTable = QStringLiteral(
    "CREATE TABLE TST_Cursor (ID_Cursor SERIAL PRIMARY KEY, Nome VARCHAR(20), Valor NUMERIC(8,2), Dia DATE, Quando TIMESTAMP)");

// 50,000 rows of 500 characters: far more than the socket buffers hold, so the server cannot
// have sent them all before the client reads.
const QString kLargeSelect = QStringLiteral("SELECT n AS Numero, repeat('x', 500) AS Enchimento FROM generate_series(1, 50000) AS n");

class PgCursorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx::test::PgEnvironment &pg = vx::test::pgEnvironment();
        // With no cluster running, nullptr goes to the macro in place of a database.
        VX_OPEN_BACKEND_WITH(opened, pg.cluster.isRunning() ? pg.freshDatabase() : nullptr);
        db = std::move(opened);
        db->noteSchemaStatement(kCursorTable);
        // SERIAL numbers the rows 1 to 5 in this order, which the tests rely on (2 is Bruno).
        // Nome, Valor, Dia and Quando are each NULL in one row, so batches carry nulls too.
        db->script(kCursorTable + QStringLiteral(";\n"
                                                 "INSERT INTO TST_Cursor (Nome, Valor, Dia, Quando) VALUES "
                                                 "('Ana', 1.25, '2026-01-31', '2026-01-31 08:30:00'), "
                                                 "('Bruno', 2.5, '2026-02-28', NULL), "
                                                 "(NULL, 3, NULL, '2026-03-01 00:00:00'), "
                                                 "('Carla', NULL, '2026-04-15', '2026-04-15 23:59:59'), "
                                                 "('Davi', 10.75, '2026-05-01', '2026-05-01 12:00:00');"));
    }

    // The cursor's rows batch by batch, each batch's field list checked against `fields`.
    static std::vector<Row> allRows(RowCursor &cursor, int batchRows, const std::vector<FieldDef> &fields)
    {
        std::vector<Row> rows;
        bool more = true;
        // The batch is appended even when next() returns false, so rows that come with the last
        // answer are kept. The body runs at least once, so a result without rows still has its
        // field list checked.
        while (more) {
            OpenResult batch;
            more = cursor.next(batch, batchRows);
            // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
            // this function returns rows.
            EXPECT_EQ(batch.fields, fields);
            EXPECT_LE(int(batch.rows.size()), batchRows);
            rows.insert(rows.end(), batch.rows.begin(), batch.rows.end());
        }
        return rows;
    }

    // The connection is a parameter so that a second session can be asked as well as db.
    int countOf(Database &on, const QString &sql) { return int(on.query(sql).rows.at(0).at(0).toInt()); }

    std::unique_ptr<Database> db;
};

TEST_F(PgCursorTest, GivesTheFieldsAndRowsOfQueryInBatches)
{
    struct Case {
        const char *sql;
        Params params;
    };
    // In batches of two, the five rows come as 2, 2 and 1. Valor > 2 keeps 2.5, 3 and 10.75, so 2
    // and 1. The last statement matches nothing and must still describe its fields.
    const Case cases[] = {
        {"SELECT * FROM TST_Cursor ORDER BY ID_Cursor", {}},
        // Computed decimal (the widest scale in the first batch), date and text columns.
        {"SELECT ID_Cursor, Valor * 3 AS Triplo, Dia + 1 AS Seguinte, Nome || '!' AS Grito, "
         "CAST(Valor AS NUMERIC(10,3)) AS Fixo, Quando FROM TST_Cursor ORDER BY ID_Cursor",
         {}},
        {"SELECT Nome, Valor FROM TST_Cursor WHERE Valor > :minimo ORDER BY ID_Cursor", {{QStringLiteral("minimo"), FieldType::Unknown, Value(QStringLiteral("2"))}}},
        {"SELECT * FROM TST_Cursor WHERE ID_Cursor < 0", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromUtf8(c.sql);
        const OpenResult whole = db->query(sql, c.params);
        // Stops a case where query() gave no fields, as two empty lists would compare equal and
        // prove nothing.
        ASSERT_FALSE(whole.fields.empty());
        const std::unique_ptr<RowCursor> cursor = db->cursor(sql, c.params);
        EXPECT_EQ(allRows(*cursor, 2, whole.fields), whole.rows);
    }
    // The names the schema declared, the decimal typed from its values.
    const OpenResult computed = db->query(QString::fromUtf8(cases[1].sql));
    EXPECT_EQ(computed.fields[0].name, QStringLiteral("ID_Cursor"));
    EXPECT_EQ(computed.fields[1].type, FieldType::BCD);
    EXPECT_EQ(computed.fields[1].scale, 2);
    EXPECT_EQ(computed.rows[0][1], Value(QStringLiteral("3.75")));
    EXPECT_EQ(computed.rows[0][2], Value(QStringLiteral("2026-02-01 00:00:00")));
}

TEST_F(PgCursorTest, RefusesChangesAndReportsErrorsAsQueryDoes)
{
    // RETURNING makes the INSERT produce rows as a SELECT does, so having a result is not enough
    // to tell it from a query.
    const QString change = QStringLiteral("INSERT INTO TST_Cursor (Nome) VALUES ('x') RETURNING ID_Cursor");
    QString viaQuery, viaCursor;
    try {
        db->query(change);
    } catch (const DatabaseError &e) {
        viaQuery = e.message();
    }
    try {
        OpenResult batch;
        // Both calls are inside the try, so the refusal may come from cursor() or from the first
        // next().
        db->cursor(change)->next(batch, 10);
    } catch (const DatabaseError &e) {
        viaCursor = e.message();
    }
    // Without this check, two statements that both went through would leave two empty messages,
    // and the comparison below would pass.
    EXPECT_FALSE(viaQuery.isEmpty());
    EXPECT_EQ(viaCursor, viaQuery);
    // Here cursor() itself must throw; next() is not called.
    EXPECT_THROW(db->cursor(QStringLiteral("SELECT * FROM TST_Nenhuma")), DatabaseError);
    EXPECT_EQ(countOf(*db, QStringLiteral("SELECT COUNT(*) FROM TST_Cursor")), 5);
}

TEST_F(PgCursorTest, ReadsTheRowsAsTheyAreAskedFor)
{
    // The watcher is a session of its own because db is still occupied by the cursor's statement
    // when the first count is taken.
    const std::unique_ptr<Database> watcher = db->connectAgain();
    const QString marker = QStringLiteral("vx_cursor_aberto");
    const QString sql = kLargeSelect + QStringLiteral(" /* ") + marker + QStringLiteral(" */");
    // The marker sits in the SQL as a comment, so pg_stat_activity shows it in the query text. The
    // watcher's own query holds the marker too, hence the exclusion of its pid.
    const QString running = QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE state = 'active' AND query LIKE '%") + marker
                            + QStringLiteral("%' AND pid <> pg_backend_pid()");
    std::unique_ptr<RowCursor> cursor = db->cursor(sql);
    OpenResult batch;
    ASSERT_TRUE(cursor->next(batch, 100));
    ASSERT_EQ(batch.rows.size(), 100u);
    EXPECT_EQ(batch.rows[99][0], Value(qint64(100)));
    // The statement is still sending: the rest of its rows have not been read.
    EXPECT_EQ(countOf(*watcher, running), 1);

    // The count starts at the 100 rows already read. The other 49,900 come as 49 batches of 1,000
    // and one of 900.
    qint64 rows = 100, last = 0;
    bool more = true;
    while (more) {
        more = cursor->next(batch, 1000);
        rows += qint64(batch.rows.size());
        // The final call may bring no rows, and back() on an empty vector is undefined.
        if (!batch.rows.empty())
            last = batch.rows.back()[0].toInt();
    }
    EXPECT_EQ(rows, 50000);
    EXPECT_EQ(last, 50000);
    // The cursor object is still alive here: reading to the end is what finishes the statement.
    EXPECT_EQ(countOf(*watcher, running), 0);
}

TEST_F(PgCursorTest, ACursorLeftEarlyLeavesTheConnectionReady)
{
    // The order matters: the second pass commits a sixth row, so the pass expecting five has to
    // come first.
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "outside a transaction");
        if (inTransaction) {
            db->begin();
            db->execute(QStringLiteral("INSERT INTO TST_Cursor (Nome) VALUES (?)"), {Value(QStringLiteral("Eva"))});
        }
        {
            // The block destroys the cursor with 49,900 rows unread, before db runs anything else.
            std::unique_ptr<RowCursor> cursor = db->cursor(kLargeSelect);
            OpenResult batch;
            ASSERT_TRUE(cursor->next(batch, 100));
            EXPECT_EQ(batch.rows.size(), 100u);
        }
        // Six inside the transaction shows that dropping the cursor did not roll back the pending
        // insert.
        EXPECT_EQ(countOf(*db, QStringLiteral("SELECT COUNT(*) FROM TST_Cursor")), inTransaction ? 6 : 5);
        const OpenResult names = db->query(QStringLiteral("SELECT Nome FROM TST_Cursor WHERE ID_Cursor = ?"), {}, {Value(qint64(2))});
        ASSERT_EQ(names.rows.size(), 1u);
        EXPECT_EQ(names.rows[0][0], Value(QStringLiteral("Bruno")));
        if (inTransaction) {
            db->commit();
            EXPECT_EQ(countOf(*db, QStringLiteral("SELECT COUNT(*) FROM TST_Cursor WHERE Nome = 'Eva'")), 1);
        }
    }
}

} // namespace

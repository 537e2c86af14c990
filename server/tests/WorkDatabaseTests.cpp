// The PostgreSQL work database the server tests share: handed out again in its template's
// state, in place while a test only wrote rows, sequences and tables of its own.
#include "server/tests/Backends.h"


namespace {

using vx::test::PgWorkDatabase;

// Gives the first column of the first row as text. No row and a NULL both read as "~", so a
// missing table's NULL from to_regclass can be compared like a value.
QString umValor(vx::server::Database &db, const QString &sql)
{
    const vx::OpenResult r = db.query(sql);
    return r.rows.empty() || r.rows[0][0].isNull() ? QStringLiteral("~") : r.rows[0][0].toString();
}

TEST(PgWorkDatabase, RowsSequencesAndAddedTablesComeBack_AChangedShapeGetsANewCopy)
{
    vx::test::PgEnvironment &pg = vx::test::pgEnvironment();
    // Without a running cluster the test is skipped, unless the environment requires one: then it
    // fails with the reason.
    if (!pg.cluster.isRunning()) {
        if (vx::test::PgCluster::required())
            FAIL() << "PostgreSQL indisponível: " << pg.reason.toStdString();
        GTEST_SKIP();
    }
    ASSERT_TRUE(pg.cluster.createDatabase(QStringLiteral("vx_trabalho_modelo"))) << pg.cluster.error().toStdString();
    // The connection is a temporary, not kept: PostgreSQL refuses to copy a template database that
    // still has sessions.
    vx::server::openPostgres(pg.cluster.connectionString(QStringLiteral("vx_trabalho_modelo")))
        ->script(QStringLiteral("CREATE TABLE semente (id SERIAL PRIMARY KEY, nome VARCHAR(20));"
                                "INSERT INTO semente (nome) VALUES ('a'), ('b');"
                                "CREATE TABLE vazia (id SERIAL PRIMARY KEY, v INTEGER);"
                                "CREATE SEQUENCE avulsa;"));

    PgWorkDatabase work(pg.cluster, QStringLiteral("vx_trabalho_modelo"));
    const QString local = work.handOut();
    ASSERT_FALSE(local.isEmpty()) << work.error().toStdString();
    EXPECT_EQ(work.lastRestore(), PgWorkDatabase::Restored::FirstCopy);
    {
        auto db = vx::server::openPostgres(local);
        // Rows, sequences, an added table and an added index all change here, but no template
        // table's columns do.
        db->script(QStringLiteral("INSERT INTO vazia (v) VALUES (1), (2);"
                                  "UPDATE semente SET nome = 'x' WHERE id = 1;"
                                  "INSERT INTO semente (nome) VALUES ('c');"
                                  "SELECT nextval('avulsa'); SELECT nextval('avulsa');"
                                  "CREATE TABLE extra (a INTEGER); INSERT INTO extra VALUES (1);"
                                  "CREATE INDEX vazia_v ON vazia (v);"));
    }

    // The same name must come back, since the database was restored and not copied.
    ASSERT_EQ(work.handOut(), local) << work.error().toStdString();
    EXPECT_EQ(work.lastRestore(), PgWorkDatabase::Restored::InPlace);
    {
        auto db = vx::server::openPostgres(local);
        EXPECT_EQ(umValor(*db, QStringLiteral("SELECT string_agg(id || nome, ',' ORDER BY id) FROM semente")), QStringLiteral("1a,2b"));
        EXPECT_EQ(umValor(*db, QStringLiteral("SELECT count(*) FROM vazia")), QStringLiteral("0"));
        EXPECT_EQ(umValor(*db, QStringLiteral("SELECT to_regclass('extra')")), QStringLiteral("~"));
        EXPECT_EQ(umValor(*db, QStringLiteral("SELECT to_regclass('vazia_v')")), QStringLiteral("~"));
        // A sequence nobody has called reads 1/false; after the two nextval calls it stood at
        // 2/true.
        EXPECT_EQ(umValor(*db, QStringLiteral("SELECT last_value || '/' || is_called FROM avulsa")), QStringLiteral("1/false"));
        // The discarded 'c' had taken id 3, so 'd' getting 3 and not 4 shows the counter went back
        // too.
        db->script(QStringLiteral("INSERT INTO semente (nome) VALUES ('d');"));
        // The template's own sequence takes up where the template left it.
        EXPECT_EQ(umValor(*db, QStringLiteral("SELECT max(id) FROM semente")), QStringLiteral("3"));
        // A new column on a template table is a change of shape, so the next hand-out must be a
        // new copy under another name.
        db->script(QStringLiteral("ALTER TABLE semente ADD COLUMN z INTEGER;"));
    }

    const QString nova = work.handOut();
    ASSERT_FALSE(nova.isEmpty()) << work.error().toStdString();
    EXPECT_EQ(work.lastRestore(), PgWorkDatabase::Restored::NewCopy);
    EXPECT_NE(nova, local);
    auto db = vx::server::openPostgres(nova);
    // Two columns, id and nome: z stayed behind in the old database.
    EXPECT_EQ(db->tableColumns(QStringLiteral("semente")).size(), 2u);
    EXPECT_EQ(umValor(*db, QStringLiteral("SELECT string_agg(id || nome, ',' ORDER BY id) FROM semente")), QStringLiteral("1a,2b"));
}

} // namespace

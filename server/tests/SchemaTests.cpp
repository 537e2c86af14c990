// The schema files: one declaration per table, alter steps for the columns a later area adds,
// and the refusal to start when two files disagree.

#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/InProcessConnection.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "server/tests/Backends.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

const char *kOwner = "CREATE TABLE IF NOT EXISTS TST_Pessoa (\n  ID_Pessoa SERIAL PRIMARY KEY,\n  Nome VARCHAR(60)\n);\n";

std::string errorOf(const std::vector<SchemaFile> &files)
{
    try {
        checkSchemaFiles(files);
    } catch (const DatabaseError &e) {
        return e.message().toStdString();
    }
    return {};
}

} // namespace

TEST(SchemaFiles, ConflictingDeclarationsAreRefusedNamingBothFiles)
{
    struct Case {
        const char *second;          // the second file's text (the first declares TST_Pessoa)
        std::vector<const char *> says;
    };
    const Case cases[] = {
        {"-- again\nCREATE TABLE IF NOT EXISTS tst_pessoa (\n  ID_Pessoa SERIAL PRIMARY KEY,\n  Idade INTEGER\n);",
         {"a tabela TST_Pessoa é declarada em 010_dono.sql e em 020_outra.sql", "ALTER TABLE TST_Pessoa ADD COLUMNS"}},
        {"ALTER TABLE TST_Pessoa ADD COLUMNS (\n  Nome VARCHAR(80)\n);",
         {"a coluna TST_Pessoa.Nome é declarada como VARCHAR(60) em 010_dono.sql e como VARCHAR(80) em 020_outra.sql"}},
        {"ALTER TABLE TST_Pessoa ADD COLUMNS (\n  ID_Pessoa INTEGER\n);",
         {"a coluna TST_Pessoa.ID_Pessoa é declarada como SERIAL em 010_dono.sql e como INTEGER em 020_outra.sql"}},
        {"ALTER TABLE TST_Pessoa ADD COLUMNS (\n  Nome VARCHAR(60) NOT NULL\n);",
         {"a coluna TST_Pessoa.Nome é declarada em 010_dono.sql e em 020_outra.sql"}},
        {"ALTER TABLE TST_Outra ADD COLUMNS (\n  Nome VARCHAR(60)\n);",
         {"020_outra.sql acrescenta colunas à tabela TST_Outra, que nenhum arquivo anterior declara"}},
    };
    for (const Case &c : cases) {
        const std::string message = errorOf({{QStringLiteral("010_dono.sql"), QString::fromUtf8(kOwner)},
                                             {QStringLiteral("020_outra.sql"), QString::fromUtf8(c.second)}});
        ASSERT_FALSE(message.empty()) << c.second;
        for (const char *part : c.says)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST(SchemaFiles, ARefusedSetCreatesNothing)
{
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    const std::vector<SchemaFile> files = {
        {QStringLiteral("010_dono.sql"), QString::fromUtf8(kOwner)},
        {QStringLiteral("020_outra.sql"), QString::fromUtf8(kOwner)},
    };
    EXPECT_THROW(applySchemaFiles(core.database(), files), DatabaseError);
    EXPECT_TRUE(core.database().tableName(QStringLiteral("TST_Pessoa")).isEmpty());
}

TEST(SchemaFiles, TheShippedFilesDeclareEachTableOnce)
{
    const std::vector<SchemaFile> files = schemaFiles();
    ASSERT_GT(files.size(), 5u);
    EXPECT_EQ(errorOf(files), std::string());
}

class SchemaAlterTest : public BackendTest {};

// The alter step adds its columns to the owner's table when the table is created, and to a
// database created before the step existed, keeping its rows; applying again changes nothing.
TEST_P(SchemaAlterTest, AlterStepAddsItsColumnsToNewAndExistingTables)
{
    VX_OPEN_BACKEND(db);
    ServerCore core(std::move(db));
    const SchemaFile owner{QStringLiteral("010_dono.sql"), QString::fromUtf8(kOwner)};
    const SchemaFile later{QStringLiteral("020_outra.sql"),
                           QStringLiteral("ALTER TABLE TST_Pessoa ADD COLUMNS (\n  Idade INTEGER DEFAULT 7,\n  Saldo NUMERIC(15,2)\n);\n")};
    applySchemaFiles(core.database(), {owner});
    core.database().execute(QStringLiteral("INSERT INTO TST_Pessoa (Nome) VALUES ('Ana')"));
    applySchemaFiles(core.database(), {owner, later});
    applySchemaFiles(core.database(), {owner, later});

    const std::vector<TableColumn> cols = core.database().tableColumns(QStringLiteral("TST_Pessoa"));
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[3].type, FieldType::BCD);
    EXPECT_EQ(cols[3].scale, 2);
    const OpenResult r = core.database().query(QStringLiteral("SELECT Nome, Idade FROM TST_Pessoa"));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("7"));
    // Results name the added columns as the alter step declared them.
    const OpenResult all = core.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Pessoa"),
                                     QStringLiteral("Select * From TST_Pessoa"), {});
    ASSERT_EQ(all.fields.size(), 4u);
    EXPECT_EQ(all.fields[2].name, QStringLiteral("Idade"));
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaAlterTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL),
                         backendName);

namespace {

// The tables with a generated key, as the backend stores their names.
QStringList tablesWithGeneratedKeys(Database &db)
{
    const OpenResult r = db.query(
        db.backend() == sql::Backend::PostgreSQL
            ? QStringLiteral("SELECT DISTINCT n.nspname || '.' || c.relname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                             "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'r' AND a.attnum > 0 "
                             "AND pg_get_serial_sequence(format('%I.%I', n.nspname, c.relname), a.attname) IS NOT NULL")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'"));
    QStringList out;
    for (const Row &row : r.rows)
        out << row[0].toString().remove(QStringLiteral("public."));
    return out;
}

// A value every column of that type takes (CHAR(1) included).
Value anyValue(const TableColumn &c)
{
    switch (c.type) {
    case FieldType::String:
    case FieldType::FixedString:
    case FieldType::Memo:
        return Value(QStringLiteral("Z"));
    case FieldType::Date:
    case FieldType::DateTime:
        return Value(QStringLiteral("2024-01-02 00:00:00"));
    case FieldType::Time:
        return Value(QStringLiteral("10:00:00"));
    case FieldType::Blob:
        return Value(QByteArray("z"));
    default:
        return Value(qint64(1));
    }
}

class DemoTest : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_BACKEND(db);
        qputenv("VANDRELUX_MAIL_DIR", mail.path().toUtf8());
        core = std::make_unique<ServerCore>(std::move(db));
        core->ensureSchema();
        registerAllCommands(*core);
    }
    void TearDown() override { qunsetenv("VANDRELUX_MAIL_DIR"); }

    qint64 count(const QString &table)
    {
        return core->database().query(QStringLiteral("SELECT COUNT(*) FROM ") + table).rows.at(0).at(0).toInt();
    }

    QTemporaryDir mail;
    std::unique_ptr<ServerCore> core;
};

} // namespace

// The demo gives its rows explicit keys; afterwards every sequence is past them, so the first
// insert into each table with a generated key gets a free one.
TEST_P(DemoTest, AfterTheDemoEveryTableWithAGeneratedKeyTakesAnInsert)
{
    const DemoResult demo = createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    ASSERT_TRUE(demo.created);
    EXPECT_EQ(count(QStringLiteral("CA_Entidade")), 8);
    EXPECT_EQ(count(QStringLiteral("SendLog")), 4);
    Database &db = core->database();
    const QStringList tables = tablesWithGeneratedKeys(db);
    ASSERT_GT(tables.size(), 50);
    for (const QString &table : tables) {
        QStringList names, marks;
        std::vector<Value> values;
        for (const TableColumn &c : db.tableColumns(table)) {
            if (c.autoIncrement || !c.notNull)
                continue;
            names << c.name;
            marks << QStringLiteral("?");
            values.push_back(anyValue(c));
        }
        const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        EXPECT_NO_THROW(db.execute(sql, values)) << table.toStdString();
    }
    // The keys continue after the demo's.
    const NamedValues user = db.insertReturning(db.tableName(QStringLiteral("CA_Entidade")), {QStringLiteral("Login_Entidade")},
                                                {Value(QStringLiteral("outro"))});
    for (const auto &[name, v] : user) {
        if (name.compare(QLatin1String("ID_Entidade"), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(v.toInt(), 10); // 8 demo users, the loop's and the one inserted above
        }
    }
}

TEST_P(DemoTest, OnADatabaseWithRowsTheDemoIsRefusedAndAddsNothing)
{
    createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    const qint64 users = count(QStringLiteral("CA_Entidade"));
    const qint64 grants = count(QStringLiteral("CA_Modulo_Menu_Entidade"));
    try {
        createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
        FAIL() << "a second demo was accepted";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("já tem dados"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("CA_Parametro"))) << e.message().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("CA_Entidade")), users);
    EXPECT_EQ(count(QStringLiteral("CA_Modulo_Menu_Entidade")), grants);
    EXPECT_EQ(count(QStringLiteral("CA_Parametro")), 1);
}

// The demo user holds the menu items of the landed windows: what they write, he may.
TEST_P(DemoTest, TheDemoUserHoldsTheRightsOfTheLandedWindows)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    InProcessConnection demo(*core);
    {
        std::lock_guard lock(core->mutex());
        demo.setSessionCredential(sessions::open(core->database(), 1, 1, Value(), databaseNow(core->database())));
    }
    const qint64 terceiro = core->database().query(QStringLiteral("SELECT MIN(ID_Terceiro) FROM PG_Terceiro WHERE ID_Empresa = 1")).rows.at(0).at(0).toInt();
    EXPECT_TRUE(demo.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                   QStringLiteral("<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>%1</id_terceiro>"
                                                  "<id_resp_ultima_modificacao>1</id_resp_ultima_modificacao>"
                                                  "</atualizar_responsavel_ultima_alteracao_terceiro>")
                                       .arg(terceiro))
                    .contains(QStringLiteral("<ok>S</ok>")));
    const ApplyResult saved = demo.apply({QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"), 0,
                                          {{DeltaAction::Update, {{QStringLiteral("ID_Terceiro"), Value(terceiro)}},
                                            {{QStringLiteral("Observacao_de_Credito"), Value("ok")}}}}});
    EXPECT_TRUE(saved.errors.empty());
    // What no landed window writes stays closed, for him too.
    EXPECT_THROW(demo.apply({QStringLiteral("Geral"), QStringLiteral("dspPR_Recurso"), 0,
                             {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)}}}}}),
                 ConnectionError);
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

namespace {
QString firstValue(Database &db, const QString &sql)
{
    const OpenResult r = db.query(sql);
    return r.rows.empty() ? QString() : r.rows[0][0].toString();
}
} // namespace

// Each copy of an image starts with the image's content, whatever the copies before it wrote
// (a handed-back copy is brought back and handed out again).
TEST(SqliteImage, EveryCopyStartsWithTheImagesContent)
{
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    core.applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Modelo (\n  ID SERIAL PRIMARY KEY,\n  Nome VARCHAR(20)\n);\n"
                                 "CREATE TABLE IF NOT EXISTS TST_Vazia (\n  ID SERIAL PRIMARY KEY,\n  Nome VARCHAR(20)\n);\n"
                                 "INSERT INTO TST_Modelo (Nome) VALUES ('a');\nINSERT INTO TST_Modelo (Nome) VALUES ('b');"));
    const SqliteImage image = imageOfSqlite(core.database());
    const std::vector<const char *> writes[] = {
        {"INSERT INTO TST_Vazia (Nome) VALUES ('x')", "UPDATE TST_Modelo SET Nome = 'z'", "INSERT INTO TST_Modelo (Nome) VALUES ('c')"},
        {"DELETE FROM TST_Modelo", "INSERT INTO TST_Vazia (ID, Nome) VALUES (50, 'y')"},
        {"CREATE TABLE TST_Nova (ID INTEGER)", "INSERT INTO TST_Modelo (Nome) VALUES ('d')"},
        {"BEGIN", "INSERT INTO TST_Vazia (Nome) VALUES ('aberta')"}, // handed back inside a transaction
        {},
    };
    for (const auto &statements : writes) {
        std::unique_ptr<Database> copy = openSqliteImage(image);
        EXPECT_EQ(firstValue(*copy, QStringLiteral("SELECT group_concat(Nome, ',') FROM (SELECT Nome FROM TST_Modelo ORDER BY ID)")),
                  QStringLiteral("a,b"));
        EXPECT_EQ(firstValue(*copy, QStringLiteral("SELECT COUNT(*) FROM TST_Vazia")), QStringLiteral("0"));
        EXPECT_EQ(firstValue(*copy, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'TST_Nova'")), QStringLiteral("0"));
        // Keys continue after the image's, not after a former copy's.
        const NamedValues row = copy->insertReturning(QStringLiteral("TST_Modelo"), {QStringLiteral("Nome")}, {Value(QStringLiteral("n"))});
        EXPECT_EQ(row.at(0).second.toInt(), 3);
        copy->execute(QStringLiteral("DELETE FROM TST_Modelo WHERE Nome = 'n'"));
        for (const char *sql : statements)
            copy->script(QString::fromUtf8(sql));
    }
}

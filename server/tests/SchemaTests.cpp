// The schema files: one declaration per table, alter steps for the columns a later area adds,
// and the refusal to start when two files disagree.

#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"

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

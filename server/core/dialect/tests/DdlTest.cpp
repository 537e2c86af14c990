/*
 * Checks how table and index definitions are rewritten for SQLite and PostgreSQL, and what is read
 * from them: references, single columns and column kinds. Most tests share one script, so a change
 * to it reaches several of them. Whole scripts are checked by fragments, which leaves the layout
 * of the output free, while an added column is compared as a complete statement. Unsupported input
 * has to end in a DialectError.
 */
#include "server/core/dialect/SqlDialect.h"

#include <gtest/gtest.h>

namespace vx::sql {
namespace {

// Each column stands for a case: a generated key, texts needing a collation, a date default
// without separators, a reference. The DW table is named once with dbo and once without, and both
// have to mean the same table.
const char *const Ddl = R"(
-- lotes
CREATE TABLE IF NOT EXISTS CE_Lote (
  ID_Lote SERIAL PRIMARY KEY,
  Descricao VARCHAR(60) NOT NULL DEFAULT '',
  Serie CHAR(1),
  Peso NUMERIC(18,3) DEFAULT 0,
  Fator FLOAT,
  Data_Entrada DATETIME DEFAULT '19000101',
  Arquivo BLOB,
  ID_Empresa INTEGER REFERENCES PG_Empresa(ID_Empresa),
  UNIQUE (Descricao, Serie)
);
CREATE UNIQUE INDEX IF NOT EXISTS IX_Lote ON CE_Lote (Serie, ID_Lote DESC);
CREATE TABLE IF NOT EXISTS Vandrelux_DW.dbo.DW_Estoque (Saldo NUMERIC(18,3));
CREATE INDEX IF NOT EXISTS IX_DW ON Vandrelux_DW.DW_Estoque (Saldo);
)";

TEST(TranslateDdl, SQLite_AutoIncrementKeyAndCaseInsensitiveTexts)
{
    const QString out = translateDdl(QString::fromUtf8(Ddl), Backend::SQLite);
    // SQLite accepts AUTOINCREMENT only on a column written exactly as INTEGER PRIMARY KEY.
    EXPECT_TRUE(out.contains(QStringLiteral("ID_Lote INTEGER PRIMARY KEY AUTOINCREMENT"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Descricao VARCHAR(60) COLLATE VX_CI NOT NULL DEFAULT ''"))) << out.toStdString();
    // '19000101' has to be rewritten because SQLite keeps the default as plain text, and dates
    // compare correctly as text only when all share one form.
    EXPECT_TRUE(out.contains(QStringLiteral("Data_Entrada DATETIME DEFAULT '1900-01-01 00:00:00'"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("CREATE TABLE IF NOT EXISTS Vandrelux_DW.DW_Estoque"))) << out.toStdString();
    // SQLite wants the database name on the index and refuses it on the table after ON, so the
    // qualifier moves from one to the other.
    EXPECT_TRUE(out.contains(QStringLiteral("CREATE INDEX IF NOT EXISTS Vandrelux_DW.IX_DW ON DW_Estoque (Saldo)"))) << out.toStdString();
}

TEST(TranslateDdl, PostgreSQL_NativeTypesAndCollation)
{
    const QString out = translateDdl(QString::fromUtf8(Ddl), Backend::PostgreSQL);
    // Names are expected in lower case, the form PostgreSQL folds unquoted names to.
    EXPECT_TRUE(out.contains(QStringLiteral("id_lote serial PRIMARY KEY"))) << out.toStdString();
    // CHAR becomes varchar because PostgreSQL pads char values: an empty Serie in a char(1) would
    // come back as one space.
    EXPECT_TRUE(out.contains(QStringLiteral("serie varchar(1) COLLATE vx_ci"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("fator double precision"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("data_entrada timestamp(0)"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("arquivo bytea"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("REFERENCES"), Qt::CaseInsensitive)) << "a reference is the server's check: " << out.toStdString();
    // In PostgreSQL the DW database is a schema, so here the qualifier stays on the table.
    EXPECT_TRUE(out.contains(QStringLiteral("ON vandrelux_dw.dw_estoque (saldo)"))) << out.toStdString();
}

// The references a table declares, column by column or for several columns, never reach the
// database's DDL: the server reads them.
TEST(TranslateDdl, References_AreReadButNeverWritten)
{
    // Covers three forms: a bare table name with a cascade, a named column, and a key of two
    // columns. They are expected back in written order.
    const QString ddl = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS VD_Item (\n  ID_Pedido INTEGER NOT NULL REFERENCES VD_Pedido ON DELETE CASCADE,\n"
        "  ID_Empresa INTEGER REFERENCES PG_Empresa (ID_Empresa),\n  Codigo_Unidade VARCHAR(3),\n"
        "  FOREIGN KEY (ID_Empresa, Codigo_Unidade) REFERENCES PG_Unidade (ID_Empresa, Codigo_Unidade)\n);");
    const std::vector<DdlReference> refs = ddlReferences(ddl);
    // ASSERT stops the test here, since the lines below index into refs.
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].columns, QStringList({"ID_Pedido"}));
    EXPECT_EQ(refs[0].referred, QStringLiteral("VD_Pedido"));
    // The text names no referred column, so the list stays empty and is not filled with a guessed
    // key.
    EXPECT_TRUE(refs[0].referredColumns.isEmpty());
    EXPECT_TRUE(refs[0].cascade);
    EXPECT_EQ(refs[1].referredColumns, QStringList({"ID_Empresa"}));
    // The cascade of the first reference must not carry over to the next.
    EXPECT_FALSE(refs[1].cascade);
    EXPECT_EQ(refs[2].columns, QStringList({"ID_Empresa", "Codigo_Unidade"}));
    EXPECT_EQ(refs[2].referred, QStringLiteral("PG_Unidade"));
    for (Backend b : {Backend::SQLite, Backend::PostgreSQL}) {
        const QString out = translateDdl(ddl, b);
        EXPECT_FALSE(out.contains(QStringLiteral("REFERENCES"), Qt::CaseInsensitive)) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("FOREIGN"), Qt::CaseInsensitive)) << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("CASCADE"), Qt::CaseInsensitive)) << out.toStdString();
        // NOT NULL stands right before REFERENCES in ID_Pedido, so this shows that only the
        // reference was cut out.
        EXPECT_TRUE(out.contains(QStringLiteral("NOT NULL"))) << out.toStdString();
    }
    // DdlReference is checked here only for a cascade flag; another delete action is refused, not
    // silently dropped.
    EXPECT_THROW(ddlReferences(QStringLiteral("CREATE TABLE T (A INTEGER REFERENCES X ON DELETE SET NULL)")), DialectError);
}

TEST(TranslateDdl, AddColumn_WritesTheColumnAsCreateTableDoes)
{
    // The lookup ignores case, and the output takes its spelling from the script: "serie" finds
    // Serie.
    EXPECT_EQ(translateAddColumn(QString::fromUtf8(Ddl), QStringLiteral("ce_lote"), QStringLiteral("serie"), Backend::SQLite),
              QStringLiteral("ALTER TABLE CE_Lote ADD COLUMN Serie CHAR(1) COLLATE VX_CI"));
    EXPECT_EQ(translateAddColumn(QString::fromUtf8(Ddl), QStringLiteral("CE_Lote"), QStringLiteral("Data_Entrada"), Backend::PostgreSQL),
              QStringLiteral("ALTER TABLE ce_lote ADD COLUMN data_entrada timestamp(0) DEFAULT '1900-01-01 00:00:00'"));
    EXPECT_THROW(translateAddColumn(QString::fromUtf8(Ddl), QStringLiteral("CE_Lote"), QStringLiteral("Nada"), Backend::SQLite), DialectError);
}

TEST(TranslateDdl, CatalogFromDdl_GivesColumnKinds)
{
    InMemoryCatalog c;
    c.addDdl(QString::fromUtf8(Ddl));
    EXPECT_TRUE(c.hasTable(QStringLiteral("ce_lote")));
    EXPECT_EQ(c.columnKind(QStringLiteral("CE_LOTE"), QStringLiteral("peso")), ColumnKind::Decimal);
    // The scale is the second number of NUMERIC(18,3).
    EXPECT_EQ(c.decimalScale(QStringLiteral("CE_Lote"), QStringLiteral("Peso")), 3);
    EXPECT_EQ(c.columnKind(QStringLiteral("CE_Lote"), QStringLiteral("Data_Entrada")), ColumnKind::DateTime);
    // Declared as Vandrelux_DW.dbo.DW_Estoque, yet found without the dbo part.
    EXPECT_EQ(c.columnKind(QStringLiteral("Vandrelux_DW.DW_Estoque"), QStringLiteral("Saldo")), ColumnKind::Decimal);
    // A missing column gives Unknown here, where translateAddColumn() throws.
    EXPECT_EQ(c.columnKind(QStringLiteral("CE_Lote"), QStringLiteral("Nada")), ColumnKind::Unknown);
}

TEST(TranslateDdl, Unsupported_ThrowsNamingIt)
{
    // Each statement is paired with a piece of the message it must cause. In the last one
    // GetDate() is not what gets named: the '+' after it is.
    const std::pair<const char *, const char *> cases[] = {
        {"CREATE TABLE T (A SERIAL)", "SERIAL sem PRIMARY KEY"},
        {"CREATE TABLE T (A GEOMETRY)", "tipo 'GEOMETRY'"},
        {"CREATE VIEW V AS SELECT 1", "só CREATE TABLE e CREATE INDEX"},
        {"CREATE TABLE T (A INTEGER CHECK (A > 0))", "cláusula 'CHECK'"},
        {"CREATE TABLE T (A INTEGER DEFAULT GetDate() + 1)", "cláusula '+'"},
    };
    for (const auto &[ddl, part] : cases) {
        try {
            translateDdl(QString::fromUtf8(ddl), Backend::SQLite);
            // Unlike FAIL(), this records the failure and goes on to the remaining cases.
            ADD_FAILURE() << "accepted: " << ddl;
        } catch (const DialectError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(part))) << ddl << " -> " << e.what();
        }
    }
}

} // namespace
} // namespace vx::sql

// The schema files: one declaration per table, alter steps for the columns a later area adds,
// and the refusal to start when two files disagree.

#include "platform/format/Decimal.h"
#include "server/access/Rights.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/InProcessConnection.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "server/tests/Backends.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Checks the schema files and what is built on them: the demo data, the read rights, the declared
// references and the reusable SQLite images. The first tests pass small invented files to
// checkSchemaFiles and applySchemaFiles, with this table as the first file's text. DemoTest starts
// from the full schema, and each of its tests calls createDemo itself before querying the rows
// directly or through a user's connection. ReferenceTest starts without the demo, writes its own
// rows and deletes them through the apply. Most suites run on both backends; the race between two
// connections runs on PostgreSQL.
const char *kOwner = "CREATE TABLE IF NOT EXISTS TST_Pessoa (\n  ID_Pessoa SERIAL PRIMARY KEY,\n  Nome VARCHAR(60)\n);\n";

// Gives the refusal's text, or an empty string when the files are accepted. Just DatabaseError is
// caught, so another exception fails the calling test instead of passing for a refusal.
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
        // Parts that must each occur in the message; the rest of its wording is free.
        std::vector<const char *> says;
    };
    // The cases cover names differing in case alone (tst_pessoa against TST_Pessoa), a column with
    // another type, a column with the same type but another constraint, an alter step for an
    // unknown table, and a view taking a table's name. The last one declares the same view twice
    // within one file, so the message names that file twice.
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
        {"CREATE VIEW TST_Pessoa AS\nSelect ID_Pessoa From TST_Pessoa;", {"o nome TST_Pessoa é declarado em 010_dono.sql e em 020_outra.sql"}},
        {"CREATE VIEW VW_Pessoa AS Select 1 As Um;\nCREATE VIEW vw_pessoa AS Select 2 As Dois;",
         {"o nome vw_pessoa é declarado em 020_outra.sql e em 020_outra.sql"}},
    };
    for (const Case &c : cases) {
        // The order of the list is the order of the files: the owner comes first, so the second
        // file is the one found in conflict.
        const std::string message = errorOf({{QStringLiteral("010_dono.sql"), QString::fromUtf8(kOwner)},
                                             {QStringLiteral("020_outra.sql"), QString::fromUtf8(c.second)}});
        ASSERT_FALSE(message.empty()) << c.second;
        for (const char *part : c.says)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

// A reference is declared beside its table: the referred table's key unless it names columns,
// several columns in the table-level form, an alter step's for the columns it adds, and marked
// when its rows go with the referred one. A reference the files cannot keep is refused naming it.
TEST(SchemaFiles, References_DeclaredBesideTheirTable_RefusedWhenTheFilesCannotKeepThem)
{
    // The key lists ID_Empresa before Codigo although the columns are declared the other way
    // round. This lets the test tell the order of the key from the order of the columns.
    const QString codes = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS TST_Unidade (\n  Codigo VARCHAR(3) NOT NULL,\n  ID_Empresa INTEGER NOT NULL,\n"
        "  PRIMARY KEY (ID_Empresa, Codigo)\n);\n");
    // Three references in three forms: on a column without naming the referred one, on the table
    // with two columns, and in an alter step with the referred column named. The types need not be
    // identical: INTEGER refers to a SERIAL key, and CHAR(2) to VARCHAR(3).
    const QString uses = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS TST_Item (\n  ID_Item SERIAL PRIMARY KEY,\n  ID_Pessoa INTEGER REFERENCES TST_Pessoa ON DELETE CASCADE,\n"
        "  ID_Empresa INTEGER,\n  Unidade CHAR(2),\n  FOREIGN KEY (ID_Empresa, Unidade) REFERENCES TST_Unidade\n);\n"
        "COMMENT ON TABLE TST_Item IS 'Itens de Pessoas';\n"
        "ALTER TABLE TST_Pessoa ADD COLUMNS (\n  ID_Responsavel INTEGER REFERENCES TST_Pessoa (ID_Pessoa)\n);\n"
        "COMMENT ON TABLE TST_Pessoa IS 'Pessoas';\n");
    const std::vector<SchemaFile> good = {{QStringLiteral("010_dono.sql"), QString::fromUtf8(kOwner) + codes},
                                          {QStringLiteral("020_outra.sql"), uses}};
    EXPECT_EQ(errorOf(good), std::string());
    // The references come in the order they are declared, which the indexes below rely on: 0 and 1
    // are TST_Item's, 2 is the one the alter step adds to TST_Pessoa.
    const DeclaredReferences declared = declaredReferences(good);
    ASSERT_EQ(declared.references.size(), 3u);
    EXPECT_EQ(declared.references[0].referredColumns, QStringList({"ID_Pessoa"}));
    EXPECT_TRUE(declared.references[0].cascade);
    EXPECT_EQ(declared.references[1].columns, QStringList({"ID_Empresa", "Unidade"}));
    EXPECT_EQ(declared.references[1].referredColumns, QStringList({"ID_Empresa", "Codigo"})) << "the key in its PRIMARY KEY order";
    EXPECT_EQ(declared.references[2].table, QStringLiteral("TST_Pessoa"));
    EXPECT_FALSE(declared.references[2].cascade);
    // The names are looked up by the table's name in lower case.
    EXPECT_EQ(declared.names.value(QStringLiteral("tst_item")), QStringLiteral("Itens de Pessoas"));

    // Each second file breaks one rule: an unknown referred table, an unknown column on either
    // side, a different type, a different number of columns, no name for the messages, a name that
    // is just the table's, a name given twice, and a name for a table that is not declared.
    struct Case {
        const char *second;
        const char *says;
    } cases[] = {
        {"CREATE TABLE IF NOT EXISTS TST_X (\n  ID_Nada INTEGER REFERENCES TST_Nada\n);\nCOMMENT ON TABLE TST_X IS 'Xis';",
         "a referência de TST_X (ID_Nada, em 020_outra.sql) aponta a tabela TST_Nada, que nenhum arquivo declara"},
        {"CREATE TABLE IF NOT EXISTS TST_X (\n  A INTEGER,\n  FOREIGN KEY (A, B) REFERENCES TST_Unidade\n);\nCOMMENT ON TABLE TST_X IS 'Xis';",
         "nomeia a coluna TST_X.B, que a tabela não declara"},
        {"CREATE TABLE IF NOT EXISTS TST_X (\n  Nome INTEGER REFERENCES TST_Pessoa (Apelido)\n);\nCOMMENT ON TABLE TST_X IS 'Xis';",
         "nomeia a coluna TST_Pessoa.Apelido, que a tabela não declara"},
        {"CREATE TABLE IF NOT EXISTS TST_X (\n  Nome INTEGER REFERENCES TST_Pessoa (Nome)\n);\nCOMMENT ON TABLE TST_X IS 'Xis';",
         "a coluna TST_X.Nome (INTEGER) refere-se a TST_Pessoa.Nome (VARCHAR(60)), de outro tipo, em 020_outra.sql"},
        {"CREATE TABLE IF NOT EXISTS TST_X (\n  Codigo VARCHAR(3) REFERENCES TST_Unidade\n);\nCOMMENT ON TABLE TST_X IS 'Xis';",
         "tem 1 coluna(s) e aponta 2 coluna(s) de TST_Unidade (ID_Empresa, Codigo)"},
        {"CREATE TABLE IF NOT EXISTS TST_X (\n  ID_Pessoa INTEGER REFERENCES TST_Pessoa\n);",
         "a tabela TST_X declara referências (020_outra.sql) e não tem nome para as mensagens"},
        {"CREATE TABLE IF NOT EXISTS TST_X (\n  ID_Pessoa INTEGER REFERENCES TST_Pessoa\n);\nCOMMENT ON TABLE TST_X IS 'TST_X';",
         "o nome \"TST_X\" da tabela TST_X (020_outra.sql) deve ser o que o usuário lê"},
        {"COMMENT ON TABLE TST_Pessoa IS 'Pessoas';\nCOMMENT ON TABLE TST_Pessoa IS 'Gente';",
         "o nome da tabela TST_Pessoa é declarado em 020_outra.sql e em 020_outra.sql"},
        {"COMMENT ON TABLE TST_Nada IS 'Nada';", "020_outra.sql dá nome à tabela TST_Nada, que nenhum arquivo declara"},
    };
    // An accepted set gives an empty message, in which the expected text is not found, so
    // acceptance fails the case too.
    for (const Case &c : cases) {
        const std::string message = errorOf({{QStringLiteral("010_dono.sql"), QString::fromUtf8(kOwner) + codes},
                                             {QStringLiteral("020_outra.sql"), QString::fromUtf8(c.second)}});
        EXPECT_NE(message.find(c.says), std::string::npos) << c.second << "\n" << message;
    }
}

TEST(SchemaFiles, ARefusedSetCreatesNothing)
{
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    // The first file is valid by itself and the conflict lies in the second. The table's absence
    // afterwards shows that the whole set is checked before the first statement runs.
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
    // Guards against an empty or cut list of files, which would pass the check below without
    // testing anything.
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
    // The first call stands for the older database. The second brings the alter step to a table
    // that already has a row, and the third repeats it to show that nothing is added twice.
    applySchemaFiles(core.database(), {owner});
    core.database().execute(QStringLiteral("INSERT INTO TST_Pessoa (Nome) VALUES ('Ana')"));
    applySchemaFiles(core.database(), {owner, later});
    applySchemaFiles(core.database(), {owner, later});

    // The positions are ID_Pessoa, Nome, Idade, Saldo, so index 3 is the NUMERIC(15,2) column,
    // read back as BCD with scale 2.
    const std::vector<TableColumn> cols = core.database().tableColumns(QStringLiteral("TST_Pessoa"));
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[3].type, FieldType::BCD);
    EXPECT_EQ(cols[3].scale, 2);
    const OpenResult r = core.database().query(QStringLiteral("SELECT Nome, Idade FROM TST_Pessoa"));
    ASSERT_EQ(r.rows.size(), 1u);
    // The row was inserted before Idade existed; its 7 comes from the default of the added column.
    EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("7"));
    // Results name the added columns as the alter step declared them.
    const OpenResult all = core.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Pessoa"),
                                     QStringLiteral("Select * From TST_Pessoa"), {});
    ASSERT_EQ(all.fields.size(), 4u);
    EXPECT_EQ(all.fields[2].name, QStringLiteral("Idade"));
}

// A view is made after every table from its select in the client's dialect, and made again at
// every start: it shows the columns an alter step added later, and applying again keeps it.
TEST_P(SchemaAlterTest, ViewIsMadeAfterTheTablesAndFollowsTheirColumns)
{
    VX_OPEN_BACKEND(db);
    ServerCore core(std::move(db));
    const SchemaFile owner{QStringLiteral("010_dono.sql"), QString::fromUtf8(kOwner)};
    // The select uses + to join texts and Convert to varchar, so making the view also tests the
    // translation from the client's dialect. P.* stands before the label on purpose: a column
    // added to the table later must show up between Nome and Rotulo.
    const SchemaFile view{QStringLiteral("015_visao.sql"),
                          QStringLiteral("-- The people with a label.\nCREATE VIEW VW_TST_Pessoa AS\nSelect P.*, RTrim(P.Nome) + ' (' + "
                                         "Convert(varchar, P.ID_Pessoa) + ')' As Rotulo\n  From TST_Pessoa P;\n")};
    const SchemaFile later{QStringLiteral("020_outra.sql"), QStringLiteral("ALTER TABLE TST_Pessoa ADD COLUMNS (\n  Idade INTEGER\n);\n")};
    applySchemaFiles(core.database(), {owner, view});
    // The name ends in a blank so that RTrim has something to do: the label is "Ana (1)" and not
    // "Ana  (1)".
    core.database().execute(QStringLiteral("INSERT INTO TST_Pessoa (Nome) VALUES ('Ana ')"));
    // Reads the view through the server as a client would, and gives its column names in lower
    // case next to the whole result.
    const auto ler = [&] {
        const OpenResult r = core.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Pessoa"),
                                       QStringLiteral("Select * From VW_TST_Pessoa Order By ID_Pessoa"), {});
        QStringList nomes;
        for (const FieldDef &f : r.fields)
            nomes << f.name.toLower();
        return std::make_pair(nomes, r);
    };
    auto [antes, primeira] = ler();
    EXPECT_EQ(antes, QStringList({"id_pessoa", "nome", "rotulo"}));
    ASSERT_EQ(primeira.rows.size(), 1u);
    EXPECT_EQ(primeira.rows[0][2].toString(), QStringLiteral("Ana (1)"));

    applySchemaFiles(core.database(), {owner, view, later});
    applySchemaFiles(core.database(), {owner, view, later});
    // With Idade in the table the star covers three columns, so the label has moved from index 2
    // to index 3. A view kept from the first call would still show three columns.
    auto [depois, segunda] = ler();
    EXPECT_EQ(depois, QStringList({"id_pessoa", "nome", "idade", "rotulo"}));
    ASSERT_EQ(segunda.rows.size(), 1u);
    EXPECT_EQ(segunda.rows[0][3].toString(), QStringLiteral("Ana (1)"));
}

// A database whose chart of accounts was made with three columns and 30-character codes keeps
// its rows: the accounting columns are added, the groups appear, a long code stays readable and
// its other columns can still be changed, while the apply refuses a new code of another form.
TEST_P(SchemaAlterTest, ChartOfAccountsOfAnOlderDatabase_KeepsItsRowsAndGetsTheNewColumns)
{
    VX_OPEN_BACKEND(db);
    ServerCore core(std::move(db));
    // Builds the older table before the schema step runs, so that step meets an existing
    // CT_Plano_Conta and has to extend it rather than create it.
    core.applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS CT_Plano_Conta (\n  ID_Empresa INTEGER NOT NULL,\n"
                                 "  ID_Conta_Contabil VARCHAR(30) NOT NULL,\n  Descricao_Conta_Contabil VARCHAR(60),\n"
                                 "  Tipo_de_Conta_Contabil CHAR(1),\n  PRIMARY KEY (ID_Empresa, ID_Conta_Contabil)\n);\n"
                                 "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil) "
                                 "VALUES (1, '3.1.01.001.0000000000001', 'FRETES', 'A');\n"));
    core.ensureSchema();
    registerAllCommands(core);
    const OpenResult conta = core.open(QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"),
                                       QStringLiteral("Select * From CT_Plano_Conta"), {});
    ASSERT_EQ(conta.rows.size(), 1u);
    QStringList nomes;
    for (const FieldDef &f : conta.fields)
        nomes << f.name.toLower();
    for (const char *coluna : {"lancamento_ou_totalizadora", "id_plano_conta_grupo", "id_conta_totalizadora", "ecd_cod_cta_ref"})
        EXPECT_TRUE(nomes.contains(QString::fromLatin1(coluna))) << coluna;
    // The column is found by its name, since its position depends on how the table was extended.
    EXPECT_EQ(conta.rows[0][int(nomes.indexOf(QStringLiteral("id_conta_contabil")))].toString(), QStringLiteral("3.1.01.001.0000000000001"));
    // The test inserted no groups itself; these six rows come with starting the server on the
    // older database.
    EXPECT_EQ(core.database().query(QStringLiteral("SELECT COUNT(*) FROM CT_Plano_Conta_Grupo")).rows.at(0).at(0).toInt(), 6);

    // The original values of the delta: the row's key and the old description, which name the row
    // to change.
    const NamedValues chave = {{QStringLiteral("ID_Empresa"), Value(1)},
                               {QStringLiteral("ID_Conta_Contabil"), Value("3.1.01.001.0000000000001")},
                               {QStringLiteral("Descricao_Conta_Contabil"), Value("FRETES")}};
    ApplyRequest descricao{QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"), 0,
                           {{DeltaAction::Update, chave, {{QStringLiteral("Descricao_Conta_Contabil"), Value("FRETES SOBRE VENDAS")}}}}};
    EXPECT_EQ(core.apply(descricao).errors.size(), 0u);
    // The new code is written in the same long form as the stored one. The old code is tolerated
    // where it stands, yet the form is enforced as soon as an update sets the code, even on the
    // very same row.
    ApplyRequest codigo{QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"), 0,
                        {{DeltaAction::Update,
                          {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Conta_Contabil"), Value("3.1.01.001.0000000000001")}},
                          {{QStringLiteral("ID_Conta_Contabil"), Value("3.1.01.001.0000000000002")}}}}};
    const ApplyResult recusa = core.apply(codigo);
    ASSERT_EQ(recusa.errors.size(), 1u);
    EXPECT_TRUE(recusa.errors[0].message.startsWith(QStringLiteral("A Conta Contábil deve ser um número inteiro"))) << recusa.errors[0].message.toStdString();
    // The refused change touched nothing, and the description saved by the apply before it is
    // still there.
    EXPECT_EQ(core.database().query(QStringLiteral("SELECT Descricao_Conta_Contabil FROM CT_Plano_Conta")).rows.at(0).at(0).toString(),
              QStringLiteral("FRETES SOBRE VENDAS"));
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaAlterTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL),
                         backendName);

namespace {

// The tables with a generated key, as the backend stores their names.
QStringList tablesWithGeneratedKeys(Database &db)
{
    // PostgreSQL is asked for ordinary tables with a column that owns a sequence; attnum above 0
    // leaves out the system columns. SQLite keeps the text of each CREATE TABLE, so the word
    // AUTOINCREMENT in it is enough.
    const OpenResult r = db.query(
        db.backend() == sql::Backend::PostgreSQL
            ? QStringLiteral("SELECT DISTINCT n.nspname || '.' || c.relname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                             "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'r' AND a.attnum > 0 "
                             "AND pg_get_serial_sequence(format('%I.%I', n.nspname, c.relname), a.attname) IS NOT NULL")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'"));
    // A table of the public schema loses its prefix and reads as a plain name; one of another
    // schema keeps its own, which it needs to be found in the INSERT.
    QStringList out;
    for (const Row &row : r.rows)
        out << row[0].toString().remove(QStringLiteral("public."));
    return out;
}

// Memo counts as text as well. The tests use this to choose between a text and a number for a key,
// and between a comparison of codes and a plain one.
bool textual(const TableColumn &c) { return c.type == FieldType::String || c.type == FieldType::FixedString || c.type == FieldType::Memo; }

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
        // Full date and time even for a plain date: the 19-character form in which the server
        // stores dates on SQLite.
        return Value(QStringLiteral("2024-01-02 00:00:00"));
    case FieldType::Time:
        return Value(QStringLiteral("10:00:00"));
    case FieldType::Blob:
        return Value(QByteArray("z"));
    // The types not named above take the number 1.
    default:
        return Value(qint64(1));
    }
}

// Gives each test a served core on an empty schema; the demo is not created here, since some tests
// look at createDemo's own result or call it twice. The mail directory is declared before the
// core, so it outlives it and is removed after it.
class DemoTest : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        // Set before the core is made, so that no part of the server can read the variable without
        // the temporary directory in it.
        qputenv("VANDRELUX_MAIL_DIR", mail.path().toUtf8());
        core = servedCore(std::move(db));
    }
    // The environment belongs to the whole process, so the variable would otherwise stay set for
    // the tests that run later.
    void TearDown() override { qunsetenv("VANDRELUX_MAIL_DIR"); }

    // The name goes into the SQL as it is; the callers pass fixed table names.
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
    EXPECT_EQ(count(QStringLiteral("CA_Entidade")), 9);
    EXPECT_EQ(count(QStringLiteral("SendLog")), 4);
    Database &db = core->database();
    const QStringList tables = tablesWithGeneratedKeys(db);
    // Keeps the loop from passing on an empty list if the query for generated keys stops finding
    // tables.
    ASSERT_GT(tables.size(), 50);
    for (const QString &table : tables) {
        QStringList names, marks;
        std::vector<Value> values;
        for (const TableColumn &c : db.tableColumns(table)) {
            // The generated key is left out so that the sequence has to supply it; a sequence
            // still behind the demo's explicit keys would hand out a used one and the insert would
            // throw. Nullable columns are left out because the insert does not need them.
            if (c.autoIncrement || !c.notNull)
                continue;
            names << c.name;
            marks << QStringLiteral("?");
            values.push_back(anyValue(c));
        }
        // SQL has no empty column list, so a table whose only required column is its generated key
        // is filled with DEFAULT VALUES.
        const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                  .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        EXPECT_NO_THROW(db.execute(sql, values)) << table.toStdString();
    }
    // The keys continue after the demo's.
    const NamedValues user = db.insertReturning(db.tableName(QStringLiteral("CA_Entidade")), {QStringLiteral("Login_Entidade")},
                                                {Value(QStringLiteral("outro"))});
    for (const auto &[name, v] : user) {
        // The column names come back from the backend and may differ in case, hence the comparison
        // without it.
        if (name.compare(QLatin1String("ID_Entidade"), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(v.toInt(), 11); // 9 demo users, the loop's and the one inserted above
        }
    }
}

TEST_P(DemoTest, OnADatabaseWithRowsTheDemoIsRefusedAndAddsNothing)
{
    createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    // Counted after the first demo, so that anything the refused second one adds, be it a user or
    // a grant, shows as a difference.
    const qint64 users = count(QStringLiteral("CA_Entidade"));
    const qint64 grants = count(QStringLiteral("CA_Modulo_Menu_Entidade"));
    try {
        createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
        FAIL() << "a second demo was accepted";
    } catch (const DatabaseError &e) {
        // The refusal must say that the database already has data and name a table where it was
        // found, so whoever runs the demo knows what stands in the way.
        EXPECT_TRUE(e.message().contains(QStringLiteral("já tem dados"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("CA_Parametro"))) << e.message().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("CA_Entidade")), users);
    EXPECT_EQ(count(QStringLiteral("CA_Modulo_Menu_Entidade")), grants);
    EXPECT_EQ(count(QStringLiteral("CA_Parametro")), 1);
}

// The demo's chart: alike in companies 1 and 2, three levels, every posting account under an
// existing totalling account; the accounts the expenses, entry/exit types, stock parameters and
// stock movement requests name are posting accounts of their company (the debit one of a debit
// nature, the credit one of a credit nature).
TEST_P(DemoTest, DemoChartOfAccounts_EveryAccountNamedElsewhereIsAPostingAccountOfItsCompany)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    Database &db = core->database();
    const auto valor = [&](const char *sql) { return db.query(QString::fromUtf8(sql)).rows.at(0).at(0).toInt(); };
    const int contas = valor("SELECT COUNT(*) FROM CT_Plano_Conta WHERE ID_Empresa = 1");
    EXPECT_GE(contas, 30);
    // Joins each account of company 1 to the one of company 2 with the same code and description.
    // An account that is missing there or described differently drops out of the join, and the
    // count falls below contas.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CT_Plano_Conta A JOIN CT_Plano_Conta B ON B.ID_Empresa = 2 "
                    "AND B.ID_Conta_Contabil = A.ID_Conta_Contabil AND B.Descricao_Conta_Contabil = A.Descricao_Conta_Contabil "
                    "WHERE A.ID_Empresa = 1"),
              contas);
    // Counts the posting accounts ('L') that break the rule: no referenced code, or no totalling
    // account ('T') above them. That totalling account must itself have one above it, which is how
    // the three levels are checked without reading the codes.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CT_Plano_Conta P WHERE P.Lancamento_ou_Totalizadora = 'L' AND (P.ECD_COD_CTA_REF IS NULL "
                    "OR NOT EXISTS (SELECT 1 FROM CT_Plano_Conta T WHERE T.ID_Empresa = P.ID_Empresa "
                    "AND T.ID_Conta_Contabil = P.ID_Conta_Totalizadora AND T.Lancamento_ou_Totalizadora = 'T' "
                    "AND T.ID_Conta_Totalizadora IS NOT NULL))"),
              0)
        << "each posting account sits under a second-level totalling account and has a referenced code";
    // Each select gives the company, the account and the nature it must have: 'D', 'C', or an
    // empty text where either will do. The first three do not skip nulls, so a row there without
    // an account finds no match in the chart and fails the test.
    const char *const nomeadas[] = {
        "SELECT ID_Empresa, ID_Conta_Contabil, 'D' FROM PG_Despesa",
        "SELECT ID_Empresa, ID_Conta_Contabil_Debito, 'D' FROM PG_Entrada_Saida",
        "SELECT ID_Empresa, ID_Conta_Contabil_Credito, 'C' FROM PG_Entrada_Saida",
        "SELECT ID_Empresa, ID_CContabil_Contra_Partida, '' FROM CE_Solicitacao_Movto_Estoque WHERE ID_CContabil_Contra_Partida IS NOT NULL",
        "SELECT ID_Empresa, ID_CContabil_Estoque_Sobras, '' FROM CT_Parametro WHERE ID_CContabil_Estoque_Sobras IS NOT NULL",
        "SELECT ID_Empresa, ID_CContabil_Estoque_Perdas, '' FROM CT_Parametro WHERE ID_CContabil_Estoque_Perdas IS NOT NULL",
    };
    for (const char *sql : nomeadas) {
        const OpenResult r = db.query(QString::fromUtf8(sql));
        // A source without rows would test nothing, so it counts as a failure.
        EXPECT_FALSE(r.rows.empty()) << sql;
        for (const Row &row : r.rows) {
            // Looked up by company and code together: the same code exists in both companies, and
            // an account of the other one must not satisfy the row.
            const OpenResult conta = db.query(QStringLiteral("SELECT Lancamento_ou_Totalizadora, Tipo_de_Conta_Contabil FROM CT_Plano_Conta "
                                                             "WHERE ID_Empresa = ? AND ID_Conta_Contabil = ?"),
                                              {}, {row[0], row[1]});
            ASSERT_EQ(conta.rows.size(), 1u) << sql << " " << row[1].toString().toStdString();
            EXPECT_EQ(conta.rows[0][0].toString(), QStringLiteral("L")) << row[1].toString().toStdString();
            // An empty nature means that the row accepts a debit or a credit account; the check
            // that it is a posting account has already been made.
            if (!row[2].toString().isEmpty()) {
                EXPECT_EQ(conta.rows[0][1].toString(), row[2].toString()) << row[1].toString().toStdString();
            }
        }
    }
}

// The demo tells one story: what a row names exists, and what a window requires is filled.
TEST_P(DemoTest, EveryReferenceResolvesAndEveryRequiredFieldIsFilled)
{
    createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    struct Check {
        const char *what;
        const char *sql; // the offending rows, described
    };
    // A select that returns nothing passes. NOT EXISTS also reports a row whose reference is null,
    // because a null equals no key; where a null is allowed, as for a lot's product, the select
    // says so itself. Accepted exceptions are written into the select and explained in its text.
    const Check checks[] = {
        {"balance in a warehouse that does not exist",
         "SELECT S.Serie_Lote || S.ID_Lote || ' in ' || S.ID_Almoxarifado FROM CE_Lote_Saldo S"
         " WHERE NOT EXISTS (SELECT 1 FROM PG_Almoxarifado A WHERE A.ID_Almoxarifado = S.ID_Almoxarifado)"},
        {"product balance in a warehouse that does not exist",
         "SELECT S.ID_Produto || ' in ' || S.ID_Almoxarifado FROM CE_Produto_Saldo S"
         " WHERE NOT EXISTS (SELECT 1 FROM PG_Almoxarifado A WHERE A.ID_Almoxarifado = S.ID_Almoxarifado)"},
        {"balance of a lot that does not exist",
         "SELECT S.Serie_Lote || S.ID_Lote FROM CE_Lote_Saldo S WHERE NOT EXISTS (SELECT 1 FROM CE_Lote L"
         " WHERE L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote)"},
        {"balance of a third party that does not exist",
         "SELECT S.Serie_Lote || S.ID_Lote || ' of ' || S.ID_Terceiro FROM CE_Lote_Saldo S"
         " WHERE NOT EXISTS (SELECT 1 FROM PG_Terceiro T WHERE T.ID_Terceiro = S.ID_Terceiro)"},
        {"lot of a company that does not exist",
         "SELECT L.Serie_Lote || L.ID_Lote FROM CE_Lote L WHERE NOT EXISTS (SELECT 1 FROM PG_Empresa E WHERE E.ID_Empresa = L.ID_Empresa)"},
        {"lot of a product that does not exist",
         "SELECT L.Serie_Lote || L.ID_Lote FROM CE_Lote L WHERE L.ID_Produto IS NOT NULL"
         " AND NOT EXISTS (SELECT 1 FROM CE_Produto P WHERE P.ID_Produto = L.ID_Produto)"},
        {"lot movement of a lot that does not exist",
         "SELECT M.ID_Movimento_Lote FROM CE_Movimento_Lote M WHERE NOT EXISTS (SELECT 1 FROM CE_Lote L"
         " WHERE L.ID_Empresa = M.ID_Empresa AND L.Serie_Lote = M.Serie_Lote AND L.ID_Lote = M.ID_Lote)"},
        {"lot movement without warehouse, owner, type or quantity, or naming ones that do not exist",
         "SELECT M.ID_Movimento_Lote FROM CE_Movimento_Lote M WHERE M.Qtde_Movto_Lote IS NULL"
         " OR NOT EXISTS (SELECT 1 FROM PG_Almoxarifado A WHERE A.ID_Almoxarifado = M.ID_Almoxarifado)"
         " OR NOT EXISTS (SELECT 1 FROM PG_Terceiro T WHERE T.ID_Terceiro = M.ID_Terceiro)"
         " OR NOT EXISTS (SELECT 1 FROM CE_Tipo_Movimento Y WHERE Y.ID_Tipo_Movimento = M.ID_Tipo_Movimento)"},
        {"lot with a balance and no entry quantity",
         "SELECT L.Serie_Lote || L.ID_Lote FROM CE_Lote L WHERE L.Quantidade_Lote IS NULL AND EXISTS (SELECT 1 FROM CE_Lote_Saldo S"
         " WHERE S.ID_Empresa = L.ID_Empresa AND S.Serie_Lote = L.Serie_Lote AND S.ID_Lote = L.ID_Lote AND S.Saldo_Atual_Lote > 0)"},
        {"location without a company",
         "SELECT C.ID_Localizacao FROM CE_Localizacao C WHERE NOT EXISTS (SELECT 1 FROM PG_Empresa E WHERE E.ID_Empresa = C.ID_Empresa)"},
        {"grant to a user that does not exist",
         "SELECT G.ID_Entidade FROM CA_Modulo_Menu_Entidade G WHERE NOT EXISTS (SELECT 1 FROM CA_Entidade E WHERE E.ID_Entidade = G.ID_Entidade)"},
        {"third party without the fields its register requires",
         "SELECT T.ID_Terceiro FROM PG_Terceiro T WHERE T.ID_Segmento_Mercado IS NULL OR T.Nome_Fantasia IS NULL"
         " OR T.Razao_Social IS NULL OR T.CNPJ_CPF IS NULL OR T.Tipo_de_Pessoa IS NULL OR T.Endereco IS NULL"
         " OR T.ID_Municipio IS NULL OR T.Codigo_Estado IS NULL OR T.ID_Pais IS NULL"},
        {"third party without its NF-e address (the invoice's DANFE goes to it)",
         "SELECT T.ID_Terceiro FROM PG_Terceiro T WHERE T.EMail_NFE IS NULL OR T.EMail_NFE = ''"},
        {"productive product (lot-controlled, out of the non-productive group 7) without its fiscal classification"
         " (9707 is the sales item test's product without one)",
         "SELECT P.ID_Produto FROM CE_Produto P JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto"
         " WHERE T.Controle_por_Lote = 'S' AND T.ID_Grupo_Produto <> 7 AND P.Codigo_Classif_Fiscal IS NULL AND P.ID_Produto <> 9707"},
        {"expedition order without its creator or date",
         "SELECT E.ID_Expedicao FROM PR_Expedicao E WHERE E.ID_Resp_Inclusao IS NULL OR E.Data_Inclusao IS NULL"},
        {"unloading of invoices let out of the gate without its two weighings, its exit or its truck's plate",
         "SELECT G.ID_PT_Entrada_Saida FROM PT_Entrada_Saida G LEFT JOIN PG_Caminhao C ON C.ID_Caminhao = G.ID_Caminhao"
         " WHERE G.Processo_de_Entrada_ou_Saida = 'E' AND G.ID_Status_PT_Entrada_Saida = 4"
         " AND EXISTS (SELECT 1 FROM PT_Entrada_Saida_Item I WHERE I.ID_PT_Entrada_Saida = G.ID_PT_Entrada_Saida)"
         " AND (G.Processo_Entrada_Peso_01 IS NULL"
         " OR G.Processo_Entrada_Peso_02 IS NULL OR G.Data_Saida IS NULL OR C.Placa IS NULL OR C.Placa = '')"},
        {"NF-e authorised without its authorisation protocol or the authority's event",
         "SELECT N.ID_Nota_Fiscal FROM FA_Nota_Fiscal N WHERE N.NFE_Retorno_Codigo_Status = '100' AND (N.NFE_Numero_Protocolo_Autoriz IS NULL"
         " OR NOT EXISTS (SELECT 1 FROM FA_Nota_Fiscal_NFe_Evento V WHERE V.ID_Serie = N.ID_Serie AND V.ID_Nota_Fiscal = N.ID_Nota_Fiscal"
         " AND V.Tipo_Evento = '110100'))"},
        {"lot reservation of a delivery that does not exist (order 1's are the stock windows' reserved lots, of no order yet)",
         "SELECT R.ID_Pedido_Venda || '/' || R.ID_Pedido_Venda_Item || ' ' || R.Serie_Lote || R.ID_Lote FROM VD_Pedido_Item_Entrega_Reserva R"
         " WHERE R.ID_Pedido_Venda <> 1 AND NOT EXISTS (SELECT 1 FROM VD_Pedido_Item_Entrega E WHERE E.ID_Pedido_Venda = R.ID_Pedido_Venda"
         " AND E.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item AND E.Data_Entrega_Item_PV = R.Data_Entrega_Item_PV)"},
        {"third party of a company that does not exist",
         "SELECT T.ID_Terceiro FROM PG_Terceiro T WHERE NOT EXISTS (SELECT 1 FROM PG_Empresa E WHERE E.ID_Empresa = T.ID_Empresa)"},
        {"production order without its lot position, unit, status or responsible",
         "SELECT O.ID_Ordem_Producao FROM PR_Ordem_Producao O WHERE O.ID_Ordem_Producao BETWEEN 12300 AND 12399 AND (O.Codigo_Unidade IS NULL"
         " OR O.Qtde_Produto_Lote_Inicial IS NULL OR O.Data_Ordem_Producao IS NULL"
         " OR NOT EXISTS (SELECT 1 FROM CE_Lote_Saldo S WHERE S.ID_Empresa = O.ID_Empresa AND S.Serie_Lote = O.Serie_Lote_Inicial"
         " AND S.ID_Lote = O.ID_Lote_Inicial AND S.ID_Almoxarifado = O.ID_Almoxarifado_Inicial AND S.ID_Terceiro = O.ID_Terceiro_Inicial)"
         " OR NOT EXISTS (SELECT 1 FROM PR_Status_Ordem_Producao T WHERE T.ID_Status_Ordem_Producao = O.ID_Status_Ordem_Producao)"
         " OR NOT EXISTS (SELECT 1 FROM CA_Entidade E WHERE E.ID_Entidade = O.ID_Resp_Ordem_Producao))"},
    };
    // Collects the first column of each offending row, so a failure lists them together. A row
    // whose description comes out empty still adds an entry and still fails the check.
    for (const Check &c : checks) {
        QStringList rows;
        for (const Row &r : core->database().query(QString::fromUtf8(c.sql)).rows)
            rows << r[0].toString();
        EXPECT_TRUE(rows.isEmpty()) << c.what << ": " << rows.join(QStringLiteral(", ")).toStdString();
    }
    // A cutting plan that names its measures ("TIRAS 1,50 X 600") produces a product of them, not
    // the coil it cuts.
    static const QRegularExpression medidas(QStringLiteral("(\\d+,\\d+) X (\\d+(?:,\\d+)?)"));
    QStringList planos;
    for (const Row &r : core->database()
                            .query(QStringLiteral("SELECT I.ID_Ordem_Producao || '/' || I.ID_Ordem_Producao_Proc || '/' || I.ID_Ordem_Producao_Proc_Item,"
                                                  " I.Descricao_Plano_Corte, P.Espessura, P.Largura FROM PR_Ordem_Producao_Proc_Item I"
                                                  " JOIN CE_Produto P ON P.ID_Produto = I.ID_Produto_Filho"))
                            .rows) {
        // In "TIRAS 1,50 X 600" the captures are "1,50" and "600". The comma becomes a point, and
        // both are compared as numbers with the product's thickness and width, so 1.50 equals a
        // stored 1.5. A description without measures does not match and is passed over.
        const QRegularExpressionMatch m = medidas.match(r[1].toString());
        if (m.hasMatch()
            && (Decimal::fromString(m.captured(1).replace(QLatin1Char(','), QLatin1Char('.'))) != Decimal::fromString(r[2].toString())
                || Decimal::fromString(m.captured(2).replace(QLatin1Char(','), QLatin1Char('.'))) != Decimal::fromString(r[3].toString())))
            planos << r[0].toString() + QStringLiteral(" '") + r[1].toString() + QLatin1Char('\'');
    }
    EXPECT_TRUE(planos.isEmpty()) << "cutting plans whose product is not of their measures: " << planos.join(QStringLiteral(", ")).toStdString();
    // In every warehouse and owner a lot's movements add up to its balance (summed exactly here).
    QStringList desencontrados;
    for (const Row &saldo : core->database().query(QStringLiteral(
             "SELECT S.ID_Empresa, S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote FROM CE_Lote_Saldo S")).rows) {
        // Starts at zero for each balance, so a balance without movements must itself be zero.
        Decimal soma;
        // The five values are the full key of a balance. Leaving out the warehouse or the owner
        // would mix the movements of several balances of the same lot.
        for (const Row &m : core->database()
                                .query(QStringLiteral("SELECT Qtde_Movto_Lote FROM CE_Movimento_Lote WHERE ID_Empresa = ? AND Serie_Lote = ?"
                                                      " AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                                       {}, {saldo[0], saldo[1], saldo[2], saldo[3], saldo[4]})
                                .rows)
            if (!m[0].isNull())
                soma += Decimal::fromString(m[0].toString());
        // An exact comparison of decimals: binary floating point could leave a tiny remainder
        // after many additions and report a difference that is not there.
        if (soma != Decimal::fromString(saldo[5].toString()))
            desencontrados << saldo[1].toString() + saldo[2].toString() + QStringLiteral(" in ") + saldo[3].toString();
    }
    EXPECT_TRUE(desencontrados.isEmpty()) << "movements that do not add up to the balance: "
                                          << desencontrados.join(QStringLiteral(", ")).toStdString();
    // Lot A001001: the tree's 12,450 TON in raw material is its receipt.
    const OpenResult receipt = core->database().query(QStringLiteral(
        "SELECT M.ID_Almoxarifado, M.ID_Terceiro, M.ID_Tipo_Movimento, M.Qtde_Movto_Lote, L.Quantidade_Lote FROM CE_Movimento_Lote M"
        " JOIN CE_Lote L ON L.ID_Empresa = M.ID_Empresa AND L.Serie_Lote = M.Serie_Lote AND L.ID_Lote = M.ID_Lote"
        " WHERE M.ID_Empresa = 1 AND M.Serie_Lote = 'A' AND M.ID_Lote = 1001"));
    // Exactly one movement: the receipt alone must account for the lot's quantity.
    ASSERT_EQ(receipt.rows.size(), 1u);
    EXPECT_EQ(receipt.rows[0][0].toInt(), 1);
    EXPECT_EQ(receipt.rows[0][1].toInt(), 3001);
    EXPECT_EQ(receipt.rows[0][2].toInt(), 1);
    // 12,450 with a decimal comma is 12.45. The movement and the entry quantity of the lot must
    // both say so.
    EXPECT_EQ(Decimal::fromString(receipt.rows[0][3].toString()), Decimal::fromString(u"12.45"));
    EXPECT_EQ(Decimal::fromString(receipt.rows[0][4].toString()), Decimal::fromString(u"12.45"));
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT Nome_Almoxarifado FROM PG_Almoxarifado WHERE ID_Almoxarifado = 10"))
                  .rows.at(0).at(0).toString(),
              QStringLiteral("Material de Terceiros"));
}

// SQLite keeps a date as the text the server writes for one, "YYYY-MM-DD HH:MM:SS": a demo day
// written without its time would not equal the same day a window sends (a reservation of
// '2025-12-15' is not found for its delivery of 15/12/2025). PostgreSQL keeps dates as dates.
TEST_P(DemoTest, EveryDemoDateIsStoredAsTheServerStoresADate)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    Database &db = core->database();
    // The check reads text columns and sqlite_master, so on PostgreSQL the test ends here, after
    // making sure that the demo is created.
    if (db.backend() != sql::Backend::SQLite)
        return;
    const auto q = [&](const QString &name) { return sql::quoteIdentifier(name, db.backend()); };
    QStringList outros;
    int datas = 0;
    // The tables and their date columns are taken from the database itself, so a table added to
    // the schema is covered without a change here.
    for (const Row &t : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")).rows) {
        const QString table = t[0].toString();
        for (const TableColumn &c : db.tableColumns(table)) {
            if (c.type != FieldType::Date && c.type != FieldType::DateTime)
                continue;
            ++datas;
            // In LIKE an underscore stands for any one character, so this checks the length and
            // the separators and not whether the digits form a valid date. '2025-12-15' has 10
            // characters and is reported.
            const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL AND (length(%1) <> 19 OR %1 NOT LIKE '____-__-__ __:__:__')")
                                    .arg(q(c.name), q(table));
            for (const Row &r : db.query(sql).rows)
                outros << table + QLatin1Char('.') + c.name + QStringLiteral(" '") + r[0].toString() + QLatin1Char('\'');
        }
    }
    // Makes sure that the column types were recognised; if no column counted as a date, the list
    // would be empty and the test would pass for nothing.
    EXPECT_GT(datas, 100);
    EXPECT_TRUE(outros.isEmpty()) << outros.join(QStringLiteral(", ")).toStdString();
}

// Every reference the schema files declare, in every demo row that fills its columns, names a
// row that exists (texts compared as the server compares codes: without case or trailing blanks).
TEST_P(DemoTest, EveryDeclaredReferenceOfTheDemoRowsResolves)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    Database &db = core->database();
    const auto q = [&](const QString &name) { return sql::quoteIdentifier(name, db.backend()); };
    QStringList dangling;
    // Builds one query per declared reference, with C as the referring table and P as the referred
    // one. It selects the rows of C that fill the columns of the reference and have no partner in
    // P.
    for (const DeclaredReference &r : schemaReferences().references) {
        QStringList shown, filled, same;
        const std::vector<TableColumn> columns = db.tableColumns(r.table);
        for (qsizetype i = 0; i < r.columns.size(); ++i) {
            const QString c = QStringLiteral("C.") + q(r.columns[i]), p = QStringLiteral("P.") + q(r.referredColumns[i]);
            shown << c;
            // A reference of several columns counts when they are all filled: (1, null) names no
            // row and is not looked up.
            filled << c + QStringLiteral(" IS NOT NULL");
            // Whether a pair is compared as text is decided by the type of the referring column.
            bool text = false;
            for (const TableColumn &col : columns)
                text = text || (col.name.compare(r.columns[i], Qt::CaseInsensitive) == 0 && textual(col));
            // For texts both sides lose their trailing blanks, and SQLite is given the collation
            // VX_CI to ignore case, so 'z275 ' finds 'Z275'. Other types are compared as they are.
            same << (!text ? p + QStringLiteral(" = ") + c
                           : QStringLiteral("RTRIM(%1)%3 = RTRIM(%2)").arg(p, c, postgres() ? QString() : QStringLiteral(" COLLATE VX_CI")));
        }
        // DISTINCT reports a missing value once, however many rows name it.
        const OpenResult rows = db.query(QStringLiteral("SELECT DISTINCT %1 FROM %2 C WHERE %3 AND NOT EXISTS (SELECT 1 FROM %4 P WHERE %5)")
                                             .arg(shown.join(QStringLiteral(", ")), q(r.table), filled.join(QStringLiteral(" AND ")), q(r.referred),
                                                  same.join(QStringLiteral(" AND "))));
        for (const Row &row : rows.rows) {
            QStringList values;
            for (const Value &v : row)
                values << v.toString();
            // Reads like "Table(Company,Code) = 1,X -> Referred", which is enough to find the row
            // in the demo.
            dangling << QStringLiteral("%1(%2) = %3 -> %4").arg(r.table, r.columns.join(u','), values.join(u','), r.referred);
        }
    }
    EXPECT_TRUE(dangling.isEmpty()) << dangling.size() << " demo rows name what does not exist:\n"
                                    << dangling.join(u'\n').toStdString();
}

// The demo user holds the menu items of the landed windows: what they write, he may.
TEST_P(DemoTest, TheDemoUserHoldsTheRightsOfTheLandedWindows)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    InProcessConnection demo(*core);
    {
        // The session is opened straight on the database, so the core's mutex is held for it; the
        // block ends before the first request. The numbers are the user and the company, both 1.
        std::lock_guard lock(core->mutex());
        demo.setSessionCredential(sessions::open(core->database(), 1, 1, Value(), databaseNow(core->database())));
    }
    // Asks for the lowest third party of company 1 instead of fixing a key, so the test survives a
    // change of the demo's keys.
    const qint64 terceiro = core->database().query(QStringLiteral("SELECT MIN(ID_Terceiro) FROM PG_Terceiro WHERE ID_Empresa = 1")).rows.at(0).at(0).toInt();
    EXPECT_TRUE(demo.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                   QStringLiteral("<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>%1</id_terceiro>"
                                                  "<id_resp_ultima_modificacao>1</id_resp_ultima_modificacao>"
                                                  "</atualizar_responsavel_ultima_alteracao_terceiro>")
                                       .arg(terceiro))
                    .contains(QStringLiteral("<ok>S</ok>")));
    // Goes through the connection and not through the core, so the rights of the session are
    // applied. A missing right arrives as a thrown ConnectionError, as the last check of this test
    // expects, while the errors of the result speak of single rows.
    const ApplyResult saved = demo.apply({QStringLiteral("Geral"), QStringLiteral("dspPG_Terceiro"), 0,
                                          {{DeltaAction::Update, {{QStringLiteral("ID_Terceiro"), Value(terceiro)}},
                                            {{QStringLiteral("Observacao_de_Credito"), Value("ok")}}}}});
    EXPECT_TRUE(saved.errors.empty());
    // What no landed window writes stays closed, for him too.
    EXPECT_THROW(demo.apply({QStringLiteral("Geral"), QStringLiteral("dspCO_Destinatario_Aprovacao_Pedido"), 0,
                             {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(qint64(1))}, {QStringLiteral("ID_Entidade"), Value(qint64(1))}}}}}),
                 ConnectionError);
}

namespace {

// The refusal for a table that needs a right the user lacks. It is compared in full, so another
// error is not mistaken for it.
const QString ReaderNoRight = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");

// A user of the demo allowed into the companies given, holding there the menu items and the
// behaviours given ("*": all of them), logged into the first company.
std::unique_ptr<InProcessConnection> demoReader(ServerCore &core, qint64 id, const QList<qint64> &companies, bool allMenus,
                                              const QString &behaviours)
{
    // Held to the end of the function, since the inserts and the opening of the session use the
    // database directly.
    std::lock_guard lock(core.mutex());
    Database &db = core.database();
    db.execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (?, ?, ?, 'S')"),
               {Value(id), Value(QStringLiteral("Usuário %1").arg(id)), Value(QStringLiteral("usuario%1").arg(id))});
    // Rights are kept per company, so the grants are repeated for each one in the list. A user
    // with company 2 alone holds nothing in company 1.
    for (qint64 company : companies) {
        db.execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (?, ?, 'S')"),
                   {Value(company), Value(id)});
        if (allMenus)
            db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                      "SELECT ?, ?, ID_Menu, 'S' FROM CA_Menu"),
                       {Value(company), Value(id)});
        // The text is placed in the WHERE over CA_Comportamento: "1 = 1" grants all behaviours,
        // and an empty text grants none.
        if (!behaviours.isEmpty())
            db.execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                      "SELECT ?, ?, ID_Comportamento, 'S' FROM CA_Comportamento WHERE %1")
                           .arg(behaviours),
                       {Value(company), Value(id)});
    }
    auto c = std::make_unique<InProcessConnection>(core);
    // The session belongs to the first company of the list, which therefore must not be empty.
    c->setSessionCredential(sessions::open(db, id, companies.first(), Value(), databaseNow(db)));
    return c;
}

// Sends a select through the generic command as a client does. The SQL is escaped because it
// travels inside XML, where a "<" in a condition would break the request.
QString readerSelect(AppServerConnection &c, const QString &sql)
{
    return c.executeMethod(QStringLiteral("Executar_Geral_COM"),
                           QStringLiteral("<select_generico><sentenca_sql>%1</sentenca_sql></select_generico>").arg(sql.toHtmlEscaped()));
}

// The first column of the first row a client select gives through the generic select.
qint64 readerCount(AppServerConnection &c, const QString &sql)
{
    const QString reply = readerSelect(c, sql);
    // Takes the number in the first field of the first item, whatever the field is called:
    // "<item><n>12</n>" gives 12. A reply without such a number counts as 0.
    static const QRegularExpression value(QStringLiteral("<item><[^>]+>(-?\\d+)<"));
    const QRegularExpressionMatch m = value.match(reply);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// Turns the outcome of a request into a text that can be compared: the refusal's message, or
// "admitted" when the request goes through. Exceptions of other types are not caught and fail the
// test.
QString readerRefusal(const std::function<void()> &request)
{
    try {
        request();
    } catch (const ConnectionError &e) {
        return e.message();
    }
    return QStringLiteral("admitted");
}

// A table as a client select names it (the warehouse's with its owner).
QString clientTableName(const QString &table)
{
    // Puts the owner dbo between the database and the table, taking everything after the first
    // point as the table. Other names are returned unchanged.
    return table.startsWith(QLatin1String("Vandrelux_DW.")) ? QStringLiteral("Vandrelux_DW.dbo.") + table.section(u'.', 1) : table;
}

// Tells a table with its own company column from one whose company is found through another row;
// the leak test below counts the two in different ways.
bool readerHasCompany(Database &db, const QString &table)
{
    for (const TableColumn &c : db.tableColumns(table))
        if (c.name.compare(QLatin1String("ID_Empresa"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// A user who may enter no company but the branch reads none of the head office's business
// rows, whatever the menus and behaviours held there: every business table with a company, and
// every one whose row belongs to a company's row, shows only the branch's. The one exception is
// the named one the demo meets: the invoices and receipts of the branch's partner company (its
// ID_Empresa_51), the head office, which the branch's invoice window, searches and numbering read.
TEST_P(DemoTest, ACompanyTwoUser_ReadsNoCompanyOneBusinessRow)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    Database &db = core->database();
    const auto raw = [&](const QString &sql) { return db.query(sql).rows.at(0).at(0).toInt(); };
    // Company 1 must have invoices and orders in the first place, otherwise reading none of them
    // would prove nothing.
    ASSERT_GT(raw(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Empresa = 1")), 0);
    ASSERT_GT(raw(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido WHERE ID_Empresa = 1")), 0);
    ASSERT_EQ(raw(QStringLiteral("SELECT COUNT(*) FROM PG_Parametro WHERE ID_Empresa = 2 AND ID_Empresa_51 = 1")), 1);
    // User 90 gets all menus and all behaviours, but in company 2 alone. What stays hidden is then
    // hidden because of the company and not for want of a right.
    const auto filial = demoReader(*core, 90, {2}, true, QStringLiteral("1 = 1"));
    // Joins the partner flags of the rule with those of the table that holds its company. The
    // items of an invoice thereby follow the invoice: if the partner's invoices may be read, so
    // may their rows.
    const auto partnerOf = [](const ReadRule &rule) {
        int partners = rule.partners;
        for (const ReadRule &parent : readRules())
            if (parent.table == rule.companyTable)
                partners |= parent.partners;
        return partners;
    };
    QStringList leaks;
    int checked = 0;
    for (const ReadRule &rule : readRules()) {
        // The other kinds of rule do not depend on the company, so they have no rows to hide here.
        if (rule.need != RightRule::Need::Grant && rule.need != RightRule::Need::OwnUser)
            continue;
        const QString t = clientTableName(rule.table);
        // The companies the rows may be of: the branch, and its partner where the table says so.
        const QString kept = (partnerOf(rule) & ReadRule::SessionPair) ? QStringLiteral("1, 2") : QStringLiteral("2");
        // With a company column of its own the table is asked directly, through the user's
        // connection, for rows outside the companies kept. The answer must be zero.
        if (rule.companyTable.isEmpty() && readerHasCompany(db, rule.table)) {
            const qint64 others = readerCount(*filial, QStringLiteral("Select Count(*) From %1 Where ID_Empresa Not In (%2)").arg(t, kept));
            if (others != 0)
                leaks << QStringLiteral("%1: %2 rows of other companies").arg(t).arg(others);
            ++checked;
        } else if (!rule.companyTable.isEmpty()) {
            // The rows whose own row is of no other company, counted by the server itself.
            QStringList match;
            // Pairs the columns that lead from the row (C) to the one holding its company (P);
            // they carry the same names in both tables.
            for (const QString &k : rule.companyKey)
                match << QStringLiteral("P.%1 = C.%1").arg(sql::quoteIdentifier(k, db.backend()));
            // The yardstick is counted without the user's limits. A row drops out when its parent
            // belongs to another company; one whose parent is missing stays in the count.
            const qint64 own = raw(QStringLiteral("SELECT COUNT(*) FROM %1 C WHERE NOT EXISTS (SELECT 1 FROM %2 P WHERE %3 AND P.id_empresa NOT IN (%4))")
                                       .arg(db.tableName(t).isEmpty() ? sql::quoteIdentifier(t, db.backend()) : db.tableName(t),
                                            db.tableName(rule.companyTable), match.join(QStringLiteral(" AND ")), kept));
            const qint64 seen = readerCount(*filial, QStringLiteral("Select Count(*) From %1").arg(t));
            // The counts must be equal, so the test fails when the user sees too much and also
            // when rows he may read are hidden from him.
            if (seen != own)
                leaks << QStringLiteral("%1: %2 rows seen, %3 not of another company").arg(t).arg(seen).arg(own);
            ++checked;
        }
    }
    // Ensures that the rules were really walked: a filter that let almost none through would leave
    // the list of leaks empty as well.
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(leaks.isEmpty()) << leaks.join(u'\n').toStdString();
    // The head office's orders, customers, lots and users' rights: none, in a join or a provider open neither.
    for (const char *table : {"VD_Pedido", "PG_Terceiro", "CE_Lote", "CA_Entidade_Comportamento", "FI_Titulo"})
        EXPECT_EQ(readerCount(*filial, QStringLiteral("Select Count(*) From %1 Where ID_Empresa = 1").arg(QLatin1String(table))), 0) << table;
    // The condition names the joined table too, so a third party of company 1 reached through an
    // order of company 2 would also be counted.
    EXPECT_EQ(readerCount(*filial, QStringLiteral("Select Count(*) From VD_Pedido P Left Join PG_Terceiro T On T.ID_Terceiro = P.ID_Terceiro "
                                                  "Where P.ID_Empresa = 1 Or T.ID_Empresa = 1")),
              0);
    // The same question through a provider open, which gives an empty result instead of a refusal:
    // the user holds the right, but no such row is his to see.
    EXPECT_TRUE(filial->open(QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido"),
                             QStringLiteral("Select * From VD_Pedido Where ID_Empresa = 1")).rows.empty());
    // The partner's invoices, every one of them.
    EXPECT_EQ(readerCount(*filial, QStringLiteral("Select Count(*) From FA_Nota_Fiscal Where ID_Empresa = 1")),
              raw(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Empresa = 1")));
}

// A provider open whose table's rows are kept (a user of the head office alone) gives the same
// field list as the table itself, keys and writable columns included, and its rows apply back.
TEST_P(DemoTest, AKeptProviderOpen_KeepsItsFieldsAndApplies)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    // User 93 has all the menus of company 1 and no behaviour, and is not allowed into company 2.
    // His reads are therefore limited to one company, which is the case under test.
    const auto matriz = demoReader(*core, 93, {1}, true, QString());
    const QString sql = QStringLiteral("Select * From PT_Visita Where ID_Visita = 14801");
    // The same select twice: through the user's connection, where the rows are limited, and on the
    // core itself, which gives the field list to compare with.
    const OpenResult kept = matriz->open(QStringLiteral("SPT"), QStringLiteral("dspPT_Visita"), sql);
    const OpenResult whole = core->open(QStringLiteral("SPT"), QStringLiteral("dspPT_Visita"), sql, {});
    ASSERT_EQ(kept.rows.size(), 1u);
    EXPECT_EQ(kept.fields, whole.fields);
    // Finds a field by its exact name. The name must exist, because the result of the search is
    // used without a check.
    const auto field = [&](const char *name) {
        return *std::find_if(kept.fields.begin(), kept.fields.end(), [&](const FieldDef &f) { return f.name == QLatin1String(name); });
    };
    // A client needs these two marks to save a row: the key tells it which row to name, and a
    // field marked read-only could not be changed.
    EXPECT_TRUE(field("ID_Visita").key);
    EXPECT_FALSE(field("Data_Saida").readOnly);
    const ApplyResult saved = matriz->apply({QStringLiteral("SPT"), QStringLiteral("dspPT_Visita"), 0,
                                             {{DeltaAction::Update, {{QStringLiteral("ID_Visita"), Value(14801)}},
                                               {{QStringLiteral("Data_Saida"), Value("2026-12-17 10:00:00")}}}}});
    EXPECT_TRUE(saved.errors.empty());
    // Reads the row back on the server, since an empty error list alone does not show that the
    // value was stored.
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT COUNT(*) FROM PT_Visita WHERE ID_Visita = 14801 AND Data_Saida IS NOT NULL"))
                  .rows.at(0).at(0).toInt(),
              1);
}

// A user without any right reads no business table, through the generic select and through a
// provider open alike, and of the users and their rights only his own rows; the code tables he reads.
TEST_P(DemoTest, AUserWithoutRights_ReadsNoBusinessTable)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    // User 92 may enter company 1 but has no menu and no behaviour there.
    const auto semDireitos = demoReader(*core, 92, {1}, false, QString());
    QStringList wrong;
    for (const ReadRule &rule : readRules()) {
        const QString sql = QStringLiteral("Select Count(*) From %1").arg(clientTableName(rule.table));
        const QString viaSelect = readerRefusal([&] { readerSelect(*semDireitos, sql); });
        // The provider is the same in each round while the select names the table under test. The
        // right must therefore be judged by the tables in the SQL and not by the provider's name.
        const QString viaOpen = readerRefusal([&] { semDireitos->open(QStringLiteral("Geral"), QStringLiteral("dspCA_Parametro"), sql); });
        switch (rule.need) {
        case RightRule::Need::Grant:
            // Both ways in must refuse, and with the same text.
            if (viaSelect != ReaderNoRight || viaOpen != ReaderNoRight)
                wrong << QStringLiteral("%1: %2 / %3").arg(rule.table, viaSelect, viaOpen);
            break;
        // The read is admitted but cut to his own rows. User 92 has one row as a user and one for
        // the single company he may enter; having been granted nothing, he has none in the other
        // tables of this kind.
        case RightRule::Need::OwnUser: {
            const qint64 seen = readerCount(*semDireitos, sql);
            const qint64 own = rule.table == QLatin1String("CA_Entidade") || rule.table == QLatin1String("CA_Entidade_Empresa") ? 1 : 0;
            if (viaOpen != QLatin1String("admitted") || seen != own)
                wrong << QStringLiteral("%1: %2 rows, %3").arg(rule.table).arg(seen).arg(viaOpen);
            break;
        }
        // Tables open to whoever is logged in, such as the code tables: both ways must let him
        // through.
        case RightRule::Need::AnySession:
            if (viaSelect != QLatin1String("admitted") || viaOpen != QLatin1String("admitted"))
                wrong << QStringLiteral("%1: %2 / %3").arg(rule.table, viaSelect, viaOpen);
            break;
        // The remaining kinds must be refused both ways; their message is left open.
        default:
            if (viaSelect == QLatin1String("admitted") || viaOpen == QLatin1String("admitted"))
                wrong << QStringLiteral("%1 read").arg(rule.table);
            break;
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    // A business table behind a code table, in a sub-select, an Exists or a join, is refused as well.
    for (const char *sql : {"Select Count(*) From PG_Unidade Where Exists (Select 1 From FI_Titulo)",
                            "Select (Select Max(Limite_de_Credito) From PG_Terceiro) From PG_Pais",
                            "Select U.Codigo_Unidade From PG_Unidade U Left Join VD_Pedido P On P.ID_Empresa = U.ID_Empresa"})
        EXPECT_EQ(readerRefusal([&] { readerSelect(*semDireitos, QString::fromUtf8(sql)); }), ReaderNoRight) << sql;
}

// The demo's account balances are those its finalised movements post: one row per date of the
// Banco do Brasil current account, chained, and the account's balance the last of them.
TEST_P(DemoTest, DemoAccountBalances_ChainTheFinalisedMovements)
{
    ASSERT_TRUE(createDemo(*core, QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0")).created);
    Database &db = core->database();
    QStringList linhas;
    // The amounts are read in hundredths as whole numbers, so both backends give the same text:
    // 5000.00 appears as 500000.
    for (const Row &r : db.query(QStringLiteral("SELECT Data, CAST(Saldo_Anterior * 100 AS INTEGER), CAST(Saldo_na_Data * 100 AS INTEGER)"
                                                " FROM FI_Conta_Saldo WHERE ID_Empresa = 1 AND ID_Conta = 50 ORDER BY Data"))
                            .rows)
        linhas << QStringLiteral("%1 %2 %3").arg(r[0].toString().left(10), r[1].toString(), r[2].toString());
    // Each line starts with the amount the one before ended with: 500000 - 35000 = 465000, then -
    // 4550 = 460450, then + 120000 = 580450. A movement posted twice or left out would break the
    // chain from its date on.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("2026-11-10 0 500000"), QStringLiteral("2026-11-25 500000 465000"),
                                   QStringLiteral("2026-12-05 465000 460450"), QStringLiteral("2026-12-12 460450 580450")}));
    // The balance kept in the account must equal the last line above, 580450; the two are stored
    // separately and could drift apart.
    EXPECT_EQ(db.query(QStringLiteral("SELECT CAST(Saldo_Atual * 100 AS INTEGER) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 50")).rows.at(0).at(0).toInt(),
              580450);
    EXPECT_EQ(db.query(QStringLiteral("SELECT COUNT(*) FROM FI_Conta_Saldo WHERE ID_Empresa = 1 AND ID_Conta = 54")).rows.at(0).at(0).toInt(), 0)
        << "the open movement posts nothing";
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

namespace {

// The key types that take a number in testRow; a key of another type gets a text or the general
// value of its type.
bool whole(const TableColumn &c)
{
    return c.type == FieldType::SmallInt || c.type == FieldType::Integer || c.type == FieldType::LargeInt || c.type == FieldType::AutoInc;
}

// Compares without case, since the schema files and the backend may spell a column differently.
// Gives -1 when the name is absent.
qsizetype indexOfName(const QStringList &names, const QString &name)
{
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A row of the table with its key and required columns filled (whole numbers of the key `key`,
// its texts `text`), the `given` columns holding `values`.
NamedValues testRow(Database &db, const QString &table, qint64 key, const QString &text, const QStringList &given = {},
                    const std::vector<Value> &values = {})
{
    NamedValues row;
    for (const TableColumn &c : db.tableColumns(table)) {
        // The order of the choices matters. A given value wins even for a key column, because a
        // referring column may be part of the key; next come the key and then the required
        // columns. Nullable columns are left out, so the row refers to nothing by accident. The
        // lists given and values run in parallel and must have the same length.
        if (const qsizetype at = indexOfName(given, c.name); at >= 0)
            row.emplace_back(c.name, values[size_t(at)]);
        else if (c.primaryKey)
            row.emplace_back(c.name, whole(c) ? Value(key) : textual(c) ? Value(text) : anyValue(c));
        else if (c.notNull)
            row.emplace_back(c.name, anyValue(c));
    }
    return row;
}

// Picks the key columns out of the row, in the order of the table's columns. A table without a
// primary key gives an empty list, which the callers check for.
NamedValues keyOf(Database &db, const QString &table, const NamedValues &row)
{
    NamedValues key;
    for (const TableColumn &c : db.tableColumns(table))
        if (c.primaryKey)
            for (const auto &[name, v] : row)
                if (name.compare(c.name, Qt::CaseInsensitive) == 0)
                    key.emplace_back(name, v);
    return key;
}

// Writes one "column = ?" per key column and appends the values to args in the same order. The
// list is not cleared, so a caller starts with an empty one, and an empty key would give an empty
// condition.
QString whereOf(Database &db, const NamedValues &key, std::vector<Value> &args)
{
    QStringList terms;
    for (const auto &[name, v] : key) {
        terms << sql::quoteIdentifier(name, db.backend()) + QStringLiteral(" = ?");
        args.push_back(v);
    }
    return terms.join(QStringLiteral(" AND "));
}

// Inserts straight into the database, past the apply and its checks. Names are quoted and values
// bound, so the row is stored exactly as testRow built it.
void insertRow(Database &db, const QString &table, const NamedValues &row)
{
    QStringList names, marks;
    std::vector<Value> values;
    for (const auto &[name, v] : row) {
        names << sql::quoteIdentifier(name, db.backend());
        marks << QStringLiteral("?");
        values.push_back(v);
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(db.tableName(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values);
}

// Says whether the row with this key is still there: 1 or 0 for a full primary key.
qint64 rowsWith(Database &db, const QString &table, const NamedValues &key)
{
    std::vector<Value> args;
    const QString where = whereOf(db, key, args);
    return db.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(db.tableName(table), where), {}, args).rows.at(0).at(0).toInt();
}

// A core on the bare schema, without the demo, so the rows that refer to one another are those the
// test inserts. The deletes go through the core without a session, which leaves the rights out of
// the picture.
class ReferenceTest : public BackendTest {
protected:
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        core = std::make_unique<ServerCore>(std::move(db));
    }

    // Deletes the row through the apply, as a register does; the server's refusals.
    QStringList applyDelete(const QString &table, const NamedValues &key)
    {
        // The provider's name is "dsp" and the table's name. No error is tolerated, so a refused
        // delete leaves the row in place and its message in the result.
        const ApplyResult r = core->apply({QStringLiteral("Geral"), QStringLiteral("dsp") + table, 0, {{DeltaAction::Delete, key, {}}}});
        QStringList out;
        for (const ApplyError &e : r.errors)
            out << e.message;
        return out;
    }

    std::unique_ptr<ServerCore> core;
};

} // namespace

// Walks every reference the schema files declare: a row some other row refers to is not deleted
// (the refusal names the referring rows' table), the same row is once nothing refers to it, and
// a cascading reference's rows go with their row.
TEST_P(ReferenceTest, EveryDeclaredReference_RefusesTheDeleteOfAReferredRow_AndAllowsItOnceUnreferred)
{
    Database &db = core->database();
    const std::vector<DeclaredReference> &declared = schemaReferences().references;
    // Keeps the walk from passing on a list that was read short.
    ASSERT_GT(declared.size(), 600u);
    int cascades = 0;
    for (const DeclaredReference &r : declared) {
        SCOPED_TRACE((r.table + u'(' + r.columns.join(u',') + QStringLiteral(") -> ") + r.referred + QStringLiteral(" in ") + r.file).toStdString());
        // The referred row holds 32101 or "Q" in its referred columns; the referring row is keyed 32102 or "R".
        std::vector<Value> referred;
        // Filled in the order of the referred columns, which is also the order of the referring
        // ones. The same list can therefore serve both rows, and the child names exactly this
        // parent.
        for (const QString &c : r.referredColumns)
            for (const TableColumn &col : db.tableColumns(r.referred))
                if (col.name.compare(c, Qt::CaseInsensitive) == 0)
                    referred.push_back(textual(col) ? Value(QStringLiteral("Q")) : Value(qint64(32101)));
        // The keys differ on purpose: where a table refers to itself, parent and child must be two
        // separate rows, 32101 and 32102.
        const NamedValues parent = testRow(db, r.referred, 32101, QStringLiteral("Q"), r.referredColumns, referred);
        const NamedValues child = testRow(db, r.table, 32102, QStringLiteral("R"), r.columns, referred);
        // The parent goes in first, as the child refers to it.
        ASSERT_NO_THROW(insertRow(db, r.referred, parent));
        ASSERT_NO_THROW(insertRow(db, r.table, child));
        const NamedValues parentKey = keyOf(db, r.referred, parent), childKey = keyOf(db, r.table, child);
        ASSERT_FALSE(parentKey.empty());
        ASSERT_FALSE(childKey.empty());
        // A cascading reference does not refuse: one delete removes both rows, and the later steps
        // do not apply.
        if (r.cascade) {
            ++cascades;
            EXPECT_EQ(applyDelete(r.referred, parentKey), QStringList());
            EXPECT_EQ(rowsWith(db, r.table, childKey), 0) << "the referring row goes with its row";
            EXPECT_EQ(rowsWith(db, r.referred, parentKey), 0);
            continue;
        }
        const QString name = core->references().nameOf(r.table);
        // The message shows the last referred value. For a key of company and code that is the
        // code, the part a user knows.
        EXPECT_EQ(applyDelete(r.referred, parentKey),
                  QStringList(QStringLiteral("O código %1 está sendo utilizado em %2 e não pode ser excluído.").arg(referred.back().toString(), name)));
        EXPECT_EQ(rowsWith(db, r.referred, parentKey), 1);
        std::vector<Value> args;
        db.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(db.tableName(r.table), whereOf(db, childKey, args)), args);
        // With the child gone the same delete must pass. This also leaves both tables as they
        // were, which matters because the next reference uses the same keys again.
        EXPECT_EQ(applyDelete(r.referred, parentKey), QStringList());
        EXPECT_EQ(rowsWith(db, r.referred, parentKey), 0);
    }
    EXPECT_GE(cascades, 12);
}

// The codes users delete in their registers: a sales order type, a payment condition (its
// instalments go with it, or stay with it) and a material quality are refused while a row uses
// them; a code whose referred value changes is refused the same way; a coating is a text code of
// its company, compared without case or trailing blanks.
TEST_P(ReferenceTest, NamedCodes_RefusedWhileUsed_DeletedOnceFree)
{
    // The rows in use are type 2 (order 701), condition 31 (purchase order 801), quality 41
    // (product 901) and coating Z275 of company 2, which lot 55 writes as 'z275 '. Type 4,
    // condition 32 and the Z275 of company 1 are free.
    core->applyDdl(QStringLiteral(
        "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES (2, 'Troca', 'S'), (4, 'Entrega', 'S');\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Tipo_Pedido_Venda) VALUES (701, 1, 2);\n"
        "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (31, 1, '30/60'), (32, 1, '45');\n"
        "INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, Qtde_Dias_Pagamento) VALUES (31, 1, 30), (31, 2, 60), (32, 1, 45);\n"
        "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Condicao_Pagamento) VALUES (801, 1, 31);\n"
        "INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (41, 1, 'SAE 1008');\n"
        "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Qualidade_Material) VALUES (901, 1, 41);\n"
        "INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275'), (2, 'Z275');\n"
        "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Cod_Tipo_Revestimento) VALUES (2, 'A', 55, 'z275 ');\n"));
    const auto number = [](qint64 n) { return Value(n); };
    struct Case {
        const char *what, *table;
        NamedValues key, changes; // no changes: a delete
        const char *refusal;      // empty: accepted
        // A select run after the request, and the text its first value must then have.
        const char *check, *after;
    } cases[] = {
        {"order type an order carries", "VD_Tipo_Pedido", {{"ID_Tipo_Pedido_Venda", number(2)}}, {},
         "O código 2 está sendo utilizado em Pedidos de Venda e não pode ser excluído.",
         "SELECT COUNT(*) FROM VD_Tipo_Pedido WHERE ID_Tipo_Pedido_Venda = 2", "1"},
        {"its code changed", "VD_Tipo_Pedido", {{"ID_Tipo_Pedido_Venda", number(2)}}, {{"ID_Tipo_Pedido_Venda", number(7)}},
         "O código 2 está sendo utilizado em Pedidos de Venda e não pode ser alterado.",
         "SELECT COUNT(*) FROM VD_Tipo_Pedido WHERE ID_Tipo_Pedido_Venda = 2", "1"},
        {"order type no order carries", "VD_Tipo_Pedido", {{"ID_Tipo_Pedido_Venda", number(4)}}, {}, "",
         "SELECT COUNT(*) FROM VD_Tipo_Pedido", "1"},
        {"payment condition of a purchase order, its instalments kept", "PG_Condicao_Pagamento", {{"ID_Condicao_Pagamento", number(31)}}, {},
         "O código 31 está sendo utilizado em Pedidos de Compra e não pode ser excluído.",
         "SELECT COUNT(*) FROM PG_Condicao_Pagamento_Item WHERE ID_Condicao_Pagamento = 31", "2"},
        {"free payment condition, with its instalments", "PG_Condicao_Pagamento", {{"ID_Condicao_Pagamento", number(32)}}, {}, "",
         "SELECT COUNT(*) FROM PG_Condicao_Pagamento_Item", "2"},
        {"quality of a product", "CQ_Qualidade_Material", {{"ID_Qualidade_Material", number(41)}}, {},
         "O código 41 está sendo utilizado em Produtos e não pode ser excluído.",
         "SELECT COUNT(*) FROM CQ_Qualidade_Material WHERE ID_Qualidade_Material = 41", "1"},
        {"coating a lot of its company names in lower case", "CQ_Tipo_Revestimento",
         {{"ID_Empresa", number(2)}, {"Cod_Tipo_Revestimento", Value("Z275")}}, {},
         "O código Z275 está sendo utilizado em Lotes e não pode ser excluído.",
         "SELECT COUNT(*) FROM CQ_Tipo_Revestimento", "2"},
        {"the same coating of another company", "CQ_Tipo_Revestimento",
         {{"ID_Empresa", number(1)}, {"Cod_Tipo_Revestimento", Value("Z275")}}, {}, "",
         "SELECT ID_Empresa FROM CQ_Tipo_Revestimento", "2"},
    };
    // The cases share one database and run in order, so later counts build on earlier deletes:
    // once condition 32 is gone with its instalment, the two of condition 31 are all that is left.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const DeltaRow row{c.changes.empty() ? DeltaAction::Delete : DeltaAction::Update, c.key, c.changes};
        const ApplyResult r = core->apply({QStringLiteral("Geral"), QStringLiteral("dsp") + QLatin1String(c.table), 0, {row}});
        QStringList refusals;
        for (const ApplyError &e : r.errors)
            refusals << e.message;
        // An accepted case must give no error at all, a refused one exactly one with this text.
        EXPECT_EQ(refusals, *c.refusal ? QStringList(QString::fromUtf8(c.refusal)) : QStringList());
        EXPECT_EQ(core->database().query(QString::fromLatin1(c.check)).rows.at(0).at(0).toString(), QString::fromLatin1(c.after));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReferenceTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// A command deletes rows of a referred table through the same guard: a type an order carries
// refuses the command and nothing is deleted; a free one goes.
TEST_P(ReferenceTest, ACommandDeletingACodeInUse_IsRefusedWithTheReferencesText)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES (2, 'Troca', 'S'), (4, 'Entrega', 'S');\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Tipo_Pedido_Venda) VALUES (701, 1, 2);\n"));
    // A command made for this test and added to the running core, so the guard is tested in
    // deleteRows itself and not in the code of some real command.
    core->commands().add(QStringLiteral("Geral"), QStringLiteral("excluir_tipo_teste"), [](CommandContext &ctx) {
        ctx.transaction([&] {
            ctx.deleteRows(QStringLiteral("VD_Tipo_Pedido"), {QStringLiteral("ID_Tipo_Pedido_Venda")}, {Value(ctx.whole(QStringLiteral("id")))});
        });
        return ctx.acknowledged();
    });
    const auto excluir = [&](int id) {
        return core->executeMethod(QStringLiteral("Executar_Geral_COM"),
                                   QStringLiteral("<excluir_tipo_teste><id>%1</id></excluir_tipo_teste>").arg(id));
    };
    // The refusal inside the transaction does not reach the caller as an exception; it becomes the
    // command's rejection reply, with the same text an apply gives.
    EXPECT_EQ(excluir(2), rejection(QStringLiteral("excluir_tipo_teste"),
                                    QStringLiteral("O código 2 está sendo utilizado em Pedidos de Venda e não pode ser excluído.")));
    EXPECT_EQ(excluir(4), QStringLiteral("<excluir_tipo_teste><ok>S</ok></excluir_tipo_teste>"));
    // One type is left: 2, whose delete was refused.
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT ID_Tipo_Pedido_Venda FROM VD_Tipo_Pedido")).rows.size(), 1u);
}

namespace {
// A suite is instantiated by its fixture's name, so this empty class lets the race run on
// PostgreSQL alone while the tests of ReferenceTest keep both backends.
class ReferenceRaceTest : public ReferenceTest {};
} // namespace

// On PostgreSQL another transaction may be adding, uncommitted, an order of the type being
// deleted: the delete waits for it and then sees it, whichever runs first. (On SQLite a write
// transaction holds the file's writer from its start, so no other writes meanwhile.)
TEST_P(ReferenceRaceTest, ADeleteWaitsForAnOrderBeingWrittenWithItsType_AndIsRefused)
{
    core->applyDdl(QStringLiteral("INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, "
                                  "Tipo_Pedido_Venda_Disponivel) VALUES (2, 'Troca', 'S');"));
    // A second connection to the same database, since one connection cannot wait for its own
    // transaction.
    std::unique_ptr<Database> other = core->database().connectAgain();
    ASSERT_TRUE(other);
    other->begin();
    // Uncommitted, so the deleting side cannot yet see this order with an ordinary read. It has to
    // meet its lock instead.
    other->execute(QStringLiteral("INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Tipo_Pedido_Venda) VALUES (702, 1, 2)"));
    ApplyResult deleted;
    // Atomic because the waiting loop reads it while the other thread may be setting it. The
    // result itself needs no such care, as it is read after the join.
    std::atomic<bool> done = false;
    std::thread register_([&] {
        deleted = core->apply({QStringLiteral("Geral"), QStringLiteral("dspVD_Tipo_Pedido"), 0,
                               {{DeltaAction::Delete, {{QStringLiteral("ID_Tipo_Pedido_Venda"), Value(2)}}, {}}}});
        done = true;
    });
    // The order is committed only once the delete waits for it (or, were it not to wait, is over).
    const auto waiting = [&] {
        // Counts the lock requests that the server has not granted yet; the first one shows that
        // the delete has reached the order's transaction and stands still.
        return other->query(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE NOT granted")).rows.at(0).at(0).toInt() > 0;
    };
    // Without the check of done the loop would never end if the delete finished without waiting.
    while (!done && !waiting())
        std::this_thread::yield();
    // The commit releases the delete, so it must come before the join; the other way round, each
    // side would wait for the other.
    other->commit();
    register_.join();
    ASSERT_EQ(deleted.errors.size(), 1u);
    EXPECT_EQ(deleted.errors[0].message, QStringLiteral("O código 2 está sendo utilizado em Pedidos de Venda e não pode ser excluído."));
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT COUNT(*) FROM VD_Tipo_Pedido")).rows.at(0).at(0).toInt(), 1);
    other->execute(QStringLiteral("DELETE FROM VD_Pedido WHERE ID_Pedido_Venda = 702"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ReferenceRaceTest, ::testing::Values(sql::Backend::PostgreSQL), backendName);

namespace {
// The first value of the first row as text, or an empty text when the query finds no row.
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
    // One table with rows and one without: a trace of an earlier copy can show as a changed row, a
    // missing one, or a row where there should be none.
    core.applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Modelo (\n  ID SERIAL PRIMARY KEY,\n  Nome VARCHAR(20)\n);\n"
                                 "CREATE TABLE IF NOT EXISTS TST_Vazia (\n  ID SERIAL PRIMARY KEY,\n  Nome VARCHAR(20)\n);\n"
                                 "INSERT INTO TST_Modelo (Nome) VALUES ('a');\nINSERT INTO TST_Modelo (Nome) VALUES ('b');"));
    const SqliteImage image = imageOfSqlite(core.database());
    // Each list is run on one copy, and its traces are looked for in the next. The empty list at
    // the end provides the copy that is checked after the open transaction.
    const std::vector<const char *> writes[] = {
        {"INSERT INTO TST_Vazia (Nome) VALUES ('x')", "UPDATE TST_Modelo SET Nome = 'z'", "INSERT INTO TST_Modelo (Nome) VALUES ('c')"},
        {"DELETE FROM TST_Modelo", "INSERT INTO TST_Vazia (ID, Nome) VALUES (50, 'y')"},
        {"CREATE TABLE TST_Nova (ID INTEGER)", "INSERT INTO TST_Modelo (Nome) VALUES ('d')"},
        {"BEGIN", "INSERT INTO TST_Vazia (Nome) VALUES ('aberta')"}, // handed back inside a transaction
        {},
    };
    for (const auto &statements : writes) {
        // The copy goes back when the round ends and this pointer is destroyed, so the next round
        // may be given the same database again.
        std::unique_ptr<Database> copy = openSqliteImage(image);
        EXPECT_EQ(firstValue(*copy, QStringLiteral("SELECT group_concat(Nome, ',') FROM (SELECT Nome FROM TST_Modelo ORDER BY ID)")),
                  QStringLiteral("a,b"));
        EXPECT_EQ(firstValue(*copy, QStringLiteral("SELECT COUNT(*) FROM TST_Vazia")), QStringLiteral("0"));
        EXPECT_EQ(firstValue(*copy, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'TST_Nova'")), QStringLiteral("0"));
        // Keys continue after the image's, not after a former copy's.
        const NamedValues row = copy->insertReturning(QStringLiteral("TST_Modelo"), {QStringLiteral("Nome")}, {Value(QStringLiteral("n"))});
        // The image's rows have the keys 1 and 2, so the next is 3. A key counter left over from
        // an earlier copy would give a higher number, even with the rows themselves restored.
        EXPECT_EQ(row.at(0).second.toInt(), 3);
        // Takes the probe row out again, so the statements below start from the image's own rows.
        copy->execute(QStringLiteral("DELETE FROM TST_Modelo WHERE Nome = 'n'"));
        for (const char *sql : statements)
            copy->script(QString::fromUtf8(sql));
    }
}

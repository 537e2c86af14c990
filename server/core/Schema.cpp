/*
 * Turns SQL scripts written in one portable dialect into tables, views and checked references on
 * PostgreSQL or SQLite. A script is split into statements and parsed into one form, cached by text
 * for schema files, which the checks, the column and reference lookups and the appliers all read.
 * Applying keeps a fixed order: the statements of the files in turn, then the row histories, then
 * the views. Tables that exist gain missing columns, while views are dropped and made again.
 * Contradictory declarations throw DatabaseError with a message that names the files concerned.
 */
#include "server/core/Schema.h"

#include "server/core/Database.h"
#include "server/core/RowHistory.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <mutex>
#include <optional>

namespace vx::server {

namespace {

struct ColumnDdl {
    QString name;
    QString definition; // the whole column line, name included
};

// The column lines of a column list "( ... )" that starts at `from`; table constraints
// (PRIMARY KEY (…), UNIQUE (…), …) are left out.
std::vector<ColumnDdl> parseColumns(const QString &stmt, qsizetype from)
{
    std::vector<ColumnDdl> columns;
    // The last parenthesis of the statement closes the list, so those of types such as
    // NUMERIC(18,4) do not end it early.
    const qsizetype close = stmt.lastIndexOf(QLatin1Char(')'));
    const QString body = stmt.mid(from, close - from);
    int depth = 0;
    QString item;
    auto flush = [&] {
        const QString t = item.trimmed();
        item.clear();
        if (t.isEmpty())
            return;
        // The word boundary keeps columns whose names merely begin like a constraint:
        // "Unique_Code" is still a column, "UNIQUE (Code)" is not.
        static const QRegularExpression constraint(
            QStringLiteral("^(PRIMARY|UNIQUE|FOREIGN|CONSTRAINT|CHECK)\\b"), QRegularExpression::CaseInsensitiveOption);
        if (constraint.match(t).hasMatch())
            return;
        // The name runs to the first white space and loses its quotes, so it compares directly
        // with the names the database reports.
        qsizetype end = 0;
        while (end < t.size() && !t[end].isSpace())
            ++end;
        QString name = t.left(end);
        name.remove(QLatin1Char('"'));
        columns.push_back({name, t});
    };
    for (QChar c : body) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        // Only a comma outside parentheses ends an item; the one in NUMERIC(18,4) is at depth 1
        // and stays in the definition.
        if (c == QLatin1Char(',') && depth == 0)
            flush();
        else
            item += c;
    }
    // No comma follows the last column, so it is still waiting in item.
    flush();
    return columns;
}

// "CREATE TABLE [IF NOT EXISTS] name ( ... )" or the alter step "ALTER TABLE name ADD COLUMNS
// ( ... )": the table and its column lines.
struct TableDdl {
    // None marks a statement that is not table DDL; the other fields are then empty.
    enum Kind { None, Create, Alter } kind = None;
    QString table;
    std::vector<ColumnDdl> columns;
    qsizetype bodyStart = 0; // just after the opening parenthesis
};

TableDdl parseTableDdl(const QString &stmt)
{
    static const QRegularExpression create(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\"?([A-Za-z0-9_]+)\"?\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alter(
        QStringLiteral("^\\s*ALTER\\s+TABLE\\s+\"?([A-Za-z0-9_]+)\"?\\s+ADD\\s+COLUMNS\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    TableDdl out;
    auto m = create.match(stmt);
    out.kind = TableDdl::Create;
    if (!m.hasMatch()) {
        m = alter.match(stmt);
        out.kind = TableDdl::Alter;
    }
    // The kind was set before the match was known, so a miss returns a fresh value with kind None
    // instead of out.
    if (!m.hasMatch())
        return {};
    out.table = m.captured(1);
    out.bodyStart = m.capturedEnd();
    out.columns = parseColumns(stmt, out.bodyStart);
    return out;
}

// The type a column line declares, for comparing declarations: "VARCHAR(60)", "SERIAL".
QString declaredType(const QString &definition)
{
    // Takes the type and its size and ignores what follows: "Preco NUMERIC(18, 4) NOT NULL" gives
    // "NUMERIC(18,4)". Spaces are dropped so that spacing alone never makes two declarations
    // differ.
    static const QRegularExpression type(QStringLiteral("^\\S+\\s+([A-Za-z]+(?:\\s+PRECISION)?)\\s*(\\([^)]*\\))?"));
    const auto m = type.match(definition);
    QString t = m.captured(1).toUpper() + m.captured(2);
    t.remove(QLatin1Char(' '));
    return t;
}

QString schemaError(const QString &text)
{
    return QStringLiteral("Esquema inválido: ") + text;
}

// "CREATE VIEW name AS select": the view and its select, in the client's dialect.
struct ViewDdl {
    QString name;
    QString select;
};

ViewDdl parseViewDdl(const QString &stmt)
{
    static const QRegularExpression view(QStringLiteral("^\\s*CREATE\\s+VIEW\\s+\"?([A-Za-z0-9_]+)\"?\\s+AS\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = view.match(stmt);
    // An empty name tells the callers that the statement is not a view.
    if (!m.hasMatch())
        return {};
    return {m.captured(1), stmt.mid(m.capturedEnd()).trimmed()};
}

// Groups the wire types into the coarser kinds the SQL translator asks about; Currency and BCD are
// both Decimal, so decimalScale answers for either.
sql::ColumnKind kindOf(FieldType t)
{
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::AutoInc: return sql::ColumnKind::Integer;
    case FieldType::Boolean: return sql::ColumnKind::Boolean;
    case FieldType::Float: return sql::ColumnKind::Float;
    case FieldType::Currency:
    case FieldType::BCD: return sql::ColumnKind::Decimal;
    case FieldType::String:
    case FieldType::FixedString:
    case FieldType::Memo: return sql::ColumnKind::Text;
    case FieldType::Date: return sql::ColumnKind::Date;
    case FieldType::Time: return sql::ColumnKind::Time;
    case FieldType::DateTime: return sql::ColumnKind::DateTime;
    case FieldType::Blob: return sql::ColumnKind::Blob;
    default: return sql::ColumnKind::Unknown;
    }
}

// Stateless: one catalog serves every connection of a server at once.
class DatabaseCatalog final : public sql::Catalog {
public:
    // The database is fetched through the function at each question and not held, so the answers
    // come from whichever database the function returns at that moment. The function must stay
    // callable for as long as the catalog lives.
    explicit DatabaseCatalog(std::function<Database &()> database) : database_(std::move(database)) {}
    bool hasTable(const QString &table) const override { return !database_().tableName(table).isEmpty(); }
    sql::ColumnKind columnKind(const QString &table, const QString &column) const override
    {
        const std::optional<TableColumn> c = find(table, column);
        return c ? kindOf(c->type) : sql::ColumnKind::Unknown;
    }
    int decimalScale(const QString &table, const QString &column) const override
    {
        const std::optional<TableColumn> c = find(table, column);
        // -1 stands for no known scale: the column is missing or is not a decimal.
        return c && kindOf(c->type) == sql::ColumnKind::Decimal ? c->scale : -1;
    }

private:
    // Looks the column up without regard to case, since queries and declarations may spell it
    // differently.
    std::optional<TableColumn> find(const QString &table, const QString &column) const
    {
        for (const TableColumn &c : database_().tableColumns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return c;
        return std::nullopt;
    }

    std::function<Database &()> database_;
};

} // namespace

namespace {

// An alter step is the column list of a CREATE TABLE for the backend and the steps after it.
QString portableStatement(const QString &stmt, const TableDdl &t)
{
    // "ALTER TABLE T ADD COLUMNS (A INTEGER)" becomes "CREATE TABLE T (A INTEGER)". bodyStart lies
    // just after the opening parenthesis, so that one is written again here while the closing one
    // comes with the copied text.
    return t.kind == TableDdl::Alter ? QStringLiteral("CREATE TABLE %1 (%2").arg(t.table, stmt.mid(t.bodyStart)) : stmt;
}

} // namespace

// Cuts a script at the semicolons that lie outside text literals and "--" comments. Statements
// come out trimmed, without their semicolon, and empty ones are dropped.
QStringList splitStatements(const QString &script)
{
    QStringList out;
    QString cur;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        // The comment gives way to a line feed, so the words before and after it stay apart. The
        // scan stops on the original line feed, which the loop then steps over.
        if (c == QLatin1Char('-') && i + 1 < script.size() && script[i + 1] == QLatin1Char('-')) {
            while (i < script.size() && script[i] != QLatin1Char('\n'))
                ++i;
            cur += QLatin1Char('\n');
            continue;
        }
        // A literal is copied whole, so a semicolon or "--" inside it is plain text. A doubled
        // quote reads as one literal ending and another beginning at once: 'a''b;c' still stays in
        // one statement.
        if (c == QLatin1Char('\'')) {
            cur += c;
            for (++i; i < script.size(); ++i) {
                cur += script[i];
                if (script[i] == QLatin1Char('\''))
                    break;
            }
            continue;
        }
        if (c == QLatin1Char(';')) {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    // The last statement may come without a semicolon.
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

namespace {

// "COMMENT ON TABLE name IS 'text'": the name a table has in the messages users read.
struct TableComment {
    QString table, text;
};

TableComment parseTableComment(const QString &stmt)
{
    // The text may hold doubled quotes, as SQL writes them; they become single ones in the result.
    static const QRegularExpression comment(
        QStringLiteral("^\\s*COMMENT\\s+ON\\s+TABLE\\s+\"?([A-Za-z0-9_]+)\"?\\s+IS\\s+'((?:[^']|'')*)'\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = comment.match(stmt);
    if (!m.hasMatch())
        return {};
    return {m.captured(1), m.captured(2).replace(QStringLiteral("''"), QStringLiteral("'"))};
}

// One statement of a script, read once: its table DDL (or view, or table name) and its
// portable form, with the references it declares.
struct ParsedStatement {
    QString text;
    TableDdl table;
    QString portable;
    ViewDdl view;
    TableComment comment;
    std::vector<sql::DdlReference> references;
};

// Tries each statement as table DDL, then as a view, then as a table comment, so at most one of
// the three is filled in. A statement that is none of them, such as an index or a fixture row,
// keeps only its text, which is then its portable form too.
std::vector<ParsedStatement> parsedStatements(const QString &script)
{
    std::vector<ParsedStatement> out;
    for (const QString &stmt : splitStatements(script)) {
        TableDdl t = parseTableDdl(stmt);
        QString portable = portableStatement(stmt, t);
        ViewDdl v = t.kind == TableDdl::None ? parseViewDdl(stmt) : ViewDdl();
        TableComment c = t.kind == TableDdl::None && v.name.isEmpty() ? parseTableComment(stmt) : TableComment();
        std::vector<sql::DdlReference> refs;
        // The plain word search spares the reference parser the many statements that cannot
        // declare one.
        if (t.kind != TableDdl::None && portable.contains(QLatin1String("REFERENCES"), Qt::CaseInsensitive)) {
            try {
                refs = sql::ddlReferences(portable);
            } catch (const sql::DialectError &e) {
                // Callers then meet one kind of error, whether the dialect or the schema is at
                // fault.
                throw DatabaseError(e.message());
            }
            for (sql::DdlReference &r : refs)
                r.table = t.table; // an alter step names the table as the files do
        }
        out.push_back({stmt, std::move(t), std::move(portable), std::move(v), std::move(c), std::move(refs)});
    }
    return out;
}

// A schema file's statements, split and read once per process however many databases and
// checks read the file (the cache holds schema files only, never fixtures).
const std::vector<ParsedStatement> &parsedFile(const SchemaFile &file)
{
    static std::mutex mutex;
    // The shared pointers keep each parsed vector in place when the hash grows, and no entry is
    // removed. The references handed out therefore stay valid, and applySchema and
    // applySchemaFiles collect pointers to them.
    static QHash<QString, std::shared_ptr<const std::vector<ParsedStatement>>> files; // by text
    // Held while parsing as well, so threads that ask for the same file together parse it once.
    std::lock_guard lock(mutex);
    auto it = files.constFind(file.text);
    if (it == files.constEnd())
        it = files.insert(file.text, std::make_shared<const std::vector<ParsedStatement>>(parsedStatements(file.text)));
    return **it;
}

// Runs the statements in order, except views and table comments. Nothing is undone here when a
// statement fails: those before it have already been sent to the database.
void applyParsed(Database &db, const std::vector<ParsedStatement> &statements)
{
    const sql::Backend backend = db.backend();
    for (const ParsedStatement &p : statements) {
        const TableDdl &t = p.table;
        if (!p.view.name.isEmpty() || !p.comment.table.isEmpty())
            continue; // views are made after every table (applyViews); a table's name is the server's
        // Noted even when the table exists and nothing has to run, so the notes do not depend on
        // the age of the database.
        db.noteSchemaStatement(p.portable);
        // False for everything but table DDL. An index or a fixture row is therefore sent at every
        // run, and an index needs its own IF NOT EXISTS to be applied twice.
        const bool existed = t.kind != TableDdl::None && !db.tableName(t.table).isEmpty();
        if (t.kind == TableDdl::Alter && !existed)
            throw DatabaseError(QStringLiteral("A tabela %1 não existe; não é possível acrescentar colunas a ela.").arg(t.table));
        // An alter step cannot get here, having thrown above when its table is missing, so the
        // text as written is enough for the table DDL that does.
        if (!existed) {
            // Fixture rows (INSERT, UPDATE, DELETE) run as written; only DDL is translated.
            static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"), QRegularExpression::CaseInsensitiveOption);
            db.script(ddl.match(p.text).hasMatch() ? sql::translateDdl(p.text, backend) : p.text);
            continue;
        }
        // An existing table gets the columns added since it was created.
        const std::vector<TableColumn> present = db.tableColumns(t.table);
        // Columns are matched by name alone. A type changed in the files does not alter a column
        // already present, and a column gone from the files stays in the database.
        for (const ColumnDdl &col : t.columns) {
            bool found = false;
            for (const TableColumn &c : present)
                found = found || c.name.compare(col.name, Qt::CaseInsensitive) == 0;
            // The portable form has the same shape for a CREATE and for an alter step, so one
            // translation serves both.
            if (!found)
                db.script(sql::translateAddColumn(p.portable, t.table, col.name, backend));
        }
    }
}

// Each view, in order, made again from its select translated for the backend: a view reads the
// columns the tables have now, and a changed select takes effect at the next start.
void applyViews(Database &db, const std::vector<const std::vector<ParsedStatement> *> &scripts)
{
    // The catalog refers to db and lives only for this call. It reads the tables as they are now,
    // which is why the tables must be complete before the views.
    const std::unique_ptr<sql::Catalog> catalog = databaseCatalog([&db]() -> Database & { return db; });
    for (const std::vector<ParsedStatement> *statements : scripts)
        for (const ParsedStatement &p : *statements) {
            if (p.view.name.isEmpty())
                continue;
            const QString name = sql::quoteIdentifier(p.view.name, db.backend());
            QString select;
            try {
                // Translated before the old view is dropped, so a select that cannot be translated
                // leaves the existing view in place.
                select = sql::translateQuery(p.view.select, db.backend(), *catalog).sql;
            } catch (const sql::DialectError &e) {
                throw DatabaseError(QStringLiteral("A visão %1 não pôde ser criada: %2").arg(p.view.name, e.message()));
            }
            // Dropping first lets a view change its columns, which replacing it in place does not
            // allow on PostgreSQL.
            db.script(QStringLiteral("DROP VIEW IF EXISTS %1").arg(name));
            db.script(QStringLiteral("CREATE VIEW %1 AS %2").arg(name, select));
        }
}

// The embedded schema files, read, checked and split into statements once per process: every
// server and test database of the process starts from them.
struct EmbeddedSchema {
    std::vector<SchemaFile> files;
    QStringList notes; // the portable statements noteSchema gives
};

const EmbeddedSchema &embeddedSchema()
{
    // Built at the first call, and later calls share the result. If reading or checking throws,
    // nothing is kept and the next call tries again.
    static const EmbeddedSchema schema = [] {
        EmbeddedSchema s;
        s.files = readSqlFiles(QStringLiteral(":/schema"));
        // Checked before anything is derived from the files; applySchema relies on this and does
        // not check again.
        checkSchemaFiles(s.files);
        for (const SchemaFile &f : s.files)
            for (const ParsedStatement &p : parsedFile(f))
                if (p.view.name.isEmpty() && p.comment.table.isEmpty())
                    s.notes << p.portable;
        // The history columns come from code and not from the files, so they are added to the
        // notes as if declared there.
        for (const QString &stmt : rowHistoryColumnSteps(s.files))
            s.notes << portableStatement(stmt, parseTableDdl(stmt));
        return s;
    }();
    return schema;
}

} // namespace

// Applies a script outside the schema files, such as the alter step of a row history. It is parsed
// anew at each call, is not checked against the files and installs no history triggers.
void applySchemaText(Database &db, const QString &ddl)
{
    const std::vector<ParsedStatement> statements = parsedStatements(ddl);
    applyParsed(db, statements);
    applyViews(db, {&statements});
}

// Walks the files in order, recording each table, view and column where it first appears, and
// throws at the first contradiction. It touches no database, so it can run before anything is
// written.
void checkSchemaFiles(const std::vector<SchemaFile> &files)
{
    struct Declared {
        QString file, name, type;
    };
    struct Table {
        QString file, name;
        QHash<QString, Declared> columns; // lower-case name
    };
    QHash<QString, Table> tables; // lower-case name
    QHash<QString, Declared> views; // lower-case name
    for (const SchemaFile &f : files) {
        for (const ParsedStatement &p : parsedFile(f)) {
            const TableDdl &t = p.table;
            if (!p.view.name.isEmpty()) {
                const QString key = p.view.name.toLower();
                // Views and tables share one set of names. This finds a view whose name is already
                // taken; the check on tables below finds the opposite order.
                const QString other = views.contains(key) ? views[key].file : tables.contains(key) ? tables[key].file : QString();
                if (!other.isEmpty())
                    throw DatabaseError(schemaError(QStringLiteral("o nome %1 é declarado em %2 e em %3; uma visão tem um nome só seu.")
                                                        .arg(p.view.name, other, f.name)));
                views.insert(key, {f.name, p.view.name, QString()});
                continue;
            }
            if (t.kind == TableDdl::None)
                continue;
            const QString key = t.table.toLower();
            if (views.contains(key))
                throw DatabaseError(schemaError(QStringLiteral("o nome %1 é declarado em %2 e em %3; uma visão tem um nome só seu.")
                                                    .arg(t.table, views[key].file, f.name)));
            // From here on it points to the table's entry, found or just inserted, and the columns
            // of both kinds of statement are added there.
            auto it = tables.find(key);
            // A table is created once, and an alter step must come after its CREATE, in the same
            // file or an earlier one. The order of the files is thus part of the schema.
            if (t.kind == TableDdl::Create) {
                if (it != tables.end())
                    throw DatabaseError(schemaError(QStringLiteral("a tabela %1 é declarada em %2 e em %3; declare-a uma vez e "
                                                                   "acrescente colunas com ALTER TABLE %1 ADD COLUMNS.")
                                                        .arg(it->name, it->file, f.name)));
                it = tables.insert(key, {f.name, t.table, {}});
            } else if (it == tables.end()) {
                throw DatabaseError(schemaError(QStringLiteral("%1 acrescenta colunas à tabela %2, que nenhum arquivo anterior declara.")
                                                    .arg(f.name, t.table)));
            }
            for (const ColumnDdl &c : t.columns) {
                const Declared now{f.name, c.name, declaredType(c.definition)};
                // A second declaration of a column is refused even when the types agree; a
                // difference in type only changes the message, which then shows both.
                const auto before = it->columns.constFind(c.name.toLower());
                if (before == it->columns.cend()) {
                    it->columns.insert(c.name.toLower(), now);
                    continue;
                }
                if (before->type != now.type)
                    throw DatabaseError(schemaError(QStringLiteral("a coluna %1.%2 é declarada como %3 em %4 e como %5 em %6.")
                                                        .arg(it->name, c.name, before->type, before->file, now.type, f.name)));
                throw DatabaseError(schemaError(
                    QStringLiteral("a coluna %1.%2 é declarada em %3 e em %4.").arg(it->name, c.name, before->file, f.name)));
            }
        }
    }
    declaredReferences(files); // refuses a reference the files cannot keep
}

std::vector<SchemaFile> readSqlFiles(const QString &folder)
{
    std::vector<SchemaFile> out;
    QDir dir(folder);
    // Sorted by name, because the order of the files decides which tables an alter step may
    // extend. A folder without such files gives an empty list and no error.
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw DatabaseError(QStringLiteral("Não foi possível ler %1.").arg(dir.filePath(name)));
        out.push_back({name, QString::fromUtf8(f.readAll())});
    }
    return out;
}

std::vector<SchemaFile> schemaFiles()
{
    return embeddedSchema().files;
}

QStringList schemaTables()
{
    // The point belongs to the name here, so "Other.T" is captured whole and left out below, not
    // reported as a table called "Other".
    static const QRegularExpression created(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z0-9_.]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    QSet<QString> seen;
    for (const SchemaFile &file : schemaFiles())
        for (auto it = created.globalMatch(file.text); it.hasNext();) {
            const QString table = it.next().captured(1);
            // Repeats are dropped without regard to case; the first spelling and the order of
            // declaration are kept.
            if (!table.contains(QLatin1Char('.')) && !seen.contains(table.toLower())) {
                seen.insert(table.toLower());
                out << table;
            }
        }
    return out;
}

void applySchemaFiles(Database &db, const std::vector<SchemaFile> &files)
{
    // Comes first, so contradictory files are refused before the database is changed.
    checkSchemaFiles(files);
    std::vector<const std::vector<ParsedStatement> *> scripts;
    for (const SchemaFile &f : files) {
        applyParsed(db, parsedFile(f));
        // Points into the cache of parsedFile, which keeps the statements after this loop.
        scripts.push_back(&parsedFile(f));
    }
    // Needs all the files applied, since a history and its source table may be declared in
    // different ones. The views follow, so they can read the columns added here.
    applyRowHistories(db, files);
    applyViews(db, scripts);
}

// Gathers the columns of one table from its CREATE and its alter steps, in file order. A table
// that the files do not declare gives an empty list, which the row histories take as a reason to
// skip it.
std::vector<DeclaredColumn> declaredColumns(const std::vector<SchemaFile> &files, const QString &table)
{
    static const QRegularExpression inlineKey(QStringLiteral("\\bPRIMARY\\s+KEY\\b"), QRegularExpression::CaseInsensitiveOption);
    // Matches the constraint only at the start of the list or after a comma, followed by its
    // column list; a key declared within a column line is left to inlineKey.
    static const QRegularExpression tableKey(QStringLiteral("(?:^|,)\\s*PRIMARY\\s+KEY\\s*\\(([^)]*)\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    std::vector<DeclaredColumn> out;
    for (const SchemaFile &f : files)
        for (const ParsedStatement &p : parsedFile(f)) {
            const TableDdl &t = p.table;
            if (t.kind == TableDdl::None || t.table.compare(table, Qt::CaseInsensitive) != 0)
                continue;
            QStringList keys;
            // parseColumns left the constraint out of the columns, so it is read again from the
            // text of the statement.
            if (const auto m = tableKey.match(p.text.mid(t.bodyStart)); m.hasMatch())
                for (const QString &k : m.captured(1).split(QLatin1Char(',')))
                    keys << k.trimmed().remove(QLatin1Char('"')).toLower();
            for (const ColumnDdl &c : t.columns) {
                const QString type = declaredType(c.definition);
                // A column is a key in any of three ways: it is SERIAL, its own line says PRIMARY
                // KEY, or the table's constraint lists it.
                out.push_back({c.name, type,
                               type == QLatin1String("SERIAL") || inlineKey.match(c.definition).hasMatch() || keys.contains(c.name.toLower())});
            }
        }
    return out;
}

namespace {

// The kind a declared type compares as: whole numbers with whole numbers, texts with texts.
QString typeKind(const QString &type)
{
    // The size is left aside for whole numbers and texts, so INTEGER may refer to SERIAL and
    // VARCHAR(20) to VARCHAR(60).
    static const QRegularExpression base(QStringLiteral("^[A-Z]+"));
    const QString b = base.match(type).captured(0);
    if (b == u"INTEGER" || b == u"INT" || b == u"SMALLINT" || b == u"BIGINT" || b == u"SERIAL")
        return QStringLiteral("inteiro");
    if (b == u"VARCHAR" || b == u"CHAR" || b == u"TEXT")
        return QStringLiteral("texto");
    // Other types compare whole, size included: NUMERIC(18,4) does not match NUMERIC(18,2).
    return type;
}

} // namespace

// Works in two passes: first it gathers tables, references and table names from every file, then
// it resolves and checks each reference. A reference may therefore point to a table declared
// later. In the result, referred tables and the columns on both sides carry the spelling of their
// declarations.
DeclaredReferences declaredReferences(const std::vector<SchemaFile> &files)
{
    struct Table {
        QString name;
        std::vector<DeclaredColumn> columns;
        // The order matters when a reference names no columns, because it is then paired with this
        // key by position.
        QStringList key; // in the order PRIMARY KEY (…) gives it
        const DeclaredColumn *column(const QString &n) const
        {
            for (const DeclaredColumn &c : columns)
                if (c.name.compare(n, Qt::CaseInsensitive) == 0)
                    return &c;
            return nullptr;
        }
    };
    QHash<QString, Table> tables; // lower-case name
    QHash<QString, std::pair<QString, QString>> namedIn; // lower-case table -> the file that names it, and its spelling
    DeclaredReferences out;
    static const QRegularExpression tableKey(QStringLiteral("(?:^|,)\\s*PRIMARY\\s+KEY\\s*\\(([^)]*)\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (const SchemaFile &f : files)
        for (const ParsedStatement &p : parsedFile(f)) {
            if (p.table.kind == TableDdl::Create) {
                Table &t = tables[p.table.table.toLower()];
                t.name = p.table.table;
                if (const auto m = tableKey.match(p.text.mid(p.table.bodyStart)); m.hasMatch())
                    for (const QString &k : m.captured(1).split(QLatin1Char(',')))
                        t.key << k.trimmed().remove(QLatin1Char('"'));
            }
            // The file is kept for the messages, and scriptReferences uses it to tell a script's
            // own references from the others.
            for (const sql::DdlReference &r : p.references)
                out.references.push_back({f.name, r.table, r.columns, r.referred, r.referredColumns, r.cascade});
            if (p.comment.table.isEmpty())
                continue;
            const QString key = p.comment.table.toLower();
            if (namedIn.contains(key))
                throw DatabaseError(schemaError(QStringLiteral("o nome da tabela %1 é declarado em %2 e em %3.")
                                                    .arg(p.comment.table, namedIn[key].first, f.name)));
            // An underscore would mark an identifier, and a blank name would tell the user
            // nothing; both are refused.
            static const QRegularExpression identifier(QStringLiteral("_|^\\s*$"));
            if (identifier.match(p.comment.text).hasMatch())
                throw DatabaseError(schemaError(QStringLiteral("o nome \"%1\" da tabela %2 (%3) deve ser o que o usuário lê, sem "
                                                               "identificadores.")
                                                    .arg(p.comment.text, p.comment.table, f.name)));
            namedIn.insert(key, {f.name, p.comment.table});
            out.names.insert(key, p.comment.text);
        }
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        // Taken after all files were read, so columns added by alter steps can refer and be
        // referred to as well.
        it->columns = declaredColumns(files, it->name);
        // Without a table constraint the key is made of the columns marked as key themselves: a
        // SERIAL or an inline PRIMARY KEY.
        if (it->key.isEmpty())
            for (const DeclaredColumn &c : it->columns)
                if (c.key)
                    it->key << c.name;
    }
    // Checked after the first pass, so a table may be named in a file that comes before its
    // declaration.
    for (auto it = namedIn.cbegin(); it != namedIn.cend(); ++it)
        if (!tables.contains(it.key()))
            throw DatabaseError(schemaError(QStringLiteral("%1 dá nome à tabela %2, que nenhum arquivo declara.").arg(it->first, it->second)));

    for (DeclaredReference &r : out.references) {
        const QString where = QStringLiteral("%1 (%2, em %3)").arg(r.table, r.columns.join(QStringLiteral(", ")), r.file);
        const Table &own = tables[r.table.toLower()];
        const auto referred = tables.constFind(r.referred.toLower());
        if (referred == tables.cend())
            throw DatabaseError(schemaError(QStringLiteral("a referência de %1 aponta a tabela %2, que nenhum arquivo declara.")
                                                .arg(where, r.referred)));
        r.referred = referred->name;
        // "REFERENCES T" without columns means the primary key of T.
        if (r.referredColumns.isEmpty())
            r.referredColumns = referred->key;
        // Also catches the short form used on a composite key: one column that refers to a table
        // with a key of two is refused.
        if (r.referredColumns.size() != r.columns.size())
            throw DatabaseError(schemaError(QStringLiteral("a referência de %1 tem %2 coluna(s) e aponta %3 coluna(s) de %4 (%5).")
                                                .arg(where)
                                                .arg(r.columns.size())
                                                .arg(r.referredColumns.size())
                                                .arg(r.referred, r.referredColumns.join(QStringLiteral(", ")))));
        // Columns pair up by position, the first with the first, and each pair must exist and be
        // of one kind.
        for (qsizetype i = 0; i < r.columns.size(); ++i) {
            const DeclaredColumn *mine = own.column(r.columns[i]);
            const DeclaredColumn *theirs = referred->column(r.referredColumns[i]);
            // When the referring column was found, the missing one is on the referred side, and
            // the message names that one.
            if (!mine || !theirs)
                throw DatabaseError(schemaError(QStringLiteral("a referência de %1 nomeia a coluna %2, que a tabela não declara.")
                                                    .arg(where, mine ? r.referred + u'.' + r.referredColumns[i] : r.table + u'.' + r.columns[i])));
            r.columns[i] = mine->name;
            r.referredColumns[i] = theirs->name;
            if (typeKind(mine->type) != typeKind(theirs->type))
                throw DatabaseError(schemaError(QStringLiteral("a coluna %1.%2 (%3) refere-se a %4.%5 (%6), de outro tipo, em %7.")
                                                    .arg(r.table, mine->name, mine->type, r.referred, theirs->name, theirs->type, r.file)));
        }
        // A reference that does not cascade needs a readable name for its own table; a cascading
        // one can do without.
        if (!r.cascade && !out.names.contains(r.table.toLower()))
            throw DatabaseError(schemaError(QStringLiteral("a tabela %1 declara referências (%2) e não tem nome para as mensagens: "
                                                           "declare COMMENT ON TABLE %1 IS '…'.")
                                                .arg(r.table, r.file)));
    }
    return out;
}

const DeclaredReferences &schemaReferences()
{
    // Resolved once per process and then shared; if the files are refused, the exception goes to
    // the caller and the next call tries again.
    static const DeclaredReferences references = declaredReferences(embeddedSchema().files);
    return references;
}

DeclaredReferences scriptReferences(const QString &ddl)
{
    // A quick look that spares scripts with neither word the whole resolution; a word found by
    // chance costs only time.
    static const QRegularExpression declares(QStringLiteral("\\b(REFERENCES|COMMENT)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!declares.match(ddl).hasMatch())
        return {};
    // A test program gives the same fixture to many servers: each script is read once.
    static std::mutex mutex;
    static QHash<QString, DeclaredReferences> read; // by text
    // Stays locked while the script is resolved. parsedFile takes its own lock inside this one, so
    // code holding that lock must not call back here.
    std::lock_guard lock(mutex);
    if (const auto it = read.constFind(ddl); it != read.cend())
        return *it;
    static const QString script = QStringLiteral("(script)");
    std::vector<SchemaFile> files = embeddedSchema().files;
    // Put after the embedded files, so the script's references can point to their tables as well
    // as to its own.
    files.push_back({script, ddl});
    DeclaredReferences all = declaredReferences(files);
    // The references of the embedded files are dropped again, but the table names stay those of
    // both.
    std::erase_if(all.references, [](const DeclaredReference &r) { return r.file != script; });
    return *read.insert(ddl, std::move(all));
}

// Moves each generated key past the highest value stored, so rows inserted with explicit keys do
// not collide with the next generated one.
void advanceKeySequences(Database &db)
{
    // With false as its last argument, setval makes the given value the next one handed out: a
    // highest key of 41 gives 42, and an empty table gives 1.
    if (db.backend() == sql::Backend::PostgreSQL) {
        // One round trip: the server walks every column a sequence feeds.
        db.script(QStringLiteral(
            "DO $vx$ DECLARE r record; BEGIN "
            "FOR r IN SELECT n.nspname AS s, c.relname AS t, a.attname AS k, "
            "  pg_get_serial_sequence(format('%I.%I', n.nspname, c.relname), a.attname) AS q "
            "  FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
            "  WHERE c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped "
            "    AND n.nspname NOT IN ('pg_catalog', 'information_schema') AND n.nspname NOT LIKE 'pg\\_%' "
            "LOOP "
            "  IF r.q IS NOT NULL THEN "
            "    EXECUTE format('SELECT setval(%L, COALESCE((SELECT MAX(%I) FROM %I.%I), 0) + 1, false)', r.q, r.k, r.s, r.t); "
            "  END IF; "
            "END LOOP; END $vx$"));
        return;
    }
    // SQLite: an AUTOINCREMENT key is the rowid; its counter never goes back.
    for (const QString &schema : {QStringLiteral("main"), QStringLiteral("Vandrelux_DW")}) {
        // SQLite creates sqlite_sequence with the first AUTOINCREMENT table, so it is touched only
        // for schemas where this finds one.
        const OpenResult tables = db.query(
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND sql LIKE '%AUTOINCREMENT%'").arg(schema));
        for (const Row &row : tables.rows) {
            const QString name = row[0].toString();
            // The name becomes part of the statement as an identifier, which cannot be a bound
            // value, so its quotes are doubled.
            const QString quoted = QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
            // sqlite_sequence has no unique key on name, so this adds a row beside the old one.
            // The new row takes the larger of the old counter and the highest rowid: a counter of
            // 50 with a highest rowid of 41 stays 50.
            db.execute(QStringLiteral("INSERT INTO %1.sqlite_sequence (name, seq) SELECT ?, MAX(COALESCE((SELECT MAX(seq) FROM "
                                      "%1.sqlite_sequence WHERE name = ?), 0), COALESCE((SELECT MAX(rowid) FROM %1.%2), 0))")
                           .arg(schema, quoted),
                       {Value(name), Value(name)});
            // Leaves only the row just added, which has the highest rowid. It must come second, as
            // the insert still reads the old counter.
            db.execute(QStringLiteral("DELETE FROM %1.sqlite_sequence WHERE name = ? AND rowid <> (SELECT MAX(rowid) FROM "
                                      "%1.sqlite_sequence WHERE name = ?)")
                           .arg(schema),
                       {Value(name), Value(name)});
        }
    }
}

// Follows the same order as applySchemaFiles, for the embedded files, which embeddedSchema has
// already checked.
void applySchema(Database &db)
{
    const EmbeddedSchema &schema = embeddedSchema();
    std::vector<const std::vector<ParsedStatement> *> scripts;
    for (const SchemaFile &f : schema.files) {
        applyParsed(db, parsedFile(f));
        scripts.push_back(&parsedFile(f));
    }
    applyRowHistories(db, schema.files);
    applyViews(db, scripts);
}

std::unique_ptr<sql::Catalog> databaseCatalog(std::function<Database &()> database)
{
    return std::make_unique<DatabaseCatalog>(std::move(database));
}

// Gives the database the embedded statements that applying would note, history columns included,
// without running any of them.
void noteSchema(Database &db)
{
    for (const QString &portable : embeddedSchema().notes)
        db.noteSchemaStatement(portable);
}

} // namespace vx::server

// The schema files' portable DDL, read once and written for SQLite or PostgreSQL.
#include "server/core/dialect/DialectInternal.h"

namespace vx::sql {

namespace {

using detail::Token;
using detail::TokType;

// Builds the error for the caller to throw, with the token's position shown counting from 1. Both
// texts go through a single arg() call, so a '%1' inside the quoted token is not taken for a
// placeholder.
DialectError ddlError(const QString &what, const Token &at)
{
    return DialectError(QStringLiteral("DDL não suportada: %1 (posição %2).").arg(what, QString::number(at.pos + 1)));
}

// One column as parsed, independent of the target; columnSql() turns it into either dialect, and
// ddlReferences() reads its reference.
struct ColumnDef {
    QString name;
    QString type; // upper case
    // Length or precision, then scale; -1 means not written. NUMERIC(10, 2) gives 10 and 2,
    // VARCHAR(50) gives 50 and -1.
    int a = -1, b = -1;
    bool notNull = false, primaryKey = false, unique = false;
    QString defaultSql; // as written by the translation
    // Meaningful when hasDefault is set and defaultNow is not.
    Token defaultToken;
    bool defaultNow = false, hasDefault = false, defaultNegative = false;
    QString references; // table
    QStringList referencesColumns;
    bool cascade = false;
};

// A table-level constraint. references is filled for a FOREIGN KEY alone, and the code below tells
// the kinds apart by whether it is empty.
struct TableConstraint {
    QString kind; // PRIMARY KEY, UNIQUE, FOREIGN KEY
    QStringList columns;
    QString references;
    QStringList referencesColumns;
    bool cascade = false;
};

// Holds either kind of statement; kind says which fields count. An empty dw or tableDw means the
// name was written without the Vandrelux_DW prefix.
struct Statement {
    enum { Table, Index } kind = Table;
    bool ifNotExists = false;
    bool unique = false;
    QString dw; // "Vandrelux_DW" or empty
    QString name; // table (Table) or index (Index)
    QString table; // Index
    QString tableDw;
    QList<QPair<QString, bool>> indexColumns; // column, descending
    QList<ColumnDef> columns;
    QList<TableConstraint> constraints;
};

// Compares exactly, so the type must already be in upper case, as column() stores it. Unknown is
// what makes column() reject a type.
ColumnKind kindOf(const QString &type)
{
    if (type == u"INTEGER" || type == u"INT" || type == u"SMALLINT" || type == u"BIGINT" || type == u"SERIAL")
        return ColumnKind::Integer;
    if (type == u"NUMERIC" || type == u"DECIMAL")
        return ColumnKind::Decimal;
    if (type == u"FLOAT" || type == u"REAL" || type == u"DOUBLE")
        return ColumnKind::Float;
    if (type == u"VARCHAR" || type == u"CHAR" || type == u"TEXT")
        return ColumnKind::Text;
    if (type == u"DATE")
        return ColumnKind::Date;
    if (type == u"DATETIME")
        return ColumnKind::DateTime;
    if (type == u"TIME")
        return ColumnKind::Time;
    if (type == u"BLOB")
        return ColumnKind::Blob;
    return ColumnKind::Unknown;
}

// A recursive-descent parser over the token list: parse() calls statement(), which calls column()
// or tableConstraint() for each item in a table's parentheses. The methods move the shared
// position p_ forward and throw a DialectError at the first token that does not fit, so there is
// no partial result.
class DdlParser {
public:
    explicit DdlParser(const QString &ddl) : t_(detail::tokenize(ddl)) {}

    QList<Statement> parse()
    {
        QList<Statement> out;
        for (;;) {
            // Skips empty statements and the ';' left by the one before.
            while (accept(";"))
                ;
            if (peek().type == TokType::End)
                return out;
            out << statement();
            // A statement must end at ';' or at the end of the text; anything else after it is an
            // error, not the start of a new statement.
            if (peek().type != TokType::End && !peek().sym(QLatin1StringView(";")))
                throw ddlError(QStringLiteral("esperado ';', encontrado '%1'").arg(peek().text), peek());
        }
    }

private:
    std::vector<Token> t_;
    size_t p_ = 0;

    // Looking past the end yields the last token again, so callers need no bounds check. The list
    // must not be empty, since size() - 1 would wrap around.
    const Token &peek(int k = 0) const { return t_[std::min(p_ + k, t_.size() - 1)]; }
    // Stays on the last token once it is reached, which keeps p_ within the list.
    const Token &next() { return t_[p_ < t_.size() - 1 ? p_++ : p_]; }
    // Moves on when the next token matches and leaves the position alone otherwise, so
    // alternatives can be tried one after another. accept() does the same for symbols.
    bool word(const char *w)
    {
        if (peek().is(QLatin1StringView(w))) {
            ++p_;
            return true;
        }
        return false;
    }
    bool accept(const char *s)
    {
        if (peek().sym(QLatin1StringView(s))) {
            ++p_;
            return true;
        }
        return false;
    }
    void expectWord(const char *w)
    {
        if (!word(w))
            throw ddlError(QStringLiteral("esperado %1, encontrado '%2'").arg(QLatin1StringView(w).toString().toUpper(), peek().text), peek());
    }
    void expect(const char *s)
    {
        if (!accept(s))
            throw ddlError(QStringLiteral("esperado '%1', encontrado '%2'").arg(QLatin1StringView(s), peek().text), peek());
    }
    // Takes any word, with no list of reserved ones; column() relies on this to read the type as
    // well.
    QString name()
    {
        if (peek().type != TokType::Word && peek().type != TokType::QuotedName)
            throw ddlError(QStringLiteral("esperado um nome, encontrado '%1'").arg(peek().text), peek());
        return next().text;
    }
    // [Vandrelux_DW.[dbo.]]name
    QString qualifiedName(QString &dw)
    {
        QStringList parts{name()};
        // Two dots in a row stand for an omitted middle part: Vandrelux_DW..T gives the parts
        // Vandrelux_DW, empty and T.
        while (accept("."))
            parts << (peek().sym(QLatin1StringView(".")) ? QString() : name());
        if (parts.size() == 1)
            return parts[0];
        if (parts.size() <= 3 && parts[0].compare(u"Vandrelux_DW", Qt::CaseInsensitive) == 0
            && (parts.size() == 2 || parts[1].isEmpty() || parts[1].compare(u"dbo", Qt::CaseInsensitive) == 0)) {
            // Stored in one fixed spelling whatever the case in the text. For a plain name or
            // dbo.name, dw is left as the caller had it.
            dw = QStringLiteral("Vandrelux_DW");
            return parts.last();
        }
        if (parts.size() == 2 && parts[0].compare(u"dbo", Qt::CaseInsensitive) == 0)
            return parts[1];
        throw ddlError(QStringLiteral("nome '%1'").arg(parts.join(u'.')), peek());
    }
    // Needs at least one name: for "()" name() throws.
    QStringList nameList()
    {
        QStringList out;
        expect("(");
        do {
            out << name();
        } while (accept(","));
        expect(")");
        return out;
    }

    // Reads CREATE TABLE or CREATE [UNIQUE] INDEX. UNIQUE is consumed before the kind is known,
    // hence the check further down that refuses it in front of TABLE.
    Statement statement()
    {
        Statement s;
        expectWord("create");
        if (word("unique"))
            s.unique = true;
        if (word("index")) {
            s.kind = Statement::Index;
            if (word("if")) {
                expectWord("not");
                expectWord("exists");
                s.ifNotExists = true;
            }
            s.name = name();
            expectWord("on");
            s.table = qualifiedName(s.tableDw);
            expect("(");
            do {
                const QString c = name();
                // ASC is accepted and dropped, being the default order in both targets.
                bool desc = word("desc");
                if (!desc)
                    word("asc");
                s.indexColumns << qMakePair(c, desc);
            } while (accept(","));
            expect(")");
            return s;
        }
        if (s.unique)
            throw ddlError(QStringLiteral("UNIQUE fora de CREATE UNIQUE INDEX"), peek());
        if (!word("table"))
            throw ddlError(QStringLiteral("só CREATE TABLE e CREATE INDEX são aceitos"), peek());
        if (word("if")) {
            expectWord("not");
            expectWord("exists");
            s.ifNotExists = true;
        }
        s.name = qualifiedName(s.dw);
        expect("(");
        do {
            // These words are peeked at, not consumed, because tableConstraint() reads them again
            // to find the kind.
            if (peek().is(QLatin1StringView("primary")) || peek().is(QLatin1StringView("unique"))
                || peek().is(QLatin1StringView("constraint")) || peek().is(QLatin1StringView("foreign"))) {
                s.constraints << tableConstraint();
            } else {
                s.columns << column();
            }
        } while (accept(","));
        expect(")");
        return s;
    }

    // Reads one constraint after the columns or between them. kind is kept as the SQL words
    // themselves, since translateDdl() writes it straight into its output.
    TableConstraint tableConstraint()
    {
        TableConstraint c;
        if (word("constraint"))
            name(); // constraint names are not kept: both targets name them themselves
        if (word("primary")) {
            expectWord("key");
            c.kind = QStringLiteral("PRIMARY KEY");
        } else if (word("unique")) {
            c.kind = QStringLiteral("UNIQUE");
        } else if (word("foreign")) {
            expectWord("key");
            c.kind = QStringLiteral("FOREIGN KEY");
        } else {
            throw ddlError(QStringLiteral("restrição '%1'").arg(peek().text), peek());
        }
        c.columns = nameList();
        if (c.kind == u"FOREIGN KEY") {
            expectWord("references");
            c.references = name();
            // The column list after the referenced table is optional; without it referencesColumns
            // stays empty and is passed on so.
            if (peek().sym(QLatin1StringView("(")))
                c.referencesColumns = nameList();
            c.cascade = onDeleteCascade();
        }
        return c;
    }

    // After a reference: "ON DELETE CASCADE" (the referring rows go with the referred one).
    bool onDeleteCascade()
    {
        // Once ON is read, DELETE CASCADE must follow; any other action is an error.
        if (!word("on"))
            return false;
        expectWord("delete");
        expectWord("cascade");
        return true;
    }

    // Reads a name, a type with an optional size, then the column's options up to the first word
    // that is not one of them.
    ColumnDef column()
    {
        ColumnDef c;
        c.name = name();
        // Kept for the error messages, which point at the type even after the parser has moved on.
        const Token typeTok = peek();
        c.type = name().toUpper();
        if (c.type == u"DOUBLE")
            word("precision");
        if (kindOf(c.type) == ColumnKind::Unknown)
            throw ddlError(QStringLiteral("tipo '%1' da coluna %2").arg(typeTok.text, c.name), typeTok);
        if (accept("(")) {
            if (peek().type != TokType::Number)
                throw ddlError(QStringLiteral("tamanho do tipo"), peek());
            c.a = next().text.toInt();
            if (accept(",")) {
                if (peek().type != TokType::Number)
                    throw ddlError(QStringLiteral("escala do tipo"), peek());
                c.b = next().text.toInt();
            }
            expect(")");
        }
        // Options may come in any order. A bare NULL is accepted and changes nothing, since a
        // column without NOT NULL already allows it.
        for (;;) {
            if (word("not")) {
                expectWord("null");
                c.notNull = true;
            } else if (word("null")) {
            } else if (word("primary")) {
                expectWord("key");
                c.primaryKey = true;
            } else if (word("unique")) {
                c.unique = true;
            } else if (word("default")) {
                c.hasDefault = true;
                // The minus sign is a token of its own, so it is remembered here and put back in
                // front of the number by literal().
                if (accept("-"))
                    c.defaultNegative = true;
                // The lookahead to '(' tells a call from a plain word. Both tokens are then
                // skipped together, and the ')' must follow at once, as GETDATE() takes no
                // argument.
                if (peek().is(QLatin1StringView("getdate")) && peek(1).sym(QLatin1StringView("("))) {
                    p_ += 2;
                    expect(")");
                    c.defaultNow = true;
                } else if (word("current_timestamp")) {
                    c.defaultNow = true;
                } else if (peek().type == TokType::Number || peek().type == TokType::String || peek().is(QLatin1StringView("null"))) {
                    c.defaultToken = next();
                } else {
                    throw ddlError(QStringLiteral("DEFAULT que não é um literal"), peek());
                }
            } else if (word("references")) {
                c.references = name();
                if (peek().sym(QLatin1StringView("(")))
                    c.referencesColumns = nameList();
                c.cascade = onDeleteCascade();
            } else {
                break;
            }
        }
        // Checked after the loop because PRIMARY KEY may stand anywhere among the options.
        // columnSql() writes the key as part of the SERIAL type, so one without it would gain a
        // key nobody declared.
        if (c.type == u"SERIAL" && !c.primaryKey)
            throw ddlError(QStringLiteral("SERIAL sem PRIMARY KEY na coluna %1").arg(c.name), typeTok);
        // An option this parser does not know stops here with its own message, instead of a less
        // clear one about a missing ')'.
        if (peek().type != TokType::End && !peek().sym(QLatin1StringView(",")) && !peek().sym(QLatin1StringView(")")))
            throw ddlError(QStringLiteral("cláusula '%1' da coluna %2").arg(peek().text, c.name), peek());
        return c;
    }
};

// Writes a default back as SQL. Quotes inside a string are doubled, so O'Neil becomes 'O''Neil'.
QString literal(const Token &t, bool negative)
{
    if (t.type == TokType::String) {
        QString q = t.text;
        q.replace(u'\'', QStringLiteral("''"));
        return u'\'' + q + u'\'';
    }
    // NULL is the one word that column() lets through as a default.
    if (t.type == TokType::Word)
        return QStringLiteral("NULL");
    return (negative ? QStringLiteral("-") : QString()) + t.text;
}

// Writes one column for the given target: quoted name, type, then NOT NULL, PRIMARY KEY, UNIQUE
// and DEFAULT. Both translateDdl() and translateAddColumn() use it, so a column added later is
// defined as in a new table.
QString columnSql(const ColumnDef &c, Backend be)
{
    const bool pg = be == Backend::PostgreSQL;
    const QString name = detail::quoteNameFor(c.name, be);
    const ColumnKind kind = kindOf(c.type);
    QString type;
    // The size as it will be appended: empty, "(50)" or "(10, 2)".
    const QString size = c.a < 0 ? QString() : (c.b < 0 ? QStringLiteral("(%1)").arg(c.a) : QStringLiteral("(%1, %2)").arg(c.a).arg(c.b));
    bool pkDone = false;
    if (c.type == u"SERIAL") {
        type = pg ? QStringLiteral("serial PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        // The type text already contains PRIMARY KEY, and this stops it from being written a
        // second time below.
        pkDone = true;
    } else if (c.type == u"INT" || c.type == u"INTEGER") {
        // INT must become INTEGER for SQLite: a single-column primary key is an alias of the rowid
        // under that exact type name, not under INT.
        type = pg ? QStringLiteral("integer") : QStringLiteral("INTEGER");
    } else if (c.type == u"NUMERIC" || c.type == u"DECIMAL") {
        // SQLite has no exact decimal: the value is kept as its decimal text (TEXT affinity, so
        // nothing turns it into a binary REAL) and compared by value through VX_DEC.
        type = pg ? QStringLiteral("numeric") + size : QStringLiteral("DECIMAL TEXT") + size + QStringLiteral(" COLLATE VX_DEC");
    } else if (kind == ColumnKind::Float) {
        // Any size written on a floating type is dropped, as FLOAT, REAL and DOUBLE all become the
        // same type.
        type = pg ? QStringLiteral("double precision") : QStringLiteral("FLOAT");
    } else if (kind == ColumnKind::Text) {
        // CHAR is kept right-trimmed like VARCHAR; blank padding would only get in the way.
        if (pg)
            type = (c.type == u"TEXT" ? QStringLiteral("text") : QStringLiteral("varchar") + size) + QStringLiteral(" COLLATE vx_ci");
        else
            type = c.type + size + QStringLiteral(" COLLATE VX_CI");
    } else if (c.type == u"DATE") {
        type = pg ? QStringLiteral("date") : QStringLiteral("DATE");
    } else if (c.type == u"DATETIME") {
        // Precision 0 makes PostgreSQL keep whole seconds, matching the canonical text.
        type = pg ? QStringLiteral("timestamp(0)") : QStringLiteral("DATETIME");
    } else if (c.type == u"TIME") {
        type = pg ? QStringLiteral("time(0)") : QStringLiteral("TIME");
    } else if (c.type == u"BLOB") {
        type = pg ? QStringLiteral("bytea") : QStringLiteral("BLOB");
    } else {
        // SMALLINT and BIGINT are what remains here, since column() has refused unknown types;
        // their names are valid in both targets.
        type = pg ? c.type.toLower() : c.type;
    }
    QString sql = name + u' ' + type;
    if (c.notNull)
        sql += QStringLiteral(" NOT NULL");
    if (c.primaryKey && !pkDone)
        sql += QStringLiteral(" PRIMARY KEY");
    if (c.unique)
        sql += QStringLiteral(" UNIQUE");
    if (c.hasDefault) {
        QString value;
        if (c.defaultNow) {
            // SQLite requires parentheses around a default that is an expression. Both forms give
            // local time in whole seconds.
            value = pg ? QStringLiteral("LOCALTIMESTAMP(0)") : QStringLiteral("(datetime('now', 'localtime'))");
        } else if ((kind == ColumnKind::Date || kind == ColumnKind::DateTime) && c.defaultToken.type == TokType::String) {
            // Date defaults go through canonicalDateTime() so that the stored default has the same
            // form as other stored dates.
            value = u'\'' + canonicalDateTime(c.defaultToken.text) + u'\'';
        } else if (kind == ColumnKind::Text && c.defaultToken.type == TokType::Number) {
            // A number given to a text column is quoted, so DEFAULT 0 on a VARCHAR becomes '0'.
            value = u'\'' + c.defaultToken.text + u'\'';
        } else {
            value = literal(c.defaultToken, c.defaultNegative);
        }
        sql += QStringLiteral(" DEFAULT ") + value;
    }
    // A reference is the server's check, never the database's constraint (docs/schema.md).
    return sql;
}

QString names(const QStringList &list, Backend be)
{
    QStringList out;
    for (const QString &n : list)
        out << detail::quoteNameFor(n, be);
    return out.join(QStringLiteral(", "));
}

// Adds the Vandrelux_DW prefix, which for PostgreSQL is a schema name in lower case. An empty dw
// gives the bare quoted name.
QString tableName(const QString &dw, const QString &name, Backend be)
{
    const QString n = detail::quoteNameFor(name, be);
    if (dw.isEmpty())
        return n;
    return (be == Backend::PostgreSQL ? QStringLiteral("vandrelux_dw.") : QStringLiteral("Vandrelux_DW.")) + n;
}

} // namespace

// Parses the whole text before writing anything, so an error anywhere yields no SQL at all.
// Statements keep their order, are joined by ';' and end with one; a text without statements gives
// an empty result.
QString translateDdl(const QString &ddl, Backend backend)
{
    const QList<Statement> statements = DdlParser(ddl).parse();
    QStringList out;
    const bool pg = backend == Backend::PostgreSQL;
    for (const Statement &s : statements) {
        if (s.kind == Statement::Index) {
            QStringList cols;
            for (const auto &c : s.indexColumns)
                cols << detail::quoteNameFor(c.first, backend) + (c.second ? QStringLiteral(" DESC") : QString());
            // Has no prefix for PostgreSQL, which creates an index in the schema of its table and
            // does not accept a schema in the index name.
            QString indexName = detail::quoteNameFor(s.name, backend);
            QString table = tableName(s.tableDw, s.table, backend);
            if (!pg && !s.tableDw.isEmpty()) { // SQLite names the index's database, not the table's
                indexName = QStringLiteral("Vandrelux_DW.") + indexName;
                // Replaces the prefixed name: after ON, SQLite takes a bare table name and looks
                // it up in the index's own database.
                table = detail::quoteNameFor(s.table, backend);
            }
            out << QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)")
                       .arg(s.unique ? QStringLiteral("UNIQUE ") : QString(),
                            s.ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString(), indexName, table,
                            cols.join(QStringLiteral(", ")));
            continue;
        }
        QStringList lines;
        for (const ColumnDef &c : s.columns)
            lines << QStringLiteral("  ") + columnSql(c, backend);
        // Foreign keys are left out, as columnSql() leaves out column references; ddlReferences()
        // reports both.
        for (const TableConstraint &c : s.constraints)
            if (c.references.isEmpty())
                lines << QStringLiteral("  %1 (%2)").arg(c.kind, names(c.columns, backend));
        // All parts go into one arg() call, so a '%' followed by a digit inside a default text is
        // not replaced.
        out << QStringLiteral("CREATE TABLE %1%2 (\n%3\n)")
                   .arg(s.ifNotExists ? QStringLiteral("IF NOT EXISTS ") : QString(), tableName(s.dw, s.name, backend),
                        lines.join(QStringLiteral(",\n")));
    }
    return out.isEmpty() ? QString() : out.join(QStringLiteral(";\n")) + u';';
}

// Finds the column in the full schema text and writes the statement that adds it to an existing
// table. Table and column match without regard to case, and a table in the second database must be
// given as Vandrelux_DW.name. Throws when the text has no such column.
QString translateAddColumn(const QString &ddl, const QString &table, const QString &column, Backend backend)
{
    for (const Statement &s : DdlParser(ddl).parse()) {
        const QString name = s.dw.isEmpty() ? s.name : s.dw + u'.' + s.name;
        if (s.kind != Statement::Table || name.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        for (const ColumnDef &c : s.columns) {
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(tableName(s.dw, s.name, backend), columnSql(c, backend));
        }
    }
    throw DialectError(QStringLiteral("DDL sem a coluna %1.%2.").arg(table, column));
}

// Lists the references that the translated SQL omits, so that the server can check them itself.
// For each table the column references come first, then the table constraints; a column reference
// becomes a list of one column.
std::vector<DdlReference> ddlReferences(const QString &ddl)
{
    std::vector<DdlReference> out;
    for (const Statement &s : DdlParser(ddl).parse()) {
        if (s.kind != Statement::Table)
            continue;
        const QString table = s.dw.isEmpty() ? s.name : s.dw + u'.' + s.name;
        for (const ColumnDef &c : s.columns)
            if (!c.references.isEmpty())
                out.push_back({table, {c.name}, c.references, c.referencesColumns, c.cascade});
        for (const TableConstraint &c : s.constraints)
            if (!c.references.isEmpty())
                out.push_back({table, c.columns, c.references, c.referencesColumns, c.cascade});
    }
    return out;
}

// Records the tables and column kinds of a schema text in the catalog; index statements add
// nothing.
void InMemoryCatalog::addDdl(const QString &ddl)
{
    for (const Statement &s : DdlParser(ddl).parse()) {
        if (s.kind != Statement::Table)
            continue;
        const QString table = s.dw.isEmpty() ? s.name : s.dw + u'.' + s.name;
        // Indexing by itself enters the table, so it is known even when its parentheses hold
        // constraints and no column. The key is in lower case.
        tables_[table.toLower()];
        // A decimal column passes its scale, with 0 when none was written: NUMERIC(10, 2) gives 2
        // and NUMERIC(10) gives 0. Other kinds pass -1.
        for (const ColumnDef &c : s.columns)
            addColumn(table, c.name, kindOf(c.type), kindOf(c.type) == ColumnKind::Decimal ? std::max(c.b, 0) : -1);
    }
}

} // namespace vx::sql

#pragma once
// The client writes its selects in the dialect of the original application server's
// database (IsNull, '+' between texts, Top n, 'yyyymmdd' literals, GetDate(), ...).
// This layer turns one such statement into what SQLite or PostgreSQL runs, and holds
// the pieces each backend needs for it (registered functions, collations, DDL forms).

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace vx::sql {

enum class Backend { SQLite, PostgreSQL };

// What the translator needs to know of a column to choose between, say, text
// concatenation and addition, or a date literal and a plain text.
enum class ColumnKind { Unknown, Integer, Decimal, Float, Text, Date, DateTime, Time, Boolean, Blob };

class Catalog {
public:
    virtual ~Catalog() = default;
    virtual bool hasTable(const QString &table) const = 0; // case-insensitive
    virtual ColumnKind columnKind(const QString &table, const QString &column) const = 0;
    // Scale of a NUMERIC(p,s) column, -1 when unknown; lets Convert(varchar, decimal) keep
    // the column's decimals on SQLite as the original did.
    virtual int decimalScale(const QString &table, const QString &column) const
    {
        Q_UNUSED(table);
        Q_UNUSED(column);
        return -1;
    }
};
// Tables of the data-warehouse database are asked for as "Vandrelux_DW.<table>"; tables of
// the main database (with or without "Vandrelux.dbo.") by their plain name.

// A catalog held in memory, filled by hand or from the portable schema DDL.
class InMemoryCatalog : public Catalog {
public:
    void addColumn(const QString &table, const QString &column, ColumnKind kind, int scale = -1);
    // Reads the CREATE TABLE statements of portable DDL (the schema files' form).
    void addDdl(const QString &ddl);
    bool hasTable(const QString &table) const override;
    ColumnKind columnKind(const QString &table, const QString &column) const override;
    int decimalScale(const QString &table, const QString &column) const override;

private:
    struct Column {
        ColumnKind kind = ColumnKind::Unknown;
        int scale = -1;
    };
    QHash<QString, QHash<QString, Column>> tables_; // lower-case names
};

class DialectError : public std::runtime_error {
public:
    explicit DialectError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// Rewrites one statement of the client's dialect for the backend. Malformed or
// unsupported SQL throws DialectError naming the construct.
QString translate(const QString &sql, Backend backend, const Catalog &catalog);

// The same, also naming the statement's :parameters in order of first use. On PostgreSQL they
// are rewritten to $1, $2 ... (one number per name); on SQLite they stay :name. The kind is
// what the parameter is compared with or used as (Unknown when nothing tells): bind a Date or
// DateTime parameter as canonicalDateTime(value).
// `columns` gives the kind of each result column (Decimal ones with their scale, -1 when
// unknown), so that a computed exact decimal reaches the client as one; it is empty when the
// select list holds a '*'.
struct ResultColumn {
    ColumnKind kind = ColumnKind::Unknown;
    int scale = -1;
};
struct TranslatedQuery {
    QString sql;
    QStringList parameters;
    QList<ColumnKind> parameterKinds;
    QList<ResultColumn> columns;
};
// rows: for a table (as the Catalog names it), the rows the statement may read of it: a
// condition in the client's dialect over the table's own columns (unqualified, or qualified
// by the table's name), or empty for every row. Each reference to such a table, at any depth,
// reads only those rows: it becomes a sub-select of the table under the condition, named as
// the statement named it (the condition's own sub-selects read every row).
using RowFilter = std::function<QString(const QString &table)>;
TranslatedQuery translateQuery(const QString &sql, Backend backend, const Catalog &catalog, const RowFilter &rows = {});

// The stored form 'yyyy-MM-dd hh:mm:ss' of a date text as the client writes it ('yyyymmdd',
// 'yyyymmdd hh:mm:ss', 'yyyy-mm-dd', 'mm/dd/yyyy', '' for the zero date 1900-01-01...).
// Throws DialectError when the text is no date.
QString canonicalDateTime(const QString &text);

// A table or column name as the translated statements and translateDdl write it
// (PostgreSQL: folded to lower case, quoted when needed).
QString quoteIdentifier(const QString &name, Backend backend);

// The server's clock, read by GetDate() on SQLite (PostgreSQL reads the session setting
// vx.now when set, else its local time). Defaults to the local date and time.
void setClock(std::function<QDateTime()> now);

// Accepts exactly one read-only statement (a SELECT, possibly parenthesised or a union);
// anything else, or a second statement, throws DialectError. A ';' inside a quoted
// literal is text.
void requireSingleSelect(const QString &sql);

// What one select reads, from its statement tree (comments, quoting, sub-selects, unions,
// derived tables, WITH and "*" resolved). columnsOf lists a table's columns in order (empty
// when unknown; tables of the DW database are asked for as "Vandrelux_DW.<table>").
struct ColumnRef {
    QString table; // empty: a name no listed table has
    QString column;
};
struct ReadAnalysis {
    QStringList tables;                          // every table named, WITH names aside
    std::vector<std::vector<ColumnRef>> outputs; // per result column: the columns passed through unchanged
    QStringList outputNames;                     // per result column: its name or alias, lower case
    std::vector<ColumnRef> used;                 // columns used any other way ("X Is [Not] Null" aside)
    bool outputsKnown = true;                    // false when a "*" met a table whose columns are unknown
};
ReadAnalysis analyseRead(const QString &sql, const std::function<QStringList(const QString &table)> &columnsOf);

// Turns the schema files' DDL (see docs/schema.md) into the backend's DDL.
QString translateDdl(const QString &ddl, Backend backend);

// "ALTER TABLE ... ADD COLUMN ..." for one column of a table declared in the portable DDL,
// written as translateDdl writes it; throws DialectError when the DDL lacks table or column.
QString translateAddColumn(const QString &ddl, const QString &table, const QString &column, Backend backend);

// A reference the portable DDL declares ("ID_X INTEGER REFERENCES T [(C)] [ON DELETE CASCADE]",
// or "FOREIGN KEY (A, B) REFERENCES T [(C, D)] [ON DELETE CASCADE]" for several columns): the
// columns of `table` name a row of `referred`. translateDdl never writes it into the database's
// DDL; the server checks it (docs/schema.md).
struct DdlReference {
    QString table;
    QStringList columns;
    QString referred;
    QStringList referredColumns; // empty: the referred table's primary key
    bool cascade = false;        // the referring rows are deleted with the referred one
};
std::vector<DdlReference> ddlReferences(const QString &ddl);

// Registers on an SQLite connection the functions and collations the translated
// statements rely on.
void installSqliteExtensions(sqlite3 *db);

// Statements that create on PostgreSQL the functions the translated statements rely on.
QString postgresSupportSql();

} // namespace vx::sql

#pragma once
// The client writes its selects in the dialect of the original application server's
// database (IsNull, '+' between texts, Top n, 'yyyymmdd' literals, GetDate(), ...).
// This layer turns one such statement into what SQLite or PostgreSQL runs, and holds
// the pieces each backend needs for it (registered functions, collations, DDL forms).

#include <QString>
#include <stdexcept>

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

// Accepts exactly one read-only statement (a SELECT, possibly parenthesised or a union);
// anything else, or a second statement, throws DialectError. A ';' inside a quoted
// literal is text.
void requireSingleSelect(const QString &sql);

// Turns the schema files' DDL (see docs/schema.md) into the backend's DDL.
QString translateDdl(const QString &ddl, Backend backend);

// Registers on an SQLite connection the functions and collations the translated
// statements rely on.
void installSqliteExtensions(sqlite3 *db);

// Statements that create on PostgreSQL the functions the translated statements rely on.
QString postgresSupportSql();

} // namespace vx::sql

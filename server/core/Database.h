#pragma once
// The stand-in server's one door to its database. SQLite is the embedded default;
// PostgreSQL serves real installations. Everything above this interface is the same
// for both.

#include "platform/connection/Wire.h"
#include "server/core/dialect/SqlDialect.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace vx::server {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

struct TableColumn {
    QString name;
    QString declaredType; // as the schema declared it, upper case ("VARCHAR(60)")
    FieldType type = FieldType::Unknown;
    int size = 0, precision = 0, scale = 0;
    bool notNull = false;
    bool primaryKey = false;
    bool autoIncrement = false;
};

// The rows of one read-only statement a batch at a time, read from the database as they are
// handed out (the statement keeps its connection until the cursor goes). A computed column is
// typed from the first batch, as query() types it from all its rows; later rows take that type.
class RowCursor {
public:
    virtual ~RowCursor() = default;
    // The field list and the next rows, at most `rows` of them; false once no more follow.
    virtual bool next(OpenResult &batch, int rows) = 0;
};

class Database {
public:
    virtual ~Database() = default;

    virtual sql::Backend backend() const = 0;

    // Runs a script of one or more statements that return nothing (schema).
    virtual void script(const QString &sql) = 0;

    // Runs one statement already in the backend's dialect, with ":name" parameters
    // (named) or "?" parameters (positional, in order), and returns its field list and
    // rows in the wire forms.
    virtual OpenResult query(const QString &sql, const Params &named = {},
                             const std::vector<Value> &positional = {}) = 0;

    // The same statement's rows a batch at a time. This one reads them all first; the backends
    // read them as they go.
    virtual std::unique_ptr<RowCursor> cursor(const QString &sql, const Params &named = {},
                                              const std::vector<Value> &positional = {});

    // Runs one changing statement with "?" parameters; returns the rows it touched.
    virtual qint64 execute(const QString &sql, const std::vector<Value> &positional = {}) = 0;

    // Inserts one row and returns the stored row (server-assigned keys and defaults).
    virtual NamedValues insertReturning(const QString &table, const QStringList &columns,
                                        const std::vector<Value> &values) = 0;

    // Columns of a table in declaration order; empty when there is no such table.
    // Table names match case-insensitively.
    virtual std::vector<TableColumn> tableColumns(const QString &table) = 0;
    // The table's name as stored, or empty.
    virtual QString tableName(const QString &table) = 0;

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // Around each row of an apply: a refused row must leave the others' changes and the
    // transaction intact.
    virtual void beginRow() = 0;
    virtual void endRow() = 0;
    virtual void failRow() = 0;

    // Sees each statement of the schema's portable DDL before it is applied, so that a
    // backend which folds names (PostgreSQL) can give results the names as declared.
    virtual void noteSchemaStatement(const QString &portable) { Q_UNUSED(portable); }

    // Another connection to the same database, for requests served at the same time; it shares
    // what this one learnt of the schema. Null when the database cannot be shared (SQLite in
    // memory): the server then serves one request at a time.
    virtual std::unique_ptr<Database> connectAgain() { return nullptr; }
    // Another connection changed the schema: forget what was read of it.
    virtual void forgetSchema() {}
    // Every later statement stops with a refusal once it has run this long.
    virtual void setStatementTimeLimit(std::chrono::milliseconds limit) = 0;
};

// How many times the server's connections changed one of the watched tables (a statement that
// names one, the end of a transaction that ran one): what is read of them once and kept (the
// rights of a session) is read again after it moved.
quint64 databaseChanges();
// The tables whose changes count, set while setting up (before the first request).
void watchDatabaseChanges(const QStringList &tables);
// For the implementations: whether a statement names a watched table, and that one ran.
bool namesWatchedTable(QStringView sql);
void noteDatabaseChange();

// SQLite: a file path, or ":memory:" for a fresh in-memory database.
std::unique_ptr<Database> openSqlite(const QString &path);

class SqliteImagePool;

// The whole content of an in-memory SQLite database (the main and the data-warehouse
// schemas), taken once and copied into new databases: tests build the schema once per program.
struct SqliteImage {
    QByteArray main, dw;
    std::shared_ptr<SqliteImagePool> copies; // copies handed back, brought back to the image
};
// Throws DatabaseError unless db is an SQLite database.
SqliteImage imageOfSqlite(Database &db);
// An image kept as bytes (written once per build for the test programs, writeSqliteImage).
SqliteImage sqliteImageOf(const QByteArray &main, const QByteArray &dw);
// The image as one file's bytes, and back; readSqliteImage gives an empty image (no bytes) for
// bytes that are no image.
QByteArray writeSqliteImage(const SqliteImage &image);
SqliteImage readSqliteImage(const QByteArray &bytes);
// The image file mapped into memory for the life of the process (its bytes are not copied);
// an empty image when the file cannot be read or is no image.
SqliteImage mapSqliteImage(const QString &path);
// An in-memory SQLite database holding the image's content. When it goes, its connection is
// brought back to the image (the tables written to are emptied and refilled from the image)
// and kept for the next call, so that SQLite parses a copy's schema once; a copy whose
// schema changed, or that is left inside a transaction, is closed instead.
std::unique_ptr<Database> openSqliteImage(const SqliteImage &image);

// PostgreSQL: a libpq connection string, "postgresql://user@host:5432/base" or
// "host=… port=… dbname=…". The role must be allowed to create in the database.
std::unique_ptr<Database> openPostgres(const QString &connectionString);

// True when a --database value names a PostgreSQL database rather than an SQLite file.
bool isPostgresConnectionString(const QString &location);

// Maps a declared column type of the schema to the wire's field type, size and scale.
void describeDeclaredType(TableColumn &column);

// The field-list entry of a result column read straight from a table column.
void describeTableField(FieldDef &field, const TableColumn &column);

} // namespace vx::server

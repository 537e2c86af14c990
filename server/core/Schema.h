#pragma once
// The schema files (server/schema/*.sql) in a portable DDL, one column per line (see
// docs/schema.md). Each table is declared once, by the file of the area that owns it; a later
// file adds its columns to that table with an alter step ("ALTER TABLE t ADD COLUMNS (…)").
// At every start the files are checked, each CREATE TABLE runs if the table is missing, and
// columns that a later file version added are added to existing tables. A view
// ("CREATE VIEW v AS select", the select in the client's dialect) is made again after every
// table, at every start, so that it always reads what the files declare.

#include "server/core/dialect/SqlDialect.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace vx::server {

class Database;

struct SchemaFile {
    QString name; // "010_acesso.sql"
    QString text;
};

// The *.sql files of a folder (":/schema", ":/demo"), in name order.
std::vector<SchemaFile> readSqlFiles(const QString &folder);
// The embedded schema files, in name order.
std::vector<SchemaFile> schemaFiles();
// The tables those files create, once each, in file order (the data warehouse's left out).
QStringList schemaTables();

// Throws DatabaseError naming both files when a table or a view is declared twice (or a view
// under a table's name), a column is declared twice (the message gives both types when they
// differ), or an alter step names a table no earlier file declares; and when a declared
// reference cannot be kept (declaredReferences).
void checkSchemaFiles(const std::vector<SchemaFile> &files);

void applySchema(Database &db);               // the embedded schema files, checked, in name order
void applySchemaFiles(Database &db, const std::vector<SchemaFile> &files);
void applySchemaText(Database &db, const QString &ddl);
// Only tells the backend the names the schema files declare: for a copy of a database that
// already has the schema (tests).
void noteSchema(Database &db);

// Moves every generated key's sequence past the highest key its table holds, so that the next
// insert gets a free key after rows were added with explicit keys (PostgreSQL's sequences do
// not follow them; SQLite's AUTOINCREMENT counters are set the same way).
void advanceKeySequences(Database &db);

// A column as the schema files declare it: its name, its type ("VARCHAR(60)", "SERIAL") and
// whether it is (part of) the table's primary key.
struct DeclaredColumn {
    QString name;
    QString type;
    bool key = false;
};
// The columns the files declare for a table (its CREATE TABLE, then its alter steps), in
// order; empty when no file declares the table.
std::vector<DeclaredColumn> declaredColumns(const std::vector<SchemaFile> &files, const QString &table);

// A reference the schema files declare (docs/schema.md, "References"): the columns of `table`
// name a row of `referred` by its `referredColumns` (its primary key when the declaration names
// none), names as the files spell them. `cascade`: the referring rows go with the referred one.
struct DeclaredReference {
    QString file;
    QString table;
    QStringList columns;
    QString referred;
    QStringList referredColumns;
    bool cascade = false;
};
struct DeclaredReferences {
    std::vector<DeclaredReference> references; // in file order
    QHash<QString, QString> names;             // lower-case table -> its name for users ("Pedidos de Venda")
};
// The references and table names the files declare; throws DatabaseError naming the file when a
// reference names a table or column no file declares, pairs columns of different types or a
// different number of them, or belongs to a table without a name (COMMENT ON TABLE … IS '…').
DeclaredReferences declaredReferences(const std::vector<SchemaFile> &files);
// The embedded schema's, read once.
const DeclaredReferences &schemaReferences();
// Those a script (a test's fixture) declares, checked with the embedded schema.
DeclaredReferences scriptReferences(const QString &ddl);

// The live schema of a database as the SQL translator sees it (tables and views, with the kinds
// of their columns); `database` gives the connection in use when asked.
std::unique_ptr<sql::Catalog> databaseCatalog(std::function<Database &()> database);

// Splits a script into statements at ';' outside quotes and comments.
QStringList splitStatements(const QString &script);

} // namespace vx::server

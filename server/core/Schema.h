#pragma once
// The schema files (server/schema/*.sql) in a portable DDL, one column per line (see
// docs/schema.md). At every start each CREATE TABLE runs if the table is missing, and
// columns that a later file version added are added to existing tables.

#include <QString>
#include <QStringList>

namespace vx::server {

class Database;

void applySchema(Database &db);               // the embedded schema files, in name order
void applySchemaText(Database &db, const QString &ddl);
// Only tells the backend the names the schema files declare: for a copy of a database that
// already has the schema (tests).
void noteSchema(Database &db);

// Splits a script into statements at ';' outside quotes and comments.
QStringList splitStatements(const QString &script);

} // namespace vx::server

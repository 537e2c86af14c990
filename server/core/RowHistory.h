#pragma once
// Row histories: tables whose every inserted or updated row the server copies, whole and
// stamped with the time of the copy, into a history table ("SnapShot_PG_Terceiro" keeps the
// earlier versions of PG_Terceiro rows). The copy is made by the database itself (a trigger
// the server installs with the schema), so an apply, every command and any later writer are
// covered alike, inside the transaction that writes the row: a refused write leaves no copy.
//
// The history table is declared in its area's schema file with its own key and the stamp
// column (and any source column it wants typed or indexed itself); the server gives it every
// other column the schema files declare for the source table (names and types as declared,
// without keys or constraints), and an index on the source's key. Every source column is copied.
// Clients only read it (the rights table refuses every apply to it).
//
// A new history is one row of rowHistories() (server/core/RowHistory.cpp).

#include <QString>

#include <vector>

namespace vx::server {

class Database;
struct SchemaFile;

struct RowHistory {
    QString table;   // the source table
    QString history; // the table of copies
    QString stamp;   // the history's DATETIME column holding the time of each copy
    // false: each inserted or updated row as written; true: each updated row as it was
    // before the change (the earlier versions only).
    bool earlier = false;
};

const std::vector<RowHistory> &rowHistories();

// The alter steps (portable DDL) that give each history table the source's columns, for the
// histories whose two tables the files declare.
QStringList rowHistoryColumnSteps(const std::vector<SchemaFile> &files);

// Adds the columns and installs (or brings up to date) the copying triggers.
void applyRowHistories(Database &db, const std::vector<SchemaFile> &files);

} // namespace vx::server

#pragma once
// The references the schema files declare, as the server keeps them (docs/schema.md,
// "References"). No database constraint holds them: before a change touches rows of a referred
// table the guard reads what those rows are referred by, and after it, in the same step of the
// same transaction, refuses the change when it left a declared reference pointing at nothing
// (a deleted code, or one whose referred columns changed), or deletes the referring rows of a
// cascading reference with their deleted row. An apply's delete and update go through it, and
// so does a command's CommandContext::deleteRows.

#include "server/core/Database.h"
#include "server/core/Schema.h"

namespace vx::server {

// A change refused because a declared reference still reaches the row it changes.
class ReferenceRefusal : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class ReferenceGuard {
public:
    // Takes the references (and the tables' names) a set of files or a script declares.
    void add(const DeclaredReferences &declared);
    const std::vector<DeclaredReference> &references() const { return references_; }
    // The name users read for a table ("Pedidos de Venda"); empty when it has none.
    QString nameOf(const QString &table) const { return names_.value(table.toLower()); }

    // The referred values of the rows of `table` that `where` finds (its "?" bound to `args`,
    // names as the database keeps them), read before a change; empty when nothing refers to
    // the table. changing: an update's columns, and only the references to them are read.
    struct Touched {
        QString table;
        std::vector<const DeclaredReference *> references;
        QStringList columns; // every referred column, once
        std::vector<Row> rows;
    };
    Touched before(Database &db, const QString &table, const QString &where, const std::vector<Value> &args,
                   const QStringList *changing = nullptr) const;
    // After the change: throws ReferenceRefusal when a row it touched is still referred by a value
    // no row of the table holds now ("O código 2 está sendo utilizado em Pedidos de Venda e não
    // pode ser excluído."). deleted: the rows were deleted, and the referring rows of a cascading
    // reference are deleted with them (an update refuses them like the others).
    void after(Database &db, const Touched &touched, bool deleted) const;

private:
    std::vector<DeclaredReference> references_;
    QHash<QString, std::vector<size_t>> byReferred_; // lower-case referred table -> references_
    QHash<QString, QString> names_;                  // lower-case table -> name for users
};

} // namespace vx::server

/*
 * Guards declared references with plain queries on both sides of a change. before() reads the
 * referred values of the rows about to change, the caller makes the change, and after() looks up
 * which of those values no row holds any more, then refuses or cascades. Both calls and the change
 * belong in one transaction. Touched points into references_, so add() must not run between the
 * two calls. A cascade calls the same pair again for the rows it deletes.
 */
#include "server/core/References.h"

#include <algorithm>

namespace vx::server {

namespace {

bool textual(FieldType t) { return t == FieldType::String || t == FieldType::FixedString || t == FieldType::Memo; }

// "a = ? AND b = ?" over the columns of a table, with the values in the form they compare in:
// codes are texts compared as the columns compare them (without case), whatever trailing blanks
// a row was written with.
struct Match {
    QString sql;
    std::vector<Value> args;
};

// Serves both sides of a reference: the referred table, to see if a value is still held, and the
// referring one, to find its rows. Column types come from `table`, so the same value may be
// trimmed on one side and not on the other. For a text column a and an integer b, the values "A1
// " and 7 give RTRIM(a) = ? AND b = ?, bound to "A1" and 7.
Match matching(Database &db, const QString &table, const QStringList &columns, const std::vector<Value> &values)
{
    const std::vector<TableColumn> declared = db.tableColumns(table);
    const bool sqlite = db.backend() == sql::Backend::SQLite;
    QStringList terms;
    Match m;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString name = sql::quoteIdentifier(columns[i], db.backend());
        bool text = false;
        for (const TableColumn &c : declared)
            if (c.name.compare(columns[i], Qt::CaseInsensitive) == 0)
                text = textual(c.type);
        if (text) {
            // SQLite needs the collation named to ignore case; on the other backend the column's
            // own collation decides.
            terms << (sqlite ? QStringLiteral("RTRIM(%1) COLLATE VX_CI = ?") : QStringLiteral("RTRIM(%1) = ?")).arg(name);
            QString v = values[size_t(i)].toString();
            // Matches what RTRIM does to the column. Leading blanks stay, and a text of blanks
            // only becomes empty.
            while (v.endsWith(QLatin1Char(' ')))
                v.chop(1);
            m.args.push_back(Value(v));
        } else {
            terms << name + QStringLiteral(" = ?");
            m.args.push_back(values[size_t(i)]);
        }
    }
    m.sql = terms.join(QStringLiteral(" AND "));
    return m;
}

} // namespace

void ReferenceGuard::add(const DeclaredReferences &declared)
{
    for (const DeclaredReference &r : declared.references) {
        // The size is read before the push, so it is the index the reference is about to get; the
        // two lines can't be swapped.
        byReferred_[r.referred.toLower()].push_back(references_.size());
        references_.push_back(r);
    }
    // A later declaration of the same table replaces its name. Keys go in as they come, while
    // nameOf() looks them up in lower case.
    for (auto it = declared.names.cbegin(); it != declared.names.cend(); ++it)
        names_.insert(it.key(), *it);
}

// `where` goes into the statement as it stands, with only its "?" bound. The result comes back
// without rows, and no select runs, when the table doesn't exist or no reference is concerned.
ReferenceGuard::Touched ReferenceGuard::before(Database &db, const QString &table, const QString &where,
                                               const std::vector<Value> &args, const QStringList *changing) const
{
    Touched t;
    t.table = db.tableName(table);
    const auto found = byReferred_.constFind(table.toLower());
    if (found == byReferred_.cend() || t.table.isEmpty())
        return t;
    for (size_t i : *found) {
        const DeclaredReference &r = references_[i];
        if (db.tableName(r.table).isEmpty())
            continue; // a database made without that area (a test's)
        // An update that leaves all referred columns alone can't orphan anything, so its
        // references drop out here. A delete passes no `changing` and keeps them all.
        if (changing && std::none_of(r.referredColumns.cbegin(), r.referredColumns.cend(),
                                     [&](const QString &c) { return changing->contains(c, Qt::CaseInsensitive); }))
            continue;
        t.references.push_back(&r);
        // References may share columns, so each is selected once. The cells of t.rows follow the
        // order of t.columns, and after() relies on that.
        for (const QString &c : r.referredColumns)
            if (!t.columns.contains(c, Qt::CaseInsensitive))
                t.columns << c;
    }
    if (t.references.empty())
        return t;
    QStringList select;
    for (const QString &c : t.columns)
        select << sql::quoteIdentifier(c, db.backend());
    t.rows = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                          .arg(select.join(QStringLiteral(", ")), sql::quoteIdentifier(t.table, db.backend()), where),
                      {}, args)
                 .rows;
    return t;
}

void ReferenceGuard::after(Database &db, const Touched &touched, bool deleted) const
{
    const sql::Backend backend = db.backend();
    for (const Row &row : touched.rows) {
        // The references whose value no row of the table holds any more.
        std::vector<std::pair<const DeclaredReference *, std::vector<Value>>> gone;
        // Lives for one row only. Ten references to the same code column cost one query here
        // instead of ten.
        QHash<QString, bool> stillHeld; // referred columns and values -> a row holds them
        for (const DeclaredReference *r : touched.references) {
            std::vector<Value> values;
            bool null = false;
            for (const QString &c : r->referredColumns) {
                // Always finds the column, because before() put every column of its references in
                // touched.columns.
                const auto at = std::find_if(touched.columns.cbegin(), touched.columns.cend(),
                                             [&](const QString &n) { return n.compare(c, Qt::CaseInsensitive) == 0; });
                const Value &v = row[size_t(at - touched.columns.cbegin())];
                null = null || v.isNull();
                values.push_back(v);
            }
            if (null)
                continue; // a reference never names a null
            QString key = r->referredColumns.join(u',').toLower();
            for (const Value &v : values)
                key += QLatin1Char('\n') + v.toString();
            auto held = stillHeld.constFind(key);
            if (held == stillHeld.cend()) {
                // Runs after the change, so a value still counts as held when another row has it
                // or when the update wrote it back unchanged.
                const Match m = matching(db, touched.table, r->referredColumns, values);
                const bool exists = !db.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                                                  .arg(sql::quoteIdentifier(touched.table, backend), m.sql),
                                              {}, m.args)
                                         .rows.empty();
                held = stillHeld.insert(key, exists);
            }
            if (!*held)
                gone.emplace_back(r, std::move(values));
        }
        if (gone.empty())
            continue;

        // The rows that refer to a gone value, in one statement. On PostgreSQL the referring
        // tables are first locked against writers, so that a row another transaction is adding
        // is waited for and seen, and none is added before this transaction ends.
        QStringList branches, locked;
        std::vector<Value> args;
        // n in the statement numbers the branches, not the entries of `gone`, since cascading ones
        // are skipped on a delete. With gone = {cascading, plain, plain}, branchOf is {1, 2}, and
        // n = 0 means gone[1].
        std::vector<size_t> branchOf;
        for (size_t i = 0; i < gone.size(); ++i) {
            const auto &[r, values] = gone[i];
            if (deleted && r->cascade)
                continue;
            const QString child = sql::quoteIdentifier(db.tableName(r->table), backend);
            const Match m = matching(db, r->table, r->columns, values);
            branches << QStringLiteral("SELECT %1 AS n WHERE EXISTS (SELECT 1 FROM %2 WHERE %3)").arg(QString::number(branchOf.size()), child, m.sql);
            // The "?" are bound by position, so the values must be added in the order of the
            // branches.
            args.insert(args.end(), m.args.begin(), m.args.end());
            branchOf.push_back(i);
            if (!locked.contains(child))
                locked << child;
        }
        if (!branches.isEmpty()) {
            // Must come before the query: under PostgreSQL's default isolation a statement sees
            // what was committed before it started, so rows of a writer waited for here are found.
            if (backend == sql::Backend::PostgreSQL)
                db.execute(QStringLiteral("LOCK TABLE %1 IN SHARE MODE").arg(locked.join(QStringLiteral(", "))));
            // The lowest n wins, so the message names the first blocking reference in declaration
            // order.
            const OpenResult used = db.query(
                QStringLiteral("SELECT n FROM (%1) vx_usos ORDER BY n LIMIT 1").arg(branches.join(QStringLiteral(" UNION ALL "))), {}, args);
            if (!used.rows.empty()) {
                const auto &[r, values] = gone[branchOf[size_t(used.rows[0][0].toInt())]];
                // For a reference over several columns the last value is shown as the code: (1,
                // 25) reads "O código 25". The change has already run, so the caller has to roll
                // back.
                throw ReferenceRefusal(QStringLiteral("O código %1 está sendo utilizado em %2 e não pode ser %3.")
                                        .arg(values.back().toString().trimmed(), nameOf(r->table),
                                             deleted ? QStringLiteral("excluído") : QStringLiteral("alterado")));
            }
        }
        if (!deleted)
            continue;
        // Reached only when no other reference blocks this row, so the refusal comes before its
        // referring rows are deleted.
        for (const auto &[r, values] : gone) {
            if (!r->cascade)
                continue;
            const Match m = matching(db, r->table, r->columns, values);
            // The referring rows' own referred values must be read before the delete takes them
            // away. The call to after() then follows the chain down, and a refusal at a deeper
            // level stops the whole change.
            const Touched children = before(db, r->table, m.sql, m.args);
            db.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(sql::quoteIdentifier(db.tableName(r->table), backend), m.sql), m.args);
            after(db, children, true);
        }
    }
}

} // namespace vx::server

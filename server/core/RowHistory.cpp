#include "server/core/RowHistory.h"

#include "server/core/Database.h"
#include "server/core/Schema.h"

#include <QStringList>

#include <algorithm>

namespace vx::server {

const std::vector<RowHistory> &rowHistories()
{
    static const std::vector<RowHistory> histories = {
        // The earlier versions of the third parties: the allowance, block and credit histories.
        {QStringLiteral("PG_Terceiro"), QStringLiteral("SnapShot_PG_Terceiro"), QStringLiteral("Incl_SS_PG_Terceiro")},
        // The earlier versions of order items (the price changes of the order portfolio) and
        // of their delivery dates (the delivery history of the item window).
        {QStringLiteral("VD_Pedido_Item"), QStringLiteral("SnapShot_VD_Pedido_Item"), QStringLiteral("Incl_SS_VD_Pedido_Item"), true},
        {QStringLiteral("VD_Pedido_Item_Entrega"), QStringLiteral("SnapShot_VD_Pedido_Item_Entrega"),
         QStringLiteral("Incl_SS_VD_Ped_Item_Entrega"), true},
        // Every version of a title: its change history.
        {QStringLiteral("FI_Titulo"), QStringLiteral("SnapShot_FI_Titulo"), QStringLiteral("Incl_SS_FI_Titulo")},
        // The earlier versions of purchase contract items (the item history of the contract).
        {QStringLiteral("CO_Contrato_Item"), QStringLiteral("SnapShot_CO_Contrato_Item"), QStringLiteral("Incl_SS_CO_Contrato_Item"), true},
    };
    return histories;
}

namespace {

struct Copied {
    const RowHistory *history = nullptr;
    std::vector<DeclaredColumn> columns; // the source's, in declaration order
    std::vector<DeclaredColumn> added;   // those the history does not declare itself
};

// The histories whose two tables the files declare, with the columns they copy.
std::vector<Copied> copiedHistories(const std::vector<SchemaFile> &files)
{
    std::vector<Copied> out;
    for (const RowHistory &h : rowHistories()) {
        std::vector<DeclaredColumn> source = declaredColumns(files, h.table);
        const std::vector<DeclaredColumn> own = declaredColumns(files, h.history);
        if (source.empty() || own.empty())
            continue;
        // The stamp is the history's own; a source column the history declares itself is
        // copied without being added again.
        std::erase_if(source, [&](const DeclaredColumn &c) { return c.name.compare(h.stamp, Qt::CaseInsensitive) == 0; });
        std::vector<DeclaredColumn> added = source;
        std::erase_if(added, [&](const DeclaredColumn &c) {
            return std::any_of(own.begin(), own.end(), [&](const DeclaredColumn &o) { return o.name.compare(c.name, Qt::CaseInsensitive) == 0; });
        });
        out.push_back({&h, std::move(source), std::move(added)});
    }
    return out;
}

QString alterStep(const Copied &c)
{
    QStringList lines;
    for (const DeclaredColumn &col : c.added)
        lines << QStringLiteral("  %1 %2").arg(col.name, col.type == QLatin1String("SERIAL") ? QStringLiteral("INTEGER") : col.type);
    return QStringLiteral("ALTER TABLE %1 ADD COLUMNS (\n%2\n)").arg(c.history->history, lines.join(QStringLiteral(",\n")));
}

// The trigger's name, from the history table's (PostgreSQL folds it; SQLite keeps it).
QString triggerName(const RowHistory &h, const char *kind)
{
    return QStringLiteral("vx_hist_%1_%2").arg(QString::fromLatin1(kind), h.history.toLower());
}

void installSqliteTriggers(Database &db, const RowHistory &h, const QString &columns, const QString &values)
{
    const std::vector<const char *> kinds = h.earlier ? std::vector<const char *>{"UPDATE"} : std::vector<const char *>{"INSERT", "UPDATE"};
    for (const char *kind : kinds) {
        const QString name = triggerName(h, kind).toLower();
        const QString create = QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN INSERT INTO %4 (%5, %6) VALUES (%7, vx_getdate()); END")
                                   .arg(name, QString::fromLatin1(kind), h.table, h.history, columns, h.stamp, values);
        const OpenResult present =
            db.query(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {}, {Value(name)});
        if (!present.rows.empty() && present.rows[0][0].toString() == create)
            continue;
        db.script(QStringLiteral("DROP TRIGGER IF EXISTS %1; %2;").arg(name, create));
    }
}

void installPostgresTriggers(Database &db, const RowHistory &h, const QString &columns, const QString &values)
{
    const QString function = triggerName(h, "copia");
    const QString table = sql::quoteIdentifier(h.table, sql::Backend::PostgreSQL);
    const QString history = sql::quoteIdentifier(h.history, sql::Backend::PostgreSQL);
    db.script(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $vx$ BEGIN "
                             "INSERT INTO %2 (%3, %4) VALUES (%5, vx_getdate()); RETURN NULL; END $vx$; "
                             "CREATE OR REPLACE TRIGGER %1 AFTER %7 ON %6 FOR EACH ROW EXECUTE FUNCTION %1();")
                  .arg(function, history, columns, sql::quoteIdentifier(h.stamp, sql::Backend::PostgreSQL), values, table,
                       h.earlier ? QStringLiteral("UPDATE") : QStringLiteral("INSERT OR UPDATE")));
}

} // namespace

QStringList rowHistoryColumnSteps(const std::vector<SchemaFile> &files)
{
    QStringList out;
    for (const Copied &c : copiedHistories(files))
        if (!c.added.empty())
            out << alterStep(c);
    return out;
}

void applyRowHistories(Database &db, const std::vector<SchemaFile> &files)
{
    const sql::Backend backend = db.backend();
    for (const Copied &c : copiedHistories(files)) {
        const RowHistory &h = *c.history;
        if (!c.added.empty())
            applySchemaText(db, alterStep(c));
        QStringList columns, values, keys;
        for (const DeclaredColumn &col : c.columns) {
            const QString name = sql::quoteIdentifier(col.name, backend);
            columns << name;
            values << (h.earlier ? QStringLiteral("OLD.") : QStringLiteral("NEW.")) + name;
            if (col.key)
                keys << col.name;
        }
        if (!keys.isEmpty())
            db.script(sql::translateDdl(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_%1_Origem ON %1 (%2);")
                                            .arg(h.history, keys.join(QStringLiteral(", "))),
                                        backend));
        if (backend == sql::Backend::PostgreSQL)
            installPostgresTriggers(db, h, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        else
            installSqliteTriggers(db, h, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }
}

} // namespace vx::server

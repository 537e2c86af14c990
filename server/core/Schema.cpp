#include "server/core/Schema.h"

#include "server/core/Database.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace vx::server {

namespace {

struct ColumnDdl {
    QString name;
    QString definition; // the whole column line, name included
};

// The column lines of "CREATE TABLE [IF NOT EXISTS] name ( ... )".
bool parseCreateTable(const QString &stmt, QString &table, std::vector<ColumnDdl> &columns)
{
    static const QRegularExpression head(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?\"?([A-Za-z0-9_]+)\"?\\s*\\("),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = head.match(stmt);
    if (!m.hasMatch())
        return false;
    table = m.captured(1);
    const int close = stmt.lastIndexOf(QLatin1Char(')'));
    const QString body = stmt.mid(m.capturedEnd(), close - m.capturedEnd());
    int depth = 0;
    QString item;
    auto flush = [&] {
        const QString t = item.trimmed();
        item.clear();
        if (t.isEmpty())
            return;
        static const QRegularExpression constraint(
            QStringLiteral("^(PRIMARY|UNIQUE|FOREIGN|CONSTRAINT|CHECK)\\b"), QRegularExpression::CaseInsensitiveOption);
        if (constraint.match(t).hasMatch())
            return;
        QString name = t.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
        name.remove(QLatin1Char('"'));
        columns.push_back({name, t});
    };
    for (QChar c : body) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0)
            flush();
        else
            item += c;
    }
    flush();
    return true;
}

} // namespace

QStringList splitStatements(const QString &script)
{
    QStringList out;
    QString cur;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (c == QLatin1Char('-') && i + 1 < script.size() && script[i + 1] == QLatin1Char('-')) {
            while (i < script.size() && script[i] != QLatin1Char('\n'))
                ++i;
            cur += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('\'')) {
            cur += c;
            for (++i; i < script.size(); ++i) {
                cur += script[i];
                if (script[i] == QLatin1Char('\''))
                    break;
            }
            continue;
        }
        if (c == QLatin1Char(';')) {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

void applySchemaText(Database &db, const QString &ddl)
{
    const sql::Backend backend = db.backend();
    for (const QString &stmt : splitStatements(ddl)) {
        db.noteSchemaStatement(stmt);
        QString table;
        std::vector<ColumnDdl> columns;
        const bool isCreate = parseCreateTable(stmt, table, columns);
        const bool existed = isCreate && !db.tableName(table).isEmpty();
        if (!existed) {
            // Fixture rows (INSERT, UPDATE, DELETE) run as written; only DDL is translated.
            static const QRegularExpression ddl(QStringLiteral("^\\s*(CREATE|ALTER|DROP)\\b"), QRegularExpression::CaseInsensitiveOption);
            db.script(ddl.match(stmt).hasMatch() ? sql::translateDdl(stmt, backend) : stmt);
            continue;
        }
        // An existing table gets the columns added since it was created.
        const std::vector<TableColumn> present = db.tableColumns(table);
        for (const ColumnDdl &col : columns) {
            bool found = false;
            for (const TableColumn &p : present)
                found = found || p.name.compare(col.name, Qt::CaseInsensitive) == 0;
            if (!found)
                db.script(sql::translateAddColumn(stmt, table, col.name, backend));
        }
    }
}

namespace {

template <class Each>
void forEachSchemaFile(Each each)
{
    QDir dir(QStringLiteral(":/schema"));
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw DatabaseError(QStringLiteral("Não foi possível ler o esquema %1.").arg(name));
        each(QString::fromUtf8(f.readAll()));
    }
}

} // namespace

void applySchema(Database &db)
{
    forEachSchemaFile([&db](const QString &ddl) { applySchemaText(db, ddl); });
}

void noteSchema(Database &db)
{
    forEachSchemaFile([&db](const QString &ddl) {
        for (const QString &stmt : splitStatements(ddl))
            db.noteSchemaStatement(stmt);
    });
}

} // namespace vx::server

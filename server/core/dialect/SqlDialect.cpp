// Provisional pass-through until the translator lands: statements run as written.
#include "server/core/dialect/SqlDialect.h"

#include <sqlite3.h>

namespace vx::sql {

QString translate(const QString &sql, Backend, const Catalog &) { return sql; }

void requireSingleSelect(const QString &sql)
{
    // Walk the text outside quoted literals: one statement, starting with SELECT, WITH or '('.
    int statements = 0;
    bool inStatement = false;
    QString first;
    for (int i = 0; i < sql.size(); ++i) {
        QChar c = sql[i];
        if (c == '\'' || c == '"' || c == '[') {
            QChar close = c == '[' ? QChar(']') : c;
            ++i;
            while (i < sql.size() && sql[i] != close)
                ++i;
            inStatement = true;
            continue;
        }
        if (c == ';') {
            inStatement = false;
            continue;
        }
        if (!c.isSpace() && !inStatement) {
            inStatement = true;
            ++statements;
            int j = i;
            while (j < sql.size() && (sql[j].isLetter() || sql[j] == '('))
                ++j;
            if (statements == 1)
                first = sql.mid(i, j - i).toLower();
        }
    }
    if (statements == 0)
        throw DialectError(QStringLiteral("Comando SQL vazio."));
    if (statements > 1)
        throw DialectError(QStringLiteral("Apenas um comando SELECT é aceito; o texto contém mais de um comando."));
    if (!(first.startsWith("select") || first.startsWith("(") || first.startsWith("with")))
        throw DialectError(QStringLiteral("Apenas comandos SELECT são aceitos."));
}

QString translateDdl(const QString &ddl, Backend backend)
{
    QString out = ddl;
    if (backend == Backend::SQLite)
        out.replace(QStringLiteral("SERIAL PRIMARY KEY"), QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"), Qt::CaseInsensitive);
    return out;
}

void installSqliteExtensions(sqlite3 *) {}

QString postgresSupportSql() { return {}; }

} // namespace vx::sql

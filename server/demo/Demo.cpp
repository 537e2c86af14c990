/*
 * Fills an empty database in one transaction. The data files are first split into INSERT
 * statements, each paired with its table; those tables are then checked for rows, and only after
 * that does the writing begin. File rows go in first, then the values known only at run time, then
 * the area demos, and last the key sequences.
 */
#include "server/demo/Demo.h"

#include "server/commands/Commands.h"
#include "server/core/Password.h"
#include "server/core/Schema.h"
#include "server/core/ServerCore.h"

#include <QRegularExpression>

namespace vx::server {

namespace {

struct DemoStatement {
    QString file;
    QString table; // the table it fills
    QString sql;
};

// The statements of the data files, each an INSERT.
std::vector<DemoStatement> demoStatements()
{
    // The capture keeps the Vandrelux_DW prefix, so the later row count looks at the same table
    // the INSERT fills.
    static const QRegularExpression insert(QStringLiteral("^INSERT\\s+INTO\\s+((?:Vandrelux_DW\\.)?[A-Za-z0-9_]+)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    std::vector<DemoStatement> out;
    for (const SchemaFile &f : readSqlFiles(QStringLiteral(":/demo"))) {
        for (const QString &stmt : splitStatements(f.text)) {
            const auto m = insert.match(stmt);
            if (!m.hasMatch())
                throw DatabaseError(QStringLiteral("Os dados de demonstração %1 só podem inserir linhas: %2")
                                        .arg(f.name, stmt.section(QLatin1Char('\n'), 0, 0)));
            out.push_back({f.name, m.captured(1), stmt});
        }
    }
    return out;
}

} // namespace

DemoResult createDemo(ServerCore &core, const QString &password, const QString &clientVersion)
{
    // The slow hash is made before the database is locked.
    const QString generated = password.isEmpty() ? generatePassword() : QString();
    // Logins compare passwords case aside: the hash is of the trimmed, upper-cased text.
    const QString hash = hashPassword((password.isEmpty() ? generated : password).trimmed().toUpper());
    // Parsed before the lock is taken, so a statement that is not an INSERT throws with the
    // database still untouched.
    const std::vector<DemoStatement> statements = demoStatements();
    std::lock_guard lock(core.mutex());
    Database &db = core.database();
    // All tables are checked before the first insert, because several statements may fill the same
    // table and would otherwise find each other's rows.
    for (const DemoStatement &s : statements) {
        // A table name cannot be a bound parameter; the pattern above limits it to letters,
        // digits, underscores and the one prefix.
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM ") + s.table);
        const qint64 rows = r.rows.empty() ? 0 : r.rows[0][0].toInt();
        if (rows > 0)
            throw DatabaseError(QStringLiteral("O banco de dados já tem dados (%1 linha(s) em %2): os dados de demonstração "
                                               "só são criados num banco vazio, e nada foi acrescentado.")
                                    .arg(rows)
                                    .arg(s.table));
    }

    DemoResult result;
    result.user = QStringLiteral("demo");
    db.begin();
    try {
        for (const DemoStatement &s : statements)
            db.execute(s.sql);
        // What the data files cannot know: the executables' version and the password.
        db.execute(QStringLiteral("UPDATE CA_Parametro SET EXE_Cliente_Versao_Atual = ?, EXE_Atualizador_Versao_Atual = ?"),
                   {Value(clientVersion), Value(clientVersion)});
        db.execute(QStringLiteral("UPDATE CA_Entidade SET Senha_Entidade = ? WHERE Login_Entidade = ?"),
                   {Value(hash), Value(result.user)});
        // The area demos update rows the files inserted and add rows with fixed keys, such as
        // order 11400, so they run after the files and before the sequences are advanced.
        createAreaDemos(db);
        advanceKeySequences(db);
        db.commit();
        // Stays empty when the caller supplied the password.
        result.password = generated;
    } catch (...) {
        db.rollback();
        throw;
    }
    result.created = true;
    return result;
}

} // namespace vx::server

#include "server/core/MailFolder.h"

#include "server/core/Database.h"

#include <QDir>
#include <QFileInfo>

namespace vx::server {

QString mailFolder(Database &db)
{
    const QString configured = qEnvironmentVariable("VANDRELUX_MAIL_DIR");
    if (!configured.trimmed().isEmpty())
        return configured;
    if (db.backend() == sql::Backend::SQLite) {
        const OpenResult r = db.query(QStringLiteral("PRAGMA database_list"));
        // A database file is named by its absolute path; a database in memory has no name, or
        // (a copy of an image) a bare one that is no file: never the working folder.
        for (const Row &row : r.rows)
            if (row.size() >= 3 && row[1].toString() == QLatin1String("main") && QFileInfo(row[2].toString()).isAbsolute())
                return QFileInfo(row[2].toString()).absolutePath() + QStringLiteral("/mail");
    }
    return QDir::tempPath() + QStringLiteral("/vandrelux-mail");
}

} // namespace vx::server

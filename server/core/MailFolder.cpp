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
        for (const Row &row : r.rows)
            if (row.size() >= 3 && row[1].toString() == QLatin1String("main") && !row[2].toString().isEmpty())
                return QFileInfo(row[2].toString()).absolutePath() + QStringLiteral("/mail");
    }
    return QDir::tempPath() + QStringLiteral("/vandrelux-mail");
}

} // namespace vx::server

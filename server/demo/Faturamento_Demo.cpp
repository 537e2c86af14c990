// The invoicing parameters' NF-e XML folder: the folder "nfe-xml" beside the database (beside
// the mail folder), where the NF-e service writes the authorised XML files.

#include "server/core/Database.h"
#include "server/core/MailFolder.h"

#include <QDir>
#include <QFileInfo>

namespace vx::server {

void createDemo_Faturamento_Demo(Database &db)
{
    const QString pasta = QDir::cleanPath(QFileInfo(mailFolder(db)).absolutePath() + QStringLiteral("/nfe-xml"));
    db.execute(QStringLiteral("UPDATE FA_Parametro SET NFE_Path_Arquivos_XML = ?"), {Value(QDir::toNativeSeparators(pasta))});
}

} // namespace vx::server

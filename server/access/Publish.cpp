/*
 * Stores the SHA-256 and version of a released executable in CA_Parametro. The checks and the
 * hashing come first, so bad input throws before the core's mutex is taken or a transaction begun,
 * and a long read of the file holds up nobody waiting on that mutex.
 */
#include "server/access/Publish.h"

#include "server/core/ServerCore.h"

#include <QCryptographicHash>
#include <QFile>

namespace vx::server {

QString publishRelease(ServerCore &core, Release release, const QString &file, const QString &version)
{
    if (version.trimmed().isEmpty())
        throw ServerError(QStringLiteral("Informe a versão publicada (--version)."));
    QFile f(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f))
        throw ServerError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(file, f.errorString()));
    const QString digest = QString::fromLatin1(hash.result().toHex());
    const bool client = release == Release::Client;
    const QString digestColumn = client ? QStringLiteral("EXE_Cliente_SHA256") : QStringLiteral("EXE_Atualizador_SHA256");
    const QString versionColumn = client ? QStringLiteral("EXE_Cliente_Versao_Atual") : QStringLiteral("EXE_Atualizador_Versao_Atual");

    // The mutex is held from begin to commit or rollback, so the count and the write that depends
    // on it stay together.
    std::lock_guard lock(core.mutex());
    Database &db = core.database();
    db.begin();
    try {
        // An empty table gets its first row, with just these two columns; otherwise the update has
        // no Where and sets them in every row. Only the fixed column names go into the text, the
        // values are bound.
        const OpenResult rows = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Parametro"));
        if (rows.rows.empty() || rows.rows[0][0].toInt() == 0)
            db.execute(QStringLiteral("INSERT INTO CA_Parametro (%1, %2) VALUES (?, ?)").arg(digestColumn, versionColumn),
                       {Value(digest), Value(version.trimmed())});
        else
            db.execute(QStringLiteral("UPDATE CA_Parametro SET %1 = ?, %2 = ?").arg(digestColumn, versionColumn),
                       {Value(digest), Value(version.trimmed())});
        db.commit();
    } catch (...) {
        db.rollback();
        throw;
    }
    return digest;
}

} // namespace vx::server

#include "platform/files/VersionStamp.h"

#include <QCoreApplication>
#include <QFile>

namespace vx {

QString readVersionStamp(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QByteArray marker("VXVERSIONSTAMP:");
    // Read in overlapping chunks so a marker across a boundary is found too.
    QByteArray carry;
    while (!f.atEnd()) {
        QByteArray chunk = carry + f.read(1 << 20);
        const qsizetype at = chunk.indexOf(marker);
        if (at >= 0) {
            qsizetype end = chunk.indexOf('\n', at);
            if (end < 0 && !f.atEnd())
                chunk += f.read(64), end = chunk.indexOf('\n', at);
            if (end < 0)
                return {};
            return QString::fromLatin1(chunk.mid(at + marker.size(), end - at - marker.size()));
        }
        carry = chunk.right(marker.size() + 32);
    }
    return {};
}

QString ownVersionStamp()
{
    return readVersionStamp(QCoreApplication::applicationFilePath());
}

} // namespace vx

#include "platform/files/VersionStamp.h"

#include <QCoreApplication>
#include <QFile>

namespace vx {

QString readVersionStamp(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The marker text also lies in every executable that can read stamps (this function's
    // own constant, followed by a NUL), in any order with the stamp: only a marker followed
    // by a version and a line end is the stamp.
    static const QByteArray marker("VXVERSIONSTAMP:");
    constexpr qsizetype longestVersion = 32;
    const auto isVersionChar = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    QByteArray buffer;
    while (!f.atEnd()) {
        buffer += f.read(1 << 20);
        for (qsizetype at = buffer.indexOf(marker); at >= 0; at = buffer.indexOf(marker, at + 1)) {
            const qsizetype start = at + marker.size();
            qsizetype end = start;
            while (end < buffer.size() && end - start <= longestVersion && isVersionChar(buffer[end]))
                ++end;
            if (end > start && end < buffer.size() && buffer[end] == '\n')
                return QString::fromLatin1(buffer.mid(start, end - start));
        }
        // Keep enough to find a stamp that the next chunk completes.
        buffer = buffer.right(marker.size() + longestVersion + 1);
    }
    return {};
}

QString ownVersionStamp()
{
    return readVersionStamp(QCoreApplication::applicationFilePath());
}

} // namespace vx

/*
 * Loads a text file into a list of records and cuts fixed positions out of a record; read decodes
 * the bytes and leaves the splitting to fromText.
 */
#include "platform/files/RecordFile.h"

#include "platform/format/Encoding.h"

#include <QFile>

namespace vx {

RecordFileError::RecordFileError(const QString &message) : std::runtime_error(message.toStdString()) {}

RecordFile RecordFile::read(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw RecordFileError(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(path, f.errorString()));
    const QByteArray bytes = f.readAll();
    // readAll has no failure result of its own, so the error state tells.
    if (f.error() != QFileDevice::NoError)
        throw RecordFileError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(path, f.errorString()));
    return fromText(decode(bytes, Charset::Windows1252));
}

RecordFile RecordFile::fromText(const QString &text)
{
    RecordFile file;
    if (text.isEmpty())
        return file;
    file.lines_ = text.split(QLatin1Char('\n'));
    // The end of the last line makes no record of its own.
    if (file.lines_.last().isEmpty())
        file.lines_.removeLast();
    // Cut line by line, so a file mixing both line ends works.
    for (QString &line : file.lines_)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return file;
}

QString RecordFile::field(const QString &line, int first, int last)
{
    if (first < 1)
        first = 1;
    if (last < first || first > line.size())
        return {};
    // Positions 3 to 5 of "ABCD" give "CD", as mid stops at the end.
    return line.mid(first - 1, last - first + 1);
}

} // namespace vx

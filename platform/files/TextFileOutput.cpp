/*
 * Encodes text and passes it to a QSaveFile piece by piece, flushing each piece so that a write
 * error shows at the call that caused it. Failures end in fail(), which throws with the path and
 * the system's reason. The target changes only when the caller ends with commit().
 */
#include "platform/files/TextFileOutput.h"

#include "platform/format/Encoding.h"

#include <QSaveFile>

namespace vx {

TextFileOutputError::TextFileOutputError(const QString &message) : std::runtime_error(message.toStdString()) {}

TextFileOutput::TextFileOutput(const QString &path, Charset charset) : path_(path), charset_(charset), file_(std::make_unique<QSaveFile>(path))
{
    // A failed write must not leave half a file in the target's place.
    file_->setDirectWriteFallback(false);
    if (!file_->open(QIODevice::WriteOnly))
        fail(QStringLiteral("criar"));
}

TextFileOutput::~TextFileOutput()
{
    // A successful commit() closes the file, so there is nothing left to cancel then.
    if (file_ && file_->isOpen())
        file_->cancelWriting();
}

void TextFileOutput::writeLine(const QString &line)
{
    write(line);
    endLine();
}

void TextFileOutput::write(const QString &text)
{
    const QByteArray bytes = encode(text, charset_);
    if (file_->write(bytes) != bytes.size() || !file_->flush())
        fail(QStringLiteral("gravar"));
}

void TextFileOutput::endLine()
{
    if (file_->write(QByteArrayLiteral("\r\n")) != 2 || !file_->flush())
        fail(QStringLiteral("gravar"));
    // Counts line ends: text from write() adds nothing until endLine() follows.
    ++lines_;
}

void TextFileOutput::commit()
{
    if (!file_->commit())
        fail(QStringLiteral("gravar"));
}

void TextFileOutput::fail(const QString &what) const
{
    throw TextFileOutputError(QStringLiteral("Não foi possível %1 o arquivo %2: %3").arg(what, path_, file_->errorString()));
}

} // namespace vx

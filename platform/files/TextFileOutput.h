#pragma once
// A text file that other systems read (banks, the tax authority): text in Windows-1252 (or the
// code page given), no byte-order mark, lines ended with CR LF (no mark at the end of the file). The lines go to a temporary file beside the target;
// commit() puts it in the target's place in one rename. Without a commit (an error on the way)
// the temporary file goes and an earlier file of that name stays as it was.

#include "platform/format/Encoding.h"

#include <QString>

#include <memory>
#include <stdexcept>

class QSaveFile;

namespace vx {

// A file that cannot be written; what() names the file and the system's reason.
class TextFileOutputError : public std::runtime_error {
public:
    explicit TextFileOutputError(const QString &message);
};

class TextFileOutput {
public:
    // Opens the temporary file; throws TextFileOutputError when it cannot be created.
    explicit TextFileOutput(const QString &path, Charset charset = Charset::Windows1252);
    ~TextFileOutput();
    TextFileOutput(const TextFileOutput &) = delete;
    TextFileOutput &operator=(const TextFileOutput &) = delete;

    // One line, its end added; throws TextFileOutputError on a write error.
    void writeLine(const QString &line);
    // Text within a line (the records of a bank file are written item by item) and the end of
    // the line where the caller says; each is flushed as written.
    void write(const QString &text);
    void endLine();
    // The lines written so far.
    int lines() const { return lines_; }
    // Replaces the target with what was written; throws TextFileOutputError when it cannot.
    void commit();

    const QString &path() const { return path_; }

private:
    [[noreturn]] void fail(const QString &what) const;

    QString path_;
    Charset charset_;
    std::unique_ptr<QSaveFile> file_;
    int lines_ = 0;
};

} // namespace vx

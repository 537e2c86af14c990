#pragma once
// A fixed-width record file as the EDI layouts send it: Windows-1252 text, one record per
// line, lines ending in CR LF or LF; the last line is kept also without its end. Fields are
// read by 1-based inclusive positions; a position past the end of a short line reads as
// nothing, so a short line gives empty fields instead of an error.

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace vx {

// A file that cannot be read; what() names the file and the system's reason.
class RecordFileError : public std::runtime_error {
public:
    explicit RecordFileError(const QString &message);
};

class RecordFile {
public:
    // Reads the whole file; throws RecordFileError when it cannot be opened or read.
    static RecordFile read(const QString &path);
    // The records of a text already in memory (tests, other sources).
    static RecordFile fromText(const QString &text);

    const QStringList &lines() const { return lines_; }
    int count() const { return int(lines_.size()); }

    // Positions First..Last (1-based, inclusive) of a line; what lies past its end is left out.
    static QString field(const QString &line, int first, int last);

private:
    QStringList lines_;
};

} // namespace vx

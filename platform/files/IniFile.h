#pragma once
// The workstation's settings file, read the way Windows reads INI files: sections and
// keys match case-insensitively, values are the raw text after '=' (trimmed, one pair of
// surrounding quotes removed), and a missing section or key reads as the empty text.
// (QSettings' INI format splits values at commas and treats '@' and case differently.)

#include <QHash>
#include <QString>

namespace vx {

class IniFile {
public:
    IniFile() = default;
    // Reads the file; a file that cannot be read leaves the settings empty.
    explicit IniFile(const QString &path);

    static IniFile fromText(const QString &text);

    QString value(const QString &section, const QString &key) const;
    bool hasSection(const QString &section) const;

    // Writes (or replaces) one value in a file, keeping the rest of it; creates the file
    // and its folder when missing. Returns false when the file cannot be written.
    static bool write(const QString &path, const QString &section, const QString &key, const QString &value);

private:
    void parse(const QString &text);
    QHash<QString, QHash<QString, QString>> sections_; // lower-case names
};

// The system folder shared by the client and the updater: $VANDRELUX_DIR when set,
// else "C:\Vandrelux" on Windows and ~/Vandrelux elsewhere.
QString systemFolder();
// A path inside the system folder, e.g. systemPath("Vandrelux_Cliente.ini").
QString systemPath(const QString &relative);

} // namespace vx

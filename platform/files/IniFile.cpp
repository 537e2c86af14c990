/*
 * Reads settings text into sections of key and value pairs, and changes single keys directly in a
 * file. Reading decodes the bytes, then parse() stores section and key names in lower case, which
 * the lookups do as well, so case doesn't matter. write() is independent of any loaded object: it
 * works on the lines of the file, which keeps comments and the order of entries, and an IniFile
 * read earlier doesn't see the change. The last two functions give the base folder and paths
 * inside it.
 */
#include "platform/files/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>

namespace vx {

namespace {

// Settings files are written by hand on Windows machines: UTF-8 when the bytes are valid
// UTF-8, otherwise the Windows code page (Latin-1 covers every character those files hold).
QString decodeText(const QByteArray &bytes)
{
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes.
    auto toUtf16 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = toUtf16(b);
    // Has to be asked after the conversion above. A Latin-1 "ção" starts with the byte E7, which
    // UTF-8 would need to continue with other bytes, so it ends up in the fallback.
    if (!toUtf16.hasError())
        return s;
    return QString::fromLatin1(b);
}

QString unquote(QString v)
{
    v = v.trimmed();
    // Removes one matching pair and keeps blanks inside it. The size check stops a lone quote from
    // counting as both the opening and the closing one.
    if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

// A file that can't be opened leaves the object empty without an error; lookups then return empty
// strings.
IniFile::IniFile(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        parse(decodeText(f.readAll()));
}

IniFile IniFile::fromText(const QString &text)
{
    IniFile ini;
    ini.parse(text);
    return ini;
}

void IniFile::parse(const QString &text)
{
    // Keys ahead of the first header are stored under the empty section name.
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            section = (close > 0 ? line.mid(1, close - 1) : line.mid(1)).trimmed().toLower();
            // Creates the entry even if no key follows, so hasSection() finds empty sections.
            sections_[section];
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Skips lines without an equals sign or with nothing before it. Just the first sign
        // splits: "a=b=c" gives key "a" and value "b=c".
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        auto &keys = sections_[section];
        if (!keys.contains(key)) // the first occurrence wins, as on Windows
            keys.insert(key, unquote(line.mid(eq + 1)));
    }
}

// A missing section, a missing key and an empty value look alike to a caller that tests for an
// empty string.
QString IniFile::value(const QString &section, const QString &key) const
{
    auto s = sections_.constFind(section.trimmed().toLower());
    if (s == sections_.constEnd())
        return {};
    return s->value(key.trimmed().toLower());
}

bool IniFile::hasSection(const QString &section) const
{
    return sections_.contains(section.trimmed().toLower());
}

bool IniFile::write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    QString text;
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            text = decodeText(f.readAll());
    }
    QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    // The final newline leaves an empty last element; kept, it would add a blank line on each
    // write.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // sectionLine is the header's line, or -1 when not found. insertAt is -1 while unknown, the
    // line of the next header once the section has ended, or -2 when the key was replaced.
    int sectionLine = -1, insertAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            if (sectionLine >= 0 && insertAt < 0)
                insertAt = i;
            const QString name = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
            if (name.compare(section, Qt::CaseInsensitive) == 0)
                sectionLine = i;
            continue;
        }
        if (sectionLine >= 0 && insertAt < 0) {
            const int eq = t.indexOf(QLatin1Char('='));
            if (eq > 0 && t.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
                lines[i] = key + QLatin1Char('=') + value;
                insertAt = -2; // replaced
                break;
            }
        }
    }
    if (insertAt != -2) {
        if (sectionLine < 0) {
            if (!lines.isEmpty())
                lines << QString();
            lines << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
        } else {
            int at = insertAt < 0 ? int(lines.size()) : insertAt;
            while (at > sectionLine + 1 && lines[at - 1].trimmed().isEmpty())
                --at;
            lines.insert(at, key + QLatin1Char('=') + value);
        }
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed write
    // leaves the old settings in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return out.commit();
}

QString systemFolder()
{
    // A non-empty environment variable overrides the fixed folder of the platform.
    const QString env = qEnvironmentVariable("VANDRELUX_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Vandrelux");
#else
    return QDir::homePath() + QStringLiteral("/Vandrelux");
#endif
}

// Only builds the path and doesn't check that it exists; QDir returns an absolute argument
// unchanged.
QString systemPath(const QString &relative)
{
    return QDir(systemFolder()).filePath(relative);
}

} // namespace vx

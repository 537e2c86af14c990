/*
 * Names the two executables and replaces one of them with a verified download.
 * downloadExecutable() reserves a temporary file beside the destination, lets the FTP session fill
 * it, compares its digest through sha256OfFile(), sets the permissions and only then renames it.
 * That order matters: until the rename the destination is untouched, so each earlier failure can
 * simply throw.
 */
#include "platform/update/ExecutableUpdate.h"

#include "platform/files/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace vx {

namespace {

QString executableName(const char *base)
{
#ifdef Q_OS_WIN
    return QLatin1String(base) + QStringLiteral(".exe");
#else
    return QLatin1String(base);
#endif
}

// Write access is for the owner alone; group and others may read and run the file.
constexpr QFileDevice::Permissions Executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
                                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

QString clientExecutableName() { return executableName("Vandrelux"); }
QString updaterExecutableName() { return executableName("Vandrelux_Atualizador"); }
QString clientExecutablePath() { return systemPath(clientExecutableName()); }
QString updaterExecutablePath() { return systemPath(updaterExecutableName()); }

QString sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the device to its end in pieces, so the executable need not fit in memory; false means
    // that a read failed.
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

void downloadExecutable(FtpClient &ftp, const QString &remoteFolder, const QString &remoteName,
                        const QString &destination, const QString &expectedSha256)
{
    // The temporary name lives in the destination's folder, so the final rename stays on
    // one file system and replaces the old executable in one step.
    QTemporaryFile reserved(destination + QStringLiteral(".XXXXXX.download"));
    // Opening creates the file under a unique name; the name is not known before that.
    if (!reserved.open())
        throw UpdateError(UpdateError::Kind::LocalFile,
                          QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(destination), reserved.errorString()));
    const QString temporary = reserved.fileName();
    // Closing releases the handle but keeps the file and its name, so the download can write to it
    // by path.
    reserved.close();
    // Whatever goes wrong below, the autoremove of `reserved` takes the partial file away.
    ftp.download(remoteFolder, remoteName, temporary);

    const QString received = sha256OfFile(temporary);
    const QString expected = expectedSha256.trimmed().toLower();
    // An unreadable file gives an empty digest. Without the isEmpty() test it would equal an empty
    // published one and be accepted.
    if (expected.isEmpty() || received != expected)
        throw UpdateError(UpdateError::Kind::Digest,
                          QStringLiteral("SHA-256 de %1: %2, publicado: %3").arg(remoteName, received, expected));

    // Done before the rename, so the new file is already executable when it appears under its
    // final name.
    if (!QFile::setPermissions(temporary, Executable))
        throw UpdateError(UpdateError::Kind::LocalFile,
                          QStringLiteral("%1: não foi possível torná-lo executável").arg(QDir::toNativeSeparators(temporary)));
    std::error_code error;
    // Unlike QFile::rename, this replaces an existing file. Once it succeeds nothing is left under
    // the temporary name for the autoremove to delete.
    std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                            std::filesystem::path(destination.toStdU16String()), error);
    if (error)
        throw UpdateError(UpdateError::Kind::LocalFile,
                          QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(destination),
                                                       QString::fromLocal8Bit(error.message().c_str())));
}

} // namespace vx

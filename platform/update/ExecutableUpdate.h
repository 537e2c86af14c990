#pragma once
// What the client and the updater share to keep each other's executable current: the
// executables' names in the system folder, and the download that replaces one of them only
// with a file whose SHA-256 digest is the one the server publishes.

#include "platform/ftp/FtpClient.h"

#include <QString>

#include <stdexcept>

namespace vx {

// The executables as installed and as kept on the FTP server: "Vandrelux" and
// "Vandrelux_Atualizador" (with ".exe" on Windows).
QString clientExecutableName();
QString updaterExecutableName();
// Their full paths in the system folder.
QString clientExecutablePath();
QString updaterExecutablePath();

// The lower-case hex SHA-256 digest of a file's content; empty when it cannot be read.
QString sha256OfFile(const QString &path);

// A download that was refused after the transfer or could not be put in place.
class UpdateError : public std::runtime_error {
public:
    enum class Kind {
        Digest,    // the file received is not the one the server publishes
        LocalFile, // the temporary file or the destination could not be written
    };
    UpdateError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message) {}
    Kind kind() const { return kind_; }
    const QString &message() const { return message_; }

private:
    Kind kind_;
    QString message_;
};

// Reads remoteFolder/remoteName through a connected session into a temporary file beside
// destination, checks its digest against expectedSha256 (hex, any case; an empty digest
// matches nothing), gives it the executable bits (0755) and renames it over destination in
// one step. On any failure destination is left as it was, the temporary file is removed,
// and FtpError (the transfer) or UpdateError is thrown.
void downloadExecutable(FtpClient &ftp, const QString &remoteFolder, const QString &remoteName,
                        const QString &destination, const QString &expectedSha256);

} // namespace vx

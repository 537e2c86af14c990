#pragma once
// One FTP session over libcurl: passive mode, binary transfers, one control connection kept
// open from connect() until disconnect() or destruction. Every call blocks until done.
// Folder arguments are as the server sees them from the login folder ("" is the login
// folder itself, a leading "/" makes them absolute); each is entered with one CWD.

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace vx {

// A failed FTP step. The message is the server's own reply text (without its code) when the
// server refused the step, otherwise libcurl's description of what went wrong.
class FtpError : public std::runtime_error {
public:
    explicit FtpError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

struct FtpAccount {
    QString host;
    int port = 21;
    QString user;
    QString password;
};

class FtpClient {
public:
    explicit FtpClient(const FtpAccount &account);
    ~FtpClient();
    FtpClient(const FtpClient &) = delete;
    FtpClient &operator=(const FtpClient &) = delete;

    // Connects and logs in.
    void connect();
    // The names of the entries of a folder (NLST).
    QStringList list(const QString &folder);
    // Creates one folder (MKD).
    void makeFolder(const QString &folder);
    // Reads folder/name into localPath. The local file is replaced only once the whole file
    // has arrived; a failed transfer leaves whatever was there untouched.
    void download(const QString &folder, const QString &name, const QString &localPath);
    // Stores localPath as folder/name, replacing a remote file of that name.
    void upload(const QString &localPath, const QString &folder, const QString &name);
    // Ends the session (QUIT); the next call connects again.
    void disconnect();

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace vx

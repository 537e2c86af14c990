/*
 * Runs FTP requests one at a time on a single libcurl easy handle kept in State. Each request goes
 * through prepare(), which resets the handle and sets the common options, then adds its own
 * options, then calls perform(), which turns a failure into FtpError. That order matters, because
 * options set before prepare() would be wiped by the reset. While a transfer runs, libcurl calls
 * back into the static functions here to move bytes and to record server replies, and those
 * replies later supply the error text.
 */
#include "platform/ftp/FtpClient.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include <cctype>
#include <mutex>

namespace vx {

namespace {

// curl_global_init must run before other libcurl use, and call_once keeps threads from racing
// through it.
void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A connect that hangs would hang the window that asked; transfers themselves are not cut.
constexpr long ConnectTimeoutSeconds = 30;

// Joins without doubling the slash: "docs//" and "a.txt" give "docs/a.txt", "/" gives "/a.txt",
// and an empty folder gives "a.txt" alone, relative to the login folder. The loop stops at one
// character so that "/" survives.
QString joinPath(QString folder, const QString &name)
{
    folder = folder.trimmed();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (folder.isEmpty())
        return name;
    if (folder == QLatin1String("/"))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

size_t appendTo(char *data, size_t size, size_t count, void *target)
{
    static_cast<QByteArray *>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// libcurl aborts the transfer when the returned count differs from what it handed over, so a
// failed write is reported as 0.
size_t writeTo(char *data, size_t size, size_t count, void *target)
{
    auto *file = static_cast<QSaveFile *>(target);
    const qint64 n = file->write(data, qint64(size * count));
    return n < 0 ? 0 : size_t(n);
}

// Returning 0 means end of file to libcurl, so a read error needs the abort code; otherwise a
// cut-off upload would look complete.
size_t readFrom(char *buffer, size_t size, size_t count, void *source)
{
    auto *file = static_cast<QFile *>(source);
    const qint64 n = file->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

} // namespace

struct FtpClient::State {
    FtpAccount account;
    CURL *curl = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    QByteArray lastReply; // the last complete reply line the server sent
    QByteArray entryPath; // the folder the login put the session in, once known

    // Later replies overwrite earlier ones, so after a request lastReply holds the final one. A
    // block of "230-Welcome" and "230 Done" leaves "230 Done".
    static int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *self)
    {
        if (type != CURLINFO_HEADER_IN)
            return 0;
        auto *state = static_cast<State *>(self);
        const QList<QByteArray> lines = QByteArray(data, qsizetype(size)).split('\n');
        for (QByteArray line : lines) {
            line = line.trimmed();
            // "530 text" ends a reply; "530-text" lines continue it.
            if (line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1]))
                && std::isdigit(uchar(line[2])) && (line.size() == 3 || line[3] == ' '))
                state->lastReply = line;
        }
        return 0;
    }

    QString url(const QString &path) const
    {
        QString host = account.host.trimmed();
        // A bare IPv6 address needs brackets, or its colons would run into the port: "::1" becomes
        // "[::1]".
        if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
            host = QLatin1Char('[') + host + QLatin1Char(']');
        // Slashes stay as separators while characters such as # ? % are encoded. An absolute path
        // yields a double slash after the port, which libcurl reads as starting at the server's
        // root.
        return QStringLiteral("ftp://%1:%2/").arg(host).arg(account.port)
               + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
    }

    // Sets up the next request on the session's handle; the connection cache survives the
    // reset, so the control connection and its login are reused.
    void prepare(const QString &path)
    {
        initCurl();
        if (!curl) {
            curl = curl_easy_init();
            if (!curl)
                throw FtpError(QStringLiteral("Não foi possível iniciar o cliente FTP."));
        } else {
            curl_easy_reset(curl);
        }
        const QByteArray u = url(path).toUtf8();
        const QByteArray user = account.user.toUtf8();
        const QByteArray password = account.password.toUtf8();
        // libcurl copies these strings, so the local byte arrays may end with this function. The
        // error buffer is not copied and must live as long as the handle uses it, hence a State
        // member.
        curl_easy_setopt(curl, CURLOPT_URL, u.constData());
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L); // the debug hook sees the server's replies
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &State::onDebug);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    }

    void perform()
    {
        errorBuffer[0] = '\0';
        // Cleared so that a refusal from an earlier request can't explain this failure.
        lastReply.clear();
        const CURLcode rc = curl_easy_perform(curl);
        const char *entry = nullptr;
        // Read before the result is checked, so a request that fails after login still records the
        // login folder for makeFolder().
        if (curl_easy_getinfo(curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
            entryPath = entry;
        if (rc != CURLE_OK)
            throw FtpError(failureText(rc));
    }

    QString failureText(CURLcode rc) const
    {
        // Replies starting with 4 or 5 are refusals: "550 File exists." becomes "File exists.".
        // After a timeout the last reply may be a success such as "220 ready", so libcurl's own
        // text is used.
        if (lastReply.size() >= 3 && lastReply[0] >= '4')
            return QString::fromUtf8(lastReply.mid(3)).trimmed();
        if (errorBuffer[0])
            return QString::fromUtf8(errorBuffer);
        return QString::fromUtf8(curl_easy_strerror(rc));
    }
};

FtpClient::FtpClient(const FtpAccount &account) : d(std::make_unique<State>())
{
    d->account = account;
}

FtpClient::~FtpClient()
{
    // Must happen while State exists: closing the handle can send QUIT and call the debug hook
    // with the State pointer.
    disconnect();
}

void FtpClient::connect()
{
    d->prepare(QString());
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    d->perform();
}

QStringList FtpClient::list(const QString &folder)
{
    QString path = joinPath(folder, QString());
    // The trailing slash makes libcurl treat the path as a folder to list, not a file to fetch.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    d->prepare(path);
    QByteArray body;
    curl_easy_setopt(d->curl, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, &appendTo);
    curl_easy_setopt(d->curl, CURLOPT_WRITEDATA, &body);
    d->perform();
    QStringList names;
    for (const QByteArray &line : body.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

void FtpClient::makeFolder(const QString &folder)
{
    d->prepare(QString());
    // The command runs wherever the reused connection was left, so a relative folder is
    // made absolute from the login folder.
    QByteArray target = folder.trimmed().toUtf8();
    // Login folder "/home/u" and "nova" give "/home/u/nova"; login folder "/" is chopped to
    // nothing and gives "/nova". With no entry path known yet, the name goes out as it is.
    if (!target.startsWith('/') && !d->entryPath.isEmpty()) {
        QByteArray base = d->entryPath;
        while (base.endsWith('/'))
            base.chop(1);
        target = base + '/' + target;
    }
    const QByteArray command = "MKD " + target;
    curl_slist *commands = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(d->curl, CURLOPT_QUOTE, commands);
    try {
        d->perform();
    } catch (...) {
        // libcurl keeps only a pointer to the list, so the option is cleared before the list is
        // freed, on the failure path as well.
        curl_easy_setopt(d->curl, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(commands);
        throw;
    }
    curl_easy_setopt(d->curl, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(commands);
}

void FtpClient::download(const QString &folder, const QString &name, const QString &localPath)
{
    QSaveFile file(localPath);
    // Opened before any network work, so an unwritable local path fails without contacting the
    // server.
    if (!file.open(QIODevice::WriteOnly))
        throw FtpError(file.errorString());
    d->prepare(joinPath(folder, name));
    curl_easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, &writeTo);
    curl_easy_setopt(d->curl, CURLOPT_WRITEDATA, &file);
    try {
        d->perform();
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw FtpError(file.errorString());
}

void FtpClient::upload(const QString &localPath, const QString &folder, const QString &name)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw FtpError(QStringLiteral("%1: %2").arg(localPath, file.errorString()));
    d->prepare(joinPath(folder, name));
    curl_easy_setopt(d->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(d->curl, CURLOPT_READFUNCTION, &readFrom);
    curl_easy_setopt(d->curl, CURLOPT_READDATA, &file);
    curl_easy_setopt(d->curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    d->perform();
}

void FtpClient::disconnect()
{
    if (d && d->curl) {
        curl_easy_cleanup(d->curl);
        d->curl = nullptr;
    }
}

} // namespace vx

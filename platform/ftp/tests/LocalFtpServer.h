#pragma once
// A real FTP server for tests: pyftpdlib (Debian python3-pyftpdlib) serving a temporary
// folder on a free loopback port, with one account that may write. Started by the
// constructor, which returns once the port accepts connections; killed by the destructor.

#include <QFileInfo>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace vx::test {

class LocalFtpServer {
public:
    explicit LocalFtpServer(const QString &user = QStringLiteral("user"), const QString &password = QStringLiteral("pass"))
    {
        const QString python = pythonWithFtpServer();
        if (python.isEmpty()) {
            error_ = QStringLiteral("python3 with pyftpdlib not found (Debian package python3-pyftpdlib)");
            return;
        }
        QDir(dir_.path()).mkpath(QStringLiteral("root"));
        port_ = freePort();
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(dir_.filePath(QStringLiteral("server.log")));
        process_.start(python, {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-p"), QString::number(port_),
                                QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-u"), user,
                                QStringLiteral("-P"), password, QStringLiteral("-d"), root(), QStringLiteral("-w")});
        if (!process_.waitForStarted()) {
            error_ = process_.errorString();
            return;
        }
        // Readiness, not timing: poll until the server answers or has ended.
        for (int attempt = 0; attempt < 300; ++attempt) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(port_));
            if (probe.waitForConnected(100)) {
                probe.disconnectFromHost();
                started_ = true;
                return;
            }
            if (process_.state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        error_ = QStringLiteral("the FTP server did not start: ") + log();
    }

    ~LocalFtpServer()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    LocalFtpServer(const LocalFtpServer &) = delete;
    LocalFtpServer &operator=(const LocalFtpServer &) = delete;

    bool started() const { return started_; }
    QString error() const { return error_; }
    int port() const { return port_; }
    // The folder the account logs in to.
    QString root() const { return dir_.filePath(QStringLiteral("root")); }
    QString log() const
    {
        QFile f(dir_.filePath(QStringLiteral("server.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    static QString pythonWithFtpServer()
    {
        QStringList candidates{QStringLiteral("/usr/bin/python3")};
        const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (!onPath.isEmpty())
            candidates << onPath;
        for (const QString &python : candidates) {
            if (!QFile::exists(python))
                continue;
            QProcess check;
            check.start(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
            if (check.waitForFinished() && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0)
                return python;
        }
        return {};
    }

    static int freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int port = probe.serverPort();
        probe.close();
        return port;
    }

    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    bool started_ = false;
    QString error_;
};

// Test files: written with their folders, read back whole ("<missing>" when absent, so a
// comparison with expected bytes fails visibly).
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace vx::test

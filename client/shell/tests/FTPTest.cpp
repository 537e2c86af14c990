// The FTP transfer routines and their messages, against a real local FTP server.

#include "client/shell/FTP.h"

#include "platform/ftp/tests/LocalFtpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vx::test::LocalFtpServer;
using vx::test::readFile;
using vx::test::writeFile;

namespace {

// Runs the FTP download and upload functions against a LocalFtpServer whose root folder the tests
// fill and inspect directly on disk. Both functions report through their return text: empty means
// success, anything else is the message for the user. Each test therefore checks that text
// together with the files on the receiving side, including those that must stay untouched. This
// helper makes content with a CR LF and then every kind of byte, so a transfer in text mode or a
// cut would change the comparison.
QByteArray pdfLike(int size)
{
    QByteArray b("%PDF-1.4\r\n");
    while (b.size() < size)
        b.append(char((b.size() * 97 + 3) % 256));
    return b;
}

// Port 0 lets the system choose a free port, and closing the probe leaves nothing listening on it.
// The number is meant for use straight away, since the system may hand it out again.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

TEST(FTP, Baixar_ExistingLocalFileWithoutOverwrite_RefusesWithoutConnecting)
{
    QTemporaryDir local;
    writeFile(local.filePath("Vandrelux_Atualizador.exe"), "old");
    // No server listens on that port: a connection attempt would give a connection error.
    const QString message = Baixar_Arquivo_FTP("user", "pass", "127.0.0.1", "exe", "Vandrelux_Atualizador.exe", local.path(),
                                               "Vandrelux_Atualizador.exe", closedPort(), false);
    EXPECT_EQ(message, QStringLiteral("O arquivo já existe neste local!"));
    EXPECT_EQ(readFile(local.filePath("Vandrelux_Atualizador.exe")), QByteArray("old"));
}

TEST(FTP, Baixar_WrongPassword_ConnectionErrorFollowedByTheServerText)
{
    LocalFtpServer server;
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    writeFile(server.root() + "/a.txt", "x");
    QTemporaryDir local;
    // Overwriting is allowed here, so the refusal for an existing file can't hide the login error.
    // The text after the fixed prefix is the server's own.
    const QString message =
        Baixar_Arquivo_FTP("user", "errada", "127.0.0.1", "", "a.txt", local.path(), "a.txt", server.port(), true);
    EXPECT_EQ(message, QStringLiteral("Erro na Conexão FTP...Authentication failed."));
    EXPECT_FALSE(QFile::exists(local.filePath("a.txt")));
}

TEST(FTP, Baixar_BlankRemoteFolderReadsTheLoginFolderAndCreatesTheLocalFolder)
{
    LocalFtpServer server;
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    const QByteArray bytes = pdfLike(70000);
    writeFile(server.root() + "/Vandrelux_Atualizador.exe", bytes);
    writeFile(server.root() + "/exe/outro.exe", "other");
    QTemporaryDir local;
    const QString pasta = local.filePath("sub/pasta");
    writeFile(pasta + "/novo.exe", "old");
    // A remote folder of blanks means the folder reached at login, here the server's root. The old
    // novo.exe is replaced because overwriting is allowed.
    EXPECT_EQ(Baixar_Arquivo_FTP("user", "pass", "127.0.0.1", "  ", "Vandrelux_Atualizador.exe", pasta, "novo.exe",
                                 server.port(), true),
              QString());
    EXPECT_EQ(readFile(pasta + "/novo.exe"), bytes);
    // The folder nova doesn't exist before this call, so the download has to create it.
    // Overwriting is off, which doesn't matter when there is no local file yet.
    EXPECT_EQ(Baixar_Arquivo_FTP("user", "pass", "127.0.0.1", "exe", "outro.exe", local.filePath("nova"), "o.exe",
                                 server.port(), false),
              QString());
    EXPECT_EQ(readFile(local.filePath("nova/o.exe")), QByteArray("other"));
}

TEST(FTP, Baixar_MissingRemoteFile_ConnectionErrorAndTheLocalFileKept)
{
    LocalFtpServer server;
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    QTemporaryDir local;
    writeFile(local.filePath("a.pdf"), "keep");
    const QString message =
        Baixar_Arquivo_FTP("user", "pass", "127.0.0.1", "", "falta.pdf", local.path(), "a.pdf", server.port(), true);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Erro na Conexão FTP..."))) << message.toStdString();
    // The wording of the server's text isn't fixed here, but some text has to follow the prefix.
    EXPECT_GT(message.size(), QStringLiteral("Erro na Conexão FTP...").size());
    // Overwriting was allowed, yet the old content survives: the local file must not be emptied
    // before the remote one is known to exist.
    EXPECT_EQ(readFile(local.filePath("a.pdf")), QByteArray("keep"));
}

TEST(FTP, Enviar_CreatesTheMissingRemoteFolderAndTheBytesArriveIntact)
{
    LocalFtpServer server;
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    QTemporaryDir local;
    const QByteArray bytes = pdfLike(123457);
    writeFile(local.filePath("analise.pdf"), bytes);
    // The folder 12345678 doesn't exist on the server yet, so it has to be created before the file
    // is stored under its remote name, which differs from the local one.
    EXPECT_EQ(Enviar_Arquivo_FTP("user", "pass", "127.0.0.1", local.filePath("analise.pdf"), "12345678", "AC_1_20240305.pdf",
                                 server.port()),
              QString());
    EXPECT_EQ(readFile(server.root() + "/12345678/AC_1_20240305.pdf"), bytes);

    // A folder with files is used as it is; the upload replaces a file of the same name.
    writeFile(local.filePath("v2.pdf"), "second version");
    EXPECT_EQ(Enviar_Arquivo_FTP("user", "pass", "127.0.0.1", local.filePath("v2.pdf"), "12345678", "AC_1_20240305.pdf",
                                 server.port()),
              QString());
    EXPECT_EQ(readFile(server.root() + "/12345678/AC_1_20240305.pdf"), QByteArray("second version"));
}

TEST(FTP, Enviar_ExistingButEmptyFolderIsCreatedAgainAndTheRefusalComesBack)
{
    LocalFtpServer server;
    ASSERT_TRUE(server.started()) << server.error().toStdString();
    // The folder exists but has no files in it, and that is the difference from the second upload
    // in the test above. The function tries to create it, the server refuses, and the upload ends
    // there with the refusal as its message.
    QDir(server.root()).mkpath("vazia");
    QTemporaryDir local;
    writeFile(local.filePath("a.pdf"), "a");
    const QString message =
        Enviar_Arquivo_FTP("user", "pass", "127.0.0.1", local.filePath("a.pdf"), "vazia", "a.pdf", server.port());
    EXPECT_EQ(message, QStringLiteral("Erro na Conexão FTP...File exists."));
    EXPECT_FALSE(QFile::exists(server.root() + "/vazia/a.pdf"));
}

TEST(FTP, Enviar_NoServer_ConnectionErrorWithTheTransportText)
{
    QTemporaryDir local;
    writeFile(local.filePath("a.pdf"), "a");
    const int port = closedPort();
    const QString message = Enviar_Arquivo_FTP("user", "pass", "127.0.0.1", local.filePath("a.pdf"), "x", "a.pdf", port);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Erro na Conexão FTP..."))) << message.toStdString();
    // No server answers, so the text after the prefix comes from the connection attempt and names
    // the port that was tried.
    EXPECT_TRUE(message.contains(QString::number(port))) << message.toStdString();
}

// The FTP session against a real local FTP server.

#include "platform/ftp/FtpClient.h"
#include "platform/ftp/tests/LocalFtpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vx::FtpAccount;
using vx::FtpClient;
using vx::FtpError;
using vx::test::LocalFtpServer;
using vx::test::readFile;
using vx::test::writeFile;

namespace {

// 131 is odd, so any 256 consecutive bytes are all different. The first ones are 7, 138 and 13
// (269 - 256), which puts a carriage return at index 2.
QByteArray binaryContent(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 131 + 7) % 256)); // every byte value, \r\n and \0 among them
    return bytes;
}

// GoogleTest builds a new fixture for each test, so every test gets its own server and empty
// folders. A failed assertion in SetUp skips the test body, and the default password matches the
// one LocalFtpServer starts with.
class FtpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.started()) << server.error().toStdString(); }
    FtpAccount account(const QString &password = QStringLiteral("pass")) const
    {
        return {QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("user"), password};
    }

    LocalFtpServer server;
    QTemporaryDir local;
};

} // namespace

TEST_F(FtpClientTest, UploadThenDownload_BinaryBytesArriveIntact)
{
    // 307217 bytes are more than libcurl passes in one callback, so the content crosses in several
    // pieces, and a text-mode transfer would show up as changed line ends.
    const QByteArray bytes = binaryContent(300 * 1024 + 17);
    writeFile(local.filePath("in.bin"), bytes);
    FtpClient ftp(account());
    ftp.connect();
    ftp.makeFolder("anexos");
    ftp.upload(local.filePath("in.bin"), "anexos", "copia.bin");
    EXPECT_EQ(readFile(server.root() + "/anexos/copia.bin"), bytes);
    ftp.download("anexos", "copia.bin", local.filePath("out.bin"));
    EXPECT_EQ(readFile(local.filePath("out.bin")), bytes);
}

TEST_F(FtpClientTest, Upload_ReplacesARemoteFileOfThatName)
{
    // The old content is longer on purpose: overwriting without truncation would leave "new
    // content that is longer". The upload also runs without connect(), as each request opens the
    // session when needed.
    writeFile(server.root() + "/a.txt", "old content that is longer");
    writeFile(local.filePath("a.txt"), "new");
    FtpClient ftp(account());
    ftp.upload(local.filePath("a.txt"), "", "a.txt");
    EXPECT_EQ(readFile(server.root() + "/a.txt"), QByteArray("new"));
}

TEST_F(FtpClientTest, List_NamesTheEntriesAndFailsForAMissingFolder)
{
    writeFile(server.root() + "/pasta/um.pdf", "1");
    writeFile(server.root() + "/pasta/dois.pdf", "2");
    QDir(server.root()).mkpath("vazia");
    FtpClient ftp(account());
    QStringList names = ftp.list("pasta");
    // Sorted because the order in which the server lists entries is not part of the contract.
    names.sort();
    EXPECT_EQ(names, QStringList({"dois.pdf", "um.pdf"}));
    EXPECT_TRUE(ftp.list("vazia").isEmpty());
    try {
        ftp.list("nao_existe");
        FAIL() << "listing a missing folder succeeded";
    } catch (const FtpError &e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_FALSE(e.message().startsWith("550")) << "the reply code is not part of the text";
    }
}

TEST_F(FtpClientTest, MakeFolder_ExistingFolderIsRefusedWithTheServerText)
{
    QDir(server.root()).mkpath("existe");
    FtpClient ftp(account());
    // The session is left inside the folder: the folder is still named from the login folder.
    EXPECT_TRUE(ftp.list("existe").isEmpty());
    try {
        ftp.makeFolder("existe");
        FAIL() << "an existing folder was created again";
    } catch (const FtpError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("File exists."));
    }
    // Follows a refused command on the same client, so it also shows that the session stays
    // usable. Sent as a bare relative name, the folder would land inside "existe", which the last
    // check rules out.
    ftp.makeFolder("nova");
    EXPECT_TRUE(QFileInfo(server.root() + "/nova").isDir());
    EXPECT_FALSE(QFileInfo(server.root() + "/existe/nova").exists());
}

TEST_F(FtpClientTest, WrongPassword_MessageIsTheServerReplyText)
{
    FtpClient ftp(account("errada"));
    try {
        ftp.connect();
        FAIL() << "logged in with a wrong password";
    } catch (const FtpError &e) {
        // The exact comparison proves that the reply code was cut off and that the server's words
        // win over libcurl's description.
        EXPECT_EQ(e.message(), QStringLiteral("Authentication failed."));
    }
}

TEST_F(FtpClientTest, FailedDownload_LeavesTheLocalFileUntouched)
{
    writeFile(local.filePath("keep.txt"), "precious");
    FtpClient ftp(account());
    EXPECT_THROW(ftp.download("", "missing.txt", local.filePath("keep.txt")), FtpError);
    EXPECT_EQ(readFile(local.filePath("keep.txt")), QByteArray("precious"));
    // QSaveFile writes to a temporary file beside the target, so a cancelled download must remove
    // that as well.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList({"keep.txt"})) << "no temporary file is left";
}

// Needs no fixture, since no server may answer. Listening on port 0 lets the system pick a free
// port, which is then closed so that connecting to it is refused. With no server reply to quote,
// the message comes from libcurl, which names the port.
TEST(FtpClient, NoServer_MessageIsTheTransportFailure)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const int port = closed.serverPort();
    closed.close();
    FtpClient ftp({QStringLiteral("127.0.0.1"), port, "user", "pass"});
    try {
        ftp.connect();
        FAIL() << "connected to a closed port";
    } catch (const FtpError &e) {
        EXPECT_TRUE(e.message().contains(QString::number(port))) << e.message().toStdString();
    }
}

int main(int argc, char **argv)
{
    // The Qt process and socket classes used by the fixture expect an application object, so it is
    // created before any test runs.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

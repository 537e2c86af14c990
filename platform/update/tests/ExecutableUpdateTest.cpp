/*
 * Checks the digest, the executable names and paths, and the refusal of bad connection settings,
 * using only temporary folders and no server.
 */
#include "platform/update/ExecutableUpdate.h"
#include "platform/update/ServerConnection.h"

#include "tests/support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ExecutableUpdate, Sha256OfFile_IsTheLowerCaseHexDigest)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("abc")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    // Closing flushes the buffered bytes; sha256OfFile() opens the file by name and would
    // otherwise miss them.
    f.close();
    // The well-known SHA-256 test value for "abc".
    EXPECT_EQ(vx::sha256OfFile(f.fileName()), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(vx::sha256OfFile(dir.filePath(QStringLiteral("nao-existe"))), QString());
}

TEST(ExecutableUpdate, ExecutablePaths_AreThePlatformNamesInTheSystemFolder)
{
    QTemporaryDir dir;
    vx::test::SystemFolder folder(dir.path());
#ifdef Q_OS_WIN
    EXPECT_EQ(vx::clientExecutableName(), QStringLiteral("Vandrelux.exe"));
    EXPECT_EQ(vx::updaterExecutableName(), QStringLiteral("Vandrelux_Atualizador.exe"));
#else
    EXPECT_EQ(vx::clientExecutableName(), QStringLiteral("Vandrelux"));
    EXPECT_EQ(vx::updaterExecutableName(), QStringLiteral("Vandrelux_Atualizador"));
#endif
    // The expected path uses the name already checked above, so a failure here points to the
    // folder.
    EXPECT_EQ(vx::clientExecutablePath(), QDir(dir.path()).filePath(vx::clientExecutableName()));
    EXPECT_EQ(vx::updaterExecutablePath(), QDir(dir.path()).filePath(vx::updaterExecutableName()));
}

TEST(ServerConnection, UnsupportedProtocolOrBadPort_IsRefusedWithItsText)
{
    struct Case {
        const char *protocol;
        const char *port;
        const char *message;
    };
    // "dcom" is refused before its valid port is looked at, "abc" is not a number, and 70000 is
    // one but exceeds 65535. The empty protocol in the last case is accepted, so only the port can
    // fail.
    const Case cases[] = {
        {"dcom", "211", "Protocolo de comunicação não suportado: dcom"},
        {"tcp/ip", "abc", "Porta inválida: abc"},
        {"", "70000", "Porta inválida: 70000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        try {
            vx::openServerConnection(QStringLiteral("127.0.0.1"), QString::fromUtf8(c.protocol), QString::fromUtf8(c.port));
            ADD_FAILURE() << "no refusal";
        } catch (const vx::ConnectionError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // The protocol is compared in lower case and an empty port becomes 211. Creating the
    // connection does not connect, so nothing has to listen.
    EXPECT_NE(vx::openServerConnection(QStringLiteral("127.0.0.1"), QStringLiteral("TCP/IP"), QString()), nullptr);
}

/*
 * Runs TextFileOutput against real files in a temporary folder and compares the resulting bytes,
 * so encoding and line ends are checked along with the text. Text goes in through write, writeLine
 * and endLine, and appears under the target name at commit. The helpers put and bytesOf seed and
 * read files with plain QFile, independently of the class under test.
 */
#include "platform/files/TextFileOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vx::TextFileOutput;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened distinct from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(TextFileOutput, Commit_WritesWindows1252LinesEndedInCrLf_WithoutBom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EFD.TXT"));
    TextFileOutput out(path);
    out.writeLine(QStringLiteral("|0000|AÇÚCAR|"));
    out.writeLine(QString());
    out.writeLine(QStringLiteral("|9999|3|"));
    EXPECT_EQ(out.lines(), 3);
    EXPECT_FALSE(QFile::exists(path)); // nothing in the target's place before the commit
    out.commit();
    // The literal is split after \xda because a hex escape would otherwise swallow the C and A
    // that follow.
    EXPECT_EQ(bytesOf(path), QByteArray("|0000|A\xc7\xda" "CAR|\r\n\r\n|9999|3|\r\n"));
}

TEST(TextFileOutput, WithoutCommit_TheTemporaryFileGoes_AndAnEarlierFileStays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EFD.TXT"));
    put(path, "anterior\r\n");
    {
        // Leaving this scope destroys the writer uncommitted, before the checks below run.
        TextFileOutput out(path);
        out.writeLine(QStringLiteral("|0000|incompleto|"));
    }
    EXPECT_EQ(bytesOf(path), QByteArray("anterior\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("EFD.TXT")});
}

TEST(TextFileOutput, AFolderThatDoesNotExist_IsRefusedWithTheFilesName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nao_existe/EFD.TXT"));
    try {
        TextFileOutput out(path);
        FAIL() << "aceitou " << path.toStdString();
    } catch (const vx::TextFileOutputError &e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(path), -1) << e.what();
    }
}

TEST(TextFileOutput, TextWithinALine_TheLineEndsOnlyWhereAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("REMESSA.TXT"));
    TextFileOutput out(path);
    out.write(QStringLiteral("01REMESSA"));
    out.write(QStringLiteral("Ação"));
    out.endLine();
    out.write(QStringLiteral("9"));
    // The pending "9" has no line end yet, so it is not counted.
    EXPECT_EQ(out.lines(), 1);
    out.commit();
    EXPECT_EQ(bytesOf(path), QByteArray("01REMESSAA\xe7\xe3o\r\n9")) << "no line end after the last record, no end-of-file mark";
}

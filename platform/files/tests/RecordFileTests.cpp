/*
 * Tests the reader of text files made of one record per line: how bytes become lines, how a field
 * is cut out by its positions, and the error for a missing file.
 */
#include "platform/files/RecordFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vx::RecordFile;

namespace {

// The file is closed, and so flushed, when f goes out of scope, before the caller reads the path.
// The name is fixed, so a second call on the same folder overwrites the first file.
QString write(QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("RND.TXT"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

} // namespace

TEST(RecordFile, LinesEndInCrLfOrLf_TheLastIsKeptWithoutItsEnd_TextIsWindows1252)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, which tells the
    // two apart. A blank line in the middle counts, a line end at the very end adds no line, and
    // an empty file has none.
    const Case cases[] = {
        {"ITP001\r\nPE1\r\nFTP\r\n", {"ITP001", "PE1", "FTP"}},
        {"ITP001\nPE1\nPE3", {"ITP001", "PE1", "PE3"}},
        {"TE1Observa\xe7\xe3o \x80\r\nPE3", {QStringLiteral("TE1Observação €"), "PE3"}},
        {"ITP\r\n\r\nFTP", {"ITP", "", "FTP"}},
        {"", {}},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const RecordFile file = RecordFile::read(write(dir, c.bytes));
        EXPECT_EQ(file.lines(), c.lines) << c.bytes.toStdString();
        EXPECT_EQ(file.count(), c.lines.size());
    }
}

TEST(RecordFile, FieldByInclusivePositions_EmptyPastTheEndOfAShortLine)
{
    // Positions count from 1 and the line has 12 characters, so 10 to 15 gives the last three and
    // 13 is the first position past the end.
    const QString line = QStringLiteral("PE1001234567");
    EXPECT_EQ(RecordFile::field(line, 1, 3), QStringLiteral("PE1"));
    EXPECT_EQ(RecordFile::field(line, 4, 6), QStringLiteral("001"));
    EXPECT_EQ(RecordFile::field(line, 10, 15), QStringLiteral("567")) << "cut at the end of the line";
    EXPECT_EQ(RecordFile::field(line, 13, 20), QString());
    EXPECT_EQ(RecordFile::field(line, 127, 127), QString());
    EXPECT_EQ(RecordFile::field(QString(), 1, 3), QString());
}

TEST(RecordFile, MissingFile_ThrowsNamingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nao_existe.txt"));
    try {
        RecordFile::read(path);
        FAIL() << "no error";
    } catch (const vx::RecordFileError &e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(path));
    }
}

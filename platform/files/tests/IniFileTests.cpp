/*
 * Tests reading and writing of INI files, the lookup of the system folder, and the reading of a
 * version stamp from a program's bytes. Files are built byte by byte in temporary folders, so that
 * line ends, encodings and offsets are exactly known. A missing file, section, key or stamp is
 * expected to read as an empty string, not as an error.
 */
#include "platform/files/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using vx::IniFile;

TEST(IniFile, SectionsAndKeysMatchWhateverTheirCaseAndValuesStayRaw)
{
    const IniFile ini = IniFile::fromText(QStringLiteral(
        "; comentário\r\n[SERVIDOR_DATASNAP]\r\nServidor_DataSnap_HostName = srv01 \r\n"
        "Servidor_DataSnap_Port=211\r\n[Etiqueta]\r\nImpressora_Etiqueta_Cliente=\\\\srv\\zebra,1@x\r\n"
        "Aspas=\"C:\\Pasta com espaço\"\r\n"));
    EXPECT_EQ(ini.value("servidor_datasnap", "SERVIDOR_DATASNAP_HOSTNAME"), QStringLiteral("srv01"));
    EXPECT_EQ(ini.value("SERVIDOR_DATASNAP", "Servidor_DataSnap_Port"), QStringLiteral("211"));
    // Backslashes, the comma and the @ come back untouched; QSettings would take the first for
    // escapes and the comma for a list separator.
    EXPECT_EQ(ini.value("ETIQUETA", "Impressora_Etiqueta_Cliente"), QStringLiteral("\\\\srv\\zebra,1@x"));
    // One surrounding pair of quotes is taken off, while the blanks inside stay.
    EXPECT_EQ(ini.value("ETIQUETA", "Aspas"), QStringLiteral("C:\\Pasta com espaço"));
    EXPECT_EQ(ini.value("SERVIDOR_DATASNAP", "Servidor_DataSnap_CommunicationProtocol"), QString());
    EXPECT_EQ(ini.value("PRODUCAO", "X"), QString());
}

TEST(IniFile, MissingFileReadsEmptyAndLatin1FilesAreDecoded)
{
    QTemporaryDir dir;
    EXPECT_EQ(IniFile(dir.filePath("nao_existe.ini")).value("A", "B"), QString());
    const QString path = dir.filePath("latin1.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes E7 E3 are "çã" in Latin-1 and are not valid UTF-8, so decoding the file as UTF-8
    // would spoil the folder name.
    f.write("[PRODUCAO]\r\nPasta=C:\\Produ\xe7\xe3o\r\n");
    f.close();
    EXPECT_EQ(IniFile(path).value("PRODUCAO", "Pasta"), QStringLiteral("C:\\Produção"));
}

TEST(IniFile, WriteReplacesOrAddsOneValueAndKeepsTheRest)
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the first write has to create it along with the
    // file.
    const QString path = dir.filePath("sub/Vandrelux_Cliente.ini");
    ASSERT_TRUE(IniFile::write(path, "SERVIDOR_DATASNAP", "Servidor_DataSnap_HostName", "127.0.0.1"));
    ASSERT_TRUE(IniFile::write(path, "ETIQUETA", "Impressora_Etiqueta_Cliente", "zebra"));
    // The section is no longer the last one in the file, so the new key has to go in before
    // [ETIQUETA] and not at the end.
    ASSERT_TRUE(IniFile::write(path, "SERVIDOR_DATASNAP", "Servidor_DataSnap_Port", "5000"));
    // A key that differs in case is the same key: 5000 becomes 5001.
    ASSERT_TRUE(IniFile::write(path, "servidor_datasnap", "servidor_datasnap_port", "5001"));
    const IniFile ini(path);
    EXPECT_EQ(ini.value("SERVIDOR_DATASNAP", "Servidor_DataSnap_HostName"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(ini.value("SERVIDOR_DATASNAP", "Servidor_DataSnap_Port"), QStringLiteral("5001"));
    EXPECT_EQ(ini.value("ETIQUETA", "Impressora_Etiqueta_Cliente"), QStringLiteral("zebra"));
}

TEST(SystemFolder, ComesFromTheEnvironmentWhenSet)
{
    qputenv("VANDRELUX_DIR", "/tmp/vx_pasta");
    EXPECT_EQ(vx::systemPath("Vandrelux_Cliente.ini"), QStringLiteral("/tmp/vx_pasta/Vandrelux_Cliente.ini"));
    // The variable belongs to the whole process and has to go before the default folder can be
    // seen.
    qunsetenv("VANDRELUX_DIR");
    EXPECT_TRUE(vx::systemFolder().endsWith(QStringLiteral("/Vandrelux")));
}

#include "platform/files/VersionStamp.h"

TEST(VersionStamp, ReadFromTheFileWithoutRunningIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("programa");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3 << 20, '\x7f'));                 // the stamp lies past the first chunk
    // The length is given because the text starts with a NUL, where a QByteArray built without it
    // would stop: 1 + 15 for the marker + 8 for the version + 2 = 26.
    f.write(QByteArray("\0VXVERSIONSTAMP:1.0.0.21\n\0", 26));
    f.close();
    EXPECT_EQ(vx::readVersionStamp(path), QStringLiteral("1.0.0.21"));
    EXPECT_EQ(vx::readVersionStamp(dir.filePath("nao_existe")), QString());
    QFile plain(dir.filePath("sem_versao"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("nada aqui");
    plain.close();
    EXPECT_EQ(vx::readVersionStamp(dir.filePath("sem_versao")), QString());
}

TEST(VersionStamp, TheMarkerWithoutAVersionIsSkipped)
{
    // The reader's own marker constant lies in the executable too, before or after the stamp.
    QTemporaryDir dir;
    const QString path = dir.filePath("programa");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\0VXVERSIONSTAMP:\0texto\n", 23));
    // The stamp starts at 23 + 1048576 - 30 = 1048569, 7 bytes before the 1 MiB mark, so a chunk
    // ending there cuts the marker itself in two.
    f.write(QByteArray((1 << 20) - 30, '\x7f'));             // the stamp crosses the first chunk
    f.write(QByteArray("\0VXVERSIONSTAMP:7.1.0.3\n\0", 26));
    f.close();
    EXPECT_EQ(vx::readVersionStamp(path), QStringLiteral("7.1.0.3"));
}

/*
 * Runs the printing functions against a PrinterPort and compares the exact bytes that arrive, in a
 * plain file or in the job recorded by a fake spooler script. Each fixture test works in its own
 * temporary folder and reads the output after the port is closed. Tests about body text open the
 * port on "lpt", close it and reopen it on "body", which keeps the opening bytes out of the
 * comparison. Failure tests check the exception and, where it matters, that the port ends closed.
 */
#include "platform/printing/Impressao_Texto.h"

#include "tests/support/Printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Kept apart from the text that follows it: in "\x1bCH" the C would be read as one more hex digit
// of the escape.
const QByteArray Esc = QByteArray("\x1b");
const QByteArray Opening = QByteArray("\r") + Esc + "CH" + "\r" + " \r\n" + Esc + "!\x01";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A marker text keeps a missing file from passing for an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

class Impressao_Texto : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(Impressao_Texto, OpeningSetsPageLengthAndSendsSetUpOnTheNextLine)
{
    vx::PrinterPort porta;
    Abrir_Porta_Impressora(porta, path("lpt"), QStringLiteral("\x1b!\x01"));
    Fechar_Porta_Impressora(porta);
    EXPECT_EQ(readAll(path("lpt")), Opening);
}

TEST_F(Impressao_Texto, PrintAtLineAndColumnRightAfterOpening)
{
    vx::PrinterPort porta;
    Abrir_Porta_Impressora(porta, path("lpt"), QStringLiteral("\x1b!\x01"));
    Imprimir_na_Posicao(porta, QStringLiteral("TEXTO"), 5, 10);
    Fechar_Porta_Impressora(porta);
    EXPECT_EQ(readAll(path("lpt")),
              Opening + "\r" + QByteArray(" \r\n").repeated(5) + QByteArray(10, ' ') + "TEXTO");
}

TEST_F(Impressao_Texto, SameOrLowerLineOverprintsTheCurrentLine)
{
    vx::PrinterPort porta;
    Abrir_Porta_Impressora(porta, path("lpt"), QString());
    porta.close();
    porta.open(path("body"));
    Imprimir_na_Posicao(porta, QStringLiteral("AB"), 2, 1);
    Imprimir_na_Posicao(porta, QStringLiteral("CD"), 2, 4);
    Imprimir_na_Posicao(porta, QStringLiteral("EF"), 1, 0);
    Saltar_Pagina_Impressora(porta);
    Fechar_Porta_Impressora(porta);
    EXPECT_EQ(readAll(path("body")),
              QByteArray("\r \r\n \r\n AB") + "\r    CD" + "\rEF" + "\f");
}

TEST_F(Impressao_Texto, AccentsAreOverstruckAndOtherLettersGoOutInWindows1252)
{
    // An accented letter becomes the base letter, a backspace and the accent: "ç" gives "c", "\b",
    // ",".
    EXPECT_EQ(Converter_Acentos_Impressora(QString::fromUtf8("Ação")),
              QString::fromUtf8("Ac\b,a\b~o"));
    EXPECT_EQ(Converter_Acentos_Impressora(QString::fromUtf8("ÀàÁéÍóÚÂêÔÕõÇ")),
              QString::fromUtf8("A\b`a\b`A\b'e\b'I\b'o\b'U\b'A\b^e\b^O\b^O\b~o\b~C\b,"));
    // Letters outside the overstruck set must come back unchanged.
    EXPECT_EQ(Converter_Acentos_Impressora(QString::fromUtf8("ÈìÑüÎÛ")), QString::fromUtf8("ÈìÑüÎÛ"));

    vx::PrinterPort porta;
    Abrir_Porta_Impressora(porta, path("lpt"), QString());
    porta.close();
    porta.open(path("body"));
    Imprimir_na_Posicao(porta, QString::fromUtf8("Ação Ñ"), 0, 0);
    Fechar_Porta_Impressora(porta);
    // "Ñ" must arrive as the single byte D1; UTF-8 would have sent two bytes.
    EXPECT_EQ(readAll(path("body")), QByteArray("\rAc\b,a\b~o \xD1"));
}

TEST_F(Impressao_Texto, PortThatCannotBeOpenedRaisesAnErrorToShow)
{
    vx::PrinterPort porta;
    // QFile creates a missing file but not a missing folder, so this open fails.
    const QString port = path("no-such-folder/lpt1");
    try {
        Abrir_Porta_Impressora(porta, port, QString());
        FAIL() << "opened a port in a missing folder";
    } catch (const vx::PrinterPortError& error) {
        EXPECT_TRUE(error.message().contains(port)) << error.what();
    }
    EXPECT_FALSE(porta.isOpen());
}

TEST_F(Impressao_Texto, WritingToAClosedPortRaises)
{
    vx::PrinterPort porta;
    EXPECT_THROW(Imprimir_na_Posicao(porta, QStringLiteral("X"), 0, 0), vx::PrinterPortError);
}

// A stand-in for "lp" that records its arguments and the job it receives.
QString writeFakeSpooler(const QString& folder, int exitCode)
{
    const QString script = folder + QStringLiteral("/fake-lp");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const QByteArray out = QFile::encodeName(folder);
    // One argument per line makes a split queue name show up as an extra line. "cat" reads to the
    // end of input, so the script finishes only once the port closes its write channel.
    file.write("#!/bin/sh\n"
               "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + "/args'\n"
               "cat > '" + out + "/job'\n");
    // The refusal comes after the whole job has been read, so the writes succeed and only the exit
    // code reports it.
    if (exitCode != 0)
        file.write("echo 'lp: The printer or class does not exist.' >&2\nexit "
                   + QByteArray::number(exitCode) + "\n");
    // Closed before it is run: this flushes the script, and Linux refuses to execute a file that
    // is open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

TEST_F(Impressao_Texto, QueueNameGoesToTheSpoolerAsOneArgumentWithRawData)
{
    const QString spooler = writeFakeSpooler(dir.path(), 0);
    ASSERT_FALSE(spooler.isEmpty());
    // The space, semicolon, "$(...)" and backquotes would each mean something to a shell. There is
    // no '/', so the name still counts as a queue.
    const QString queue = QStringLiteral("Matricial 1;$(touch pwned) `x`");
    EXPECT_FALSE(vx::PrinterPort::isPath(queue));

    vx::PrinterPort porta(spooler);
    Abrir_Porta_Impressora(porta, queue, QStringLiteral("\x1b!\x01"));
    EXPECT_EQ(porta.kind(), vx::PrinterPort::Kind::Queue);
    Imprimir_na_Posicao(porta, QString::fromUtf8("Ação"), 1, 2);
    Fechar_Porta_Impressora(porta);

    EXPECT_EQ(readAll(path("args")), QByteArray("-o\nraw\n-d\n") + queue.toUtf8() + "\n");
    EXPECT_EQ(readAll(path("job")), Opening + "\r \r\n  Ac\b,a\b~o");
    EXPECT_FALSE(QFile::exists(path("pwned")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

TEST_F(Impressao_Texto, RefusedSpoolerJobRaisesWithTheSpoolerText)
{
    const QString spooler = writeFakeSpooler(dir.path(), 1);
    vx::PrinterPort porta(spooler);
    // Opening succeeds because the script does start; the error is due at closing.
    Abrir_Porta_Impressora(porta, QStringLiteral("inexistente"), QString());
    try {
        Fechar_Porta_Impressora(porta);
        FAIL() << "a refused job was reported as printed";
    } catch (const vx::PrinterPortError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("does not exist"))) << error.what();
    }
    EXPECT_FALSE(porta.isOpen());
}

TEST_F(Impressao_Texto, MissingSpoolerProgramRaisesOnOpen)
{
    vx::PrinterPort porta(path("no-such-spooler"));
    // The name is not a path, so open() tries to start the missing program and fails there.
    EXPECT_THROW(Abrir_Porta_Impressora(porta, QStringLiteral("Matricial"), QString()),
                 vx::PrinterPortError);
    EXPECT_FALSE(porta.isOpen());
}

TEST(PrinterPort, PathsAndQueues)
{
    // The '/' alone decides, so the device need not exist on the test machine.
    EXPECT_TRUE(vx::PrinterPort::isPath(QStringLiteral("/dev/usb/lp0")));
    EXPECT_TRUE(vx::PrinterPort::isPath(QStringLiteral("saida/nota.txt")));
    EXPECT_FALSE(vx::PrinterPort::isPath(QStringLiteral("Epson_FX890")));
}

} // namespace

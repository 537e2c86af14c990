/*
 * Tests the reader of Excel files in both formats, .xlsx and .xls. Sample sheets made by another
 * program are compared with each other and with known values, and a workbook written by
 * XlsxWorkbook is read back. Cells are asked for by address or by row and column, both 1-based,
 * and come back as text. Files that cannot be read must be refused with an XlsxError whose message
 * names the file.
 */
#include "platform/files/SpreadsheetReader.h"
#include "platform/files/XlsxWorkbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vx::XlsxError;
using vx::SpreadsheetReader;

namespace {

// The insurer sheets of the limit comparison, made outside the system (their script is beside them).
QString amostra(const QString &nome)
{
    // Without the variable, the root is found from the path of this source, three folders up from
    // platform/files/tests. That needs a path that is absolute or fits the working folder.
    QString raiz = qEnvironmentVariable("VX_SOURCE_DIR");
    if (raiz.isEmpty())
        raiz = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../.."));
    return QDir(raiz).filePath(QStringLiteral("client/finance/tests/cycred/") + nome);
}

// Gives the message with which the constructor refuses a file, or "lida" if it accepts it. That
// word matches none of the expected messages, so an accepted file fails the comparison.
QString recusa(const QString &path)
{
    try {
        SpreadsheetReader r(path);
    } catch (const XlsxError &e) {
        return e.message();
    }
    return QStringLiteral("lida");
}

} // namespace

// The same sheet saved by another program as .xlsx and as .xls reads alike, cell by cell.
TEST(SpreadsheetReader, TheSameSheetAsXlsxAndAsXlsReadsAlike)
{
    const SpreadsheetReader novo(amostra(QStringLiteral("comparacao.xlsx")));
    const SpreadsheetReader antigo(amostra(QStringLiteral("comparacao.xls")));
    for (const SpreadsheetReader *r : {&novo, &antigo}) {
        EXPECT_EQ(r->text(QStringLiteral("B3")), "123456789 ") << "a text as stored";
        EXPECT_EQ(r->text(QStringLiteral("B5")), "N.º Contribuinte");
        EXPECT_EQ(r->text(QStringLiteral("B7")), "11.111.111");
        EXPECT_EQ(r->text(QStringLiteral("K8")), "100000") << "a number without grouping";
        EXPECT_EQ(r->text(QStringLiteral("K12")), "0");
        EXPECT_EQ(r->text(QStringLiteral("O8")), "22.222.222/0001-91");
        EXPECT_EQ(r->text(QStringLiteral("B6")), "") << "an empty cell";
        EXPECT_EQ(r->text(QStringLiteral("Z99")), "");
        EXPECT_EQ(r->lastRow(), 15);
    }
    // Goes one row past the last one, 15, so a row too many in either file shows up as well.
    for (int linha = 1; linha <= 16; ++linha)
        for (int coluna = 1; coluna <= 16; ++coluna)
            EXPECT_EQ(novo.text(linha, coluna), antigo.text(linha, coluna)) << linha << "," << coluna;
}

// The system's own writer: shared strings, decimals in the workstation's notation, dates by
// their style.
TEST(SpreadsheetReader, NumbersInTheWorkstationsNotationAndDatesByTheirStyle)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.xlsx"));
    vx::XlsxWorkbook book;
    vx::XlsxSheet &s = book.addSheet(QStringLiteral("Folha"));
    s.setText(QStringLiteral("A1"), QStringLiteral("Ação"));
    s.setNumber(QStringLiteral("B2"), 1234.5);
    s.setNumberFormat(QStringLiteral("B2"), QStringLiteral("#,##0.00"));
    s.setDate(QStringLiteral("C3"), QDate(2024, 3, 5));
    s.setNumberFormat(QStringLiteral("C3"), QStringLiteral("dd/mm/yyyy"));
    book.save(path);
    const SpreadsheetReader r(path);
    EXPECT_EQ(r.text(1, 1), "Ação");
    // The number format would show 1.234,50, but the reader gives the plain value, with a decimal
    // comma and no grouping.
    EXPECT_EQ(r.text(2, 2), "1234,5");
    // The cell holds a count of days, 45356 for this date, and its style is what marks it as a
    // date.
    EXPECT_EQ(r.text(3, 3), "05/03/2024");
    EXPECT_EQ(r.lastRow(), 3);
}

TEST(SpreadsheetReader, AFileThatIsNoWorkbookRaisesAReadableError)
{
    QTemporaryDir dir;
    const QString texto = dir.filePath(QStringLiteral("limites.xls"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Razao;CNPJ;Limite\n");
    f.close();
    // The name ends in .xls but the content is plain text, so the extension alone must not be
    // believed. The message gives the file name without its folder.
    EXPECT_EQ(recusa(texto), "Não foi possível ler a planilha \"limites.xls\": não é uma planilha do Excel (.xls ou .xlsx).");
    const QString falso = dir.filePath(QStringLiteral("falso.xlsx"));
    QFile z(falso);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    // Starts with the ZIP signature, as a real .xlsx does, but no archive follows. The reason may
    // differ from the one above, so just the opening of the message is compared.
    z.write("PK\x03\x04 nada mais");
    z.close();
    EXPECT_TRUE(recusa(falso).startsWith(QStringLiteral("Não foi possível ler a planilha \"falso.xlsx\":"))) << recusa(falso).toStdString();
    EXPECT_TRUE(recusa(dir.filePath(QStringLiteral("nenhum.xlsx"))).startsWith(QStringLiteral("Não foi possível ler a planilha \"nenhum.xlsx\":")));
}

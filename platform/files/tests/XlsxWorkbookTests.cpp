/*
 * Checks XlsxWorkbook mainly by saving a workbook to a temporary folder and reading the file back
 * with XlsxReader, so the assertions concern what was written and not what the object remembers.
 * Address parsing and column auto-fit are checked directly, without a file. Sheets, rows and
 * columns are numbered from 1. The last test covers replacing a file, failed saves and invalid
 * sheet access, including what remains in the folder afterwards.
 */
#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Decimal.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vx::XlsxAlign;
using vx::XlsxError;
using vx::XlsxWorkbook;
using vx::test::XlsxReader;

namespace {

// The section after the semicolon shows negatives in parentheses. In the positive section "_)"
// leaves a gap as wide as a closing parenthesis, so the digits of both line up.
const QString kQuantity = QStringLiteral("#,##0.000_);(#,##0.000)");
const QString kValue = QStringLiteral("\"R$ \"#,##0.00_);(\"R$ \"#,##0.00)");

} // namespace

TEST(XlsxWorkbook, AddressesRoundTripAndRangesArePutInOrder)
{
    struct Case {
        int row, column;
        const char *address;
    };
    // The columns sit where the letters carry, since there is no zero digit: Z is 26, AA is 27, AZ
    // is 1*26+26 = 52, and XFD is 24*676+6*26+4 = 16384, the last column of the format.
    for (const Case c : {Case{1, 1, "A1"}, Case{12, 3, "C12"}, Case{7, 26, "Z7"}, Case{1, 27, "AA1"},
                         Case{3, 52, "AZ3"}, Case{1048576, 16384, "XFD1048576"}}) {
        EXPECT_EQ(XlsxWorkbook::address(c.row, c.column), QString::fromLatin1(c.address));
        EXPECT_EQ(XlsxWorkbook::parseCell(QString::fromLatin1(c.address)), std::make_pair(c.row, c.column));
    }
    // The corners come reversed on both axes; rows and columns are sorted separately, giving
    // A3:I4.
    const auto r = XlsxWorkbook::parseRange(QStringLiteral("I4:A3"));
    EXPECT_EQ(r.firstRow, 3);
    EXPECT_EQ(r.lastRow, 4);
    EXPECT_EQ(r.firstColumn, 1);
    EXPECT_EQ(r.lastColumn, 9);
    // Rejected here are empty text, digits before letters, row 0, a range where one cell is
    // expected, four column letters, and XFE, which is column 16385 and one past the limit.
    for (const char *bad : {"", "4A", "A0", "A1:B2:C3", "ABCD1", "XFE1"})
        EXPECT_THROW(XlsxWorkbook::parseCell(QString::fromLatin1(bad)), XlsxError) << bad;
}

TEST(XlsxWorkbook, WritesValuesFormulasMergesStylesAndPageSetUp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Inventário.xlsx"));
    XlsxWorkbook book;
    book.addSheet();
    book.addSheet();
    ASSERT_EQ(book.sheetCount(), 2);

    // Written in the order a form writes them: the second sheet first, then renamed.
    auto &scrap = book.sheet(2);
    scrap.setName(QStringLiteral("Sucata"));
    scrap.setText(QStringLiteral("A1"), QStringLiteral("Lista de Saldos - Sucata"));
    scrap.setFontSize(QStringLiteral("A1"), 12);
    scrap.merge(QStringLiteral("A1:I1"));
    // The leading "=" is optional: this call passes it and C9 below does not, yet both read back
    // with one. The reversed range C4:C3 must stay as typed, unlike ranges given as cell
    // addresses.
    scrap.setFormula(QStringLiteral("C5"), QStringLiteral("=SUM(C4:C3)"));

    auto &s = book.sheet(1);
    s.setName(QStringLiteral("Materiais"));
    s.setText(QStringLiteral("A3"), QStringLiteral("Proprietário"));
    s.setBold(QStringLiteral("A3"));
    s.setBorders(QStringLiteral("A3:B3"));
    s.setNumber(QStringLiteral("C4"), vx::Decimal::fromString(u"2.5"));
    s.setNumberFormat(QStringLiteral("C4"), kQuantity);
    s.setAlignment(QStringLiteral("C4"), XlsxAlign::Right);
    s.setNumber(QStringLiteral("D4"), 3086.42);
    s.setNumberFormat(QStringLiteral("D4"), kValue);
    s.setAlignment(QStringLiteral("D4"), XlsxAlign::Right);
    // A reversed range on cells that already have a number format and alignment; the border must
    // be added without resetting either.
    s.setBorders(QStringLiteral("D4:C4")); // formats accumulate on the cells
    s.setDate(QStringLiteral("E4"), QDate(2016, 10, 5));
    s.setFormula(QStringLiteral("C9"), QStringLiteral("C7+Sucata!C5"));
    // No sheet of this name exists in the workbook, so the reference must be written as text
    // without being resolved.
    s.setFormula(QStringLiteral("B16"), QStringLiteral("='Sobras Manuais'!C5"));
    // An empty text with a style must still produce a cell, or the bold would be lost.
    s.setText(QStringLiteral("F4"), QString());
    s.setBold(QStringLiteral("F4"));
    s.setOrientation(vx::XlsxOrientation::Landscape);
    s.setPaper(vx::XlsxPaper::Letter);
    // Points in the order left, top, right, bottom. The reader reports inches, so 36/72 gives 0.5
    // and 9/72 gives 0.125.
    s.setMargins(36, 18, 72, 9);
    s.setColumnWidth(2, 30);
    s.setPrintScale(50);
    // One page wide and, with 0, as many pages tall as needed. The scale set just before must
    // survive alongside it.
    s.setFitToPages(1, 0);
    book.save(path);

    const XlsxReader read(path);
    EXPECT_EQ(read.sheetNames(), (QStringList{QStringLiteral("Materiais"), QStringLiteral("Sucata")}));
    const auto &m = read.sheet(1);
    EXPECT_EQ(m.text(QStringLiteral("A3")), QStringLiteral("Proprietário"));
    EXPECT_TRUE(m.cell(QStringLiteral("A3")).bold);
    EXPECT_TRUE(m.cell(QStringLiteral("A3")).border);
    EXPECT_TRUE(m.cell(QStringLiteral("B3")).border);
    EXPECT_FALSE(m.cell(QStringLiteral("B3")).bold);
    const auto c4 = m.cell(QStringLiteral("C4"));
    EXPECT_DOUBLE_EQ(c4.number(), 2.5);
    EXPECT_EQ(c4.numberFormat, kQuantity);
    EXPECT_EQ(c4.align, QStringLiteral("right"));
    EXPECT_TRUE(c4.border);
    const auto d4 = m.cell(QStringLiteral("D4"));
    // Compared as text, to show that the double is written in its short form without a tail of
    // binary digits.
    EXPECT_EQ(d4.value, QStringLiteral("3086.42"));
    EXPECT_EQ(d4.numberFormat, kValue);
    EXPECT_TRUE(d4.border);
    EXPECT_EQ(m.text(QStringLiteral("E4")), QStringLiteral("42648")); // 05/10/2016
    // No format was set on E4, so this one comes from setDate; without it the cell would show the
    // bare day number.
    EXPECT_EQ(m.cell(QStringLiteral("E4")).numberFormat, QStringLiteral("dd/mm/yyyy"));
    EXPECT_TRUE(m.cell(QStringLiteral("F4")).exists);
    EXPECT_TRUE(m.cell(QStringLiteral("F4")).bold);
    EXPECT_EQ(m.cell(QStringLiteral("C9")).formula, QStringLiteral("=C7+Sucata!C5"));
    EXPECT_EQ(m.cell(QStringLiteral("B16")).formula, QStringLiteral("='Sobras Manuais'!C5"));
    EXPECT_FALSE(m.cell(QStringLiteral("Z99")).exists);
    EXPECT_EQ(m.orientation, QStringLiteral("landscape"));
    // Paper code 1 is Letter; the other sheet, where no paper is set, reads 9, which is A4.
    EXPECT_EQ(m.paperSize, 1);
    EXPECT_DOUBLE_EQ(m.marginLeft, 0.5);
    EXPECT_DOUBLE_EQ(m.marginTop, 0.25);
    EXPECT_DOUBLE_EQ(m.marginRight, 1.0);
    EXPECT_DOUBLE_EQ(m.marginBottom, 0.125);
    EXPECT_GT(m.columnWidths.at(2), 29.9);
    EXPECT_EQ(m.printScale, 50);
    EXPECT_TRUE(m.fitToPage);
    EXPECT_EQ(m.fitToWidth, 1);
    EXPECT_EQ(m.fitToHeight, 0);

    const auto &sc = read.sheet(QStringLiteral("Sucata"));
    EXPECT_EQ(sc.merges, QStringList{QStringLiteral("A1:I1")});
    EXPECT_EQ(sc.text(QStringLiteral("A1")), QStringLiteral("Lista de Saldos - Sucata"));
    EXPECT_DOUBLE_EQ(sc.cell(QStringLiteral("A1")).fontSize, 12);
    EXPECT_EQ(sc.cell(QStringLiteral("C5")).formula, QStringLiteral("=SUM(C4:C3)"));
    EXPECT_EQ(sc.orientation, QStringLiteral("portrait"));
    EXPECT_EQ(sc.paperSize, 9);
    EXPECT_EQ(sc.printScale, 100) << "not scaled unless told";
    EXPECT_FALSE(sc.fitToPage);
}

TEST(XlsxWorkbook, FontNameColourWrapAndEdgeWeightsAreWrittenPerCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pedido.xlsx"));
    XlsxWorkbook book;
    auto &s = book.addSheet(QStringLiteral("Pedido"));
    s.setText(QStringLiteral("A1"), QStringLiteral("Fornecedor:"));
    s.setText(QStringLiteral("C1"), QStringLiteral("USINA"));
    s.setText(QStringLiteral("A2"), QStringLiteral("Observação"));
    // B1 and B2 never receive text, so the font alone has to bring them into the file.
    s.setFontName(QStringLiteral("A1:C2"), QStringLiteral("Times New Roman"));
    // Black set explicitly must read back as "000000", distinct from the empty colour of cells
    // where none was set.
    s.setFontColor(QStringLiteral("A1"), 0x000000);
    s.setFontColor(QStringLiteral("C1"), 0x0000FF);
    s.setBorder(QStringLiteral("A1:C1"), vx::XlsxEdge::Bottom, vx::XlsxBorder::Thick);
    // Adds one edge to a cell that already has a thick bottom from the range call; edges not named
    // keep their weight.
    s.setBorder(QStringLiteral("A1"), vx::XlsxEdge::Left, vx::XlsxBorder::Thin);
    s.setBorders(QStringLiteral("A2"));
    // Order matters: setBorders gives four thin edges first, then the top alone is replaced by a
    // thick one.
    s.setBorder(QStringLiteral("A2"), vx::XlsxEdge::Top, vx::XlsxBorder::Thick);
    s.setWrapText(QStringLiteral("A2"));
    s.setText(QStringLiteral("A3"), QStringLiteral("Saldo"));
    s.setFontName(QStringLiteral("A3"), QStringLiteral("Times New Roman"));
    s.setBorders(QStringLiteral("A3"), vx::XlsxBorder::Double);
    book.save(path);

    const XlsxReader lido(path);
    const auto &m = lido.sheet(1);
    struct Case {
        const char *cell, *font, *color, *left, *top, *right, *bottom;
        bool wrap;
    };
    for (const Case c : {Case{"A1", "Times New Roman", "000000", "thin", "", "", "thick", false},
                         Case{"B1", "Times New Roman", "", "", "", "", "thick", false},
                         Case{"C1", "Times New Roman", "0000FF", "", "", "", "thick", false},
                         Case{"A2", "Times New Roman", "", "thin", "thick", "thin", "thin", true},
                         Case{"B2", "Times New Roman", "", "", "", "", "", false},
                         Case{"A3", "Times New Roman", "", "double", "double", "double", "double", false}}) {
        const auto cell = m.cell(QString::fromLatin1(c.cell));
        EXPECT_TRUE(cell.exists) << c.cell;
        EXPECT_EQ(cell.fontName, QString::fromLatin1(c.font)) << c.cell;
        EXPECT_EQ(cell.fontColor, QString::fromLatin1(c.color)) << c.cell;
        EXPECT_EQ(cell.borderLeft, QString::fromLatin1(c.left)) << c.cell;
        EXPECT_EQ(cell.borderTop, QString::fromLatin1(c.top)) << c.cell;
        EXPECT_EQ(cell.borderRight, QString::fromLatin1(c.right)) << c.cell;
        EXPECT_EQ(cell.borderBottom, QString::fromLatin1(c.bottom)) << c.cell;
        EXPECT_EQ(cell.wrap, c.wrap) << c.cell;
    }
    EXPECT_TRUE(m.cell(QStringLiteral("A2")).border);
    EXPECT_TRUE(m.cell(QStringLiteral("A3")).border);
    // The border flag stands for a full frame: A1 has left and bottom edges only, while A2 and A3
    // have all four.
    EXPECT_FALSE(m.cell(QStringLiteral("A1")).border);
    EXPECT_EQ(m.cell(QStringLiteral("D1")).fontName, QString()); // never written
}

TEST(XlsxWorkbook, AutoFitSizesColumnsByTheirLongestTextLeavingMergedTitlesOut)
{
    XlsxWorkbook book;
    auto &s = book.addSheet(QStringLiteral("Geral"));
    s.setText(QStringLiteral("A1"), QStringLiteral("Um título muito comprido que ocupa várias colunas"));
    s.merge(QStringLiteral("A1:J1"));
    s.setText(QStringLiteral("A3"), QStringLiteral("Lote"));
    s.setText(QStringLiteral("A4"), QStringLiteral("1234567"));
    s.setText(QStringLiteral("B3"), QStringLiteral("Descrição do lote bem longa"));
    s.setText(QStringLiteral("C3"), QStringLiteral("Descrição do lote bem longa"));
    s.setBold(QStringLiteral("C3"));
    s.setFontSize(QStringLiteral("C3"), 14);
    s.setNumber(QStringLiteral("D4"), 1234567.891);
    s.setNumberFormat(QStringLiteral("D4"), kQuantity);
    s.autoFitColumns();
    const auto &w = s.columnWidths();
    EXPECT_DOUBLE_EQ(w.at(1), 9.0);     // "1234567" + padding: the merged title does not count
    // Characters are counted, not UTF-8 bytes, which would make 29 because of the two accented
    // letters.
    EXPECT_DOUBLE_EQ(w.at(2), 27 + 2.0); // 27 characters
    EXPECT_GT(w.at(3), w.at(2) * 1.3);  // larger bold font
    EXPECT_DOUBLE_EQ(w.at(4), 14 + 2.0); // "1,234,567.891" and the padding of "_)"
    // Column E is touched only by the merge A1:J1, so it gets no width entry at all.
    EXPECT_EQ(w.count(5), 0u);
}

TEST(XlsxWorkbook, SaveReplacesAnExistingFileAndAFailureLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.xlsx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Not a valid workbook, so the read after saving succeeds only if the content was really
        // replaced.
        old.write("velho");
    }
    XlsxWorkbook book;
    book.addSheet(QStringLiteral("Plan")).setText(QStringLiteral("A1"), QStringLiteral("novo"));
    book.save(path);
    EXPECT_EQ(XlsxReader(path).sheet(1).text(QStringLiteral("A1")), QStringLiteral("novo"));

    // A sheet name the format refuses: nothing written, the old file untouched.
    XlsxWorkbook bad;
    // Adding the sheet accepts the slash; the refusal comes at save, which is why only that call
    // is inside the try.
    bad.addSheet(QStringLiteral("Sobras/Manuais"));
    try {
        bad.save(path);
        FAIL() << "saved";
    } catch (const XlsxError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Sobras/Manuais"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível gravar o arquivo"))) << e.message().toStdString();
    }
    EXPECT_EQ(XlsxReader(path).sheet(1).text(QStringLiteral("A1")), QStringLiteral("novo"));
    // Hidden files are listed too, so a leftover temporary file with a dot name would also be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lista.xlsx")});

    // A folder that is not one (a file stands in its place).
    const QString notFolder = dir.filePath(QStringLiteral("arquivo"));
    {
        QFile f(notFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A path below a regular file cannot be created, whatever the permissions of the user running
    // the test.
    EXPECT_THROW(book.save(notFolder + QStringLiteral("/x.xlsx")), XlsxError);

    EXPECT_THROW(book.sheet(2), XlsxError);
    // A workbook without sheets cannot be saved.
    EXPECT_THROW(XlsxWorkbook().save(path), XlsxError);
}

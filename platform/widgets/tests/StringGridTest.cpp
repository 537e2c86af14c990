// The string grid: absolute coordinates with a fixed title row and column, sizes, editing
// with per-column edit masks and read-only columns.

#include "platform/widgets/StringGrid.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::test;

TEST(StringGrid, FixedRowAndColumn_AreTheTitlesAndCellsCountFromThem)
{
    // setCell and cell count from the title row and column, while the model leaves them out: a 3
    // by 3 grid has a 2 by 2 model, and cell (1, 1) is model index (0, 0).
    StringGrid grid(3, 3);
    grid.setCell(0, 1, "Vencimento");
    grid.setCell(0, 2, "Valor");
    grid.setCell(1, 0, "1");
    grid.setCell(1, 1, "10/03/2024");
    grid.setCell(2, 2, "150,00");

    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.model()->columnCount(), 2);
    // Header section 0 belongs to column 1 of the grid, the first one after the title column.
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Vencimento");
    EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "10/03/2024");
    EXPECT_EQ(grid.cell(2, 2), "150,00");
    // The row and column texts include the title cell, so each has three entries here.
    EXPECT_EQ(grid.rowTexts(1), (QStringList{"1", "10/03/2024", ""}));
    EXPECT_EQ(grid.columnTexts(2), (QStringList{"Valor", "", "150,00"}));
    EXPECT_EQ(grid.cell(5, 5), "") << "outside the grid";

    // With no title column, column 0 becomes an ordinary one. Model index (0, 0) therefore moves
    // from cell (1, 1) to cell (1, 0), which holds "1".
    grid.setFixedColumns(0);
    EXPECT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "1");
    EXPECT_FALSE(grid.verticalHeader()->isVisibleTo(&grid));
}

TEST(StringGrid, Resizing_KeepsCellsInsideAndDropsTheRest)
{
    StringGrid grid(2, 2);
    grid.setCell(1, 1, "a");
    grid.setRowCount(4);
    grid.setColumnCount(3);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cell(1, 1), "a");
    grid.setCell(3, 2, "z");
    // Row 1 and those below move down: "a" goes from row 1 to 2 and "z" from 3 to 4. Removing row
    // 2 then takes "a" out and brings "z" back to 3.
    grid.insertRow(1);
    EXPECT_EQ(grid.cell(2, 1), "a");
    EXPECT_EQ(grid.cell(4, 2), "z");
    grid.removeRow(2);
    EXPECT_EQ(grid.cell(3, 2), "z");
    // Only rows 0 and 1 remain, so "z" is dropped and reading its old place gives an empty text.
    grid.setRowCount(2);
    EXPECT_EQ(grid.cell(3, 2), "");
    grid.setCell(0, 1, "Título");
    grid.setCell(1, 1, "x");
    grid.clearCells();
    EXPECT_EQ(grid.cell(0, 1), "Título") << "titles stay";
    EXPECT_EQ(grid.cell(1, 1), "");
}

TEST(StringGrid, EditingAMaskedColumn_StoresTheValueAsTheMaskSaysAndReportsIt)
{
    StringGrid grid(3, 3);
    grid.setEditable(true);
    // Five digits, a hyphen and three digits. The 0 between the semicolons keeps the hyphen out of
    // the stored value, so cell and model data differ for this column.
    grid.setColumnEditMask(2, "99999-999;0;_");
    grid.setColumnEditable(1, false);
    QList<QPair<int, int>> edited;
    grid.onCellEdited = [&](int row, int column) { edited.append({row, column}); };
    // The typing below goes through the focused widget, so the grid has to be shown and hold the
    // focus.
    showWindow(&grid);
    grid.setFocus();

    grid.setCurrentCell(1, 2);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 2);
    // The first key opens the editor and becomes its first character, so only the other seven
    // digits are typed into it: "0" and "1310100" make "01310100".
    QTest::keyClick(&grid, '0');
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // Ends the test here if no editor opened, before keys are sent to a null pointer.
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "1310100");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the view commits its editor in a posted call

    EXPECT_EQ(grid.cell(1, 2), "01310100") << "literals are not stored with this mask";
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), "01310-100") << "shown laid out";
    // The callback reports grid coordinates, title row and column included, and runs once for the
    // one edit.
    EXPECT_EQ(edited, (QList<QPair<int, int>>{{1, 2}}));

    // Column 1 was made read only while the grid stays editable, so the key opens no editor and
    // the cell remains empty.
    grid.setCurrentCell(1, 1);
    QTest::keyClick(&grid, 'x');
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST(StringGrid, NotEditable_ByDefault)
{
    StringGrid grid(2, 2);
    EXPECT_FALSE(grid.isEditable());
    // Without this flag the view does not open an editor on the cell, whatever key or click asks
    // for one.
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    grid.setColumnWidth(1, 80);
    EXPECT_EQ(grid.columnWidth(1), 80);
}

TEST(StringGrid, TwoFixedRows_TitleEachColumnWithBothLinesAndTheCellsScrollBelowThem)
{
    StringGrid grid(5, 3);
    grid.setFixedColumns(0);
    grid.setFixedRows(2);
    grid.setDefaultRowHeight(15);
    showWindow(&grid);
    // A grid with a single title row gives the height to compare with, so the check depends on no
    // particular font or style.
    StringGrid umaLinha(5, 3);
    umaLinha.setCell(0, 2, "ACME");
    showWindow(&umaLinha);
    grid.setCell(0, 2, "ACME");
    grid.setCell(1, 0, "ITEM");
    grid.setCell(1, 2, "UNITÁRIO   -   TOTAL");
    grid.setCell(2, 0, "1");
    grid.setCell(4, 2, "R$ 10,00");

    EXPECT_EQ(grid.fixedRows(), 2);
    EXPECT_EQ(grid.model()->rowCount(), 3) << "the two title rows are not scrolled";
    // Column 0 has a text only in the second title row. The break before it stays, so ITEM is
    // level with the second line of the other titles.
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "\nITEM") << "an empty first line keeps the lines aligned";
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "ACME\nUNITÁRIO   -   TOTAL");
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "1");
    EXPECT_EQ(grid.model()->index(2, 2).data().toString(), "R$ 10,00");
    EXPECT_GE(grid.horizontalHeader()->height(), umaLinha.horizontalHeader()->height() + grid.fontMetrics().lineSpacing())
        << "the title shows both lines";
    EXPECT_GE(grid.rowHeight(0), grid.fontMetrics().height()) << "a row is never lower than its text";

    // Columns narrower than their texts are widened; wider ones stay.
    grid.setColumnWidth(0, 300);
    // 20 pixels cannot hold the title, while the 300 of column 0 are more than its short texts
    // need. The expected width is measured with the header's own font, which may differ from the
    // grid's.
    grid.setColumnWidth(2, 20);
    grid.widenColumnsToTexts();
    EXPECT_EQ(grid.columnWidth(0), 300);
    EXPECT_GT(grid.columnWidth(2), grid.horizontalHeader()->fontMetrics().horizontalAdvance("UNITÁRIO   -   TOTAL"));

    // Resizing and inserting keep counting from the first title row.
    grid.insertRow(2);
    EXPECT_EQ(grid.cell(3, 0), "1");
    grid.setFixedRows(3);
    EXPECT_EQ(grid.fixedRows(), 2) << "at most two";
    // The second title row becomes the first scrolling one, so ITEM is now at model index (0, 0)
    // and the header is left with the empty first line.
    grid.setFixedRows(1);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "");
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "ITEM");
}

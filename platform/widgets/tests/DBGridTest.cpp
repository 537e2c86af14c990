// The data grid: columns and formats, titles, the current row tied to the dataset's cursor,
// editing through the dataset's states, check-box, ellipsis and coloured cells, incremental
// search, multi-selection, confirm-before-delete and a large dataset.

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/DBGrid.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace vx;
using namespace vx::test;

namespace {

// ID, Nome, Valor (BCD 18,2), Ativo ("S"/"N"), Grupo
void fill(ClientDataSet &ds)
{
    // The order of these declarations is the order of the values in each row below, and of the
    // columns in a grid that is given none of its own.
    ds.addField("ID", FieldType::Integer);
    ds.addField("Nome", FieldType::String, 30)->setDisplayLabel("Nome do produto");
    ds.addField("Valor", FieldType::BCD)->setPrecision(18, 2);
    ds.addField("Ativo", FieldType::FixedString, 1);
    ds.addField("Grupo", FieldType::String, 5);
    ds.createDataSet();
    const std::vector<std::vector<Value>> rows = {
        {1, "Bobina", "1234.50", "S", "A"}, {2, "Chapa", "10.00", "N", "B"},
        {3, "Arame", "7.25", "S", "A"},     {4, "Gancho", "99.90", "S", "B"},
        {5, "Tubo", "0.50", "N", "A"},
    };
    for (const auto &r : rows)
        ds.appendRecord(r);
    // Empties the count of changes too: the tests that expect a changeCount of 0 or 1 start from
    // here.
    ds.mergeChangeLog(); // as if read from the server
    // Appending leaves the cursor on the last record, and the tests start from the first.
    ds.first();
}

std::vector<DBGridColumn> columns()
{
    // Each column covers another case: id has its own caption and width, nome has no caption and
    // falls back on the field's display label, valor has a format, and grupo is hidden. The grid's
    // column numbers therefore run from 0 to 2.
    DBGridColumn id{"ID", "Código", 50};
    DBGridColumn nome{"Nome"};
    DBGridColumn valor{"Valor", "Valor (R$)"};
    valor.displayFormat = "#,##0.00";
    DBGridColumn grupo{"Grupo"};
    grupo.visible = false;
    return {id, nome, valor, grupo};
}

QString cellText(const DBGrid &grid, int row, int column)
{
    // The column is counted among the visible ones, and the row from 0, while the dataset's recNo
    // counts from 1.
    return grid.model()->index(row, column).data().toString();
}

QPoint cellCenter(const DBGrid &grid, int row, int column)
{
    // In the viewport's coordinates, so clicks at this point must be sent to grid.viewport() and
    // not to the grid. The grid has to be shown first for its layout to be settled.
    return grid.visualRect(grid.model()->index(row, column)).center();
}

// The members are destroyed in reverse order: the grid goes first, then the source, then the
// dataset, so neither of the first two outlives what it points to.
struct GridFixture {
    ClientDataSet ds;
    DataSource source{nullptr};
    DBGrid grid;
    GridFixture()
    {
        fill(ds);
        source.setDataSet(&ds);
        grid.setDataSource(&source);
        grid.resize(500, 300);
    }
};

} // namespace

TEST(DBGrid, Columns_ShowCaptionsDisplayFormatsAndWidths)
{
    GridFixture f;
    f.grid.setColumns(columns());

    ASSERT_EQ(f.grid.model()->columnCount(), 3) << "the hidden column is not shown";
    EXPECT_EQ(f.grid.model()->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(f.grid.model()->headerData(1, Qt::Horizontal).toString(), "Nome do produto");
    EXPECT_EQ(f.grid.model()->headerData(2, Qt::Horizontal).toString(), "Valor (R$)");
    // The format is written with a comma for thousands and a point for decimals, but the text
    // comes out in the Brazilian way: 1234.50 shows as 1.234,50.
    EXPECT_EQ(cellText(f.grid, 0, 2), "1.234,50");
    EXPECT_EQ(cellText(f.grid, 4, 2), "0,50");
    EXPECT_EQ(cellText(f.grid, 1, 1), "Chapa");
    // The width the window asked for, grown to the widest whole number the column shows.
    EXPECT_GE(f.grid.horizontalHeader()->sectionSize(0), 50);
    // The 50 pixels asked for are a minimum here: an integer column must also have room for nine
    // digits.
    EXPECT_GE(f.grid.horizontalHeader()->sectionSize(0), QFontMetrics(f.grid.font()).horizontalAdvance("999999999"));
    EXPECT_EQ(f.grid.fieldAt(2)->fieldName(), "Valor");
    EXPECT_EQ(f.grid.columnOf("grupo"), -1);

    // Reopening makes the fields anew from their declarations; the column's format stays.
    f.ds.close();
    // The dataset starts empty again, so Perfil is row 0, and 2500 formatted as 2.500,00 shows
    // that the grid column and not the old field object holds the format.
    f.ds.createDataSet();
    f.ds.appendRecord({9, "Perfil", "2500", "S", "A"});
    EXPECT_EQ(cellText(f.grid, 0, 2), "2.500,00");
}

// A text declared without a length is sized when its column's arrives: its grid column
// widens to it, and a reopening keeps the width the user gave it.
TEST(DBGrid, TextDeclaredWithoutLength_WidensItsColumnWhenTheLengthArrives)
{
    ClientDataSet origem;
    origem.addField("Nome", FieldType::String, 40);
    origem.createDataSet();
    origem.appendRecord({"Bobina"});
    ClientDataSet ds;
    ds.addField("Nome", FieldType::String);
    DataSource source(&ds);
    DBGrid grid;
    grid.setDataSource(&source);
    grid.setColumns({DBGridColumn{"Nome", "Nome"}});
    const QFontMetrics metricas(grid.font());
    // With no length known the column must start narrower than 40 characters, or the widening
    // checked below would prove nothing.
    EXPECT_LT(grid.horizontalHeader()->sectionSize(0), metricas.horizontalAdvance(QString(40, QLatin1Char('x'))));
    ds.copyDataFrom(origem); // takes the columns as a provider's open does
    EXPECT_EQ(ds.fieldByName("Nome")->size(), 40);
    EXPECT_GE(grid.horizontalHeader()->sectionSize(0), metricas.horizontalAdvance(QString(40, QLatin1Char('x'))));
    // Stands for the user dragging the title's edge. The second copy brings the same length of 40,
    // and must not size the column again over the 600.
    grid.horizontalHeader()->resizeSection(0, 600);
    ds.copyDataFrom(origem);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 600);
}

TEST(DBGrid, TitleClick_CallsBackWithTheColumnsField)
{
    GridFixture f;
    f.grid.setColumns(columns());
    QStringList clicked;
    f.grid.onTitleClick = [&](Field *field) {
        // The grid only reports the field clicked; it is this handler that sorts.
        clicked << field->fieldName();
        DBGrid::sortByField(field);
    };
    showWindow(&f.grid);

    QHeaderView *titles = f.grid.horizontalHeader();
    // Titles take the mouse on the header's own viewport; the point is 5 pixels inside the second
    // section, at half its height.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(1) + 5, titles->height() / 2));

    EXPECT_EQ(clicked, QStringList{"Nome"});
    EXPECT_EQ(f.ds.indexFieldNames(), "Nome");
    // By name the records run Arame, Bobina, Chapa, Gancho, Tubo, so Arame comes up to row 0.
    EXPECT_EQ(cellText(f.grid, 0, 1), "Arame");
}

TEST(DBGrid, SortByField_RefusesCalculatedFieldsAndKeepsTheOrder)
{
    ClientDataSet ds;
    ds.addField("ID", FieldType::Integer);
    Field *calc = ds.addCalculatedField("Dobro", FieldType::Integer);
    ds.onCalcFields = [](ClientDataSet &d) {
        d.fieldByName("Dobro")->setAsInteger(d.fieldByName("ID")->asInteger() * 2);
    };
    ds.createDataSet();
    ds.appendRecord({2});
    ds.appendRecord({1});
    // An order is set beforehand so that the refusal can be seen to leave it as it was, and not
    // merely empty.
    ds.setIndexFieldNames("ID");

    EXPECT_FALSE(DBGrid::sortByField(calc));
    EXPECT_EQ(ds.indexFieldNames(), "ID");
    EXPECT_TRUE(DBGrid::sortByField(ds.fieldByName("ID")));
}

TEST(DBGrid, CurrentRow_FollowsTheCursorBothWaysWithoutFeedback)
{
    GridFixture f;
    int scrolls = 0;
    // Counts from here on, after the fixture's own moves, so each user or program move below
    // should add exactly one.
    f.ds.afterScroll = [&](ClientDataSet &) { ++scrolls; };
    showWindow(&f.grid);

    // Row 2 of the grid is record 3 of the dataset.
    selectRow(&f.grid, 2);
    EXPECT_EQ(f.ds.recNo(), 3);
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "Arame");
    EXPECT_EQ(scrolls, 1) << "one move of the grid moves the dataset once";

    f.ds.last();
    EXPECT_EQ(f.grid.currentIndex().row(), 4);
    EXPECT_EQ(scrolls, 2) << "following the dataset does not move it again";

    QTest::keyClick(&f.grid, Qt::Key_Up);
    EXPECT_EQ(f.ds.recNo(), 4);
    f.ds.setIndexFieldNames("Nome"); // Gancho moves to the second place
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "Gancho");
    // The cursor stays on the record and not on the row number. In name order Gancho has three
    // records before it, so both sides should give 3.
    EXPECT_EQ(f.grid.currentIndex().row(), f.ds.currentPosition());
}

TEST(DBGrid, EditingACell_PutsTheRecordInEditAndLeavingTheRowPostsIt)
{
    GridFixture f;
    f.grid.setColumns(columns());
    showWindow(&f.grid);
    f.grid.setFocus();
    // Making row 1 current moves the dataset to record 2 but must not put it in edit.
    f.grid.setCurrentIndex(f.grid.model()->index(1, 1));
    ASSERT_EQ(f.ds.recNo(), 2);
    EXPECT_EQ(f.ds.state(), DataSetState::Browse);

    // The key that opens the editor also replaces the cell's text: P followed by erfil gives
    // Perfil, with nothing left of Chapa.
    QTest::keyClick(&f.grid, 'P');
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "typing opens the cell's editor";
    // The limit comes from the length of 30 the field was declared with.
    EXPECT_EQ(editor->maxLength(), 30);
    EXPECT_EQ(f.ds.state(), DataSetState::Edit) << "the first change puts the record in edit";
    QTest::keyClicks(editor, "erfil");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the view commits and closes its editor in a posted call
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "Perfil") << "the editor wrote the field";
    EXPECT_EQ(f.ds.state(), DataSetState::Edit) << "still on the row: not posted yet";
    // The field already holds the new text, but the change log gets its entry only when the record
    // is posted.
    EXPECT_EQ(f.ds.changeCount(), 0);

    // Moving down posts first and then moves, which is why the state is Browse and the cursor is
    // on record 3.
    QTest::keyClick(&f.grid, Qt::Key_Down);
    EXPECT_EQ(f.ds.state(), DataSetState::Browse);
    EXPECT_EQ(f.ds.recNo(), 3);
    EXPECT_EQ(f.ds.changeCount(), 1) << "leaving the row posted the change";
    EXPECT_EQ(cellText(f.grid, 1, 1), "Perfil");
}

TEST(DBGrid, PostByCode_WritesTheTextOfAnOpenEditor)
{
    GridFixture f;
    showWindow(&f.grid);
    f.grid.setFocus();
    // No columns were set, so the grid shows the dataset's fields in order and column 1 is Nome.
    f.grid.setCurrentIndex(f.grid.model()->index(0, 1));
    QTest::keyClick(&f.grid, 'X');
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);

    // The X is still only in the editor. The post has to collect it before writing the record, or
    // the name would stay Bobina.
    f.ds.post();
    EXPECT_EQ(f.ds.state(), DataSetState::Browse);
    f.ds.first();
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "X");
}

TEST(DBGrid, ReadOnlyGridOrSourceWithoutAutoEdit_DoesNotEdit)
{
    GridFixture f;
    f.grid.setReadOnly(true);
    showWindow(&f.grid);
    f.grid.setFocus();
    f.grid.setCurrentIndex(f.grid.model()->index(0, 1));
    QTest::keyClick(&f.grid, 'P');
    EXPECT_EQ(f.ds.state(), DataSetState::Browse);
    EXPECT_FALSE(f.grid.model()->flags(f.grid.model()->index(0, 1)) & Qt::ItemIsEditable);

    // Made writable again first, so that the source's switch is the only thing left that can
    // forbid editing.
    f.grid.setReadOnly(false);
    f.source.setAutoEdit(false);
    EXPECT_FALSE(f.grid.model()->flags(f.grid.model()->index(0, 1)) & Qt::ItemIsEditable);
}

TEST(DBGrid, DownOnTheLastRow_AppendsAndEscapeCancelsIt)
{
    GridFixture f;
    showWindow(&f.grid);
    // Puts the grid on row 4, the last, where Down has no next record to go to and appends one
    // instead.
    f.ds.last();
    f.grid.setFocus();

    QTest::keyClick(&f.grid, Qt::Key_Down);
    EXPECT_EQ(f.ds.state(), DataSetState::Insert);
    EXPECT_EQ(f.grid.model()->rowCount(), 6);
    EXPECT_EQ(f.grid.currentIndex().row(), 5);
    QTest::keyClick(&f.grid, Qt::Key_Down);
    EXPECT_EQ(f.grid.model()->rowCount(), 6) << "an untouched new record is not followed by another";

    // Cancelling drops the new record altogether, so the count returns from 6 to 5.
    QTest::keyClick(&f.grid, Qt::Key_Escape);
    EXPECT_EQ(f.ds.state(), DataSetState::Browse);
    EXPECT_EQ(f.grid.model()->rowCount(), 5);
}

TEST(DBGrid, CheckBoxColumn_TogglesBetweenConfiguredValues)
{
    GridFixture f;
    DBGridColumn ativo{"Ativo", "Ativo"};
    ativo.kind = DBGridColumnKind::CheckBox;
    f.grid.setColumns({DBGridColumn{"Nome"}, ativo});
    showWindow(&f.grid);
    const QModelIndex first = f.grid.model()->index(0, 1);
    EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(f.grid.model()->index(1, 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The cell gives no text, so that S or N is not drawn beside the box.
    EXPECT_EQ(first.data().toString(), "");

    // One click on the box both puts the record in edit and writes the other value, S to N; Space
    // then turns it back.
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 0, 1));
    EXPECT_EQ(f.ds.state(), DataSetState::Edit);
    EXPECT_EQ(f.ds.fieldByName("Ativo")->asString(), "N");
    QTest::keyClick(&f.grid, Qt::Key_Space);
    EXPECT_EQ(f.ds.fieldByName("Ativo")->asString(), "S");

    // Configured values, on another row: the click moves there and toggles it.
    f.ds.post();
    // Until here the column used its defaults, S for checked and N for unchecked.
    ativo.checkedValue = "1";
    ativo.uncheckedValue = "0";
    f.grid.setColumns({DBGridColumn{"Nome"}, ativo});
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 2, 1));
    EXPECT_EQ(f.ds.recNo(), 3);
    // Arame holds S, which is neither of the configured values. Anything but the checked value
    // counts as unchecked, so the click writes 1.
    EXPECT_EQ(f.ds.fieldByName("Ativo")->asString(), "1");

    // Drops the toggle on record 3, so that the Browse state below can only mean that the last
    // click changed nothing.
    f.ds.cancel();
    f.grid.setReadOnly(true);
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 3, 1));
    EXPECT_EQ(f.ds.state(), DataSetState::Browse) << "a read-only grid toggles nothing";
    EXPECT_EQ(f.ds.fieldByName("Ativo")->asString(), "S");
}

TEST(DBGrid, PickListColumn_ShowsTheItems_StoresTheChosenItemsValue)
{
    GridFixture f;
    DBGridColumn ativo{"Ativo", "Ativo"};
    ativo.kind = DBGridColumnKind::PickList;
    // The two lists go together by position: Sim stands for S and Não for N. The cell shows the
    // item while the field keeps the value.
    ativo.pickList = QStringList{"Sim", "Não"};
    ativo.pickValues = QStringList{"S", "N"};
    f.grid.setColumns({DBGridColumn{"Nome"}, ativo});
    showWindow(&f.grid);
    EXPECT_EQ(cellText(f.grid, 0, 1), "Sim");
    EXPECT_EQ(cellText(f.grid, 1, 1), "Não");

    typeInCell(&f.grid, "Ativo", "N"); // the combo finds the item by its first letters
    EXPECT_EQ(f.ds.state(), DataSetState::Edit);
    EXPECT_EQ(f.ds.fieldByName("Ativo")->asString(), "N");
    EXPECT_EQ(cellText(f.grid, 0, 1), "Não");
    f.ds.post();

    // A value no item stands for shows as it is; a read-only grid opens no editor.
    f.ds.edit();
    // Written through the field, since the column's own list offers no such value.
    f.ds.fieldByName("Ativo")->setAsString("X");
    f.ds.post();
    EXPECT_EQ(cellText(f.grid, 0, 1), "X");
    f.grid.setReadOnly(true);
    EXPECT_FALSE(f.grid.model()->flags(f.grid.model()->index(0, 1)) & Qt::ItemIsEditable);
}

TEST(DBGrid, CellStyleCallback_ColoursAndBoldsTheCells)
{
    GridFixture f;
    f.grid.setColumns(columns());
    // Rows are read here by field name, whether or not the grid shows that field: Grupo is hidden
    // and Ativo is not among the columns, yet both decide colours.
    f.grid.onCellStyle = [&](const DBGridCell &cell, DBGridCellStyle &style) {
        if (f.grid.textAt(cell.row, "Grupo") == "B")
            style.background = Qt::red;
        if (cell.field && cell.field->fieldName() == "Valor" && f.grid.valueAt(cell.row, "Ativo") == Value("N"))
            style.foreground = Qt::blue;
        style.bold = cell.current;
    };
    const auto at = [&](int row, int column, int role) { return f.grid.model()->index(row, column).data(role); };

    // Chapa and Gancho, rows 1 and 3, are in group B and turn red in whichever column is asked
    // for.
    EXPECT_EQ(at(1, 0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(at(3, 1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(at(0, 0, Qt::BackgroundRole).isValid());
    // Tubo in row 4 has Ativo N, but only its Valor cell turns blue; its name in column 1 keeps
    // the default.
    EXPECT_EQ(at(4, 2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_FALSE(at(4, 1, Qt::ForegroundRole).isValid());
    EXPECT_TRUE(at(0, 1, Qt::FontRole).value<QFont>().bold()) << "the current record";
    // A style left untouched gives an invalid value for the role, and the view then draws with its
    // own font and colours.
    EXPECT_FALSE(at(2, 1, Qt::FontRole).isValid());
}

TEST(DBGrid, IncrementalSearch_MovesToTheFirstRecordStartingWithTheTypedText)
{
    GridFixture f;
    // Galvanizado and Gancho share their first two letters and stand next to each other in name
    // order, so one letter finds the first and gAN is needed to reach the second.
    f.ds.appendRecord({6, "Galvanizado", "1", "S", "A"});
    f.ds.setIndexFieldNames("Nome");
    f.grid.setReadOnly(true);
    f.grid.setIncrementalSearch(true);
    showWindow(&f.grid);
    f.grid.setFocus();

    QTest::keyClicks(&f.grid, "g");
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "Galvanizado");
    QTest::keyClicks(&f.grid, "AN");
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "Gancho") << "case is ignored";
    EXPECT_EQ(f.grid.searchText(), "gAN");
    // The z is also left out of the search text, so the next key would extend gAN and not gANz.
    QTest::keyClicks(&f.grid, "z");
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "Gancho") << "no match: the record stays";
    EXPECT_EQ(f.grid.searchText(), "gAN");
    // Two steps back leave only g, and the search with it goes back to the first match,
    // Galvanizado.
    QTest::keyClick(&f.grid, Qt::Key_Backspace);
    QTest::keyClick(&f.grid, Qt::Key_Backspace);
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "Galvanizado");

    QTest::keyClick(&f.grid, Qt::Key_Up);
    EXPECT_EQ(f.ds.fieldByName("Nome")->asString(), "Chapa");
    EXPECT_EQ(f.grid.searchText(), "") << "moving by other means starts a new search";
    EXPECT_TRUE(f.grid.locatePrefix("Nome", "tu"));
    EXPECT_EQ(f.ds.fieldByName("ID")->asInteger(), 5);
    // A prefix that is not found returns false and leaves the cursor where it was, here on Tubo.
    EXPECT_FALSE(f.grid.locatePrefix("Nome", "zz"));
    EXPECT_EQ(f.ds.fieldByName("ID")->asInteger(), 5);
}

TEST(DBGrid, MultiSelect_ReturnsBookmarksOfTheSelectedRecordsAcrossSorting)
{
    GridFixture f;
    f.grid.setMultiSelect(true);
    showWindow(&f.grid);

    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, cellCenter(f.grid, 1, 1));
    // The Ctrl key adds row 3 to the selection; a plain click would replace row 1.
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCenter(f.grid, 3, 1));
    const auto names = [&](const std::vector<Bookmark> &marks) {
        QStringList out;
        // Visiting the bookmarks moves the dataset's cursor, and the grid's current row with it.
        // The selection has to survive that, as it is read again after the sorting.
        for (Bookmark b : marks) {
            f.ds.gotoBookmark(b);
            out << f.ds.fieldByName("Nome")->asString();
        }
        return out;
    };
    std::vector<Bookmark> marks = f.grid.selectedBookmarks();
    EXPECT_EQ(names(marks), (QStringList{"Chapa", "Gancho"}));

    f.ds.setIndexFieldNames("Nome DESC"); // Tubo, Gancho, Chapa, Bobina, Arame
    marks = f.grid.selectedBookmarks();
    EXPECT_EQ(names(marks), (QStringList{"Gancho", "Chapa"})) << "the same records, in the new order";
    // The selection belongs to the records and not to the row numbers: rows 1 and 3 were chosen,
    // and after sorting the same two records are rows 1 and 2.
    EXPECT_TRUE(f.grid.selectionModel()->isRowSelected(1, {}));
    EXPECT_TRUE(f.grid.selectionModel()->isRowSelected(2, {}));
    EXPECT_FALSE(f.grid.selectionModel()->isRowSelected(0, {}));

    f.grid.setSelectedBookmarks({});
    EXPECT_TRUE(f.grid.selectedBookmarks().empty());
}

TEST(DBGrid, CtrlDelete_AsksBeforeDeletingAndReadOnlyDeletesNothing)
{
    GridFixture f;
    showWindow(&f.grid);
    f.grid.setFocus();
    {
        Messages messages;
        // The answers are used in this order: the first Ctrl+Delete is refused and keeps all 5
        // records, the second is accepted and leaves 4.
        messages.expect(Confirmation, "Excluir registro?", Answer::No)
                .expect(Confirmation, "Excluir registro?", Answer::Yes);
        pressKey(&f.grid, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(f.ds.recordCount(), 5);
        pressKey(&f.grid, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(f.ds.recordCount(), 4);
        EXPECT_EQ(f.ds.changeCount(), 1) << "deleted in the dataset only, not on the server";
    }
    // With the question switched off the record goes at once, from 4 to 3.
    f.grid.setConfirmDelete(false);
    pressKey(&f.grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(f.ds.recordCount(), 3);

    f.grid.setReadOnly(true);
    pressKey(&f.grid, Qt::Key_Delete, Qt::ControlModifier); // no box: the strict backend fails on one
    EXPECT_EQ(f.ds.recordCount(), 3);
}

TEST(DBGrid, EllipsisColumn_ButtonAndCtrlEnterCallBackWithTheField)
{
    GridFixture f;
    DBGridColumn grupo{"Grupo"};
    grupo.kind = DBGridColumnKind::Ellipsis;
    f.grid.setColumns({DBGridColumn{"Nome"}, grupo});
    QStringList calls;
    f.grid.onEditButtonClick = [&](Field *field) {
        // Recording the record number with the field shows that the call comes with the dataset
        // already on the cell's record: row 2 is record 3.
        calls << field->fieldName() + "@" + QString::number(f.ds.recNo());
    };
    showWindow(&f.grid);
    f.grid.setFocus();
    f.grid.setCurrentIndex(f.grid.model()->index(2, 1));

    // The rectangle is in viewport coordinates, and is empty for a column of another kind, as the
    // last check shows.
    const QRect button = f.grid.ellipsisButtonRect(f.grid.currentIndex());
    ASSERT_FALSE(button.isEmpty());
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, button.center());
    pressKey(&f.grid, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(calls, (QStringList{"Grupo@3", "Grupo@3"}));
    EXPECT_TRUE(f.grid.ellipsisButtonRect(f.grid.model()->index(2, 0)).isEmpty());
}

TEST(DBGrid, DoubleClick_CallsBack)
{
    GridFixture f;
    int doubleClicks = 0;
    f.grid.onDoubleClick = [&] { ++doubleClicks; };
    f.grid.setReadOnly(true);
    // A read-only grid still reports the double click, and by then the dataset has moved to the
    // row clicked, row 3 being record 4.
    doubleClick(&f.grid, f.grid.model()->index(3, 0));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(f.ds.recNo(), 4);
}

TEST(DBGrid, FiftyThousandRecords_OpenAndScrollToTheEndReadingOnlyVisibleRows)
{
    ClientDataSet ds;
    ds.addField("ID", FieldType::Integer);
    ds.addField("Nome", FieldType::String, 30);
    ds.createDataSet();
    const int total = 50000;
    ds.disableControls();
    for (int i = 0; i < total; ++i)
        ds.appendRecord({i + 1, QStringLiteral("Item %1").arg(i + 1)});
    ds.enableControls();
    ds.first();
    int formatted = 0;
    // Set only after the records are loaded, so that the count covers what the grid asks for and
    // nothing from the filling.
    ds.fieldByName("Nome")->onGetText = [&](const Field &field, bool) {
        ++formatted;
        return field.asString();
    };
    DataSource source(&ds);
    DBGrid grid(&source);
    grid.resize(400, 300);
    std::set<int> rowsAsked;
    // Used as a probe: it changes no style and only notes each row whose cells are being prepared.
    grid.onCellStyle = [&](const DBGridCell &cell, DBGridCellStyle &) { rowsAsked.insert(cell.row); };
    showWindow(&grid);
    // Grabbing forces a full drawing into an image, so the rows are read without waiting for the
    // screen. It is done once at the top and once at the end.
    grid.grab();

    ds.last();
    EXPECT_EQ(grid.currentIndex().row(), total - 1);
    grid.grab();

    // The division drops a partly shown row, and the 2 allows for one cut at the top and one at
    // the bottom. A viewport of 270 pixels with rows of 25 gives 10 + 2 = 12.
    const int visibleRows = grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize() + 2;
    ASSERT_FALSE(rowsAsked.empty());
    EXPECT_TRUE(rowsAsked.count(total - 1)) << "the last record was drawn";
    // Two screens were drawn, the first rows and the last ones, so in that example at most 24 of
    // the 50000 rows may be touched.
    EXPECT_LE(int(rowsAsked.size()), 2 * visibleRows);
    for (int row : rowsAsked)
        EXPECT_TRUE(row < visibleRows || row >= total - visibleRows) << "row " << row << " was read";
    EXPECT_LE(formatted, 2 * visibleRows) << "texts are formatted for the rows on screen only";
}

TEST(DBGrid, RefusedPostOnLeavingTheRow_ShowsTheErrorAndStaysOnTheRecord)
{
    GridFixture f;
    f.ds.fieldByName("Nome")->setRequired(true);
    showWindow(&f.grid);
    selectRow(&f.grid, 1);
    f.ds.edit();
    // A required field left empty makes the coming post fail.
    f.ds.fieldByName("Nome")->clear();

    Messages messages;
    messages.expect(Error, "O campo 'Nome do produto' precisa ser preenchido");
    // Leaving the row tries to post. The refusal appears as a message naming the field by its
    // display label, and the move to row 3 is undone.
    selectRow(&f.grid, 3);

    EXPECT_EQ(f.ds.state(), DataSetState::Edit);
    // Record 2 is still in edit, so the user can correct the name or cancel.
    EXPECT_EQ(f.ds.recNo(), 2);
    EXPECT_EQ(f.grid.currentIndex().row(), 1) << "the grid went back to the record being edited";
}

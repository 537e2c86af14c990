// List boxes with hidden parallel lists: the hidden values stay beside their lines through
// adding, removing, moving, sorting and moving between an "available" and a "selected" list.

#include "platform/widgets/ListBoxes.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vx;
using namespace vx::test;

namespace {

// Descriptions visible, logins and ids hidden, as the recipients dialog keeps them.
void fillUsers(ParallelListBox &list)
{
    // Ids are out of order on purpose, so a sort has to move them. The first hidden value is the
    // visible name in lower case, the relation expectInStep checks line by line.
    list.addLine("Maria", {"maria", "3"});
    list.addLine("Ana", {"ana", "7"});
    list.addLine("Carlos", {"carlos", "1"});
    list.addLine("Bruno", {"bruno"}); // a missing hidden value is empty
}

// Every line's hidden values still describe the same user.
void expectInStep(const ParallelListBox &list)
{
    // ASSERT only leaves this helper, and the calling test goes on. It keeps the loop from
    // comparing lists of unequal length.
    ASSERT_EQ(list.hiddenList(0).size(), list.lineCount());
    ASSERT_EQ(list.hiddenList(1).size(), list.lineCount());
    for (int r = 0; r < list.lineCount(); ++r)
        EXPECT_EQ(list.hidden(r, 0), list.text(r).toLower()) << "line " << r;
}

} // namespace

TEST(ParallelListBox, AddInsertRemove_KeepHiddenListsInStep)
{
    ParallelListBox list(2);
    fillUsers(list);
    EXPECT_EQ(list.hiddenList(1), (QStringList{"3", "7", "1", ""}));

    list.insertLine(1, "Zeca", {"zeca", "9"});
    list.removeLine(0);
    EXPECT_EQ(list.texts(), (QStringList{"Zeca", "Ana", "Carlos", "Bruno"}));
    EXPECT_EQ(list.hiddenList(1), (QStringList{"9", "7", "1", ""}));
    expectInStep(list);
    EXPECT_EQ(list.findHidden("1", 1), 2);
    EXPECT_EQ(list.findHidden("42", 1), -1);
    // Four lines are left, so 4 is the first row past the end.
    EXPECT_THROW(list.removeLine(4), std::out_of_range);
}

TEST(ParallelListBox, MoveAndSort_CarryTheHiddenValues)
{
    ParallelListBox list(2);
    fillUsers(list);
    list.setCurrentRow(0);
    // The target is the row the line ends up on: Maria goes from 0 to 3 and the other three move
    // up by one.
    list.moveLine(0, 3);
    EXPECT_EQ(list.texts(), (QStringList{"Ana", "Carlos", "Bruno", "Maria"}));
    EXPECT_EQ(list.currentRow(), 3) << "the current line moves with it";
    expectInStep(list);

    list.sortLines();
    EXPECT_EQ(list.texts(), (QStringList{"Ana", "Bruno", "Carlos", "Maria"}));
    EXPECT_EQ(list.hiddenList(1), (QStringList{"7", "", "1", "3"}));
    expectInStep(list);
    list.sortLines(Qt::DescendingOrder);
    EXPECT_EQ(list.hiddenList(0), (QStringList{"maria", "carlos", "bruno", "ana"}));
}

TEST(ParallelListBox, MovingBetweenAvailableAndSelected_TakesTheHiddenValuesAlong)
{
    ParallelListBox available(2);
    ParallelListBox selected(2);
    fillUsers(available);
    // Two lines that are not neighbours, Ana and Bruno, can only be selected together in a
    // multiple selection mode.
    available.setSelectionMode(QAbstractItemView::MultiSelection);
    available.item(1)->setSelected(true);
    available.item(3)->setSelected(true);

    EXPECT_EQ(moveSelectedLines(available, selected), 2);
    EXPECT_EQ(selected.texts(), (QStringList{"Ana", "Bruno"}));
    EXPECT_EQ(selected.hiddenList(1), (QStringList{"7", ""}));
    EXPECT_EQ(available.texts(), (QStringList{"Maria", "Carlos"}));
    expectInStep(available);
    expectInStep(selected);

    moveLineTo(selected, 0, available);
    // A moved line is appended, so Ana's 7 comes after the 3 and 1 that stayed.
    EXPECT_EQ(available.hiddenList(1), (QStringList{"3", "1", "7"}));
    EXPECT_EQ(moveAllLines(available, selected), 3);
    EXPECT_EQ(available.lineCount(), 0);
    // Bruno was still in the target, so the three arriving lines follow it in their own order.
    EXPECT_EQ(selected.hiddenList(0), (QStringList{"bruno", "maria", "carlos", "ana"}));
    EXPECT_EQ(moveSelectedLines(available, selected), 0);
}

TEST(ParallelListBox, CheckList_KeepsTicksWithTheirLines)
{
    ParallelListBox companies(1);
    companies.setCheckable(true);
    companies.addLine("Matriz", {"1"});
    companies.addLine("Filial", {"2"});
    // The tick is on Filial at row 1; sorting brings Filial to row 0, and the tick must follow it
    // there.
    companies.setChecked(1, true);
    companies.sortLines();
    EXPECT_EQ(companies.hiddenList(), (QStringList{"2", "1"}));
    EXPECT_TRUE(companies.isChecked(0));
    EXPECT_FALSE(companies.isChecked(1));
    // A line added after a sort goes to the end, not to its alphabetical place, so Depósito is row
    // 2. The ticked values then come out in line order, 2 before 3.
    companies.addLine("Depósito", {"3"});
    companies.setChecked(2, true);
    EXPECT_EQ(companies.checkedHidden(), (QStringList{"2", "3"}));

    ParallelListBox other(1);
    other.setCheckable(true);
    // The tick travels with the line as its hidden value does; the receiving list is made
    // checkable first.
    moveLineTo(companies, 0, other);
    EXPECT_TRUE(other.isChecked(0));
    EXPECT_EQ(other.hidden(0), "2");
}

TEST(ParallelListBox, UserSelectingALine_ReadsItsHiddenValues)
{
    ParallelListBox list(2);
    fillUsers(list);
    selectText(&list, "Carlos");
    EXPECT_EQ(list.hidden(list.currentRow(), 1), "1");
    EXPECT_EQ(list.hiddenValues(list.currentRow()), (QStringList{"carlos", "1"}));
}

/*
 * Checks the helpers that play the user in tests: lookup by name, typing, clicking, selecting in
 * item views, and the fixtures that pin the clock and the workstation. A helper that cannot do its
 * job reports a failure and throws HarnessFailure, so failureOf wraps such a step and returns the
 * reported text for matching. The keyboard and mouse tests show their window first, because a
 * hidden control is refused.
 */
#include "platform/system/Clock.h"
#include "tests/support/Harness.h"
#include "tests/support/tests/FailureSpy.h"

#include <QDialog>
#include <QHostAddress>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vx::test;
using ::testing::HasSubstr;

namespace {

// A dialog with one field and one button, both owned by the dialog through Qt parentage, so the
// raw pointers are good as long as the struct is. It is built but not shown; tests that need it
// visible call showWindow.
struct Window {
    QDialog dialog;
    QLineEdit *edit;
    QPushButton *button;

    Window()
    {
        dialog.setObjectName("frmTeste");
        auto *layout = new QVBoxLayout(&dialog);
        edit = new QLineEdit(&dialog);
        edit->setObjectName("edtCodigo");
        button = new QPushButton("Gravar", &dialog);
        button->setObjectName("btnGravar");
        layout->addWidget(edit);
        layout->addWidget(button);
    }
};

// Runs a step that must fail through the harness, returning what it reported.
template <class Step>
std::string failureOf(Step step)
{
    // Created before the step runs, so the report lands here and not in the running test. The text
    // is read in the catch block, while the spy still exists.
    FailureSpy spy;
    try {
        step();
    } catch (const HarnessFailure &) {
        return spy.all();
    }
    ADD_FAILURE() << "the step did not fail";
    return {};
}

} // namespace

TEST(Find, NamedComponent_FoundWithItsClass)
{
    Window w;
    EXPECT_EQ(find<QLineEdit>(&w.dialog, "edtCodigo"), w.edit);
    EXPECT_EQ(find(&w.dialog, "frmTeste"), &w.dialog);
}

TEST(Find, AbsentComponent_FailsNamingItAndTheWindow)
{
    Window w;
    const std::string failure = failureOf([&] { find<QLineEdit>(&w.dialog, "edtNome"); });
    EXPECT_THAT(failure, HasSubstr("No component named \"edtNome\" in QDialog \"frmTeste\""));
}

TEST(Find, ComponentOfAnotherClass_FailsNamingBothClasses)
{
    Window w;
    const std::string failure = failureOf([&] { find<QLineEdit>(&w.dialog, "btnGravar"); });
    EXPECT_THAT(failure, HasSubstr("\"btnGravar\" is a QPushButton, not a QLineEdit"));
}

TEST(UserActions, TypeAndReplaceText_AsKeys)
{
    Window w;
    showWindow(&w.dialog);
    QSignalSpy edited(w.edit, &QLineEdit::textEdited);
    typeText(&w.dialog, "edtCodigo", "12");
    // Typing goes on after the text already there, "12" then "3" giving "123", whereas replaceText
    // drops the old text first.
    typeText(w.edit, "3");
    EXPECT_EQ(w.edit->text(), "123");
    replaceText(w.edit, "9");
    EXPECT_EQ(w.edit->text(), "9");
    replaceText(w.edit, "");
    EXPECT_EQ(w.edit->text(), "");
    // The typed characters 1, 2, 3 and 9 account for four signals; clearing the field may add
    // more, hence a lower bound.
    EXPECT_GE(edited.count(), 4) << "typing emits the user's edit signals";
    EXPECT_TRUE(w.edit->hasFocus());
}

TEST(UserActions, DisabledOrHiddenControl_CannotBeUsed)
{
    Window w;
    showWindow(&w.dialog);
    w.edit->setEnabled(false);
    EXPECT_THAT(failureOf([&] { typeText(w.edit, "1"); }), HasSubstr("QLineEdit \"edtCodigo\": it is disabled"));
    w.button->hide();
    EXPECT_THAT(failureOf([&] { click(w.button); }), HasSubstr("QPushButton \"btnGravar\": it is hidden"));
}

TEST(UserActions, KeySequence_ReachesTheWindowShortcut)
{
    Window w;
    int saves = 0;
    auto *save = new QShortcut(QKeySequence("Ctrl+S"), &w.dialog);
    QObject::connect(save, &QShortcut::activated, &w.dialog, [&] { ++saves; });
    showWindow(&w.dialog);
    typeText(w.edit, "1");
    // Sent to the field, not the dialog: the shortcut has to fire while the focus is in a control
    // of the window.
    pressKeys(w.edit, QKeySequence("Ctrl+S"));
    EXPECT_EQ(saves, 1);
}

TEST(UserActions, EnterAndEscape_ActOnTheDialog)
{
    Window w;
    // Return in a line edit reaches the dialog, which clicks its default button. The handler does
    // not close the dialog, so Escape still has a visible window to reject.
    w.button->setDefault(true);
    int clicks = 0;
    QObject::connect(w.button, &QPushButton::clicked, &w.dialog, [&] { ++clicks; });
    showWindow(&w.dialog);
    typeText(w.edit, "1");
    pressKey(w.edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    pressKey(w.edit, Qt::Key_Escape);
    EXPECT_FALSE(w.dialog.isVisible());
    EXPECT_EQ(w.dialog.result(), QDialog::Rejected);
}

namespace {
// Column 0 holds the codes "1" to "3" and column 1 the names. The parent owns the model, so it
// goes away with the view it is made for.
QStandardItemModel *tableModel(QObject *parent)
{
    auto *model = new QStandardItemModel(0, 2, parent);
    for (const auto &[code, name] : {std::pair{"1", "Aço"}, {"2", "Bobina"}, {"3", "Chapa"}})
        model->appendRow({new QStandardItem(code), new QStandardItem(name)});
    return model;
}
} // namespace

TEST(ItemViews, SelectRowAndText_InATable)
{
    QTableView view;
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setModel(tableModel(&view));
    selectRow(&view, 2);
    EXPECT_EQ(view.currentIndex().row(), 2);
    EXPECT_TRUE(view.selectionModel()->isRowSelected(2, {}));
    selectText(&view, "Bobina", 1);
    EXPECT_EQ(view.currentIndex().row(), 1);
    // Rows count from 0, so with three rows 2 is the last valid one and 3 the first refused.
    EXPECT_THAT(failureOf([&] { selectRow(&view, 3); }), HasSubstr("has no row 3 (it has 3)"));
    EXPECT_THAT(failureOf([&] { selectText(&view, "Tubo", 1); }), HasSubstr("lists no \"Tubo\" in column 1"));
}

TEST(ItemViews, TreeNodes_ByTextAtAnyLevelAndByPath)
{
    QTreeWidget tree;
    auto *ipi = new QTreeWidgetItem(&tree, QStringList{"IPI"});
    new QTreeWidgetItem(ipi, QStringList{"50"});
    auto *icms = new QTreeWidgetItem(&tree, QStringList{"ICMS"});
    auto *icms00 = new QTreeWidgetItem(icms, QStringList{"00"});
    auto *icms50 = new QTreeWidgetItem(icms, QStringList{"50"});

    // The text "00" occurs once in the tree, so it is enough to find the node at any level. "50"
    // stands under both IPI and ICMS, and needs the path from the top node to single it out.
    selectText(&tree, "00");
    EXPECT_EQ(tree.currentItem(), icms00);
    EXPECT_TRUE(icms->isExpanded());
    selectPath(&tree, {"ICMS", "50"});
    EXPECT_EQ(tree.currentItem(), icms50);
    EXPECT_THAT(failureOf([&] { selectPath(&tree, {"ICMS", "99"}); }), HasSubstr("no node \"ICMS/99\""));
}

TEST(ItemViews, DoubleClick_OnAnItemAndOnTheEmptyArea)
{
    QListWidget list;
    list.addItems({"Primeiro", "Segundo", "Terceiro"});
    // Tall enough to leave free space below the three items for the last double click.
    list.resize(200, 300);
    QList<int> rows;
    QObject::connect(&list, &QListWidget::doubleClicked, &list, [&](const QModelIndex &i) { rows << i.row(); });
    showWindow(&list);

    doubleClick(&list, list.model()->index(2, 0));
    EXPECT_EQ(rows, QList<int>{2});
    EXPECT_EQ(list.currentRow(), 2);

    // Moves the current row from 2 to 1, so the second entry shows that doubleClickCurrent follows
    // the current row.
    selectRow(&list, 1);
    doubleClickCurrent(&list);
    EXPECT_EQ(rows, (QList<int>{2, 1}));

    list.clearSelection();
    doubleClick(&list, QModelIndex());
    EXPECT_EQ(rows.size(), 2) << "a double click on no item reaches no item";
}

TEST(Fixtures, FixedClock_PinsNowAndRestoresOnExit)
{
    // Half a minute before midnight on a leap day: 60 seconds later it is 00:00:30 on 1 March, so
    // the advance must carry over into the date.
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 30));
    {
        FixedClock clock(moment);
        EXPECT_EQ(vx::now(), moment);
        EXPECT_EQ(vx::today(), QDate(2024, 2, 29));
        clock.advance(60);
        EXPECT_EQ(vx::today(), QDate(2024, 3, 1));
        {
            // Fixtures nest: on leaving, the inner one gives back the outer clock with its advance
            // kept, not the real time or the original moment.
            FixedClock inner(QDateTime(QDate(2020, 1, 1), QTime(8, 0)));
            EXPECT_EQ(vx::today(), QDate(2020, 1, 1));
        }
        EXPECT_EQ(vx::now(), moment.addSecs(60));
    }
    EXPECT_FALSE(vx::isNowFixed());
}

TEST(Fixtures, FixedWorkstation_PinsHostAndAddress)
{
    {
        FixedWorkstation workstation("ESTACAO-07", "10.0.0.7");
        EXPECT_EQ(vx::Workstation::current().hostName, "ESTACAO-07");
        EXPECT_EQ(vx::Workstation::current().ipAddress, "10.0.0.7");
    }
    EXPECT_FALSE(vx::Workstation::isFixed());
    EXPECT_EQ(vx::Workstation::current().hostName, vx::Workstation::detect().hostName);
}

TEST(Fixtures, DetectedWorkstation_HasHostNameAndIPv4Address)
{
    const vx::Workstation machine = vx::Workstation::detect();
    EXPECT_FALSE(machine.hostName.isEmpty());
    QHostAddress address;
    // For text that is no IP address setAddress gives false, so this checks the format; the
    // protocol check then rules out IPv6.
    ASSERT_TRUE(address.setAddress(machine.ipAddress)) << machine.ipAddress.toStdString();
    EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol);
}

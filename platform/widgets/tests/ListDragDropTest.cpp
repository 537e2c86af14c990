// Drag and drop of lines between list boxes: the selected line moves to the end of the target
// when the target's rule takes the source, and nothing moves otherwise.

#include "platform/widgets/ListDragDrop.h"
#include "platform/widgets/tests/GridDrag.h"
#include "tests/support/Harness.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::test;

namespace {

// Three lists stand side by side in one shown window, with a and b registered for dragging and
// outside left out. Each rule writes its source to asked before answering, so a test can tell
// whether a rule ran and for which list, apart from whether a line moved. The rules capture this,
// so they are valid only while the object lives.
struct Lists {
    QWidget window;
    QListWidget *a = new QListWidget;
    QListWidget *b = new QListWidget;
    QListWidget *outside = new QListWidget; // shown beside, not in the set
    QList<QListWidget *> asked;

    Lists()
    {
        auto *layout = new QHBoxLayout(&window);
        // Adding the lists to the window's layout makes the window their parent, which deletes
        // them with it.
        for (QListWidget *l : {a, b, outside})
            layout->addWidget(l);
        a->addItems({"Um", "Dois"});
        b->addItems({"Três"});
        outside->addItems({"Fora"});
        auto *drag = new ListDragDrop(&window);
        // Accepts whatever source it is given, a itself included, which the drop on its own list
        // relies on.
        drag->addList(a, [this](QListWidget *source) {
            asked << source;
            return true;
        });
        // b takes only from a
        drag->addList(b, [this](QListWidget *source) {
            asked << source;
            return source == a;
        });
        window.resize(600, 300);
        // Shown before any drag, because the tests aim mouse events at positions in the laid out
        // viewports.
        showWindow(&window);
    }
};

} // namespace

TEST(ListDragDrop, TheDraggedLineMovesToTheEndOfTheTarget_TheRuleAskedWithTheSource)
{
    Lists l;
    EXPECT_TRUE(dragRow(l.a, 0, l.b));
    EXPECT_EQ(vx::lineTexts(l.a), QStringList{"Dois"});
    EXPECT_EQ(vx::lineTexts(l.b), (QStringList{"Três", "Um"}));
    EXPECT_EQ(l.asked, QList<QListWidget *>{l.a});
}

TEST(ListDragDrop, ARuleThatRefuses_MovesNothing)
{
    Lists l;
    // The rule of b compares the source with a, so b as its own source is refused. The result is
    // still true: it tells that a drag took place, not that a line moved.
    EXPECT_TRUE(dragRow(l.b, 0, l.b));
    EXPECT_EQ(vx::lineTexts(l.b), QStringList{"Três"});
    EXPECT_EQ(vx::lineTexts(l.a), (QStringList{"Um", "Dois"}));
    EXPECT_EQ(l.asked, QList<QListWidget *>{l.b});
}

TEST(ListDragDrop, ADropOnItsOwnList_MovesTheLineToTheEnd)
{
    Lists l;
    // "Um" leaves row 0 and is put after "Dois", as it would be in another list.
    EXPECT_TRUE(dragRow(l.a, 0, l.a));
    EXPECT_EQ(vx::lineTexts(l.a), (QStringList{"Dois", "Um"}));
}

TEST(ListDragDrop, AListOutsideTheSet_NeitherStartsNorGivesADrop)
{
    Lists l;
    // The rule of a would accept this source, so the empty asked shows that the drag never got as
    // far as a rule.
    EXPECT_FALSE(dragRow(l.outside, 0, l.a));
    EXPECT_EQ(vx::lineTexts(l.a), (QStringList{"Um", "Dois"}));
    EXPECT_TRUE(l.asked.isEmpty());
}

TEST(ListDragDrop, NoSelectedLine_NothingMovesAndNoRuleIsAsked)
{
    Lists l;
    // A press on the empty area below the lines starts the drag with nothing selected.
    l.a->clearSelection();
    // Five pixels above the bottom edge, well below the two lines at the top of the list.
    const QPoint below(5, l.a->viewport()->height() - 5);
    bool started = false;
    // The runner takes the place of the real drag loop and delivers the drop straight to b with
    // the drag's own data. It is a static setting, so the previous one is kept and put back for
    // later tests.
    const auto previous = GridDragDrop::setDragRunner([&](QDrag &drag) {
        started = true;
        QDropEvent drop(QPointF(l.b->viewport()->rect().center()), Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l.b->viewport(), &drop);
        return Qt::MoveAction;
    });
    QTest::mousePress(l.a->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    // Just beyond the distance at which a press with movement counts as a drag.
    const QPoint to = below + QPoint(QApplication::startDragDistance() + 2, 0);
    // Built by hand so that it carries the left button as held while no button caused the event.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), l.a->viewport()->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(l.a->viewport(), &move);
    QTest::mouseRelease(l.a->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    GridDragDrop::setDragRunner(previous);
    // Without this check the unchanged lists below could simply mean that no drag had begun.
    EXPECT_TRUE(started);
    EXPECT_EQ(vx::lineTexts(l.a), (QStringList{"Um", "Dois"}));
    EXPECT_EQ(vx::lineTexts(l.b), QStringList{"Três"});
    EXPECT_TRUE(l.asked.isEmpty());
}

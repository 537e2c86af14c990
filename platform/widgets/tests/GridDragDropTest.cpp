// Drag and drop between the two grids of an assignment window: the drag starts when the mouse
// moves with the left button down, the drop knows the grid it came from, and only a drop on
// the other grid of the pair acts.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/GridDragDrop.h"
#include "platform/widgets/tests/GridDrag.h"
#include "tests/support/Harness.h"

#include <QHBoxLayout>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::test;

namespace {

// Sends mouse events to a pair of grids and records what their drops cause. fill() gives each
// grid's dataset its names, Pair builds the window and joins the grids with a GridDragDrop, and
// dragRow() presses, moves and drops through a substitute drag runner. The onAdd and onRemove
// callbacks append the current record's name to calls, so one list shows which action ran, on
// which row and in what order.
void fill(ClientDataSet &ds, const QStringList &nomes)
{
    ds.addField("Nome", FieldType::String, 30);
    ds.createDataSet();
    for (const QString &n : nomes)
        ds.appendRecord({Value(n)});
    ds.mergeChangeLog();
    // Leaves the first row current, so seeing "Caixa" after dragging row 1 proves that the press
    // moved the current record.
    ds.first();
}

struct Pair {
    QWidget window;
    ClientDataSet disponiveis, selecionados;
    // The sources start empty and get their datasets once those are filled. They are declared
    // above the grids, which take their addresses.
    DataSource dsDisponiveis{nullptr}, dsSelecionados{nullptr};
    DBGrid *available = new DBGrid(&dsDisponiveis);
    DBGrid *selected = new DBGrid(&dsSelecionados);
    QStringList calls;
    GridDragDrop *drag;

    explicit Pair(const QStringList &naSelecionada = {"Itaú"})
    {
        fill(disponiveis, {"Bradesco", "Caixa", "Santander"});
        fill(selecionados, naSelecionada);
        dsDisponiveis.setDataSet(&disponiveis);
        dsSelecionados.setDataSet(&selecionados);
        auto *layout = new QHBoxLayout(&window);
        // Adding a grid to the window's layout makes the window its parent, and so its owner.
        layout->addWidget(available);
        layout->addWidget(selected);
        available->setReadOnly(true);
        selected->setReadOnly(true);
        drag = new GridDragDrop(available, selected, &window);
        drag->onAdd = [this] { calls << "add " + disponiveis.fieldByName("Nome")->asString(); };
        drag->onRemove = [this] { calls << "remove " + selecionados.fieldByName("Nome")->asString(); };
        // dragRow() takes its press point from visualRect(), so the window needs its size and must
        // be on show before a drag.
        window.resize(600, 300);
        showWindow(&window);
    }
};

} // namespace

TEST(GridDragDrop, AvailableToSelectedAdds_SelectedToAvailableRemoves_TheDraggedRowIsCurrent)
{
    Pair p;
    // The returned value says only that a drag began; whether the drop acted is seen in calls.
    EXPECT_TRUE(dragRow(p.available, 1, p.selected));
    EXPECT_TRUE(dragRow(p.selected, 0, p.available));
    EXPECT_EQ(p.calls, QStringList({"add Caixa", "remove Itaú"}));
}

TEST(GridDragDrop, DropOnTheGridItCameFrom_DoesNothing)
{
    Pair p;
    EXPECT_TRUE(dragRow(p.available, 0, p.available));
    EXPECT_TRUE(dragRow(p.selected, 0, p.selected));
    EXPECT_TRUE(p.calls.isEmpty());
}

TEST(GridDragDrop, DropFromAGridOfAnotherPair_OrWithoutAGrid_DoesNothing)
{
    Pair p, outro;
    // The source is the same kind of grid as the partner but belongs to the other pair, so neither
    // pair may act.
    EXPECT_TRUE(dragRow(outro.available, 0, p.selected));
    EXPECT_TRUE(dragRow(outro.selected, 0, p.available));
    EXPECT_TRUE(p.calls.isEmpty());
    EXPECT_TRUE(outro.calls.isEmpty());

    // Plain text carries no source grid, even when it equals a listed name, so it is refused on
    // entering.
    QMimeData texto;
    texto.setText("Bradesco");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &texto, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p.selected->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(GridDragDrop::sourceOf(&texto), nullptr);
}

TEST(GridDragDrop, AnEmptySelectedList_RemovesNothing)
{
    Pair p{QStringList()};
    // The press lands on no row; the drag still starts, and its drop finds no current entry.
    EXPECT_TRUE(dragRow(p.selected, 0, p.available));
    EXPECT_TRUE(p.calls.isEmpty());
}

TEST(GridDragDrop, NoDragWithoutTheLeftButton_OrBelowTheStartDistance)
{
    Pair p;
    bool started = false;
    // This runner only notes that a drag began and delivers no drop.
    const auto previous = GridDragDrop::setDragRunner([&](QDrag &) {
        started = true;
        return Qt::IgnoreAction;
    });
    QWidget *viewport = p.available->viewport();
    const QPoint from = p.available->visualRect(p.available->model()->index(0, 0)).center();
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, from);
    // Well past the start distance, so the button alone is what prevents the drag.
    const QPoint longe = from + QPoint(QApplication::startDragDistance() + 5, 0);
    QMouseEvent comDireito(QEvent::MouseMove, QPointF(longe), viewport->mapToGlobal(QPointF(longe)), Qt::NoButton, Qt::RightButton,
                           Qt::NoModifier);
    QApplication::sendEvent(viewport, &comDireito);
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, longe);
    EXPECT_FALSE(started);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // Now the button is right and the distance is one pixel, so only the distance prevents it.
    const QPoint perto = from + QPoint(1, 0);
    QMouseEvent curto(QEvent::MouseMove, QPointF(perto), viewport->mapToGlobal(QPointF(perto)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &curto);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, perto);
    EXPECT_FALSE(started);
    // The runner is set through a static call and refers to the local started, so the previous one
    // must be back before this test ends.
    GridDragDrop::setDragRunner(previous);
}

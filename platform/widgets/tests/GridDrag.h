#pragma once
// Drags a row of a grid (or a line of a list box) onto another widget as a user does: the left button goes down on the
// row, the mouse moves past the start distance, and the drop lands on the target (the drag's
// hook delivers it there, since the offscreen platform runs no drag of its own).

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/GridDragDrop.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

namespace vx::test {

// Returns whether a drag started.
inline bool dragRow(QAbstractItemView *source, int row, QWidget *target)
{
    bool started = false;
    const GridDragDrop::DragRunner previous = GridDragDrop::setDragRunner([&](QDrag &drag) {
        started = true;
        QWidget *area = qobject_cast<QAbstractScrollArea *>(target) ? static_cast<QAbstractScrollArea *>(target)->viewport() : target;
        const QPoint at = area->rect().center();
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDropEvent drop(QPointF(at), Qt::MoveAction | Qt::CopyAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &drop);
        return drop.isAccepted() ? Qt::MoveAction : Qt::IgnoreAction;
    });
    QWidget *viewport = source->viewport();
    const QPoint from = source->visualRect(source->model()->index(row, 0)).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint to = from + QPoint(QApplication::startDragDistance() + 2, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    GridDragDrop::setDragRunner(previous);
    return started;
}

} // namespace vx::test

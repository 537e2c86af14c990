/*
 * Turns mouse and drag events on the viewports of two grids into an add or a remove callback. One
 * event filter serves both viewports: a left press is remembered, a move far enough from it starts
 * a drag carrying the source grid's address as decimal text, and a drop reads that address back
 * and compares it with the pair. The drag runs through a replaceable runner shared by all
 * instances.
 */
#include "platform/widgets/GridDragDrop.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBGrid.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace vx {

namespace {

GridDragDrop::DragRunner &dragRunner()
{
    static GridDragDrop::DragRunner runner;
    return runner;
}

} // namespace

GridDragDrop::GridDragDrop(DBGrid *available, DBGrid *selected, QObject *parent)
    : QObject(parent), available_(available), selected_(selected), availableViewport_(available->viewport()),
      selectedViewport_(selected->viewport())
{
    for (DBGrid *grid : {available_, selected_}) {
        grid->viewport()->setAcceptDrops(true);
        grid->viewport()->installEventFilter(this);
    }
}

QString GridDragDrop::mimeType()
{
    return QStringLiteral("application/x-vandrelux-grid");
}

DBGrid *GridDragDrop::sourceOf(const QMimeData *data)
{
    if (!data || !data->hasFormat(mimeType()))
        return nullptr;
    // Data that is not a decimal number leaves ok false, which gives nullptr.
    bool ok = false;
    const quintptr id = data->data(mimeType()).toULongLong(&ok);
    return ok ? reinterpret_cast<DBGrid *>(id) : nullptr;
}

GridDragDrop::DragRunner GridDragDrop::setDragRunner(DragRunner runner)
{
    DragRunner previous = std::move(dragRunner());
    dragRunner() = std::move(runner);
    return previous;
}

DBGrid *GridDragDrop::gridOf(QObject *viewport) const
{
    if (viewport == availableViewport_)
        return available_;
    if (viewport == selectedViewport_)
        return selected_;
    return nullptr;
}

bool GridDragDrop::eventFilter(QObject *watched, QEvent *event)
{
    DBGrid *grid = gridOf(watched);
    if (!grid || event->type() == QEvent::Destroy || event->type() == QEvent::DeferredDelete)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press of another button clears the mark, so only a left press can lead to a drag.
        pressed_ = mouse->button() == Qt::LeftButton ? grid : nullptr;
        pressPos_ = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = nullptr;
        return false;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The distance is |dx| + |dy|: with a start distance of 10, a press at (20,20) and a move
        // to (25,24) gives 9 and waits, while (26,24) gives 10 and starts.
        if (pressed_ != grid || !(mouse->buttons() & Qt::LeftButton)
            || (mouse->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Cleared before the drag runs, because QDrag::exec blocks until the drop and the release
        // may not arrive here; one press starts at most one drag.
        pressed_ = nullptr;
        guarded([&] { startDrag(grid); });
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so this cast fits both cases.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (sourceOf(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        DBGrid *source = sourceOf(drop->mimeData());
        if (!source) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        guarded([&] { dropped(grid, source); });
        return true;
    }
    default:
        return false;
    }
}

void GridDragDrop::startDrag(DBGrid *source)
{
    auto *data = new QMimeData;
    // The number written here is what sourceOf() parses back.
    data->setData(mimeType(), QByteArray::number(quintptr(source)));
    QDrag drag(source);
    drag.setMimeData(data);
    runDrag(drag);
}

void GridDragDrop::runDrag(QDrag &drag)
{
    if (dragRunner())
        dragRunner()(drag);
    else
        drag.exec(Qt::MoveAction);
}

void GridDragDrop::dropped(DBGrid *target, DBGrid *source)
{
    if (target == selected_ && source == available_) {
        if (onAdd)
            onAdd();
    } else if (target == available_ && source == selected_) {
        // Removing needs a current record, so a closed or empty dataset ends the drop without a
        // callback; adding makes no such check.
        const ClientDataSet *ds = selected_->dataSet();
        if (ds && ds->active() && !ds->isEmpty() && onRemove)
            onRemove();
    }
}

} // namespace vx

/*
 * Moves lines between list boxes by watching the mouse and drag events of each registered list's
 * viewport. A left press remembers the list, a long enough move turns the press into a drag, and
 * the drag carries the source list's address as a decimal number. The receiving viewport turns
 * that number back into a registered list before it accepts anything, then asks the target's rule
 * and moves one line. Lists must be added before their events count, and entries stay in the set
 * once added.
 */
#include "platform/widgets/ListDragDrop.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/GridDragDrop.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>

namespace vx {

QStringList lineTexts(const QListWidget *list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t << list->item(i)->text();
    return t;
}

ListDragDrop::ListDragDrop(QObject *parent) : QObject(parent) {}

void ListDragDrop::addList(QListWidget *list, Rule accepts)
{
    // The viewport, not the list, receives an item view's mouse and drop events, so the filter and
    // the drop setting go there.
    lists_.push_back({list, list->viewport(), std::move(accepts)});
    list->viewport()->setAcceptDrops(true);
    list->viewport()->installEventFilter(this);
}

QString ListDragDrop::mimeType()
{
    return QStringLiteral("application/x-vandrelux-list");
}

const ListDragDrop::Entry *ListDragDrop::entryOf(QObject *viewport) const
{
    for (const Entry &e : lists_)
        if (e.viewport == viewport)
            return &e;
    return nullptr;
}

QListWidget *ListDragDrop::sourceOf(const QMimeData *data) const
{
    if (!data || !data->hasFormat(mimeType()))
        return nullptr;
    bool ok = false;
    // A payload that is not a number leaves ok false, and the loop below then matches no list.
    const quintptr id = data->data(mimeType()).toULongLong(&ok);
    // Only a list of this set: a number from elsewhere is never taken for a widget.
    for (const Entry &e : lists_)
        if (ok && quintptr(e.list) == id)
            return e.list;
    return nullptr;
}

bool ListDragDrop::eventFilter(QObject *watched, QEvent *event)
{
    const Entry *entry = entryOf(watched);
    if (!entry || event->type() == QEvent::Destroy || event->type() == QEvent::DeferredDelete)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press with another button clears a remembered left press, so a later move cannot start
        // a drag from it.
        pressed_ = mouse->button() == Qt::LeftButton ? entry->list : nullptr;
        pressPos_ = mouse->position().toPoint();
        // Passed on, so that the list still selects the pressed line; dropped() later reads that
        // selection.
        return false;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = nullptr;
        return false;
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (pressed_ != entry->list || !(mouse->buttons() & Qt::LeftButton)
            || (mouse->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Forgotten before the drag begins, as the drag runs within this call and further moves
        // must not start a second one.
        pressed_ = nullptr;
        QListWidget *source = entry->list;
        guarded([&] { startDrag(source); });
        // Consumed, so the list does not also treat the move as a change of selection.
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (sourceOf(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        QListWidget *source = sourceOf(drop->mimeData());
        if (!source) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // A copy, because entry points into lists_, and a rule that called addList could make the
        // vector reallocate.
        const Entry target = *entry;
        guarded([&] { dropped(target, source); });
        return true;
    }
    default:
        return false;
    }
}

void ListDragDrop::startDrag(QListWidget *source)
{
    auto *data = new QMimeData;
    data->setData(mimeType(), QByteArray::number(quintptr(source)));
    QDrag drag(source);
    // The drag owns the data from here on and frees it.
    drag.setMimeData(data);
    GridDragDrop::runDrag(drag);
}

void ListDragDrop::dropped(const Entry &target, QListWidget *source)
{
    const QList<QListWidgetItem *> selected = source->selectedItems();
    if (selected.isEmpty())
        return;
    if (target.accepts && !target.accepts(source))
        return;
    // takeItem hands the item over and addItem gives it to the target, so it keeps its data and
    // has one owner at each end. Only the first selected line moves. Within one list A, B, C with
    // A selected, the result is B, C, A.
    QListWidgetItem *item = source->takeItem(source->row(selected.first()));
    target.list->addItem(item);
    target.list->setCurrentItem(item);
}

} // namespace vx

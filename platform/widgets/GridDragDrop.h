#pragma once
// Drag and drop between the two grids of an assignment window ("available" and "selected").
// Pressing the left button on either grid and moving the mouse past the platform's start
// distance starts a drag that carries the grid it came from; either grid accepts a drag that
// comes from a grid. A drop on the selected grid adds when the drag came from this pair's
// available grid; a drop on the available grid removes when it came from this pair's
// selected grid and that grid's dataset has a current record. Any other drop (on the grid
// it came from, or from a grid of another window) does nothing.
//
//   auto *arrastar = new vx::GridDragDrop(DBGDisponiveis, DBGSelecionados, this);
//   arrastar->onAdd = [this] { btnAdicionarClick(); };
//   arrastar->onRemove = [this] { btnRemoverClick(); };
//
// The drag itself runs through a hook (QDrag::exec by default) that tests replace to deliver
// the drop where they want it.

#include <QObject>
#include <QPoint>

#include <functional>

class QDrag;
class QMimeData;

namespace vx {

class DBGrid;

class GridDragDrop : public QObject {
public:
    GridDragDrop(DBGrid *available, DBGrid *selected, QObject *parent = nullptr);

    std::function<void()> onAdd;
    std::function<void()> onRemove;

    // The type of the drag data: the source grid, as a number that identifies it.
    static QString mimeType();
    // The grid a drag's data came from (nullptr when it does not come from a grid).
    static DBGrid *sourceOf(const QMimeData *data);

    // Runs a drag once it starts; answers the drop action. Returns the hook it replaces.
    using DragRunner = std::function<Qt::DropAction(QDrag &drag)>;
    static DragRunner setDragRunner(DragRunner runner);
    // Runs a drag through the hook (QDrag::exec when none): the list boxes' drags take it too.
    static void runDrag(QDrag &drag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DBGrid *gridOf(QObject *viewport) const;
    void startDrag(DBGrid *source);
    void dropped(DBGrid *target, DBGrid *source);

    DBGrid *available_;
    DBGrid *selected_;
    // The grids' viewports, compared by address: events still reach the filter while a grid
    // is being destroyed, when its viewport() can no longer be asked.
    QObject *availableViewport_;
    QObject *selectedViewport_;
    DBGrid *pressed_ = nullptr; // the grid the left button went down on
    QPoint pressPos_;
};

} // namespace vx

#pragma once
// Drag and drop of lines between the list boxes of one window. Each list added starts drags of
// its selected line (left button down and a move past the platform's start distance) and takes
// a drag that comes from a list of the same set; on the drop its rule, asked with the source
// list, says whether the source's selected line moves to the end of the target (a drop on the
// list it came from moves it to its end). No selected line: nothing moves.
//
//   auto *arrastar = new vx::ListDragDrop(this);
//   arrastar->addList(lbColunas, [this](QListWidget *origem) { return origem != lbTotais; });
//
// The drag runs through vx::GridDragDrop's hook, which tests replace to deliver the drop.

#include <QObject>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <vector>

class QListWidget;
class QMimeData;

namespace vx {

class ListDragDrop : public QObject {
public:
    using Rule = std::function<bool(QListWidget *source)>;

    explicit ListDragDrop(QObject *parent = nullptr);

    void addList(QListWidget *list, Rule accepts);

    static QString mimeType();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QListWidget *list;
        QObject *viewport; // compared by address: events still come while a list is destroyed
        Rule accepts;
    };
    const Entry *entryOf(QObject *viewport) const;
    QListWidget *sourceOf(const QMimeData *data) const;
    void startDrag(QListWidget *source);
    void dropped(const Entry &target, QListWidget *source);

    std::vector<Entry> lists_;
    QListWidget *pressed_ = nullptr;
    QPoint pressPos_;
};

// The texts of a list box's lines, in order.
QStringList lineTexts(const QListWidget *list);

} // namespace vx

#pragma once
// Driving windows as a user would: find a component by its name, type into it, press keys,
// click buttons, pick rows and tree nodes, double-click. Each helper fails the test with a
// message naming the component when it cannot do what a user could not do either (absent,
// disabled or hidden component, row out of range, text not listed).

#include <QKeySequence>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <typeinfo>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QTabWidget;
class QWidget;
namespace vx {
class DBGrid;
}

namespace vx::test {

// Thrown after the failure has been reported, to stop the step that could not go on.
class HarnessFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reports a failure of the current test and throws HarnessFailure.
[[noreturn]] void fail(const QString &text);

// The class of a C++ object as written in code ("TfrmCE_Lote"), with no Q_OBJECT needed.
QString className(const std::type_info &type);
QString className(const QObject &object);
// "QLineEdit \"edtCodigo\"" and the like, for failure texts.
QString describe(const QObject *object);

QObject *findObject(QObject *root, const QString &name); // root itself or a descendant

template <class T = QWidget>
T *find(QObject *root, const QString &name)
{
    QObject *found = findObject(root, name);
    if (!found)
        fail(QStringLiteral("No component named \"%1\" in %2").arg(name, describe(root)));
    T *typed = dynamic_cast<T *>(found);
    if (!typed)
        fail(QStringLiteral("Component \"%1\" is a %2, not a %3")
                 .arg(name, className(*found), className(typeid(T))));
    return typed;
}

// Shows a top-level window and waits until it is active, as a user would see it.
void showWindow(QWidget *window);
// Activates a shown top-level window again, as a window manager does; its activation events
// are handled before this returns.
void activate(QWidget *window);

// Stands for a desktop that never activates the window: while it lives (or until stop()),
// activation events do not reach the window.
class NoActivation final : public QObject {
public:
    explicit NoActivation(QWidget *window);
    ~NoActivation() override;
    void stop();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
};

// Focuses the control and types the text at its cursor.
void typeText(QWidget *control, const QString &text);
void typeText(QObject *root, const QString &name, const QString &text);
// Focuses the control, selects its whole text and types the new one over it.
void replaceText(QWidget *control, const QString &text);
void replaceText(QObject *root, const QString &name, const QString &text);

// Keys go to the widget (and on to its window when it ignores them), shortcuts included.
void pressKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void pressKeys(QWidget *widget, const QKeySequence &keys); // "Ctrl+S"

// A mouse click on an enabled, shown button.
void click(QAbstractButton *button);
void click(QObject *root, const QString &name);
// Moves the focus on with Tab, so a control being edited writes its value.
void leave(QWidget *control);

// Rows and nodes of list, table and tree views (trees are searched at every level).
void selectRow(QAbstractItemView *view, int row);
QModelIndex findText(QAbstractItemView *view, const QString &text, int column = 0);
void selectText(QAbstractItemView *view, const QString &text, int column = 0);
// A tree node by the texts of its ancestors and itself, top down.
void selectPath(QAbstractItemView *view, const QStringList &path);
// Double-clicks the item, or with an invalid index an empty area below the items.
void doubleClick(QAbstractItemView *view, const QModelIndex &index);
void doubleClickCurrent(QAbstractItemView *view);
void doubleClick(QWidget *widget);
// The first row or node showing the text in any column (at any level of a tree), the whole
// text or, with partial, a part of it; selecting it makes it current as a click does, and
// choosing it double-clicks it.
QModelIndex findTextInAnyColumn(QAbstractItemView *view, const QString &text, bool partial = false);
QModelIndex selectTextInAnyColumn(QAbstractItemView *view, const QString &text, bool partial = false);
void chooseText(QAbstractItemView *view, const QString &text, bool partial = false);
// Picks the first item of the combo starting with the text and raises activated(), which is
// what the windows listen to.
void chooseInCombo(QComboBox *combo, const QString &text);
// Brings the page forward as a click on its tab does.
void showPage(QTabWidget *pages, QWidget *page);
// Types into the grid's cell of the current row: F2 opens its editor, the text is typed and
// Enter writes it.
void typeInCell(vx::DBGrid *grid, const QString &fieldName, const QString &text);
// Marks every row of the grid's list (a grid that takes several); the list is left on its last row.
void markAllRows(vx::DBGrid *grid);

} // namespace vx::test

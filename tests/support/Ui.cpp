/*
 * Drives widgets in tests with synthetic keys and mouse events, and by setting a view's current
 * index. Most actions first pass requireUsable, and a step that cannot go on ends in fail(), which
 * records the failure and throws, so the lines after such a check can rely on it. Overloads taking
 * a root and a name look the widget up and hand over to the widget version. Item actions work in
 * two stages: a search turns text into a model index, then makeCurrent or doubleClick acts on it.
 * Typing relies on focus and window activation, which focus() sets up before the first key.
 */
#include "tests/support/Ui.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace vx::test {

void fail(const QString &text)
{
    // ADD_FAILURE only records and lets the code run on, hence the throw after it. Recording first
    // keeps the test failed even if a caller catches the exception.
    ADD_FAILURE() << text.toStdString();
    throw HarnessFailure(text.toStdString());
}

QString className(const std::type_info &type)
{
    // The demangler returns a malloc'ed buffer, so the pointer frees it with std::free. If it
    // reports an error, the raw type name is used instead.
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

QString className(const QObject &object)
{
    // typeid on a reference to a polymorphic object gives its dynamic class, so a subclass is
    // named by itself, not by its QObject base.
    return className(typeid(object));
}

QString describe(const QObject *object)
{
    if (!object)
        return QStringLiteral("(none)");
    const QString cls = className(*object);
    return object->objectName().isEmpty() ? cls
                                          : QStringLiteral("%1 \"%2\"").arg(cls, object->objectName());
}

QObject *findObject(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    // findChild looks at descendants only, so the root is compared first and wins over a
    // descendant of the same name.
    if (root->objectName() == name)
        return root;
    return root->findChild<QObject *>(name);
}

namespace {

// A user can only act on a control that is enabled and not hidden.
void requireUsable(QWidget *widget, const char *action)
{
    if (!widget)
        fail(QStringLiteral("Cannot %1: no widget").arg(QLatin1String(action)));
    if (!widget->isEnabled())
        fail(QStringLiteral("Cannot %1 %2: it is disabled").arg(QLatin1String(action), describe(widget)));
    // isVisibleTo asks whether the widget would show if its window did: a control in a window not
    // yet shown passes, one on a hidden page fails. The window itself is exempt, since before it
    // is shown it would count as hidden.
    QWidget *top = widget->window();
    if (widget != top && !widget->isVisibleTo(top))
        fail(QStringLiteral("Cannot %1 %2: it is hidden").arg(QLatin1String(action), describe(widget)));
}

void focus(QWidget *control)
{
    QWidget *window = control->window();
    // A window that is not shown cannot become active, so there is no wait for it; setFocus then
    // only marks the control to receive the focus later. A timeout is recorded but does not throw.
    if (window->isVisible() && QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            ADD_FAILURE() << "Window " << describe(window).toStdString() << " did not become active";
    }
    // With this reason a line edit does not select its text, as it would when reached by Tab, so
    // typed keys go in at the cursor.
    control->setFocus(Qt::OtherFocusReason);
}

void selectAllText(QWidget *control)
{
    // A combo box without a line edit matches no branch and ends in fail(), like any other widget
    // without editable text.
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->selectAll();
    else if (auto *text = qobject_cast<QTextEdit *>(control))
        text->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(control))
        plain->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(control))
        spin->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else
        fail(QStringLiteral("Cannot replace the text of %1: not a text control").arg(describe(control)));
}

// Typing into an editable combo goes to its line edit, as the user's keys do.
QWidget *typingTarget(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
        return combo->lineEdit();
    return control;
}

void requireLaidOut(QAbstractItemView *view)
{
    // Item rectangles and hit tests need a view that has been laid out, which showing its window
    // brings about.
    if (!view->window()->isVisible())
        showWindow(view->window());
}

} // namespace

void showWindow(QWidget *window)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        ADD_FAILURE() << "Window " << describe(window).toStdString() << " did not become active";
}

void activate(QWidget *window)
{
    // activateWindow() only asks the window system. setActiveWindow() changes the active window
    // within Qt at once, so the result does not hang on the platform granting the request.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

// The window is not owned and must outlive this object, because the destructor still calls it to
// remove the filter. Calling stop() earlier is fine: removing a filter that is no longer installed
// does nothing.
NoActivation::NoActivation(QWidget *window) : window_(window) { window_->installEventFilter(this); }

NoActivation::~NoActivation() { stop(); }

void NoActivation::stop() { window_->removeEventFilter(this); }

bool NoActivation::eventFilter(QObject *, QEvent *event)
{
    // Returning true ends delivery of the event. The filter sits on the window object alone, so
    // its child widgets still get their own events.
    return event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowActivate;
}

void typeText(QWidget *control, const QString &text)
{
    requireUsable(control, "type into");
    focus(control);
    QTest::keyClicks(typingTarget(control), text);
}

void typeText(QObject *root, const QString &name, const QString &text)
{
    typeText(find<QWidget>(root, name), text);
}

void replaceText(QWidget *control, const QString &text)
{
    requireUsable(control, "type into");
    focus(control);
    selectAllText(control);
    // Typing an empty string would send no key and leave the selected text standing, so Delete
    // removes it. Otherwise the first character typed replaces the selection.
    if (text.isEmpty())
        QTest::keyClick(typingTarget(control), Qt::Key_Delete);
    else
        QTest::keyClicks(typingTarget(control), text);
}

void replaceText(QObject *root, const QString &name, const QString &text)
{
    replaceText(find<QWidget>(root, name), text);
}

void pressKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, key, modifiers);
}

void pressKeys(QWidget *widget, const QKeySequence &keys)
{
    QTest::keySequence(widget, keys);
}

void click(QAbstractButton *button)
{
    requireUsable(button, "click");
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void click(QObject *root, const QString &name)
{
    click(find<QAbstractButton>(root, name));
}

void leave(QWidget *control)
{
    QTest::keyClick(control, Qt::Key_Tab);
}

void selectRow(QAbstractItemView *view, int row)
{
    requireUsable(view, "select a row of");
    const QAbstractItemModel *model = view->model();
    // Rows are counted under the view's root index. With 3 rows, 0 to 2 pass and 3 fails with "has
    // no row 3 (it has 3)"; a view without a model reports 0.
    if (!model || row < 0 || row >= model->rowCount(view->rootIndex()))
        fail(QStringLiteral("%1 has no row %2 (it has %3)")
                 .arg(describe(view)).arg(row).arg(model ? model->rowCount(view->rootIndex()) : 0));
    view->setCurrentIndex(model->index(row, 0, view->rootIndex()));
}

QModelIndex findText(QAbstractItemView *view, const QString &text, int column)
{
    const QAbstractItemModel *model = view->model();
    // An empty model has no valid index to start the search from, so it goes straight to the
    // failure.
    if (model && model->rowCount(view->rootIndex()) > 0) {
        const QModelIndex start = model->index(0, column, view->rootIndex());
        const QModelIndexList hits =
            model->match(start, Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        if (!hits.isEmpty())
            return hits.first();
    }
    // fail() is declared noreturn, which is why no return follows it.
    fail(QStringLiteral("%1 lists no \"%2\" in column %3").arg(describe(view), text).arg(column));
}

namespace {
void makeCurrent(QAbstractItemView *view, const QModelIndex &index)
{
    // An item below a collapsed node has no rectangle to scroll to or click, so its ancestors are
    // expanded first, from the nearest up.
    if (auto *tree = qobject_cast<QTreeView *>(view)) {
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            tree->expand(parent);
    }
    view->setCurrentIndex(index);
    view->scrollTo(index);
}
} // namespace

void selectText(QAbstractItemView *view, const QString &text, int column)
{
    requireUsable(view, "select in");
    makeCurrent(view, findText(view, text, column));
}

void selectPath(QAbstractItemView *view, const QStringList &path)
{
    requireUsable(view, "select in");
    const QAbstractItemModel *model = view->model();
    QModelIndex parent = view->rootIndex();
    QModelIndex node;
    // Descends one level per text, comparing column 0 only. Among siblings with equal texts the
    // first is taken, and the search goes on below that one.
    for (const QString &text : path) {
        // Cleared for each level, so a missing text is noticed instead of the parent being taken
        // for it.
        node = {};
        for (int row = 0; model && row < model->rowCount(parent); ++row) {
            const QModelIndex candidate = model->index(row, 0, parent);
            if (candidate.data(Qt::DisplayRole).toString() == text) {
                node = candidate;
                break;
            }
        }
        if (!node.isValid())
            fail(QStringLiteral("%1 has no node \"%2\"").arg(describe(view), path.join(QLatin1Char('/'))));
        parent = node;
    }
    makeCurrent(view, node);
}

void doubleClick(QAbstractItemView *view, const QModelIndex &index)
{
    requireUsable(view, "double-click");
    requireLaidOut(view);
    QWidget *viewport = view->viewport();
    QPoint point;
    if (index.isValid()) {
        view->scrollTo(index);
        point = view->visualRect(index).center();
    } else {
        // Two pixels above the bottom edge, at mid-width. If an item lies there, the items fill
        // the view and no empty area is left to hit.
        point = QPoint(viewport->width() / 2, viewport->height() - 2);
        if (view->indexAt(point).isValid())
            fail(QStringLiteral("%1 has no empty area to double-click").arg(describe(view)));
    }
    // A first click selects the item (or clears the press) as a real double click does.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
}

void doubleClickCurrent(QAbstractItemView *view)
{
    if (!view->currentIndex().isValid())
        fail(QStringLiteral("%1 has no current item to double-click").arg(describe(view)));
    doubleClick(view, view->currentIndex());
}

void doubleClick(QWidget *widget)
{
    requireUsable(widget, "double-click");
    const QPoint point = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, point);
}

QModelIndex findTextInAnyColumn(QAbstractItemView *view, const QString &text, bool partial)
{
    const QAbstractItemModel *model = view->model();
    const int columns = model ? model->columnCount(view->rootIndex()) : 0;
    // Columns are searched one after another, so a hit in row 5 of column 0 comes before one in
    // row 1 of column 2.
    for (int c = 0; c < columns && model->rowCount(view->rootIndex()) > 0; ++c) {
        const QModelIndexList hits = model->match(model->index(0, c, view->rootIndex()), Qt::DisplayRole, text, 1,
                                                  (partial ? Qt::MatchContains : Qt::MatchExactly) | Qt::MatchRecursive);
        if (!hits.isEmpty())
            return hits.first();
    }
    fail(QStringLiteral("%1 lists no \"%2\" in any column").arg(describe(view), text));
}

QModelIndex selectTextInAnyColumn(QAbstractItemView *view, const QString &text, bool partial)
{
    requireUsable(view, "select in");
    const QModelIndex index = findTextInAnyColumn(view, text, partial);
    makeCurrent(view, index);
    return index;
}

void chooseText(QAbstractItemView *view, const QString &text, bool partial)
{
    doubleClick(view, selectTextInAnyColumn(view, text, partial));
}

void chooseInCombo(QComboBox *combo, const QString &text)
{
    requireUsable(combo, "choose in");
    // Without MatchCaseSensitive the comparison ignores case: "ab" picks "ABC".
    const int i = combo->findText(text, Qt::MatchStartsWith);
    if (i < 0)
        fail(QStringLiteral("\"%1\" is not listed by %2").arg(text, describe(combo)));
    // setCurrentIndex() does not raise activated(), which Qt keeps for a choice by the user. The
    // signal follows the change so that listeners read the new item, and it is raised even when
    // that item was already current.
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

void showPage(QTabWidget *pages, QWidget *page)
{
    const int i = pages->indexOf(page);
    // indexOf gives -1 for a page that is not in the widget, which has to be ruled out before the
    // tab is asked about.
    if (i < 0 || !pages->isTabVisible(i) || !pages->isTabEnabled(i))
        fail(QStringLiteral("%1 cannot show the page %2").arg(describe(pages), describe(page)));
    pages->setCurrentIndex(i);
}

void typeInCell(vx::DBGrid *grid, const QString &fieldName, const QString &text)
{
    requireUsable(grid, "type into");
    const int column = grid->columnOf(fieldName);
    if (column < 0)
        fail(QStringLiteral("%1 shows no column %2").arg(describe(grid), fieldName));
    grid->setFocus();
    // Only the column moves; the row stays the current one.
    grid->setCurrentIndex(grid->model()->index(grid->currentIndex().row(), column));
    pressKey(grid, Qt::Key_F2);
    // An editor that opens takes the focus, and this is how it is found. If the focus is still on
    // the grid, or nowhere, no editor came up.
    QWidget *editor = QApplication::focusWidget();
    if (!editor || editor == grid)
        fail(QStringLiteral("%1 opened no editor for %2").arg(describe(grid), fieldName));
    typeText(editor, text);
    pressKey(editor, Qt::Key_Return);
}

void markAllRows(vx::DBGrid *grid)
{
    vx::ClientDataSet *rows = grid->dataSource() ? grid->dataSource()->dataSet() : nullptr;
    if (!rows)
        fail(QStringLiteral("%1 shows no list").arg(describe(grid)));
    // Bookmarks are collected over the whole walk and handed over in one call, so the selection
    // does not change while the list is moving.
    std::vector<vx::Bookmark> marks;
    for (rows->first(); !rows->eof(); rows->next())
        marks.push_back(rows->bookmark());
    grid->setSelectedBookmarks(marks);
}

} // namespace vx::test

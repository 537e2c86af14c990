/*
 * Measures a window and returns sentences describing what looks wrong in it: cut texts and
 * columns, needless or awkward scrolling, misplaced controls, a frame beyond the screen.
 * lookProblems joins the lists of the five checks, so an empty result means that none of them
 * found anything. The text checks compare the pixels a style leaves for a text with the pixels the
 * text needs; the others compare rectangles. Widgets hidden within the window are skipped. All
 * checks read the present geometry, so the window must have been laid out at the size to be judged
 * before they are called.
 */
#include "tests/support/WindowLook.h"

#include "platform/widgets/WindowFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace vx::test {

namespace {

// Visibility is judged relative to the window, so a window that is not on screen can be measured
// too. The window itself always counts as shown.
bool shown(const QWidget *w, const QWidget &window) { return w == &window || w->isVisibleTo(&window); }

// The control a user reads the text in: an edit inside a combo or a spin box is the combo's.
const QWidget *owningControl(const QWidget *w)
{
    // The spin box is recognised by class name through inherits(), which covers its subclasses as
    // well. Only the direct parent is looked at.
    if (const QWidget *p = w->parentWidget(); p && qobject_cast<const QLineEdit *>(w)
                                               && (qobject_cast<const QComboBox *>(p) || p->inherits("QAbstractSpinBox")))
        return p;
    return w;
}

QString nameOf(const QWidget *w)
{
    w = owningControl(w);
    // Names beginning with "qt_" are those Qt gives its internal children and would tell a reader
    // nothing. Without a usable name the class and text serve, as in QLabel "Code", then the class
    // and the parent, as in "QFrame in panel". The recursion ends at the first ancestor that has a
    // name or text, or at one without a parent.
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    const QString kind = QString::fromLatin1(w->metaObject()->className());
    if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty())
        return QStringLiteral("%1 \"%2\"").arg(kind, label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(w); button && !button->text().isEmpty())
        return QStringLiteral("%1 \"%2\"").arg(kind, button->text());
    if (const QWidget *p = w->parentWidget())
        return QStringLiteral("%1 in %2").arg(kind, nameOf(p));
    return kind;
}

QString cut(const QWidget *w, const QString &text, int room, int needs)
{
    return QStringLiteral("%1 shows \"%2\" cut: %3 px for the text, it needs %4").arg(nameOf(w), text).arg(room).arg(needs);
}

int textWidth(const QFontMetrics &metrics, const QString &text)
{
    // TextShowMnemonic leaves the ampersand of a shortcut out of the width, so "&Save" is measured
    // as "Save". A text of several lines gives the width of its widest line.
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

// The room a line edit gives its text, as it paints it: the frame's contents less the text
// margins, the buttons inside it and two pixels each side.
int lineEditRoom(const QLineEdit *edit)
{
    // The style works out the contents from this option, so it has to describe the edit as it is:
    // without a frame the line width must be 0, or the room would come out too small.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // Each tool button shown inside the edit takes a quarter of the icon size, the icon and 6 px:
    // 4 + 16 + 6 = 26 for 16 px icons. Hidden ones take nothing.
    const int icon = edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit);
    int buttons = 0;
    for (const QToolButton *b : edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(edit))
            buttons += icon / 4 + icon + 6;
    // With contents 120 px wide, no text margins and one button of 26 px, 120 - 26 - 4 leaves 90.
    return contents.width() - margins.left() - margins.right() - buttons - 2 * 2;
}

void lineEditCut(const QLineEdit *edit, QStringList &out)
{
    // displayText() is what the edit paints, so a password is measured by its masking characters.
    const QString text = edit->displayText();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(edit->font());
    // The edit scrolls its text (showing only a part) once text and cursor pass its room.
    const int needs = metrics.horizontalAdvance(text) + 1;
    const int room = lineEditRoom(edit);
    if (needs > room)
        out << cut(edit, text, room, needs);
}

void comboCut(const QComboBox *combo, QStringList &out)
{
    if (combo->isEditable())
        return; // its edit is measured as an edit
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    // initStyleOption() is protected in QComboBox, so the option is filled in by hand. The style
    // needs the frame and the non-editable state to place the text field.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.currentText = text;
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The icon is drawn inside the text field. A 16 px icon moves the left edge by 20, so a field
    // 100 px wide leaves 100 - 20 - 2 = 78 for the text.
    if (!option.currentIcon.isNull())
        field.setLeft(field.left() + option.iconSize.width() + 4);
    const int room = field.width() - 2;
    const int needs = QFontMetrics(combo->font()).horizontalAdvance(text);
    if (needs > room)
        out << cut(combo, text, room, needs);
}

void labelCut(const QLabel *label, QStringList &out)
{
    // A label showing a picture has no text to cut.
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    QString text = label->text();
    // Only the message uses this variable. The measuring below asks the label itself, so markup is
    // kept out of the report without affecting the result.
    if (Qt::mightBeRichText(text))
        text = QStringLiteral("(formatted text)");
    // Wrapped text adapts to the width it is given, so what can run short is the height: a label
    // 32 px high whose lines need 48 at its present width is reported.
    if (label->wordWrap()) {
        const int needs = label->heightForWidth(label->width());
        if (needs > label->height())
            out << QStringLiteral("%1 shows \"%2\" cut: %3 px high, its lines need %4").arg(nameOf(label), text).arg(label->height()).arg(needs);
        return;
    }
    // For unwrapped text the minimum size hint is the room the label needs to show all of it.
    // Width is compared exactly, height with 2 px to spare, and a label short of both is reported
    // for its width only.
    const QSize needs = label->minimumSizeHint();
    if (needs.width() > label->width())
        out << cut(label, text, label->width(), needs.width());
    else if (needs.height() > label->height() + 2)
        out << QStringLiteral("%1 shows \"%2\" cut: %3 px high, it needs %4").arg(nameOf(label), text).arg(label->height()).arg(needs.height());
}

void buttonCut(const QAbstractButton *button, QStringList &out)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(button->font());
    QStyle *style = button->style();
    // Each kind of button below sets its own room, and adds to or replaces the needed width,
    // before the common comparison at the end.
    int room = 0;
    int needs = textWidth(metrics, text);
    if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
        // An icon-only button paints no text. If it has no icon, Qt shows the text after all, so
        // that case is measured.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        const bool beside = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull();
        // Only an icon beside the text takes width from it; one above the text does not.
        if (beside)
            needs += tool->iconSize().width() + 4;
        room = tool->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        // In this mode the arrow is a separate part at the side of the button, where no text goes.
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool);
    } else if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.rect = push->rect();
        option.text = text;
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        // A style may keep a border around buttons that can become the default one, which narrows
        // the contents.
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (!push->icon().isNull())
            needs += push->iconSize().width() + 4;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    } else if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        // The indicator, its spacing and the text: what the box asks for.
        room = button->width();
        needs = button->sizeHint().width();
    } else {
        // Other button classes paint in ways not known here, so they are left unmeasured.
        return;
    }
    if (needs > room)
        out << cut(button, text, room, needs);
}

void groupTitleCut(const QGroupBox *group, QStringList &out)
{
    if (group->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.rect = group->rect();
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::Alignment(group->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    // The style places the title, and a rectangle reaching past either side of the group means it
    // is cut. QRect's right() is the last pixel inside, hence the + 1 in the needed width: a title
    // from -5 to 104 needs 105 + 5 = 110.
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (title.left() < 0 || title.right() >= group->width())
        out << cut(group, group->title(), group->width(), title.right() + 1 + qMax(0, -title.left()));
}

void tabsCut(const QTabBar *bar, QStringList &out)
{
    if (bar->count() == 0)
        return;
    // The end of the last tab is the width the tabs need: a right() of 319 makes 320, too much for
    // a bar of 300. A first tab starting left of 0 shows that the bar has been scrolled.
    const int last = bar->tabRect(bar->count() - 1).right() + 1;
    if (last > bar->width() || bar->tabRect(0).left() < 0)
        out << QStringLiteral("the tabs of %1 need %2 px, the bar is %3").arg(nameOf(bar->parentWidget() ? bar->parentWidget() : bar)).arg(last).arg(bar->width());
}

// Containers whose children the window lays out: plain widgets, frames, group boxes, the window.
bool isContainer(const QWidget *w)
{
    if (w->isWindow())
        return true;
    // The class name has to match exactly. A subclass may arrange its children in its own way, so
    // it is not held to these rules unless it is a window. The viewport of a scroll area is a
    // plain QWidget too, but its content may well be larger than it is.
    const char *kind = w->metaObject()->className();
    for (const char *c : {"QWidget", "QFrame", "QGroupBox", "QSplitter", "QStatusBar"})
        if (qstrcmp(kind, c) == 0)
            return w->objectName() != QLatin1String("qt_scrollarea_viewport");
    return false;
}

// The containers a widget holds besides its direct children: the shown page of a tab or a
// stacked widget, the content of a scroll area.
QList<QWidget *> heldContainers(QWidget *w)
{
    // The pages of a tab widget are children of a stacked widget inside it, not direct children,
    // so the current page is fetched here. Pages not in front are left out.
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        return tabs->currentWidget() ? QList<QWidget *>{tabs->currentWidget()} : QList<QWidget *>{};
    if (auto *stack = qobject_cast<QStackedWidget *>(w))
        return stack->currentWidget() ? QList<QWidget *>{stack->currentWidget()} : QList<QWidget *>{};
    if (auto *area = qobject_cast<QScrollArea *>(w))
        return area->widget() ? QList<QWidget *>{area->widget()} : QList<QWidget *>{};
    return {};
}

bool stacks(const QWidget *a, const QWidget *b)
{
    // A caption over (or beside) its own control.
    for (const auto &[x, y] : {std::pair{a, b}, std::pair{b, a}})
        if (const auto *label = qobject_cast<const QLabel *>(x); label && label->buddy() == y)
            return true;
    return false;
}

void checkContainer(QWidget *container, const QWidget &window, QStringList &out)
{
    // Children that are windows of their own, hidden or of zero size cannot collide with anything
    // a user sees.
    QList<QWidget *> children;
    for (QWidget *c : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && shown(c, window) && !c->size().isEmpty())
            children << c;
    // A stacked layout puts its children in the same place on purpose, so neither test applies to
    // them. The descent below still takes place.
    if (isContainer(container) && !qobject_cast<QStackedLayout *>(container->layout())) {
        const QRect inside = container->rect();
        for (QWidget *c : children)
            if (!inside.contains(c->geometry()))
                out << QStringLiteral("%1 lies outside %2: at %3,%4 %5x%6 in %7x%8")
                           .arg(nameOf(c), nameOf(container))
                           .arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                           .arg(inside.width()).arg(inside.height());
        // Each pair is compared once. Qt keeps children in stacking order, so the later one is
        // named as covering the earlier. Rectangles that merely touch do not intersect: one ending
        // at x = 9 and one starting at 10 pass.
        for (int i = 0; i < children.size(); ++i)
            for (int k = i + 1; k < children.size(); ++k)
                if (children[i]->geometry().intersects(children[k]->geometry()) && !stacks(children[i], children[k]))
                    out << QStringLiteral("%1 covers %2 in %3").arg(nameOf(children[k]), nameOf(children[i]), nameOf(container));
    }
    // Goes down through plain containers and through the content held by tab, stacked and scroll
    // widgets. Other widgets, such as a combo box, are not entered, so their inner parts are never
    // reported as misplaced.
    for (QWidget *c : children) {
        if (isContainer(c))
            checkContainer(c, window, out);
        for (QWidget *held : heldContainers(c))
            if (shown(held, window))
                checkContainer(held, window, out);
    }
}

QString cellText(const QAbstractItemModel *model, int row, int column)
{
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

} // namespace

QStringList cutTexts(QWidget &window)
{
    QStringList out;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // findChildren also returns the widgets of dialogs owned by this window; they belong to
        // another window and are left out.
        if (!shown(w, window) || w->window() != &window)
            continue;
        // Spin boxes and editable combos need no branch for their text, because the line edit
        // inside them turns up in this walk by itself.
        if (const auto *edit = qobject_cast<QLineEdit *>(w))
            lineEditCut(edit, out);
        else if (const auto *combo = qobject_cast<QComboBox *>(w))
            comboCut(combo, out);
        else if (const auto *label = qobject_cast<QLabel *>(w))
            labelCut(label, out);
        else if (const auto *button = qobject_cast<QAbstractButton *>(w))
            buttonCut(button, out);
        else if (const auto *group = qobject_cast<QGroupBox *>(w))
            groupTitleCut(group, out);
        else if (const auto *bar = qobject_cast<QTabBar *>(w))
            tabsCut(bar, out);
    }
    return out;
}

QStringList cutColumns(QWidget &window)
{
    QStringList out;
    for (QTableView *view : window.findChildren<QTableView *>()) {
        if (!shown(view, window) || !view->model())
            continue;
        const QHeaderView *header = view->horizontalHeader();
        const QAbstractItemModel *model = view->model();
        const QFontMetrics metrics(view->font());
        // A cell's text keeps the focus frame's margin and a pixel each side, and the grid line.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + (view->showGrid() ? 1 : 0);
        // Only the rows in view are measured. rowAt gives -1 where there is no row: at the top
        // that becomes 0, at the bottom the last row of the model. For an empty model the bottom
        // stays -1, so the loop over rows does not run and only the heading counts.
        const int top = qMax(0, view->rowAt(0));
        int bottom = view->rowAt(qMax(0, view->viewport()->height() - 1));
        if (bottom < 0)
            bottom = model->rowCount() - 1;
        for (int c = 0; c < model->columnCount(); ++c) {
            // A column collapsed to nothing is as hidden as one the header hides.
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            const int width = header->sectionSize(c);
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            QString widest = title;
            // The heading sets the starting need, but only if the header is shown.
            int needs = header->isVisibleTo(&window) ? header->sectionSizeHint(c) : 0;
            for (int r = top; r <= bottom; ++r) {
                const QString text = cellText(model, r, c);
                // The widest text so far is kept for the message, so a column gives one line
                // however many cells are cut. A text of 60 px with margins of 7 needs 67 and is
                // reported in a column of 66.
                if (const int w = metrics.horizontalAdvance(text) + margins; w > needs) {
                    needs = w;
                    widest = text;
                }
            }
            if (needs > width)
                out << QStringLiteral("column \"%1\" of %2 is %3 px wide, \"%4\" needs %5").arg(title, nameOf(view)).arg(width).arg(widest).arg(needs);
        }
    }
    return out;
}

QStringList scrollingProblems(QWidget &window)
{
    QStringList out;
    const int room = vx::screenRoom(&window).height();
    for (QScrollArea *area : window.findChildren<QScrollArea *>()) {
        if (!shown(area, window) || !area->widget())
            continue;
        // Scrolling sideways is reported whatever the size of the window, while scrolling
        // downwards is looked at more closely below.
        if (area->horizontalScrollBar()->isVisibleTo(&window))
            out << QStringLiteral("%1 scrolls sideways: its content is %2 px wide in %3")
                       .arg(nameOf(area))
                       .arg(area->widget()->minimumSizeHint().width())
                       .arg(area->viewport()->width());
        if (!area->verticalScrollBar()->isVisibleTo(&window))
            continue;
        // Scrolling downwards counts as a problem only if the window could still be taller. At 600
        // px with a room of 900 it is reported, but not when it is maximized or its maximum height
        // is 600 as well.
        if (!window.isMaximized() && window.height() < room && window.maximumHeight() > window.height())
            out << QStringLiteral("%1 scrolls while its window, %2 px high, could grow to %3")
                       .arg(nameOf(area))
                       .arg(window.height())
                       .arg(room);
        // What the window first shows: nothing half in view at the area's edge, a control or a
        // group whose controls lie beyond it (its margin alone may be cut); the outermost named.
        const QRect view = area->viewport()->rect();
        // Mapping to the viewport takes the scroll position into account, so rectangles can be
        // compared with the visible part directly.
        const auto placed = [&](const QWidget *c) { return QRect(c->mapTo(area->viewport(), QPoint(0, 0)), c->size()); };
        const auto allInView = [&](const QWidget *c) {
            const QList<QWidget *> inner = c->findChildren<QWidget *>();
            return std::all_of(inner.cbegin(), inner.cend(), [&](const QWidget *d) {
                return !shown(d, window) || d->size().isEmpty() || view.contains(placed(d));
            });
        };
        for (QWidget *c : area->widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!shown(c, window) || c->size().isEmpty())
                continue;
            const QRect at = placed(c);
            // A child wholly in view or wholly out of it is fine; only one crossing the edge goes
            // on.
            if (view.contains(at) || !at.intersects(view))
                continue;
            // A container passes if every shown widget inside it, at any depth, is in view.
            // Anything else is reported: in a viewport 300 px high, a control 60 px high placed at
            // y = 280 shows 20 of its 60 px.
            if (!isContainer(c) || !allInView(c))
                out << QStringLiteral("%1 is half hidden at the edge of %2: %3 of its %4 px show")
                           .arg(nameOf(c), nameOf(area))
                           .arg(at.intersected(view).height())
                           .arg(at.height());
        }
    }
    return out;
}

QStringList misplacedControls(QWidget &window)
{
    QStringList out;
    // The window is passed twice: as the first container to check and as the reference for
    // visibility, which stays the same through the whole descent.
    checkContainer(&window, window, out);
    return out;
}

QStringList frameOffScreen(QWidget &window)
{
    const QRect frame = vx::frameGeometryOf(&window);
    const QRect area = vx::windowArea(&window);
    // A frame that ends exactly at the edge of the area still counts as inside.
    if (area.contains(frame))
        return {};
    return {QStringLiteral("its frame %1,%2 %3x%4 (title bar included) is not inside the screen's %5,%6 %7x%8")
                .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())};
}

QStringList lookProblems(QWidget &window)
{
    // The checks are independent and only read the window, so one control may be named by several
    // of them, for instance as cut and as lying outside its container.
    return cutTexts(window) + cutColumns(window) + scrollingProblems(window) + misplacedControls(window) + frameOffScreen(window);
}

} // namespace vx::test

#include "platform/widgets/WindowFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QScrollArea>
#include <QStyle>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vx {

namespace {

// Asks for its content's whole size while that fits the screen (less room for what the window
// has around it), and scrolls past it.
class FittingScrollArea final : public QScrollArea {
public:
    // A content that needs more room (a text that widened an edit, rows that wrap) asks the
    // window again.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

    QSize minimumSizeHint() const override { return bounded(widget() ? widget()->minimumSizeHint() : QSize()); }
    QSize sizeHint() const override { return bounded(widget() ? widget()->sizeHint() : QSize()); }
    // The content's whole height at a width (its rows wrap), so that the window grows to show it
    // all as far as the screen allows.
    bool hasHeightForWidth() const override { return widget() != nullptr; }
    int heightForWidth(int width) const override
    {
        const QWidget *content = widget();
        if (!content)
            return -1;
        const int inner = width - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QLayout *layout = content->layout();
        const int height = layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(inner) : content->sizeHint().height();
        return qMin(qMax(height, content->minimumSizeHint().height()) + 2 * frameWidth(), screenHeight());
    }

private:
    int screenHeight() const
    {
        const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
        return shown ? shown->availableGeometry().height() : 800;
    }

    QSize bounded(QSize content) const
    {
        const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect available = shown ? shown->availableGeometry() : QRect(0, 0, 1280, 800);
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Title bar, panel, toolbar, tabs and buttons of the window around the form.
        const QSize room(available.width() - 80, available.height() - 240);
        // Room for the vertical bar is kept: the window may be less tall than the content.
        QSize size = content + QSize(2 * frameWidth() + scrollBar, 2 * frameWidth());
        return size.boundedTo(room).expandedTo(QSize(0, 0));
    }
};

// A window with a fitting scroll area of its own already scrolls what does not fit.
bool scrollsItsForm(const QWidget *window)
{
    const QList<QScrollArea *> areas = window->findChildren<QScrollArea *>();
    return std::any_of(areas.cbegin(), areas.cend(), [](const QScrollArea *a) { return dynamic_cast<const FittingScrollArea *>(a); });
}

// The content of a fitting scroll area: rows that wrap would make the area scroll at their
// preferred heights; where the area is lower than those, grids and memos give up their extra
// height first, and the content scrolls only below its least height.
class FittingContent final : public QWidget {
public:
    int heightForWidth(int width) const override
    {
        const QLayout *layout = this->layout();
        if (!layout || !layout->hasHeightForWidth())
            return QWidget::heightForWidth(width);
        const int preferred = layout->totalHeightForWidth(width);
        const QWidget *view = parentWidget();
        const int room = view ? view->height() : preferred;
        if (preferred <= room)
            return preferred;
        // The box keeps each item that wraps at the height it needs at this width and lets the
        // others (grids, memos, boxes of them) shrink to their least height.
        int spare = 0;
        for (int i = 0; i < layout->count(); ++i) {
            const QLayoutItem *item = layout->itemAt(i);
            if (!item->isEmpty() && !item->hasHeightForWidth())
                spare += qMax(0, item->sizeHint().height() - item->minimumSize().height());
        }
        return qMax(preferred - spare, room);
    }
};

bool onlyButtons(QLayoutItem *item)
{
    if (QWidget *w = item->widget())
        return qobject_cast<QAbstractButton *>(w) != nullptr;
    QLayout *layout = item->layout();
    if (!layout)
        return false;
    bool any = false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *inner = layout->itemAt(i);
        if (inner->spacerItem())
            continue;
        if (!onlyButtons(inner))
            return false;
        any = true;
    }
    return any;
}

// Moves the middle of the window's layout (all but a leading toolbar and a trailing row of
// buttons) into a scroll area. False when the layout is not a vertical box.
bool scrollContent(QWidget *window)
{
    auto *outer = qobject_cast<QBoxLayout *>(window->layout());
    if (!outer || outer->direction() != QBoxLayout::TopToBottom || outer->count() == 0)
        return false;
    int first = 0;
    int last = outer->count();
    if (QWidget *top = outer->itemAt(0)->widget(); top && top->property("vxToolBar").toBool())
        first = 1;
    while (last > first && outer->itemAt(last - 1)->spacerItem())
        --last;
    if (last > first && onlyButtons(outer->itemAt(last - 1)))
        --last;
    if (last <= first)
        return false;
    QScrollArea *area = fittingScrollArea();
    area->setObjectName(QStringLiteral("scbJanela"));
    auto *inner = static_cast<QBoxLayout *>(area->widget()->layout());
    for (int i = first; i < last; ++i) {
        const int stretch = outer->stretch(first);
        QLayoutItem *item = outer->takeAt(first);
        if (QWidget *w = item->widget()) {
            inner->addWidget(w, stretch);
            delete item;
        } else if (QLayout *l = item->layout()) {
            inner->addLayout(l, stretch);
        } else {
            inner->addItem(item);
        }
    }
    outer->insertWidget(first, area, 1);
    return true;
}

} // namespace

int titleWidth(const QWidget *window)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + kTitleBarButtons;
}

QRect windowArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, 1280, 800 - kDesktopPanel);
    QRect available = screen->availableGeometry();
    // A screen that reports no panels (offscreen, some window managers) still has one.
    if (available == screen->geometry())
        available.setBottom(available.bottom() - kDesktopPanel);
    return available;
}

QRect frameGeometryOf(const QWidget *window)
{
    const QRect inner = window->geometry();
    QRect frame = window->frameGeometry();
    // A platform that draws no title bar (offscreen) or has not yet been told its size reports a
    // border of a few pixels or none; the window manager will add one.
    if (!(window->windowFlags() & Qt::FramelessWindowHint) && inner.top() - frame.top() < kTitleBarHeight / 2)
        frame.setTop(inner.top() - kTitleBarHeight);
    return frame;
}

QSize screenRoom(const QWidget *window)
{
    // The frame's title bar and borders, those the window manager will add where not known yet.
    return windowArea(window).size() - (frameGeometryOf(window).size() - window->size());
}

void moveFrameTo(QWidget *window, QPoint at)
{
    const QRect area = windowArea(window);
    const QRect inner = window->geometry();
    const QRect frame = frameGeometryOf(window);
    at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - frame.width())));
    at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - frame.height())));
    if (at == frame.topLeft())
        return;
    // move() places the frame where the platform knows it, else the window itself, which the
    // window manager then puts below its title bar.
    const QPoint known = inner.topLeft() - window->pos();
    window->move(at + (inner.topLeft() - frame.topLeft()) - known);
}

void keepOnScreen(QWidget *window)
{
    moveFrameTo(window, frameGeometryOf(window).topLeft());
}

void moveNearTop(QWidget *window, int gap)
{
    moveFrameTo(window, QPoint(frameGeometryOf(window).x(), windowArea(window).top() + gap));
}

void centerOnScreen(QWidget *window)
{
    const QRect area = windowArea(window);
    const QSize frame = frameGeometryOf(window).size();
    moveFrameTo(window, area.topLeft() + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2));
}

QSize fittedSize(const QWidget *window)
{
    const QSize room = screenRoom(window);
    QSize size = window->size().expandedTo(window->minimumSizeHint());
    size.setWidth(qMax(size.width(), qMin(titleWidth(window), room.width())));
    size = size.boundedTo(room);
    if (QLayout *layout = window->layout(); layout && layout->hasHeightForWidth())
        size.setHeight(qBound(size.height(), layout->totalHeightForWidth(size.width()), room.height()));
    return size;
}

void growToContent(QWidget *window)
{
    QLayout *layout = window->layout();
    if (!layout || window->isMaximized())
        return;
    const QSize room = screenRoom(window);
    const QSize least = layout->totalMinimumSize();
    const int width = qMin(qMax(window->width(), least.width()), room.width());
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : least.height();
    const int height = qMax(window->height(), qMin(needed, room.height()));
    if (height <= window->height() && width <= window->width())
        return;
    const QSize grown(width, height);
    // A window of fixed size stays fixed, at the size its content now needs.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(grown);
    else
        window->resize(grown);
    keepOnScreen(window);
}

QScrollArea *fittingScrollArea()
{
    auto *area = new FittingScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto *content = new FittingContent;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    area->setWidget(content);
    content->installEventFilter(area);
    return area;
}

void fitToScreen(QWidget *window)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QSize room = screenRoom(window);
    const QSize least = window->layout() ? window->layout()->minimumSize() : QSize();
    if ((least.height() > room.height() || least.width() > room.width()) && scrollContent(window))
        window->layout()->activate();
    QSize size = window->size();
    size.setWidth(qMax(size.width(), qMin(titleWidth(window), room.width())));
    size = size.boundedTo(room).expandedTo(window->minimumSize());
    // Rows that wrap at this width need more height than the window's minimum says.
    if (QLayout *layout = window->layout(); layout && layout->hasHeightForWidth()) {
        const int needed = layout->totalHeightForWidth(size.width());
        if (needed > room.height() && !scrollsItsForm(window) && scrollContent(window)) {
            window->layout()->activate();
            size = size.boundedTo(room).expandedTo(window->minimumSize());
        } else if (needed > size.height()) {
            size.setHeight(qMin(needed, room.height()));
        }
    }
    if (size != window->size())
        window->resize(size);
    keepOnScreen(window);
}

} // namespace vx

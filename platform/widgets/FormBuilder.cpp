#include "platform/widgets/FormBuilder.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/WindowFit.h"
#include "platform/widgets/FocusEvents.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStatusBar>
#include <QToolButton>

namespace vx {

QString shortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(shortHint(hint));
    widget->setStatusTip(longHint(hint));
}

QLabel *captionLabel(const QWidget *control)
{
    for (QLabel *label : control->window()->findChildren<QLabel *>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

void onClick(QAbstractButton *button, std::function<void()> handler)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)] { guarded(handler); });
}

namespace {

class ExitFilter final : public QObject {
public:
    ExitFilter(QWidget *control, std::function<void()> handler) : QObject(control), handler_(std::move(handler)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent())
            return false;
        // Not once the window's destruction has begun (FocusEvents.h).
        if (event->type() == QEvent::FocusIn)
            noteParents(static_cast<QWidget *>(watched));
        else if (event->type() == QEvent::FocusOut && parentsWhole(static_cast<QWidget *>(watched)))
            guarded(handler_);
        return false;
    }

private:
    std::function<void()> handler_;
};

// A row of a form or a toolbar that wraps onto a further line when its container is narrower
// than the row, rather than squeezing its fields or widening the window past the screen. A
// caption stays on the line of the control it labels. On each line the room left goes to the
// items added with a stretch (the fields), else to the row's stretches (a leading stretch
// pushes the buttons to the right). It stays a QHBoxLayout for the windows that add their own
// widgets to a row or a toolbar.
class WrappingRowLayout final : public QHBoxLayout {
public:
    WrappingRowLayout() = default;
    explicit WrappingRowLayout(QWidget *parent) : QHBoxLayout(parent) {}

    bool hasHeightForWidth() const override { return wraps() || QHBoxLayout::hasHeightForWidth(); }
    int heightForWidth(int width) const override
    {
        return wraps() ? place(QRect(0, 0, width, 0), false) : QHBoxLayout::heightForWidth(width);
    }
    Qt::Orientations expandingDirections() const override
    {
        if (!wraps())
            return QHBoxLayout::expandingDirections();
        for (const Unit &u : units())
            if (u.stretch > 0)
                return Qt::Horizontal;
        return {};
    }

    QSize sizeHint() const override
    {
        if (!wraps())
            return QHBoxLayout::sizeHint();
        int width = 0;
        int height = 0;
        for (const Unit &u : units()) {
            width += u.width + (width ? spacing() : 0);
            height = qMax(height, u.height);
        }
        const QMargins m = contentsMargins();
        return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
    }

    // A row of fields asks for the least room of its whole line as far as the screen allows
    // (a window does not grow for the lines a narrow row would need); a toolbar only for its
    // widest button.
    QSize minimumSize() const override
    {
        if (!wraps())
            return QHBoxLayout::minimumSize();
        int widest = 0;
        int line = 0;
        int height = 0;
        for (const Unit &u : units()) {
            widest = qMax(widest, u.minimumWidth);
            line += u.minimumWidth + (line ? spacing() : 0);
            height = qMax(height, u.height);
        }
        if (!isToolBar())
            widest = qMax(widest, qMin(line, screenRoom()));
        const QMargins m = contentsMargins();
        return QSize(widest + m.left() + m.right(), height + m.top() + m.bottom());
    }

    void setGeometry(const QRect &rect) override
    {
        if (!wraps()) {
            QHBoxLayout::setGeometry(rect);
            return;
        }
        QLayout::setGeometry(rect);
        place(rect, true);
    }

private:
    // Items laid out together: a caption and its control, or one item.
    struct Unit {
        QList<QLayoutItem *> items;
        int width = 0;        // preferred
        int minimumWidth = 0;
        int height = 0;
        int stretch = 0;      // share of a line's room
        bool filler = false;  // a stretch of the row: room only
    };

    static int itemWidth(QLayoutItem *item) { return qMax(item->sizeHint().width(), item->minimumSize().width()); }

    bool isToolBar() const { return parentWidget() && parentWidget()->property("vxToolBar").toBool(); }

    // A toolbar and a row of captioned fields wrap; other rows (group boxes side by side,
    // grids) stay on one line while that line fits the screen, and wrap beyond it.
    bool wraps() const
    {
        if (isToolBar())
            return true;
        int line = 0;
        for (int i = 0; i < count(); ++i) {
            QLayoutItem *item = itemAt(i);
            const auto *caption = qobject_cast<QLabel *>(item->widget());
            if (caption && caption->buddy())
                return true;
            if (!item->isEmpty())
                line += item->minimumSize().width() + (line ? spacing() : 0);
        }
        return line > screenRoom();
    }

    // The widest a row asks to be: the screen less the window's frame and margins around it.
    static int screenRoom()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return (screen ? screen->availableGeometry().width() : 1280) - 160;
    }

    QList<Unit> units() const
    {
        QList<Unit> out;
        for (int i = 0; i < count(); ++i) {
            QLayoutItem *item = itemAt(i);
            if (QSpacerItem *spacer = item->spacerItem()) {
                Unit u;
                u.items << item;
                if (spacer->expandingDirections() & Qt::Horizontal) {
                    u.filler = true;
                    u.stretch = qMax(1, stretch(i));
                } else {
                    u.width = u.minimumWidth = spacer->sizeHint().width();
                }
                out << u;
                continue;
            }
            if (item->isEmpty())
                continue;
            if (!out.isEmpty() && !out.last().filler && out.last().items.size() == 1) {
                const auto *previous = qobject_cast<QLabel *>(out.last().items.first()->widget());
                if (previous && previous->buddy() && previous->buddy() == item->widget()) {
                    Unit &u = out.last();
                    u.items << item;
                    u.width += spacing() + itemWidth(item);
                    u.minimumWidth += spacing() + item->minimumSize().width();
                    u.height = qMax(u.height, item->sizeHint().height());
                    u.stretch = stretch(i);
                    continue;
                }
            }
            Unit u;
            u.items << item;
            u.width = itemWidth(item);
            u.minimumWidth = item->minimumSize().width();
            u.height = item->sizeHint().height();
            u.stretch = stretch(i);
            out << u;
        }
        return out;
    }

    // Lays the units out in lines inside rect (when apply) and returns the height they take.
    int place(const QRect &rect, bool apply) const
    {
        const QMargins m = contentsMargins();
        const QRect area = rect.marginsRemoved(m);
        const QList<Unit> all = units();
        int y = area.y();
        int first = 0;
        while (first < all.size()) {
            // The units of this line: as many as fit at their least width.
            int last = first;
            int least = 0;
            int preferred = 0;
            for (int i = first; i < all.size(); ++i) {
                const int gap = i > first ? spacing() : 0;
                if (i > first && least + gap + all[i].minimumWidth > area.width())
                    break;
                least += gap + all[i].minimumWidth;
                preferred += gap + all[i].width;
                last = i + 1;
            }
            int stretches = 0;
            int fillers = 0;
            for (int i = first; i < last; ++i) {
                if (all[i].filler)
                    fillers += all[i].stretch;
                else
                    stretches += all[i].stretch;
            }
            // Each unit gets its preferred width when the line has room for it (the rest goes
            // to the stretches), else its least width and a share of the room.
            const bool roomy = preferred <= area.width();
            const int room = roomy ? area.width() - preferred : area.width() - least;
            const int deficits = preferred - least;
            const bool toFields = stretches > 0;
            const int shares = toFields ? stretches : fillers;
            QList<QRect> places; // x and width of each item of the line
            QList<QLayoutItem *> items;
            int x = area.x();
            int given = 0;
            int grown = 0;
            for (int i = first; i < last; ++i) {
                const Unit &u = all[i];
                int width = u.minimumWidth;
                if (roomy) {
                    width = u.width;
                    if (shares > 0 && u.stretch > 0 && u.filler != toFields) {
                        given += u.stretch;
                        width += room * given / shares - room * (given - u.stretch) / shares;
                    }
                } else if (deficits > 0) {
                    grown += u.width - u.minimumWidth;
                    width += room * grown / deficits - room * (grown - (u.width - u.minimumWidth)) / deficits;
                }
                int ux = x;
                for (int k = 0; k < u.items.size(); ++k) {
                    QLayoutItem *item = u.items[k];
                    // A caption keeps its width; its control takes the rest of the unit.
                    const int w = k + 1 < u.items.size() ? itemWidth(item) : x + width - ux;
                    if (!item->spacerItem()) {
                        items << item;
                        places << QRect(ux, 0, w, 0);
                    }
                    ux += w + spacing();
                }
                x += width + spacing();
            }
            // An item whose content wraps (a group of rows) is as high as it needs at its width.
            const auto heightOf = [](QLayoutItem *item, int width) {
                return item->hasHeightForWidth() ? qMax(item->heightForWidth(width), item->minimumSize().height())
                                                 : item->sizeHint().height();
            };
            int lineHeight = 0;
            for (int k = 0; k < items.size(); ++k)
                lineHeight = qMax(lineHeight, heightOf(items[k], places[k].width()));
            if (apply)
                for (int k = 0; k < items.size(); ++k) {
                    const int h = qMin(heightOf(items[k], places[k].width()), lineHeight);
                    items[k]->setGeometry(QRect(places[k].x(), y + (lineHeight - h) / 2, places[k].width(), h));
                }
            y += lineHeight + (last < all.size() ? spacing() : 0);
            first = last;
        }
        return y - rect.y() + m.bottom();
    }
};


} // namespace

void onExit(QWidget *control, std::function<void()> handler)
{
    control->installEventFilter(new ExitFilter(control, std::move(handler)));
}

FormBuilder::FormBuilder(QWidget *container) : container_(container)
{
    box_ = qobject_cast<QBoxLayout *>(container->layout());
    if (!box_ && !container->layout())
        box_ = new QVBoxLayout(container);
    Q_ASSERT_X(box_, "FormBuilder", "the container already has a layout that is not a box");
}

FormBuilder::FormBuilder(QWidget *container, QBoxLayout *box) : container_(container), box_(box) {}

void FormBuilder::addItem(QWidget *widget, int stretch)
{
    form_ = nullptr;
    box_->addWidget(widget, stretch);
}

namespace {

// What the window puts in an edit or a combo is shown whole (FieldWidth.h).
void fitTexts(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        widenToText(edit);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        widenToText(combo);
}

} // namespace

void FormBuilder::addField(const QString &caption, QWidget *control)
{
    fitTexts(control);
    auto *label = new QLabel(caption);
    label->setBuddy(control);
    if (box_->direction() == QBoxLayout::LeftToRight || box_->direction() == QBoxLayout::RightToLeft) {
        box_->addWidget(label);
        box_->addWidget(control, 1);
        return;
    }
    if (!form_) {
        form_ = new QFormLayout;
        form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        box_->addLayout(form_);
    }
    form_->addRow(label, control);
}

void FormBuilder::addControl(QWidget *control, const QString &accessibleName)
{
    fitTexts(control);
    if (!accessibleName.isEmpty())
        control->setAccessibleName(accessibleName);
    addItem(control);
}

QLabel *FormBuilder::label(const QString &name, const QString &text)
{
    auto *label = named(new QLabel(text), name);
    addItem(label);
    return label;
}

QLineEdit *FormBuilder::readOnlyText(const QString &name, const QString &caption, int characters)
{
    auto *edit = field<QLineEdit>(caption, name);
    edit->setReadOnly(true);
    if (characters > 0)
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('X'))));
    return edit;
}

QPushButton *FormBuilder::button(const QString &name, const QString &caption,
                                 std::function<void()> onClick)
{
    auto *button = named(new QPushButton(caption), name);
    if (const QString action = captionAction(caption); !action.isEmpty())
        button->setIcon(icon(action));
    if (onClick)
        vx::onClick(button, std::move(onClick));
    addItem(button);
    return button;
}

QToolButton *FormBuilder::searchButton(const QString &name, const QString &hint, std::function<void()> onClick)
{
    auto *b = add<QToolButton>(name, nullptr, hint);
    b->setText(QStringLiteral("..."));
    vx::setHint(b, hint);
    vx::onClick(b, std::move(onClick));
    return b;
}

FormBuilder FormBuilder::group(const QString &name, const QString &title)
{
    auto *group = named(new QGroupBox(title), name);
    addItem(group);
    return FormBuilder(group);
}

FormBuilder FormBuilder::scrolled(const QString &name)
{
    QScrollArea *area = named(fittingScrollArea(), name);
    addItem(area, 1);
    return FormBuilder(area->widget());
}

FormBuilder FormBuilder::row()
{
    form_ = nullptr;
    auto *line = new WrappingRowLayout;
    box_->addLayout(line);
    return FormBuilder(container_, line);
}

TabsBuilder FormBuilder::tabs(const QString &name, QTabWidget::TabPosition position)
{
    auto *tabs = named(new QTabWidget, name);
    tabs->setTabPosition(position);
    addItem(tabs, 1);
    return TabsBuilder(tabs);
}

ToolBarBuilder FormBuilder::toolBar(const QString &name)
{
    auto *bar = named(new QFrame, name);
    bar->setProperty("vxToolBar", true); // the registry check compares the icons of one toolbar
    auto *layout = new WrappingRowLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addStretch();
    addItem(bar);
    return ToolBarBuilder(bar, layout);
}

StatusBarBuilder FormBuilder::statusBar(const QString &name)
{
    auto *bar = named(new QStatusBar, name);
    bar->setSizeGripEnabled(false);
    addItem(bar);
    return StatusBarBuilder(bar);
}

void FormBuilder::stretch(int factor)
{
    form_ = nullptr;
    box_->addStretch(factor);
}

void FormBuilder::spacing(int pixels)
{
    form_ = nullptr;
    box_->addSpacing(pixels);
}

FormBuilder TabsBuilder::page(const QString &name, const QString &caption)
{
    auto *page = named(new QWidget, name);
    tabs_->addTab(page, caption);
    return FormBuilder(page);
}

QToolButton *ToolBarBuilder::button(const QString &name, const QString &iconName,
                                    const QString &hint, std::function<void()> onClick)
{
    auto *button = named(new QToolButton(bar_), name);
    const QIcon image = icon(iconName);
    button->setIcon(image);
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    // An icon that says the action alone shows no text (the text still names the button for
    // screen readers and the tooltip gives the caption); otherwise the caption is shown too.
    if (image.isNull())
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else if (iconNeedsCaption(iconName))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    else
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setText(shortHint(hint));
    setHint(button, hint);
    if (onClick)
        vx::onClick(button, std::move(onClick));
    layout_->insertWidget(layout_->count() - 1, button); // before the closing stretch
    return button;
}

void ToolBarBuilder::separator()
{
    auto *line = new QFrame(bar_);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    layout_->insertWidget(layout_->count() - 1, line);
}

QLabel *StatusBarBuilder::panel(const QString &name, int width, const QString &text)
{
    auto *panel = named(new QLabel(text), name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    if (width > 0) {
        // At least the width asked for, and as wide as its text ("Endereço …" is never cut).
        panel->setMinimumWidth(width);
        bar_->addWidget(panel);
    } else {
        bar_->addWidget(panel, 1);
    }
    return panel;
}

} // namespace vx

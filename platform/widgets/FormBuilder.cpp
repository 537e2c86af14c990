#include "platform/widgets/FormBuilder.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/FocusEvents.h"

#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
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

void FormBuilder::addField(const QString &caption, QWidget *control)
{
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

QPushButton *FormBuilder::button(const QString &name, const QString &caption,
                                 std::function<void()> onClick)
{
    auto *button = named(new QPushButton(caption), name);
    if (onClick)
        vx::onClick(button, std::move(onClick));
    addItem(button);
    return button;
}

FormBuilder FormBuilder::group(const QString &name, const QString &title)
{
    auto *group = named(new QGroupBox(title), name);
    addItem(group);
    return FormBuilder(group);
}

FormBuilder FormBuilder::row()
{
    form_ = nullptr;
    auto *line = new QHBoxLayout;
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
    auto *layout = new QHBoxLayout(bar);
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
    button->setIcon(icon(iconName));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The text is not painted (icon only) but names the button for screen readers.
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
        panel->setFixedWidth(width);
        bar_->addWidget(panel);
    } else {
        bar_->addWidget(panel, 1);
    }
    return panel;
}

} // namespace vx

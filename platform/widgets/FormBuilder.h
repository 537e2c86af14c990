#pragma once
// Forms are written in code with this helper: rows of caption + control, group boxes, tab
// pages, toolbars and status bars. Every control gets its component name as objectName
// (tests find it by that name); a caption label is its control's buddy, so the control's
// accessible name is what the user reads; a control without a label gets an accessible name.
//
//   vx::FormBuilder form(this);
//   auto bar = form.toolBar("Too_padrao");
//   btnIncluir = bar.button("btnIncluir", "incluir", "Incluir|Inclui Registro <CTRL+I>",
//                           [this] { btnIncluirClick(); });
//   auto pages = form.tabs("pcPadrao", QTabWidget::South);
//   auto page = pages.page("tbsFormulario", "Formulário");
//   edtCodigo = page.field<QLineEdit>("Código", "edtCodigo");

#include <QBoxLayout>
#include <QIcon>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace vx {

// Gives an object its component name and returns it.
template <class T>
T *named(T *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}

// The "short|long" hint form: the part before the bar is the tooltip, the part after it the
// status tip; a hint without a bar is both.
QString shortHint(const QString &hint);
QString longHint(const QString &hint);
void setHint(QWidget *widget, const QString &hint);
// The caption label laid out for a control (the label whose buddy it is); nullptr when none.
QLabel *captionLabel(const QWidget *control);

// Runs handler on each click of button, guarded: an exception is shown as an error message
// right there, without unwinding through Qt's own code (the builder's buttons use this).
void onClick(QAbstractButton *button, std::function<void()> handler);
// Runs handler, guarded, each time the control loses the focus (the user leaves it).
void onExit(QWidget *control, std::function<void()> handler);

class TabsBuilder;
class ToolBarBuilder;
class StatusBarBuilder;

class FormBuilder {
public:
    // Lays out inside container; a container without a layout gets a vertical one.
    explicit FormBuilder(QWidget *container);

    QWidget *container() const { return container_; }

    // A caption and its control side by side (in a two-column form when stacked, in line
    // when inside row()). The control is created as W when none is given.
    template <class W>
    W *field(const QString &caption, const QString &name, W *control = nullptr)
    {
        if (!control)
            control = new W;
        addField(caption, named(control, name));
        return control;
    }

    // A control without a caption; accessibleName (its caption or hint) lets screen readers
    // and tests name it.
    template <class W>
    W *add(const QString &name, W *control = nullptr, const QString &accessibleName = {})
    {
        if (!control)
            control = new W;
        addControl(named(control, name), accessibleName);
        return control;
    }

    QLabel *label(const QString &name, const QString &text);
    // A captioned text the window fills (a description read beside a code); with characters,
    // at least as wide as that many "X".
    QLineEdit *readOnlyText(const QString &name, const QString &caption, int characters = 0);
    QPushButton *button(const QString &name, const QString &caption,
                        std::function<void()> onClick = {});
    // The "..." button beside a code that opens its search; the hint is its tooltip and name.
    QToolButton *searchButton(const QString &name, const QString &hint, std::function<void()> onClick);

    // Builders for what goes inside a group box, a horizontal line or tab pages.
    FormBuilder group(const QString &name, const QString &title);
    // A frameless scroll area taking the rest of the container: its content grows the window
    // as far as the screen allows and scrolls beyond that, so a tall form never pushes the
    // window's toolbar or buttons off the screen.
    FormBuilder scrolled(const QString &name);
    FormBuilder row();
    TabsBuilder tabs(const QString &name, QTabWidget::TabPosition position = QTabWidget::North);
    ToolBarBuilder toolBar(const QString &name);
    StatusBarBuilder statusBar(const QString &name);

    void stretch(int factor = 1);
    void spacing(int pixels);

private:
    FormBuilder(QWidget *container, QBoxLayout *box);
    void addField(const QString &caption, QWidget *control);
    void addControl(QWidget *control, const QString &accessibleName);
    void addItem(QWidget *widget, int stretch = 0);

    QWidget *container_;
    QBoxLayout *box_;
    QFormLayout *form_ = nullptr; // the form that consecutive field() calls share
};

class TabsBuilder {
public:
    TabsBuilder(QTabWidget *tabs) : tabs_(tabs) {}
    // A page named name with the given tab caption; returns the builder of its content.
    FormBuilder page(const QString &name, const QString &caption);
    QTabWidget *widget() const { return tabs_; }

private:
    QTabWidget *tabs_;
};

// A row of icon buttons along the top of a window. Buttons are plain QToolButtons, so
// setEnabled and setVisible act on them directly.
class ToolBarBuilder {
public:
    ToolBarBuilder(QWidget *bar, QHBoxLayout *layout) : bar_(bar), layout_(layout) {}
    QToolButton *button(const QString &name, const QString &iconName, const QString &hint,
                        std::function<void()> onClick = {});
    void separator();
    QWidget *widget() const { return bar_; }

private:
    QWidget *bar_;
    QHBoxLayout *layout_;
};

class StatusBarBuilder {
public:
    StatusBarBuilder(QStatusBar *bar) : bar_(bar) {}
    // A panel at least the given width and as wide as its text (0: takes the remaining width).
    QLabel *panel(const QString &name, int width, const QString &text = {});
    QStatusBar *widget() const { return bar_; }

private:
    QStatusBar *bar_;
};

// The client's images (Icons.cpp): the icon of an action name ("incluir", "filtrar",
// "saldo_movimento", …) from the one action → theme icon table, bundled with the build; a null
// icon for a name the table does not hold. iconNeedsCaption: the image alone does not say the
// action (or there is none), so a button shows its caption beside it.
QIcon icon(const QString &name);
bool iconNeedsCaption(const QString &name);
QString themeIconName(const QString &name);
QStringList iconNames();
// The action name a push button's caption stands for ("&Filtrar" -> "filtrar"), empty when the
// table has no icon for it.
QString captionAction(const QString &caption);

} // namespace vx

/*
 * Runs callbacks on focus changes and on Enter through event filters, each a child of the control
 * it watches and deleted with it. When such a control gains focus, noteParents records the dynamic
 * type of its ancestors up to the window; parentsWhole later compares those records with the
 * present types, and on a mismatch the event goes to the control alone. Focus callbacks follow the
 * control's own handling, while an Enter callback replaces it.
 */
#include "platform/widgets/FocusEvents.h"

#include "platform/widgets/Application.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <typeinfo>

namespace vx {

namespace {

// Kept by a widget a focused control lies in: the widget's complete type when last noted.
// A child of the widget, so it goes with it.
class CompleteType final : public QObject {
public:
    CompleteType(QWidget *widget) : QObject(widget), type(&typeid(*widget)) {}
    const std::type_info *type;
};

// (Not findChild: without Q_OBJECT of its own, qobject_cast would take any child for one.)
CompleteType *completeTypeOf(const QWidget *widget)
{
    for (QObject *child : widget->children())
        if (auto *noted = dynamic_cast<CompleteType *>(child))
            return noted;
    return nullptr;
}

} // namespace

void noteParents(const QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        // An existing note is refreshed, so each ancestor keeps one note holding its type at the
        // latest focus.
        if (CompleteType *noted = completeTypeOf(w))
            noted->type = &typeid(*w);
        else
            new CompleteType(w);
        if (w->isWindow())
            break;
    }
}

bool parentsWhole(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        // While ~QDialog runs, typeid yields QDialog rather than the noted derived class, so the
        // two differ. An ancestor without a note counts as whole.
        if (const CompleteType *noted = completeTypeOf(w); noted && typeid(*w) != *noted->type)
            return false;
        if (w->isWindow())
            break;
    }
    return true;
}

namespace {

class FocusHandler : public QObject {
public:
    FocusHandler(QWidget *widget, QEvent::Type type, std::function<void()> handler)
        : QObject(widget), type_(type), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Done whatever type_ is, so a focus-out handler has notes to compare when the focus
        // leaves.
        if (event->type() == QEvent::FocusIn && watched == parent())
            noteParents(static_cast<QWidget *>(watched));
        if (event->type() != type_ || watched != parent() || !parentsWhole(static_cast<QWidget *>(watched)))
            return QObject::eventFilter(watched, event);
        // The control first (QObject::event is public; the widget's override runs).
        static_cast<QObject *>(watched)->event(event);
        guarded(handler_);
        // The control has already had the event above; returning false would deliver it a second
        // time.
        return true;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

void onFocusIn(QWidget *widget, std::function<void()> handler)
{
    new FocusHandler(widget, QEvent::FocusIn, std::move(handler));
}

void onFocusOut(QWidget *widget, std::function<void()> handler)
{
    new FocusHandler(widget, QEvent::FocusOut, std::move(handler));
}

namespace {

class EnterKeyHandler final : public QObject {
public:
    EnterKeyHandler(QWidget *widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched == parent()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Qt reports the main key as Key_Return and the keypad's as Key_Enter.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                guarded(handler_);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

} // namespace

void onEnterKey(QWidget *widget, std::function<void()> handler)
{
    new EnterKeyHandler(widget, std::move(handler));
}

} // namespace vx

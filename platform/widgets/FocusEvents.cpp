#include "platform/widgets/FocusEvents.h"

#include "platform/widgets/Application.h"

#include <QEvent>
#include <QWidget>

namespace vx {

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
        if (event->type() != type_ || watched != parent())
            return QObject::eventFilter(watched, event);
        // The control first (QObject::event is public; the widget's override runs).
        static_cast<QObject *>(watched)->event(event);
        guarded(handler_);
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

} // namespace vx

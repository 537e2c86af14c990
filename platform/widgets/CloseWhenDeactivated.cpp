#include "platform/widgets/CloseWhenDeactivated.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace vx {

CloseWhenDeactivated::CloseWhenDeactivated(QDialog *dialog, std::function<bool()> enabled)
    : QObject(dialog), dialog_(dialog), enabled_(std::move(enabled))
{
    dialog_->installEventFilter(this);
}

bool CloseWhenDeactivated::ownedBy(const QWidget *window, const QDialog *dialog)
{
    for (const QWidget *w = window; w; w = w->parentWidget())
        if (w == dialog)
            return true;
    return false;
}

bool CloseWhenDeactivated::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dialog_ && event->type() == QEvent::WindowDeactivate) {
        // The window taking the activation is usually known by now; else once it has settled.
        if (QApplication::activeWindow())
            check();
        else
            QTimer::singleShot(0, this, [this] { check(); });
    }
    return QObject::eventFilter(watched, event);
}

void CloseWhenDeactivated::check()
{
    if (!dialog_->isVisible() || dialog_->isActiveWindow() || (enabled_ && !enabled_()))
        return;
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return; // another program took the focus
    // A window of the dialog's own (the dialog itself still being the modal one does not count).
    for (const QWidget *w : {active, QApplication::activeModalWidget()})
        if (w && w != dialog_ && ownedBy(w, dialog_))
            return;
    dialog_->reject();
}

} // namespace vx

/*
 * Runs a window modally, through the installed hook if there is one and otherwise through a real
 * event loop. A QDialog uses its own exec, while another widget gets a local loop that its hide,
 * close or destruction ends.
 */
#include "platform/widgets/Modal.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace vx {

namespace {

// Holds the one hook shared by both showModal overloads; it starts empty.
ModalHook &currentHook()
{
    static ModalHook hook;
    return hook;
}

// Ends the local loop when the window is hidden, closed or destroyed.
class LoopQuitter final : public QObject {
public:
    explicit LoopQuitter(QEventLoop &loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &loop_;
};

int runWindowModally(QWidget &window)
{
    // The window may be deleted while the loop runs; the guard is then null and the window is left
    // alone.
    QPointer<QWidget> guard(&window);
    const Qt::WindowModality previous = window.windowModality();
    // Set before show(), since a change of modality has no effect on a visible window.
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    LoopQuitter quitter(loop);
    window.installEventFilter(&quitter);
    QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window.show();
    loop.exec(QEventLoop::DialogExec);
    if (guard) {
        guard->removeEventFilter(&quitter);
        guard->setWindowModality(previous);
    }
    return 0;
}

} // namespace

int showModal(QDialog &dialog)
{
    if (currentHook())
        return currentHook()(dialog);
    return dialog.exec();
}

int showModal(QWidget &window)
{
    // A dialog passed as a plain widget still returns its own result code instead of 0.
    if (auto *dialog = qobject_cast<QDialog *>(&window))
        return showModal(*dialog);
    if (currentHook())
        return currentHook()(window);
    return runWindowModally(window);
}

ModalHook setModalHook(ModalHook hook)
{
    ModalHook previous = std::move(currentHook());
    currentHook() = std::move(hook);
    return previous;
}

void reactivateLater(QWidget &window)
{
    // With the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [w = &window] {
        if (w->isVisible() && !w->isActiveWindow())
            w->activateWindow();
    });
}

} // namespace vx

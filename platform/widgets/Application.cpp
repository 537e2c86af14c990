#include "platform/widgets/Application.h"

#include "platform/widgets/ReadOnlyLook.h"
#include "platform/widgets/WindowFit.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/Dialogs.h"

#include <QWidget>

#include <utility>

namespace vx {

namespace {

std::function<void(const QString &)> &lastResortObserver()
{
    static std::function<void(const QString &)> observer;
    return observer;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

std::function<void(const QString &)> Application::setLastResortObserver(std::function<void(const QString &)> observer)
{
    return std::exchange(lastResortObserver(), std::move(observer));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // A window opens inside the screen with its title whole, once, when first shown.
    if (event->type() == QEvent::Show && receiver->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(receiver);
        if (widget->isWindow() && (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Window)
            && !widget->property("vxFitted").toBool()) {
            widget->setProperty("vxFitted", true);
            fitToScreen(widget);
        }
    }
    QString failure;
    try {
        const bool result = QApplication::notify(receiver, event);
        // Content that grows after the window was first fitted (a dataset opened, a text widened
        // an edit, a toolbar grew) may need more room.
        if (event->type() == QEvent::LayoutRequest && receiver->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(receiver);
            if (widget->isWindow() && widget->isVisible() && widget->property("vxFitted").toBool())
                growToContent(widget);
        }
        if (event->type() == QEvent::ReadOnlyChange && receiver->isWidgetType())
            applyReadOnlyLook(static_cast<QWidget *>(receiver));
        return result;
    } catch (...) {
        failure = currentExceptionText();
    }
    if (lastResortObserver())
        lastResortObserver()(failure);
    // Shown after the handler is left, so the message box's own loop runs outside it.
    error(failure);
    return true;
}

QString exceptionText(const std::exception &exception)
{
    if (const auto *connection = dynamic_cast<const ConnectionError *>(&exception))
        return connection->message();
    return QString::fromUtf8(exception.what());
}

QString currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception &exception) {
        return exceptionText(exception);
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

bool guarded(const std::function<void()> &action)
{
    QString failure;
    try {
        action();
        return true;
    } catch (...) {
        failure = currentExceptionText();
    }
    error(failure);
    return false;
}

} // namespace vx

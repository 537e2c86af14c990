#include "platform/widgets/Application.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/Dialogs.h"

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
    QString failure;
    try {
        return QApplication::notify(receiver, event);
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

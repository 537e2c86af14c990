// main() of every window test executable: a vx::Application on the offscreen platform, timers
// that fire only by hand, and hooks under which any message box or modal window that no
// script expects fails the test.

#include "platform/system/Timer.h"
#include "platform/widgets/Application.h"
#include "tests/support/Messages.h"
#include "tests/support/Modals.h"

#include <gtest/gtest.h>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform warns on every window shown that it ignores size hints; that
// noise would hide the warnings that matter.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (qtHandler)
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(quietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    vx::Application app(argc, argv);
    vx::Timer::setManualMode(true);
    // A handler that can fail catches and shows its own exception; reaching notify is a fault.
    vx::Application::setLastResortObserver([](const QString &text) {
        ADD_FAILURE() << "An exception left an event handler: " << text.toStdString();
    });
    vx::test::installStrictDialogs();
    vx::test::installStrictModals();
    return RUN_ALL_TESTS();
}

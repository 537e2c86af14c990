// main() of every window test executable: a vx::Application on the offscreen platform, timers
// that fire only by hand, and hooks under which any message box or modal window that no
// script expects, any caller fault, and a property an opener sets on a window opened by name
// that the window does not take, fails the test.

#include "platform/system/Timer.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/Messages.h"
#include "tests/support/Modals.h"

#include <QFile>
#include <QTemporaryDir>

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
    // Windows open on a 1280x800 screen, the smallest the client is laid out for (the
    // offscreen platform's own screen is 800x600).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        static QTemporaryDir screenDir;
        const QString config = screenDir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (screenDir.isValid() && file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "Tela", "x": 0, "y": 0, "width": 1280, "height": 800,)"
                       R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    qtHandler = qInstallMessageHandler(quietHandler);
    ::testing::InitGoogleTest(&argc, argv);
    vx::Application app(argc, argv);
    vx::Timer::setManualMode(true);
    // A handler that can fail catches and shows its own exception; reaching notify is a fault.
    vx::Application::setLastResortObserver([](const QString &text) {
        ADD_FAILURE() << "An exception left an event handler: " << text.toStdString();
    });
    vx::test::installStrictDialogs();
    vx::test::installStrictCallerFaults();
    vx::test::installStrictModals();
    vx::WindowRegistry::setUntakenPropertiesHook([](const QString &window, const QByteArrayList &untaken) {
        for (const QByteArray &property : untaken)
            ADD_FAILURE() << "The opener of " << window.toStdString() << " set the property " << property.toStdString()
                          << ", which the window does not take";
    });
    return RUN_ALL_TESTS();
}

// Vandrelux: the desktop client's program entry.

#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/files/VersionStamp.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"

VX_VERSION_STAMP(VX_VERSION);

void registerAreaWindows_vx_shell();

int main(int argc, char **argv)
{
    vx::Application app(argc, argv);
    const QString title = QStringLiteral("Sistema Vandrelux");
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QApplication::setApplicationVersion(QStringLiteral(VX_VERSION));
    vx::setApplicationTitle(title);

    // Every area's windows into the registry the menu opens them through.
    registerAreaWindows_vx_shell();

    // The main window, then the wait window; the toolbar images are drawn on demand.
    std::unique_ptr<TfrmMain> main;
    try {
        main = std::make_unique<TfrmMain>();
    } catch (const std::exception &e) {
        // A missing settings file: its message, then the end, before any server call.
        vx::error(QString::fromUtf8(e.what()));
        return 1;
    }
    createShowMessageWindow();
    main->show();
    const int result = app.exec();
    destroyShowMessageWindow();
    return result;
}

// Vandrelux_Atualizador: brings the client executable up to date and starts it. The run
// needs no event loop of its own: the download window's modal loop is the only one.

#include "updater/UVandrelux_Atualizador.h"

#include "platform/files/VersionStamp.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"

VX_VERSION_STAMP(VX_VERSION);

int main(int argc, char **argv)
{
    vx::Application app(argc, argv);
    const QString title = QStringLiteral("Vandrelux_Atualizador");
    QApplication::setApplicationName(title);
    QApplication::setApplicationVersion(QStringLiteral(VX_VERSION));
    vx::setApplicationTitle(title);
    return runUpdater();
}

// Vandrelux: the desktop client. For now it reads the workstation settings, connects to
// the application server and shows the main window's frame; the login sequence and the
// menu join it as they are built.

#include "platform/connection/ProcessTuning.h"
#include "platform/connection/HttpConnection.h"
#include "platform/files/IniFile.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace {

const QString kTitle = QStringLiteral("Sistema Vandrelux");

int refuse(const QString &message)
{
    QMessageBox::critical(nullptr, kTitle, message);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    vx::tuneAllocatorForResultSets();
    QApplication app(argc, argv);
    QApplication::setApplicationName(kTitle);
    QApplication::setApplicationDisplayName(kTitle);

    const QString iniPath = vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini"));
    if (!QFile::exists(iniPath))
        return refuse(QStringLiteral("O arquivo \"%1\" não existe !!!").arg(iniPath));
    const vx::IniFile ini(iniPath);
    const QString host = ini.value(QStringLiteral("SERVIDOR_DATASNAP"), QStringLiteral("Servidor_DataSnap_HostName"));
    const QString port = ini.value(QStringLiteral("SERVIDOR_DATASNAP"), QStringLiteral("Servidor_DataSnap_Port"));
    if (host.isEmpty())
        return refuse(QStringLiteral("Faltam informações na seção SERVIDOR_DATASNAP no arquivo de parâmetros do Sistema!!!"));

    std::unique_ptr<vx::HttpConnection> connection;
    try {
        connection = std::make_unique<vx::HttpConnection>(host, port.isEmpty() ? 211 : port.toInt());
        connection->ping();
        for (const QString &module : vx::serverModules())
            if (!connection->offersModule(module))
                throw vx::ConnectionError(module);
    } catch (const vx::ConnectionError &) {
        return refuse(QStringLiteral("Ocorreram problemas de conexão do SQLConnection com o Servidor DataSnap!!!"));
    }

    QMainWindow main;
    main.setObjectName(QStringLiteral("frmMain"));
    main.setWindowTitle(kTitle);
    main.resize(1024, 700);
    QMenu *menu = main.menuBar()->addMenu(QStringLiteral("&Sistema"));
    menu->addAction(QStringLiteral("Sair"), &main, &QWidget::close);
    main.statusBar()->addWidget(new QLabel(QStringLiteral("Servidor: %1:%2").arg(connection->host()).arg(connection->port())));
    main.show();
    return app.exec();
}

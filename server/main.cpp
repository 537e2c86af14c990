// vandrelux-servidor: the stand-in application server.
//   vandrelux-servidor --database <SQLite file | postgresql://… | "host=… dbname=…"> --port <n>
//                      [--listen <address>] [--create-demo]

#include "server/commands/Commands.h"
#include "server/core/HttpServer.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>

using namespace vx::server;

namespace {
HttpServer *g_server = nullptr;
void onSignal(int) { if (g_server) g_server->stop(); }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vandrelux-servidor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VX_VERSION));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Servidor de aplicação do Sistema Vandrelux."));
    cli.addHelpOption();
    cli.addVersionOption();
    QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Arquivo SQLite, ou conexão PostgreSQL (postgresql://… ou \"host=… dbname=…\")."), QStringLiteral("banco"));
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Porta TCP (0 escolhe uma livre)."), QStringLiteral("porta"), QStringLiteral("211"));
    QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Endereço de escuta."), QStringLiteral("endereco"), QStringLiteral("127.0.0.1"));
    QCommandLineOption demo(QStringLiteral("create-demo"), QStringLiteral("Preenche um banco vazio com os dados de demonstração."));
    QCommandLineOption portFile(QStringLiteral("port-file"), QStringLiteral("Grava a porta em uso neste arquivo."), QStringLiteral("arquivo"));
    cli.addOptions({database, port, listen, demo, portFile});
    cli.process(app);

    QTextStream err(stderr);
    QTextStream out(stdout);
    if (!cli.isSet(database)) {
        err << "Informe --database.\n";
        return 2;
    }
    try {
        const QString db = cli.value(database);
        ServerCore core(isPostgresConnectionString(db) ? openPostgres(db) : openSqlite(db));
        core.ensureSchema();
        registerAllCommands(core);
        if (cli.isSet(demo)) {
            const DemoResult r = createDemo(core, qEnvironmentVariable("VANDRELUX_DEMO_PASSWORD"), QStringLiteral(VX_VERSION));
            if (r.created && !r.password.isEmpty())
                out << "Usuário de demonstração: " << r.user << "  senha: " << r.password << "\n";
            out.flush();
        }
        HttpServer http(core);
        const int bound = http.bind(cli.value(listen), cli.value(port).toInt());
        out << "Servidor Vandrelux escutando em " << cli.value(listen) << ":" << bound << "\n";
        out.flush();
        if (cli.isSet(portFile)) {
            QFile f(cli.value(portFile));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(QByteArray::number(bound));
        }
        g_server = &http;
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        http.listen();
        g_server = nullptr;
    } catch (const std::exception &e) {
        err << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    return 0;
}

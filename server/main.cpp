// vandrelux-servidor: the stand-in application server.
//   vandrelux-servidor --database <SQLite file | postgresql://… | "host=… dbname=…"> --port <n>
//                      [--listen <address>] [--create-demo] [--max-body-mb <n>] [--statement-timeout <s>]
//                      [--connections <n>] [--workers <n>] [--request-timeout <s>] [--max-connections <n>]
//                      [--max-connections-per-address <n>] [--session-requests <n>] [--user-requests <n>]
//                      [--header-timeout <s>] [--tls-cert <pem> --tls-key <pem>]
//   vandrelux-servidor --database <…> --publish-client <file> --version <v>   (or --publish-updater)
//   vandrelux-servidor --database <…> --processar-nfe   (one pass of the NF-e service, then ends)
//   [--demo-sensores]: the demo company's machine sensors write one reading a minute

#include "server/access/Publish.h"
#include "server/commands/Commands.h"
#include "server/commands/NFe_Servico.h"
#include "server/core/HttpServer.h"
#include "server/core/Interruption.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"
#include "server/demo/Producao_Acompanhamento_Demo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <sys/resource.h>
#include <thread>

using namespace vx::server;

// tcmalloc's C interface, when the program is linked with it (not in the sanitizer build).
extern "C" int MallocExtension_SetNumericProperty(const char *property, size_t value) __attribute__((weak));

namespace {

// With a few hundred worker threads, tcmalloc's default thread caches (32 MB shared by all)
// are too small for a result set each: the threads keep handing memory back to the central
// lists and taking it again under their locks, which was the server's largest cost under load.
void Ampliar_Caches_de_Memoria()
{
    constexpr size_t kCachesDosThreads = size_t(256) << 20;
    if (MallocExtension_SetNumericProperty)
        MallocExtension_SetNumericProperty("tcmalloc.max_total_thread_cache_bytes", kCachesDosThreads);
}

// Every client connection is a file descriptor: the ones served, the ones waiting without a
// session and the refused logins waiting out their delay together pass the 1,024 a process
// gets by default, so the soft limit is raised to the hard one.
void Ampliar_Limite_de_Conexoes()
{
    rlimit limite{};
    if (getrlimit(RLIMIT_NOFILE, &limite) == 0 && limite.rlim_cur < limite.rlim_max) {
        limite.rlim_cur = limite.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limite);
    }
}

// SIGTERM and SIGINT are taken by one thread of their own (blocked everywhere else): it stops
// every running statement and the HTTP server, which then finishes the requests in hand and
// ends; nothing runs inside a signal handler.
class SignalStop {
public:
    SignalStop()
    {
        sigemptyset(&set_);
        sigaddset(&set_, SIGTERM);
        sigaddset(&set_, SIGINT);
        pthread_sigmask(SIG_BLOCK, &set_, nullptr);
    }
    ~SignalStop()
    {
        done_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    void watch(HttpServer &http)
    {
        thread_ = std::thread([this, &http] {
            const timespec slice{0, 100 * 1000 * 1000};
            while (!done_) {
                if (sigtimedwait(&set_, nullptr, &slice) > 0) {
                    requestShutdown();
                    // Until the serving loop has ended (it may not have started yet).
                    while (!done_) {
                        http.stop();
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                }
            }
        });
    }
    void finished() { done_ = true; }

private:
    sigset_t set_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

int positive(const QString &text, int fallback)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    SignalStop stopOnSignal; // before any thread starts, so that every thread inherits the mask
    Ampliar_Caches_de_Memoria();
    Ampliar_Limite_de_Conexoes();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vandrelux-servidor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VX_VERSION));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Servidor de aplicação do Sistema Vandrelux."));
    cli.addHelpOption();
    QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Arquivo SQLite, ou conexão PostgreSQL (postgresql://… ou \"host=… dbname=…\")."), QStringLiteral("banco"));
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Porta TCP (0 escolhe uma livre)."), QStringLiteral("porta"), QStringLiteral("211"));
    QCommandLineOption listen(QStringLiteral("listen"), QStringLiteral("Endereço de escuta."), QStringLiteral("endereco"), QStringLiteral("127.0.0.1"));
    QCommandLineOption demo(QStringLiteral("create-demo"), QStringLiteral("Preenche um banco vazio com os dados de demonstração."));
    QCommandLineOption portFile(QStringLiteral("port-file"), QStringLiteral("Grava a porta em uso neste arquivo."), QStringLiteral("arquivo"));
    QCommandLineOption tlsCert(QStringLiteral("tls-cert"), QStringLiteral("Certificado TLS (PEM): o servidor atende só HTTPS."), QStringLiteral("arquivo"));
    QCommandLineOption tlsKey(QStringLiteral("tls-key"), QStringLiteral("Chave privada do certificado TLS (PEM)."), QStringLiteral("arquivo"));
    QCommandLineOption publishClient(QStringLiteral("publish-client"), QStringLiteral("Publica o executável do sistema (resumo SHA-256 e versão) e termina."), QStringLiteral("arquivo"));
    QCommandLineOption publishUpdater(QStringLiteral("publish-updater"), QStringLiteral("Publica o executável do atualizador (resumo SHA-256 e versão) e termina."), QStringLiteral("arquivo"));
    QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Versão do executável publicado."), QStringLiteral("versao"));
    QCommandLineOption maxBody(QStringLiteral("max-body-mb"), QStringLiteral("Maior pedido aceito, em MB (padrão 8; mais para importações grandes)."), QStringLiteral("mb"), QStringLiteral("8"));
    QCommandLineOption statementTimeout(QStringLiteral("statement-timeout"), QStringLiteral("Tempo limite de cada comando SQL, em segundos (padrão 60)."), QStringLiteral("segundos"), QStringLiteral("60"));
    QCommandLineOption connections(QStringLiteral("connections"), QStringLiteral("Conexões ao banco atendendo pedidos ao mesmo tempo (padrão 16)."), QStringLiteral("n"), QStringLiteral("16"));
    QCommandLineOption workers(QStringLiteral("workers"), QStringLiteral("Pedidos de clientes atendidos ao mesmo tempo (padrão 256)."), QStringLiteral("n"), QStringLiteral("256"));
    QCommandLineOption requestTimeout(QStringLiteral("request-timeout"), QStringLiteral("Tempo para um pedido chegar inteiro (cabeçalhos e corpo), em segundos (padrão 30)."), QStringLiteral("segundos"), QStringLiteral("30"));
    QCommandLineOption headerTimeout(QStringLiteral("header-timeout"), QStringLiteral("Tempo para a linha e os cabeçalhos de um pedido chegarem, em segundos (padrão 5)."), QStringLiteral("segundos"), QStringLiteral("5"));
    QCommandLineOption maxConnections(QStringLiteral("max-connections"), QStringLiteral("Conexões de clientes esperando seu pedido ou sendo atendidas; na falta de vaga, a que espera há mais tempo sem mandar um pedido inteiro dá lugar à nova, ou a nova é recusada (padrão 256)."), QStringLiteral("n"), QStringLiteral("256"));
    QCommandLineOption maxPerAddress(QStringLiteral("max-connections-per-address"), QStringLiteral("Conexões abertas de um mesmo endereço; as demais são recusadas na hora (padrão 64)."), QStringLiteral("n"), QStringLiteral("64"));
    QCommandLineOption sessionRequests(QStringLiteral("session-requests"), QStringLiteral("Pedidos de uma mesma sessão em andamento ao mesmo tempo; os demais são recusados na hora (padrão 4)."), QStringLiteral("n"), QStringLiteral("4"));
    QCommandLineOption userRequests(QStringLiteral("user-requests"), QStringLiteral("Pedidos de um mesmo usuário em andamento ao mesmo tempo, somadas as suas sessões; os demais são recusados na hora (padrão: metade de --connections)."), QStringLiteral("n"));
    QCommandLineOption processarNFe(QStringLiteral("processar-nfe"), QStringLiteral("Faz uma passagem do serviço de NF-e e termina."));
    QCommandLineOption intervaloNFe(QStringLiteral("nfe-intervalo"), QStringLiteral("Segundos entre as passagens do serviço de NF-e (padrão 5; 0 desliga)."),
                                    QStringLiteral("segundos"), QStringLiteral("5"));
    QCommandLineOption sensoresDemo(QStringLiteral("demo-sensores"),
                                    QStringLiteral("Grava uma leitura por minuto dos sensores da empresa de demonstração."));
    cli.addOptions({database, port, listen, demo, portFile, maxBody, statementTimeout, connections, workers, requestTimeout,
                    headerTimeout, maxConnections, maxPerAddress, sessionRequests, userRequests, tlsCert, tlsKey,
                    publishClient, publishUpdater, version, processarNFe, intervaloNFe, sensoresDemo});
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
        core.setStatementTimeLimit(std::chrono::seconds(positive(cli.value(statementTimeout), 60)));
        core.setConnectionLimit(positive(cli.value(connections), 16));
        core.setSessionRequestLimit(positive(cli.value(sessionRequests), 4));
        if (cli.isSet(userRequests))
            core.setUserRequestLimit(positive(cli.value(userRequests), core.userRequestLimit()));
        core.ensureSchema();
        registerAllCommands(core);
        if (cli.isSet(publishClient) || cli.isSet(publishUpdater)) {
            const bool client = cli.isSet(publishClient);
            const QString digest = publishRelease(core, client ? Release::Client : Release::Updater,
                                                  cli.value(client ? publishClient : publishUpdater), cli.value(version));
            out << (client ? "Sistema" : "Atualizador") << " publicado: versão " << cli.value(version).trimmed()
                << ", SHA-256 " << digest << "\n";
            return 0;
        }
        if (cli.isSet(tlsCert) != cli.isSet(tlsKey)) {
            err << "Informe --tls-cert e --tls-key juntos.\n";
            return 2;
        }
        if (cli.isSet(demo)) {
            const DemoResult r = createDemo(core, qEnvironmentVariable("VANDRELUX_DEMO_PASSWORD"), QStringLiteral(VX_VERSION));
            if (r.created && !r.password.isEmpty())
                out << "Usuário de demonstração: " << r.user << "  senha: " << r.password << "\n";
            out.flush();
        }
        if (cli.isSet(processarNFe)) {
            const NFe_Resultado_Passo p = Processar_NFe(core, QDateTime::currentDateTime());
            out << "NF-e: " << p.autorizadas << " autorizada(s), " << p.rejeitadas << " rejeitada(s), " << p.denegadas
                << " denegada(s), " << p.em_contingencia << " em contingência; inutilizações: " << p.inutilizacoes_homologadas
                << " homologada(s), " << p.inutilizacoes_rejeitadas << " rejeitada(s)\n";
            return 0;
        }
        HttpLimits limits;
        limits.maxBodyBytes = qint64(positive(cli.value(maxBody), 8)) << 20;
        limits.workers = positive(cli.value(workers), limits.workers);
        limits.requestTimeoutSeconds = positive(cli.value(requestTimeout), limits.requestTimeoutSeconds);
        limits.headerTimeoutSeconds = positive(cli.value(headerTimeout), limits.headerTimeoutSeconds);
        limits.maxConnections = positive(cli.value(maxConnections), limits.maxConnections);
        limits.maxConnectionsPerAddress = positive(cli.value(maxPerAddress), limits.maxConnectionsPerAddress);
        HttpServer http(core, limits, cli.value(tlsCert), cli.value(tlsKey));
        const int bound = http.bind(cli.value(listen), cli.value(port).toInt());
        // Credentials and data cross the network in the clear without TLS.
        const QString address = cli.value(listen).trimmed();
        const bool loopback = address.startsWith(QLatin1String("127.")) || address == QLatin1String("::1")
                              || address.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
        if (!cli.isSet(tlsCert) && !loopback)
            err << "Aviso: escutando em " << cli.value(listen)
                << " sem TLS; senhas, credenciais e dados trafegam sem criptografia na rede. Use --tls-cert e --tls-key.\n";
        err.flush();
        out << "Servidor Vandrelux escutando em " << cli.value(listen) << ":" << bound << "\n";
        out.flush();
        if (cli.isSet(portFile)) {
            QFile f(cli.value(portFile));
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(QByteArray::number(bound));
        }
        stopOnSignal.watch(http);
        // The NF-e service's passes, on a thread of their own until the server stops.
        const int intervalo = cli.value(intervaloNFe).toInt();
        std::atomic<bool> servindo{true};
        std::thread servicoNFe;
        if (intervalo > 0)
            servicoNFe = std::thread([&] {
                while (servindo && !shutdownRequested()) {
                    try {
                        Processar_NFe(core, QDateTime::currentDateTime());
                    } catch (const std::exception &e) {
                        qWarning("Serviço de NF-e: %s", e.what());
                    }
                    for (int i = 0; i < intervalo * 10 && servindo && !shutdownRequested(); ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
        // The demo's sensors: a reading a minute, so that the follow-up panel changes while watched.
        std::thread sensores;
        if (cli.isSet(sensoresDemo))
            sensores = std::thread([&] {
                while (servindo && !shutdownRequested()) {
                    try {
                        Gravar_Leitura_Sensores_Demo(core, QDateTime::currentDateTime());
                    } catch (const std::exception &e) {
                        qWarning("Sensores de demonstração: %s", e.what());
                    }
                    for (int i = 0; i < 600 && servindo && !shutdownRequested(); ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
        if (!shutdownRequested())
            http.listen();
        servindo = false;
        if (servicoNFe.joinable())
            servicoNFe.join();
        if (sensores.joinable())
            sensores.join();
        stopOnSignal.finished();
    } catch (const std::exception &e) {
        err << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    return 0;
}

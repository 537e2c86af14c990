// Load on the HTTP server: N workstations at once, each with its own reused libcurl handle,
// sending a mix of provider opens, applies, generic selects and workstation log events for a
// bounded time against a server process on loopback (a fresh SQLite file, or a database of a
// throw-away PostgreSQL cluster), then requests/s, p50/p99 latency and errors.
//   bench_load [--server <vandrelux-servidor>] [--seconds 30] [--clients 50,200]
//              [--backends sqlite,postgresql] [--server-args "<extra arguments>"]
// Any failed or refused request is an error; the program then ends with status 1.

#include "platform/connection/HttpConnection.h"
#include "tests/support/PgCluster.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace vx;
using Clock = std::chrono::steady_clock;

namespace {

enum class Op { Open, Apply, GenericSelect, LogEvent };

// The mix each workstation cycles through (offset per client): 40 % opens, 20 % applies,
// 25 % generic selects, 15 % log events.
const Op kMix[] = {Op::Open, Op::GenericSelect, Op::Open, Op::Apply, Op::LogEvent, Op::Open, Op::GenericSelect,
                   Op::Open, Op::Apply, Op::GenericSelect, Op::Open, Op::LogEvent, Op::Open, Op::GenericSelect,
                   Op::Apply, Op::Open, Op::GenericSelect, Op::LogEvent, Op::Open, Op::Apply};

// A command the server refused counts as an error like a failed request.
void refusedIf(const QString &reply)
{
    if (reply.contains(QStringLiteral("<mensagem_rejeicao>")))
        throw ConnectionError(reply);
}

void run(HttpConnection &c, Op op, int client, int n)
{
    switch (op) {
    case Op::Open:
        c.open(QStringLiteral("Geral"), QStringLiteral("dspCA_Modulo_Menu_Entidade"),
               QStringLiteral("Select * From CA_Modulo_Menu_Entidade Where ID_Entidade = :pEntidade"),
               {{QStringLiteral("pEntidade"), FieldType::Integer, Value(qint64(1))}});
        break;
    case Op::Apply: {
        ApplyRequest r{QStringLiteral("Geral"), QStringLiteral("dspPG_Serie"), 0, {}};
        DeltaRow d;
        d.action = DeltaAction::Insert;
        d.values = {{QStringLiteral("ID_Empresa"), Value(qint64(1))},
                    {QStringLiteral("Descricao_Serie"), Value(QStringLiteral("Série %1-%2").arg(client).arg(n))},
                    {QStringLiteral("Data_Inicio_Serie"), Value(QStringLiteral("2026-01-02"))}};
        r.delta.push_back(d);
        const ApplyResult a = c.apply(r);
        if (!a.errors.empty())
            throw ConnectionError(a.errors.front().message);
        break;
    }
    case Op::GenericSelect:
        refusedIf(c.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                  QStringLiteral("<select_generico><sentenca_sql>Select Count(*) From PG_Serie Where ID_Empresa = 1"
                                                 "</sentenca_sql></select_generico>")));
        break;
    case Op::LogEvent:
        refusedIf(c.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                  QStringLiteral("<gravar_log_equipamento><id_equipamento>BANCADA-%1</id_equipamento><id_entidade>1"
                                                 "</id_entidade><descricao_evento>Evento %2</descricao_evento></gravar_log_equipamento>")
                                      .arg(QString::number(client), QString::number(n))));
        break;
    }
}

// Every client is a logged-in workstation: the demo user (granted every menu item of the
// demo's first company, the series register among them), with the password the server was
// started with, working in that company as the main window's company choice sets it.
const QString BenchPassword = QStringLiteral("bancada-de-carga");
const qint64 BenchCompany = 1;

QString element(const QString &xml, const QString &name)
{
    const QString open = QLatin1Char('<') + name + QLatin1Char('>');
    const qsizetype at = xml.indexOf(open);
    if (at < 0)
        return {};
    const qsizetype from = at + open.size();
    return xml.mid(from, xml.indexOf(QLatin1Char('<'), from) - from);
}

// Logs in and chooses company 1, as a workstation does before its first request.
void logIn(HttpConnection &c)
{
    const QString access = c.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                           QStringLiteral("<verificar_acesso><login>demo</login><senha>%1</senha></verificar_acesso>").arg(BenchPassword));
    const QString credential = element(access, QStringLiteral("senha_entidade"));
    const QString entidade = element(access, QStringLiteral("id_entidade"));
    if (credential.isEmpty() || entidade.isEmpty())
        throw ConnectionError(QStringLiteral("o login do usuário demo foi recusado"));
    c.setSessionCredential(credential);
    const QString menu = c.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                         QStringLiteral("<select_menu><empresa>%1</empresa><entidade>%2</entidade></select_menu>")
                                             .arg(QString::number(BenchCompany), entidade));
    if (!menu.contains(QStringLiteral("PG_Cadastro_Series_NF")))
        throw ConnectionError(QStringLiteral("o usuário demo não tem o cadastro de séries na empresa %1").arg(BenchCompany));
}

struct Figures {
    double seconds = 0;
    std::vector<double> latenciesMs;
    qint64 errors = 0;
    QString firstError;
};

Figures load(int port, int clients, int seconds)
{
    Figures f;
    std::mutex m;
    // Every workstation logs in first (a slow password check each); the measured mix starts
    // when all are in, so the figures are the steady load, not the morning's logins.
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    Clock::time_point start, end;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&, i] {
            HttpConnection c(QStringLiteral("127.0.0.1"), port);
            std::vector<double> mine;
            qint64 errors = 0;
            QString first;
            bool in = true;
            try {
                logIn(c);
            } catch (const std::exception &e) {
                std::lock_guard lock(m);
                ++f.errors;
                if (f.firstError.isEmpty())
                    f.firstError = QString::fromUtf8(e.what());
                in = false;
            }
            ++ready;
            while (!go)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!in)
                return;
            for (int n = 0; Clock::now() < end; ++n) {
                const Op op = kMix[size_t(n + i) % std::size(kMix)];
                const auto t0 = Clock::now();
                try {
                    run(c, op, i, n);
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                } catch (const std::exception &e) {
                    if (errors++ == 0)
                        first = QString::fromUtf8(e.what());
                }
            }
            std::lock_guard lock(m);
            f.latenciesMs.insert(f.latenciesMs.end(), mine.begin(), mine.end());
            f.errors += errors;
            if (f.firstError.isEmpty())
                f.firstError = first;
        });
    while (ready < clients)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    start = Clock::now();
    end = start + std::chrono::seconds(seconds);
    go = true;
    for (auto &t : threads)
        t.join();
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (f.latenciesMs.empty() && f.errors == 0) {
        f.errors = 1;
        f.firstError = QStringLiteral("nenhum pedido atendido");
    }
    return f;
}

double percentile(std::vector<double> &v, double p)
{
    if (v.empty())
        return 0;
    const size_t k = std::min(v.size() - 1, size_t(p * double(v.size())));
    std::nth_element(v.begin(), v.begin() + qsizetype(k), v.end());
    return v[k];
}

// Median round trip of /ping on one reused handle: what every call of a workstation pays on
// top of the server's work.
double pingRoundTripMs(int port)
{
    HttpConnection c(QStringLiteral("127.0.0.1"), port);
    c.ping();
    std::vector<double> v;
    for (int i = 0; i < 200; ++i) {
        const auto t0 = Clock::now();
        c.ping();
        v.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return percentile(v, 0.5);
}

class ServerProcess {
public:
    bool start(const QString &binary, const QString &database, const QStringList &extra)
    {
        portFile_ = dir_.filePath(QStringLiteral("port"));
        process_.setProgram(binary);
        process_.setArguments(QStringList{QStringLiteral("--database"), database, QStringLiteral("--port"), QStringLiteral("0"),
                                          QStringLiteral("--port-file"), portFile_, QStringLiteral("--create-demo")}
                              + extra);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VANDRELUX_DEMO_PASSWORD"), BenchPassword);
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start();
        if (!process_.waitForStarted(10000))
            return false;
        for (int i = 0; i < 1200 && process_.state() == QProcess::Running; ++i) {
            QFile f(portFile_);
            if (f.open(QIODevice::ReadOnly) && (port_ = f.readAll().toInt()) > 0)
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    int port() const { return port_; }
    ~ServerProcess()
    {
        if (process_.state() == QProcess::Running) {
            process_.terminate();
            if (!process_.waitForFinished(15000))
                process_.kill();
        }
    }

private:
    QTemporaryDir dir_;
    QString portFile_;
    QProcess process_;
    int port_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString server = QStringLiteral(VX_SERVER_BINARY);
    int seconds = 30;
    QStringList clients{QStringLiteral("50"), QStringLiteral("200")};
    QStringList backends{QStringLiteral("sqlite"), QStringLiteral("postgresql")};
    QStringList extra;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--server"))
            server = args[i + 1];
        else if (args[i] == QLatin1String("--seconds"))
            seconds = std::clamp(args[i + 1].toInt(), 1, 600);
        else if (args[i] == QLatin1String("--clients"))
            clients = args[i + 1].split(QLatin1Char(','));
        else if (args[i] == QLatin1String("--backends"))
            backends = args[i + 1].split(QLatin1Char(','));
        else if (args[i] == QLatin1String("--server-args"))
            extra = args[i + 1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    // The simulated workstations all come from one address (loopback) and are one user (demo):
    // the server must let one address open, and one user run, as much as all the workstations.
    // Given later, --server-args win.
    extra = QStringList{QStringLiteral("--max-connections-per-address"), QStringLiteral("256"), QStringLiteral("--user-requests"),
                        QStringLiteral("256")}
            + extra;

    vx::test::PgCluster cluster;
    int databases = 0;
    qint64 allErrors = 0;
    std::printf("%-11s %7s %9s %9s %9s %9s %8s\n", "backend", "clients", "req/s", "p50 ms", "p99 ms", "max ms", "errors");
    for (const QString &backend : backends) {
        for (const QString &n : clients) {
            QTemporaryDir dir;
            QString database = dir.filePath(QStringLiteral("bench.db"));
            if (backend == QLatin1String("postgresql")) {
                if (!cluster.isRunning() && !cluster.start()) {
                    std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(cluster.error()));
                    return 1;
                }
                const QString name = QStringLiteral("vx_load_%1").arg(++databases);
                if (!cluster.createDatabase(name)) {
                    std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(cluster.error()));
                    return 1;
                }
                database = cluster.connectionString(name);
            }
            ServerProcess p;
            if (!p.start(server, database, extra)) {
                std::fprintf(stderr, "o servidor %s não iniciou\n", qPrintable(server));
                return 1;
            }
            Figures f = load(p.port(), n.toInt(), seconds);
            const double rate = double(f.latenciesMs.size()) / f.seconds;
            const double p50 = percentile(f.latenciesMs, 0.5), p99 = percentile(f.latenciesMs, 0.99),
                         slowest = percentile(f.latenciesMs, 1.0);
            std::printf("%-11s %7d %9.0f %9.1f %9.1f %9.1f %8lld", qPrintable(backend), n.toInt(), rate, p50, p99, slowest,
                        static_cast<long long>(f.errors));
            allErrors += f.errors;
            if (f.errors)
                std::printf("  (%s)", qPrintable(f.firstError.left(120)));
            std::printf("\n");
            if (n == clients.first())
                std::printf("%-11s ping round trip on a reused handle: %.2f ms (median of 200)\n", qPrintable(backend),
                            pingRoundTripMs(p.port()));
            std::fflush(stdout);
        }
    }
    if (allErrors > 0) {
        std::fprintf(stderr, "bench_load: %lld pedido(s) com erro\n", static_cast<long long>(allErrors));
        return 1;
    }
    return 0;
}

// The searches a user runs every day, on a database grown to years of work: every select and
// command the windows send when they open or search, written as the client writes them and
// sent through the server as the client sends them (provider open, command), logged in as the
// demo user. For each backend and size: rows, bytes of the reply, median time and the growth
// from the first size to the next.
//   bench_daily [--backends sqlite,postgresql] [--years 1,10] [--repetitions 5] [--filter text]
//               [--cache <folder>] [--time-limit <s>] [--seed <n>] [--postgresql <connection without dbname>]
// SQLite databases are grown once per schema and demo into the cache folder ($VX_BENCH_CACHE, else
// ~/.cache/vandrelux-bench) and reused; PostgreSQL ones are grown in a throw-away cluster at
// every run, or with --postgresql taken as they are from databases vx_daily_<years> that
// bench_grow grew on that server. A query that fails or passes the time limit is printed as such and the program
// ends with status 1.

#include "bench/DailyQueries.h"
#include "bench/Growth.h"
#include "bench/Workstation.h"
#include "platform/connection/WireJson.h"
#include "server/commands/Commands.h"
#include "platform/connection/HttpConnection.h"
#include "platform/dataset/ClientDataSet.h"
#include "server/core/Access.h"
#include "server/core/HttpServer.h"
#include "server/core/InProcessConnection.h"
#include "server/demo/Demo.h"
#include "tests/support/PgCluster.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

using namespace vx;
using Clock = std::chrono::steady_clock;

namespace {

const QString kDemoPassword = QStringLiteral("demonstracao");
// Bumped whenever the generator changes, so that a cached database of the old one is not reused.
constexpr int kGeneratorVersion = 1;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// A request sent as the window sends it, and the reply's rows and wire bytes.
struct Reply {
    qint64 rows = 0, bytes = 0;
};

// A command's XML as the window writes it.
QString commandText(const bench::Request &r)
{
    QDomDocument doc;
    QDomElement e = doc.createElement(r.root);
    doc.appendChild(e);
    for (const auto &[name, value] : r.elements) {
        QDomElement x = doc.createElement(name);
        x.appendChild(doc.createTextNode(value));
        e.appendChild(x);
    }
    return doc.toString(-1);
}

Reply send(AppServerConnection &c, const bench::Request &r)
{
    if (!r.isCommand()) {
        const OpenResult o = c.open(r.module, r.provider, r.sql);
        return {qint64(o.rows.size()), qint64(json::encodeOpenResult(o).size())};
    }
    const QString reply = c.executeMethod(r.method, commandText(r));
    if (reply.contains(QStringLiteral("<mensagem_rejeicao>")))
        throw std::runtime_error("refused: " + reply.left(300).toStdString());
    return {reply.count(QLatin1Char('<') + r.row + QLatin1Char('>')), qint64(json::encodeMethodResult(reply).size())};
}

struct Figure {
    Reply reply;
    double medianMs = 0;
    QString error;
};

// The middle time of a query's repetitions (at least one).
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

Figure measure(AppServerConnection &conn, const bench::Context &ctx, const bench::Query &q, int repetitions)
{
    Figure f;
    std::vector<double> times;
    try {
        for (int i = 0; i < repetitions; ++i) {
            const auto t0 = Clock::now();
            f.reply = send(conn, q.request(ctx));
            times.push_back(msSince(t0));
        }
    } catch (const std::exception &e) {
        f.error = QString::fromUtf8(e.what()).left(100).simplified();
        return f;
    }
    f.medianMs = median(times);
    return f;
}

// An open on everything as a window in packets takes it over HTTP: the time until its first
// packet is at hand, the time until the rest has come, and the most bytes of the reply the
// server held at once (its pieces, measured in process).
struct Streamed {
    double firstMs = 0, allMs = 0;
    qint64 rows = 0, peakBytes = 0;
    QString error;
};

// Runs `work`, which times each repetition until its first part (first) and its last (all), and
// keeps the medians; a failure is kept as its text.
template <class Work>
Streamed timed(Work &&work)
{
    Streamed s;
    std::vector<double> first, all;
    try {
        work(s, first, all);
    } catch (const std::exception &e) {
        s.error = QString::fromUtf8(e.what()).left(100).simplified();
        return s;
    }
    s.firstMs = median(first);
    s.allMs = median(all);
    return s;
}

Streamed measureStreamed(server::ServerCore &core, const QString &credential, int port, const bench::Request &r, int repetitions)
{
    return timed([&](Streamed &s, std::vector<double> &first, std::vector<double> &all) {
        for (int i = 0; i < repetitions; ++i) {
            HttpConnection c(QStringLiteral("127.0.0.1"), port);
            c.setSessionCredential(credential);
            const auto t0 = Clock::now();
            std::unique_ptr<OpenStream> stream = c.openStream(r.module, r.provider, r.sql);
            s.rows = qint64(stream->take(kPacketRecords).size());
            first.push_back(msSince(t0));
            s.rows += qint64(stream->take(-1).size());
            all.push_back(msSince(t0));
        }
        std::unique_ptr<server::ServerCore::OpenReply> reply = core.openReply(r.module, r.provider, r.sql, {});
        while (!reply->next().isEmpty()) {
        }
        s.peakBytes = reply->peakBuffered();
    });
}

// A command that writes its reply as it reads, as the HTTP server runs it for a client: the
// time until its first piece, until its last, and its largest piece (what the server holds of
// the reply at once).
Streamed measureWritten(server::ServerCore &core, const QString &credential, const bench::Request &r, int repetitions)
{
    return timed([&](Streamed &s, std::vector<double> &first, std::vector<double> &all) {
        for (int i = 0; i < repetitions; ++i) {
            const auto t0 = Clock::now();
            std::unique_ptr<server::ServerCore::MethodReply> reply =
                core.methodReply(server::Caller{credential, QStringLiteral("em-processo")}, r.method, commandText(r));
            if (!reply)
                throw std::runtime_error("the command answers whole");
            bool firstSeen = false;
            QByteArray last;
            reply->run([&](const QByteArray &piece) {
                if (!firstSeen) {
                    first.push_back(msSince(t0));
                    firstSeen = true;
                }
                s.peakBytes = std::max(s.peakBytes, qint64(piece.size()));
                s.rows += piece.count("<" + r.row.toUtf8() + ">");
                last = piece;
                return true;
            });
            all.push_back(msSince(t0));
            if (last.contains("\"error\":"))
                throw std::runtime_error(last.right(300).toStdString());
        }
        s.rows /= repetitions;
    });
}

// The schema and demo files the server is built with: a cached database grown from other ones
// (an older build) holds other rows than a database grown now, so it is grown again.
QByteArray demoFingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &folder : {QStringLiteral(":/schema"), QStringLiteral(":/demo")}) {
        QStringList files;
        for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        files.sort();
        for (const QString &f : files) {
            QFile file(f);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + f.toStdString());
            hash.addData(f.toUtf8());
            hash.addData(file.readAll());
        }
    }
    return hash.result().toHex();
}

// A database grown to `years`: on SQLite a file of the cache folder, grown once; on PostgreSQL a
// database of the cluster, grown now. The figures of the growth go to stderr.
QString grownDatabase(const QString &backend, double years, quint64 seed, const QString &cache, test::PgCluster &cluster,
                      const QString &pgServer)
{
    bench::GrowthPlan plan;
    plan.years = years;
    plan.seed = seed;
    QString location;
    QString done;
    const QString pgName = QStringLiteral("vx_daily_%1").arg(QString::number(years).replace(QLatin1Char('.'), QLatin1Char('_')));
    if (backend == QLatin1String("postgresql") && !pgServer.isEmpty()) {
        // A database grown by bench_grow (or an earlier run) on a server of the user's: used as it is.
        location = pgServer + QStringLiteral(" dbname=") + pgName;
        if (!server::openPostgres(location)->query(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo")).rows.at(0)[0].toInt())
            throw std::runtime_error("PostgreSQL: " + pgName.toStdString() + " holds no grown balances (bench_grow it first)");
        return location;
    }
    if (backend == QLatin1String("postgresql")) {
        if (!cluster.isRunning() && !cluster.start())
            throw std::runtime_error("PostgreSQL: " + cluster.error().toStdString());
        if (!cluster.createDatabase(pgName))
            throw std::runtime_error("PostgreSQL: " + cluster.error().toStdString());
        location = cluster.connectionString(pgName);
    } else {
        QDir().mkpath(cache);
        location = QDir(cache).filePath(QStringLiteral("grown-v%1-seed%2-%3y.db").arg(kGeneratorVersion).arg(seed).arg(years));
        done = location + QStringLiteral(".grown");
        if (QFile marker(done); marker.open(QIODevice::ReadOnly) && marker.readAll() == demoFingerprint())
            return location;
        for (const QString &f : QDir(cache).entryList({QFileInfo(location).completeBaseName() + QStringLiteral("*")}))
            QFile::remove(QDir(cache).filePath(f));
    }
    const auto t0 = Clock::now();
    server::ServerCore core(backend == QLatin1String("postgresql") ? server::openPostgres(location) : server::openSqlite(location));
    core.ensureSchema();
    server::registerAllCommands(core);
    server::createDemo(core, kDemoPassword, QStringLiteral(VX_VERSION));
    std::lock_guard lock(core.mutex());
    qint64 rows = 0;
    for (const bench::GrownTable &t : bench::growDatabase(core.database(), plan))
        rows += t.rows;
    std::fprintf(stderr, "%s: %g year(s) grown, %lld rows in %.1f s\n", qPrintable(backend), years, static_cast<long long>(rows), msSince(t0) / 1000);
    if (!done.isEmpty()) {
        QFile marker(done);
        if (!marker.open(QIODevice::WriteOnly) || marker.write(demoFingerprint()) < 0)
            throw std::runtime_error("cannot write " + done.toStdString());
    }
    return location;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList backends{QStringLiteral("sqlite"), QStringLiteral("postgresql")};
    QStringList sizes{QStringLiteral("1"), QStringLiteral("10")};
    int repetitions = 5, timeLimit = 60;
    quint64 seed = 1;
    QString filter, pgServer;
    QString cache = qEnvironmentVariable("VX_BENCH_CACHE");
    if (cache.isEmpty())
        cache = QDir::home().filePath(QStringLiteral(".cache/vandrelux-bench"));
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &a = args[i], &v = args[i + 1];
        if (a == QLatin1String("--backends"))
            backends = v.split(QLatin1Char(','));
        else if (a == QLatin1String("--years"))
            sizes = v.split(QLatin1Char(','));
        else if (a == QLatin1String("--repetitions"))
            repetitions = std::clamp(v.toInt(), 1, 100);
        else if (a == QLatin1String("--filter"))
            filter = v;
        else if (a == QLatin1String("--cache"))
            cache = v;
        else if (a == QLatin1String("--time-limit"))
            timeLimit = std::clamp(v.toInt(), 1, 3600);
        else if (a == QLatin1String("--seed"))
            seed = v.toULongLong();
        else if (a == QLatin1String("--postgresql"))
            pgServer = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(a));
            return 2;
        }
    }

    const std::vector<bench::Query> queries = bench::dailyQueries();
    test::PgCluster cluster;
    int failures = 0;
    for (const QString &backend : backends) {
        // figures[size][query]
        std::vector<std::vector<Figure>> figures;
        std::vector<std::pair<double, double>> fixed; // start-up and login, per size
        for (const QString &size : sizes) {
            const double years = size.toDouble();
            try {
                const QString location = grownDatabase(backend, years, seed, cache, cluster, pgServer);
                auto t0 = Clock::now();
                server::ServerCore core(backend == QLatin1String("postgresql") ? server::openPostgres(location) : server::openSqlite(location));
                core.setStatementTimeLimit(std::chrono::seconds(timeLimit));
                core.ensureSchema();
                server::registerAllCommands(core);
                const double startMs = msSince(t0);
                server::InProcessConnection conn(core);
                t0 = Clock::now();
                bench::Context ctx;
                ctx.entidade = bench::logIn(core, conn, QStringLiteral("demo"), kDemoPassword, bench::kGrownCompany);
                const double loginMs = msSince(t0);
                {
                    std::lock_guard lock(core.mutex());
                    const qint64 entidade = ctx.entidade;
                    ctx = bench::contextOf(core.database(), bench::GrowthPlan().lastDay);
                    ctx.entidade = entidade;
                }
                fixed.emplace_back(startMs, loginMs);
                std::vector<Figure> row;
                for (const bench::Query &q : queries) {
                    const QString name = QString::fromUtf8(q.window) + QStringLiteral(": ") + QString::fromUtf8(q.name);
                    if (!filter.isEmpty() && !name.contains(filter, Qt::CaseInsensitive)) {
                        row.push_back({{}, -1, {}});
                        continue;
                    }
                    row.push_back(measure(conn, ctx, q, repetitions));
                    std::fprintf(stderr, "  %s %gy %s: %.1f ms%s\n", qPrintable(backend), years, qPrintable(name), row.back().medianMs,
                                 row.back().error.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + row.back().error + QLatin1Char(')')));
                }
                figures.push_back(std::move(row));
                // The opens on everything, as the windows take them in packets over HTTP.
                server::HttpServer http(core, server::HttpLimits{});
                const int port = http.bind(QStringLiteral("127.0.0.1"), 0);
                http.start();
                std::printf("\n%s %gy, opens on everything in packets of %d over HTTP, and commands written as they read "
                            "(first and largest piece), medians of %d\n",
                            qPrintable(backend), years, kPacketRecords, repetitions);
                std::printf("%-70s | %8s %12s %12s %14s\n", "open", "rows", "first ms", "all ms", "peak reply B");
                for (const bench::Query &q : queries) {
                    const bench::Request r = q.request(ctx);
                    const QString name = QString::fromUtf8(q.window) + QStringLiteral(": ") + QString::fromUtf8(q.name);
                    const bool written = r.isCommand() && core.commands().writesAsItGoes(server::moduleOfMethod(r.method), r.root);
                    if ((q.bounded && !written) || (r.isCommand() && !written)
                        || (!filter.isEmpty() && !name.contains(filter, Qt::CaseInsensitive)))
                        continue;
                    const Streamed st = written ? measureWritten(core, conn.sessionCredential(), r, repetitions)
                                                : measureStreamed(core, conn.sessionCredential(), port, r, repetitions);
                    if (!st.error.isEmpty()) {
                        ++failures;
                        std::printf("%-70s | %s\n", qPrintable(name.left(70)), qPrintable(st.error));
                        continue;
                    }
                    std::printf("%-70s | %8lld %12.1f %12.1f %14lld\n", qPrintable(name.left(70)), static_cast<long long>(st.rows), st.firstMs,
                                st.allMs, static_cast<long long>(st.peakBytes));
                }
                std::fflush(stdout);
                http.stop();
            } catch (const std::exception &e) {
                std::fprintf(stderr, "%s %s: %s\n", qPrintable(backend), qPrintable(size), e.what());
                return 1;
            }
        }
        std::printf("\n%s, medians of %d (ms), rows and reply bytes per size\n", qPrintable(backend), repetitions);
        std::printf("%-70s", "query");
        for (const QString &s : sizes)
            std::printf(" | %8s %8s %10s", qPrintable(s + QStringLiteral("y rows")), "bytes", "ms");
        std::printf(" | growth\n");
        std::printf("%-70s", "start-up (schema and commands) / login");
        for (const auto &[start, login] : fixed)
            std::printf(" | %8s %8s %10s", "", qPrintable(QString::number(start, 'f', 0)), qPrintable(QString::number(login, 'f', 1)));
        std::printf("\n");
        for (size_t q = 0; q < queries.size(); ++q) {
            if (figures.front()[q].medianMs < 0)
                continue;
            const QString name = QString::fromUtf8(queries[q].window) + QStringLiteral(": ") + QString::fromUtf8(queries[q].name)
                                 + (queries[q].bounded ? QString() : QStringLiteral(" *"));
            std::printf("%-70s", qPrintable(name.left(70)));
            for (const auto &f : figures) {
                if (!f[q].error.isEmpty()) {
                    ++failures;
                    std::printf(" | %-28s", qPrintable(f[q].error.left(28)));
                } else {
                    std::printf(" | %8lld %8lld %10.1f", static_cast<long long>(f[q].reply.rows), static_cast<long long>(f[q].reply.bytes), f[q].medianMs);
                }
            }
            const Figure &a = figures.front()[q], &b = figures.back()[q];
            if (figures.size() > 1 && a.error.isEmpty() && b.error.isEmpty() && a.medianMs > 0)
                std::printf(" | %.1f×", b.medianMs / a.medianMs);
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    if (failures)
        std::fprintf(stderr, "bench_daily: %d figure(s) missing (error or time limit)\n", failures);
    return failures ? 1 : 0;
}

// Grows a new database to years of a service centre's work: the demo first, then the grown rows
// (bench/Growth.h), printing how many rows each table got.
//   bench_grow --database <SQLite file | PostgreSQL connection> [--years 1] [--seed 1]
//              [--password <the demo user's password>]
// The database must be empty (the demo is created in it).

#include "bench/Growth.h"
#include "server/commands/Commands.h"
#include "server/core/ServerCore.h"
#include "server/demo/Demo.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

using namespace vx;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString database, password = QStringLiteral("demonstracao");
    bench::GrowthPlan plan;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &a = args[i], &v = args[i + 1];
        if (a == QLatin1String("--database"))
            database = v;
        else if (a == QLatin1String("--years"))
            plan.years = v.toDouble();
        else if (a == QLatin1String("--seed"))
            plan.seed = v.toULongLong();
        else if (a == QLatin1String("--password"))
            password = v;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(a));
            return 2;
        }
    }
    if (database.isEmpty()) {
        std::fprintf(stderr, "Informe --database.\n");
        return 2;
    }
    try {
        const auto t0 = std::chrono::steady_clock::now();
        server::ServerCore core(server::isPostgresConnectionString(database) ? server::openPostgres(database) : server::openSqlite(database));
        core.ensureSchema();
        server::registerAllCommands(core);
        server::createDemo(core, password, QStringLiteral(VX_VERSION));
        std::lock_guard lock(core.mutex());
        qint64 total = 0;
        for (const bench::GrownTable &t : bench::growDatabase(core.database(), plan)) {
            std::printf("%-40s %10lld\n", qPrintable(t.table), static_cast<long long>(t.rows));
            total += t.rows;
        }
        std::printf("%-40s %10lld  (%.1f s)\n", "total", static_cast<long long>(total),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

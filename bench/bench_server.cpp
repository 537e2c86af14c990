// Provider open and apply against the raw SQLite C API on the same data.

#include "platform/connection/HttpConnection.h"
#include "server/commands/Commands.h"
#include "server/core/HttpServer.h"
#include "server/access/ServerAccess.h"
#include "server/access/Sessions.h"
#include "server/core/InProcessConnection.h"
#include "server/core/ServerCore.h"

#include <QTemporaryDir>
#include "bench/RawSqlite.h"
#include "bench/Workstation.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vx;
using namespace vx::server;

namespace {

// Measures what the server layers add to plain SQLite, reading a 100,000-row table and inserting
// batches of 10,000 rows. One shared Fixture creates a temporary database file, fills it, and
// connects to the same ServerCore both directly and over HTTP on loopback. The raw benchmarks open
// that file through their own SQLite handle, so they work on the same tables. Both insert
// benchmarks write BEN_Destino and empty it after each iteration, which lets them run in either
// order.
constexpr int kRows = 100000;
const QString kSelect = QStringLiteral("Select * From BEN_Item");

// Member order matters: path is computed from dir, and destruction runs backwards, so the
// connections and the HTTP server go before the core they were built on, and the directory goes
// last.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bench.db"));
    std::unique_ptr<ServerCore> core;
    std::unique_ptr<InProcessConnection> local;
    std::unique_ptr<HttpServer> http;
    std::unique_ptr<HttpConnection> remote;

    Fixture()
    {
        core = std::make_unique<ServerCore>(openSqlite(path));
        core->ensureSchema();
        registerAllCommands(*core);
        core->applyDdl(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS BEN_Item (\n ID_Item SERIAL PRIMARY KEY,\n Descricao VARCHAR(60),\n Codigo VARCHAR(20),\n"
            " Quantidade INTEGER,\n Peso NUMERIC(15,3),\n Valor NUMERIC(15,2),\n Data_Item DATETIME,\n Situacao CHAR(1),\n"
            " ID_Empresa INTEGER,\n Observacao VARCHAR(100)\n);\n"
            "CREATE TABLE IF NOT EXISTS BEN_Destino (\n ID_Item SERIAL PRIMARY KEY,\n Descricao VARCHAR(60),\n Valor NUMERIC(15,2)\n);"));
        Database &db = core->database();
        // A single transaction covers the whole load; otherwise SQLite would commit each of the
        // 100,000 rows separately. Values vary with i: row 9001 gets code P9001, quantity 1,
        // weight 1.125, value 9001.50 and note 'lote A009001'.
        db.begin();
        for (int i = 0; i < kRows; ++i)
            db.execute(QStringLiteral("INSERT INTO BEN_Item (Descricao, Codigo, Quantidade, Peso, Valor, Data_Item, Situacao, ID_Empresa, Observacao) "
                                      "VALUES (?, ?, ?, ?, ?, ?, 'S', 1, ?)"),
                       {Value(QStringLiteral("Bobina laminada a frio %1").arg(i)), Value(QStringLiteral("P%1").arg(i)), Value(i % 1000),
                        Value(QStringLiteral("%1.125").arg(i % 9000)), Value(QStringLiteral("%1.50").arg(i)),
                        Value(QStringLiteral("2016-12-31 10:05:00")), Value(QStringLiteral("lote A%1").arg(i, 6, 10, QLatin1Char('0')))});
        db.commit();
        // The benchmark's own tables: any session may write them.
        admitForAnySession(*core, {QStringLiteral("BEN_Item"), QStringLiteral("BEN_Destino")});
        local = std::make_unique<InProcessConnection>(*core);
        http = std::make_unique<HttpServer>(*core);
        // Port 0 lets the system pick a free one, and bind returns the number the client needs.
        // The server must be started before the remote login below, which already travels over
        // HTTP.
        const int port = http->bind(QStringLiteral("127.0.0.1"), 0);
        http->start();
        remote = std::make_unique<HttpConnection>(QStringLiteral("127.0.0.1"), port);
        // Both connections as a logged-in workstation in its company: the session check is part
        // of the cost.
        vx::bench::logInAsWorkstation(*core, *local);
        vx::bench::logInAsWorkstation(*core, *remote);
    }
};

Fixture &fixture()
{
    // The first benchmark to call this pays for the whole load, but outside its timed loop.
    static Fixture f;
    return f;
}

void BM_Open_RawSqliteStep(benchmark::State &state)
{
    vx::bench::stepEveryColumn(state, fixture().path, "Select * From BEN_Item");
    // Counting rows rather than iterations makes the report show rows per second, comparable
    // across the three open benchmarks.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Open_InProcess(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // The result holds the full row set, and it is built and destroyed within the iteration,
        // so releasing the memory is timed too.
        OpenResult r = f.local->open(QStringLiteral("Geral"), QStringLiteral("dspBEN_Item"), kSelect);
        benchmark::DoNotOptimize(r.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Open_Http(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // Same provider and select as the in-process case, so the gap between the two is the price
        // of going through HTTP.
        OpenResult r = f.remote->open(QStringLiteral("Geral"), QStringLiteral("dspBEN_Item"), kSelect);
        benchmark::DoNotOptimize(r.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

constexpr int kInserts = 10000;

void BM_Apply_RawSqliteInserts(benchmark::State &state)
{
    Fixture &f = fixture();
    sqlite3 *db = nullptr;
    // Opens without the create flag, so the file must already exist; calling fixture() first
    // ensures that. The core keeps its own connection to it, hence the timeout: a held lock is
    // waited for up to 5 seconds instead of failing at once.
    sqlite3_open_v2(f.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO BEN_Destino (Descricao, Valor) VALUES (?, ?)", -1, &st, nullptr);
        for (int i = 0; i < kInserts; ++i) {
            const QByteArray d = QStringLiteral("Item %1").arg(i).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, since d is gone at the end of each
            // pass. The literal "12.50" lives for the whole program, so its 5 bytes are bound
            // without a copy.
            sqlite3_bind_text(st, 1, d.constData(), int(d.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, "12.50", 5, SQLITE_STATIC);
            sqlite3_step(st);
            // A stepped statement must be reset before new values can be bound; this reuses one
            // prepared insert for the whole batch.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        // Committed, as the apply commits; emptied again outside the measure, as there.
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM BEN_Destino", nullptr, nullptr, nullptr);
        state.ResumeTiming();
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kInserts);
}

void BM_Apply_InProcessInserts(benchmark::State &state)
{
    Fixture &f = fixture();
    // The delta is built once and sent again in each iteration, so the measure covers the apply
    // and not the preparation of its 10,000 rows.
    ApplyRequest req{QStringLiteral("Geral"), QStringLiteral("dspBEN_Destino"), 0, {}};
    for (int i = 0; i < kInserts; ++i) {
        DeltaRow d;
        d.values = {{QStringLiteral("Descricao"), Value(QStringLiteral("Item %1").arg(i))}, {QStringLiteral("Valor"), Value("12.50")}};
        req.delta.push_back(std::move(d));
    }
    for (auto _ : state) {
        ApplyResult r = f.local->apply(req);
        // Row errors come back in the result, so they are checked here; stopping at the first
        // keeps a failed batch from passing as a fast one.
        if (!r.errors.empty()) {
            state.SkipWithError(r.errors.front().message.toUtf8().constData());
            break;
        }
        benchmark::DoNotOptimize(r.refreshed.data());
        state.PauseTiming();
        // Goes straight to the core's database, untimed, so that each apply starts from an empty
        // table.
        f.core->database().execute(QStringLiteral("DELETE FROM BEN_Destino"));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kInserts);
}

} // namespace

BENCHMARK(BM_Open_RawSqliteStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_InProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_Http)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apply_RawSqliteInserts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apply_InProcessInserts)->Unit(benchmark::kMillisecond);
int main(int argc, char **argv)
{
    return vx::bench::runBenchmarks(argc, argv);
}

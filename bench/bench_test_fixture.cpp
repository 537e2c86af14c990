// The fixed cost of a window test: the in-process test server with the whole schema, and the
// client session a window test starts from. Run it as it is (the system's tables) and with
// --dummy-tables (ten times as many dummy tables beside them): a window test should pay about
// the same, well under 20 ms, at any number of tables.

#include "platform/widgets/Application.h"
#include "server/core/Schema.h"
#include "bench/BenchMain.h"
#include "tests/support/ClientSession.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Ten dummy tables for each table of the schema, eight columns each.
QString dummyTables()
{
    int tables = 0;
    for (const vx::server::SchemaFile &f : vx::server::schemaFiles())
        tables += int(f.text.count(QStringLiteral("CREATE TABLE")));
    QString ddl;
    for (int i = 0; i < 10 * tables; ++i)
        ddl += QStringLiteral("CREATE TABLE IF NOT EXISTS BEN_Tabela_%1 (\n  ID_Tabela SERIAL PRIMARY KEY,\n"
                              "  ID_Empresa INTEGER NOT NULL,\n  Descricao VARCHAR(60),\n  Codigo VARCHAR(20),\n"
                              "  Valor NUMERIC(15,2),\n  Quantidade NUMERIC(15,3),\n  Data_Inclusao DATETIME,\n"
                              "  Disponivel CHAR(1) DEFAULT 'S'\n);\n")
                   .arg(i);
    return ddl;
}

const char *const kFixture = "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Teste', 'teste');";

void BM_TestServer(benchmark::State &state)
{
    for (auto _ : state) {
        vx::test::TestServer server(QString::fromUtf8(kFixture));
        benchmark::DoNotOptimize(server.value(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade")));
    }
}
BENCHMARK(BM_TestServer)->Unit(benchmark::kMillisecond);

void BM_ClientSession(benchmark::State &state)
{
    for (auto _ : state) {
        vx::test::ClientSession session(QString::fromUtf8(kFixture));
        benchmark::DoNotOptimize(&session.main());
    }
}
BENCHMARK(BM_ClientSession)->Unit(benchmark::kMillisecond);

// What the copy costs: a fresh database from the program's schema image, up to its first
// statement (SQLite parses the copied schema there, which grows with the number of tables).
void BM_SchemaCopy(benchmark::State &state)
{
    vx::test::TestServer server;
    const vx::server::SqliteImage image = vx::server::imageOfSqlite(server.core().database());
    for (auto _ : state) {
        std::unique_ptr<vx::server::Database> db = vx::server::openSqliteImage(image);
        benchmark::DoNotOptimize(db->query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade")));
    }
}
BENCHMARK(BM_SchemaCopy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool dummy = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--dummy-tables") == 0) {
            dummy = true;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    vx::Application app(argc, argv);
    if (dummy)
        vx::test::TestServer::addToSchema(dummyTables());
    return vx::bench::runBenchmarks(argc, argv);
}

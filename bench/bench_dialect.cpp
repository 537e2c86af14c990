// Translating a typical 2 kB client select versus running it (100 rows) on SQLite.
// Target: the translation costs under 5 % of the execution.
#include "server/core/dialect/SqlDialect.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include "bench/BenchMain.h"

namespace {

// Times two things on one small stock database held in memory: turning the client select into
// SQLite's SQL, and running the result. Both benchmarks draw on one lazily built Fixture, which
// loads the schema and rows and translates the select once. The first benchmark repeats that
// translation against the fixture's catalog, while the second prepares and steps the stored
// translation. Setup happens before either timed loop, so neither figure includes it.
const char *const Ddl = R"(
CREATE TABLE PG_Empresa (ID_Empresa INTEGER PRIMARY KEY, Razao_Social VARCHAR(60), Cidade VARCHAR(40));
CREATE TABLE CE_Produto (ID_Produto INTEGER PRIMARY KEY, Descricao_Produto VARCHAR(60), Codigo_Unidade CHAR(3), Ativo CHAR(1));
CREATE TABLE CE_Lote (
  ID_Empresa INTEGER NOT NULL, Serie_Lote CHAR(1) NOT NULL, ID_Lote INTEGER NOT NULL, ID_Produto INTEGER,
  Descricao VARCHAR(60), Peso NUMERIC(18,3), Aliquota_IPI NUMERIC(7,2), Data_Entrada DATETIME, Data_Fabricacao DATE,
  Status CHAR(1), Qtde INTEGER, PRIMARY KEY (ID_Empresa, Serie_Lote, ID_Lote));
CREATE TABLE CE_Lote_Saldo (ID_Empresa INTEGER, Serie_Lote CHAR(1), ID_Lote INTEGER, ID_Localizacao INTEGER, Saldo NUMERIC(18,3));
CREATE TABLE CE_Localizacao (ID_Localizacao INTEGER PRIMARY KEY, Descricao_Localizacao VARCHAR(40));
CREATE INDEX IX_CE_Lote_Saldo ON CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote);
)";

// Relies on Top, IsNull, Convert with style codes, GetDate and + between strings, so the
// translator has plenty to rewrite. Numero_de_Lote pads the lot to six digits: lot 42 gives
// '0000042', length 7, so Substring starts at 7 - 5 = 2 and yields '000042' after the series
// letter. Ordering by ID_Lote after the date settles ties, since lots 500 apart share a date.
const char *const Select = R"(Select Top 100 L.ID_Empresa, RTrim(L.Serie_Lote) + Substring('00000' + Cast(L.ID_Lote as varchar(6)),
  Len('00000' + Cast(L.ID_Lote as varchar(6))) - 5, 6) as Numero_de_Lote, E.Razao_Social + ' - ' + IsNull(E.Cidade, '') as Empresa,
  P.Descricao_Produto, IsNull(P.Codigo_Unidade, 'KG') as Unidade, Cast(IsNull(L.Peso, 0) as Decimal(18, 3)) as Peso,
  IsNull(L.Peso, 0) * (1 + IsNull(L.Aliquota_IPI, 0) / 100) as Peso_com_IPI, Convert(varchar(10), L.Data_Entrada, 103) as Data,
  Convert(varchar, L.Data_Entrada, 112) as Chave_Data, Year(L.Data_Entrada) as Ano, Month(L.Data_Entrada) as Mes,
  DateDiff(day, L.Data_Entrada, GetDate()) as Dias_No_Estoque, Convert(int, GetDate() - L.Data_Entrada) as Qtde_Dias_Parado,
  Case L.Status When 'A' Then 'Aberto' When 'F' Then 'Fechado' Else 'Outro' End as Situacao,
  Case When P.Ativo = 'S' Then 'Sim' Else 'Não' End as Produto_Ativo,
  (Select Top 1 C.Descricao_Localizacao From CE_Lote_Saldo S, CE_Localizacao C Where S.ID_Empresa = L.ID_Empresa
     and S.Serie_Lote = L.Serie_Lote and S.ID_Lote = L.ID_Lote and C.ID_Localizacao = S.ID_Localizacao Order By S.Saldo Desc) as Localizacao,
  (Select IsNull(Sum(S.Saldo), 0) From CE_Lote_Saldo S Where S.ID_Empresa = L.ID_Empresa and S.Serie_Lote = L.Serie_Lote
     and S.ID_Lote = L.ID_Lote) as Saldo_Total
From CE_Lote L Left Outer Join CE_Produto P On P.ID_Produto = L.ID_Produto, PG_Empresa E
Where L.ID_Empresa = E.ID_Empresa and L.Data_Entrada >= '20150101' and L.Data_Entrada <= '20161231 23:59:59'
  and L.Serie_Lote In ('A', 'B', 'C') and (L.Descricao like '%chapa%' or L.Descricao like '%BOBINA%' or L.Descricao is null)
  and L.ID_Lote Not In (1, 2, 3, 4, 5, 6, 7, 8, 9, 10) and IsNull(L.Qtde, 0) >= 0
  and Exists (Select 1 From CE_Lote_Saldo S2 Where S2.ID_Empresa = L.ID_Empresa and S2.Serie_Lote = L.Serie_Lote and S2.ID_Lote = L.ID_Lote)
Order By L.Data_Entrada Desc, L.ID_Lote)";

// Owns the SQLite handle from construction to program exit, together with the catalog and the
// translated text that the benchmarks read but don't change.
struct Fixture {
    vx::sql::InMemoryCatalog catalog;
    sqlite3 *db = nullptr;
    QString translated;

    Fixture()
    {
        // The catalog takes the schema as written, while the database gets its translated form, so
        // both describe the same tables.
        catalog.addDdl(QString::fromUtf8(Ddl));
        sqlite3_open(":memory:", &db);
        vx::sql::installSqliteExtensions(db);
        exec(vx::sql::translateDdl(QString::fromUtf8(Ddl), vx::sql::Backend::SQLite).toStdString());
        exec("INSERT INTO PG_Empresa VALUES (1, 'Vandrelux Aços', 'São Paulo'), (2, 'Filial Sul', NULL)");
        // The recursive query counts to 2000, but only 50 products are kept, matching the 1 + i %
        // 50 that lots refer to. Lot 7, for example, belongs to company 2, series B, product 8,
        // weighs 10.5 and entered on 2015-12-25. Day offsets run from 0 to 499 and those up to 365
        // fall inside the select's date range. Balances are copied from CE_Lote, so that insert
        // must come last; each lot gets one, which satisfies the Exists test.
        exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
             "INSERT INTO CE_Produto SELECT i, 'Produto ' || i, 'KG', CASE WHEN i % 3 = 0 THEN 'N' ELSE 'S' END FROM n WHERE i <= 50;"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
             "INSERT INTO CE_Lote SELECT 1 + i % 2, char(65 + i % 3), i, 1 + i % 50, "
             "CASE i % 2 WHEN 0 THEN 'Chapa ' || i ELSE 'Bobina ' || i END, i * 1.5, 10, "
             "datetime('2016-01-01', '-' || (i % 500) || ' days'), date('2016-01-01', '-' || (i % 500) || ' days') || ' 00:00:00', "
             "CASE WHEN i % 2 = 0 THEN 'A' ELSE 'F' END, i % 17 FROM n;"
             "INSERT INTO CE_Localizacao VALUES (1, 'Pátio'), (2, 'Galpão');"
             "INSERT INTO CE_Lote_Saldo SELECT ID_Empresa, Serie_Lote, ID_Lote, 1 + ID_Lote % 2, Peso / 2 FROM CE_Lote;");
        translated = vx::sql::translate(QString::fromUtf8(Select), vx::sql::Backend::SQLite, catalog);
    }
    ~Fixture() { sqlite3_close(db); }

    void exec(const std::string &sql)
    {
        char *err = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            // The message is copied before sqlite3_free releases SQLite's buffer, because the
            // exception outlives it.
            const std::string message = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error(message);
        }
    }
};

Fixture &fixture()
{
    // Built on the first call and shared afterwards, so running a single benchmark through a
    // filter still gets a complete database.
    static Fixture f;
    return f;
}

void BM_TranslateTypicalSelect(benchmark::State &state)
{
    Fixture &f = fixture();
    // Converted once ahead of the loop, leaving only the translator's work in the measure.
    const QString sql = QString::fromUtf8(Select);
    for (auto _ : state)
        benchmark::DoNotOptimize(vx::sql::translate(sql, vx::sql::Backend::SQLite, f.catalog));
    state.SetLabel(std::to_string(sql.size()) + " chars");
}
BENCHMARK(BM_TranslateTypicalSelect)->Unit(benchmark::kMicrosecond);

void BM_RunTranslatedSelectOnSQLite(benchmark::State &state)
{
    Fixture &f = fixture();
    const QByteArray sql = f.translated.toUtf8();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        // Preparing inside the loop counts SQLite's own parsing and planning as part of the
        // execution, as for a statement sent once.
        sqlite3_prepare_v2(f.db, sql.constData(), int(sql.size()), &st, nullptr);
        rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Reading each column as text adds the conversion of numbers to the cost, much as a
            // client fetching the rows would pay.
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
            ++rows;
        }
        sqlite3_finalize(st);
    }
    state.SetLabel(std::to_string(rows) + " rows");
}
// Reported in the same unit as the translation, so the two times can be divided directly to check
// the 5 % target.
BENCHMARK(BM_RunTranslatedSelectOnSQLite)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runBenchmarks(argc, argv);
}

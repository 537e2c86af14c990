// The client dataset on 100,000 rows x 20 columns, each figure beside the same work on a
// plain std::vector of structs: open, sort by text and by decimal, filter, locate, a full
// scan reading every field, and applying 10,000 edits. Memory is compared once, as the
// allocator in use (tcmalloc) counts it.

#include "platform/dataset/ClientDataSet.h"
#include "server/access/Sessions.h"
#include "server/core/InProcessConnection.h"
#include "server/commands/Commands.h"
#include "server/core/ServerCore.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <QTemporaryDir>
#include "bench/RawSqlite.h"
#include "bench/Workstation.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace vx;

namespace {

// At this count the integer products in makeRow stay within int: the largest, 99999 * 7919, is
// 791,892,081. With more than 271,182 rows that product would overflow. The count must also stay
// above 90,000 for the locate benchmarks to find their key.
constexpr int kRows = 100000;

// Size, precision and scale default to zero, so a field gives only what its type needs.
FieldDef def(const char *name, FieldType type, int size = 0, int precision = 0, int scale = 0)
{
    FieldDef d;
    d.name = QString::fromLatin1(name);
    d.type = type;
    d.size = size;
    d.precision = precision;
    d.scale = scale;
    return d;
}

// The order here is a contract kept by hand. makeRow fills values by the same positions, toPlain
// and the scan read them by index, and the table in ServerFixture lists its columns in this order.
// A field added or moved here must be changed in all of those places.
std::vector<FieldDef> fieldDefs()
{
    return {def("ID", FieldType::Integer), def("Codigo", FieldType::String, 10),
            def("Nome", FieldType::String, 40), def("Grupo", FieldType::String, 5),
            def("Qtde", FieldType::BCD, 0, 18, 3), def("Valor", FieldType::BCD, 0, 18, 2),
            def("Peso", FieldType::BCD, 0, 18, 3), def("Preco", FieldType::BCD, 0, 18, 5),
            def("ID_Cliente", FieldType::Integer), def("ID_Produto", FieldType::Integer),
            def("Status", FieldType::SmallInt), def("Taxa", FieldType::Float),
            def("Fator", FieldType::Float), def("Emissao", FieldType::Date),
            def("Entrega", FieldType::Date), def("Momento", FieldType::DateTime),
            def("Obs", FieldType::String, 60), def("UF", FieldType::FixedString, 2),
            def("Cidade", FieldType::String, 30), def("Ativo", FieldType::Boolean)};
}

// Writes a count of smallest units as decimal text. The zeros put in front guarantee a digit
// before the point: 37 at scale 3 grows to "0037" and becomes "0.037". Units must not be negative,
// since a minus sign would be counted as a digit.
QString decimalText(qint64 units, int scale)
{
    QString s = QString::number(units);
    while (s.size() <= scale)
        s.prepend(u'0');
    s.insert(s.size() - scale, u'.');
    return s;
}

// Every value follows from the row number alone, so each run works on the same data. Row 12345
// gets ID 12346, Codigo P012345, Grupo G5, Valor 600.55 (97,760,055 modulo 100,000 is 60,055
// hundredths) and Emissao 2020-12-11. The multiplier 7919 scatters Nome and Valor, so that neither
// arrives in sorted order.
Row makeRow(int i)
{
    // One of the cities has a letter outside ASCII, which is why this list is read as UTF-8 below
    // while the state codes can be read as Latin-1. Both are picked by i % 5, so a city keeps the
    // same state code.
    static const char *const cities[] = {"Campinas", "Sorocaba", "Jundiaí", "Osasco", "Santos"};
    static const char *const ufs[] = {"SP", "MG", "PR", "RJ", "SC"};
    const QDate day = QDate(2020, 1, 1).addDays(i % 1500);
    return {Value(qint64(i + 1)),
            Value(QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0'))),
            Value(QStringLiteral("Bobina laminada %1").arg((i * 7919) % 997)),
            Value(QStringLiteral("G%1").arg(i % 10)),
            Value(decimalText((i * 37) % 1000000, 3)),
            Value(decimalText((i * 7919) % 100000, 2)),
            Value(decimalText(i % 25000, 3)),
            Value(decimalText((i * 13) % 9999999, 5)),
            Value(qint64(i % 5000)), Value(qint64(i % 20000)), Value(qint64(i % 5)),
            Value(double(i % 100) / 8.0), Value(1.0 + double(i % 7) / 3.0),
            Value(day.toString(Qt::ISODate)), Value(day.addDays(30).toString(Qt::ISODate)),
            Value(day.toString(Qt::ISODate) + QStringLiteral(" 10:15:00")),
            Value(QStringLiteral("Pedido do cliente número %1, entrega parcial").arg(i)),
            Value(QString::fromLatin1(ufs[i % 5])), Value(QString::fromUtf8(cities[i % 5])),
            Value(qint64(i % 2))};
}

// Builds a new result at each call, which the memory benchmark relies on; the other benchmarks
// take the shared one from prepared().
OpenResult makeResult()
{
    OpenResult r;
    r.fields = fieldDefs();
    r.rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        r.rows.push_back(makeRow(i));
    return r;
}

const OpenResult &prepared()
{
    // Built at the first call and kept until the program ends. It is handed out const, so whoever
    // needs a result to give away must take a copy.
    static const OpenResult r = makeResult();
    return r;
}

// The reference row, with each value already in its final C++ type. toPlain fills it by position,
// so the order of the members matters.
struct PlainRow {
    qint64 id;
    QString codigo, nome, grupo;
    Decimal qtde, valor, peso, preco;
    qint64 idCliente, idProduto;
    int status;
    double taxa, fator;
    QDate emissao, entrega;
    QDateTime momento;
    QString obs, uf, cidade;
    bool ativo;
};

std::vector<PlainRow> toPlain(const OpenResult &r)
{
    std::vector<PlainRow> out;
    out.reserve(r.rows.size());
    for (const Row &v : r.rows) {
        // The initializers follow the member order of PlainRow, and the indexes follow fieldDefs.
        // The date-time text, such as "2020-01-01 10:15:00", is cut in two: the first 10
        // characters are the date, and the time starts at character 11, after the space.
        out.push_back(PlainRow{
            v[0].toInt(), v[1].text(), v[2].text(), v[3].text(),
            Decimal::fromString(v[4].text()), Decimal::fromString(v[5].text()),
            Decimal::fromString(v[6].text()), Decimal::fromString(v[7].text()),
            v[8].toInt(), v[9].toInt(), int(v[10].toInt()), v[11].toFloat(), v[12].toFloat(),
            QDate::fromString(v[13].text(), Qt::ISODate), QDate::fromString(v[14].text(), Qt::ISODate),
            QDateTime(QDate::fromString(v[15].text().left(10), Qt::ISODate),
                      QTime::fromString(v[15].text().mid(11), Qt::ISODate)),
            v[16].text(), v[17].text(), v[18].text(), v[19].toInt() != 0});
    }
    return out;
}

// Serves a result handed over by the benchmark and accepts every change.
class FakeConnection : public AppServerConnection {
public:
    // Must be filled before each open, because open gives it away.
    OpenResult next;
    std::size_t applied = 0;
    void ping() override {}
    bool offersModule(const QString &) override { return true; }
    OpenResult open(const QString &, const QString &, const QString &, const Params &) override
    {
        // Moving hands the rows over without copying 100,000 of them inside the timed open. What
        // stays in next is no longer a usable result.
        return std::move(next);
    }
    ApplyResult apply(const ApplyRequest &request) override
    {
        applied += request.delta.size();
        return {};
    }
    QString executeMethod(const QString &, const QString &) override { return {}; }
};

// A dataset opened on its own connection. The dataset is bound to the address of conn, so conn is
// declared first and is destroyed last.
struct Opened {
    FakeConnection conn;
    ClientDataSet ds{QStringLiteral("cdsBench")};
    Opened()
    {
        // This copies the shared result, so the move in open leaves prepared() intact for the next
        // user.
        conn.next = prepared();
        ds.bind(&conn, QStringLiteral("Geral"), QStringLiteral("dspBench"));
        ds.setCommandText(QStringLiteral("Select * From Bench"));
        ds.open();
    }
};

// One dataset shared by the sort, filter, locate and scan benchmarks. Each of them has to leave it
// unsorted and unfiltered, or the figures of those that run later would change.
Opened &opened()
{
    static Opened o;
    return o;
}

const std::vector<PlainRow> &plain()
{
    static const std::vector<PlainRow> p = toPlain(prepared());
    return p;
}

// ---- open

void BM_Open_DataSet(benchmark::State &state)
{
    // Declared before the dataset, so that it outlives the dataset bound to it.
    FakeConnection conn;
    ClientDataSet ds;
    ds.bind(&conn, QStringLiteral("Geral"), QStringLiteral("dspBench"));
    for (auto _ : state) {
        // Closing the previous pass and copying the rows are kept off the clock; the figure is the
        // open alone.
        state.PauseTiming();
        ds.close();
        conn.next = prepared();
        state.ResumeTiming();
        ds.open();
        benchmark::DoNotOptimize(ds.recordCount());
    }
}
BENCHMARK(BM_Open_DataSet)->Unit(benchmark::kMillisecond);

// The counterpart of an open: the texts are parsed into decimals, dates and times. The rows are
// freed at the end of each pass while the clock runs, so that is in the figure too.
void BM_Open_Plain(benchmark::State &state)
{
    for (auto _ : state) {
        auto rows = toPlain(prepared());
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_Open_Plain)->Unit(benchmark::kMillisecond);

// The member order carries the lifetimes. The path is made from the directory, the core opens that
// path and the connection refers to the core. Destruction runs backwards, so the temporary
// directory is removed last, after the core is gone.
struct ServerFixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bench.db"));
    std::unique_ptr<server::ServerCore> core;
    std::unique_ptr<server::InProcessConnection> connection;
    ServerFixture()
    {
        core = std::make_unique<server::ServerCore>(server::openSqlite(path));
        core->ensureSchema();
        server::registerAllCommands(*core);
        // The insert below names no columns and binds by position, so these columns must stand in
        // the order of makeRow's values.
        core->applyDdl(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS BEN_Dataset (\n ID INTEGER PRIMARY KEY,\n Codigo VARCHAR(10),\n"
            " Nome VARCHAR(40),\n Grupo VARCHAR(5),\n Qtde NUMERIC(18,3),\n Valor NUMERIC(18,2),\n"
            " Peso NUMERIC(18,3),\n Preco NUMERIC(18,5),\n ID_Cliente INTEGER,\n ID_Produto INTEGER,\n"
            " Status SMALLINT,\n Taxa FLOAT,\n Fator FLOAT,\n Emissao DATE,\n Entrega DATE,\n"
            " Momento DATETIME,\n Obs VARCHAR(60),\n UF CHAR(2),\n Cidade VARCHAR(30),\n Ativo SMALLINT\n);"));
        // Held to the end of the constructor, so it covers the whole transaction.
        std::lock_guard lock(core->mutex());
        server::Database &db = core->database();
        // One transaction for all the rows; otherwise SQLite would commit each of the 100,000
        // inserts by itself.
        db.begin();
        QStringList marks;
        // One mark for each value of a row; the 20 must match both the table and makeRow.
        for (int c = 0; c < 20; ++c)
            marks << QStringLiteral("?");
        const QString insert = QStringLiteral("INSERT INTO BEN_Dataset VALUES (%1)").arg(marks.join(u','));
        for (const Row &r : prepared().rows)
            db.execute(insert, r);
        db.commit();
    }
};

// The fixture, built at its first use; throws (and every later call again) when it cannot be.
ServerFixture &serverFixture()
{
    // If the constructor throws, the static stays uninitialized and the next call builds it again.
    static ServerFixture server;
    // The login is kept apart from the constructor, so a failed login does not throw away the
    // filled database: the next call repeats only this part.
    if (!server.connection) {
        server.connection = std::make_unique<server::InProcessConnection>(*server.core);
        try {
            vx::bench::logInAsWorkstation(*server.core, *server.connection);
        } catch (...) {
            // Without this a later call would find a connection set and return a fixture that
            // never logged in.
            server.connection.reset();
            throw;
        }
    }
    return server;
}

// The reference for opening through the server: the same select stepped with the SQLite C
// API, every column read.
void BM_Open_RawSqliteStep(benchmark::State &state)
{
    // Building the fixture can throw, so it happens inside orSkip, and the timed part runs only
    // when that returns true.
    ServerFixture *server = nullptr;
    if (vx::bench::orSkip(state, [&] { server = &serverFixture(); }))
        vx::bench::stepEveryColumn(state, server->path, "Select * From BEN_Dataset");
}
BENCHMARK(BM_Open_RawSqliteStep)->Unit(benchmark::kMillisecond);

void BM_Open_InProcessServer(benchmark::State &state)
{
    ServerFixture *server = nullptr;
    if (!vx::bench::orSkip(state, [&] { server = &serverFixture(); }))
        return;
    ClientDataSet ds;
    // The fixture keeps ownership of the connection; being static, it outlives this dataset.
    ds.bind(server->connection.get(), QStringLiteral("Geral"), QStringLiteral("dspBEN_Dataset"));
    ds.setCommandText(QStringLiteral("Select * From BEN_Dataset"));
    for (auto _ : state) {
        // Here the close is timed together with the open, unlike in BM_Open_DataSet. A false
        // result ends the loop.
        if (!vx::bench::orSkip(state, [&] {
                ds.close();
                ds.open();
            }))
            break;
        benchmark::DoNotOptimize(ds.recordCount());
    }
}
BENCHMARK(BM_Open_InProcessServer)->Unit(benchmark::kMillisecond);

// ---- sort

void sortDataSet(benchmark::State &state, const QString &field)
{
    ClientDataSet &ds = opened().ds;
    for (auto _ : state) {
        state.PauseTiming();
        // The order of the previous pass is taken off while the clock is paused, so each timed
        // call starts from unsorted rows.
        ds.setIndexFieldNames(QString());
        state.ResumeTiming();
        ds.setIndexFieldNames(field);
    }
    // The dataset is shared, so the last order must not stay behind for the benchmarks that
    // follow.
    ds.setIndexFieldNames(QString());
}

// Sorts a bare vector of one member's values, not whole rows, so no time goes into moving the
// other fields. The member pointer picks the key and its type.
template <typename Key>
void sortPlain(benchmark::State &state, Key PlainRow::*member)
{
    std::vector<Key> keys;
    for (const PlainRow &r : plain())
        keys.push_back(r.*member);
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass needs the keys in their first order; sorting an already sorted vector would
        // measure something else.
        std::vector<Key> copy = keys;
        state.ResumeTiming();
        std::stable_sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

// Nome has only 997 different values, so about 100 rows share each name and the sort meets many
// ties.
void BM_SortText_DataSet(benchmark::State &s) { sortDataSet(s, QStringLiteral("Nome")); }
void BM_SortText_PlainStableSort(benchmark::State &s) { sortPlain(s, &PlainRow::nome); }
// Valor has no ties: 7919 shares no factor with 100,000, so the rows take each amount from 0.00 to
// 999.99 exactly once.
void BM_SortDecimal_DataSet(benchmark::State &s) { sortDataSet(s, QStringLiteral("Valor")); }
void BM_SortDecimal_PlainStableSort(benchmark::State &s) { sortPlain(s, &PlainRow::valor); }
BENCHMARK(BM_SortText_DataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortText_PlainStableSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortDecimal_DataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortDecimal_PlainStableSort)->Unit(benchmark::kMillisecond);

// ---- filter and locate

void BM_Filter_DataSet(benchmark::State &state)
{
    ClientDataSet &ds = opened().ds;
    // Keeps 5,000 rows: group G3 has 10,000, whose amounts in hundredths all end in 7, and half of
    // those lie above 500.
    ds.setFilter(QStringLiteral("Grupo = 'G3' and Valor > 500"));
    for (auto _ : state) {
        ds.setFiltered(true);
        benchmark::DoNotOptimize(ds.recordCount());
        state.PauseTiming();
        // Lifted off the clock, so the next pass filters all rows again and the shared dataset
        // ends unfiltered.
        ds.setFiltered(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Filter_DataSet)->Unit(benchmark::kMillisecond);

void BM_Filter_Plain(benchmark::State &state)
{
    const Decimal limit(500);
    const std::vector<PlainRow> &rows = plain();
    for (auto _ : state) {
        // Collects row numbers and leaves the rows in place. The vector starts empty in each pass,
        // so its growth is part of the figure.
        std::vector<int> hits;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].grupo == QLatin1String("G3") && rows[i].valor > limit)
                hits.push_back(int(i));
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_Filter_Plain)->Unit(benchmark::kMillisecond);

void BM_Locate_DataSet(benchmark::State &state)
{
    ClientDataSet &ds = opened().ds;
    // The code of row 90,000, so the match lies nine tenths of the way through the data.
    const Value key(QStringLiteral("P090000"));
    for (auto _ : state)
        benchmark::DoNotOptimize(ds.locate(QStringLiteral("Codigo"), key));
}
BENCHMARK(BM_Locate_DataSet)->Unit(benchmark::kMicrosecond);

void BM_Locate_Plain(benchmark::State &state)
{
    const QString key = QStringLiteral("P090000");
    const std::vector<PlainRow> &rows = plain();
    for (auto _ : state) {
        // Stops at the first match, after comparing 90,001 rows.
        auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const PlainRow &r) { return r.codigo == key; });
        benchmark::DoNotOptimize(it);
    }
}
BENCHMARK(BM_Locate_Plain)->Unit(benchmark::kMicrosecond);

// ---- full scan reading every field

void BM_Scan_DataSet(benchmark::State &state)
{
    ClientDataSet &ds = opened().ds;
    // The field pointers are fetched once, so the scan does not pay for looking them up. Each one
    // reads whatever row the dataset stands on.
    std::vector<Field *> f;
    for (int i = 0; i < ds.fieldCount(); ++i)
        f.push_back(ds.field(i));
    // The first read of a date-time builds its local QDateTime (a time-zone lookup, as the
    // plain rows paid when they were built); the figure is the steady state after that.
    for (ds.first(); !ds.eof(); ds.next())
        benchmark::DoNotOptimize(f[15]->asDateTime());
    for (auto _ : state) {
        for (ds.first(); !ds.eof(); ds.next()) {
            // Each accessor matches the type declared at that position in fieldDefs.
            benchmark::DoNotOptimize(f[0]->asInteger());
            benchmark::DoNotOptimize(f[1]->asString());
            benchmark::DoNotOptimize(f[2]->asString());
            benchmark::DoNotOptimize(f[3]->asString());
            benchmark::DoNotOptimize(f[4]->asDecimal());
            benchmark::DoNotOptimize(f[5]->asDecimal());
            benchmark::DoNotOptimize(f[6]->asDecimal());
            benchmark::DoNotOptimize(f[7]->asDecimal());
            benchmark::DoNotOptimize(f[8]->asInteger());
            benchmark::DoNotOptimize(f[9]->asInteger());
            benchmark::DoNotOptimize(f[10]->asInteger());
            benchmark::DoNotOptimize(f[11]->asFloat());
            benchmark::DoNotOptimize(f[12]->asFloat());
            benchmark::DoNotOptimize(f[13]->asDate());
            benchmark::DoNotOptimize(f[14]->asDate());
            benchmark::DoNotOptimize(f[15]->asDateTime());
            benchmark::DoNotOptimize(f[16]->asString());
            benchmark::DoNotOptimize(f[17]->asString());
            benchmark::DoNotOptimize(f[18]->asString());
            benchmark::DoNotOptimize(f[19]->asBoolean());
        }
    }
}
BENCHMARK(BM_Scan_DataSet)->Unit(benchmark::kMillisecond);

void BM_Scan_Plain(benchmark::State &state)
{
    const std::vector<PlainRow> &rows = plain();
    for (auto _ : state) {
        for (const PlainRow &r : rows) {
            benchmark::DoNotOptimize(r.id);
            // Text, decimals and dates are copied out, to set a value taken from the row against
            // one returned by a field accessor.
            benchmark::DoNotOptimize(QString(r.codigo));
            benchmark::DoNotOptimize(QString(r.nome));
            benchmark::DoNotOptimize(QString(r.grupo));
            benchmark::DoNotOptimize(Decimal(r.qtde));
            benchmark::DoNotOptimize(Decimal(r.valor));
            benchmark::DoNotOptimize(Decimal(r.peso));
            benchmark::DoNotOptimize(Decimal(r.preco));
            benchmark::DoNotOptimize(r.idCliente);
            benchmark::DoNotOptimize(r.idProduto);
            benchmark::DoNotOptimize(r.status);
            benchmark::DoNotOptimize(r.taxa);
            benchmark::DoNotOptimize(r.fator);
            benchmark::DoNotOptimize(QDate(r.emissao));
            benchmark::DoNotOptimize(QDate(r.entrega));
            benchmark::DoNotOptimize(QDateTime(r.momento));
            benchmark::DoNotOptimize(QString(r.obs));
            benchmark::DoNotOptimize(QString(r.uf));
            benchmark::DoNotOptimize(QString(r.cidade));
            benchmark::DoNotOptimize(r.ativo);
        }
    }
}
BENCHMARK(BM_Scan_Plain)->Unit(benchmark::kMillisecond);

// ---- apply 10,000 edits

void BM_Apply10kEdits_DataSet(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The edits alter the rows and pile up changes, so each pass gets a fresh dataset of its
        // own instead of the shared one, built off the clock.
        auto o = std::make_unique<Opened>();
        Field *valor = o->ds.fieldByName(QStringLiteral("Valor"));
        state.ResumeTiming();
        o->ds.first();
        for (int i = 0; i < 10000; ++i) {
            o->ds.edit();
            // Row 0 already holds 0.00 and is given 0; the other 9,999 rows get an amount
            // different from their old one.
            valor->setAsDecimal(Decimal(i));
            o->ds.post();
            o->ds.next();
        }
        // The fake connection only counts the changes it is given, so no database work enters the
        // figure.
        benchmark::DoNotOptimize(o->ds.applyUpdates(0));
        state.PauseTiming();
        // Freeing the 100,000 rows is kept off the clock.
        o.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Apply10kEdits_DataSet)->Unit(benchmark::kMillisecond);

// ---- memory

// tcmalloc's C interface, present when the program is linked with it; the sanitizer build (which
// only checks that the benchmarks compile) has no tcmalloc.
extern "C" int MallocExtension_GetNumericProperty(const char *property, size_t *value) __attribute__((weak));

// Bytes the allocator the programs link (tcmalloc) has handed out and not taken back; glibc's
// own statistics (mallinfo2) know nothing of it.
std::size_t heapInUse()
{
    size_t bytes = 0;
    // A weak symbol that was not linked has a null address, so it must be tested before the call.
    // The call itself returns zero when it does not know the property.
    if (!MallocExtension_GetNumericProperty || !MallocExtension_GetNumericProperty("generic.current_allocated_bytes", &bytes))
        throw std::runtime_error("the allocator in use does not tell the memory in use");
    return bytes;
}

void BM_Memory(benchmark::State &state)
{
    double datasetBytes = 0, plainBytes = 0;
    for (auto _ : state) {
        // A trial reading, so that an allocator without this figure is met here, inside orSkip,
        // and not by the plain calls below.
        if (!vx::bench::orSkip(state, [] { heapInUse(); }))
            return;
        std::size_t before = heapInUse();
        {
            FakeConnection conn;
            ClientDataSet ds;
            ds.bind(&conn, QStringLiteral("Geral"), QStringLiteral("dspBench"));
            // Built afresh inside the measured span. Rows taken from prepared() could share text
            // allocated earlier, which would then be missing from the count.
            conn.next = makeResult();
            ds.open();
            // Drops whatever the moved-from result still holds, so that only the dataset is
            // counted.
            conn.next = OpenResult();
            // Read before the block ends, while the dataset is still alive.
            datasetBytes = double(heapInUse() - before);
        }
        // A new baseline, taken after the dataset and its connection have been freed.
        before = heapInUse();
        {
            // The source result is a temporary that is gone at the end of this statement, so the
            // reading below counts the plain rows and not the texts they were parsed from.
            const std::vector<PlainRow> rows = toPlain(makeResult());
            plainBytes = double(heapInUse() - before);
        }
    }
    // Also keeps the ratio below from dividing by zero.
    if (datasetBytes <= 0 || plainBytes <= 0) {
        state.SkipWithError("no memory measured");
        return;
    }
    state.counters["dataset_MB"] = datasetBytes / 1e6;
    state.counters["plain_MB"] = plainBytes / 1e6;
    // Below 1 the dataset takes less memory than the structs: 30 MB against 40 MB gives 0.75.
    state.counters["ratio"] = datasetBytes / plainBytes;
}
// A single pass is enough, as the result is in the counters and not in the time.
BENCHMARK(BM_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return vx::bench::runBenchmarks(argc, argv);
}

// Layout of a 1,000-page listing (the columnar listing every register window prints):
// into a page model kept in memory (the preview), page by page to a counter (the first pass
// of "page x of y", and what printing and PDF export do with each page) and to a PDF file.
// peak_rss_MB is the process's peak resident size: run one benchmark per process
// (--benchmark_filter) to read each one's own peak.

#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QGuiApplication>

#include <sys/resource.h>
#include "bench/BenchMain.h"

using namespace vx::report;

namespace {

constexpr int kRows = 70000; // about 1,000 A4 pages of 8-point lines

TableRows &listingRows()
{
    static TableRows rows = [] {
        TableRows t({QStringLiteral("ID_Lote"), QStringLiteral("Descricao_Produto"), QStringLiteral("Data_Entrada"),
                     QStringLiteral("Peso_Liquido"), QStringLiteral("Valor"), QStringLiteral("Situacao")});
        for (int i = 0; i < kRows; ++i)
            t.addRow(QVariantList{i + 1, QStringLiteral("Bobina laminada a frio %1 x 1200 mm").arg(0.5 + (i % 30) / 10.0),
                                  QDate(2026, 1, 1).addDays(i % 365),
                                  QVariant::fromValue(vx::Decimal::fromMantissa(1000000 + i * 37, 3)),
                                  QVariant::fromValue(vx::Decimal::fromMantissa(500000 + i * 101, 2)),
                                  i % 7 ? QStringLiteral("Liberado") : QStringLiteral("Bloqueado")});
        return t;
    }();
    return rows;
}

void buildReport(Report &report)
{
    report.setSource(&listingRows());
    buildListing(report, QStringLiteral("Lotes em estoque"),
                 {{QStringLiteral("ID_Lote"), QStringLiteral("Lote"), 15, Qt::AlignRight},
                  {QStringLiteral("Descricao_Produto"), QStringLiteral("Descrição"), 75},
                  {QStringLiteral("Data_Entrada"), QStringLiteral("Entrada"), 18, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
                  {QStringLiteral("Peso_Liquido"), QStringLiteral("Peso"), 22, Qt::AlignRight, QStringLiteral("#,##0.000")},
                  {QStringLiteral("Valor"), QStringLiteral("Valor"), 28, Qt::AlignRight, QStringLiteral("#,##0.00")},
                  {QStringLiteral("Situacao"), QStringLiteral("Situação"), 20}});
    report.addSum(QStringLiteral("totValor"), QStringLiteral("Valor"));
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_LayoutListingToPageModel(benchmark::State &state)
{
    Report report;
    buildReport(report);
    int pages = 0;
    for (auto _ : state) {
        PageModel model = report.layout();
        pages = model.pageCount();
        benchmark::DoNotOptimize(model);
    }
    state.counters["pages"] = pages;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_LayoutListingToPageModel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LayoutListingStreamed(benchmark::State &state)
{
    Report report;
    buildReport(report);
    int pages = 0;
    for (auto _ : state) {
        PageCounter counter;
        pages = report.layout(counter);
    }
    state.counters["pages"] = pages;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_LayoutListingStreamed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WriteListingPdf(benchmark::State &state)
{
    Report report;
    buildReport(report);
    const QString path = QDir::temp().filePath(QStringLiteral("bench_report.pdf"));
    int pages = 0;
    for (auto _ : state)
        pages = writePdf(report, path);
    QFile::remove(path);
    state.counters["pages"] = pages;
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_WriteListingPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return vx::bench::runBenchmarks(argc, argv);
}

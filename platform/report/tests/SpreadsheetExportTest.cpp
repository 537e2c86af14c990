/*
 * Exports laid-out reports to xlsx files and reads them back with XlsxReader to check cells,
 * captions and formats. The detail fields become the columns, ordered by their position on the
 * page, and each detail row becomes one sheet row under a single row of captions. Two tests go
 * through the preview's export button and its file dialog, with the dialog answers registered
 * before preview() is called; the other writes a page model directly. Values with a numeric format
 * are expected as real numbers, and the rest as the text the report shows.
 */
#include "platform/files/XlsxWorkbook.h"
#include "platform/format/Decimal.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "tests/support/Messages.h"
#include "tests/support/Modals.h"
#include "tests/support/Ui.h"
#include "tests/support/XlsxReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

using namespace vx::report;
using vx::test::XlsxReader;

namespace {

// Lots grouped by warehouse: captions in the column header, a group header between the
// rows, quantities with a number format, 30 rows of 10 mm (two pages).
struct LotList {
    // Declared before the report, which keeps using these rows through the address given to
    // setSource.
    TableRows rows{QStringList{QStringLiteral("Almoxarifado"), QStringLiteral("Lote"), QStringLiteral("Descricao"),
                               QStringLiteral("Saldo"), QStringLiteral("Data")}};
    Report report;
    explicit LotList(int n)
    {
        for (int i = 0; i < n; ++i)
            rows.addRow(QVariantList{i < 2 ? QStringLiteral("Central") : QStringLiteral("Filial"),
                                     QStringLiteral("%1").arg(1234560 + i, 7, 10, QLatin1Char('0')),
                                     i == 0 ? QStringLiteral("Chapa fina laminada a frio com descrição longa")
                                            : QStringLiteral("Bobina %1").arg(i),
                                     QVariant::fromValue(vx::Decimal::fromString(i == 1 ? u"-1234.5" : u"2.5")),
                                     QDate(2016, 10, 5)});
        report.setTitle(QStringLiteral("Saldos de Lotes"));
        report.setPageSetup(PageSetup::a4(Orientation::Landscape));
        report.setSource(&rows);
        report.pageHeader().setHeight(10).addText(QStringLiteral("qrlTitulo"), {0, 0, 150, 6}, QStringLiteral("Saldos"));
        // Each caption has the same left edge as the detail field below it (0, 28, 110 and 145
        // mm), which ties the two together across bands.
        Band &captions = report.columnHeader();
        captions.setHeight(6);
        captions.addText(QStringLiteral("qrlLote"), {0, 0, 25, 5}, QStringLiteral("Lote"));
        captions.addText(QStringLiteral("qrlDescricao"), {28, 0, 80, 5}, QStringLiteral("Descrição"));
        captions.addText(QStringLiteral("qrlSaldo"), {110, 0, 30, 5}, QStringLiteral("Saldo (t)"));
        captions.addText(QStringLiteral("qrlData"), {145, 0, 25, 5}, QStringLiteral("Entrada"));
        Group &g = report.addGroup(QStringLiteral("grpAlmoxarifado"));
        g.setKeyField(QStringLiteral("Almoxarifado"));
        // Almoxarifado is shown only in the group header and not in the detail band, so it must
        // not appear as a column in the sheet.
        g.header().setHeight(6).addField(QStringLiteral("qrdbAlmoxarifado"), {0, 0, 80, 5}, QStringLiteral("Almoxarifado"));
        Band &d = report.detail();
        d.setHeight(10);
        // Added out of their left-to-right order: the columns follow the page.
        d.addField(QStringLiteral("qrdbSaldo"), {110, 0, 30, 5}, QStringLiteral("Saldo"))
            .setDisplayFormat(QStringLiteral("#,##0.000"))
            .setAlignment(Qt::AlignRight);
        d.addField(QStringLiteral("qrdbLote"), {0, 0, 25, 5}, QStringLiteral("Lote"));
        d.addField(QStringLiteral("qrdbDescricao"), {28, 0, 80, 5}, QStringLiteral("Descricao")).setWordWrap(true);
        d.addField(QStringLiteral("qrdbData"), {145, 0, 25, 5}, QStringLiteral("Data"))
            .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        // A line carries no value and must not add a column either.
        d.addHorizontalLine(QStringLiteral("linDetalhe"), 0, 9, 170);
        report.pageFooter().setHeight(8).addText(QStringLiteral("qrlPagina"), {0, 0, 60, 5})
            .setPageNumber(QStringLiteral("Página %1"));
    }
};

} // namespace

// The 30 rows with their group headers spread over more than one page, so titles, captions and
// footers are repeated in the layout. The sheet must keep the captions once and drop the other
// repeats.
TEST(SpreadsheetExport, Preview_ExportsTheDetailRowsUnderTheColumnCaptions)
{
    LotList l(30);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saldos.xlsx"));
    vx::test::Modals modals;
    modals.expect<ReportPreview>(QStringLiteral("ReportPreview"), [&](ReportPreview &w) {
        ASSERT_GT(w.model().pageCount(), 1);
        EXPECT_EQ(w.btnExportarPlanilha->text(), QStringLiteral("Exportar Planilha"));
        EXPECT_TRUE(w.btnExportarPlanilha->isEnabled());
        vx::test::click(&w, QStringLiteral("btnExportarPlanilha"));
        vx::test::click(&w, QStringLiteral("btnFechar"));
    });
    // Opened by the click on btnExportarPlanilha while the preview is still showing; the handler
    // chooses the path under the temporary folder.
    modals.expect<QFileDialog>(QStringLiteral("dlgExportarPlanilha"), [&](QFileDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Exportar Planilha"));
        EXPECT_EQ(d.defaultSuffix(), QStringLiteral("xlsx"));
        d.selectFile(path);
        vx::test::accept(d);
    });
    preview(l.report);
    modals.verify();

    const XlsxReader read(path);
    const auto &s = read.sheet(1);
    EXPECT_EQ(s.name, QStringLiteral("Relatório"));
    // The sheet takes its orientation from the report's page setup, which LotList sets to A4
    // landscape.
    EXPECT_EQ(s.orientation, QStringLiteral("landscape"));
    // Columns left to right, captions bold on row 1.
    const QStringList captions{QStringLiteral("Lote"), QStringLiteral("Descrição"), QStringLiteral("Saldo (t)"),
                               QStringLiteral("Entrada")};
    for (int c = 0; c < captions.size(); ++c) {
        // Sheet rows and columns count from 1, hence c + 1: caption 0 is expected in A1 and
        // caption 3 in D1.
        const auto cell = s.cell(vx::XlsxWorkbook::address(1, c + 1));
        EXPECT_EQ(cell.value, captions[c]);
        EXPECT_TRUE(cell.bold);
    }
    // The four detail fields fill A to D; anything in E1 would mean that another item had been
    // taken for a column.
    EXPECT_FALSE(s.cell(QStringLiteral("E1")).exists);
    // Every row once, across the page break, with no group header or footer row between them.
    EXPECT_EQ(s.lastRow(), 31);
    EXPECT_EQ(s.text(QStringLiteral("A2")), QStringLiteral("1234560"));
    // The description has to arrive as one text in one cell, however the report breaks it into
    // lines.
    EXPECT_EQ(s.text(QStringLiteral("B2")), QStringLiteral("Chapa fina laminada a frio com descrição longa"));
    // The cell stores the plain number 2.5 and leaves the three decimals to the number format.
    // Exporting the displayed text instead would make the column useless for sums.
    EXPECT_EQ(s.cell(QStringLiteral("C2")).value, QStringLiteral("2.5"));
    EXPECT_EQ(s.cell(QStringLiteral("C2")).numberFormat, QStringLiteral("#,##0.000"));
    EXPECT_EQ(s.cell(QStringLiteral("C3")).value, QStringLiteral("-1234.5"));
    EXPECT_EQ(s.text(QStringLiteral("A4")), QStringLiteral("1234562"));
    EXPECT_EQ(s.text(QStringLiteral("A31")), QStringLiteral("1234589"));
    // A date stays the text the report shows; a lot number without a format stays a text.
    EXPECT_EQ(s.text(QStringLiteral("D2")), QStringLiteral("05/10/2016"));
    EXPECT_EQ(s.cell(QStringLiteral("D2")).numberFormat, QStringLiteral("General"));
    EXPECT_EQ(s.text(QStringLiteral("A31")), QStringLiteral("1234589"));
}

// Without a column header, captions are looked for in the page header. Both the title at 0 mm and
// qrlNome at 12 mm lie over the first column, and the lower text, nearer to the rows, is the one
// expected as its caption.
TEST(SpreadsheetExport, CaptionsFromThePageHeaderWhenThereIsNoColumnHeader)
{
    TableRows rows(QStringList{QStringLiteral("Nome"), QStringLiteral("Valor")},
                   std::vector<QVariantList>{{QStringLiteral("Aços Vale"), 1234.5}, {QStringLiteral("Ferro"), 0}});
    Report report;
    report.setSource(&rows);
    Band &h = report.pageHeader();
    h.setHeight(20);
    h.addText(QStringLiteral("qrlTitulo"), {0, 0, 150, 6}, QStringLiteral("Relatório de Terceiros"));
    h.addText(QStringLiteral("qrlNome"), {0, 12, 60, 5}, QStringLiteral("Nome"));
    h.addText(QStringLiteral("qrlValor"), {70, 12, 30, 5}, QStringLiteral("Valor"));
    report.detail().setHeight(6);
    report.detail().addField(QStringLiteral("qrdbNome"), {0, 0, 60, 5}, QStringLiteral("Nome"));
    report.detail().addField(QStringLiteral("qrdbValor"), {70, 0, 30, 5}, QStringLiteral("Valor"))
        .setDisplayFormat(QStringLiteral("R$ #,##0.00"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("terceiros.xlsx"));
    // The result counts data rows only, so it is 2 although the sheet has 3 rows with its
    // captions.
    EXPECT_EQ(writeSpreadsheet(report.layout(), path), 2);
    const XlsxReader read(path);
    const auto &s = read.sheet(1);
    EXPECT_EQ(s.text(QStringLiteral("A1")), QStringLiteral("Nome"));
    EXPECT_EQ(s.text(QStringLiteral("B1")), QStringLiteral("Valor"));
    EXPECT_EQ(s.text(QStringLiteral("A2")), QStringLiteral("Aços Vale"));
    EXPECT_EQ(s.cell(QStringLiteral("B2")).value, QStringLiteral("1234.5"));
    // The currency prefix of the display format is not carried over: "R$ #,##0.00" becomes the
    // number format "#,##0.00", and the cell still holds the bare number.
    EXPECT_EQ(s.cell(QStringLiteral("B2")).numberFormat, QStringLiteral("#,##0.00"));
    // Zero is a value like any other and must be written as 0, not left as an empty cell.
    EXPECT_EQ(s.cell(QStringLiteral("B3")).value, QStringLiteral("0"));
    EXPECT_EQ(s.lastRow(), 3);
}

// Failure while writing must reach the user as an error message, after which the preview can still
// be closed normally.
TEST(SpreadsheetExport, Preview_AFileThatCannotBeWrittenShowsTheErrorAndLeavesNothing)
{
    LotList l(3);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sumiu"));
    ASSERT_TRUE(QDir().mkpath(folder));
    vx::test::Messages messages;
    // The message shows the path with the platform's own separators, so the expected text is
    // converted in the same way.
    messages.expect(vx::MessageKind::Error, QStringLiteral("Não foi possível gravar o arquivo \"%1\": a pasta não existe")
                               .arg(QDir::toNativeSeparators(folder + QStringLiteral("/x.xlsx"))));
    vx::test::Modals modals;
    modals.expect<ReportPreview>(QStringLiteral("ReportPreview"), [&](ReportPreview &w) {
        vx::test::click(&w, QStringLiteral("btnExportarPlanilha"));
        vx::test::click(&w, QStringLiteral("btnFechar"));
    });
    modals.expect<QFileDialog>(QStringLiteral("dlgExportarPlanilha"), [&](QFileDialog &d) {
        // The file is selected while its folder still exists, and the folder is removed just
        // before accepting. The failure therefore comes from the write and not from the dialog.
        d.selectFile(folder + QStringLiteral("/x.xlsx"));
        QDir(folder).removeRecursively(); // the folder goes away before the file is written
        vx::test::accept(d);
    });
    preview(l.report);
    modals.verify();
    messages.verify();
    // Hidden entries are listed too, so a leftover temporary file would be noticed, as would a
    // folder created again by the export.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

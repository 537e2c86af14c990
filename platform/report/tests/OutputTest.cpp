/*
 * Takes a report from layout to its outputs: PDF files, page images, the preview window and
 * printing. Most tests build a Listing with a row count chosen for a known number of pages, then
 * compare that number with the returned count or with the pages found in the PDF. Where dialogs
 * appear, the answers are registered with Modals before the call that opens them, because the
 * handlers run while that call is still in progress. Tests that print first redirect printer
 * output to a temporary PDF, so no paper or real printer is needed.
 */
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "tests/support/Modals.h"
#include "tests/support/Ui.h"

#include "tests/support/Printing.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>

using namespace vx::report;

namespace {

// A listing of n rows of 10 mm on A4: 25 rows a page under a 10 mm header.
struct Listing {
    // Declared before the report, which is given its address: members are destroyed in reverse
    // order, so the rows outlive the report.
    TableRows rows{QStringList{QStringLiteral("N")}};
    Report report;
    explicit Listing(int n)
    {
        for (int i = 0; i < n; ++i)
            rows.addRow(QVariantList{i});
        report.setTitle(QStringLiteral("Listagem"));
        report.setSource(&rows);
        report.pageHeader().setHeight(10).addBox(QStringLiteral("boxCabecalho"), QRectF(0, 0, 190, 9));
        report.detail().setHeight(10).addField(QStringLiteral("fldN"), QRectF(0, 0, 30, 8), QStringLiteral("N"));
        report.pageFooter().setHeight(10).addText(QStringLiteral("lblPagina"), QRectF(0, 0, 60, 8))
            .setPageNumber(QStringLiteral("Página %1 de %2"));
    }
};

// Counts the page objects by searching the raw file, which works as long as their dictionaries are
// stored uncompressed. Returns -1 if the file cannot be opened, so a missing file is told apart
// from a PDF without pages.
int pdfPageCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps each byte to one character, so binary streams in the file cannot upset the
    // conversion.
    const QString text = QString::fromLatin1(f.readAll());
    // The lookahead rejects longer names, above all /Type /Pages, the node of the page tree, which
    // would otherwise be counted as one more page.
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

} // namespace

TEST(ReportOutput, WritePdf_FileWithTheReportsPageCount)
{
    Listing l(120); // 25 rows a page: 5 pages
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    EXPECT_EQ(writePdf(l.report, path), 5);
    EXPECT_EQ(pdfPageCount(path), 5);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
}

// A model that is already laid out can be written without its report; 30 rows make 25 + 5, two
// pages.
TEST(ReportOutput, WritePdf_FromThePageModel)
{
    Listing l(30);
    const PageModel model = l.report.layout();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modelo.pdf"));
    EXPECT_EQ(writePdf(model, path), 2);
    EXPECT_EQ(pdfPageCount(path), 2);
}

TEST(ReportOutput, WritePdf_UnwritablePathIsAnError)
{
    Listing l(3);
    QTemporaryDir dir;
    // The folders nao/existe are never created, so the file cannot be opened for writing.
    EXPECT_THROW(writePdf(l.report, dir.filePath(QStringLiteral("nao/existe/x.pdf"))), ReportError);
}

TEST(ReportOutput, RenderPage_PaintsItemsWhereTheModelPutsThem)
{
    Listing l(1);
    const PageModel model = l.report.layout();
    // At 96 dots per inch the 210 mm width becomes 210 * 96 / 25.4 = 793.7, rounded to 794 pixels.
    const QImage image = renderPage(model.page(0), 96);
    EXPECT_EQ(image.width(), qRound(210 * 96 / 25.4));
    const double k = 96 / 25.4;
    // The header box's left edge (10 mm, from 10 to 19 mm down) is dark, its inside white.
    int darkest = 255;
    // The edge falls at 10 * k = 37.8, between two pixels. Taking the darkest of pixels 37 to 39
    // keeps the check independent of how the line is rounded or smoothed.
    for (int x = qRound(10 * k) - 1; x <= qRound(10 * k) + 1; ++x)
        darkest = std::min(darkest, qGray(image.pixel(x, qRound(15 * k))));
    EXPECT_LT(darkest, 128);
    EXPECT_EQ(qGray(image.pixel(qRound(100 * k), qRound(15 * k))), 255);
}

TEST(ReportOutput, Preview_NavigatesPagesAndSavesPdf)
{
    Listing l(60); // 3 pages
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("previa.pdf"));
    vx::test::Modals modals;
    // The handler plays the user inside the open preview. It has to end with btnFechar, since
    // preview() returns only once the window is closed.
    modals.expect<ReportPreview>(QStringLiteral("ReportPreview"), [&](ReportPreview &w) {
        EXPECT_EQ(w.lblPagina->text(), QStringLiteral("Página 1 de 3"));
        EXPECT_FALSE(w.btnAnterior->isEnabled());
        vx::test::click(&w, QStringLiteral("btnProxima"));
        // currentPage() counts from 0 while the label counts from 1, so index 1 reads as page 2.
        EXPECT_EQ(w.currentPage(), 1);
        EXPECT_EQ(w.lblPagina->text(), QStringLiteral("Página 2 de 3"));
        vx::test::click(&w, QStringLiteral("btnUltima"));
        EXPECT_EQ(w.lblPagina->text(), QStringLiteral("Página 3 de 3"));
        EXPECT_FALSE(w.btnProxima->isEnabled());
        w.cbZoom->setCurrentText(QStringLiteral("100%"));
        // The scale is in pixels per millimetre; 100% means 96 pixels to the inch of 25.4 mm.
        EXPECT_NEAR(w.scale(), 96 / 25.4, 1e-9);
        EXPECT_EQ(w.imgPagina->pixmap().width(), qRound(210 * 96 / 25.4));
        vx::test::click(&w, QStringLiteral("btnSalvarPDF"));
        vx::test::click(&w, QStringLiteral("btnFechar"));
    });
    // Answers the dialog that the click on btnSalvarPDF opens, while the preview's own handler is
    // still running.
    modals.expect<QFileDialog>(QStringLiteral("dlgSalvarPDF"), [&](QFileDialog &d) {
        d.selectFile(path);
        vx::test::accept(d);
    });
    preview(l.report);
    modals.verify();
    EXPECT_EQ(pdfPageCount(path), 3);
}

// The fit must be worked out from the viewport's final size; a width taken before the window is
// laid out would draw the first page too small. The image is kept 8 pixels narrower than the
// viewport.
TEST(ReportOutput, Preview_FirstShowFitsThePageToTheLaidOutViewport)
{
    Listing l(60);
    vx::test::Modals modals;
    modals.expect<ReportPreview>(QStringLiteral("ReportPreview"), [&](ReportPreview &w) {
        ASSERT_EQ(w.cbZoom->currentText(), QStringLiteral("Largura da página"));
        const int view = w.scrPagina->viewport()->width();
        EXPECT_GT(view, 600) << "the page area is laid out in the window";
        EXPECT_EQ(w.imgPagina->pixmap().width(), view - 8);
        // A narrower window draws the page narrower, as wide as its viewport again.
        w.resize(w.width() - 200, w.height());
        // Lets pending layout and resize events run, so that the viewport and the redrawn page are
        // measured in their new state.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.imgPagina->pixmap().width(), w.scrPagina->viewport()->width() - 8);
        vx::test::click(&w, QStringLiteral("btnFechar"));
    });
    preview(l.report);
    modals.verify();
}

TEST(ReportOutput, ChoosePrinterIndex_CancelledIsMinusOneAndChosenIsItsPlaceInTheList)
{
    {
        vx::test::Modals modals;
        modals.expect<QPrintDialog>(QStringLiteral("dlgConfigurar_Impressora"),
                                    [](QPrintDialog &d) { vx::test::reject(d); });
        EXPECT_EQ(choosePrinterIndex(), -1);
    }
    // The dialog's printer is whatever the user ends on: its place among the available ones.
    const QStringList names = QPrinterInfo::availablePrinterNames();
    vx::test::Modals modals;
    modals.expect<QPrintDialog>(QStringLiteral("dlgConfigurar_Impressora"), [&](QPrintDialog &d) {
        // Stands in for the user's choice. On a machine without printers a name outside the list
        // is set, and the expected result is then -1, the same as for a cancelled dialog.
        d.printer()->setPrinterName(names.isEmpty() ? QStringLiteral("impressora-inexistente") : names.last());
        vx::test::accept(d);
    });
    EXPECT_EQ(choosePrinterIndex(), names.isEmpty() ? -1 : int(names.size()) - 1);
}

// The index follows choosePrinterIndex: -1 from a cancelled dialog can be passed straight on and
// prints 0 pages. The list's size is the first index past its end, which also holds when there are
// no printers and the size is 0.
TEST(ReportOutput, PrintToIndex_NegativePrintsNothingAndPastTheListIsAnError)
{
    Listing l(3);
    EXPECT_EQ(printToIndex(l.report, -1), 0);
    EXPECT_THROW(printToIndex(l.report, int(QPrinterInfo::availablePrinterNames().size())), ReportError);
}

namespace {

// Printer output goes to a PDF file for the length of a test.
struct RedirectedPrinting {
    // Must stay above path, whose initializer uses it. The destructor body runs before the members
    // are destroyed, so the redirection is lifted before the folder is deleted.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("impressora.pdf"));
    RedirectedPrinting() { setPrinterOutputFile(path); }
    ~RedirectedPrinting() { setPrinterOutputFile(QString()); }
};

} // namespace

// preview() returns true only if something was printed while it was open; closing the window
// straight away gives false.
TEST(ReportOutput, Preview_TellsWhetherTheReportWasPrinted)
{
    RedirectedPrinting impressora;
    Listing l(30); // 2 pages
    {
        vx::test::Modals modals;
        modals.expect<ReportPreview>(QStringLiteral("ReportPreview"),
                                     [](ReportPreview &w) { vx::test::click(&w, QStringLiteral("btnFechar")); });
        EXPECT_FALSE(preview(l.report));
        modals.verify();
    }
    {
        vx::test::Modals modals;
        modals.expect<ReportPreview>(QStringLiteral("ReportPreview"), [](ReportPreview &w) {
            vx::test::click(&w, QStringLiteral("btnImprimir"));
            EXPECT_FALSE(w.printed());
            vx::test::click(&w, QStringLiteral("btnImprimir"));
            EXPECT_TRUE(w.printed());
            vx::test::click(&w, QStringLiteral("btnFechar"));
        });
        // The two print dialogs are answered in the order they are registered: the first click on
        // btnImprimir is cancelled and leaves printed() false, the second is accepted and sets it.
        modals.expect<QPrintDialog>(QStringLiteral("dlgImprimir"), [](QPrintDialog &d) { vx::test::reject(d); });
        modals.expect<QPrintDialog>(QStringLiteral("dlgImprimir"), [](QPrintDialog &d) { vx::test::accept(d); });
        EXPECT_TRUE(preview(l.report));
        modals.verify();
    }
    EXPECT_EQ(pdfPageCount(impressora.path), 2);
}

// With printing of empty reports switched off, no rows means a result of 0 and no output file at
// all. The second half shows that the setting does not hold back a report with rows: 3 rows print
// 1 page.
TEST(ReportOutput, PrintTo_WithoutPreview_EmptyReportPrintsNothingWhenAsked)
{
    RedirectedPrinting impressora;
    Listing vazio(0);
    vazio.report.setPrintIfEmpty(false);
    EXPECT_EQ(printTo(vazio.report, QString()), 0);
    EXPECT_FALSE(QFile::exists(impressora.path));

    Listing l(3);
    l.report.setPrintIfEmpty(false);
    EXPECT_EQ(printTo(l.report, QString()), 1);
    EXPECT_EQ(pdfPageCount(impressora.path), 1);
}

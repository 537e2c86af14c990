#pragma once
// Painting a laid-out report: to an image (preview), to a printer or to a PDF file.
//
// Memory: a preview keeps the whole page model (a page holds light items sharing their
// styles), since the user pages back and forth. Printing and PDF export from a Report
// stream instead: each page is painted as soon as the layout finishes it and then dropped,
// so memory stays flat however many pages the report has.

#include "platform/report/PageModel.h"

#include <QImage>
#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace vx::report {

class Report;

// Paints one page with the painter's origin at the paper's top-left corner, at dotsPerMm
// device units per millimetre.
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);
// The page as a white image at the given resolution.
QImage renderPage(const Page &page, double dpi = 96);

// Streams pages onto a printer or PDF writer as they arrive.
class DeviceSink : public PageSink {
public:
    explicit DeviceSink(QPagedPaintDevice &device);
    ~DeviceSink() override;
    void addPage(Page &&page) override { paint(page); }
    void paint(const Page &page);
    int pageCount() const { return pages_; }
    void finish(); // ends the painter; throws ReportError when the device failed

private:
    QPagedPaintDevice &device_;
    QPainter *painter_ = nullptr;
    int pages_ = 0;
};

// PDF files (for e-mail attachments and "save as"). Throw ReportError when the file cannot
// be written. Return the page count.
int writePdf(Report &report, const QString &path);
int writePdf(const PageModel &model, const QString &path);

// To a printer already set up (by QPrintDialog or by name).
int print(Report &report, QPrinter &printer);
int print(const PageModel &model, QPrinter &printer);
// Asks the user for the printer (QPrintDialog through vx::showModal); false when cancelled.
bool printWithDialog(Report &report, QWidget *parent = nullptr);
// To the printer named by a setting (empty: the system's default printer). Throws
// ReportError when no printer has that name. A report without rows whose printIfEmpty is off
// prints nothing (and needs no printer): returns 0.
int printTo(Report &report, const QString &printerName);

// While set, what would go to a printer (printTo, printToIndex, the preview's print button once
// its dialog is accepted) is written to this PDF file instead: a workstation that prints to a
// file, and the tests. Empty (the default) prints to the printers.
void setPrinterOutputFile(const QString &pdfPath);
QString printerOutputFile();
// While set together with the redirect file, printTo also hands each print's page model (its
// title is the job title) to this hook: the tests of windows that print without a preview.
void setPrinterOutputHook(std::function<void(const PageModel &)> hook);

// The printer of a run of printouts: the print set-up dialog (vx::showModal) and the chosen
// printer's index in QPrinterInfo::availablePrinterNames(); -1 when cancelled (or when the
// chosen printer is not among the available ones).
int choosePrinterIndex(QWidget *parent = nullptr);
// To the printer at that index of QPrinterInfo::availablePrinterNames(); a negative index
// prints nothing and returns 0. Throws ReportError for an index past the list.
int printToIndex(Report &report, int printerIndex);

// The detail rows of a laid-out report as a spreadsheet file (.xlsx): one column per text
// item of the detail band, left to right, under its caption (the column header's text above
// it, or else the lowest line of the page header) in bold on row 1; one row per printed
// detail band from row 2, with the texts as laid out. An item with a number display format
// gives numbers (in the pattern's grouping and decimals). Returns the rows written; throws
// vx::XlsxError when the file cannot be written (nothing is left behind then).
int writeSpreadsheet(const PageModel &model, const QString &path);

// Lays the report out and shows it in the preview window (vx::showModal). True when the user
// printed it from the preview (the caller's "after print" flag).
bool preview(Report &report, QWidget *parent = nullptr);

} // namespace vx::report

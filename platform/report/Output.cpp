/*
 * Paints laid-out pages, measured in millimetres, onto images, PDF files and printers. paintPage
 * does the drawing for every target, given the number of device units per millimetre. For paged
 * devices DeviceSink calls it page by page, opening the painter on the first page; finish must
 * follow the last page, since it reports a failed end. A Report is laid out straight into the
 * sink, while a PageModel has its finished pages replayed. The redirect file and the hook are
 * shared by the whole process and must be set before the print call they are to affect.
 */
#include "platform/report/Output.h"

#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/Modal.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <functional>

namespace vx::report {

namespace {

// Expects r in painter units. A single line is left to QPainter to align; several lines are
// stacked here one by one, because the vertical alignment applies to the block as a whole.
void drawTextItem(QPainter &p, const PageItem &item, const QRectF &r)
{
    const ItemStyle &s = *item.style;
    const QStringList lines = item.lines();
    p.setFont(s.font);
    p.setPen(s.colour);
    const Qt::Alignment h = s.alignment & Qt::AlignHorizontal_Mask;
    const Qt::Alignment v = s.alignment & Qt::AlignVertical_Mask;
    if (lines.size() == 1) {
        p.drawText(r, int(h | v | Qt::TextSingleLine), lines.front());
        return;
    }
    // The metrics are those of the font just set, at the device's resolution. Three lines of 10
    // units in a box 50 high make a block of 30, so centring starts 10 below the top and bottom
    // alignment 20 below it.
    const double lh = p.fontMetrics().lineSpacing();
    const double total = lh * lines.size();
    double top = r.top();
    if (v & Qt::AlignVCenter)
        top += (r.height() - total) / 2;
    else if (v & Qt::AlignBottom)
        top = r.bottom() - total;
    // Half a unit of tolerance keeps rounding from triggering a clip. Intersecting preserves a
    // clip already set on the painter, and save and restore confine the change to this item.
    const bool clip = total > r.height() + 0.5;
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(r.left(), top + i * lh, r.width(), lh), int(h | Qt::AlignTop | Qt::TextSingleLine),
                   lines[i]);
    if (clip)
        p.restore();
}

QPen penOf(const ItemStyle &s, double k)
{
    // Pen widths are in millimetres but never fall below one device unit, so thin rules stay
    // visible. At 96 dpi a 0.1 mm pen would be 0.38 units and becomes 1; at 1200 dpi it is about
    // 4.7. Flat caps keep lines from running past their ends.
    QPen pen(s.colour, std::max(s.penWidth * k, 1.0), s.penStyle, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

// The size is given upright and the orientation separately, so 297 x 210 becomes a 210 x 297 page
// in landscape. Zero margins keep the origin at the paper's corner.
QPageLayout pageLayout(const QSizeF &mm)
{
    const QSizeF portrait(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height()));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

// k is device units per millimetre. Items are painted in list order, so a later one covers an
// earlier one where they overlap.
void paintPage(QPainter &p, const Page &page, double k)
{
    const auto R = [k](const QRectF &mm) {
        return QRectF(mm.left() * k, mm.top() * k, mm.width() * k, mm.height() * k);
    };
    for (const PageItem &item : page.items) {
        if (!item.style)
            continue;
        const ItemStyle &s = *item.style;
        const QRectF r = R(item.rect);
        switch (item.kind) {
        case PageItem::Kind::Text: {
            if (s.fill.isValid())
                p.fillRect(r, s.fill);
            if (item.rotation == 0) {
                drawTextItem(p, item, r);
            } else {
                // QPainter turns clockwise for positive angles, so the minus sign makes the item's
                // rotation counter-clockwise. Width and height are swapped around the centre: for
                // a quarter turn a box 10 wide and 40 high is laid out as 40 by 10 and, once
                // turned, covers the original box exactly.
                p.save();
                p.translate(r.center());
                p.rotate(-item.rotation);
                drawTextItem(p, item, QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()));
                p.restore();
            }
            // Drawn after the rotation is undone, so the frame follows the item's own rectangle.
            // Each side has its own flag and may appear alone.
            if (item.frame) {
                p.setPen(penOf(s, k));
                if (item.frame & FrameLeft)
                    p.drawLine(r.topLeft(), r.bottomLeft());
                if (item.frame & FrameTop)
                    p.drawLine(r.topLeft(), r.topRight());
                if (item.frame & FrameRight)
                    p.drawLine(r.topRight(), r.bottomRight());
                if (item.frame & FrameBottom)
                    p.drawLine(r.bottomLeft(), r.bottomRight());
            }
            break;
        }
        case PageItem::Kind::Line:
            p.setPen(penOf(s, k));
            // The line is the rectangle's diagonal: zero height gives a horizontal rule and zero
            // width a vertical one.
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Kind::Box:
        case PageItem::Kind::RoundedBox:
        case PageItem::Kind::Ellipse:
            p.setPen(penOf(s, k));
            p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
            if (item.kind == PageItem::Kind::Box)
                p.drawRect(r);
            else if (item.kind == PageItem::Kind::RoundedBox)
                p.drawRoundedRect(r, s.radius * k, s.radius * k);
            else
                p.drawEllipse(r);
            p.setBrush(Qt::NoBrush);
            break;
        case PageItem::Kind::Image:
            p.drawImage(r, s.image);
            break;
        case PageItem::Kind::Bar:
            // Filled without a pen, so no outline adds to the bar's width.
            p.fillRect(r, s.colour);
            break;
        }
    }
}

QImage renderPage(const Page &page, double dpi)
{
    // 25.4 mm make an inch. A4 at 96 dpi gives 794 x 1123 pixels, and the minimum of 1 keeps a
    // page without size from yielding a null image that cannot be painted.
    const double k = dpi / 25.4;
    QImage image(qMax(1, qRound(page.size.width() * k)), qMax(1, qRound(page.size.height() * k)),
                 QImage::Format_RGB32);
    // Point-sized fonts are scaled by the image's own resolution, so it must be set before the
    // painter opens; otherwise the text would not match the geometry scaled by k.
    const int dotsPerMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    paintPage(p, page, k);
    return image;
}

DeviceSink::DeviceSink(QPagedPaintDevice &device) : device_(device) {}

// Closes a painter left open, for instance when an exception skipped finish, but reports no
// failure. The device is held by reference and must outlive the sink.
DeviceSink::~DeviceSink()
{
    if (painter_ && painter_->isActive())
        painter_->end();
    delete painter_;
}

void DeviceSink::paint(const Page &page)
{
    // The layout is set before begin, and below before newPage, because it takes effect with the
    // page being started. Pages of different sizes can therefore follow one another in one
    // document.
    if (!painter_) {
        device_.setPageLayout(pageLayout(page.size));
        painter_ = new QPainter;
        if (!painter_->begin(&device_))
            throw ReportError(QStringLiteral("Não foi possível iniciar a impressão."));
    } else {
        device_.setPageLayout(pageLayout(page.size));
        if (!device_.newPage())
            throw ReportError(QStringLiteral("Não foi possível iniciar uma nova página."));
    }
    // Painted in device units: fonts keep their point sizes at the device's resolution.
    paintPage(*painter_, page, device_.logicalDpiX() / 25.4);
    // Counted only once painted, so a page that could not be started is not included.
    ++pages_;
}

// Without any page there is no painter and nothing to end, which is not an error. A second call
// finds the painter inactive and does nothing.
void DeviceSink::finish()
{
    if (painter_ && painter_->isActive() && !painter_->end())
        throw ReportError(QStringLiteral("Não foi possível concluir a impressão."));
}

namespace {

// A report without pages still gives a valid file of one blank page.
void blankPage(DeviceSink &sink, const QSizeF &size)
{
    Page page;
    page.size = size;
    sink.addPage(std::move(page));
}

// fill paints the pages into the sink; blankSize matters only when it produced none. The result is
// the sink's page count.
int writePdfWith(const QString &path, const QString &title, const std::function<void(DeviceSink &)> &fill,
                 const QSizeF &blankSize)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vandrelux"));
    // Declared after the writer, so it is destroyed first and ends its painter while the device
    // still exists.
    DeviceSink sink(writer);
    fill(sink);
    if (sink.pageCount() == 0)
        blankPage(sink, blankSize);
    sink.finish();
    // QPdfWriter's constructor reports no failure, so the result is checked on disk. Both callers
    // have emptied the file through checkWritable, so earlier contents cannot pass for new output.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
    return sink.pageCount();
}

// Opening for writing creates the file or empties an existing one. It runs before any layout work
// and supplies the system's reason for the error message.
void checkWritable(const QString &path)
{
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, probe.errorString()));
}

} // namespace

int writePdf(Report &report, const QString &path)
{
    checkWritable(path);
    return writePdfWith(path, report.title(), [&](DeviceSink &sink) { report.layout(sink); },
                        report.pageSetup().pageSize());
}

int writePdf(const PageModel &model, const QString &path)
{
    checkWritable(path);
    return writePdfWith(path, model.title(), [&](DeviceSink &sink) {
        // The pages are already laid out and are painted as they stand. The A4 size below serves
        // only a model without pages.
        for (const Page &page : model.pages())
            sink.paint(page);
    }, QSizeF(210, 297));
}

namespace {

QString &printerFile()
{
    static QString path;
    return path;
}

std::function<void(const PageModel &)> &printerHook()
{
    static std::function<void(const PageModel &)> hook;
    return hook;
}

// Sends the printer's output to the redirect file when one is set.
void applyPrinterOutputFile(QPrinter &printer)
{
    if (printerFile().isEmpty())
        return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printerFile());
}

} // namespace

// An empty path turns the redirection off. printTo and printToIndex obey it; printWithDialog does
// not.
void setPrinterOutputFile(const QString &pdfPath)
{
    printerFile() = pdfPath;
}

QString printerOutputFile()
{
    return printerFile();
}

// Only printTo calls the hook, and only while a redirect file is set. An empty function removes
// it.
void setPrinterOutputHook(std::function<void(const PageModel &)> hook)
{
    printerHook() = std::move(hook);
}

int print(Report &report, QPrinter &printer)
{
    // Puts the origin at the paper's corner instead of the printable area's, matching the zero
    // margins of pageLayout. Unlike writePdf, a report without pages prints nothing and returns 0.
    printer.setFullPage(true);
    printer.setDocName(report.title());
    DeviceSink sink(printer);
    report.layout(sink);
    sink.finish();
    return sink.pageCount();
}

int print(const PageModel &model, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setDocName(model.title());
    DeviceSink sink(printer);
    for (const Page &page : model.pages())
        sink.paint(page);
    sink.finish();
    return sink.pageCount();
}

bool printWithDialog(Report &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgImprimir"));
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    // Cancelling returns before anything is laid out.
    if (vx::showModal(dialog) != QDialog::Accepted)
        return false;
    print(report, printer);
    return true;
}

// The redirect file comes first, then the named printer, then the default one. Returns 0 without
// printing when the source is missing or empty and the report does not ask to be printed empty.
int printTo(Report &report, const QString &printerName)
{
    if (!report.printIfEmpty() && (!report.source() || report.source()->isEmpty()))
        return 0;
    QPrinter printer(QPrinter::HighResolution);
    if (!printerFile().isEmpty()) {
        applyPrinterOutputFile(printer);
        if (printerHook()) {
            // Laid out once, so the hook receives the very pages that are then printed. It runs
            // before the printing starts.
            const PageModel model = report.layout();
            printerHook()(model);
            return print(model, printer);
        }
    } else if (!printerName.trimmed().isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName.trimmed());
        if (info.isNull())
            throw ReportError(QStringLiteral("A impressora \"%1\" não foi encontrada.").arg(printerName.trimmed()));
        printer.setPrinterName(info.printerName());
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        // With a blank name QPrinter already stands on the default printer, so it is enough to
        // check that one exists.
        throw ReportError(QStringLiteral("Nenhuma impressora padrão está configurada."));
    }
    return print(report, printer);
}

int choosePrinterIndex(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgConfigurar_Impressora"));
    dialog.setWindowTitle(QStringLiteral("Configurar Impressão"));
    if (vx::showModal(dialog) != QDialog::Accepted)
        return -1;
    // The position counts in availablePrinterNames, the list printToIndex reads again, so it holds
    // only while that list stays the same. A chosen printer not in the list gives -1, just like
    // cancelling, and printToIndex then prints nothing.
    return int(QPrinterInfo::availablePrinterNames().indexOf(printer.printerName()));
}

int printToIndex(Report &report, int printerIndex)
{
    if (printerIndex < 0)
        return 0;
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (printerIndex >= names.size())
        throw ReportError(QStringLiteral("A impressora de número %1 não está disponível.").arg(printerIndex));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(names.at(printerIndex));
    // Must come after setPrinterName, because naming a valid printer switches the output format
    // back to native and would undo the PDF redirection.
    applyPrinterOutputFile(printer);
    return print(report, printer);
}

bool preview(Report &report, QWidget *parent)
{
    // The whole report is laid out before the window opens. The result tells whether it was
    // printed from there, not how the window was closed.
    ReportPreview window(report.layout(), parent);
    vx::showModal(window);
    return window.printed();
}

} // namespace vx::report

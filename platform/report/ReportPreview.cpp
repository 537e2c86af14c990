/*
 * Shows a laid-out report in a dialog, one page at a time. Page changes from the buttons and keys
 * go through showPage(), which clamps the index, updates buttons and label, and calls render(). A
 * new zoom choice, or a resized page area under a fitted zoom, calls render() directly, so the
 * page index and the zoom box are the state that decides what is drawn. Printing, PDF saving and
 * spreadsheet export work from the whole page model and ignore the page and zoom on screen.
 */
#include "platform/report/ReportPreview.h"

#include "platform/files/XlsxWorkbook.h"

#include "platform/report/Output.h"
#include "platform/report/RowSource.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vx::report {

namespace {
// These two texts are both the items of cbZoom and the values render() compares with, so each has
// to stay a single shared constant.
const QString kFitPage = QStringLiteral("Página inteira");
const QString kFitWidth = QStringLiteral("Largura da página");
} // namespace

ReportPreview::ReportPreview(PageModel model, QWidget *parent) : QDialog(parent), model_(std::move(model))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(model_.title().isEmpty() ? QStringLiteral("Visualização de Impressão")
                                            : QStringLiteral("Visualização de Impressão - ") + model_.title());
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(900, 700);

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    layout->addLayout(bar);
    // Creates a button, stores it in the given member and appends it to the bar, so the order of
    // the calls below is the order on screen.
    const auto button = [&](QPushButton *&b, const QString &name, const QString &caption,
                            std::function<void()> handler) {
        b = vx::named(new QPushButton(caption, this), name);
        // Push buttons in a QDialog are auto-default, which would let Enter trigger one of them.
        b->setAutoDefault(false);
        if (const QString action = vx::captionAction(caption); !action.isEmpty())
            b->setIcon(vx::icon(action));
        vx::onClick(b, std::move(handler));
        bar->addWidget(b);
    };
    button(btnPrimeira, QStringLiteral("btnPrimeira"), QStringLiteral("Primeira"), [this] { showPage(0); });
    button(btnAnterior, QStringLiteral("btnAnterior"), QStringLiteral("Anterior"), [this] { showPage(current_ - 1); });
    lblPagina = vx::named(new QLabel(this), QStringLiteral("lblPagina"));
    lblPagina->setAlignment(Qt::AlignCenter);
    lblPagina->setMinimumWidth(120);
    bar->addWidget(lblPagina);
    button(btnProxima, QStringLiteral("btnProxima"), QStringLiteral("Próxima"), [this] { showPage(current_ + 1); });
    button(btnUltima, QStringLiteral("btnUltima"), QStringLiteral("Última"),
           [this] { showPage(model_.pageCount() - 1); });
    auto *zoomLabel = new QLabel(QStringLiteral("Zoom:"), this);
    bar->addWidget(zoomLabel);
    cbZoom = vx::named(new QComboBox(this), QStringLiteral("cbZoom"));
    // The two fitted zooms have to stay at indexes 0 and 1, because eventFilter() recognises them
    // by position. Every other item must be a number followed by one character, which render()
    // cuts off before converting.
    cbZoom->addItems({kFitPage, kFitWidth, QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                      QStringLiteral("150%"), QStringLiteral("200%")});
    // The page opens as wide as the window, readable; the whole page is one choice away.
    cbZoom->setCurrentText(kFitWidth);
    zoomLabel->setBuddy(cbZoom);
    bar->addWidget(cbZoom);
    // Connected only after the initial choice is set: an earlier connection would run render()
    // while scrPagina and imgPagina are still null.
    connect(cbZoom, &QComboBox::currentIndexChanged, this, [this] { render(); });
    bar->addStretch();
    button(btnImprimir, QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { printClick(); });
    button(btnSalvarPDF, QStringLiteral("btnSalvarPDF"), QStringLiteral("Salvar PDF"), [this] { savePdfClick(); });
    button(btnExportarPlanilha, QStringLiteral("btnExportarPlanilha"), QStringLiteral("Exportar Planilha"),
           [this] { exportSpreadsheetClick(); });
    button(btnFechar, QStringLiteral("btnFechar"), QStringLiteral("Fechar"), [this] { reject(); });

    scrPagina = vx::named(new QScrollArea(this), QStringLiteral("scrPagina"));
    scrPagina->setAlignment(Qt::AlignCenter);
    scrPagina->setBackgroundRole(QPalette::Dark);
    // Created without a parent because setWidget() below hands the label to the scroll area, which
    // then owns it.
    imgPagina = vx::named(new QLabel, QStringLiteral("imgPagina"));
    imgPagina->setAccessibleName(QStringLiteral("Página"));
    scrPagina->setWidget(imgPagina);
    layout->addWidget(scrPagina, 1);
    // The fitted zooms follow the viewport itself: the window's own resize comes before its
    // layout has sized the page area (the first show drew the page at a thumbnail's size), and
    // a scroll bar appearing narrows the viewport without resizing the window.
    scrPagina->viewport()->installEventFilter(this);

    // Comes last since it touches the navigation and output buttons, the label, the zoom box and
    // the page area, which must all exist by now.
    showPage(0);
}

// Accepts any index, so callers can pass current_ - 1 or current_ + 1 unchecked. With 5 pages,
// index 7 becomes 4 and the label reads "Página 5 de 5".
void ReportPreview::showPage(int index)
{
    const int count = model_.pageCount();
    // An empty report is handled apart because std::clamp needs its lower bound not above the
    // upper one, and here that would be 0 and -1.
    current_ = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    btnPrimeira->setEnabled(current_ > 0);
    btnAnterior->setEnabled(current_ > 0);
    btnProxima->setEnabled(current_ + 1 < count);
    btnUltima->setEnabled(current_ + 1 < count);
    btnImprimir->setEnabled(count > 0);
    btnSalvarPDF->setEnabled(count > 0);
    btnExportarPlanilha->setEnabled(count > 0);
    lblPagina->setText(count == 0 ? QStringLiteral("Nenhuma página")
                                  : QStringLiteral("Página %1 de %2").arg(current_ + 1).arg(count));
    render();
}

// Redraws the current page at the chosen zoom. The scale is in pixels per millimetre, and
// renderPage() gets it times 25.4, that is, in dots per inch.
void ReportPreview::render()
{
    if (model_.pageCount() == 0) {
        imgPagina->clear();
        return;
    }
    const Page &page = model_.page(current_);
    const QString zoom = cbZoom->currentText();
    // Fitted to the width a page is taller than the view: the vertical bar stays, so that its
    // coming and going cannot change the width it was fitted to.
    scrPagina->setVerticalScrollBarPolicy(zoom == kFitWidth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // Read after the scroll bar policy is set, since the bar takes its width from the viewport.
    // The 8 pixels keep a fitted page a little smaller than the view. A viewport 848 wide and a
    // page 210 mm wide give 840 / 210 = 4 pixels per millimetre.
    const QSize view = scrPagina->viewport()->size() - QSize(8, 8);
    // The smaller of the two ratios is the one at which both width and height fit. A percentage is
    // relative to 96 dots per inch: "150%" gives 96 / 25.4 * 1.5, about 5.67 pixels per
    // millimetre.
    if (zoom == kFitPage)
        scale_ = std::min(view.width() / page.size.width(), view.height() / page.size.height());
    else if (zoom == kFitWidth)
        scale_ = view.width() / page.size.width();
    else
        scale_ = 96.0 / 25.4 * QStringView(zoom).chopped(1).toDouble() / 100.0;
    // A tiny viewport could make the fitted scale zero or negative; the floor keeps the resolution
    // at 12.7 dots per inch or more.
    scale_ = std::max(scale_, 0.5);
    const QImage image = renderPage(page, scale_ * 25.4);
    imgPagina->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by default, so the label has to take the image's
    // size here or the page would be cut off.
    imgPagina->resize(image.size());
}

void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(current_ + 1);
        return;
    case Qt::Key_PageUp:
        showPage(current_ - 1);
        return;
    // Home and End turn pages only with Ctrl; alone they go on to QDialog, as do the other keys,
    // such as Escape, which closes the dialog.
    case Qt::Key_Home:
        if (event->modifiers() & Qt::ControlModifier) {
            showPage(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            showPage(model_.pageCount() - 1);
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Fixed percentages do not depend on the viewport, so only the two fitted zooms redraw. The
    // event is still passed on afterwards and the viewport handles its resize as usual.
    if (watched == scrPagina->viewport() && event->type() == QEvent::Resize && cbZoom->currentIndex() <= 1)
        render();
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::printClick()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgImprimir"));
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    dialog.setMinMax(1, model_.pageCount());
    if (vx::showModal(dialog) != QDialog::Accepted)
        return;
    // A non-empty printerOutputFile() overrides the output chosen in the dialog and sends the
    // pages to that file as PDF.
    if (!printerOutputFile().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printerOutputFile());
    }
    print(model_, printer);
    // Reached only when print() returns without throwing. Nothing resets the flag, and saving a
    // PDF or a spreadsheet leaves it alone.
    printed_ = true;
}

QString ReportPreview::chooseFile(const QString &dialogName, const QString &title, const QString &suffix,
                                  const QString &filter)
{
    // The title becomes the suggested file name, with characters that Windows forbids in names
    // replaced: "Vendas 01/02" is offered as "Vendas 01_02.pdf".
    QString suggested = model_.title().isEmpty() ? QStringLiteral("Relatorio") : model_.title();
    suggested.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
    QFileDialog dialog(this, title, suggested + QLatin1Char('.') + suffix, filter);
    dialog.setObjectName(dialogName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without an extension, so "vendas" comes back as
    // "vendas.pdf".
    dialog.setDefaultSuffix(suffix);
    // Qt's own dialog is made of Qt widgets, which can be reached through the object name set
    // above; a native one cannot.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (vx::showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ReportPreview::savePdfClick()
{
    const QString path = chooseFile(QStringLiteral("dlgSalvarPDF"), QStringLiteral("Salvar como PDF"), QStringLiteral("pdf"),
                                    QStringLiteral("Arquivos PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // A ReportError is shown as a message and the preview stays open, so another path can be
    // tried.
    try {
        writePdf(model_, path);
    } catch (const ReportError &e) {
        vx::error(e.message());
    }
}

void ReportPreview::exportSpreadsheetClick()
{
    const QString path = chooseFile(QStringLiteral("dlgExportarPlanilha"), QStringLiteral("Exportar Planilha"),
                                    QStringLiteral("xlsx"), QStringLiteral("Planilhas do Excel (*.xlsx)"));
    if (path.isEmpty())
        return;
    // Here the failure type is XlsxError, not the ReportError of the PDF path.
    try {
        writeSpreadsheet(model_, path);
    } catch (const XlsxError &e) {
        vx::error(e.message());
    }
}

} // namespace vx::report

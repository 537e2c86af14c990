#pragma once
// The print preview: one page at a time, zoom, page navigation, print, save as PDF and export
// the detail rows to a spreadsheet.
// Shown with vx::showModal (see preview() in Output.h). Controls carry their names for tests.

#include "platform/report/PageModel.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace vx::report {

class ReportPreview : public QDialog {
public:
    explicit ReportPreview(PageModel model, QWidget *parent = nullptr);

    const PageModel &model() const { return model_; }
    int currentPage() const { return current_; } // 0-based
    void showPage(int index);
    // Device pixels per millimetre of the page shown.
    double scale() const { return scale_; }
    // The pages went to a printer (the print dialog was accepted and printing ended).
    bool printed() const { return printed_; }

    QPushButton *btnPrimeira = nullptr;
    QPushButton *btnAnterior = nullptr;
    QPushButton *btnProxima = nullptr;
    QPushButton *btnUltima = nullptr;
    QComboBox *cbZoom = nullptr;
    QLabel *lblPagina = nullptr;
    QPushButton *btnImprimir = nullptr;
    QPushButton *btnSalvarPDF = nullptr;
    QPushButton *btnExportarPlanilha = nullptr;
    QPushButton *btnFechar = nullptr;
    QScrollArea *scrPagina = nullptr;
    QLabel *imgPagina = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void printClick();
    void savePdfClick();
    void exportSpreadsheetClick();
    // The save dialog of an export, named for tests; empty when cancelled.
    QString chooseFile(const QString &dialogName, const QString &title, const QString &suffix, const QString &filter);

    PageModel model_;
    int current_ = 0;
    double scale_ = 1;
    bool printed_ = false;
};

} // namespace vx::report

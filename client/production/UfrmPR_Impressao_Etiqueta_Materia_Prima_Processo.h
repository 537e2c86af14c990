#pragma once
// "Impressão de Etiqueta de Matéria-Prima do processo": the label of a process's parent lot
// with the raw-material balance that goes back to stock, printed through the label service.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
}

class TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo : public QDialog {
public:
    explicit TfrmPR_Impressao_Etiqueta_Materia_Prima_Processo(QWidget *owner = nullptr);

    QLineEdit *edtID_Ordem_Producao = nullptr, *edtID_Ordem_Producao_Processo = nullptr;
    QToolButton *btnProcura_Processo = nullptr;
    vx::DBCalcEdit *rxcedtSaldo_Materia_Prima = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnProcura_ProcessoClick();
    void btnImprimirClick();
};

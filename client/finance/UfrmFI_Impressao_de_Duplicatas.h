#pragma once
// "Impressão de Duplicatas": the duplicates of one title number (one instalment or all of them,
// species 1 and 3, open or liquidated) printed raw on the pre-printed forms of the dot-matrix
// printer named in the settings file, or as the A4 report through the preview. The window
// closes after printing.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vx {
class DBRadioGroup;
class PrinterPort;
} // namespace vx

class TfrmFI_Impressao_de_Duplicatas : public QDialog {
public:
    explicit TfrmFI_Impressao_de_Duplicatas(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};

    QLineEdit *edtDuplicata = nullptr, *edtParcela = nullptr;
    QCheckBox *cbTodas_as_Parcelas = nullptr, *cbImprimir_Duplicatas_como_sendo_Matriz = nullptr;
    QRadioButton *rbImpressora_Laser = nullptr, *rbImpressora_Matricial = nullptr;
    vx::DBRadioGroup *rgData_Emissao_Duplicata = nullptr;
    QPushButton *btnImprimir = nullptr;

    QString Porta_da_Impressora;
    bool Permite_Impressao_de_Duplicata_Liquidada = false;
    QStringList VExt;

    void edtDuplicataExit();
    void edtParcelaExit();
    void btnImprimirClick();

private:
    void Carregar_Porta_da_Impressora();
    void Imprimir_Matricial();
    void Imprimir_Duplicata_Matricial(vx::PrinterPort &Arquivo);
    void Imprimir_Laser();
};

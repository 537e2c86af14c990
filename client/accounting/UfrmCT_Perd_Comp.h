#pragma once
// "Pedido Eletrônico de Restituição ou Ressarcimento e da Declaração de Compensação ": the R13
// invoice records of the PER/DCOMP request, one fixed-width line of 133 characters per entry
// invoice of the current company with IPI whose entry date falls in the period, from the merchandise
// book. The columns are computed by the select; the layout is in docs/accounting.md.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QPushButton;
namespace vx {
class DBDateEdit;
class DirectoryEdit;
} // namespace vx

class TfrmCT_Perd_Comp : public QDialog {
public:
    explicit TfrmCT_Perd_Comp(QWidget *owner = nullptr);

    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QPushButton *btnGerar_PERD_COMP = nullptr;
    vx::ClientDataSet cdsLF_Mercadoria{QStringLiteral("cdsLF_Mercadoria")};

    // The R13 columns in file order, each with its width.
    struct Coluna_R13 {
        const char *Nome;
        int Largura;
    };
    static const std::vector<Coluna_R13> &Colunas_R13();
    // The select of the period's records of the current company.
    QString Sentenca_R13() const;

    void btnGerar_PERD_COMPClick();
};

#pragma once
// "Relatório de Validação Peso Fiscal Versus Físico - Recebimento de OP's": a receipt-date
// period; "Imprimir" checks it, selects the current company's finalised receipts whose real
// parent-lot weight differed from the fiscal one and previews them. Opened from the main menu.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs : public QDialog {
public:
    explicit TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Ordem_Producao_Receb{QStringLiteral("cdsPR_Ordem_Producao_Receb")};

    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnFiltrarClick();

    // The report's select for the period.
    static QString Sentenca(int ID_Empresa, const QDate &Inicial, const QDate &Final);
};

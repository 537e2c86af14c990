#pragma once
// The consolidated freight report's filter: a period (both dates, the end date whole). The
// weights, freight and other expenses of the company's finished receipts whose freight it pays
// ("Entrada") and of its finished loadings of fractioned delivery ("Saída") are summed by
// carrier, third party, vehicle type and direction; a document counts once in its row however
// many invoice requests or invoices of one third party it has. "&Imprimir" previews the report
// and closes the window.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>
#include <QString>

class QPushButton;

namespace vx {
class DBDateEdit;
}

class TfrmPG_Transportadora_Relatorio_Consolidado_Frete : public QDialog {
public:
    explicit TfrmPG_Transportadora_Relatorio_Consolidado_Frete(QWidget *owner = nullptr);

    // The select of the summed rows of the current company in the period.
    static QString Sentenca(const QDate &Data_Inicial, const QDate &Data_Final);

    vx::ClientDataSet cdsFA_Carregamento{QStringLiteral("cdsFA_Carregamento")};

    vx::DBDateEdit *dtpData_Inicial = nullptr;
    vx::DBDateEdit *dtpData_Final = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnImprimirClick();
};

#pragma once
// "Controle de Transferências Pendentes": the transfer invoices issued by the current company (or,
// with "Todas as Filiais", by every company of its group) that no finalised receipt has taken in
// yet; a double click opens the invoice. Opened from the main menu.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QCheckBox;
namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmCO_Controle_de_Transferencias_Pendentes : public QDialog {
public:
    explicit TfrmCO_Controle_de_Transferencias_Pendentes(QWidget *owner = nullptr);

    vx::ClientDataSet cdsTransferencias_Pendentes{QStringLiteral("cdsTransferencias_Pendentes")};
    vx::DataSource dsTransferencias_Pendentes;

    vx::DBDateEdit *edtEmissao_Inicial = nullptr, *edtEmissao_Final = nullptr, *edtSaida_Inicial = nullptr, *edtSaida_Final = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr;
    vx::DBGrid *dbgControle_de_Transferencias_Pendentes = nullptr;

    void btnFiltrarClick();
    void dbgControle_de_Transferencias_PendentesDblClick();

    // The pending transfer invoices of a company, or of every company of its group; each row
    // names its invoice's company.
    static QString Sentenca(int ID_Empresa, bool Todas_as_Filiais);
};

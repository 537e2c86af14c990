#pragma once
// "NF´s de Faturamento": the links of a freight bill to the company's invoices and to the
// receipts (ARs) whose transport it pays, read-only, with each document's date, third party
// and weight. A double click opens the links' editor on the current one (on none when the bill
// has no link yet) and the list is read again when it closes.
//
// Opened by name from the receipt window: ID_Recebimento is a property read when shown.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Recebimento_Vinculo_Frete_Grid : public QDialog {
public:
    explicit TfrmCO_Recebimento_Vinculo_Frete_Grid(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Recebimento = 0; // in: the freight bill

    vx::ClientDataSet cdsCO_Recebimento_Vinculo_Frete{QStringLiteral("cdsCO_Recebimento_Vinculo_Frete")};
    vx::DataSource dsCO_Recebimento_Vinculo_Frete;
    vx::DBGrid *DBGrid1 = nullptr;

    void showEvent(QShowEvent *event) override;
    void Refresh_cdsCO_Recebimento_Vinculo_Frete();
    void DBGrid1DblClick();

private:
    bool Mostrado_ = false;
};

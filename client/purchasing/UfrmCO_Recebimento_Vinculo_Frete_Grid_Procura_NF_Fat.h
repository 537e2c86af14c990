#pragma once
// "Selecione a Nota Fiscal": the current company's invoices of one number, one per series, with
// issue date, customer and gross weight; a double click chooses one and closes.
//
// Opened by name: ID_Nota_Fiscal_Informada is a property read when shown; the choice is left as
// the properties ID_Nota_Fiscal_Selecionada (0: none), ID_Serie_Selecionada,
// Data_Emissao_NF_Fat_Selecionada, Razao_Social_Terceiro_Selecionado and
// Peso_Total_Bruto_NF_Fat_Selecionada (a decimal text with a full stop).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDialog>

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat : public QDialog {
public:
    explicit TfrmCO_Recebimento_Vinculo_Frete_Grid_Procura_NF_Fat(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Nota_Fiscal_Informada = 0;  // in
    int ID_Nota_Fiscal_Selecionada = 0; // out; 0 when none was chosen
    // out: the series of the invoice chosen, so that the link takes that invoice and no other
    // of the same number and date
    int ID_Serie_Selecionada = 0;
    QDateTime Data_Emissao_NF_Fat_Selecionada;
    QString Razao_Social_Terceiro_Selecionado;
    vx::Decimal Peso_Total_Bruto_NF_Fat_Selecionada;

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::DataSource dsFA_Nota_Fiscal;
    vx::DBGrid *DBGrid1 = nullptr;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void DBGrid1DblClick();

private:
    bool Mostrado_ = false;
};

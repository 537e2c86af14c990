#pragma once
// "Registro de Inventário": the stock of a chosen day from the data warehouse's snapshot
// (Vandrelux_DW.dbo.DW_Estoque), summed by company, lot owner, product type, thickness and fiscal
// classification for every company of the current company's group, printed by
// TrptCT_Registro_Inventario. The window closes after the preview.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmCT_Registro_Inventario : public QDialog {
public:
    explicit TfrmCT_Registro_Inventario(QWidget *owner = nullptr);

    vx::DBDateEdit *edtData_Estoque = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr;
    QPushButton *btnImprimir = nullptr;
    vx::ClientDataSet cdsRegistro_Inventario{QStringLiteral("cdsRegistro_Inventario")};
    // The company line of the page header.
    QString Nome_Empresa;

    // The day's select over the company list.
    QString Sentenca_Registro_Inventario() const;
    void btnImprimirClick();
};

#pragma once
// "Relatorio por Localização Física do Material": A4 portrait, the company's legal name, the
// title and the column titles on every page, one 8 pt line per lot balance (location,
// warehouse, lot, its description, current balance, the lot owner's trade name). No groups and
// no totals. Printed over the rows of the location window.
//
//   TrptMaterial_Localizacao_Fisica relatorio(cdsCE_Lote_Saldo, this);
//   relatorio.lblEmpresa->setText(Retornar_Razao_Social_Empresa_Atual());
//   relatorio.Visualizar();

#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;
namespace vx {
class ClientDataSet;
}

class TrptMaterial_Localizacao_Fisica {
public:
    TrptMaterial_Localizacao_Fisica(vx::ClientDataSet &Dados, QWidget *owner = nullptr);

    vx::report::Report qrpMaterial_Localizacao_Fisica;
    vx::report::TextItem *lblEmpresa = nullptr;

    // The print preview (with its spreadsheet export).
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

#pragma once
// The printed managerial stock balance list: landscape A4, the title and the column titles
// on every page, one line per lot of the data-warehouse view, "TOTAL:" of balance, reserve
// and value, and who printed it. Printed over a clone of the window's rows.
//
//   TrptCE_Relacao_Saldos_em_Estoque_Gerencial relatorio(this);
//   relatorio.cdsRelatorio.cloneCursor(cdsAuxiliar);
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptCE_Relacao_Saldos_em_Estoque_Gerencial {
public:
    explicit TrptCE_Relacao_Saldos_em_Estoque_Gerencial(QWidget *owner = nullptr);

    vx::ClientDataSet cdsRelatorio{QStringLiteral("cdsRelatorio")};
    vx::report::Report qrpRelacao_Saldos;

    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

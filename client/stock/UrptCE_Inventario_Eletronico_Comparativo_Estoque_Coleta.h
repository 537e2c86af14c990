#pragma once
// The printed list of the lots still missing in the open inventory, over the rows of the
// comparison window in the order the window shows them.
//
//   TrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta relatorio(this);
//   relatorio.cdsComparativo_Estoque_Coleta.cloneCursor(janela.cdsComparativo_Estoque_Coleta);
//   relatorio.qrlUsuario->setText(Relatorio_Inventario_Eletronico::Impresso_Por());
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta {
public:
    explicit TrptCE_Inventario_Eletronico_Comparativo_Estoque_Coleta(QWidget *owner = nullptr);

    vx::ClientDataSet cdsComparativo_Estoque_Coleta{QStringLiteral("cdsComparativo_Estoque_Coleta")};
    vx::report::Report qrpCE_Inventario_Eletronico_Comparativo_Estoque_Coleta;
    vx::report::TextItem *qrlUsuario = nullptr;

    // The print preview (modal).
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

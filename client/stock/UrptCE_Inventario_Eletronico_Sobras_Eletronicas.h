#pragma once
// The printed list of the electronic surplus of the open inventory, over the rows of the
// surplus window in the order the window shows them; the preview opens maximised.
//
//   TrptCE_Inventario_Eletronico_Sobras_Eletronicas relatorio(this);
//   relatorio.cdsCE_Inventario_Item_Sobras_Eletronicas.cloneCursor(janela.cdsCE_Inventario_Item_Sobras_Eletronicas);
//   relatorio.qrlUsuario->setText(Relatorio_Inventario_Eletronico::Impresso_Por());
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptCE_Inventario_Eletronico_Sobras_Eletronicas {
public:
    explicit TrptCE_Inventario_Eletronico_Sobras_Eletronicas(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Inventario_Item_Sobras_Eletronicas{QStringLiteral("cdsCE_Inventario_Item_Sobras_Eletronicas")};
    vx::report::Report qrpCE_Inventario_Eletronico_Sobras_Eletronicas;
    vx::report::TextItem *qrlUsuario = nullptr;

    // The print preview (modal).
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

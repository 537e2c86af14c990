#pragma once
// The printed difference list of a collector inventory: the inventory's description as the
// title, one line per lot with its stock and counted quantities, and the totals of both.
// Printed even when the list is empty.
//
//   TrptLista_de_Inventario rpt(owner);
//   rpt.cdsLista_de_Inventario.cloneCursor(cdsEstoque, false, false);
//   rpt.lbInventario->setText(descricao);
//   rpt.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptLista_de_Inventario {
public:
    explicit TrptLista_de_Inventario(QWidget *owner = nullptr);

    // The modal print preview.
    void Visualizar();

    vx::ClientDataSet cdsLista_de_Inventario{QStringLiteral("cdsLista_de_Inventario")};
    vx::report::Report qrpLista_de_Inventario;
    vx::report::TextItem *lbInventario = nullptr;

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_{cdsLista_de_Inventario};
};

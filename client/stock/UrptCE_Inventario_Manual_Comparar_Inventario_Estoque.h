#pragma once
// The printed comparison of a manual inventory with the current stock: A4 portrait, the title
// with the product group and type and the ordering, one line per compared lot (stock and
// counted quantities in tonnes, warehouse, owner and supplier) and "TOTAL:" of both quantities
// of the listed lines. Printed over a shared cursor on the comparison window's list, even
// when it is empty.
//
//   TrptCE_Inventario_Manual_Comparar_Inventario_Estoque relatorio(this);
//   relatorio.Grupo_Material = ...; relatorio.Tipo_Produto = ...; relatorio.sOrdenacao = ...;
//   relatorio.cdsLista_de_Inventario.cloneCursor(lista);
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptCE_Inventario_Manual_Comparar_Inventario_Estoque {
public:
    explicit TrptCE_Inventario_Manual_Comparar_Inventario_Estoque(QWidget *owner = nullptr);

    QString Grupo_Material;
    QString Tipo_Produto;
    QString sOrdenacao;
    // Running totals of the printed lines.
    vx::Decimal Total_Estoque;
    vx::Decimal Total_Inventario;

    vx::ClientDataSet cdsLista_de_Inventario{QStringLiteral("cdsLista_de_Inventario")};
    vx::report::Report qrpLista_de_Inventario;

    // The preview, maximised with the whole page in view.
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

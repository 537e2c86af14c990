#pragma once
// The printed raw-material inventory of material held for a third party: portrait A4, the
// title and the company's trade name, the column titles on every page, one line per customer
// raw-material code, "TOTAL" of the five quantities, and who printed it. Printed even when
// empty. The available quantity of each line is computed here (Total_Disponivel).
//
//   TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima relatorio(this);
//   relatorio.sSQL = ...;
//   relatorio.Abrir();        // opens the dataset with sSQL
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima {
public:
    explicit TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima(QWidget *owner = nullptr);
    ~TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima();

    QString sSQL;

    vx::ClientDataSet cdsInventario_Detalhado{QStringLiteral("cdsInventario_Detalhado")};
    vx::report::Report qrpInventario_Materia_Prima;

    void Abrir();
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    vx::report::TextItem *qrlNome_Empresa_ = nullptr;
};

#pragma once
// TrptFA_Saidas_por_Transportadora ("Saídas por Transportadora"): the shipments of the current
// select on A4 landscape, grouped by carrier with the totals of value, weights and freight cost
// under each carrier.
//
//   TrptFA_Saidas_por_Transportadora form(owner);
//   form.Sentenca_SQL_Atual = window.Sentenca_SQL_Atual;
//   form.Visualizar(); // opens the select itself

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptFA_Saidas_por_Transportadora {
public:
    explicit TrptFA_Saidas_por_Transportadora(QWidget *owner = nullptr);

    QString Sentenca_SQL_Atual;

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::report::Report qrptFA_Saidas_por_Transportadora;

    // Opens the select under the wait window and lays the report out.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

private:
    QWidget *owner_;
    QString empresa_;
    vx::report::DataSetRows rows_;
};

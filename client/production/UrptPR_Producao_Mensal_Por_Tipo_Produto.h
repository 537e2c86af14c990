#pragma once
// The monthly production by product type on A4 portrait: one line per year, month and product
// subgroup, a "Total" under each month (the same month of several years shares it) and the
// "Total Geral" at the end.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>

class QWidget;

class TrptPR_Producao_Mensal_Por_Tipo_Produto {
public:
    explicit TrptPR_Producao_Mensal_Por_Tipo_Produto(QWidget *owner = nullptr);

    QString Periodo; // printed after "Período: "

    vx::ClientDataSet cdsPR_Producao_Mensal_Por_Tipo_Produto{QStringLiteral("cdsPR_Producao_Mensal_Por_Tipo_Produto")};
    vx::report::Report qrptPR_Producao_Mensal_Por_Tipo_Produto;

    // Reads the company and the user and lays the report out.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString empresa_, responsavel_;
    vx::report::DataSetRows rows_;
};

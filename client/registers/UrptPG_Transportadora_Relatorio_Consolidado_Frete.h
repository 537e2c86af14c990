#pragma once
// The consolidated freight report ("Relatório de Conciliação de Frete"): the summed rows of
// the filter window, a clone of its cursor, with the company's name and the headings on each
// page and a TOTAL of the weights and the other expenses (the freight per ton is not summed).
// A4 landscape.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

class QWidget;

class TrptPG_Transportadora_Relatorio_Consolidado_Frete {
public:
    explicit TrptPG_Transportadora_Relatorio_Consolidado_Frete(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFA_Carregamento_Relatorio{QStringLiteral("cdsFA_Carregamento_Relatorio")};
    vx::report::Report qrpRelatorio_Consolidado_Frete;

    vx::report::PageModel Preparar();
    // The print preview (modal).
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows linhas_;
    QString empresa_;
};

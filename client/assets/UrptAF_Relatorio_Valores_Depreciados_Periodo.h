#pragma once
// TrptAF_Relatorio_Valores_Depreciados_Periodo ("Relatório de Valores Depreciados no Período"):
// one line per depreciation of the month, by product, under the current company's legal name,
// with the period's total. Landscape.
//
//   TrptAF_Relatorio_Valores_Depreciados_Periodo form(owner);
//   form.cdsAF_Ativo_Fixo_Movimento.cloneCursor(window.cdsAF_Ativo_Fixo_Movimento, true, false);
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptAF_Relatorio_Valores_Depreciados_Periodo {
public:
    explicit TrptAF_Relatorio_Valores_Depreciados_Periodo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsAF_Ativo_Fixo_Movimento{QStringLiteral("cdsAF_Ativo_Fixo_Movimento")};
    vx::report::Report qrptAF_Relatorio_Valores_Depreciados_Periodo;

    // Lays the report out with the company's name and the moment of printing.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString empresa_;
    vx::report::DataSetRows rows_;
};

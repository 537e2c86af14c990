#pragma once
// The production by resource on A4 landscape: the events of each resource's shifts with their
// durations and produced quantities, the shift's totals under each shift and the report's at
// the end.
//
//   TrptPR_Relatorio_Producao_por_Recurso form(owner);
//   form.cdsPR_Recurso_Evento.cloneCursor(window.cdsPR_Recurso_Evento);
//   form.Data_Inicial_Relatorio = ...; form.Data_Final_Relatorio = ...;
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>

class QWidget;

class TrptPR_Relatorio_Producao_por_Recurso {
public:
    explicit TrptPR_Relatorio_Producao_por_Recurso(QWidget *owner = nullptr);

    QDate Data_Inicial_Relatorio, Data_Final_Relatorio;

    vx::ClientDataSet cdsPR_Recurso_Evento{QStringLiteral("cdsPR_Recurso_Evento")};
    // The running totals are the report's sums of these names: the shift's seconds and
    // quantity (started again by each shift's header), the whole report's seconds and quantity.
    vx::report::Report qrptPR_Relatorio_Producao_por_Recurso;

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

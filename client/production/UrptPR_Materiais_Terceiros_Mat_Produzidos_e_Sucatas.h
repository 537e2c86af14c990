#pragma once
// "Materiais de Terceiros - Materiais Produzidos e Geração de Sucatas" on A4 landscape: the rows
// of the criteria window's select (sSQL), one line per received child lot, with the company,
// the period and the owner in the page header.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>

class QWidget;

class TrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas {
public:
    explicit TrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas(QWidget *owner = nullptr);

    QString sSQL;             // the criteria window's select
    QString Proprietario_Lote; // "Proprietário dos Lotes: " and the owner's legal name
    QString Periodo_Emissao;   // "Data Recebimento da OP: " and the period

    vx::ClientDataSet cdsPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas{QStringLiteral("cdsPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas")};
    vx::report::Report qrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas;

    // Opens the rows of sSQL under the wait window and lays the report out.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString empresa_, responsavel_;
    vx::report::DataSetRows rows_;
};

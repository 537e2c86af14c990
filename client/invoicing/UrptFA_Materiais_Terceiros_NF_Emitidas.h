#pragma once
// TrptFA_Materiais_Terceiros_NF_Emitidas: the owner's material returned on issued invoices, on A4
// landscape, one line per invoiced item with the parent lot it came from (supplier's lot and
// volume, receipt invoice); the header names the company, the owner and the period.
//
//   TrptFA_Materiais_Terceiros_NF_Emitidas form(owner);
//   form.sSQL = ...; form.Proprietario_Lote = ...; form.Periodo_Emissao = ...;
//   form.Visualizar(); // also without rows

#include "client/invoicing/Relatorios_Faturamento.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptFA_Materiais_Terceiros_NF_Emitidas {
public:
    explicit TrptFA_Materiais_Terceiros_NF_Emitidas(QWidget *owner = nullptr);

    QString sSQL;
    QString Proprietario_Lote; // "Cliente - Proprietário do Lote: " and the owner's trade name
    QString Periodo_Emissao;   // "Emissão das Notas Fiscais: " and the period

    vx::ClientDataSet cdsFA_Materiais_Terceiros{QStringLiteral("cdsFA_Materiais_Terceiros")};
    vx::report::Report qrptFA_Materiais_Terceiros_NF_Emitidas;

    // Opens the rows of sSQL under the wait window and lays the report out.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

private:
    QWidget *owner_;
    QString empresa_;
    TRodape_Relatorio_Faturamento rodape_;
    vx::report::DataSetRows rows_;
};

#pragma once
// TrptFA_Relatorio_Notas_Fiscais_Devolucao: the issued return invoices on A4 portrait, one line
// per invoice with its values and weight, under it the goods receipts its items returned, and the
// totals of the period.
//
//   TrptFA_Relatorio_Notas_Fiscais_Devolucao form(owner);
//   form.cdsFA_Nota_Fiscal.cloneCursor(window.cdsFA_Nota_Fiscal, true, false);
//   form.Periodo_Inicial = ...; form.Periodo_Final = ...;
//   form.Visualizar();

#include "client/invoicing/Relatorios_Faturamento.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDate>

class QWidget;

class TrptFA_Relatorio_Notas_Fiscais_Devolucao {
public:
    explicit TrptFA_Relatorio_Notas_Fiscais_Devolucao(QWidget *owner = nullptr);

    QDate Periodo_Inicial;
    QDate Periodo_Final;

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::ClientDataSet cdsCO_Recebimento{QStringLiteral("cdsCO_Recebimento")};
    vx::report::Report qrptFA_Relatorio_Notas_Fiscais_Devolucao;

    // Lays the report out with the company, the user and the moment of printing.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

    // The receipts returned by the items of the current invoice.
    void Abrir_Recebimentos();

private:
    QWidget *owner_;
    QString empresa_;
    TRodape_Relatorio_Faturamento rodape_;
    vx::report::DataSetRows rows_;
    vx::report::DataSetRows recebimentos_;
};

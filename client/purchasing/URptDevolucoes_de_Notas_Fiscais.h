#pragma once
// "Relatório de Notas Fiscais de Devolução Recebidas por Período" on A4 landscape: per return
// receipt its invoice, dates, values and weight, and under it the sales invoices its items return
// (cdsItens, opened again for each receipt); the totals and the count of invoices at the end.
//
//   TRptDevolucoes_de_Notas_Fiscais form;
//   Reabrir_Tabela(form.cdsDevolucoes, ...);   // the filter window's select
//   form.Empresa = ...; form.Periodo = ...;
//   form.Visualizar(owner);

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TRptDevolucoes_de_Notas_Fiscais {
public:
    TRptDevolucoes_de_Notas_Fiscais();

    // The sales invoices one receipt's items return: Nota_Interna ("series-000000"),
    // Data_Emissao_NF_Fat, Nome_Razao_Representante.
    static QString Sentenca_Itens(int ID_Recebimento);

    QString Empresa, Periodo; // lblEmpresa, lblPeriodo
    vx::ClientDataSet cdsDevolucoes{QStringLiteral("cdsDevolucoes")};
    vx::ClientDataSet cdsItens{QStringLiteral("cdsItens")};
    vx::report::Report qrptDevolucoes;

    // Stamps the issue and the printing user and lays the report out.
    vx::report::PageModel Preparar();
    void Visualizar(QWidget *owner);

private:
    vx::report::DataSetRows rows_, itens_;
    QDateTime emissao_;
    QString responsavel_;
};

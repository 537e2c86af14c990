#pragma once
// The analytic ledger by customer or supplier ("Relatório Razão Analítico por Cliente/Fornecedor",
// A4 landscape): the entries that name a third party, one group per company and CNPJ/CPF on a
// new page each, "SubTotal:" per group and "Total Geral:" at the end; the page footer names the
// user who printed it. The rows are the select of TfrmCT_Razao_Analitico_por_Terceiro.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

class QWidget;

class TrptCT_Razao_Analitico_por_Terceiro {
public:
    explicit TrptCT_Razao_Analitico_por_Terceiro(QWidget *owner = nullptr);

    // ---- Public fields ----
    QDate Data_Lancamento_Inicial, Data_Lancamento_Final;
    QString Periodo; // "Período: " and both dates

    vx::ClientDataSet cdsCT_Lancamento{QStringLiteral("cdsCT_Lancamento")};
    vx::report::Report qrpRazao_Analitico_por_Terceiro;

    // Reads the rows through the accounting module, under the wait window.
    void Abrir(const QString &Sentenca);
    vx::report::PageModel Paginas();
    void Visualizar();

private:
    void Preparar();
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

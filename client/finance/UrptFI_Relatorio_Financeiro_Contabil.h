#pragma once
// The printouts of the open titles financial/accounting report. TrptFI_Relatorio_Financeiro_Contabil
// (A4 landscape): the titles by company (a new page each) and by the chosen grouping, one line
// each, with the sums of value, balance, interest, fine and rebate per grouping, company and
// report. TrptFI_Relatorio_Financeiro_Contabil_Sintetico (A4 portrait): one line per third party
// with the five sums and their totals. The window fills the rows (in their printed order), sets
// the public fields and calls Visualizar.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class QWidget;

class TrptFI_Relatorio_Financeiro_Contabil {
public:
    explicit TrptFI_Relatorio_Financeiro_Contabil(QWidget *owner = nullptr);

    QDate Data_Base;
    QString Titulo_Relatorio;
    QString Descr_Tipo_Agrupamento;

    // The titles with Campo_para_Agrupamento (the grouping's value as printed) and Saldo_Total.
    vx::ClientDataSet RxMDFI_Titulo_Impressao{QStringLiteral("RxMDFI_Titulo_Impressao")};
    vx::report::Report QrptFI_Relatorio_Financeiro_Contabil;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
};

class TrptFI_Relatorio_Financeiro_Contabil_Sintetico {
public:
    explicit TrptFI_Relatorio_Financeiro_Contabil_Sintetico(QWidget *owner = nullptr);

    QDate Data_Base;
    QString Titulo_Relatorio;
    QString Nome_da_Empresa_no_Relatorio;
    QString Impresso_por;

    // Per third party: ID_Terceiro, Nome_Fantasia and the five sums.
    vx::ClientDataSet cdsFI_Relatorio_Financeiro_Contabil_Sintetico{QStringLiteral("cdsFI_Relatorio_Financeiro_Contabil_Sintetico")};
    vx::report::Report QrptFI_Relatorio_Financeiro_Contabil_Sintetico;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
};

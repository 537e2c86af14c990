#pragma once
// The printed chart of accounts ("Impressão do Plano de Contas", A4 portrait): one line per
// account of its dataset, in the dataset's order, totalling accounts in bold. The preview
// saves as PDF and as a spreadsheet.
//
//   TrptCT_Plano_Conta relatorio(this);
//   relatorio.cdsCT_Plano_Conta.cloneCursor(cdsCT_Plano_Conta);   // the rows on screen
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

class QWidget;

class TrptCT_Plano_Conta {
public:
    explicit TrptCT_Plano_Conta(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Plano_Conta{QStringLiteral("cdsCT_Plano_Conta")};
    vx::report::Report qrpPlano_Conta;

    // The pages, the company's legal name read first.
    vx::report::PageModel Paginas();
    // The print preview.
    void Visualizar();

private:
    void Preparar_Dados();
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

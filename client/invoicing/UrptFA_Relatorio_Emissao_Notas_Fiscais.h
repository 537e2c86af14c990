#pragma once
// TrptFA_Relatorio_Emissao_Notas_Fiscais: the issued invoices on A4 landscape, one line each with
// its customer, the operation of its first item, its net and gross weight and value, and the totals.
//
//   TrptFA_Relatorio_Emissao_Notas_Fiscais form(owner);
//   form.cdsFA_Nota_Fiscal.cloneCursor(window.cdsFA_Nota_Fiscal, true, false);
//   form.Visualizar();

#include "client/invoicing/Relatorios_Faturamento.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptFA_Relatorio_Emissao_Notas_Fiscais {
public:
    explicit TrptFA_Relatorio_Emissao_Notas_Fiscais(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::report::Report qrptFA_Relatorio_Emissao_Notas_Fiscais;

    // Lays the report out with the company, the user and the moment of printing.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

private:
    QWidget *owner_;
    QString empresa_;
    TRodape_Relatorio_Faturamento rodape_;
    vx::report::DataSetRows rows_;
};

#pragma once
// The listing of finalised production order receipts whose real parent-lot weight differed
// from the fiscal one, on A4 landscape: title, company and period and the column heads on the
// first page, the sums of the four weight columns on the last.
//
//   TrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs form(owner);
//   form.cdsPR_Ordem_Producao_Receb.cloneCursor(window.cdsPR_Ordem_Producao_Receb);
//   form.Nome_Empresa_e_Datas = ...;
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs {
public:
    explicit TrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs(QWidget *owner = nullptr);

    QString Nome_Empresa_e_Datas; // printed by qrlNome_Empresa_e_Datas

    vx::ClientDataSet cdsPR_Ordem_Producao_Receb{QStringLiteral("cdsPR_Ordem_Producao_Receb")};
    vx::report::Report qrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs;

    // The preview, maximised.
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};

#pragma once
// The invoices of one number issued by a company (the current one when none is given), one row
// per series: a double click chooses the row and closes.
//
//   TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura picker(this);
//   picker.ID_Nota_Fiscal_Informada = 1234;
//   vx::showModal(picker);
//   if (picker.ID_Nota_Fiscal_Selecionada > 0) ...

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDateTime>
#include <QDialog>

namespace vx {
class DBGrid;
}

class TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura : public QDialog {
public:
    explicit TfrmLF_Apuracao_Vinculo_NFs_Faturamento_ou_Recebimento_Procura(QWidget *owner = nullptr);

    // In: the issuing company (0 or less: the current one) and the number.
    qint64 ID_Empresa = 0;
    qint64 ID_Nota_Fiscal_Informada = 0;
    // Out: the chosen row (the number 0 when none was chosen).
    qint64 ID_Serie_Nota_Fiscal_Selecionada = 0;
    qint64 ID_Nota_Fiscal_Selecionada = 0;
    QDateTime Data_Emissao_NF_Fat_Selecionada;
    QString Razao_Social_Terceiro_Selecionado;
    double Valor_Total_Faturamento = 0;

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::DataSource dsFA_Nota_Fiscal;
    vx::DBGrid *dbgFA_Nota_Fiscal = nullptr;

    void dbgFA_Nota_FiscalDblClick();

protected:
    void showEvent(QShowEvent *event) override;
};

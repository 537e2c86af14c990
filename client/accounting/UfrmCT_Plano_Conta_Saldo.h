#pragma once
// "Saldo da Conta Contábil": the monthly balances of one account of a company over the periods
// of the available years, opened from the chart of accounts. A change is tested against the
// period of its own row.

#include "client/accounting/UfrmCT_Saldo_Contabil.h"

class TfrmCT_Plano_Conta_Saldo : public TfrmCT_Saldo_Contabil {
public:
    explicit TfrmCT_Plano_Conta_Saldo(QWidget *owner = nullptr);

    // Inputs (properties through the registry): the company and the account code's integer value.
    qint64 ID_Empresa = 0;
    qint64 ID_Conta_Contabil = 0;

    void Incluir1Click() override;

protected:
    std::pair<int, int> Periodo_da_Alteracao() const override;
    void Abrir_Saldos() override;
    void Antes_de_Gravar() override;
};

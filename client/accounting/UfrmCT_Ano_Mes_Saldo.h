#pragma once
// "Listagem de Todas as Contas no Período": the balances of every account of the current
// company in one month, opened from the months register. Every change is tested against that
// month.

#include "client/accounting/UfrmCT_Saldo_Contabil.h"

class TfrmCT_Ano_Mes_Saldo : public TfrmCT_Saldo_Contabil {
public:
    explicit TfrmCT_Ano_Mes_Saldo(QWidget *owner = nullptr);

    // Inputs (properties through the registry): the period.
    int Ano = 0;
    int Mes = 0;

    void Incluir1Click() override;
    void btnGravarClick() override;

protected:
    std::pair<int, int> Periodo_da_Alteracao() const override { return {Ano, Mes}; }
    void Abrir_Saldos() override;
};

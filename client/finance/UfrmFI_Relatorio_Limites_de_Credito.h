#pragma once
// The customers holding a credit limit, as workbooks: the limits report (one row per CNPJ root
// and set of limits and blocks, with the last purchase and whether an order is open) and the
// list of customers with a limit at the credit insurer (CYCRED), whose CNPJ/CPF keeps its
// leading zeros.

#include "client/finance/Planilha_DVN.h"

class TfrmFI_Relatorio_Limites_de_Credito : public TfrmFI_Planilha_DVN {
public:
    explicit TfrmFI_Relatorio_Limites_de_Credito(QWidget *owner = nullptr);

protected:
    QString Sentenca() const override;
    void Preencher_Planilha_DVN(vx::XlsxSheet &Planilha) override;
};

class TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora : public TfrmFI_Planilha_DVN {
public:
    explicit TfrmFI_DVN_Cycred_Terc_Limite_Credito_Seguradora(QWidget *owner = nullptr);

protected:
    QString Sentenca() const override;
    void Preencher_Planilha_DVN(vx::XlsxSheet &Planilha) override;
};

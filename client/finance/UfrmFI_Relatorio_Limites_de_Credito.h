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

// The latest outgoing invoice on credit (status 2 or 3, a payment condition) of the third
// parties of a CNPJ root, and whether one of them has an open sales order (statuses 1 to 4, 9),
// as columns of a select whose root is the expression Raiz.
QString Colunas_Compra_e_Pedido_Raiz(const QString &Raiz);

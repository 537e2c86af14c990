#pragma once
// Parâmetros de Cotação de Vendas: the base values of a quotation's price per product group of the company: base sale price,
// purchase freight, pickling extra, financial rates of purchase and sale and the PIS/Cofins/CPMF
// percentage of the purchase.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Cotacao_Parametro : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Parametro(QWidget *owner = nullptr);
};

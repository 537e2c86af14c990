#pragma once
// Cadastro de Espessuras Padrão: the standard thicknesses of each product group of the company, against which a
// quotation item's thickness is priced as standard or not.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Cotacao_Espessura_Padrao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Espessura_Padrao(QWidget *owner = nullptr);
};

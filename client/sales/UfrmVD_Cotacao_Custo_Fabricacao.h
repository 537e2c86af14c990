#pragma once
// Cadastro de Percentuais Extra Custo de Fabricação: the extra percentage on the fabrication cost per product group and subgroup.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Cotacao_Custo_Fabricacao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Custo_Fabricacao(QWidget *owner = nullptr);
};

#pragma once
// Cadastro de Larguras Padrão: the standard widths of each product group of the company.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Cotacao_Largura_Padrao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Largura_Padrao(QWidget *owner = nullptr);
};

#pragma once
// Cadastro de Percentuais sobre dimensões fora Padrão: the extra percentages of a product group for a thickness or a width out of its standards.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Cotacao_Dimensao_Fora_Padrao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Dimensao_Fora_Padrao(QWidget *owner = nullptr);
};

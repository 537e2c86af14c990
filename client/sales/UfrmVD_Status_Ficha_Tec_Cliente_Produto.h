#pragma once
// Cadastro de Status de Ficha Técnica de Produto: the descriptions of the technical sheets'
// status ids; an existing status keeps its id.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Status_Ficha_Tec_Cliente_Produto : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Status_Ficha_Tec_Cliente_Produto(QWidget *owner = nullptr);
};

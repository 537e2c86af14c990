#pragma once
// Cadastro de Custos por Tipos de Frete: the company's freight types and their cost, which the
// quotation window offers. The code is the server's.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Cotacao_Tipo_Frete : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Tipo_Frete(QWidget *owner = nullptr);

    // After a saved confirm the list is read again: on the new row (the last) after an
    // insert, else on the same code.
    void btnconfirmarClick() override;
};

#pragma once
// Register of the production order statuses; the code is typed and may be retyped when a row is altered.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmPR_Status_Ordem_Producao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmPR_Status_Ordem_Producao(QWidget *owner = nullptr);
};

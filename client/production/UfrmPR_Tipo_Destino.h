#pragma once
// Register of the destination types of cutting-plan destinations (1 a sales-order delivery, 2 the next
// process, 3 stock, and any further types); a new type takes the highest code plus one.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmPR_Tipo_Destino : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmPR_Tipo_Destino(QWidget *owner = nullptr);
};

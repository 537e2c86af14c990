#pragma once
// "Cadastro de Status de Expedição": the statuses of expedition orders (1 ready, 2 expedited,
// 3 cancelled, 4 waiting for credit; the windows compare with the numbers, the descriptions
// are the register's). The code is typed on a new row and kept once saved.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmPR_Status_Expedicao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmPR_Status_Expedicao(QWidget *owner = nullptr);
};

#pragma once
// Register of the inspection statuses (1 awaiting inspection, 2 concluded); the code is typed
// on a new row and kept once saved.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCQ_Status_Inspecao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCQ_Status_Inspecao(QWidget *owner = nullptr);
};

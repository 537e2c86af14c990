#pragma once
// Register of the tolerance types (thickness, width ...); the code is typed on a new row and
// kept once saved.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCQ_Tipo_Tolerancia : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCQ_Tipo_Tolerancia(QWidget *owner = nullptr);
};

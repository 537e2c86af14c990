#pragma once
// Register of the lot types, with typed codes; insert and edit start at the code.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Tipo_Lote : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Tipo_Lote(QWidget *owner = nullptr);
};

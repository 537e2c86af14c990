#pragma once
// Register of the stamping grades of the current company; the server numbers them, and insert
// and edit start at the description.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCQ_Grau_Estampagem : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCQ_Grau_Estampagem(QWidget *owner = nullptr);
};

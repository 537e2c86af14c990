#pragma once
// Register of the inspection types; the code is typed on a new row and kept once saved.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCQ_Tipo_Inspecao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCQ_Tipo_Inspecao(QWidget *owner = nullptr);
};

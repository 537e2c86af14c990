#pragma once
// Register of the resistance types of the current company; the code is typed on a new row
// and kept once saved.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCQ_Tipo_Resistencia : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCQ_Tipo_Resistencia(QWidget *owner = nullptr);
};

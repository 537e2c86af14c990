#pragma once
// Register of the finish types of the current company; the server numbers them, and insert
// and edit start at the description.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCQ_Tipo_Acabamento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCQ_Tipo_Acabamento(QWidget *owner = nullptr);
};

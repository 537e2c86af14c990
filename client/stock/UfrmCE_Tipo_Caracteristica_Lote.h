#pragma once
// Register of the kinds of characteristic a lot is described by; the code is typed on insert and
// a new kind belongs to the current company.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Tipo_Caracteristica_Lote : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Tipo_Caracteristica_Lote(QWidget *owner = nullptr);
};

#pragma once
// Register of the stock movement types, with typed codes that the stock commands post with.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Tipo_Movimento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Tipo_Movimento(QWidget *owner = nullptr);
};

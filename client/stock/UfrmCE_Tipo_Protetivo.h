#pragma once
// Register of the protective types (oiled, dry) of the material, with typed codes and their
// abbreviations; insert and edit start at the code.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Tipo_Protetivo : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Tipo_Protetivo(QWidget *owner = nullptr);
};

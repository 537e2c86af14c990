#pragma once
// Register of the types of the documents behind stock movements, with typed codes.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Tipo_Documento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Tipo_Documento(QWidget *owner = nullptr);
};

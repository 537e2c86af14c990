#pragma once
// Register of the storage locations of the stock; the server numbers each location, which
// belongs to the company that registered it.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Localizacao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Localizacao(QWidget *owner = nullptr);
};

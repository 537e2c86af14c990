#pragma once
// "Cadastro de Status de Carregamentos": the statuses a truck loading goes through. The code is
// typed on a new row and kept once saved; "Alterar" goes straight to the description.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmFA_Status_Carregamento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFA_Status_Carregamento(QWidget *owner = nullptr);
};

#pragma once
// Register of the statuses of warehouse transfer requests; the code is typed on insert and
// kept by a saved status. The request window uses statuses 1 (open) and 2 (concluded).

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Status_Solicitacao_Transf_Almoxarifado : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Status_Solicitacao_Transf_Almoxarifado(QWidget *owner = nullptr);
};

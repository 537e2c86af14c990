#pragma once
// "Cadastro de Status Solicitação de Verba": the funding requests' statuses, whose codes the
// request windows and the server rely on. The code is typed on a new row and kept once saved; a
// new row whose code exists is refused before it is sent.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmFI_Status_Solicitacao_Verba : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Status_Solicitacao_Verba(QWidget *owner = nullptr);
};

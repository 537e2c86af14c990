#pragma once
// "Cadastro de Status dos Itens da Solicitação de Verba": the statuses of the funding requests'
// items. The code is typed on a new row and kept once saved; a new row whose code exists is
// refused before it is sent.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmFI_Status_Solicitacao_Verba_Item : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Status_Solicitacao_Verba_Item(QWidget *owner = nullptr);
};

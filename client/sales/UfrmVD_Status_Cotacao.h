#pragma once
// Cadastro de Status de Cotação de Vendas: the quotation statuses, shared by every company. The
// id is typed by the user and has fixed roles (1 open, 2 cancelled, 3 order generated).

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Status_Cotacao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Status_Cotacao(QWidget *owner = nullptr);
};

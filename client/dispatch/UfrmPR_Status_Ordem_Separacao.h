#pragma once
// The statuses of separation orders (1 open, 2 finalised, 3 concluded, 4 cancelled) and of
// their items (1 active, 2 cancelled). An order status's code is the server's; an item
// status's code is typed on a new row and kept once saved.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmPR_Status_Ordem_Separacao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmPR_Status_Ordem_Separacao(QWidget *owner = nullptr);
};

class TfrmPR_Status_Ordem_Separacao_Item : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmPR_Status_Ordem_Separacao_Item(QWidget *owner = nullptr);
};

#pragma once
// Register of sales order statuses: a typed code that a saved status keeps, and its
// description. The programs give ids 1 to 10 their roles; the descriptions are data.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Status_Pedido : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Status_Pedido(QWidget *owner = nullptr);
};

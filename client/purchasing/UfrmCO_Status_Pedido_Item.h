#pragma once
// Register of the purchase order item statuses (1 pending to 4 cancelled); the code is typed and
// kept while a saved row is edited.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCO_Status_Pedido_Item : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCO_Status_Pedido_Item(QWidget *owner = nullptr);
};

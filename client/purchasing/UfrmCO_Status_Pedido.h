#pragma once
// Register of the purchase order statuses (1 not finalised to 6 cancelled, the codes the order
// windows switch on); the code is typed and kept while a saved row is edited.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCO_Status_Pedido : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCO_Status_Pedido(QWidget *owner = nullptr);
};

#pragma once
// Register of the purchase requisition item statuses; the code is typed and kept while a saved
// row is edited.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCO_Status_Requisicao_Item : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCO_Status_Requisicao_Item(QWidget *owner = nullptr);
};

#pragma once
// Register of the goods receipts' statuses; the code is typed on insert and kept while a saved
// row is edited.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCO_Status_Recebimento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCO_Status_Recebimento(QWidget *owner = nullptr);
};

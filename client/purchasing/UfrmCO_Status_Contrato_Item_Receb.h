#pragma once
// Register of the statuses of the receipts scheduled under a contract (1 awaiting approval, 2 approved, 3 reproved); the code is typed and kept while a saved row is edited.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCO_Status_Contrato_Item_Receb : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCO_Status_Contrato_Item_Receb(QWidget *owner = nullptr);
};

#pragma once
// Register of the contract statuses (1 not finalised to 5 cancelled, the codes the contract window switches on); the code is typed and kept while a saved row is edited.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCO_Status_Contrato : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCO_Status_Contrato(QWidget *owner = nullptr);
};

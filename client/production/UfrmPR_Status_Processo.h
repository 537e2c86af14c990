#pragma once
// Register of the process statuses; the code is typed on a new row and fixed while a saved row is altered.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmPR_Status_Processo : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmPR_Status_Processo(QWidget *owner = nullptr);
};

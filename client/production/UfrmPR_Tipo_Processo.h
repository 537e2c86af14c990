#pragma once
// Register of the process types of the current company; the server numbers them.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmPR_Tipo_Processo : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmPR_Tipo_Processo(QWidget *owner = nullptr);
};

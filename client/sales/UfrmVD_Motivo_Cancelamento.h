#pragma once
// Register of the current company's cancellation reasons: a typed code that a saved reason
// keeps, and its description; a new reason belongs to the current company.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Motivo_Cancelamento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Motivo_Cancelamento(QWidget *owner = nullptr);
};

#pragma once
// Register of the Pareto statuses the product register classifies products with.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Status_Pareto : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Status_Pareto(QWidget *owner = nullptr);
};

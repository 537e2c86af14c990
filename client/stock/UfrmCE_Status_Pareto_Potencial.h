#pragma once
// Register of the potential Pareto statuses the product register classifies products with; a new
// status belongs to the current company.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Status_Pareto_Potencial : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Status_Pareto_Potencial(QWidget *owner = nullptr);
};

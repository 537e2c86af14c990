#pragma once
// Cadastro de Percentuais Extra Revestimento: the extra percentage of a coating of the company
// for a range of thicknesses.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Cotacao_Extras_Revestimento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Extras_Revestimento(QWidget *owner = nullptr);

    // The thickness range must go upwards before the base confirm.
    void btnconfirmarClick() override;
};

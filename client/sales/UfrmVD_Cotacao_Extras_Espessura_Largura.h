#pragma once
// Cadastro de Percentuais Extras (Espessura / Largura): the extra percentage of a product group
// for a range of thicknesses and widths of the company.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmVD_Cotacao_Extras_Espessura_Largura : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Extras_Espessura_Largura(QWidget *owner = nullptr);

    // Each range must go upwards (thickness first, then width) before the base confirm.
    void btnconfirmarClick() override;
};

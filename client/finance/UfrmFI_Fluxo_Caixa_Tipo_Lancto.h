#pragma once
// The register of the kinds of hand-made cash-flow entries. Kind 1 stands for a supplier's
// invoice in the forecast entries; the others are free-text forecasts.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmFI_Fluxo_Caixa_Tipo_Lancto : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Fluxo_Caixa_Tipo_Lancto(QWidget *owner = nullptr);
};

#pragma once
// Cadastro de Percentuais de Comissão por Lucratividade: per product group of the company, the
// bands of profitability (initial to final, both included) and the commission of each band.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

#include "platform/format/Decimal.h"

#include <optional>

class TfrmVD_Cotacao_Lucratividade_Comissao : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Cotacao_Lucratividade_Comissao(QWidget *owner = nullptr);

    void btnAlterarClick() override;
    // A band meeting another band of the same company and group is refused: the commission
    // of a profitability would otherwise depend on which band the server reads first.
    void btnconfirmarClick() override;

private:
    std::optional<vx::Decimal> Inicial_em_Alteracao; // the saved initial % of the row being altered
};

#pragma once
// The tax rates of one operation on one product, as "retornar_aliquotas" answers them, for the
// modules that need them inside their own commands.

#include <QString>

#include <optional>

namespace vx::server {

class CommandContext;

// An id not given, or 0, counts as absent (a side without a third party is the company's own).
struct Operacao_Aliquotas {
    qint64 empresa = 0;
    std::optional<qint64> terceiroOrigem, terceiroDestino, entradaSaida, destinoVenda, origemCompra, produto;
};

// The reply's texts: rates with the workstation's comma ("0" when missing), types empty when missing.
struct Aliquotas_da_Operacao {
    QString aliquotaIcms, reducaoIcms, aliquotaIpi, tipoIcms, tipoIpi, reduzirBase;
};

Aliquotas_da_Operacao aliquotasDaOperacao(CommandContext &ctx, const Operacao_Aliquotas &operacao);

} // namespace vx::server

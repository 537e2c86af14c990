#pragma once
// The freight cost of a carrier's truck to a place, as the gate entries and the invoice requests
// compute it: the carrier's freight table row for the truck type, the place (country, state,
// municipality) and the product subgroup gives a rate per tonne (the third party's own rate wins)
// applied to the tonnes given, or else a cost per trip; the extra costs are added; ICMS at the
// freight rate between the two states is added "por dentro". Without a table row every figure is 0.

#include "server/core/CommandContext.h"

#include "platform/format/Decimal.h"

#include <functional>
#include <vector>

namespace vx::server {

struct Rota_Frete {
    Value terceiro; // whose own rate wins over the carrier's
    Value transportadora, tipoCaminhao;
    Value pais, estado, municipio; // where the freight table row is priced
    Value subgrupo;
    Value paisOrigemIcms, estadoOrigemIcms, paisDestinoIcms, estadoDestinoIcms;
};

struct Custo_Frete {
    Decimal unitario, total, aliquota, comIcms;
};

inline Decimal decimalDoFrete(const Value &v)
{
    if (v.isNull())
        return {};
    return Decimal::tryParse(v.toString().trimmed()).value_or(Decimal());
}

// A freight figure as the client reads it: comma, two places, half-up.
inline QString textoDoFrete(const Decimal &d)
{
    return d.round(2, Rounding::HalfUp).toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// toneladas: the tonnes a rate per tonne applies to, asked only when the row has such a rate.
// operacao: the transport operation the row must be of (null: the first of any).
inline Custo_Frete calcularCustoFrete(CommandContext &ctx, const Rota_Frete &rota, const std::function<Decimal()> &toneladas,
                                      const Decimal &extras, const Value &operacao = Value())
{
    Custo_Frete c;
    std::vector<Value> argumentos = {rota.terceiro, rota.transportadora, rota.tipoCaminhao, rota.pais, rota.estado, rota.municipio, rota.subgrupo};
    if (!operacao.isNull())
        argumentos.push_back(operacao);
    const OpenResult tabela = ctx.query(
        QStringLiteral("SELECT V.Custo_Unitario_por_Tonelada, V.Custo_Total_por_Viagem, "
                       "(SELECT MAX(F.Custo_Unitario_por_Tonelada) FROM PG_Transportadora_Valor_Frete_Terceiro F "
                       "WHERE F.ID_Transportadora = V.ID_Transportadora AND F.ID_Tipo_Transporte = V.ID_Tipo_Transporte "
                       "AND F.ID_Tipo_Operacao_Transporte = V.ID_Tipo_Operacao_Transporte "
                       "AND F.ID_SubGrupo_Produto = V.ID_SubGrupo_Produto AND F.ID_Pais = V.ID_Pais "
                       "AND F.Codigo_Estado = V.Codigo_Estado AND F.ID_Municipio = V.ID_Municipio "
                       "AND F.ID_Tipo_Caminhao = V.ID_Tipo_Caminhao AND F.ID_Terceiro = ?) "
                       "FROM PG_Transportadora_Valor_Frete V WHERE V.ID_Transportadora = ? AND V.ID_Tipo_Caminhao = ? "
                       "AND V.ID_Pais = ? AND V.Codigo_Estado = ? AND V.ID_Municipio = ? AND V.ID_SubGrupo_Produto = ? %1"
                       "ORDER BY V.ID_Tipo_Transporte, V.ID_Tipo_Operacao_Transporte")
            .arg(operacao.isNull() ? QString() : QStringLiteral("AND V.ID_Tipo_Operacao_Transporte = ? ")),
        argumentos);
    if (tabela.rows.empty())
        return c;
    const Row &t = tabela.rows[0];
    c.unitario = t[2].isNull() ? decimalDoFrete(t[0]) : decimalDoFrete(t[2]);
    c.total = c.unitario.sign() > 0 ? c.unitario * toneladas() : decimalDoFrete(t[1]);
    c.total = (c.total + extras).round(2, Rounding::HalfUp);
    c.aliquota = decimalDoFrete(ctx.scalar(QStringLiteral("SELECT Aliquota_ICMS_Frete FROM PG_ICMS_Est_Orig_Est_Dest "
                                                          "WHERE ID_Pais_Origem = ? AND Codigo_Estado_Origem = ? "
                                                          "AND ID_Pais_Destino = ? AND Codigo_Estado_Destino = ?"),
                                           {rota.paisOrigemIcms, rota.estadoOrigemIcms, rota.paisDestinoIcms, rota.estadoDestinoIcms}));
    c.comIcms = c.aliquota.sign() > 0 && c.aliquota < Decimal(100)
                    ? c.total.divide(Decimal(1) - c.aliquota.divide(Decimal(100)), 10).round(2, Rounding::HalfUp)
                    : c.total;
    return c;
}

} // namespace vx::server

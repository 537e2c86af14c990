// "retornar_tolerancia_materiais": the dimensional tolerances that apply to a lot, from the
// company's tolerance rules (CQ_Tolerancia). For each of thickness, width and length the first
// rule (by id) of the lot's product group and subgroup whose range holds the lot's dimension,
// and whose restrictions, when set, hold the lot's other dimensions, gives the minimum and
// maximum. A dimension no rule covers is left out; nothing applies: an empty reply.

#include "server/commands/Commands.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"

#include <array>
#include <optional>

namespace vx::server {

namespace tolerancia_materiais {

// Tolerance types: 1 thickness, 2 width, 3 length (CQ_Tipo_Tolerancia).
struct Dimensao {
    int tipo;
    const char *minimo;
    const char *maximo;
};
constexpr std::array<Dimensao, 3> kDimensoes = {{{1, "espessura_minimo", "espessura_maximo"},
                                                  {2, "largura_minimo", "largura_maximo"},
                                                  {3, "comprimento_minimo", "comprimento_maximo"}}};

std::optional<Decimal> decimalDe(const Value &v)
{
    if (v.isNull())
        return std::nullopt;
    return Decimal::fromString(v.toString());
}

// Whether the restriction (type, from, to) admits the lot: no type, or the lot's dimension of
// that type within the range.
bool admite(const Value &tipo, const Value &de, const Value &ate, const std::array<std::optional<Decimal>, 4> &lote)
{
    if (tipo.isNull() || tipo.toInt() <= 0)
        return true;
    const qint64 t = tipo.toInt();
    if (t < 1 || t > 3 || !lote[t])
        return false;
    const auto inicio = decimalDe(de), fim = decimalDe(ate);
    return (!inicio || *lote[t] >= *inicio) && (!fim || *lote[t] <= *fim);
}

QString retornarToleranciaMateriais(CommandContext &ctx)
{
    const qint64 empresa = ctx.whole(QStringLiteral("id_empresa"));
    const QString serie = ctx.text(QStringLiteral("serie_lote")).trimmed().toUpper();
    const qint64 numero = ctx.whole(QStringLiteral("id_lote"));
    // The rules of another company are not the session's to read.
    if (ctx.hasSession() && empresa != ctx.company())
        return {};
    const OpenResult l = ctx.query(QStringLiteral("SELECT T.ID_Grupo_Produto, T.ID_SubGrupo_Produto, L.Espessura_Lote, L.Largura_Lote, "
                                                  "L.Comprimento_Lote FROM CE_Lote L "
                                                  "INNER JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
                                                  "INNER JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
                                                  "WHERE L.ID_Empresa = ? AND L.Serie_Lote = ? AND L.ID_Lote = ?"),
                                   {Value(empresa), Value(serie), Value(numero)});
    if (l.rows.empty() || l.rows[0][0].isNull() || l.rows[0][1].isNull())
        return {};
    const Row &lote = l.rows[0];
    const std::array<std::optional<Decimal>, 4> medidas = {std::nullopt, decimalDe(lote[2]), decimalDe(lote[3]), decimalDe(lote[4])};
    const OpenResult regras = ctx.query(
        QStringLiteral("SELECT ID_Tipo_Tolerancia, Tolerancia_Minima, Tolerancia_Maxima, Vlr_Inicial_Tipo_Tolerancia, "
                       "Vlr_Final_Tipo_Tolerancia, ID_Tipo_Restricao_1, Valor_Inicial_Restricao_1, Valor_Final_Restricao_1, "
                       "ID_Tipo_Restricao_2, Valor_Inicial_Restricao_2, Valor_Final_Restricao_2 FROM CQ_Tolerancia "
                       "WHERE ID_Empresa = ? AND ID_Grupo_Produto = ? AND ID_SubGrupo_Produto = ? ORDER BY ID_Tolerancia"),
        {Value(empresa), lote[0], lote[1]});
    Reply r = ctx.reply();
    bool algum = false;
    for (const Dimensao &d : kDimensoes) {
        for (const Row &regra : regras.rows) {
            if (regra[0].isNull() || regra[0].toInt() != d.tipo)
                continue;
            if (!admite(regra[0], regra[3], regra[4], medidas) || !admite(regra[5], regra[6], regra[7], medidas)
                || !admite(regra[8], regra[9], regra[10], medidas))
                continue;
            if (const auto minimo = decimalDe(regra[1]))
                r.add(QString::fromLatin1(d.minimo), floatToStr(*minimo));
            if (const auto maximo = decimalDe(regra[2]))
                r.add(QString::fromLatin1(d.maximo), floatToStr(*maximo));
            algum = true;
            break;
        }
    }
    return algum ? r.text() : QString();
}

} // namespace tolerancia_materiais

void registerCommands_Tolerancia_Materiais(ServerCore &core)
{
    core.commands().add("SCQ", "retornar_tolerancia_materiais", tolerancia_materiais::retornarToleranciaMateriais);
}

} // namespace vx::server

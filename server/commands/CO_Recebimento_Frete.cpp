// The freight of a goods receipt on the server: the cost its carrier's freight table gives for
// the truck of its gate entry, and the difference between a freight bill and the current
// freight costs of the invoices and receipts it pays. Both only read, and only a receipt of a
// company the session reads (the read rule of CO_Recebimento).

#include "server/commands/Commands.h"
#include "server/commands/Custo_Frete.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// The receipt's columns, refused when it is unknown here.
Row recebimentoDoFrete(CommandContext &ctx, qint64 recebimento, const QString &colunas)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Empresa, %1 FROM CO_Recebimento WHERE ID_Recebimento = ?").arg(colunas),
                                   {Value(recebimento)});
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Recebimento %1 não encontrado.").arg(recebimento));
    ctx.requireReadableRow(QStringLiteral("CO_Recebimento"), {QStringLiteral("ID_Recebimento")}, {Value(recebimento)});
    return r.rows[0];
}

// "calcular_co_recebimento_custo_frete": the freight table row of the receipt's carrier (else
// its truck's) for the truck type of its gate entry, the transport operation of its first
// line's entry type, that line's product subgroup and the supplier's municipality; the
// supplier's own rate per tonne wins. The rate per tonne applies to the receipt's weight, else
// the cost per trip. "0" when any of them is missing or the table has no row.
QString calcularCustoFreteRecebimento(CommandContext &ctx)
{
    const qint64 recebimento = ctx.whole(QStringLiteral("id_recebimento"));
    const Row r = recebimentoDoFrete(ctx, recebimento, QStringLiteral("ID_Terceiro, ID_Transportadora, ID_PT_Entrada_Saida, Peso_Total_Receb"));
    const OpenResult dados = ctx.query(
        QStringLiteral("SELECT COALESCE(R.ID_Transportadora, C.ID_Transportadora), C.ID_Tipo_Caminhao, T.ID_Pais, T.Codigo_Estado, "
                       "T.ID_Municipio, ES.ID_Tipo_Operacao_Transporte, TP.ID_SubGrupo_Produto, EM.ID_Pais, EM.Codigo_Estado "
                       "FROM CO_Recebimento R JOIN PT_Entrada_Saida E ON E.ID_PT_Entrada_Saida = R.ID_PT_Entrada_Saida "
                       "JOIN PG_Caminhao C ON C.ID_Caminhao = E.ID_Caminhao JOIN PG_Terceiro T ON T.ID_Terceiro = R.ID_Terceiro "
                       "JOIN CO_Recebimento_Item I ON I.ID_Recebimento = R.ID_Recebimento AND I.ID_Recebimento_Item = "
                       "(SELECT MIN(X.ID_Recebimento_Item) FROM CO_Recebimento_Item X WHERE X.ID_Recebimento = R.ID_Recebimento) "
                       "JOIN PG_Entrada_Saida ES ON ES.ID_Empresa = COALESCE(I.ID_Empresa, R.ID_Empresa) AND ES.ID_Entrada_Saida = I.ID_Entrada_Saida "
                       "JOIN CE_Produto P ON P.ID_Produto = I.ID_Produto JOIN CE_Tipo_Produto TP ON TP.ID_Tipo_Produto = P.ID_Tipo_Produto "
                       "LEFT JOIN PG_Empresa EM ON EM.ID_Empresa = R.ID_Empresa WHERE R.ID_Recebimento = ?"),
        {Value(recebimento)});
    const auto semCusto = [&ctx] { return ctx.reply().add(ctx.command(), "0"); };
    if (dados.rows.empty())
        return semCusto();
    const Row &d = dados.rows[0];
    for (std::size_t i = 0; i < 7; ++i)
        if (d[i].isNull())
            return semCusto();
    // Priced at the supplier's municipality; the receipt's cost carries no ICMS.
    const Custo_Frete c = calcularCustoFrete(ctx, {r[1], d[0], d[1], d[2], d[3], d[4], d[6], d[2], d[3], d[7], d[8]},
                                             [&] { return decimalOuZero(r[4]); }, Decimal(), d[5]);
    if (c.total.sign() <= 0)
        return semCusto();
    return ctx.reply().add(ctx.command(), textoDoFrete(c.total));
}

// "calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido": the freight bill's value less
// the current freight costs of the invoices and of the goods receipts linked to it.
QString calcularDiferencaCustoFreteRecebimento(CommandContext &ctx)
{
    const qint64 recebimento = ctx.whole(QStringLiteral("id_recebimento"));
    const Row r = recebimentoDoFrete(ctx, recebimento, QStringLiteral("Valor_Total_NF_Receb"));
    const Decimal notas = decimalOuZero(
        ctx.scalar(QStringLiteral("SELECT SUM(N.Custo_Frete_NF_Fat) FROM CO_Recebimento_Vinculo_Frete V JOIN FA_Nota_Fiscal N "
                                  "ON N.ID_Serie = V.ID_Serie AND N.ID_Nota_Fiscal = V.ID_Nota_Fiscal WHERE V.ID_Recebimento = ?"),
                   {Value(recebimento)}));
    const Decimal recebimentos = decimalOuZero(
        ctx.scalar(QStringLiteral("SELECT SUM(A.Custo_Frete_NF_Receb) FROM CO_Recebimento_Vinculo_Frete V JOIN CO_Recebimento A "
                                  "ON A.ID_Recebimento = V.ID_NF_de_Recebimento WHERE V.ID_Recebimento = ?"),
                   {Value(recebimento)}));
    return ctx.reply().add(QStringLiteral("diferenca_custo_frete"), textoDoFrete(decimalOuZero(r[1]) - notas - recebimentos));
}

} // namespace

void registerCommands_CO_Recebimento_Frete(ServerCore &core)
{
    core.commands().add("SCO", "calcular_co_recebimento_custo_frete", calcularCustoFreteRecebimento);
    core.commands().add("SCO", "calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido", calcularDiferencaCustoFreteRecebimento);
}

} // namespace vx::server

// Freight: the replacement of a carrier's per-ton cost in its freight table.

#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QRegularExpression>

namespace vx::server {

namespace {

// A per-ton cost as the workstation writes it ("12,5", "14"): digits with an optional decimal
// comma, above zero and with at most the two decimals the table keeps. Anything else would
// compare with no row or store another value than the one typed, so it is refused.
Decimal custoDoPedido(CommandContext &ctx, const QString &name)
{
    static const QRegularExpression forma(QStringLiteral("^[0-9]{1,16}(,[0-9]{1,18})?$"));
    const QString texto = ctx.text(name).trimmed();
    if (!forma.match(texto).hasMatch())
        ctx.refuseValue(name);
    const Decimal custo = Decimal::fromString(QString(texto).replace(QLatin1Char(','), QLatin1Char('.'))).normalized();
    if (custo.sign() <= 0 || custo.scale() > 2)
        ctx.refuseValue(name);
    return custo;
}

// "atualizar_custo_frete_por_transportadora": the rows of the carrier and truck type priced at
// the current per-ton cost take the new one, stamped with the user and the server's time. The
// reply counts them, so a window can tell an update that found nothing.
QString atualizarCustoFretePorTransportadora(CommandContext &ctx)
{
    const qint64 transportadora = ctx.whole("id_transportadora");
    const qint64 tipoCaminhao = ctx.whole("id_tipo_caminhao");
    const Decimal atual = custoDoPedido(ctx, "custo_unitario_por_tonelada_atual");
    const Decimal novo = custoDoPedido(ctx, "custo_unitario_por_tonelada_novo");
    const qint64 responsavel = ctx.actingUser("id_resp_inclusao_alteracao");
    qint64 linhas = 0;
    ctx.transaction([&] {
        ctx.requireCompanyRow(QStringLiteral("PG_Transportadora"), {QStringLiteral("ID_Transportadora")}, {Value(transportadora)},
                              QStringLiteral("Transportadora %1 não encontrada nesta empresa.").arg(transportadora));
        linhas = ctx.execute("UPDATE PG_Transportadora_Valor_Frete SET Custo_Unitario_por_Tonelada = ?, ID_Resp_Inclusao_Alteracao = ?, "
                             "Data_Inclusao_Alteracao = ? "
                             "WHERE ID_Transportadora = ? AND ID_Tipo_Caminhao = ? AND Custo_Unitario_por_Tonelada = ?",
                             {Value(novo.toString()), Value(responsavel), dateTimeValue(ctx.serverNow()), Value(transportadora),
                              Value(tipoCaminhao), Value(atual.toString())});
    });
    return ctx.reply().add("linhas_alteradas", linhas);
}

} // namespace

void registerCommands_Frete(ServerCore &core)
{
    core.commands().add("Geral", "atualizar_custo_frete_por_transportadora", atualizarCustoFretePorTransportadora);
}

} // namespace vx::server

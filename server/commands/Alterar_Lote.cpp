// "alterar_lote": the correction of a lot production has just generated (its dimensions,
// descriptions, observation and product), as the lot change window sends it.

#include "server/core/ServerCore.h"

#include <optional>

namespace vx::server {

namespace {

// A dimension of the request in millimetres, comma or point as the decimal separator; a
// dimension left out is 0 (the window leaves out the ones it clears).
double medidaDoPedido(CommandContext &ctx, const QString &name)
{
    const QString text = ctx.text(name).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double valor = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        ctx.refuseValue(name);
    return valor;
}

QString alterarLote(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
    const QString serie = ctx.text("serie_lote").trimmed().toUpper();
    const qint64 lote = ctx.whole("id_lote");
    // The receipt item window sends no product: the lot keeps its own.
    const std::optional<qint64> produto = ctx.has(QStringLiteral("id_produto")) ? std::optional<qint64>(ctx.whole("id_produto")) : std::nullopt;
    std::vector<Value> valores = {Value(ctx.text("descricao_lote").trimmed()), Value(ctx.text("descr_compl_lote").trimmed())};
    QString sql = QStringLiteral("UPDATE CE_Lote SET Descricao_Lote = ?, Descr_Compl_Lote = ?, ");
    if (produto) {
        sql += QStringLiteral("ID_Produto = ?, ");
        valores.push_back(Value(*produto));
    }
    for (const char *medida : {"espessura_lote", "largura_lote", "comprimento_lote", "base_lote", "aba_lote", "abinha_lote",
                               "diametro_lote"})
        valores.push_back(Value(medidaDoPedido(ctx, QString::fromLatin1(medida))));
    sql += QStringLiteral("Espessura_Lote = ?, Largura_Lote = ?, Comprimento_Lote = ?, Base_Lote = ?, Aba_Lote = ?, Abinha_Lote = ?, "
                          "Diametro_Lote = ?, Data_Modif_Lote = ?");
    valores.push_back(dateTimeValue(ctx.serverNow()));
    if (ctx.has(QStringLiteral("observacao_lote"))) {
        sql += QStringLiteral(", Observacao_Lote = ?");
        valores.push_back(Value(ctx.text("observacao_lote").trimmed()));
    }
    sql += QStringLiteral(" WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?");
    valores.insert(valores.end(), {Value(empresa), Value(serie), Value(lote)});

    const QString textoLote = serie + QStringLiteral("%1").arg(lote, 6, 10, QLatin1Char('0'));
    ctx.transaction([&] {
        if (produto && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Produto WHERE ID_Empresa = ? AND ID_Produto = ?"),
                                   {Value(empresa), Value(*produto)}))
            ctx.refuse(QStringLiteral("Produto %1 não cadastrado.").arg(*produto));
        // Without a product the change comes from a goods receipt: only a lot one of its lines
        // names while the receipt is still being entered.
        if (!produto && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item I JOIN CO_Recebimento R "
                                                   "ON R.ID_Recebimento = I.ID_Recebimento WHERE I.Controle_Lote_Serie_Lote = ? "
                                                   "AND I.Controle_Lote_ID_Lote = ? AND COALESCE(R.ID_Status_Recebimento, 1) = 1"),
                                    {Value(serie), Value(lote)}))
            ctx.refuse(QStringLiteral("Lote %1 não pertence a um recebimento em digitação.").arg(textoLote));
        if (ctx.execute(sql, valores) == 0)
            ctx.refuse(QStringLiteral("Lote %1 não cadastrado nesta empresa.").arg(textoLote));
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Alterar_Lote(ServerCore &core)
{
    core.commands().add("SCE", "alterar_lote", alterarLote);
}

} // namespace vx::server

// "alterar_lote": the correction of a lot production has just generated (its dimensions,
// descriptions, observation and product), as the lot change window sends it.

#include "server/core/ServerCore.h"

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
    const qint64 produto = ctx.whole("id_produto");
    std::vector<Value> valores = {Value(ctx.text("descricao_lote").trimmed()), Value(ctx.text("descr_compl_lote").trimmed()),
                                  Value(produto)};
    for (const char *medida : {"espessura_lote", "largura_lote", "comprimento_lote", "base_lote", "aba_lote", "abinha_lote",
                               "diametro_lote"})
        valores.push_back(Value(medidaDoPedido(ctx, QString::fromLatin1(medida))));

    QString sql = QStringLiteral("UPDATE CE_Lote SET Descricao_Lote = ?, Descr_Compl_Lote = ?, ID_Produto = ?, Espessura_Lote = ?, "
                                 "Largura_Lote = ?, Comprimento_Lote = ?, Base_Lote = ?, Aba_Lote = ?, Abinha_Lote = ?, "
                                 "Diametro_Lote = ?, Data_Modif_Lote = ?");
    valores.push_back(dateTimeValue(ctx.serverNow()));
    if (ctx.has(QStringLiteral("observacao_lote"))) {
        sql += QStringLiteral(", Observacao_Lote = ?");
        valores.push_back(Value(ctx.text("observacao_lote").trimmed()));
    }
    sql += QStringLiteral(" WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?");
    valores.insert(valores.end(), {Value(empresa), Value(serie), Value(lote)});

    ctx.transaction([&] {
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Produto WHERE ID_Empresa = ? AND ID_Produto = ?"),
                        {Value(empresa), Value(produto)}))
            ctx.refuse(QStringLiteral("Produto %1 não cadastrado.").arg(produto));
        if (ctx.execute(sql, valores) == 0)
            ctx.refuse(QStringLiteral("Lote %1%2 não cadastrado nesta empresa.")
                           .arg(serie, QStringLiteral("%1").arg(lote, 6, 10, QLatin1Char('0'))));
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Alterar_Lote(ServerCore &core)
{
    core.commands().add("SCE", "alterar_lote", alterarLote);
}

} // namespace vx::server

// The sales module: the providers of the sales order window that name a purpose, the rule
// that keeps a company's sales parameters, the order's profitability check and the change of
// its buyer's commission.

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

// "verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada": "S" when a pending item
// (status 1) of the company's order is priced below the unit price of the quotation it came
// from (VD_Cotacao of the same company, order and item); "N" otherwise, also for an order
// without quotations.
QString verificarItensAbaixoLucratividade(CommandContext &ctx)
{
    const qint64 empresa = ctx.whole("id_empresa");
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const bool existem = ctx.exists(
        QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item i "
                       "JOIN VD_Pedido p ON p.ID_Pedido_Venda = i.ID_Pedido_Venda "
                       "JOIN VD_Cotacao c ON c.ID_Empresa = p.ID_Empresa AND c.ID_Pedido_Venda = i.ID_Pedido_Venda "
                       "AND c.ID_Pedido_Venda_Item = i.ID_Pedido_Venda_Item "
                       "WHERE p.ID_Empresa = ? AND i.ID_Pedido_Venda = ? AND i.ID_Status_Pedido_Item = 1 "
                       "AND i.Valor_Unitario_Item_PV < c.Valor_Unitario_Item_CT"),
        {Value(empresa), Value(pedido)});
    return ctx.reply().yesNo(QStringLiteral("existem_itens"), existem);
}

// "alterar_percentual_comissao_comprador_vd_pedido": the buyer's commission of an order, 0 to
// 100 (written with the workstation's comma). Done answers nothing, as the window expects.
QString alterarPercentualComissaoComprador(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const QString texto = ctx.text("percentual_comissao_venda").trimmed();
    const std::optional<Decimal> percentual = Decimal::tryParse(QString(texto).replace(QLatin1Char(','), QLatin1Char('.')));
    if (!percentual)
        ctx.refuseValue(QStringLiteral("percentual_comissao_venda"));
    if (*percentual < Decimal() || *percentual > Decimal(100))
        ctx.refuse(QStringLiteral("O Percentual de Comissão do Comprador deve estar entre 0 e 100!"));
    ctx.transaction([&] {
        if (ctx.execute(QStringLiteral("UPDATE VD_Pedido SET Perc_Comissao_Comprador_PV = ? WHERE ID_Pedido_Venda = ?"),
                        {Value(percentual->rescaled(2).toString()), Value(pedido)})
            == 0)
            ctx.refuse(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido));
    });
    return {};
}

// A company always keeps its sales parameters once saved.
void verificarParametroVenda(Database &, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Os Parâmetros de Vendas da empresa não podem ser excluídos."));
}

} // namespace

void registerCommands_Vendas(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspPV_PG_Destino_Venda"), QStringLiteral("PG_Destino_Venda"));
    core.mapProvider(QStringLiteral("dspPV_PG_Responsavel_Frete"), QStringLiteral("PG_Responsavel_Frete"));
    core.mapProvider(QStringLiteral("dspPV_PG_Tipo_Distribuicao"), QStringLiteral("PG_Tipo_Distribuicao"));
    // The order window's scratch dataset runs selects of its own; it writes nothing.
    core.mapProvider(QStringLiteral("dsp_VD_Contato"), QStringLiteral("VD_Contato"));
    core.commands().add("SVD", "verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada", verificarItensAbaixoLucratividade);
    core.commands().add("SVD", "alterar_percentual_comissao_comprador_vd_pedido", alterarPercentualComissaoComprador);
    core.addRowCheck(QStringLiteral("VD_Parametro"), verificarParametroVenda);
}

} // namespace vx::server

// The money side of sales order items: the manual sales commission of an item, the link of a
// new item to the quotation it came from and the special price change of an approved
// order's item. The earlier version of each item changed is kept by the database itself
// (SnapShot_VD_Pedido_Item, server/core/RowHistory.cpp).

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

constexpr int kPrecoItemAtivo = 1;
constexpr int kPrecoPedidoAprovado = 9;

// The item's status, refusing the command when the item is not one of the session's company.
int statusDoItem(CommandContext &ctx, qint64 pedido, qint64 item)
{
    const Row r = ctx.companyRow(QStringLiteral("VD_Pedido_Item"), {QStringLiteral("ID_Pedido_Venda"), QStringLiteral("ID_Pedido_Venda_Item")},
                                 {Value(pedido), Value(item)}, {QStringLiteral("ID_Status_Pedido_Item")},
                                 QStringLiteral("Item %1 do Pedido de Venda %2 não encontrado nesta empresa.").arg(item).arg(pedido));
    return int(inteiroOuZero(r[0]));
}

// The order's status and issuer, refusing the command when the order is not one of the session's company.
std::pair<int, qint64> capaDoPedido(CommandContext &ctx, qint64 pedido)
{
    const Row r = ctx.companyRow(QStringLiteral("VD_Pedido"), {QStringLiteral("ID_Pedido_Venda")}, {Value(pedido)},
                                 {QStringLiteral("ID_Status_Pedido_Venda"), QStringLiteral("ID_Responsavel_Emissao_PV")},
                                 QStringLiteral("Pedido de Venda %1 não encontrado nesta empresa.").arg(pedido));
    return {int(inteiroOuZero(r[0])), inteiroOuZero(r[1])};
}

// "alterar_percentual_comissao_vd_pedido_item": the sales commission of an active item, set by
// hand (0 to 100), stamped with the session's user and the server's time. Done answers nothing.
QString alterarPercentualComissaoItem(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole(QStringLiteral("id_pedido_venda"));
    const qint64 item = ctx.whole(QStringLiteral("id_pedido_venda_item"));
    const Decimal percentual = ctx.decimal(QStringLiteral("percentual_comissao_venda"));
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_alt_comissao_venda"));
    if (percentual < Decimal() || percentual > Decimal(100))
        ctx.refuse(QStringLiteral("O Percentual de Comissão deve estar entre 0 e 100!"));
    ctx.transaction([&] {
        if (statusDoItem(ctx, pedido, item) != kPrecoItemAtivo)
            ctx.refuse(QStringLiteral("Somente itens ativos de PV podem ter o Percentual de Comissão alterado!"));
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item SET Percentual_Comissao_Venda = ?, ID_Resp_Alt_Comissao_Venda = ?, "
                                   "Data_Alteracao_Comissao_Venda = ? WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?"),
                    {Value(percentual.rescaled(2).toString()), Value(responsavel), dateTimeValue(ctx.serverNow()), Value(pedido), Value(item)});
    });
    return {};
}

// "inserir_pedido_item_alteracao_preco": a new unit price (above 0) of an active item of an
// approved order, with its total (by pieces or by quantity, rounded half-up to 2 decimals).
QString inserirAlteracaoPrecoItem(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole(QStringLiteral("id_pedido_venda"));
    const qint64 item = ctx.whole(QStringLiteral("id_pedido_venda_item"));
    ctx.actingUser(QStringLiteral("id_resp_alteracao_preco"));
    ctx.decimal(QStringLiteral("preco_unitario_anterior"));
    const Decimal novo = ctx.decimal(QStringLiteral("preco_unitario_novo"));
    if (novo <= Decimal())
        ctx.refuse(QStringLiteral("O Valor Unitário deve ser Informado!"));
    if (capaDoPedido(ctx, pedido).first != kPrecoPedidoAprovado)
        ctx.refuse(QStringLiteral("A Alteração Especial de Preço é feita somente em Pedidos de Venda Aprovados!"));
    ctx.transaction([&] {
        if (statusDoItem(ctx, pedido, item) != kPrecoItemAtivo)
            ctx.refuse(QStringLiteral("Somente itens ativos de PV podem ser modificados!"));
        const OpenResult r = ctx.query(QStringLiteral("SELECT Faturamento_por_Pecas, Qtde_Pecas_Item_PV, Qtde_Total_Pedida_Item_PV "
                                                      "FROM VD_Pedido_Item WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?"),
                                       {Value(pedido), Value(item)});
        const Row &linha = r.rows.at(0);
        const bool porPecas = linha[0].toString().trimmed() == QLatin1String("S");
        const Value &base = porPecas ? linha[1] : linha[2];
        const Decimal quantidade = base.isNull() ? Decimal() : Decimal::tryParse(base.toString()).value_or(Decimal());
        const Decimal total = (novo * quantidade).round(2);
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item SET Valor_Unitario_Item_PV = ?, Valor_Total_PV = ? "
                                   "WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?"),
                    {Value(novo.toDouble()), Value(total.rescaled(2).toString()), Value(pedido), Value(item)});
    });
    return {};
}

} // namespace

void registerCommands_Vendas_Item_Preco(ServerCore &core)
{
    core.commands().add("SVD", "alterar_percentual_comissao_vd_pedido_item", alterarPercentualComissaoItem);
    core.commands().add("SVD", "inserir_pedido_item_alteracao_preco", inserirAlteracaoPrecoItem);
    // The item's delivery history (TfrmVD_Historico_Pedido_Item) reads the earlier versions.
    core.mapProvider(QStringLiteral("dspSnapShot_VD_Pedido_Item_Entrega"), QStringLiteral("SnapShot_VD_Pedido_Item_Entrega"));
}

} // namespace vx::server

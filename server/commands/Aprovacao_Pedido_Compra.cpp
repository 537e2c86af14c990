// The approval workflow of purchase orders: the buyer finalises his order for approval, its
// approver approves it, the approver or the purchasing board responsible rejects it.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

constexpr qint64 kAPC_Beneficiamento = 11; // processing at an outside processor

struct PedidoAprovacao {
    qint64 status = 0;
    qint64 tipo = 0;
    qint64 comprador = 0;
    qint64 aprovador = 0;
    qint64 diretoria = 0;
};


// The order's row, locked; nullopt when it does not exist in the session's company.
std::optional<PedidoAprovacao> apcPedido(CommandContext &ctx, qint64 pedido)
{
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT P.ID_Status_Pedido_Compra, P.ID_CO_Tipo_Pedido, P.ID_Resp_Incl_Pedido_Compra, P.ID_Responsavel_Aquisicao, "
                       "(SELECT C.ID_Responsavel_Diretoria FROM CO_Parametro C WHERE C.ID_Empresa = P.ID_Empresa), P.ID_Empresa "
                       "FROM CO_Pedido P WHERE P.ID_Pedido_Compra = ?"),
        {Value(pedido)});
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][5]))
        return std::nullopt;
    const Row &p = r.rows[0];
    return PedidoAprovacao{inteiroOuZero(p[0]), inteiroOuZero(p[1]), inteiroOuZero(p[2]), inteiroOuZero(p[3]), inteiroOuZero(p[4])};
}

bool apcTemItens(CommandContext &ctx, qint64 pedido)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ?"), {Value(pedido)});
}

// "finalizar_co_pedido": the buyer's order with items goes from status 1 to waiting for
// approval (2). A refusal is the reply's "mensagem", which the window shows; done is empty.
QString finalizarPedidoCompra(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_compra");
    QString mensagem;
    ctx.transaction([&] {
        const std::optional<PedidoAprovacao> p = apcPedido(ctx, pedido);
        if (!p)
            mensagem = QStringLiteral("Pedido de Compra %1 não encontrado nesta empresa.").arg(pedido);
        else if (ctx.hasSession() && p->comprador != ctx.user())
            mensagem = QStringLiteral("Somente o comprador que incluiu o Pedido de Compra pode finalizá-lo!");
        else if (p->status != 1)
            mensagem = QStringLiteral("Somente Pedidos de Compra Não Finalizados podem ser finalizados!");
        else if (p->tipo == kAPC_Beneficiamento)
            mensagem = QStringLiteral("Pedidos de Beneficiamento não podem ser finalizados!");
        else if (!apcTemItens(ctx, pedido))
            mensagem = QStringLiteral("Pedido de Compra sem itens não pode ser finalizado!");
        else
            ctx.execute(QStringLiteral("UPDATE CO_Pedido SET ID_Status_Pedido_Compra = 2 WHERE ID_Pedido_Compra = ?"), {Value(pedido)});
    });
    if (mensagem.isEmpty())
        return QString();
    return Reply(ctx.command()).add(QStringLiteral("mensagem"), mensagem);
}

// "aprovar_co_pedido": the order's approver (the session's user) approves it while it waits
// for approval; the approval moment is the server's.
QString aprovarPedidoCompra(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_compra");
    const qint64 aprovador = ctx.actingUser(QStringLiteral("id_responsavel_aquisicao"));
    ctx.transaction([&] {
        const std::optional<PedidoAprovacao> p = apcPedido(ctx, pedido);
        if (!p)
            ctx.refuse(QStringLiteral("Pedido de Compra %1 não encontrado nesta empresa.").arg(pedido));
        if (p->aprovador != aprovador)
            ctx.refuse(QStringLiteral("Somente o Responsável pela Aquisição pode aprovar este Pedido de Compra!"));
        // Nobody approves his own order, whoever named him.
        if (p->comprador == aprovador)
            ctx.refuse(QStringLiteral("O comprador não pode aprovar o próprio Pedido de Compra!"));
        if (p->status != 2)
            ctx.refuse(QStringLiteral("Somente Pedidos de Compra Aguardando Aprovação podem ser aprovados!"));
        if (!apcTemItens(ctx, pedido))
            ctx.refuse(QStringLiteral("Pedido de Compra sem itens não pode ser aprovado!"));
        ctx.execute(QStringLiteral("UPDATE CO_Pedido SET ID_Status_Pedido_Compra = 3, Data_Aprovacao_Aquisicao = ? WHERE ID_Pedido_Compra = ?"),
                    {dateTimeValue(ctx.serverNow()), Value(pedido)});
    });
    return ctx.acknowledged();
}

// "reprovar_co_pedido": the approver or the board responsible rejects an order waiting for
// approval, or an approved one nothing of which was received; its pending items are rejected
// with it.
QString reprovarPedidoCompra(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_compra");
    ctx.transaction([&] {
        const std::optional<PedidoAprovacao> p = apcPedido(ctx, pedido);
        if (!p)
            ctx.refuse(QStringLiteral("Pedido de Compra %1 não encontrado nesta empresa.").arg(pedido));
        if (ctx.hasSession() && p->aprovador != ctx.user() && p->diretoria != ctx.user())
            ctx.refuse(QStringLiteral("Usuário atual não pode reprovar este Pedido de Compra!"));
        if (p->tipo == kAPC_Beneficiamento)
            ctx.refuse(QStringLiteral("Tipo de Pedido de Compra não permite Reprovação"));
        const bool recebido =
            ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND Qtde_Recebida_Pedido > 0"), {Value(pedido)});
        if (p->status != 2 && !(p->status == 3 && !recebido))
            ctx.refuse(QStringLiteral("Pedido de Compra em status que não permite a reprovação!"));
        ctx.execute(QStringLiteral("UPDATE CO_Pedido SET ID_Status_Pedido_Compra = 4 WHERE ID_Pedido_Compra = ?"), {Value(pedido)});
        ctx.execute(QStringLiteral("UPDATE CO_Pedido_Item SET ID_CO_Status_Pedido_Item = 3 WHERE ID_Pedido_Compra = ? AND ID_CO_Status_Pedido_Item = 1"),
                    {Value(pedido)});
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Aprovacao_Pedido_Compra(ServerCore &core)
{
    core.commands().add("SCO", "finalizar_co_pedido", finalizarPedidoCompra);
    core.commands().add("SCO", "aprovar_co_pedido", aprovarPedidoCompra);
    core.commands().add("SCO", "reprovar_co_pedido", reprovarPedidoCompra);
}

} // namespace vx::server

// Sales quotations: a quotation is changed or deleted only while it is open (status 1), apart
// from the quantity, which a holder of behaviour 161 may still change; the cancellation, the
// sales order made from it and the link to an order item move it on through their commands.

#include "server/core/DeltaValues.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

#include <algorithm>

namespace vx::server {

namespace {

void verificarCotacaoVenda(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Insert)
        return;
    const Value *id = columnValue(d.original, "ID_Cotacao_Venda");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Cotacao_Venda FROM VD_Cotacao WHERE ID_Cotacao_Venda = ?"), {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    if (atual.rows[0][0].toInt() == domain::Status_Cotacao_Venda::Aberta)
        return;
    if (d.action == DeltaAction::Update) {
        const QStringList gravadas = writtenColumns(d);
        const bool soQuantidade = std::all_of(gravadas.begin(), gravadas.end(), [](const QString &c) {
            return c.compare(QLatin1String("Quantidade_Cotacao_Item_CT"), Qt::CaseInsensitive) == 0;
        });
        if (soQuantidade && sessionHoldsBehaviour(db, domain::Comportamento::Alterar_Qtde_Cotacao_Fechada))
            return;
    }
    throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Cotação em status que impede a exclusão!")
                                                        : QStringLiteral("Cotação em status que impede a alteração!"));
}

// "cancelar_vd_cotacao": an open quotation of the session's company becomes cancelled with a
// reason of that company, the justification (trimmed, required), the responsible and the
// server's time. Anything else is refused and nothing changes.
QString cancelarVdCotacao(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao_venda");
    const qint64 motivo = ctx.whole("id_motivo_cancelamento");
    const QString justificativa = ctx.text("justificativa_cancelamento").trimmed();
    const qint64 responsavel = ctx.actingUser("id_resp_cancelamento");
    const qint64 empresa = ctx.hasSession() ? ctx.company()
                                            : ctx.scalar(QStringLiteral("SELECT ID_Empresa FROM VD_Cotacao WHERE ID_Cotacao_Venda = ?"),
                                                         {Value(cotacao)})
                                                  .toInt();
    if (justificativa.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo e justificativa!"));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Motivo_Cancelamento WHERE ID_Empresa = ? AND ID_Motivo_Cancelamento = ?"),
                    {Value(empresa), Value(motivo)}))
        ctx.refuse(QStringLiteral("Motivo de cancelamento %1 não cadastrado nesta empresa.").arg(motivo));
    ctx.transaction([&] {
        const qint64 linhas = ctx.execute(
            QStringLiteral("UPDATE VD_Cotacao SET ID_Status_Cotacao_Venda = ?, ID_Motivo_Cancelamento = ?, Justificativa_Cancelamento = ?, "
                           "ID_Resp_Cancelamento = ?, Data_Cancelamento = ? "
                           "WHERE ID_Cotacao_Venda = ? AND ID_Empresa = ? AND ID_Status_Cotacao_Venda = ?"),
            {Value(domain::Status_Cotacao_Venda::Cancelada), Value(motivo), Value(justificativa), Value(responsavel), dateTimeValue(ctx.serverNow()), Value(cotacao),
             Value(empresa), Value(domain::Status_Cotacao_Venda::Aberta)});
        if (linhas == 0)
            ctx.refuse(QStringLiteral("Cotação %1 não está em aberto nesta empresa.").arg(cotacao));
    });
    return ctx.acknowledged();
}

// "vincular_vd_pedido_item_a_vd_cotacao": an open quotation of the session's company records
// the sales order item it became (an item of any company: the customer may be served by a
// twin company) and moves to "Pedido Gerado".
QString vincularPedidoItemCotacao(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const qint64 item = ctx.whole("id_pedido_venda_item");
    const qint64 cotacao = ctx.whole("id_cotacao_venda");
    const qint64 empresa = ctx.hasSession() ? ctx.company()
                                            : ctx.scalar(QStringLiteral("SELECT ID_Empresa FROM VD_Cotacao WHERE ID_Cotacao_Venda = ?"),
                                                         {Value(cotacao)})
                                                  .toInt();
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?"),
                    {Value(pedido), Value(item)}))
        ctx.refuse(QStringLiteral("Item %2 do Pedido de Venda %1 não encontrado.").arg(pedido).arg(item));
    ctx.transaction([&] {
        const qint64 linhas = ctx.execute(
            QStringLiteral("UPDATE VD_Cotacao SET ID_Pedido_Venda = ?, ID_Pedido_Venda_Item = ?, ID_Status_Cotacao_Venda = ? "
                           "WHERE ID_Cotacao_Venda = ? AND ID_Empresa = ? AND ID_Status_Cotacao_Venda = ?"),
            {Value(pedido), Value(item), Value(domain::Status_Cotacao_Venda::Pedido_Gerado), Value(cotacao), Value(empresa), Value(domain::Status_Cotacao_Venda::Aberta)});
        if (linhas == 0)
            ctx.refuse(QStringLiteral("Cotação %1 não está em aberto nesta empresa.").arg(cotacao));
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Cotacao_Venda(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("VD_Cotacao"), verificarCotacaoVenda);
    core.commands().add("SVD", "cancelar_vd_cotacao", cancelarVdCotacao);
    core.commands().add("SVD", "vincular_vd_pedido_item_a_vd_cotacao", vincularPedidoItemCotacao);
}

} // namespace vx::server

// Sales quotations: a quotation is changed or deleted only while it is open (status 1); the
// cancellation and the sales order made from it move it on through their commands.

#include "server/core/DeltaValues.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

const int kCotacao_Aberta = 1;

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
    if (atual.rows[0][0].toInt() == kCotacao_Aberta)
        return;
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
            {Value(2), Value(motivo), Value(justificativa), Value(responsavel), dateTimeValue(ctx.serverNow()), Value(cotacao),
             Value(empresa), Value(kCotacao_Aberta)});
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
}

} // namespace vx::server

// The pending-expeditions list's own command: marking an expedition order's floor sheet as
// issued ("alterar_ordem_de_expedicao_emitida").

#include "server/commands/Commands.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace pendentes_expedicao {

// Sets Ordem_de_Expedicao_Emitida to "S" or "N" (anything else is refused); an order unknown in
// the session's company is refused by name. Success is the empty reply.
QString alterarOrdemEmitida(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_expedicao"));
    const QString emitida = ctx.text(QStringLiteral("ordem_de_expedicao_emitida")).trimmed().toUpper();
    if (emitida != QLatin1String("S") && emitida != QLatin1String("N"))
        ctx.refuseValue(QStringLiteral("ordem_de_expedicao_emitida"));
    ctx.transaction([&] {
        QString sql = QStringLiteral("UPDATE PR_Expedicao SET Ordem_de_Expedicao_Emitida = ? WHERE ID_Expedicao = ?");
        std::vector<Value> args{Value(emitida), Value(id)};
        if (ctx.hasSession()) {
            sql += QStringLiteral(" AND ID_Empresa = ?");
            args.push_back(Value(ctx.company()));
        }
        if (ctx.execute(sql, args) == 0)
            ctx.refuse(QStringLiteral("Ordem de Expedição %1 não cadastrada.").arg(id));
    });
    return QString();
}

} // namespace pendentes_expedicao

void registerCommands_Expedicao(ServerCore &core)
{
    core.commands().add("SPR", "alterar_ordem_de_expedicao_emitida", pendentes_expedicao::alterarOrdemEmitida);
}

} // namespace vx::server

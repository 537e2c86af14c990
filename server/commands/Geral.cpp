// Commands of the general module (access control and general registers).

#include "server/commands/Commands.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "validar_comportamento_entidade": "S" when the user holds the behaviour in the company
// with access allowed, "N" otherwise.
QString validarComportamentoEntidade(CommandContext &ctx)
{
    const OpenResult r = ctx.db.query(
        QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Empresa = ? AND ID_Entidade = ? "
                       "AND ID_Comportamento = ? AND Acesso_Permitido = 'S'"),
        {}, {Value(ctx.wholeNumber(QStringLiteral("id_empresa")).value_or(0)), Value(ctx.wholeNumber(QStringLiteral("id_entidade")).value_or(0)),
             Value(ctx.wholeNumber(QStringLiteral("id_comportamento")).value_or(0))});
    const bool holds = !r.rows.empty() && r.rows[0][0].toInt() > 0;
    return QStringLiteral("<validar_comportamento_entidade><validar_ok>%1</validar_ok></validar_comportamento_entidade>")
        .arg(holds ? QLatin1Char('S') : QLatin1Char('N'));
}

} // namespace

void registerCommands_Geral(ServerCore &core)
{
    core.commands().add(QStringLiteral("Geral"), QStringLiteral("validar_comportamento_entidade"), validarComportamentoEntidade);
}

} // namespace vx::server

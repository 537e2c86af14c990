// Commands of the general module (access control and general registers).

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "validar_comportamento_entidade": "S" when the user holds the behaviour in the company
// with access allowed, "N" otherwise (a missing or unreadable id matches nothing). The company
// must be one the session reads; the user may be another (a window asks whether the approver
// it names holds the approval's behaviour), as the readers of the users' rights read them.
QString validarComportamentoEntidade(CommandContext &ctx)
{
    const qint64 empresa = ctx.wholeIfValid("id_empresa").value_or(0);
    ctx.requireReadable(QStringLiteral("CA_Entidade_Comportamento"), empresa ? Value(empresa) : Value());
    const qint64 entidade = ctx.wholeIfValid("id_entidade").value_or(0);
    const qint64 comportamento = ctx.wholeIfValid("id_comportamento").value_or(0);
    return ctx.reply().yesNo("validar_ok", empresa && entidade && holdsBehaviour(ctx.db(), entidade, empresa, comportamento));
}

} // namespace

void registerCommands_Geral(ServerCore &core)
{
    core.commands().add("Geral", "validar_comportamento_entidade", validarComportamentoEntidade);
}

} // namespace vx::server

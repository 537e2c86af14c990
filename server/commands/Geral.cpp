// Commands of the general module (access control and general registers).

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "validar_comportamento_entidade": "S" when the user holds the behaviour in the company
// with access allowed, "N" otherwise (a missing or unreadable id matches nothing).
QString validarComportamentoEntidade(CommandContext &ctx)
{
    const bool holds = ctx.exists("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Empresa = ? AND ID_Entidade = ? "
                                  "AND ID_Comportamento = ? AND Acesso_Permitido = 'S'",
                                  {Value(ctx.wholeIfValid("id_empresa").value_or(0)), Value(ctx.wholeIfValid("id_entidade").value_or(0)),
                                   Value(ctx.wholeIfValid("id_comportamento").value_or(0))});
    return ctx.reply().yesNo("validar_ok", holds);
}

} // namespace

void registerCommands_Geral(ServerCore &core)
{
    core.commands().add("Geral", "validar_comportamento_entidade", validarComportamentoEntidade);
}

} // namespace vx::server

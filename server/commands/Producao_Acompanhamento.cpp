// The production follow-up (the production module): the start a process receives from the
// first event adjusted on it.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "atualizar_data_inicio_processo_de_ordem_de_producao": a process of the session's company
// (the request's only for the server's own calls) without start takes the sent one; a process
// that has a start keeps it.
QString atualizarDataInicioProcessoOP(CommandContext &ctx)
{
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.whole("id_empresa");
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_processo");
    const std::optional<QDateTime> inicio = ctx.optionalDate("data_inicio_processo");
    if (!inicio)
        ctx.refuse(QStringLiteral("Informe a data de início do processo."));
    ctx.transaction([&] {
        if (!ctx.exists("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ? "
                        "AND ID_Empresa = ?",
                        {Value(ordem), Value(processo), Value(empresa)}))
            ctx.refuse(QStringLiteral("Processo %1/%2 não encontrado.")
                           .arg(ordem, 6, 10, QLatin1Char('0'))
                           .arg(processo, 2, 10, QLatin1Char('0')));
        ctx.execute("UPDATE PR_Ordem_Producao_Processo SET Data_Inicio_Processo = ? WHERE ID_Ordem_Producao = ? "
                    "AND ID_Ordem_Producao_Proc = ? AND Data_Inicio_Processo IS NULL",
                    {dateTimeValue(*inicio), Value(ordem), Value(processo)});
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Producao_Acompanhamento(ServerCore &core)
{
    core.commands().add("SPR", "atualizar_data_inicio_processo_de_ordem_de_producao", atualizarDataInicioProcessoOP);
}

} // namespace vx::server

// The follow-up commands of the third-party register: a new customer starts with the sales
// destination 1 of the company, its default when it has none there yet.

#include "server/commands/Terceiro.h"
#include "server/core/ServerCore.h"

namespace vx::server {

void exigirTerceiroDaEmpresa(CommandContext &ctx, qint64 terceiro)
{
    ctx.requireCompanyRow(QStringLiteral("PG_Terceiro"), {QStringLiteral("ID_Terceiro")}, {Value(terceiro)},
                          QStringLiteral("Terceiro %1 não encontrado nesta empresa.").arg(terceiro));
}

namespace {

// "inserir_pg_destino_venda_terceiro": allows the destination to the third party in the
// company, stamped with the server's time; nothing when it is already allowed.
QString inserirPgDestinoVendaTerceiro(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
    const qint64 terceiro = ctx.whole("id_terceiro");
    const qint64 destino = ctx.whole("id_destino_venda");
    if (!ctx.exists("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = ?", {Value(terceiro)}))
        ctx.refuse(QStringLiteral("Terceiro %1 não encontrado.").arg(terceiro));
    exigirTerceiroDaEmpresa(ctx, terceiro);
    if (!ctx.exists("SELECT COUNT(*) FROM PG_Destino_Venda WHERE ID_Empresa = ? AND ID_Destino_Venda = ?",
                    {Value(empresa), Value(destino)}))
        ctx.refuse(QStringLiteral("Destino de venda %1 não encontrado.").arg(destino));
    ctx.transaction([&] {
        if (ctx.exists("SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro WHERE ID_Empresa = ? AND ID_Terceiro = ? AND ID_Destino_Venda = ?",
                       {Value(empresa), Value(terceiro), Value(destino)}))
            return;
        const bool temPadrao = ctx.exists("SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro WHERE ID_Empresa = ? AND ID_Terceiro = ?"
                                          " AND Destino_Padrao_do_Terceiro = 'S'",
                                          {Value(empresa), Value(terceiro)});
        ctx.insert("PG_Destino_Venda_Terceiro",
                   {"ID_Empresa", "ID_Terceiro", "ID_Destino_Venda", "Data_Incl_Alteracao", "Destino_Padrao_do_Terceiro"},
                   {Value(empresa), Value(terceiro), Value(destino), dateTimeValue(ctx.serverNow()),
                    Value(QString::fromLatin1(temPadrao ? "N" : "S"))});
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Terceiro(ServerCore &core)
{
    core.commands().add("Geral", "inserir_pg_destino_venda_terceiro", inserirPgDestinoVendaTerceiro);
}

} // namespace vx::server

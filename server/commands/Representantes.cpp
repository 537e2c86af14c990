// Representatives and the links of a third party: the representatives a picker offers, the
// relationship types of a third party and its representatives with their commissions.
//
// The links are added and removed only by these commands; each answers
// <command><ok>S</ok></command>, or a refusal naming the third party, type or representative
// that was not found.

#include "server/commands/Terceiro.h"
#include "server/core/ServerCore.h"

#include <QStringList>

namespace vx::server {

namespace {

void exigirTerceiro(CommandContext &ctx, qint64 terceiro)
{
    if (!ctx.exists("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = ?", {Value(terceiro)}))
        ctx.refuse(QStringLiteral("Terceiro %1 não encontrado.").arg(terceiro));
    exigirTerceiroDaEmpresa(ctx, terceiro);
}

// "retornar_representante": the available representatives of the company, by name; when the
// list of the user's representatives comes ("7, 12"), only those. The list is read as whole
// numbers and bound as values: anything else in it refuses the command.
QString retornarRepresentante(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("PG_Representante"));
    const std::vector<qint64> vinculados = ctx.wholeList("id_dos_representantes_vinculados_a_entidade_atual");
    QString sql = QStringLiteral("SELECT ID_Representante, Nome_Razao_Representante FROM PG_Representante "
                                 "WHERE ID_Empresa = ? AND Disponivel = 'S'");
    std::vector<Value> args{Value(empresa)};
    if (!vinculados.empty()) {
        QStringList marcas;
        for (const qint64 id : vinculados) {
            marcas << QStringLiteral("?");
            args.push_back(Value(id));
        }
        sql += QStringLiteral(" AND ID_Representante IN (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    sql += QStringLiteral(" ORDER BY Nome_Razao_Representante, ID_Representante");
    const OpenResult representantes = ctx.query(sql, args);

    Reply reply = ctx.reply();
    for (const Row &r : representantes.rows)
        reply.open("representante")
            .add("id_representante", r[0].toString())
            .add("nome_razao_representante", r[1], representantes.fields[1])
            .close();
    return reply;
}

// "inserir_pg_terceiro_tipo": links the type to the third party (nothing when already linked).
QString inserirPgTerceiroTipo(CommandContext &ctx)
{
    const qint64 terceiro = ctx.whole("id_terceiro");
    const qint64 tipo = ctx.whole("id_tipo_terceiro");
    exigirTerceiro(ctx, terceiro);
    if (!ctx.exists("SELECT COUNT(*) FROM PG_Tipo_Terceiro WHERE ID_Tipo_Terceiro = ?", {Value(tipo)}))
        ctx.refuse(QStringLiteral("Tipo de terceiro %1 não encontrado.").arg(tipo));
    ctx.transaction([&] {
        if (!ctx.exists("SELECT COUNT(*) FROM PG_Terceiro_Tipo WHERE ID_Terceiro = ? AND ID_Tipo_Terceiro = ?",
                        {Value(terceiro), Value(tipo)}))
            ctx.insert("PG_Terceiro_Tipo", {"ID_Terceiro", "ID_Tipo_Terceiro"}, {Value(terceiro), Value(tipo)});
    });
    return ctx.acknowledged();
}

// "excluir_pg_terceiro_tipo": removes the link (nothing when there is none).
QString excluirPgTerceiroTipo(CommandContext &ctx)
{
    const qint64 terceiro = ctx.whole("id_terceiro");
    const qint64 tipo = ctx.whole("id_tipo_terceiro");
    exigirTerceiro(ctx, terceiro);
    ctx.execute("DELETE FROM PG_Terceiro_Tipo WHERE ID_Terceiro = ? AND ID_Tipo_Terceiro = ?", {Value(terceiro), Value(tipo)});
    return ctx.acknowledged();
}

// "update_pg_terceiro_representante": inserir -1 links the representative, with its own
// commissions as the representative's and none for the buyer; 0 removes the link. The
// representatives window sends the company first, the third-party register does not.
QString updatePgTerceiroRepresentante(CommandContext &ctx)
{
    if (ctx.has("id_empresa"))
        ctx.companyArg("id_empresa"); // only its form is checked: the representative names its company
    const qint64 terceiro = ctx.whole("id_terceiro");
    const qint64 representante = ctx.whole("id_representante");
    const bool inserir = ctx.flag("inserir");
    exigirTerceiro(ctx, terceiro);
    const OpenResult repr = ctx.query("SELECT MP_Perc_Comissao, PA_Perc_Comissao FROM PG_Representante WHERE ID_Representante = ?",
                                      {Value(representante)});
    if (repr.rows.empty())
        ctx.refuse(QStringLiteral("Representante %1 não encontrado.").arg(representante));
    ctx.requireCompanyRow(QStringLiteral("PG_Representante"), {QStringLiteral("ID_Representante")}, {Value(representante)},
                          QStringLiteral("Representante %1 não encontrado nesta empresa.").arg(representante));

    ctx.transaction([&] {
        const bool vinculado = ctx.exists("SELECT COUNT(*) FROM PG_Terceiro_Representante WHERE ID_Terceiro = ? AND ID_Representante = ?",
                                          {Value(terceiro), Value(representante)});
        if (!inserir) {
            ctx.execute("DELETE FROM PG_Terceiro_Representante WHERE ID_Terceiro = ? AND ID_Representante = ?",
                        {Value(terceiro), Value(representante)});
        } else if (!vinculado) {
            const Value mp = repr.rows[0][0].isNull() ? Value(0) : repr.rows[0][0];
            const Value pa = repr.rows[0][1].isNull() ? Value(0) : repr.rows[0][1];
            ctx.insert("PG_Terceiro_Representante",
                       {"ID_Terceiro", "ID_Representante", "MP_Perc_Comissao_Representante", "MP_Perc_Comissao_Comprador",
                        "PA_Perc_Comissao_Representante", "PA_Perc_Comissao_Comprador"},
                       {Value(terceiro), Value(representante), mp, Value(0), pa, Value(0)});
        }
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Representantes(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add("Geral", "retornar_representante", retornarRepresentante);
    r.add("Geral", "inserir_pg_terceiro_tipo", inserirPgTerceiroTipo);
    r.add("Geral", "excluir_pg_terceiro_tipo", excluirPgTerceiroTipo);
    r.add("Geral", "update_pg_terceiro_representante", updatePgTerceiroRepresentante);
}

} // namespace vx::server

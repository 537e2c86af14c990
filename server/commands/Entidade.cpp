// Commands of the users register: the copy of one user's menus and behaviours to another,
// the per-company assignments of representatives, product groups and subgroups, and the
// tree of departments and profiles the profile picker shows.
//
// The changing commands answer <command><ok>S</ok></command> or a refusal, so the client can
// tell a done change from a refused one.

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

bool userExists(CommandContext &ctx, qint64 id)
{
    return ctx.exists("SELECT COUNT(*) FROM CA_Entidade WHERE ID_Entidade = ?", {Value(id)});
}

// ---- Copy of rights ----

// "copiar_direitos": the destination user gets, in each company listed, every menu item and
// behaviour the source user has there, with the source's access flag. What the destination
// already has and the source has not is left as it is. A company where the session's user
// does not hold the copy's rights himself refuses the copy.
QString copiarDireitos(CommandContext &ctx)
{
    const qint64 origem = ctx.whole("id_entidade_origem");
    const qint64 destino = ctx.whole("id_entidade_destino");
    const std::vector<qint64> empresas = ctx.wholeList("id_das_empresas_selecionadas");
    if (empresas.empty())
        ctx.refuse(QStringLiteral("Nenhuma empresa selecionada!"));
    if (!userExists(ctx, origem))
        ctx.refuse(QStringLiteral("Usuário de origem %1 não cadastrado.").arg(origem));
    if (!userExists(ctx, destino))
        ctx.refuse(QStringLiteral("Usuário de destino %1 não cadastrado.").arg(destino));
    if (origem == destino)
        return ctx.acknowledged();
    for (const qint64 empresa : empresas)
        ctx.requireActIn(empresa);

    // Each grant table: its item column; a grant is (company, user, item) with its access flag.
    static const char *const grants[][2] = {{"CA_Modulo_Menu_Entidade", "ID_Menu"},
                                            {"CA_Entidade_Comportamento", "ID_Comportamento"}};
    ctx.transaction([&] {
        for (const qint64 empresa : empresas)
            for (const auto &[table, item] : grants) {
                const OpenResult rows = ctx.query(QStringLiteral("SELECT %1, Acesso_Permitido FROM %2 WHERE ID_Empresa = ? "
                                                                 "AND ID_Entidade = ? ORDER BY %1")
                                                      .arg(QLatin1String(item), QLatin1String(table)),
                                                  {Value(empresa), Value(origem)});
                for (const Row &r : rows.rows)
                    ctx.upsert(table, {"ID_Empresa", "ID_Entidade", item}, {Value(empresa), Value(destino), r[0]},
                               {"Acesso_Permitido"}, {r[1]});
            }
    });
    return ctx.acknowledged();
}

// ---- Per-company assignments ----

// The three assignment commands share one shape: the user, "inserir" (-1 adds the pair,
// 0 removes it), the company and the item. Adding a pair that exists, or removing one that
// does not, changes nothing.
CommandHandler atualizarVinculo(const QString &table, const QString &itemColumn, const QString &itemChild)
{
    return [=](CommandContext &ctx) -> QString {
        const qint64 entidade = ctx.whole("id_entidade");
        const bool inserir = ctx.flag("inserir");
        const qint64 empresa = ctx.whole("id_empresa");
        const std::vector<Value> chave{Value(empresa), Value(entidade), Value(ctx.whole(itemChild))};
        ctx.requireActIn(empresa);
        if (inserir) {
            if (!userExists(ctx, entidade))
                ctx.refuse(QStringLiteral("Usuário %1 não cadastrado.").arg(entidade));
            ctx.upsert(table, {"ID_Empresa", "ID_Entidade", itemColumn}, chave, {}, {});
        } else {
            ctx.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Empresa = ? AND ID_Entidade = ? AND %2 = ?").arg(table, itemColumn),
                        chave);
        }
        return ctx.acknowledged();
    };
}

// ---- Departments and profiles ----

// "retornar_xml_perfil_entidades": every department by description, each with its profiles
// by description.
QString retornarXmlPerfilEntidades(CommandContext &ctx)
{
    const OpenResult departamentos = ctx.query("SELECT ID_Departamento, Descricao_Departamento FROM CA_Departamento "
                                               "ORDER BY Descricao_Departamento, ID_Departamento");
    const OpenResult perfis = ctx.query("SELECT ID_Departamento, ID_Tipo_Perfil, Descricao_Tipo_Perfil FROM CA_Tipo_Perfil "
                                        "ORDER BY Descricao_Tipo_Perfil, ID_Tipo_Perfil");
    Reply reply = ctx.reply();
    for (const Row &d : departamentos.rows) {
        reply.open("departamento").add("id_departamento", d[0].toString()).add("descricao_departamento", d[1], departamentos.fields[1]);
        for (const Row &p : perfis.rows)
            if (!p[0].isNull() && p[0].toInt() == d[0].toInt())
                reply.open("perfil").add("id_tipo_perfil", p[1].toString()).add("descricao_tipo_perfil", p[2], perfis.fields[2]).close();
        reply.close();
    }
    return reply;
}

} // namespace

void registerCommands_Entidade(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add("Geral", "copiar_direitos", copiarDireitos);
    r.add("Geral", "retornar_xml_perfil_entidades", retornarXmlPerfilEntidades);
    r.add("Geral", "update_ca_entidade_empresa_representante",
          atualizarVinculo("CA_Entidade_Empresa_Representante", "ID_Representante", "id_representante"));
    r.add("Geral", "update_ca_entidade_empresa_grupo_produto",
          atualizarVinculo("CA_Entidade_Empresa_Grupo_Produto", "ID_Grupo_Produto", "id_grupo_produto"));
    r.add("Geral", "update_ca_entidade_empresa_subgrupo_produto",
          atualizarVinculo("CA_Entidade_Empresa_SubGrupo_Produto", "ID_SubGrupo_Produto", "id_subgrupo_produto"));
}

} // namespace vx::server

// Listing commands of the general registers' pickers: the approval hierarchy of the users,
// the company's cost centres by group, its expenses, and the banks of the finance module.

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "retornar_arvore_entidades": one <nivel> per hierarchy level, from the top (the lowest
// level number) down to the level numbered id_grupo_entidade, each with the active users
// whose group sits on it, by name; the asking user is left out. Nothing when no one is listed.
QString retornarArvoreEntidades(CommandContext &ctx)
{
    const qint64 entidade = ctx.actingUser("id_entidade");
    const qint64 ultimoNivel = ctx.whole("id_grupo_entidade");
    const OpenResult niveis = ctx.query("SELECT ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico FROM CA_Nivel_Hierarquico "
                                        "WHERE ID_Nivel_Hierarquico <= ? ORDER BY ID_Nivel_Hierarquico",
                                        {Value(ultimoNivel)});
    const OpenResult pessoas = ctx.query("SELECT G.ID_Nivel_Hierarquico, E.ID_Entidade, E.Descricao_Entidade "
                                         "FROM CA_Entidade E JOIN CA_Grupo_Entidade G ON G.ID_Grupo_Entidade = E.ID_Grupo_Entidade "
                                         "WHERE E.Entidade_Ativa = 'S' AND E.ID_Entidade <> ? AND G.ID_Nivel_Hierarquico <= ? "
                                         "ORDER BY E.Descricao_Entidade, E.ID_Entidade",
                                         {Value(entidade), Value(ultimoNivel)});
    if (pessoas.rows.empty())
        return {};
    Reply reply = ctx.reply();
    for (const Row &n : niveis.rows) {
        reply.open("nivel").add("descricao", n[1], niveis.fields[1]);
        for (const Row &p : pessoas.rows)
            if (p[0].toInt() == n[0].toInt())
                reply.open("item").add("id_entidade", p[1].toString()).add("nome_entidade", p[2], pessoas.fields[2]).close();
        reply.close();
    }
    return reply;
}

// "retornar_centro_custo": the company's cost-centre groups by id, each with its available
// cost centres by id.
QString retornarCentroCusto(CommandContext &ctx)
{
    const Value empresa(ctx.readCompany("id_empresa", "PG_Centro_Custo"));
    const OpenResult grupos = ctx.query("SELECT ID_Centro_Custo_Grupo, Descr_Centro_Custo_Grupo FROM PG_Centro_Custo_Grupo "
                                        "WHERE ID_Empresa = ? ORDER BY ID_Centro_Custo_Grupo",
                                        {empresa});
    const OpenResult centros = ctx.query("SELECT ID_Centro_Custo_Grupo, ID_Centro_Custo, Descricao_CC FROM PG_Centro_Custo "
                                         "WHERE ID_Empresa = ? AND Centro_de_Custo_Disponivel = 'S' ORDER BY ID_Centro_Custo",
                                         {empresa});
    if (grupos.rows.empty())
        return {};
    Reply reply = ctx.reply();
    for (const Row &g : grupos.rows) {
        reply.open("grupo_centro_custo")
            .add("id_centro_custo_grupo", g[0].toString())
            .add("descr_centro_custo_grupo", g[1], grupos.fields[1]);
        for (const Row &c : centros.rows)
            if (!c[0].isNull() && c[0].toInt() == g[0].toInt())
                reply.open("centro_custo").add("id_centro_custo", c[1].toString()).add("descricao_cc", c[2], centros.fields[2]).close();
        reply.close();
    }
    return reply;
}

// "retornar_despesas": the company's expenses by description.
QString retornarDespesas(CommandContext &ctx)
{
    const OpenResult despesas = ctx.query("SELECT ID_Despesa, Descricao_Despesa FROM PG_Despesa WHERE ID_Empresa = ? "
                                          "ORDER BY Descricao_Despesa, ID_Despesa",
                                          {Value(ctx.readCompany("id_empresa", "PG_Despesa"))});
    if (despesas.rows.empty())
        return {};
    Reply reply = ctx.reply();
    for (const Row &d : despesas.rows)
        reply.open("despesa").add("id_despesa", d[0].toString()).add("descricao_despesa", d[1], despesas.fields[1]).close();
    return reply;
}

// "retornar_bancos": the available banks by trade name.
QString retornarBancos(CommandContext &ctx)
{
    const OpenResult bancos = ctx.query("SELECT Numero_Registro_Banco, Nome_Fantasia_Banco FROM FI_Banco WHERE Disponivel = 'S' "
                                        "ORDER BY Nome_Fantasia_Banco, Numero_Registro_Banco");
    if (bancos.rows.empty())
        return {};
    Reply reply = ctx.reply();
    for (const Row &b : bancos.rows)
        reply.open("banco").add("numero_registro_banco", b[0].toString()).add("nome_fantasia_banco", b[1], bancos.fields[1]).close();
    return reply;
}

} // namespace

void registerCommands_Centros_Custo(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add("Geral", "retornar_arvore_entidades", retornarArvoreEntidades);
    r.add("Geral", "retornar_centro_custo", retornarCentroCusto);
    r.add("Geral", "retornar_despesas", retornarDespesas);
    r.add("SFI", "retornar_bancos", retornarBancos);
}

} // namespace vx::server

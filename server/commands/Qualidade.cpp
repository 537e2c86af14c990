// The quality module's registers: the links between quality subgroups and qualities, the tree
// of groups, subgroups and qualities the quality picker shows, and the rules the registers'
// rows keep whoever writes them (concluded inspections, the company's parameter row). A code still
// in use is kept by the schema's declared references.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

const QString kInspecaoNaoAltera = QStringLiteral("Status da Inspeção não permite a alteração do registro");
const QString kInspecaoNaoExclui = QStringLiteral("Status da Inspeção não permite a exclusão do registro");

// "update_cq_qualidade_material_subgrupo_material": links a quality to a subgroup (inserir
// -1; nothing when the link exists) or removes the link (inserir 0). The two registers send
// the children in different orders, so they are read by name. Both must exist and belong to
// the same company (a subgroup's company is its group's).
QString updateSubgrupoMaterial(CommandContext &ctx)
{
    const qint64 qualidade = ctx.whole(QStringLiteral("id_qualidade_material"));
    const qint64 subgrupo = ctx.whole(QStringLiteral("id_qualidade_material_subgrupo"));
    const bool inserir = ctx.flag(QStringLiteral("inserir"));
    ctx.transaction([&] {
        const Value empresaQualidade =
            ctx.scalar(QStringLiteral("SELECT ID_Empresa FROM CQ_Qualidade_Material WHERE ID_Qualidade_Material = ?"), {Value(qualidade)});
        const OpenResult grupo = ctx.query(QStringLiteral("SELECT G.ID_Empresa FROM CQ_Qualidade_Material_SubGrupo S "
                                                          "LEFT JOIN CQ_Qualidade_Material_Grupo G "
                                                          "ON G.ID_Qualidade_Material_Grupo = S.ID_Qualidade_Material_Grupo "
                                                          "WHERE S.ID_Qualidade_Material_SubGrupo = ?"),
                                           {Value(subgrupo)});
        if (empresaQualidade.isNull())
            ctx.refuse(QStringLiteral("Qualidade %1 não cadastrada.").arg(qualidade));
        ctx.requireCompany(empresaQualidade, QStringLiteral("Qualidade %1 não cadastrada nesta empresa.").arg(qualidade));
        if (grupo.rows.empty())
            ctx.refuse(QStringLiteral("SubGrupo de Qualidades %1 não cadastrado.").arg(subgrupo));
        if (grupo.rows[0][0].isNull() || grupo.rows[0][0].toInt() != empresaQualidade.toInt())
            ctx.refuse(QStringLiteral("A Qualidade %1 e o SubGrupo de Qualidades %2 não são da mesma empresa.").arg(qualidade).arg(subgrupo));
        const std::vector<Value> chave{Value(subgrupo), Value(qualidade)};
        const bool existe = ctx.exists(QStringLiteral("SELECT 1 FROM CQ_Qualidade_Material_SubGrupo_Material "
                                                      "WHERE ID_Qualidade_Material_SubGrupo = ? AND ID_Qualidade_Material = ?"),
                                       chave);
        if (inserir && !existe)
            ctx.execute(QStringLiteral("INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, "
                                       "ID_Qualidade_Material) VALUES (?, ?)"),
                        chave);
        else if (!inserir)
            ctx.execute(QStringLiteral("DELETE FROM CQ_Qualidade_Material_SubGrupo_Material "
                                       "WHERE ID_Qualidade_Material_SubGrupo = ? AND ID_Qualidade_Material = ?"),
                        chave);
    });
    return ctx.acknowledged();
}

// "retornar_arvore_de_qualidades": the company's quality groups (of one product group when
// id_grupo_produto is above 0) by their order in the product group, each with its subgroups by
// their order in the group, each with its available qualities by description. Empty when the
// company has no group. The company is one the session reads, or another of its company's group:
// the product search of a sales order billed by another company of the group (a transfer)
// offers that company's products and qualities.
QString retornarArvoreDeQualidades(CommandContext &ctx)
{
    const qint64 empresa = ctx.whole(QStringLiteral("id_empresa"));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Empresa E JOIN PG_Empresa S ON S.ID_Empresa_Grupo = E.ID_Empresa_Grupo "
                                   "WHERE E.ID_Empresa = ? AND S.ID_Empresa = ?"),
                    {Value(empresa), Value(ctx.company())}))
        ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("CQ_Qualidade_Material_Grupo"));
    const qint64 grupoProduto = ctx.optionalWhole(QStringLiteral("id_grupo_produto")).value_or(0);
    QString filtro;
    std::vector<Value> args{Value(empresa)};
    if (grupoProduto > 0) {
        filtro = QStringLiteral(" AND G.ID_Grupo_Produto = ?");
        args.push_back(Value(grupoProduto));
    }
    const OpenResult grupos = ctx.query(QStringLiteral("SELECT G.ID_Qualidade_Material_Grupo, G.Descr_Qualidade_Mat_Grupo "
                                                       "FROM CQ_Qualidade_Material_Grupo G WHERE G.ID_Empresa = ?")
                                            + filtro
                                            + QStringLiteral(" ORDER BY G.Ordem_no_Grupo_Produto, G.Descr_Qualidade_Mat_Grupo, "
                                                             "G.ID_Qualidade_Material_Grupo"),
                                        args);
    if (grupos.rows.empty())
        return {};
    Reply reply = ctx.reply();
    for (const Row &g : grupos.rows) {
        reply.open(QStringLiteral("grupo"))
            .add(QStringLiteral("id_qualidade_material_grupo"), g[0].toInt())
            .add(QStringLiteral("descr_qualidade_mat_grupo"), g[1].toString());
        const OpenResult subgrupos =
            ctx.query(QStringLiteral("SELECT ID_Qualidade_Material_SubGrupo, Descr_Qualid_Mat_SubGrupo FROM CQ_Qualidade_Material_SubGrupo "
                                     "WHERE ID_Qualidade_Material_Grupo = ? "
                                     "ORDER BY Ordem_no_Grupo_Qualidade, Descr_Qualid_Mat_SubGrupo, ID_Qualidade_Material_SubGrupo"),
                      {g[0]});
        for (const Row &s : subgrupos.rows) {
            reply.open(QStringLiteral("subgrupo"))
                .add(QStringLiteral("id_qualidade_material_subgrupo"), s[0].toInt())
                .add(QStringLiteral("descr_qualid_mat_subgrupo"), s[1].toString());
            const OpenResult qualidades =
                ctx.query(QStringLiteral("SELECT Q.ID_Qualidade_Material, Q.Descricao_Qualidade_Material "
                                         "FROM CQ_Qualidade_Material_SubGrupo_Material L JOIN CQ_Qualidade_Material Q "
                                         "ON Q.ID_Qualidade_Material = L.ID_Qualidade_Material "
                                         "WHERE L.ID_Qualidade_Material_SubGrupo = ? AND Q.Qualidade_Disponivel = 'S' "
                                         "ORDER BY Q.Descricao_Qualidade_Material, Q.ID_Qualidade_Material"),
                          {s[0]});
            for (const Row &q : qualidades.rows)
                reply.open(QStringLiteral("qualidade"))
                    .add(QStringLiteral("id_qualidade_material"), q[0].toInt())
                    .add(QStringLiteral("descricao_qualidade_material"), q[1].toString())
                    .close();
            reply.close();
        }
        reply.close();
    }
    return reply;
}

// A concluded inspection (stored status 2) can be neither changed nor deleted, whatever the
// client sends.
void verificarInspecao(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Insert)
        return;
    const Value *id = columnValue(d.original, "ID_Inspecao");
    if (!id || id->isNull())
        return; // the apply refuses a row without its key by itself
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Inspecao FROM CQ_Inspecao WHERE ID_Inspecao = ?"), {}, {*id});
    if (r.rows.empty() || r.rows[0][0].isNull() || r.rows[0][0].toInt() != 2)
        return;
    throw DatabaseError(d.action == DeltaAction::Delete ? kInspecaoNaoExclui : kInspecaoNaoAltera);
}

// The company's parameter row is never deleted (one row per company is its key).
void verificarParametro(Database &, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Os Parâmetros do Módulo de Qualidade não podem ser excluídos."));
}

} // namespace

void registerCommands_Qualidade(ServerCore &core)
{
    core.commands().add("SCQ", "update_cq_qualidade_material_subgrupo_material", updateSubgrupoMaterial);
    core.commands().add("SCQ", "retornar_arvore_de_qualidades", retornarArvoreDeQualidades);
    // The inspection register reads a lot's description through the stock module.
    core.mapProvider(QStringLiteral("dspProcura_CE_Lote"), QStringLiteral("CE_Lote"));
    core.addRowCheck(QStringLiteral("CQ_Inspecao"), verificarInspecao);
    core.addRowCheck(QStringLiteral("CQ_Parametro"), verificarParametro);
}

} // namespace vx::server

// The rights rows of the Quality area: the rows of its module's commands and of its tables, read by
// the server's access control (server/access/RightsRows.h; the printed table is
// docs/rights/Quality.md).

#include "server/access/RightsRows.h"

namespace vx::server {

void rightsRows_Quality(AreaRights &rows)
{
    using namespace rights;
    // Who may write what.
    {
        // The commands that change nothing: any session may send them.
        const char *const ReadOnlyCommands[][2] = {
            {"SCQ", "select_generico_scq"},
            {"SCQ", "retornar_arvore_de_qualidades"},
            {"SCQ", "retornar_arvore_certificados"},
            // The tolerances that apply to a lot, for the separation order sheet: the session's company only.
            {"SCQ", "retornar_tolerancia_materiais"},
        };
        std::vector<RightRule> &r = rows.writes;
        r = {
            // The quality module's registers: groups, subgroups and qualities, whose links change
            // through their command from either register; the code tables; tolerances, which
            // the register changes only with behaviour 81; skip-lot; inspections (the server
            // keeps concluded ones) and the company's parameters (never deleted).
            table("CQ_Qualidade_Material_Grupo", "CQ_Qualidade_Material_Grupo"),
            table("CQ_Qualidade_Material_SubGrupo", "CQ_Qualidade_Material_SubGrupo"),
            table("CQ_Qualidade_Material", "CQ_Qualidade_Material"),
            commandAny("SCQ", "update_cq_qualidade_material_subgrupo_material",
                       {menu("CQ_Qualidade_Material"), menu("CQ_Qualidade_Material_SubGrupo")}),
            table("CQ_Status_Inspecao", "CQ_Status_Inspecao"),
            table("CQ_Tipo_Inspecao", "CQ_Tipo_Inspecao"),
            table("CQ_Tipo_Resistencia", "CQ_Tipo_Resistencia"),
            table("CQ_Tipo_Tolerancia", "CQ_Tipo_Tolerancia"),
            table("CQ_Tipo_Revestimento", "CQ_Tipo_Revestimento"),
            table("CQ_Tipo_Acabamento", "CQ_Tipo_Acabamento"),
            table("CQ_Grau_Estampagem", "CQ_Grau_Estampagem"),
            table("CQ_Tolerancia", "CQ_Tolerancia", 81),
            table("CQ_SkipLote", "CQ_SkipLote"),
            table("CQ_Inspecao", "CQ_Inspecao"),
            table("CQ_Parametro", "CQ_Parametro"),
        };
        // Quality subgroups and qualities are linked only through their command.
        r.push_back(never("CQ_Qualidade_Material_SubGrupo_Material"));
        // Quality certificates: the register includes, alters and deletes with behaviour 28
        // and releases with behaviour 10, in the name of the session's own user. The pending
        // entries change only through the commands; a deletion names its user, whose right
        // (28 for a certificate, the pending list's grant for pending entries only) the
        // handler checks in the company named.
        r.push_back(table("CQ_Certificado", "CQ_Certificado", 28));
        r.push_back(command("SCQ", "atualizar_certificados_pendentes", "CQ_Certificado", 28));
        r.push_back(command("SCQ", "liberacao_certificado_vandrelux", "CQ_Certificado", 10));
        r.push_back(ownUser("SCQ", "liberacao_certificado_vandrelux", "id_responsavel_liberacao"));
        r.push_back(ownUser("SCQ", "excluir_certificados_pendentes", "id_resp_exclusao"));
        // The steel mills' electronic certificates are written by their import window.
        r.push_back(table("CQ_Certificado_Receb_Eletr", "CQ_Receb_Eletr_COSIPA"));
        for (const char *somenteServidor : {"CQ_Status_Certificado", "CQ_Certificado_Pendente"})
            r.push_back(never(somenteServidor));
        // The save of a separation item: the generated lot's balance and lot in the expedition
        // warehouse and the order's pending certificates for planners (23) and the warehouse (24);
        // the swap of an LCG plate (136), recording the session user as the one who deactivated
        // the old reservation.
        r.push_back(commandAny("SCQ", "criar_certificados_pendentes_os", separationItem()));
        // The confirmation of a production order's destination: the child lot (its
        // "update_ce_lote_producao" also needs 170 in the handler, so a separation planner cannot
        // make one) and withdrawal, the split into bale-sized destinations, the warehouse of
        // later processes, the lengths, the tolerances and the pending certificates, all with the
        // destinations window's behaviour 170.
        r.push_back(command("SCQ", "criar_certificados_pendentes_op", "PR_Ordem_Producao", 170));
        // The commands of the read-only list.
        for (const auto &[module, name] : ReadOnlyCommands)
            r.push_back(readOnly(module, name));
    }
    // Who may read the area's tables.
    {
        std::vector<ReadRule> &r = rows.reads;
        r = {
            // Qualities, tolerances and the quality codes.
            anyone("CQ_Qualidade_Material_Grupo"),
            anyone("CQ_Qualidade_Material_SubGrupo"),
            anyone("CQ_Qualidade_Material_SubGrupo_Material"),
            anyone("CQ_Qualidade_Material"),
            anyone("CQ_Tipo_Resistencia"),
            anyone("CQ_Status_Inspecao"),
            anyone("CQ_Tipo_Inspecao"),
            anyone("CQ_Tipo_Tolerancia"),
            anyone("CQ_Tipo_Revestimento"),
            anyone("CQ_Tipo_Acabamento"),
            anyone("CQ_Grau_Estampagem"),
            anyone("CQ_Tolerancia"),
            anyone("CQ_SkipLote"),
            anyone("CQ_Parametro"),
            anyone("CQ_Status_Certificado"),
        };
        // The documents of the operations.
        for (const char *documento : {"CQ_Inspecao", "CQ_Certificado", "CQ_Certificado_Pendente", "CQ_Certificado_Receb_Eletr"})
            r.push_back(readers(documento, operations()));
    }
}

} // namespace vx::server

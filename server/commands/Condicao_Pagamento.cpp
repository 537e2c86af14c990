// Payment conditions: the list the pickers offer. The instalments go with a condition the
// register deletes (a cascading reference of the schema).

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "retornar_condicao_pagamento": the company's conditions on offer, by short description;
// "operacao_de_compra" / "operacao_de_venda" "S" keep those offered for purchases / sales.
QString retornarCondicaoPagamento(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany("id_empresa", "PG_Condicao_Pagamento");
    QString sql = QStringLiteral("SELECT ID_Condicao_Pagamento, Descricao_Resu_Cond_Pagto FROM PG_Condicao_Pagamento "
                                 "WHERE ID_Empresa = ? AND Cond_Pagto_Disponivel = 'S'");
    if (ctx.text("operacao_de_compra").trimmed() == QLatin1String("S"))
        sql += QStringLiteral(" AND Disponivel_para_Op_de_Compra = 'S'");
    if (ctx.text("operacao_de_venda").trimmed() == QLatin1String("S"))
        sql += QStringLiteral(" AND Disponivel_para_Op_de_Venda = 'S'");
    sql += QStringLiteral(" ORDER BY Descricao_Resu_Cond_Pagto, ID_Condicao_Pagamento");
    const OpenResult rows = ctx.query(sql, {Value(empresa)});
    Reply reply = ctx.reply();
    for (const Row &row : rows.rows) {
        reply.open(QStringLiteral("condicao_pagamento"));
        reply.add(QStringLiteral("id_condicao_pagamento"), row[0].toInt());
        reply.add(QStringLiteral("descricao_resu_cond_pagto"), row[1].toString());
        reply.close();
    }
    return reply;
}

} // namespace

void registerCommands_Condicao_Pagamento(ServerCore &core)
{
    core.commands().add("Geral", "retornar_condicao_pagamento", retornarCondicaoPagamento);
}

} // namespace vx::server

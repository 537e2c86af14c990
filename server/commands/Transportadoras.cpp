// Carriers: the list the carrier picker offers.

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "retornar_transportadoras": the available carriers of the company, by name (of equal names,
// by code), each with its code, name and registered number.
QString retornarTransportadoras(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany("id_empresa", "PG_Transportadora");
    const OpenResult transportadoras =
        ctx.query("SELECT ID_Transportadora, Nome_Razao_Transportadora, CNPJ_CPF_Transportadora FROM PG_Transportadora "
                  "WHERE ID_Empresa = ? AND Transportadora_Disponivel = 'S' "
                  "ORDER BY Nome_Razao_Transportadora, ID_Transportadora",
                  {Value(empresa)});
    Reply reply = ctx.reply();
    for (const Row &t : transportadoras.rows)
        reply.open("transportadora")
            .add("id_transportadora", t[0].toString())
            .add("nome_razao_transportadora", t[1], transportadoras.fields[1])
            .add("cnpj_cpf_transportadora", t[2], transportadoras.fields[2])
            .close();
    return reply;
}

} // namespace

void registerCommands_Transportadoras(ServerCore &core)
{
    core.commands().add("Geral", "retornar_transportadoras", retornarTransportadoras);
}

} // namespace vx::server

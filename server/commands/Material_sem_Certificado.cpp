// The person who, in a company, is told about material received without its quality
// certificate: the user the company's quality parameters name. The initial receipt asks for
// his login when it sends the notice.

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "retornar_resp_mat_sem_certificado": the login of the company's person in charge; the empty
// reply when the company names none (or a user who is not registered).
QString retornarRespMatSemCertificado(CommandContext &ctx)
{
    const Value login = ctx.scalar("SELECT E.Login_Entidade FROM CQ_Parametro P "
                                   "JOIN CA_Entidade E ON E.ID_Entidade = P.ID_Resp_Mat_Sem_Certificado WHERE P.ID_Empresa = ?",
                                   {Value(ctx.readCompany("id_empresa", "CQ_Parametro"))});
    if (login.isNull() || login.toString().trimmed().isEmpty())
        return {};
    return ctx.reply().add("login_entidade", login.toString().trimmed());
}

} // namespace

void registerCommands_Material_sem_Certificado(ServerCore &core)
{
    core.commands().add("SCE", "retornar_resp_mat_sem_certificado", retornarRespMatSemCertificado);
}

} // namespace vx::server

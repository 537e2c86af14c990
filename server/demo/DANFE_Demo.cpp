// The installation settings the DANFE reads, on the one parameters row an earlier data file
// inserts (data files only insert): the group's trade-name prefix and the NF-e portal.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_DANFE_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE CA_Parametro SET Prefixo_Grupo_Nome_Fantasia = ?, Endereco_Portal_Consulta_NFe = ?"),
               {Value(QStringLiteral("Grupo Vandrelux")), Value(QStringLiteral("www.nfe.fazenda.gov.br/portal"))});
}

} // namespace vx::server

// The central bank's country codes of the demo's countries, which the NF-e carries.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_NFe_Servico_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE PG_Pais SET Codigo_Pais_BACEN = 1058 WHERE ID_Pais = 55"));
    db.execute(QStringLiteral("UPDATE PG_Pais SET Codigo_Pais_BACEN = 639 WHERE ID_Pais = 54"));
}

} // namespace vx::server

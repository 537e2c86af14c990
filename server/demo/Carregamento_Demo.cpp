// Handheld loading on for the demo company, on the invoicing parameters row an earlier data file
// inserts (data files only insert): a finalised loading with lot material other than group 10
// waits for the advance-billing authorisation before it can be concluded in the window.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Carregamento_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE FA_Parametro SET Efetuar_Carregamento_por_Palm = ? WHERE ID_Empresa = ?"),
               {Value(QStringLiteral("S")), Value(qint64(1))});
}

} // namespace vx::server

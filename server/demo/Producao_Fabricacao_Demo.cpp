// The shop floor's settings that follow the data files (which only insert): the demo user
// works at the on-line slitter 2, and the off-line guillotine's order is dated yesterday so
// that its waiting processes are within the ten days the off-line machine load lists.

#include "server/core/Database.h"

#include <QDateTime>

namespace vx::server {

void createDemo_Producao_Fabricacao_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE CA_Entidade SET ID_Recurso_Entidade = ? WHERE ID_Entidade = ?"), {Value(12850), Value(1)});
    const QDateTime ontem(QDate::currentDate().addDays(-1), QTime(8, 0));
    db.execute(QStringLiteral("UPDATE PR_Ordem_Producao SET Data_Ordem_Producao = ? WHERE ID_Ordem_Producao = ?"),
               {Value(ontem.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))), Value(13000)});
}

} // namespace vx::server

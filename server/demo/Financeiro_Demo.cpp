// The accounts' daily balances of the demo's finalised movements, as the server's posting would
// have left them: computed once, from each account's first line.

#include "server/commands/Financeiro.h"
#include "server/core/Database.h"

#include "domain/Codes.h"

namespace vx::server {

void createDemo_Financeiro_Demo(Database &db)
{
    const OpenResult contas = db.query(QStringLiteral("SELECT DISTINCT I.ID_Empresa, I.ID_Conta FROM FI_Movimento_Item I"
                                                      " JOIN FI_Movimento M ON M.ID_Movimento = I.ID_Movimento WHERE M.ID_Status_Movimento = ?"),
                                       {}, {Value(vx::domain::Status_Movimento::Finalizado)});
    for (const Row &c : contas.rows)
        recalcularSaldosDaConta(db, inteiroOuZero(c[0]), inteiroOuZero(c[1]), QDate(1900, 1, 1));
}

} // namespace vx::server

// Demo rows of the debit note that the data files cannot hold (they only insert): company 1's
// own record gets its e-mail and the finance parameters the note's fixed closing text.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Nota_de_Debito_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE PG_Terceiro SET EMail = 'financeiro@vandrelux.example' WHERE ID_Terceiro = 3001"));
    db.execute(QStringLiteral("UPDATE FI_Parametro SET Texto_Fixo_Nota_de_Debito = ? WHERE ID_Empresa = 1"),
               {Value(QStringLiteral("Sem mais, subscrevemo-nos. Vandrelux Aços Planos Ltda - Departamento Financeiro"))});
}

} // namespace vx::server

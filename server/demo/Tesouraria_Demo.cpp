// Demo rows of the treasury that the data files cannot hold (they only insert): the finance
// parameters of the data files completed (company 2 asks the fingerprint; the minimum days and
// the electronic-payment ceiling; company 2's notices go, as company 1's, to Bruno Lima, who has
// an outside address) and the demo user's fingerprint credential, kept as a slow hash as the
// server keeps it, so that the fingerprint dialog shows in company 2. The reader's text is "DEMO".

#include "server/core/Database.h"
#include "server/core/Password.h"

namespace vx::server {

void createDemo_Tesouraria_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE FI_Parametro SET Verificacao_Impressao_Digital = 'S', Dias_Minimos_para_Bordero = 5 WHERE ID_Empresa = 2"));
    db.execute(QStringLiteral("UPDATE FI_Parametro SET Dias_Minimos_para_Bordero = 3, Vlr_Max_Titulo_CP_PgtoEletronico = 5000.00 WHERE ID_Empresa = 1"));
    db.execute(QStringLiteral("UPDATE PG_Parametro SET ID_RespSist_Desenv = 3 WHERE ID_Empresa = 2"));
    db.execute(QStringLiteral("UPDATE CA_Entidade SET Senha_Impressao_Digital = ? WHERE ID_Entidade = 1"), {Value(hashPassword(QStringLiteral("DEMO")))});
}

} // namespace vx::server

// The supplier-portal note closing the notes of company 1's orders of material, on the
// parameters row an earlier data file inserts (data files only insert).

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Planilha_Usina_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE CO_Parametro SET Nota_Portal_Fornecedor = ? WHERE ID_Empresa = 1"),
               {Value(QStringLiteral("IMPORTANTE: As propriedades químicas do material adquirido deverão ser cadastradas no site "
                                     "www.portalfornecedor.example, conta 004512, em nome de Vandrelux Aços Planos Ltda."))});
}

} // namespace vx::server

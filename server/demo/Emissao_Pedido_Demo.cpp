// The mailboxes for the suppliers' NF-e XML files that lead the notes of emitted purchase orders,
// per company group, on the parameters rows an earlier data file inserts (data files only insert).

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Emissao_Pedido_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE CO_Parametro SET Nota_Envio_XML_NFe_Grupo_1 = ?, Nota_Envio_XML_NFe_Grupo_10 = ?"),
               {Value(QStringLiteral("Enviar o XML da NF-e para nfe@vandrelux.example. ")),
                Value(QStringLiteral("Enviar o XML da NF-e para nfe.grupo10@vandrelux.example. "))});
}

} // namespace vx::server

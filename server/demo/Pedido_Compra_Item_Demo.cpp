// The general cost centre of company 1, which new purchase order items take, on the accounting
// parameters row an earlier data file inserts (data files only insert).

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Pedido_Compra_Item_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE CT_Parametro SET ID_Centro_Custo_Geral = ? WHERE ID_Empresa = 1"), {Value(qint64(101))});
}

} // namespace vx::server

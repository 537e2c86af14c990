// Demo rows of the main menu: the catalogue of items comes with the schema; the demo user
// (id 1) holds every item in the demo company.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Menu(Database &db)
{
    db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                              "SELECT ?, ?, M.ID_Menu, 'S' FROM CA_Menu M WHERE NOT EXISTS (SELECT 1 FROM CA_Modulo_Menu_Entidade G "
                              "WHERE G.ID_Empresa = ? AND G.ID_Entidade = ? AND G.ID_Menu = M.ID_Menu)"),
               {Value(qint64(1)), Value(qint64(1)), Value(qint64(1)), Value(qint64(1))});
}

} // namespace vx::server

// Demo rows of the main menu: the catalogue of items comes with the schema; here each item
// is kept once and the demo user (id 1) is granted every item in the demo company.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Menu(Database &db)
{
    // Rows another area's demo added under a name the catalogue already holds go, with
    // their grants: the catalogue's own row stays.
    db.execute(QStringLiteral("DELETE FROM CA_Modulo_Menu_Entidade WHERE ID_Menu IN (SELECT M.ID_Menu FROM CA_Menu M "
                              "WHERE EXISTS (SELECT 1 FROM CA_Menu O WHERE O.Nome_Menu = M.Nome_Menu AND O.ID_Menu < M.ID_Menu))"));
    db.execute(QStringLiteral("DELETE FROM CA_Menu WHERE EXISTS (SELECT 1 FROM CA_Menu O "
                              "WHERE O.Nome_Menu = CA_Menu.Nome_Menu AND O.ID_Menu < CA_Menu.ID_Menu)"));
    db.execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                              "SELECT ?, ?, M.ID_Menu, 'S' FROM CA_Menu M WHERE NOT EXISTS (SELECT 1 FROM CA_Modulo_Menu_Entidade G "
                              "WHERE G.ID_Empresa = ? AND G.ID_Entidade = ? AND G.ID_Menu = M.ID_Menu)"),
               {Value(qint64(1)), Value(qint64(1)), Value(qint64(1)), Value(qint64(1))});
}

} // namespace vx::server

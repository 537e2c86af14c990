// Demo rows of the login that depend on the machine: the demo server and client share it, so
// its host name is the workstation the demo user (id 1) may work on, in the IT department.

#include "server/core/Database.h"

#include <QSysInfo>

namespace vx::server {

void createDemo_Login(Database &db)
{
    const QString workstation = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (workstation.isEmpty())
        return;
    db.execute(QStringLiteral("INSERT INTO CA_Equipamento (ID_Equipamento, Descricao_Equipamento, Disponivel, ID_Departamento) "
                              "VALUES (?, ?, 'S', 2)"),
               {Value(workstation), Value(workstation)});
    db.execute(QStringLiteral("INSERT INTO CA_Entidade_Equipamento (ID_Entidade, ID_Equipamento, Equipamento_Entidade_Disponivel) "
                              "VALUES (1, ?, 'S')"),
               {Value(workstation)});
}

} // namespace vx::server

// Demo rows of the rights and workstation registers: the hierarchy levels the user groups sit
// on, and departments of the demo company for the workstations register.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Direitos(Database &db)
{
    const QString niveis[] = {QStringLiteral("Diretoria"), QStringLiteral("Gerência"), QStringLiteral("Operação")};
    for (int i = 0; i < 3; ++i) {
        const qint64 id = i + 1;
        if (db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Nivel_Hierarquico WHERE ID_Nivel_Hierarquico = ?"), {}, {Value(id)})
                .rows[0][0]
                .toInt()
            > 0)
            continue;
        db.execute(QStringLiteral("INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (?, ?)"),
                   {Value(id), Value(niveis[i])});
    }
    if (db.query(QStringLiteral("SELECT COUNT(*) FROM AF_Departamento WHERE ID_Empresa = 1"), {}, {}).rows[0][0].toInt() == 0)
        for (const QString &departamento : {QStringLiteral("Administrativo"), QStringLiteral("Tecnologia da Informação"),
                                            QStringLiteral("Expedição")})
            db.execute(QStringLiteral("INSERT INTO AF_Departamento (ID_Empresa, Descricao_Departamento) VALUES (1, ?)"),
                       {Value(departamento)});
}

} // namespace vx::server

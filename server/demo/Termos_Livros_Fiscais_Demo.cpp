// What the opening and closing terms of company 1's registers print besides its address: the
// trade board registration, the legal representative with the accountant's CRC and the
// responsible partner's documents, on the company row another demo file made.

#include "server/core/Database.h"

namespace vx::server {

void createDemo_Termos_Livros_Fiscais_Demo(Database &db)
{
    db.execute(QStringLiteral("UPDATE PG_Empresa SET Registro_Junta_Comercial = '35213456789', Nome_Representante_Legal = 'Márcia Regina Contábil',"
                              " CRC_Representante_Legal = 'SP-123456/O-7', RG_do_Socio_Responsavel = '12.345.678-9',"
                              " CPF_do_Socio_Responsavel = '52998224725' WHERE ID_Empresa = 1"));
}

} // namespace vx::server

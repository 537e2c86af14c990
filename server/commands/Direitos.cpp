// Rights grants and workstations: the grant windows read and write their tables through
// providers named after what they list rather than after the table, so those names are
// mapped here. The selects themselves are the client's (the windows send them with the
// open); every other register of the access-control menu uses "dsp" + its table.

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Direitos(ServerCore &core)
{
    // The companies a user may enter, listed by company (parameter "pEmpresa") or as the
    // users with a grant in the current company.
    core.mapProvider(QStringLiteral("dspFiltro_Entidade_Empresa"), QStringLiteral("CA_Entidade_Empresa"));
    core.mapProvider(QStringLiteral("dspFiltro_Entidade_Comportamento"), QStringLiteral("CA_Entidade_Comportamento"));
    core.mapProvider(QStringLiteral("dspFiltro_Menu_Entidade"), QStringLiteral("CA_Modulo_Menu_Entidade"));
}

} // namespace vx::server

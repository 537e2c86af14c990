// Stock reports that read through the stock module's providers with the window's own select.
#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Relatorios_Estoque(ServerCore &core)
{
    // The material consumption per customer opens its list through it; the stock movements
    // behind it are written by the server's stock commands only.
    core.mapProvider(QStringLiteral("dspCE_Movimento"), QStringLiteral("CE_Movimento_Lote"));
}

} // namespace vx::server

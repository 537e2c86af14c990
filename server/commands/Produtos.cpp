// Products and their classification: the registers and the product search read and write
// through the stock module's providers, "dsp" + table, except the product types, whose
// provider is named after what the windows list.

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Produtos(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspTipo_Produto"), QStringLiteral("CE_Tipo_Produto"));
}

} // namespace vx::server

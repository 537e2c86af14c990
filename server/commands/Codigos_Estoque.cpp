// The stock module's code registers read and write through "dsp" + table, except the count
// of a company's lot series, which the lot series register reads to give the next letter,
// and the product description the unit conversion register shows beside the product.

#include "server/core/ServerCore.h"

namespace vx::server {

void registerCommands_Codigos_Estoque(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspCE_Lote_Serie_Unica"), QStringLiteral("CE_Lote_Serie"));
    core.mapProvider(QStringLiteral("dspCE_Produto_Conversao_Unidade"), QStringLiteral("CE_Produto"));
}

} // namespace vx::server

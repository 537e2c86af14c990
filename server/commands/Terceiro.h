#pragma once
// Third parties are kept per company (one PG_Terceiro row per third party and company): the
// commands that change a third party's lists and data reach only the session's company's.

#include "server/core/CommandContext.h"

namespace vx::server {

// With a session, a third party that is not one of its company (another company's, or none)
// is refused ("Terceiro N não encontrado nesta empresa."); the server's own calls are not checked.
void exigirTerceiroDaEmpresa(CommandContext &ctx, qint64 terceiro);

} // namespace vx::server

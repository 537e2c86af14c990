#pragma once
// What the invoicing commands share about one invoice: its item values, taxes and header
// totals recomputed from the items, and its CFOP list (docs/invoicing.md). Both run inside the
// caller's transaction and check nothing about the invoice's status.

#include "server/core/CommandContext.h"

namespace vx::server {

void recalcularTotaisNotaFiscal(CommandContext &ctx, qint64 serie, qint64 numero, qint64 empresa, qint64 terceiro);
void recalcularCfopsNotaFiscal(CommandContext &ctx, qint64 serie, qint64 numero, qint64 empresa, qint64 terceiro, bool entrada);

// The company's operation of a CFOP code, of exit ("S") or entry ("E") kind; 0 when it has none.
qint64 operacaoCfop(CommandContext &ctx, qint64 empresa, const char *cfop, const char *tipo = "S");

} // namespace vx::server

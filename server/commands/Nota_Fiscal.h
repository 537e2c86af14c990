#pragma once
// What the invoicing commands share about one invoice: its item values, taxes and header
// totals recomputed from the items, and its CFOP list (docs/invoicing.md). Both run inside the
// caller's transaction and check nothing about the invoice's status.

#include "server/core/CommandContext.h"

namespace vx::server {

void recalcularTotaisNotaFiscal(CommandContext &ctx, qint64 serie, qint64 numero, qint64 empresa, qint64 terceiro);
void recalcularCfopsNotaFiscal(CommandContext &ctx, qint64 serie, qint64 numero, qint64 empresa, qint64 terceiro, bool entrada);

// The first digit of the CFOPs of a document of the company with the third party, by kind:
// 1/5 within the company's state, 2/6 another state, 3/7 another country (the company stands
// where its own third party does); 0 without a third party or for another kind.
struct Digitos_CFOP {
    int entrada = 0, saida = 0;
    int de(const QString &tipo) const; // "E" or "S"
};
Digitos_CFOP digitosCfop(CommandContext &ctx, qint64 empresa, qint64 terceiro);

// The company's operation of a CFOP code, of exit ("S") or entry ("E") kind; 0 when it has none.
qint64 operacaoCfop(CommandContext &ctx, qint64 empresa, const char *cfop, const char *tipo = "S");

} // namespace vx::server

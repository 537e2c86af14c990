#pragma once
// What the finance commands share: money as the finance tables store it, a movement's next line.

#include "server/core/CommandContext.h"

namespace vx::server {

// A money value for a NUMERIC(18,2) column, rounded at cents.
inline Value valorFinanceiro(const Decimal &v)
{
    return Value(v.round(2).toString(2));
}

// The number the next line of a movement takes.
inline qint64 proximaLinhaDoMovimento(CommandContext &ctx, qint64 movimento)
{
    return inteiroOuZero(ctx.scalar(QStringLiteral("SELECT MAX(ID_Movimento_Item) FROM FI_Movimento_Item WHERE ID_Movimento = ?"), {Value(movimento)}))
           + 1;
}

} // namespace vx::server

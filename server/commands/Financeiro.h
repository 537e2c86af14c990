#pragma once
// What the finance commands share: money as the finance tables store it, a movement's next line.

#include "server/core/CommandContext.h"

#include <QDate>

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

// The daily balances (FI_Conta_Saldo) of one account from `desde` on, read again from its
// finalised lines: each date with lines opens with the previous row's end balance and ends
// with that plus the day's credits minus its debits; the account's Saldo_Atual follows the
// latest. The rows before `desde` stay as they are.
void recalcularSaldosDaConta(Database &db, qint64 empresa, qint64 conta, const QDate &desde);
// The same for every account a movement has lines on, from the movement's date on.
void recalcularSaldosDoMovimento(Database &db, qint64 movimento);

} // namespace vx::server

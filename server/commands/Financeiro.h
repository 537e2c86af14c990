#pragma once
// What the finance commands share: money as the finance tables store it, a movement's next line.

#include "server/core/CommandContext.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <vector>

namespace vx::server {

// A money value for a NUMERIC(18,2) column, rounded at cents.
inline Value valorFinanceiro(const Decimal &v)
{
    return Value(v.round(2).toString(2));
}

// A title as the messages name it: "number/instalment".
inline QString numeroDoTitulo(const Value &numero, const Value &parcela)
{
    return QStringLiteral("%1/%2").arg(numero.toString().trimmed(), parcela.toString().trimmed());
}

// The number the next line of a movement takes.
inline qint64 proximaLinhaDoMovimento(CommandContext &ctx, qint64 movimento)
{
    return inteiroOuZero(ctx.scalar(QStringLiteral("SELECT MAX(ID_Movimento_Item) FROM FI_Movimento_Item WHERE ID_Movimento = ?"), {Value(movimento)}))
           + 1;
}

// A new movement header of the company, of its type, status and date, entered now by `usuario`
// with the remark (cut at its column's 100); answers its number.
qint64 inserirCabecalhoDoMovimento(CommandContext &ctx, qint64 empresa, qint64 tipo, const QDateTime &agora, qint64 usuario, const QString &observacao,
                                   qint64 status, const QDate &dia);

// The daily balances (FI_Conta_Saldo) of one account from `desde` on, read again from its
// finalised lines: each date with lines opens with the previous row's end balance and ends
// with that plus the day's credits minus its debits; the account's Saldo_Atual follows the
// latest. The rows before `desde` stay as they are.
void recalcularSaldosDaConta(Database &db, qint64 empresa, qint64 conta, const QDate &desde);
// The same for every account a movement has lines on, from the movement's date on.
void recalcularSaldosDoMovimento(Database &db, qint64 movimento);

// One line of a movement the server writes by itself: its kind, account and side, and the title
// it settles (0: none) with the principal paid of it (negative: given back).
struct Lancamento {
    qint64 tipoItem = 0, empresaConta = 0, conta = 0;
    std::optional<Decimal> credito, debito;
    qint64 titulo = 0;
    Decimal tituloValorPago;
};
// A movement of `empresa` of its type, date, user and remark with these lines, finalised at once
// as "finalizar_movimento_financeiro" posts it (titles, funding requests, account balances);
// answers its number. Inside the caller's transaction; a refusal undoes it.
qint64 lancarMovimentoFinalizado(CommandContext &ctx, qint64 empresa, qint64 tipo, const QDate &dia, qint64 usuario, const QString &observacao,
                                 const std::vector<Lancamento> &linhas);

// A title the bank wrote off, open on the account of the remitted batch it is in: back on the
// account it left for the batch by the reverse transfer of its balance, which stays as it is.
// Empty when done, else why not.
QString devolverTituloBaixado(CommandContext &ctx, qint64 titulo, qint64 usuario);

} // namespace vx::server

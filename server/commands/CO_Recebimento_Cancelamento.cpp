// "cancelar_co_recebimento": a finalised receipt cancelled. The checks the receipt window makes
// are made again here with the session's user (rights, the accounting month, a processing
// return, later fixed-asset movements, reservations made by users); then the finalisation is
// undone, the receipt's untouched titles are kept as cancelled and the receipt is in status 3.
// A refusal undoes everything and is the reply's "mensagem" (docs/purchasing.md).

#include "server/commands/CO_Recebimento_Estorno.h"
#include "server/commands/Recebimento_Movimentos.h"

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

#include <QDateTime>

namespace vx::server {

namespace {

// Runs one command inside a single transaction: verificarCancelamento reads and locks the receipt
// and stops at the first rule that fails, then estornarFinalizacaoRecebimento takes back what the
// finalisation posted, and the status is written last. Refusals travel as CommandRefusal
// exceptions, so a check needs no return value and the code after it may rely on it having passed.
// cancelarRecebimento catches them outside the transaction and turns them into the reply. The
// checks must come first, since they read the status and postings that the later steps change.
constexpr qint64 kCan_Ativo = 2;
constexpr qint64 kCan_Cancelado = 3;
// Compared with a lot reservation's ID_Resp_Inclusao: a reservation under this id does not block
// the cancellation, one under another id does.
constexpr qint64 kCan_Usuario_do_Recebimento = 1; // reservations the receiving process made

// The receipt's entry date as a date (empty when it has none).
QDate dataEntrada(const Value &v)
{
    // The first ten characters are the day, so "2024-03-15T10:30:00" gives 2024-03-15. Text that
    // does not parse gives an invalid date, which the caller treats like a missing one.
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

void verificarCancelamento(CommandContext &ctx, qint64 id, qint64 empresa, const QDate &hoje)
{
    // The row stays locked until the transaction ends, so a second cancellation of the same
    // receipt waits here and then finds status 3. A receipt of another company reads as not found.
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Recebimento, Data_Entrada_NF_Receb FROM CO_Recebimento"
                                                         " WHERE ID_Recebimento = ? AND ID_Empresa = ?"),
                                          {Value(id), Value(empresa)});
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Recebimento %1 não encontrado nesta empresa.").arg(id));
    if (inteiroOuZero(r.rows[0][0]) != kCan_Ativo)
        ctx.refuse(QStringLiteral("Não é possível cancelar um recebimento que não esteja Ativo!!!"));
    const QDate entrada = dataEntrada(r.rows[0][1]);
    // Cancelar_Recebimentos allows a cancellation whatever the entry date; Recebimentos alone
    // allows it on the entry day. A receipt entered on 15 March can be cancelled with the second
    // right on the 15th but not on the 16th. Calls without a session skip this check.
    if (ctx.hasSession() && !ctx.holds(domain::Comportamento::Cancelar_Recebimentos)
        && !(ctx.holds(domain::Comportamento::Recebimentos) && entrada.isValid() && entrada == hoje))
        ctx.refuse(QStringLiteral("Usuário não possui autorização para efetuar o Cancelamento de um Recebimento!!!"));
    // An invalid date refuses before the query, so year and month are never taken from it.
    if (!entrada.isValid()
        || ctx.scalar(QStringLiteral("SELECT Disponivel FROM CT_Ano_Mes WHERE Ano = ? AND Mes = ?"),
                      {Value(qint64(entrada.year())), Value(qint64(entrada.month()))})
                   .toString()
                   .trimmed()
               != QLatin1String("S"))
        ctx.refuse(QStringLiteral("Não é possível efetuar o Cancelamento deste recebimento, pois o Ano/Mês Contábil não esta disponível!"));
    // Looks for lines of other receipts that name this one as the origin of the processing; a
    // return that is itself cancelled no longer holds it.
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item I JOIN CO_Recebimento R ON R.ID_Recebimento = I.ID_Recebimento"
                                  " WHERE I.ID_Recebimento_Cobr_Benef = ? AND R.ID_Status_Recebimento <> ?"),
                   {Value(id), Value(kCan_Cancelado)}))
        ctx.refuse(QStringLiteral("Não é possível cancelar este Recebimento, o mesmo está vinculado a um Recebimento de Retorno de Mercadoria "
                                  "Remetida para Beneficiamento!"));
    // The assets are those with a movement carrying this receipt. Movement types 1 and 5 are
    // ignored, and a movement dated exactly at the entry date already blocks.
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo_Movimento M WHERE M.ID_AF_Tipo_Movimento NOT IN (1, 5)"
                                  " AND M.Data_do_Movimento >= ? AND M.ID_Ativo_Fixo IN"
                                  " (SELECT A.ID_Ativo_Fixo FROM AF_Ativo_Fixo_Movimento A WHERE A.ID_Recebimento = ?)"),
                   {r.rows[0][1], Value(id)}))
        ctx.refuse(QStringLiteral("Não é possível cancelar este Recebimento, pois o Ativos Imobilizados recebidos já foram movimentados "
                                  "posteriormente à entrada. Favor validar com os responsáveis pelo controle do Ativo Imobilizado!!!"));
    // Two kinds of reservation block a lot: an active one in CE_Lote_Reserva not made under the
    // receiving process's id, and an active, unconfirmed one of a sales order delivery, whoever
    // made it. A line without a company uses the receipt's.
    const OpenResult reservado = ctx.query(
        QStringLiteral("SELECT I.Controle_Lote_Serie_Lote, I.Controle_Lote_ID_Lote FROM CO_Recebimento_Item I WHERE I.ID_Recebimento = ?"
                       " AND I.Controle_Lote_ID_Lote IS NOT NULL AND (EXISTS (SELECT 1 FROM CE_Lote_Reserva L"
                       " WHERE L.ID_Empresa = COALESCE(I.ID_Empresa, ?) AND L.Serie_Lote = I.Controle_Lote_Serie_Lote"
                       " AND L.ID_Lote = I.Controle_Lote_ID_Lote AND L.Reserva_Ativa = 'S' AND L.ID_Resp_Inclusao <> ?)"
                       " OR EXISTS (SELECT 1 FROM VD_Pedido_Item_Entrega_Reserva V WHERE V.ID_Empresa = COALESCE(I.ID_Empresa, ?)"
                       " AND V.Serie_Lote = I.Controle_Lote_Serie_Lote AND V.ID_Lote = I.Controle_Lote_ID_Lote AND V.Reserva_Ativa = 'S'"
                       " AND V.Reserva_Confirm = 'N')) ORDER BY I.ID_Recebimento_Item"),
        {Value(id), Value(empresa), Value(kCan_Usuario_do_Recebimento), Value(empresa)});
    // Names the first blocked lot in line order, its number padded to six digits: series A and lot
    // 42 read "A000042".
    if (!reservado.rows.empty())
        ctx.refuse(QStringLiteral("O Lote: %1%2 possui Reserva Ativa, a qual não foi efetuada automaticamente \rpor este processo de "
                                  "Recebimento. Favor desativá-la antes do Cancelamento!")
                       .arg(reservado.rows[0][0].toString().trimmed())
                       .arg(inteiroOuZero(reservado.rows[0][1]), 6, 10, QLatin1Char('0')));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = ?"), {Value(id)}))
        ctx.refuse(QStringLiteral("Impossível cancelar o Recebimento! Não existem itens cadastrados para o mesmo!"));
}

QString cancelarRecebimento(CommandContext &ctx)
{
    try {
        const qint64 id = ctx.whole(QStringLiteral("id_recebimento"));
        ctx.companyArg(QStringLiteral("id_empresa_atual"));
        const qint64 empresa = ctx.whole(QStringLiteral("id_empresa_recebimento"));
        ctx.requireActIn(empresa);
        const QDate hoje = ctx.serverNow().date();
        ctx.transaction([&] {
            verificarCancelamento(ctx, id, empresa, hoje);
            // The titles are kept as cancelled here, while a receipt returned to entry has them
            // deleted. A refusal inside this call also rolls back what it had already changed.
            estornarFinalizacaoRecebimento(ctx, id, empresa, Titulos_do_Estorno::Cancelados);
            ctx.execute(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = ? WHERE ID_Recebimento = ?"), {Value(kCan_Cancelado), Value(id)});
        });
    } catch (const CommandRefusal &recusa) {
        return ctx.reply().add(QStringLiteral("mensagem"), recusa.message());
    }
    return QString();
}

} // namespace

void registerCommands_CO_Recebimento_Cancelamento(ServerCore &core)
{
    core.commands().add("SCO", "cancelar_co_recebimento", cancelarRecebimento);
}

} // namespace vx::server

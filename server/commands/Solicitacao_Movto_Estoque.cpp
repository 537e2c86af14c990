// Stock movement requests (CE_Solicitacao_Movto_Estoque): the status command
// "update_ce_solicitacao_movto_estoque" — finalised (2) only by the stored requester of a new
// request, approved (3) or refused (4) only by its stored approver once finalised — which on
// approval posts the movement of the lot or of the sub-product; and the rule every apply of the
// register obeys: an approved or refused request is neither changed nor deleted, and only the
// command changes a status.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

// Named, so that its helpers do not meet those of other command files in a unity build.
namespace solicitacao_movto_estoque {

// A request moves from 1 to 2 and from 2 to 3 or 4. The last two are final: the command asks for
// status 2 before deciding, and the row check refuses changes once either is stored.
constexpr int Status_Nova = 1;
constexpr int Status_Finalizada = 2;
constexpr int Status_Aprovada = 3;
constexpr int Status_Reprovada = 4;
// The two movement types that can be posted. The type decides whether a balance goes up or down,
// since the quantity in the request is always required to be positive on approval.
constexpr int Tipo_Entrada = 36;
constexpr int Tipo_Baixa = 37;
// Lots in process are never taken for a sub-product.
constexpr int Almoxarifado_Em_Processo = 2;

// verificarSolicitacao gives this text for a change to a settled request as well as for its
// deletion.
const QString kStatusImpede = QStringLiteral("Status impede a exclusão deste movimento!");
const QString kSemSaldoLote = QStringLiteral("Não existe saldo suficiente do Lote para que seja efetuada a baixa!");
const QString kSemSaldoSubProduto = QStringLiteral("Não existe saldo suficiente do SubProduto para que seja efetuada a baixa!");

// Null reads as zero. A request without a quantity is therefore stopped on approval by the test
// for more than zero, and one without a unit cost posts a movement worth 0.
Decimal decimalDe(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString().trimmed());
}

Value valorDecimal(const Decimal &d)
{
    return Value(d.normalized().toString());
}

// The request as the posting functions need it, with nulls already turned into zeros. It is filled
// by position in updateCeSolicitacaoMovtoEstoque, and seven of its members are plain integers in a
// row, so changing their order would swap values without a compiler error.
struct Solicitacao {
    qint64 id = 0, empresa = 0, lote = 0, almoxarifado = 0, terceiro = 0, tipo = 0, subproduto = 0;
    QString serie;
    Decimal quantidade, custo;
};

// The position is passed apart from the request because a sub-product's write-off is spread over
// several lots; the document number, type and unit cost still come from the request. The quantity
// carries the sign, negative for a write-off, while the value is computed from its absolute
// amount: -2.5 at a cost of 10.333 gives 25.8325, stored as 25.83.
void inserirMovimento(CommandContext &ctx, const Solicitacao &s, const QString &serie, qint64 lote, qint64 almoxarifado,
                      qint64 terceiro, const Decimal &quantidade)
{
    ctx.insert(QStringLiteral("CE_Movimento_Lote"),
               {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Data_Movto_Lote"),
                QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("Num_Doc_Movto_Lote"),
                QStringLiteral("Qtde_Movto_Lote"), QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("Valor_Movto_Lote")},
               {Value(s.empresa), Value(serie), Value(lote), dateTimeValue(ctx.serverNow()), Value(almoxarifado), Value(terceiro),
                Value(s.id), valorDecimal(quantidade), Value(s.tipo), valorDecimal((quantidade.abs() * s.custo).round(2))});
}

// Writes the final balance and not a difference, so the caller must have read the row under a lock
// in the same transaction. The row must exist too, since an UPDATE without a match adds nothing.
void alterarSaldo(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote, qint64 almoxarifado, qint64 terceiro,
                  const Decimal &saldo)
{
    ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = ? WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? "
                               "AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                {valorDecimal(saldo), Value(empresa), Value(serie), Value(lote), Value(almoxarifado), Value(terceiro)});
}

// The lot position's balance goes up by an entry or down by a write-off, which may not take
// more than it holds.
void movimentarLote(CommandContext &ctx, const Solicitacao &s)
{
    const std::vector<Value> posicao = {Value(s.empresa), Value(s.serie), Value(s.lote), Value(s.almoxarifado), Value(s.terceiro)};
    // The balance is read with a lock because the new one is computed here and written back; two
    // postings reading the same figure would otherwise lose one of the movements.
    const OpenResult saldo = ctx.queryLocking(QStringLiteral("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                                      "AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                                       posicao);
    const Decimal atual = saldo.rows.empty() ? Decimal() : decimalDe(saldo.rows[0][0]);
    if (s.tipo == Tipo_Baixa) {
        // Taking the exact balance is allowed: from 10, a write-off of 10 leaves a row with 0, and
        // one of 10.5 is refused. A position without a row is refused like one with too little.
        if (saldo.rows.empty() || atual < s.quantidade)
            ctx.refuse(kSemSaldoLote);
        alterarSaldo(ctx, s.empresa, s.serie, s.lote, s.almoxarifado, s.terceiro, atual - s.quantidade);
        inserirMovimento(ctx, s, s.serie, s.lote, s.almoxarifado, s.terceiro, s.quantidade.negate());
        return;
    }
    // An entry may be the first movement of a lot in this warehouse and for this owner, so the
    // position is created with the quantity as its opening balance.
    if (saldo.rows.empty())
        ctx.insert(QStringLiteral("CE_Lote_Saldo"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                    QStringLiteral("ID_Terceiro"), QStringLiteral("Saldo_Atual_Lote")},
                   {Value(s.empresa), Value(s.serie), Value(s.lote), Value(s.almoxarifado), Value(s.terceiro), valorDecimal(s.quantidade)});
    else
        alterarSaldo(ctx, s.empresa, s.serie, s.lote, s.almoxarifado, s.terceiro, atual + s.quantidade);
    inserirMovimento(ctx, s, s.serie, s.lote, s.almoxarifado, s.terceiro, s.quantidade);
}

// A sub-product is only written off, from the company's lots of it outside the process
// warehouse, the oldest first, until the quantity is taken.
void baixarSubProduto(CommandContext &ctx, const Solicitacao &s)
{
    // An entry needs one definite lot to go into, and a sub-product names none, so only a
    // write-off can be spread in this way.
    if (s.tipo != Tipo_Baixa)
        ctx.refuse(QStringLiteral("Não é permitido a criação de movimentos de entrada para SubProdutos, deve ser especificado um Lote!"));
    // Lots entered on the same date are ordered by series, number, warehouse and owner, which
    // fixes the order in which they are used up. Positions without a positive balance are left
    // out, so they neither lower the total nor receive empty movements.
    const OpenResult lotes = ctx.queryLocking(
        QStringLiteral("SELECT S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote FROM CE_Lote_Saldo S "
                       "JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote "
                       "WHERE S.ID_Empresa = ? AND L.ID_Produto = ? AND S.ID_Almoxarifado <> ? AND S.Saldo_Atual_Lote > 0 "
                       "ORDER BY L.Data_Entrada_Lote, S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro"),
        {Value(s.empresa), Value(s.subproduto), Value(Almoxarifado_Em_Processo)});
    // The total is checked before the first balance is written, so a shortage is refused without a
    // partly taken quantity.
    Decimal disponivel;
    for (const Row &r : lotes.rows)
        disponivel += decimalDe(r[4]);
    if (disponivel < s.quantidade)
        ctx.refuse(kSemSaldoSubProduto);
    // With balances of 4, 5 and 10 and a quantity of 7, the first lot gives 4 and drops to 0, the
    // second gives 3 and keeps 2, and the third is not touched. Each lot used gets its own
    // movement, and their quantities add up to -7.
    Decimal falta = s.quantidade;
    for (const Row &r : lotes.rows) {
        if (falta <= Decimal())
            break;
        const Decimal saldo = decimalDe(r[4]);
        const Decimal tirada = saldo < falta ? saldo : falta;
        const QString serie = r[0].toString().trimmed();
        alterarSaldo(ctx, s.empresa, serie, r[1].toInt(), r[2].toInt(), r[3].toInt(), saldo - tirada);
        inserirMovimento(ctx, s, serie, r[1].toInt(), r[2].toInt(), r[3].toInt(), tirada.negate());
        falta -= tirada;
    }
}

// "update_ce_solicitacao_movto_estoque": 1 → 2 from the stored requester, 2 → 3 or 4 from the
// stored approver; anything else is refused and changes nothing. Approval and refusal store
// their moment; approval posts the movement in the same transaction.
QString updateCeSolicitacaoMovtoEstoque(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao_movto_estoque"));
    const qint64 pedido = ctx.whole(QStringLiteral("id_status_solicitado"));
    const bool finalizar = pedido == Status_Finalizada;
    // The request may ask for 2, 3 or 4; going back to 1 is not possible through this command.
    if (!finalizar && pedido != Status_Aprovada && pedido != Status_Reprovada)
        ctx.refuse(QStringLiteral("Status %1 não pode ser solicitado.").arg(pedido));
    // Finalising is the requester's act and deciding is the approver's, so the acting user is read
    // from a different field in each case. It is compared below with the user stored in the
    // request.
    const qint64 responsavel = ctx.actingUser(finalizar ? QStringLiteral("id_resp_inclusao") : QStringLiteral("id_resp_aprovacao"));
    ctx.transaction([&] {
        // The row is locked before its status is tested, so that two approvals sent together
        // cannot both find status 2 and post the movement twice.
        const OpenResult linha = ctx.queryLocking(
            QStringLiteral("SELECT ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Tipo_Movimento, "
                           "Quantidade_do_Movimento, Custo_Unitario_do_Lote, ID_Produto_SubProduto, ID_Resp_Inclusao, "
                           "ID_Resp_Aprovacao, ID_Status_Solic_Movto_Estoque FROM CE_Solicitacao_Movto_Estoque "
                           "WHERE ID_Solicitacao_Movto_Estoque = ?"),
            {Value(id)});
        // A request of another company gets the same answer as one that does not exist.
        if (linha.rows.empty() || !ctx.inCompany(linha.rows[0][0]))
            ctx.refuse(QStringLiteral("Solicitação de Movimento de Estoque %1 não cadastrada nesta empresa.").arg(id));
        const Row &r = linha.rows[0];
        // A null status becomes 0, which matches none of the expected states, so such a request
        // can be neither finalised nor decided.
        const qint64 atual = r[11].isNull() ? 0 : r[11].toInt();
        if (finalizar) {
            if (atual != Status_Nova)
                ctx.refuse(QStringLiteral("Somente uma solicitação nova pode ser finalizada."));
            // With no requester stored, nobody can finalise the request.
            if (r[9].isNull() || r[9].toInt() != responsavel)
                ctx.refuse(QStringLiteral("Somente o responsável pela inclusão pode finalizar a solicitação."));
            ctx.execute(QStringLiteral("UPDATE CE_Solicitacao_Movto_Estoque SET ID_Status_Solic_Movto_Estoque = ? "
                                       "WHERE ID_Solicitacao_Movto_Estoque = ?"),
                        {Value(Status_Finalizada), Value(id)});
            // Leaves only the transaction's function; the command still goes on to its
            // acknowledgement. The approval date is not written when finalising.
            return;
        }
        if (atual != Status_Finalizada)
            ctx.refuse(QStringLiteral("Somente uma solicitação finalizada pode ser aprovada ou reprovada."));
        if (r[10].isNull() || r[10].toInt() != responsavel)
            ctx.refuse(QStringLiteral("Somente o responsável pela aprovação pode aprovar ou reprovar a solicitação."));
        // Nobody approves his own request, whoever named him.
        if (!r[9].isNull() && r[9].toInt() == responsavel)
            ctx.refuse(QStringLiteral("O responsável pela inclusão não pode aprovar ou reprovar a própria solicitação."));
        // Only an approval reads the movement's data and tests it. A request with a wrong type or
        // no quantity can still be refused.
        if (pedido == Status_Aprovada) {
            Solicitacao s{id,
                          r[0].toInt(),
                          r[2].isNull() ? 0 : r[2].toInt(),
                          r[3].isNull() ? 0 : r[3].toInt(),
                          r[4].isNull() ? 0 : r[4].toInt(),
                          r[5].isNull() ? 0 : r[5].toInt(),
                          r[8].isNull() ? 0 : r[8].toInt(),
                          r[1].toString().trimmed(),
                          decimalDe(r[6]),
                          decimalDe(r[7])};
            if (s.tipo != Tipo_Entrada && s.tipo != Tipo_Baixa)
                ctx.refuse(QStringLiteral("Tipo de Movimento %1 não permitido.").arg(s.tipo));
            if (s.quantidade <= Decimal())
                ctx.refuse(QStringLiteral("A Quantidade do Movimento deve ser maior que zero."));
            // A request that names a sub-product is served from the lots found for it, and its own
            // lot fields are not used.
            if (s.subproduto > 0)
                baixarSubProduto(ctx, s);
            else
                movimentarLote(ctx, s);
        }
        // Status and moment are written for approval and refusal alike. They come after the
        // posting, so when the balance is too small the refusal leaves the request finalised and
        // it can be decided again later.
        ctx.execute(QStringLiteral("UPDATE CE_Solicitacao_Movto_Estoque SET ID_Status_Solic_Movto_Estoque = ?, Data_Aprovacao = ? "
                                   "WHERE ID_Solicitacao_Movto_Estoque = ?"),
                    {Value(pedido), dateTimeValue(ctx.serverNow()), Value(id)});
    });
    return ctx.acknowledged();
}

// A missing column, a null and a text that is not a number all give 0, which is no valid status.
// An insertion that omits its status is refused for that reason.
qint64 inteiro(const Value *v)
{
    return v && !v->isNull() ? v->toString().trimmed().toLongLong() : 0;
}

// Returning lets the row through and throwing stops it. The rules are tested against the status
// stored in the database, not the one the client last saw.
void verificarSolicitacao(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Insert) {
        const Value *status = columnValue(d.values, "ID_Status_Solic_Movto_Estoque");
        if (inteiro(status) != Status_Nova)
            throw DatabaseError(QStringLiteral("Uma solicitação é incluída com o status 1."));
        // An approval date on a new request would make it look decided before anyone acted on it.
        if (const Value *v = columnValue(d.values, "Data_Aprovacao"); v && !v->isNull())
            throw DatabaseError(QStringLiteral("Uma solicitação é incluída com o status 1."));
        return;
    }
    // The key is taken from the original values, which identify the stored row even if the change
    // carries other ones.
    const Value *id = columnValue(d.original, "ID_Solicitacao_Movto_Estoque");
    if (!id || id->isNull())
        return; // the apply refuses a row without its key by itself
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Solic_Movto_Estoque, Data_Aprovacao FROM CE_Solicitacao_Movto_Estoque "
                                                 "WHERE ID_Solicitacao_Movto_Estoque = ?"),
                                  {}, {*id});
    if (r.rows.empty())
        return; // the apply reports the row as not found
    const qint64 atual = r.rows[0][0].isNull() ? 0 : r.rows[0][0].toInt();
    if (atual == Status_Aprovada || atual == Status_Reprovada)
        throw DatabaseError(kStatusImpede);
    // A request still new or finalised may be deleted; the settled ones were stopped just above.
    if (d.action == DeltaAction::Delete)
        return;
    // Sending the status back unchanged is accepted, so a client may return the whole row after
    // editing other fields.
    if (const Value *status = columnValue(d.values, "ID_Status_Solic_Movto_Estoque"); status && inteiro(status) != atual)
        throw DatabaseError(QStringLiteral("O status da solicitação só é alterado pelos comandos Finalizar, Aprovar e Reprovar."));
    // The date is compared as trimmed text, so the same moment written in another form counts as a
    // change.
    if (const Value *data = columnValue(d.values, "Data_Aprovacao");
        data && data->toString().trimmed() != r.rows[0][1].toString().trimmed())
        throw DatabaseError(QStringLiteral("O status da solicitação só é alterado pelos comandos Finalizar, Aprovar e Reprovar."));
}

} // namespace solicitacao_movto_estoque

void registerCommands_Solicitacao_Movto_Estoque(ServerCore &core)
{
    core.commands().add("SCE", "update_ce_solicitacao_movto_estoque", solicitacao_movto_estoque::updateCeSolicitacaoMovtoEstoque);
    // The check and the command belong together: with status changes refused in an apply, the
    // command is the way a request moves on, with its tests on user and balance.
    core.addRowCheck(QStringLiteral("CE_Solicitacao_Movto_Estoque"), solicitacao_movto_estoque::verificarSolicitacao);
}

} // namespace vx::server

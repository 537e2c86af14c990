// Taking a finalised receipt back: the undoing of its finalisation, and the decisions on a
// receipt its finalisation left divergent from its orders (status 4): its release, or its
// return to the user entering it (docs/purchasing.md, "Receipt divergences").

#include "server/commands/CO_Recebimento_Estorno.h"
#include "server/commands/Recebimento_Movimentos.h"

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

// Reverses the postings of a finalised receipt and settles receipts waiting in status 4.
// estornarFinalizacaoRecebimento runs three steps, titles, stock and orders, each of which refuses
// by exception when later activity has used what it would take back. It opens no transaction, so
// its callers must hold one for a refusal to restore the earlier steps. The two decision commands
// share decidirDivergencia, which locks the receipt, checks its status and then runs the effect it
// was given: release changes the status alone, return runs the whole undo first.
constexpr qint64 kEst_Em_Digitacao = 1;
constexpr qint64 kEst_Ativo = 2;
constexpr qint64 kEst_Divergente = 4;
constexpr qint64 kEst_Titulo_Aberto = 1;
constexpr qint64 kEst_Titulo_Cancelado = 2;
constexpr qint64 kEst_Especie_Titulo = 5; // payable title of a supplier invoice

const QString kEstTituloMovimentado = QStringLiteral("O Recebimento possui títulos já movimentados no Financeiro!");
const QString kEstTituloMovimentadoCancelamento = QStringLiteral("Existem títulos deste recebimento já movimentados!");
const QString kEstEstoqueConsumido = QStringLiteral("O Recebimento possui lotes ou saldos já consumidos no Estoque!");
const QString kEstNaoDivergente = QStringLiteral("Recebimento não está em divergência aguardando liberação!");

void estornarTitulos(CommandContext &ctx, qint64 recebimento, qint64 empresa, Titulos_do_Estorno destino)
{
    // The titles are found by the number the finalisation gave them, the receipt's id padded to
    // eight digits: receipt 1234 has titles numbered "00001234". Changing this format on one side
    // would leave the undo finding no titles.
    const QString numero = QStringLiteral("%1").arg(recebimento, 8, 10, QLatin1Char('0'));
    const OpenResult titulos = ctx.queryLocking(
        QStringLiteral("SELECT ID_Status_Titulo, Titulo_Valor, Titulo_Saldo FROM FI_Titulo WHERE ID_Empresa = ? AND ID_Especie_Titulo = ?"
                       " AND FI_Numero_Titulo = ? AND Numero_Documento = ?"),
        {Value(empresa), Value(kEst_Especie_Titulo), Value(numero), Value(recebimento)});
    // A title is untouched while it is open and its balance equals its value to two decimals; a
    // value of 100.00 with a balance of 60.00 refuses. All titles are checked before the first
    // change, and a receipt without titles passes.
    for (const Row &t : titulos.rows)
        if (inteiroOuZero(t[0]) != kEst_Titulo_Aberto || decimalOuZero(t[1]).round(2) != decimalOuZero(t[2]).round(2))
            ctx.refuse(destino == Titulos_do_Estorno::Cancelados ? kEstTituloMovimentadoCancelamento : kEstTituloMovimentado);
    // The same conditions as the locked read above, so the titles changed are the ones just
    // checked.
    const QString onde = QStringLiteral(" WHERE ID_Empresa = ? AND ID_Especie_Titulo = ? AND FI_Numero_Titulo = ? AND Numero_Documento = ?");
    if (destino == Titulos_do_Estorno::Cancelados)
        ctx.execute(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = ?") + onde,
                    {Value(kEst_Titulo_Cancelado), Value(empresa), Value(kEst_Especie_Titulo), Value(numero), Value(recebimento)});
    else
        ctx.execute(QStringLiteral("DELETE FROM FI_Titulo") + onde, {Value(empresa), Value(kEst_Especie_Titulo), Value(numero), Value(recebimento)});
}

// The stock the finalisation entered (its movements carry the receipt's number): a lot's balance
// and movement go only while the whole quantity is still there; a product balance is lowered
// only while it holds the line's quantity.
void estornarEstoque(CommandContext &ctx, qint64 recebimento, qint64 empresa)
{
    // The finalisation walks the same lines from the same helper, so both sides agree on company,
    // warehouse, third party and quantity. A line with neither a lot nor stock control posted
    // nothing and is passed over.
    for (const Linha_Estoque_Recebimento &l : linhasEstoqueRecebimento(ctx, recebimento, empresa)) {
        const Value &estoque = l.estoque, &almox = l.almox;
        const Decimal &qtde = l.qtde;
        if (l.comLote) {
            const Value &terceiro = l.terceiroLote;
            const std::vector<Value> lote{estoque, l.serie, l.lote, almox, terceiro};
            // The finalisation writes a movement under the receipt's number when it creates the
            // lot's balance, and skips lots that already have one. Without such a movement there
            // is nothing of its own to remove.
            if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"
                                           " AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND Num_Doc_Movto_Lote = ?"),
                            {estoque, l.serie, l.lote, almox, terceiro, Value(recebimento)}))
                continue; // in stock since the initial receipt: not the finalisation's
            const OpenResult saldo = ctx.queryLocking(
                QStringLiteral("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"
                               " AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                lote);
            // The balance must equal the received quantity to three decimals and no other document
            // may have moved the lot here. With 10 received, a balance of 7.5 refuses; so does a
            // balance of 10 after 2 went out and 2 came back. Movements without a document number
            // are tested apart because in SQL a comparison with NULL is not true.
            if (saldo.rows.empty() || decimalOuZero(saldo.rows[0][0]).round(3) != qtde.round(3)
                || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"
                                             " AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND (Num_Doc_Movto_Lote IS NULL OR Num_Doc_Movto_Lote <> ?)"),
                              {estoque, l.serie, l.lote, almox, terceiro, Value(recebimento)}))
                ctx.refuse(kEstEstoqueConsumido);
            ctx.execute(QStringLiteral("DELETE FROM CE_Movimento_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ?"
                                       " AND ID_Terceiro = ? AND Num_Doc_Movto_Lote = ?"),
                        {estoque, l.serie, l.lote, almox, terceiro, Value(recebimento)});
            ctx.execute(QStringLiteral("DELETE FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ?"
                                       " AND ID_Terceiro = ?"),
                        lote);
        } else if (l.controlado) {
            const Value &terceiro = l.terceiroProduto;
            const std::vector<Value> produto{estoque, almox, terceiro, l.produto};
            const OpenResult saldo = ctx.queryLocking(
                QStringLiteral("SELECT Saldo_Atual_Produto FROM CE_Produto_Saldo WHERE ID_Empresa = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"
                               " AND ID_Produto = ?"),
                produto);
            // A product balance mixes goods of many origins, so it is enough that it covers the
            // line: 30 in stock less 12 leaves 18, while 5 in stock refuses.
            if (saldo.rows.empty() || decimalOuZero(saldo.rows[0][0]) < qtde)
                ctx.refuse(kEstEstoqueConsumido);
            // Writes a value computed from the balance read above; the lock on that read keeps
            // another posting from being overwritten.
            ctx.execute(QStringLiteral("UPDATE CE_Produto_Saldo SET Saldo_Atual_Produto = ? WHERE ID_Empresa = ? AND ID_Almoxarifado = ?"
                                       " AND ID_Terceiro = ? AND ID_Produto = ?"),
                        {quantidadeRecebimento(decimalOuZero(saldo.rows[0][0]) - qtde), estoque, almox, terceiro, l.produto});
            // Removes the receipt's movements of this product in this place, not just this line's.
            // When two lines carry the same product, the first deletes both movements and the
            // second still lowers the balance by its own quantity.
            ctx.execute(QStringLiteral("DELETE FROM CE_Movimento_Produto WHERE ID_Empresa = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"
                                       " AND ID_Produto = ? AND Numero_Doc_Movto_Produto = ?"),
                        {estoque, almox, terceiro, l.produto, Value(recebimento)});
        }
    }
}

// What the lines received of their order items comes off them; a contract delivery this receipt
// completed is open again when the others no longer cover it.
void estornarPedidos(CommandContext &ctx, qint64 recebimento)
{
    // The finalisation calls the same helper with 1; here -1 reverses the sign. It gives back the
    // contract deliveries to look at again.
    const std::vector<qint64> entregas = movimentarPedidosRecebimento(ctx, recebimento, -1);
    for (const qint64 entrega : entregas) {
        const Value previsto = ctx.scalar(QStringLiteral("SELECT Qtde_Contrato_ItemRec FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = ?"),
                                          {Value(entrega)});
        // This receipt is left out by its id, because its status is changed after the undo and it
        // could still count as active.
        const Value recebido = ctx.scalar(
            QStringLiteral("SELECT SUM(I.Quantidade_Recebida) FROM CO_Recebimento_Item I JOIN CO_Recebimento R ON R.ID_Recebimento = I.ID_Recebimento "
                           "WHERE I.ID_Contrato_Item_Receb = ? AND R.ID_Status_Recebimento = ? AND R.ID_Recebimento <> ?"),
            {Value(entrega), Value(kEst_Ativo), Value(recebimento)});
        // With 100 expected, 60 received by the others opens the delivery again and 100 leaves it
        // completed. A delivery without an expected quantity is opened too, matching the
        // finalisation, which never completes one.
        if (previsto.isNull() || decimalOuZero(recebido) < decimalOuZero(previsto))
            ctx.execute(QStringLiteral("UPDATE CO_Contrato_Item_Recebimento SET Receb_Contrato_Item_Efetuado = 'N' WHERE ID_Contrato_Item_Recebimento = ?"),
                        {Value(entrega)});
    }
}

// The receipt of the request, locked, in its company; refused unless divergent.
void exigirDivergente(CommandContext &ctx, qint64 id, qint64 empresa)
{
    const Value status = ctx.scalar(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = ? AND ID_Empresa = ?"),
                                    {Value(id), Value(empresa)});
    // A null status can mean a missing receipt or an empty column; the count tells them apart so
    // that each gets its own message.
    if (status.isNull() && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento WHERE ID_Recebimento = ? AND ID_Empresa = ?"),
                                       {Value(id), Value(empresa)}))
        ctx.refuse(QStringLiteral("Recebimento %1 não encontrado nesta empresa.").arg(id));
    if (inteiroOuZero(status) != kEst_Divergente)
        ctx.refuse(kEstNaoDivergente);
}

// A refusal undoes everything and is the reply's "mensagem_rejeicao"; success is the empty reply.
template <typename Efeito>
QString decidirDivergencia(CommandContext &ctx, Efeito efeito)
{
    try {
        const qint64 id = ctx.whole(QStringLiteral("id_recebimento"));
        ctx.companyArg(QStringLiteral("id_empresa_atual"));
        const qint64 empresa = ctx.whole(QStringLiteral("id_empresa_recebimento"));
        ctx.requireActIn(empresa);
        ctx.transaction([&] {
            // The lock comes before the status check, so of two decisions on the same receipt the
            // second waits and is refused, as the status is no longer 4. The company is checked by
            // exigirDivergente next.
            ctx.queryLocking(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = ?"), {Value(id)});
            exigirDivergente(ctx, id, empresa);
            efeito(id, empresa);
        });
    } catch (const CommandRefusal &recusa) {
        return ctx.reply().add(QStringLiteral("mensagem_rejeicao"), recusa.message());
    }
    return QString();
}

// "liberar_recebimento_divergente": the receipt is accepted with its differences; its
// divergence text stays for the record.
QString liberarDivergente(CommandContext &ctx)
{
    // Stock, orders and titles were posted when the receipt was finalised, so accepting it needs
    // no further posting.
    return decidirDivergencia(ctx, [&](qint64 id, qint64) {
        ctx.execute(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = ? WHERE ID_Recebimento = ?"), {Value(kEst_Ativo), Value(id)});
    });
}

// "efetuar_devolucao_recebimento_em_divergencia": what the finalisation posted is undone and the
// receipt is back in entry for the user who entered it.
QString devolverDivergente(CommandContext &ctx)
{
    return decidirDivergencia(ctx, [&](qint64 id, qint64 empresa) {
        // Called without a title option, so the titles are deleted; the next finalisation inserts
        // them again under the same number.
        estornarFinalizacaoRecebimento(ctx, id, empresa);
        // Status 1 is what finalizarRecebimento demands, so the receipt can be corrected and
        // finalised again. The undo has to come before that, or the second finalisation would post
        // on top of the first.
        ctx.execute(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = ?, Data_Finalizacao_Recebimento = NULL WHERE ID_Recebimento = ?"),
                    {Value(kEst_Em_Digitacao), Value(id)});
        // The text described the finalisation just undone; a new one writes its own if differences
        // remain.
        ctx.execute(QStringLiteral("DELETE FROM CO_Recebimento_Divergencia WHERE ID_Recebimento = ?"), {Value(id)});
    });
}

} // namespace

void estornarFinalizacaoRecebimento(CommandContext &ctx, qint64 recebimento, qint64 empresa, Titulos_do_Estorno titulos)
{
    // The titles go first: one already moved refuses before any stock or order row is touched.
    estornarTitulos(ctx, recebimento, empresa, titulos);
    estornarEstoque(ctx, recebimento, empresa);
    estornarPedidos(ctx, recebimento);
}

void registerCommands_CO_Recebimento_Estorno(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add("SCO", "liberar_recebimento_divergente", liberarDivergente);
    r.add("SCO", "efetuar_devolucao_recebimento_em_divergencia", devolverDivergente);
}

} // namespace vx::server

// The items of a purchase order: the liquidation and cancellation of a pending item of an
// approved order, the reopening of a liquidated item whose quantity was raised, and the apply's
// rules on the items the item window writes (when an item may be added, changed or deleted;
// the status and received columns are the server's).

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

// The types whose items are productive material: their items' rights are 16, 18 and 39.
bool pciTipoProdutivo(qint64 tipo)
{
    // Types outside this list, a 0 or an unlisted one included, count as non-productive. The
    // answer picks which of two rights is asked for, in the commands and in the apply's check
    // alike, so a type added here changes who may act in both.
    return (tipo >= 1 && tipo <= 4) || tipo == 7 || tipo == 8;
}


// A snapshot taken once by pciLerItem. The status writes below don't refresh it, so after one of
// them statusItem and statusPedido still hold the values from before the change; pciContar
// therefore asks the database instead.
struct PCI_Item {
    qint64 pedido = 0;
    qint64 item = 0;
    qint64 tipo = 0;
    qint64 statusPedido = 0;
    qint64 empresa = 0;
    qint64 statusItem = 0;
    Decimal recebida;
};

// The item and its order, locked for the change; refused when either is missing or the order
// belongs to another company than the session's.
PCI_Item pciLerItem(CommandContext &ctx)
{
    PCI_Item i;
    i.pedido = ctx.whole("id_pedido_compra");
    i.item = ctx.whole("id_pedido_compra_item");
    // The lock must be taken inside the caller's transaction: the statuses and received quantity
    // read here decide the updates that follow, and another request changing them in between would
    // make those decisions stale.
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT P.ID_CO_Tipo_Pedido, P.ID_Status_Pedido_Compra, P.ID_Empresa, I.ID_CO_Status_Pedido_Item, "
                       "I.Qtde_Recebida_Pedido FROM CO_Pedido P, CO_Pedido_Item I WHERE P.ID_Pedido_Compra = ? "
                       "AND I.ID_Pedido_Compra = P.ID_Pedido_Compra AND I.ID_Pedido_Compra_Item = ?"),
        {Value(i.pedido), Value(i.item)});
    // A missing item and another company's item get the same message, so the answer doesn't reveal
    // that the other one exists. Without a session the company isn't compared. The code after this
    // reads the first row, so it relies on refuse leaving the function.
    if (r.rows.empty() || (ctx.hasSession() && r.rows[0][2].toInt() != ctx.company()))
        ctx.refuse(QStringLiteral("Item %2 do Pedido de Compra %1 não encontrado.").arg(i.pedido).arg(i.item));
    const Row &l = r.rows[0];
    i.tipo = inteiroOuZero(l[0]);
    i.statusPedido = inteiroOuZero(l[1]);
    i.empresa = inteiroOuZero(l[2]);
    i.statusItem = inteiroOuZero(l[3]);
    i.recebida = decimalOuZero(l[4]);
    return i;
}

// Behaviour Produtivo on the productive types, Outros on the others, in the order's company.
void pciExigir(CommandContext &ctx, const PCI_Item &i, int Produtivo, int Outros, const QString &recusa)
{
    // The right is looked up in the order's company, which pciLerItem has already matched to the
    // session's. A call without a session needs no right.
    if (ctx.hasSession() && !ctx.holds(pciTipoProdutivo(i.tipo) ? Produtivo : Outros, i.empresa))
        ctx.refuse(recusa);
}

// Counts over the whole order, the current item included. The condition is joined into the SQL
// text as it stands, so it must be a literal written in this code; the order's key is bound as a
// parameter.
qint64 pciContar(CommandContext &ctx, const PCI_Item &i, const char *condicao)
{
    return ctx.scalar(QStringLiteral("SELECT COUNT(*) FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND ") + QLatin1String(condicao),
                      {Value(i.pedido)})
        .toInt();
}

// Writes without testing anything: callers check the right, the order's status and the item's
// status first, on the row pciLerItem locked.
void pciStatusItem(CommandContext &ctx, const PCI_Item &i, int status)
{
    ctx.execute(QStringLiteral("UPDATE CO_Pedido_Item SET ID_CO_Status_Pedido_Item = ? WHERE ID_Pedido_Compra = ? AND ID_Pedido_Compra_Item = ?"),
                {Value(qint64(status)), Value(i.pedido), Value(i.item)});
}

// Changes the order's own row and leaves its items alone, so the caller must have brought the
// items to a state that fits the new order status.
void pciStatusPedido(CommandContext &ctx, const PCI_Item &i, int status)
{
    ctx.execute(QStringLiteral("UPDATE CO_Pedido SET ID_Status_Pedido_Compra = ? WHERE ID_Pedido_Compra = ?"),
                {Value(qint64(status)), Value(i.pedido)});
}

// Shared by liquidation and cancellation, which ask for the same pair of rights; reopening has its
// own message.
const QString kPCI_Sem_Comportamento = QStringLiteral("Usuário não possui o comportamento que permite liquidar ou cancelar este item!");
const QString kPCI_Pedido_Nao_Aprovado = QStringLiteral("Somente itens de Pedidos de Compra Aprovados podem ser liquidados ou cancelados!");

// "liquidar_item_co_pedido": a pending item of an approved order with something received is
// liquidated; the order is liquidated once no item is pending.
QString liquidarItem(CommandContext &ctx)
{
    ctx.transaction([&] {
        const PCI_Item i = pciLerItem(ctx);
        // The right is tested before the state, so a user without it gets that message whatever
        // the item's status is.
        pciExigir(ctx, i, domain::Comportamento::Liquidar_Item_PC_Produtivo, domain::Comportamento::Liquidar_Item_PC_Improdutivo, kPCI_Sem_Comportamento);
        if (i.statusPedido != 3)
            ctx.refuse(kPCI_Pedido_Nao_Aprovado);
        // Any amount above zero is enough, even if less than was ordered: 10 received of 100 can
        // be liquidated, 0 can't.
        if (i.recebida <= Decimal())
            ctx.refuse(QStringLiteral("Somente podem ser liquidados itens de pedidos que possuem quantidade recebida!"));
        if (i.statusItem != 1)
            ctx.refuse(QStringLiteral("Status do Item não permite a sua liquidação"));
        // The item must be written before the count. With items at 1 and 2, liquidating the first
        // leaves none at 1 and the order goes to 5; counting first would still find this item
        // pending and leave the order open.
        pciStatusItem(ctx, i, 2);
        if (pciContar(ctx, i, "ID_CO_Status_Pedido_Item = 1") == 0)
            pciStatusPedido(ctx, i, 5);
    });
    return ctx.acknowledged();
}

// "cancelar_item_co_pedido": a pending item of an approved order with nothing received is
// cancelled; with no item pending the order is cancelled when none was liquidated, else liquidated.
QString cancelarItem(CommandContext &ctx)
{
    // The tests all come before the first write, and the item and order updates share one
    // transaction, so the order's status can't be stored without the item's.
    ctx.transaction([&] {
        const PCI_Item i = pciLerItem(ctx);
        pciExigir(ctx, i, domain::Comportamento::Liquidar_Item_PC_Produtivo, domain::Comportamento::Liquidar_Item_PC_Improdutivo, kPCI_Sem_Comportamento);
        if (i.statusPedido != 3)
            ctx.refuse(kPCI_Pedido_Nao_Aprovado);
        // The counterpart of the test in liquidarItem: a received quantity above zero leads to
        // liquidation, otherwise to cancellation, so no quantity is accepted by both.
        if (i.recebida > Decimal())
            ctx.refuse(QStringLiteral("Somente podem ser cancelados itens de pedidos que NÃO possuem quantidade recebida!"));
        if (i.statusItem != 1)
            ctx.refuse(QStringLiteral("Status do Item impede o seu cancelamento"));
        pciStatusItem(ctx, i, 4);
        // Runs after the item became 4. Items at 4 and 4 give the order 6; items at 2 and 4 give
        // 5, since one liquidated item is enough. While an item is still at 1 the order stays at
        // 3.
        if (pciContar(ctx, i, "ID_CO_Status_Pedido_Item = 1") == 0)
            pciStatusPedido(ctx, i, pciContar(ctx, i, "ID_CO_Status_Pedido_Item = 2") == 0 ? 6 : 5);
    });
    return ctx.acknowledged();
}

// "alterar_co_pedido_item_liquidado": a liquidated item whose quantity was raised is pending
// again, and a liquidated order approved again.
QString alterarItemLiquidado(CommandContext &ctx)
{
    ctx.transaction([&] {
        const PCI_Item i = pciLerItem(ctx);
        // The same pair of rights that pciVerificarAlteracao asks for on a liquidated item, so
        // both ways of touching one need the same permission.
        pciExigir(ctx, i, domain::Comportamento::Alterar_Item_PC_Liquidado, domain::Comportamento::Alterar_Despesa_ou_Centro_Custo,
                  QStringLiteral("Usuário não possui o comportamento que permite efetuar alterações em itens ou Pedidos de Compra "
                                 "Liquidados!"));
        // The quantity itself is written through the apply, where pciVerificarAlteracao lets a
        // liquidated item's quantity go up but not down.
        if (i.statusItem != 2)
            ctx.refuse(QStringLiteral("O Item do Pedido de Compra não está liquidado!"));
        pciStatusItem(ctx, i, 1);
        // Back at 3, the order again meets the condition liquidarItem and cancelarItem set. An
        // order whose other items were still pending never reached 5 through them and keeps its
        // status.
        if (i.statusPedido == 5)
            pciStatusPedido(ctx, i, 3);
    });
    return ctx.acknowledged();
}

// ---- Who writes an item ----

// The columns that never change through the apply: the key, and what the server and goods
// receiving write.
constexpr const char *kPCI_Fixas[] = {"ID_Pedido_Compra", "ID_Pedido_Compra_Item", "ID_CO_Status_Pedido_Item", "Qtde_Recebida_Pedido",
                                      "Valor_Recebido_Pedido"};

// Column names are compared without regard to case, so a client can't get past a fixed column by
// spelling it differently.
bool pciGrava(const QStringList &gravadas, const char *coluna)
{
    return gravadas.contains(QString::fromLatin1(coluna), Qt::CaseInsensitive);
}

// A column the row doesn't carry comes back as an empty Value, so callers can't tell it from one
// sent as null.
Value pciValor(const NamedValues &valores, const char *coluna)
{
    const Value *v = columnValue(valores, coluna);
    return v ? *v : Value();
}

// The tests run from the order down to the new row, and the first that fails decides the message.
// Refusals here are DatabaseError, as a row check has no CommandContext to refuse through.
void pciVerificarInclusao(Database &db, const DeltaRow &d, qint64 pedido, qint64 tipo, qint64 status)
{
    if (tipo == 11)
        throw DatabaseError(QStringLiteral("Pedido não pode ser alterado! Material em Beneficiador Externo!"));
    if (status != 1)
        throw DatabaseError(QStringLiteral("Pedido em status que impede inclusão de novos itens!"));
    // Of types 1 to 16, this leaves 1 to 4, 7, 12 and 15 free to take items, and 8 and 16 under
    // the single-item limit below.
    if (tipo == 5 || tipo == 6 || tipo == 9 || tipo == 10 || tipo == 13 || tipo == 14)
        throw DatabaseError(QStringLiteral("Impossível realizar esta operação para este Tipo de Pedido!"));
    if (tipo == 8 || tipo == 16) {
        // The count must see the table before the new row is stored, or the first item would count
        // itself and be refused. With 0 stored the item passes, with 1 it doesn't.
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ?"), {}, {Value(pedido)});
        if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
            throw DatabaseError(QStringLiteral("Impossível inserir mais de 1 item em Pedidos de Compra Complementares de ICMS / IPI!!!"));
    }
    // The row has to bring status 1 itself; nothing here fills it in.
    if (inteiroOuZero(pciValor(d.values, "ID_CO_Status_Pedido_Item")) != 1)
        throw DatabaseError(QStringLiteral("Um novo item de Pedido de Compra é incluído Pendente."));
    const Value reserva = pciValor(d.values, "Efetuar_Reserva_Automatica");
    // Absent, null or exactly "N" passes. The text isn't trimmed or folded, so a lower-case "n" is
    // refused.
    if (!reserva.isNull() && reserva.toString() != QLatin1String("N"))
        throw DatabaseError(QStringLiteral("Um novo item de Pedido de Compra é incluído sem reserva automática."));
    for (const char *c : {"Qtde_Recebida_Pedido", "Valor_Recebido_Pedido"})
        if (decimalOuZero(pciValor(d.values, c)) != Decimal())
            throw DatabaseError(QStringLiteral("O campo %1 do item é gravado pelo recebimento.").arg(QLatin1String(c)));
}

void pciVerificarExclusao(const NamedValues &item, qint64 tipo, qint64 status)
{
    // Tested first, so an item from a quotation gets this message whatever the state of its order.
    if (inteiroOuZero(pciValor(item, "ID_Cotacao")) > 0)
        throw DatabaseError(QStringLiteral("Não é permitida a exclusão de itens de Pedidos de Compra provenientes de uma Cotação, somente é "
                                           "permitida a exclusão da Capa do Pedido!"));
    if (tipo == 11)
        throw DatabaseError(QStringLiteral("Pedido não pode ser excluído! Material em beneficiador externo!"));
    if (decimalOuZero(pciValor(item, "Qtde_Recebida_Pedido")) > Decimal())
        throw DatabaseError(QStringLiteral("Somente podem ser cancelados itens de pedidos que NÃO possuem quantidade recebida!"));
    const qint64 statusItem = inteiroOuZero(pciValor(item, "ID_CO_Status_Pedido_Item"));
    if (statusItem == 3 || statusItem == 4)
        throw DatabaseError(QStringLiteral("Item do Pedido em status que impede sua exclusão"));
    // Once the order has left status 1 its items can't be deleted; on an approved order
    // cancelarItem is the way to drop one, and it keeps the row.
    if (status != 1)
        throw DatabaseError(QStringLiteral("Pedido em status que impede exclusão de itens!"));
}

// Here d holds what the client writes and item the stored row; rules on the current state read
// item, and the quantity rule compares the two.
void pciVerificarAlteracao(Database &db, const DeltaRow &d, const NamedValues &item, qint64 tipo, qint64 status, qint64 empresa)
{
    const QStringList gravadas = writtenColumns(d);
    // A row that writes nothing passes before any rule, so it isn't refused even when the order is
    // closed.
    if (gravadas.isEmpty())
        return;
    for (const char *c : kPCI_Fixas)
        if (pciGrava(gravadas, c))
            throw DatabaseError(QStringLiteral("O campo %1 do item do Pedido de Compra não é alterado pelo cliente.").arg(QLatin1String(c)));
    if (tipo == 11)
        throw DatabaseError(QStringLiteral("Pedido não pode ser alterado! Material em beneficiador externo!"));
    const qint64 statusItem = inteiroOuZero(pciValor(item, "ID_CO_Status_Pedido_Item"));
    // Either side is enough to block: a cancelled item in an approved order is as closed as any
    // item of a cancelled order.
    if (status == 4 || status == 6 || statusItem == 3 || statusItem == 4)
        throw DatabaseError(QStringLiteral("Itens de Pedidos de Compra Reprovados ou Cancelados não podem ser alterados!"));
    if (status == 2)
        throw DatabaseError(QStringLiteral("Pedidos de Compra Aguardando Aprovação não podem ser alterados!"));
    const RequestSession &s = requestSession();
    const auto possui = [&](int comportamento) { return holdsBehaviour(db, s.entidade, empresa, comportamento); };
    const bool produtivo = pciTipoProdutivo(tipo);
    // One liquidated item brings these stricter rules for itself even while its order is still at
    // 3.
    if (status == 5 || statusItem == 2) {
        if (!possui(produtivo ? domain::Comportamento::Alterar_Item_PC_Liquidado : domain::Comportamento::Alterar_Despesa_ou_Centro_Custo))
            throw DatabaseError(QStringLiteral("Usuário não possui o comportamento que permite efetuar alterações em itens ou Pedidos de "
                                               "Compra Liquidados!"));
        // Each written column must be allowed on its own; a single other one refuses the whole
        // row.
        for (const QString &c : gravadas) {
            if (c.compare(QLatin1String("ID_Despesa"), Qt::CaseInsensitive) == 0
                || c.compare(QLatin1String("ID_Centro_Custo"), Qt::CaseInsensitive) == 0)
                continue;
            // With 100 stored, 120 is accepted, while 100 or 80 falls through to the refusal
            // below.
            if (c.compare(QLatin1String("Quantidade_Pedido"), Qt::CaseInsensitive) == 0
                && decimalOuZero(pciValor(d.values, "Quantidade_Pedido")) > decimalOuZero(pciValor(item, "Quantidade_Pedido")))
                continue;
            throw DatabaseError(QStringLiteral("Itens de Pedidos de Compra Liquidados, somente podem receber alterações na Quantidade Pedida!"));
        }
        // Leaves here, so the right to include orders, tested below, isn't asked for on liquidated
        // items.
        return;
    }
    if ((status == 1 || status == 3) && produtivo && !possui(domain::Comportamento::Incluir_Pedidos_de_Compra))
        throw DatabaseError(QStringLiteral("Usuário não possui o comportamento que permite efetuar alterações em itens ou Pedidos de Compra "
                                           "de Materiais Produtivos!"));
}

// An item written by a client, under the item window's rules and its order's state.
void verificarItemPedidoCompra(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const bool insercao = d.action == DeltaAction::Insert;
    // An insert has its key in the new values; a change or deletion is looked up by the original
    // key, so a key altered in the new values can't point the checks at another item.
    const NamedValues &chave = insercao ? d.values : d.original;
    const Value pedido = pciValor(chave, "ID_Pedido_Compra");
    const OpenResult p = db.query(
        QStringLiteral("SELECT ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, ID_Empresa FROM CO_Pedido WHERE ID_Pedido_Compra = ?"), {}, {pedido});
    if (pedido.isNull() || p.rows.empty())
        throw DatabaseError(QStringLiteral("Pedido de Compra não encontrado."));
    const qint64 tipo = inteiroOuZero(p.rows[0][0]);
    const qint64 status = inteiroOuZero(p.rows[0][1]);
    if (insercao) {
        pciVerificarInclusao(db, d, inteiroOuZero(pedido), tipo, status);
        return;
    }
    // The item as stored, not as the client remembers it.
    const OpenResult atual = db.query(QStringLiteral("SELECT * FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND ID_Pedido_Compra_Item = ?"), {},
                                      {pedido, pciValor(chave, "ID_Pedido_Compra_Item")});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    // Pairs each field name with its cell, so pciValor can read the stored row by column name just
    // as it reads the client's.
    NamedValues item;
    for (std::size_t c = 0; c < atual.fields.size(); ++c)
        item.push_back({atual.fields[c].name, atual.rows[0][c]});
    if (d.action == DeltaAction::Delete)
        pciVerificarExclusao(item, tipo, status);
    else
        pciVerificarAlteracao(db, d, item, tipo, status, inteiroOuZero(p.rows[0][2]));
}

} // namespace

void registerCommands_Pedido_Compra_Item(ServerCore &core)
{
    // The row check is bound to the table's name and keeps clients from writing the item's status;
    // the three commands below are what changes it on their behalf.
    core.addRowCheck(QStringLiteral("CO_Pedido_Item"), verificarItemPedidoCompra);
    core.commands().add("SCO", "liquidar_item_co_pedido", liquidarItem);
    core.commands().add("SCO", "cancelar_item_co_pedido", cancelarItem);
    core.commands().add("SCO", "alterar_co_pedido_item_liquidado", alterarItemLiquidado);
}

} // namespace vx::server

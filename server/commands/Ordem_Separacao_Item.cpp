// Separation order items (PR_Ordem_Separacao_Item) and their lengths
// (PR_Ordem_Separacao_Item_Compr): the lengths a new item takes from its delivery and their
// removal with the item, the cancellation of an item, the withdrawal of a generated lot that
// never held anything ("delete_ce_lote_producao"), and the rules every apply of an item or of a
// length obeys.

#include "server/commands/Commands.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace separacao_item {

constexpr int OS_Aberta = 1;
constexpr int OS_Finalizada = 2;
constexpr int OS_Concluida = 3;
constexpr int OS_Cancelada = 4;
constexpr int Item_Ativo = 1;
constexpr int Item_Cancelado = 2;
constexpr int Maximo_Itens = 42;
// Behaviours: 23 plans the items, 24 separates them.
constexpr int Planejador = 23;

const QString kStatusImpedeInclusao = QStringLiteral("Ordem de separação em status que impede a inclusão dos itens!");
const QString kStatusImpedeAlteracao = QStringLiteral("Ordem de separação em status que impede a alteração dos itens!");
const QString kStatusImpedeExclusao = QStringLiteral("Ordem de separação em status que impede a exclusão dos itens!");

QString textoLote(const QString &serie, qint64 lote)
{
    return serie.trimmed() + QString::number(lote).rightJustified(6, QLatin1Char('0'));
}

struct OrdemItem {
    qint64 status = 0, empresa = 0, includer = 0;
};

// The order's status, company and includer; refuses when the order is not in the company.
OrdemItem lerOrdemItem(CommandContext &ctx, qint64 ordem, qint64 empresa)
{
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Ordem_Separacao, ID_Empresa, ID_Resp_Inclusao FROM PR_Ordem_Separacao "
                                                         "WHERE ID_Ordem_Separacao = ?"),
                                          {Value(ordem)});
    if (r.rows.empty() || r.rows[0][1].toInt() != empresa)
        ctx.refuse(QStringLiteral("Ordem de Separação %1 não cadastrada.").arg(ordem));
    return {r.rows[0][0].toInt(), r.rows[0][1].toInt(), r.rows[0][2].toInt()};
}

// Why a generated lot cannot be withdrawn (empty: it can): it holds stock, it moved, or an
// active separation item still names it.
QString impedimentoLote(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote)
{
    const std::vector<Value> chave = {Value(empresa), Value(serie), Value(lote)};
    const QString texto = textoLote(serie, lote);
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"), chave))
        return QStringLiteral("Lote %1 não cadastrado.").arg(texto);
    // Quantities compared as exact decimals, whatever form the backend keeps them in.
    const auto algumaQuantidade = [&](const char *coluna, const char *tabela) {
        const OpenResult r = ctx.query(QStringLiteral("SELECT %1 FROM %2 WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?")
                                           .arg(QLatin1String(coluna), QLatin1String(tabela)),
                                       chave);
        for (const Row &l : r.rows)
            if (!l[0].isNull() && Decimal::fromString(l[0].toString().trimmed()) != Decimal())
                return true;
        return false;
    };
    if (algumaQuantidade("Saldo_Atual_Lote", "CE_Lote_Saldo"))
        return QStringLiteral("O Lote %1 tem saldo em estoque e não pode ser excluído.").arg(texto);
    if (algumaQuantidade("Qtde_Movto_Lote", "CE_Movimento_Lote"))
        return QStringLiteral("O Lote %1 tem movimentações de estoque e não pode ser excluído.").arg(texto);
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Empresa = ? AND ID_Status_OS_Item = 1 "
                                  "AND ((Serie_Lote = ? AND ID_Lote = ?) OR (Serie_Lote_Filho = ? AND ID_Lote_Filho = ?))"),
                   {Value(empresa), Value(serie), Value(lote), Value(serie), Value(lote)}))
        return QStringLiteral("O Lote %1 está em um item ativo de Ordem de Separação e não pode ser excluído.").arg(texto);
    return {};
}

// The lot with its zero balances, lengths and creation movements.
void retirarLote(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote)
{
    const std::vector<Value> chave = {Value(empresa), Value(serie), Value(lote)};
    const QString onde = QStringLiteral(" WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?");
    for (const char *tabela : {"CE_Lote_Comprimento", "CE_Lote_Saldo", "CE_Movimento_Lote", "CE_Lote"})
        ctx.execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + onde, chave);
}

// "delete_ce_lote_producao": withdraws a child lot created for a destination or a separation
// item that was given up; a lot that holds stock or moved stays. Success is the empty reply.
QString excluirLoteProducao(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const QString serie = ctx.text(QStringLiteral("serie_lote_filho")).trimmed().toUpper();
    const qint64 lote = ctx.whole(QStringLiteral("id_lote_filho"));
    if (serie.size() != 1)
        ctx.refuseValue(QStringLiteral("serie_lote_filho"));
    if (ctx.hasSession() && empresa != ctx.company())
        ctx.refuse(QStringLiteral("Lote %1 não cadastrado.").arg(textoLote(serie, lote)));
    ctx.transaction([&] {
        if (const QString impedimento = impedimentoLote(ctx, empresa, serie, lote); !impedimento.isEmpty())
            ctx.refuse(impedimento);
        retirarLote(ctx, empresa, serie, lote);
    });
    return {};
}

struct ItemSeparacao {
    qint64 status = 0, pedido = 0, itemPedido = 0, lote = 0, loteFilho = 0;
    Value entrega;
    QString serie, serieFilho;
};

ItemSeparacao lerItem(CommandContext &ctx, qint64 ordem, qint64 item)
{
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Status_OS_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, "
                       "Serie_Lote_Filho, ID_Lote_Filho FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = ? AND ID_Ordem_Separacao_Item = ?"),
        {Value(ordem), Value(item)});
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Item %1 da Ordem de Separação %2 não cadastrado.").arg(item).arg(ordem));
    const Row &l = r.rows[0];
    ItemSeparacao i;
    i.status = l[0].toInt();
    i.pedido = l[1].toInt();
    i.itemPedido = l[2].toInt();
    i.entrega = l[3];
    i.serie = l[4].toString().trimmed();
    i.lote = l[5].isNull() ? 0 : l[5].toInt();
    i.serieFilho = l[6].toString().trimmed();
    i.loteFilho = l[7].isNull() ? 0 : l[7].toInt();
    return i;
}

// "inserir_pr_ordem_separacao_item_compr": the saved item takes one length per length of its
// delivery that still has pieces to serve (ordered less served), asking for those pieces, with
// the customer's material code. Lengths the item already has stay as they are.
QString inserirComprimentosItem(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_separacao"));
    const qint64 numero = ctx.whole(QStringLiteral("id_ordem_separacao_item"));
    ctx.transaction([&] {
        const OrdemItem o = lerOrdemItem(ctx, ordem, ctx.hasSession() ? ctx.company() : empresa);
        if (o.status == OS_Concluida || o.status == OS_Cancelada)
            ctx.refuse(kStatusImpedeInclusao);
        // The delivery is the stored item's, whatever the request names.
        lerItem(ctx, ordem, numero);
        const OpenResult comprimentos = ctx.query(
            QStringLiteral("SELECT C.Comprimento_Pedido_Item, C.Qtde_Pedido_Item_Compr, C.Qtde_Atendida_Item_Compr, C.Cod_Mat_Clien_Ped_Item_Compr "
                           "FROM PR_Ordem_Separacao_Item I JOIN VD_Pedido_Item_Comprimento C ON C.ID_Pedido_Venda = I.ID_Pedido_Venda "
                           "AND C.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item AND C.Data_Entrega_Item_PV = I.Data_Entrega_Item_PV "
                           "WHERE I.ID_Ordem_Separacao = ? AND I.ID_Ordem_Separacao_Item = ? ORDER BY C.Comprimento_Pedido_Item DESC"),
            {Value(ordem), Value(numero)});
        const auto quantidade = [](const Value &v) { return v.isNull() ? Decimal() : Decimal::fromString(v.toString().trimmed()); };
        for (const Row &c : comprimentos.rows) {
            const Decimal pendente = quantidade(c[1]) - quantidade(c[2]);
            // Pieces are whole numbers kept in a decimal column.
            const qint64 pecas = pendente.round(0).toInt64();
            if (pecas <= 0)
                continue;
            const std::vector<Value> chave = {Value(ordem), Value(numero), c[0]};
            if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item_Compr WHERE ID_Ordem_Separacao = ? "
                                          "AND ID_Ordem_Separacao_Item = ? AND ID_Ordem_Separacao_Item_Compr = ?"),
                           chave))
                continue;
            ctx.insert(QStringLiteral("PR_Ordem_Separacao_Item_Compr"),
                       {QStringLiteral("ID_Ordem_Separacao"), QStringLiteral("ID_Ordem_Separacao_Item"),
                        QStringLiteral("ID_Ordem_Separacao_Item_Compr"), QStringLiteral("ID_Empresa"), QStringLiteral("Qtde_Pecas_Solicitada"),
                        QStringLiteral("Codigo_Material_Cliente")},
                       {Value(ordem), Value(numero), c[0], Value(o.empresa), Value(pecas), c[3]});
        }
    });
    return {};
}

// "excluir_pr_ordem_separacao_item_compr": the item's lengths, before the item itself is
// deleted (an open order only).
QString excluirComprimentosItem(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_separacao"));
    const qint64 numero = ctx.whole(QStringLiteral("id_ordem_separacao_item"));
    ctx.transaction([&] {
        const OrdemItem o = lerOrdemItem(ctx, ordem, ctx.hasSession() ? ctx.company() : empresa);
        if (o.status != OS_Aberta)
            ctx.refuse(kStatusImpedeExclusao);
        ctx.execute(QStringLiteral("DELETE FROM PR_Ordem_Separacao_Item_Compr WHERE ID_Ordem_Separacao = ? AND ID_Ordem_Separacao_Item = ?"),
                    {Value(ordem), Value(numero)});
    });
    return {};
}

// "cancelar_pr_ordem_separacao_item": an active item of an order handed to the warehouse is
// cancelled with the reason, by the session's user; its generated lot, when it is not the
// parent lot and never held anything, is withdrawn.
QString cancelarItemOrdemSeparacao(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_separacao"));
    const qint64 numero = ctx.whole(QStringLiteral("id_ordem_separacao_item"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const QString motivo = ctx.text(QStringLiteral("motivo_cancelamento")).trimmed();
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    ctx.transaction([&] {
        const OrdemItem o = lerOrdemItem(ctx, ordem, ctx.hasSession() ? ctx.company() : empresa);
        const ItemSeparacao i = lerItem(ctx, ordem, numero);
        if (o.status != OS_Finalizada || i.status != Item_Ativo)
            ctx.refuse(QStringLiteral("Somente itens ativos de Ordens de Separação Finalizadas podem ser cancelados!"));
        const Value agora = dateTimeValue(ctx.serverNow());
        ctx.upsert(QStringLiteral("PR_Ordem_Separacao_Item"), {QStringLiteral("ID_Ordem_Separacao"), QStringLiteral("ID_Ordem_Separacao_Item")},
                   {Value(ordem), Value(numero)},
                   {QStringLiteral("ID_Status_OS_Item"), QStringLiteral("Motivo_Cancelamento"), QStringLiteral("ID_Resp_Cancelamento"),
                    QStringLiteral("Data_Cancelamento")},
                   {Value(qint64(Item_Cancelado)), Value(motivo), Value(usuario), agora});
        const bool outroLote = !i.serieFilho.isEmpty() && i.loteFilho > 0 && (i.serieFilho != i.serie || i.loteFilho != i.lote);
        if (outroLote && impedimentoLote(ctx, o.empresa, i.serieFilho, i.loteFilho).isEmpty())
            retirarLote(ctx, o.empresa, i.serieFilho, i.loteFilho);
    });
    return {};
}

// ---- The applies of the window's providers.

struct OrdemDaLinha {
    bool existe = false;
    qint64 status = 0;
    qint64 includer = 0;
};

OrdemDaLinha ordemDaLinha(Database &db, const Value &ordem)
{
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Ordem_Separacao, ID_Resp_Inclusao, ID_Empresa FROM PR_Ordem_Separacao "
                                                 "WHERE ID_Ordem_Separacao = ?"),
                                  {}, {ordem});
    if (r.rows.empty() || r.rows[0][2].toInt() != requestSession().empresa)
        return {};
    return {true, r.rows[0][0].toInt(), r.rows[0][1].toInt()};
}

const Value *valorDaLinha(const DeltaRow &d, const char *coluna)
{
    const Value *v = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, coluna);
    return v && !v->isNull() ? v : nullptr;
}

// An item is included while its order is not concluded or cancelled (a planner's right in an
// open order), at most 42 to an order, active; planners change items of open and finalised
// orders, the warehouse separates them; only the includer deletes one, of an open order, not
// cancelled. The status and the cancellation columns are the cancellation command's.
void verificarItemOrdemSeparacao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const QStringList gravadas = writtenColumns(d);
    const auto grava = [&](const char *coluna) { return gravadas.contains(QString::fromLatin1(coluna), Qt::CaseInsensitive); };
    if (d.action != DeltaAction::Delete)
        for (const char *c : {"Motivo_Cancelamento", "ID_Resp_Cancelamento", "Data_Cancelamento"})
            if (grava(c))
                throw DatabaseError(QStringLiteral("O campo %1 do Item de Ordem de Separação é gravado somente pelo servidor.").arg(QLatin1String(c)));
    const Value *ordem = valorDaLinha(d, "ID_Ordem_Separacao");
    if (!ordem)
        return; // the apply refuses a row without its key by itself
    const OrdemDaLinha o = ordemDaLinha(db, *ordem);
    if (!o.existe)
        throw DatabaseError(QStringLiteral("Ordem de Separação %1 não cadastrada.").arg(ordem->toString()));
    if (d.action == DeltaAction::Insert) {
        if (o.status == OS_Concluida || o.status == OS_Cancelada)
            throw DatabaseError(kStatusImpedeInclusao);
        if (o.status == OS_Aberta && !sessionHoldsBehaviour(db, Planejador))
            throw DatabaseError(QStringLiteral("O usuário logado atualmente não tem permissão para incluir itens de Ordens de Separação."));
        const Value *status = columnValue(d.values, "ID_Status_OS_Item");
        if (!status || status->isNull() || status->toInt() != Item_Ativo)
            throw DatabaseError(QStringLiteral("Um novo Item de Ordem de Separação é incluído Ativo."));
        // Numbers are the client's highest + 1: one another workstation took meanwhile is refused.
        if (const Value *numero = valorDaLinha(d, "ID_Ordem_Separacao_Item");
            numero && !db.query(QStringLiteral("SELECT 1 FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = ? AND ID_Ordem_Separacao_Item = ?"),
                                {}, {*ordem, *numero})
                           .rows.empty())
            throw DatabaseError(QStringLiteral("O item %1 já foi incluído nesta Ordem de Separação por outro usuário. Inclua o item novamente.")
                                    .arg(numero->toString()));
        const OpenResult total =
            db.query(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = ?"), {}, {*ordem});
        if (!total.rows.empty() && total.rows[0][0].toInt() >= Maximo_Itens)
            throw DatabaseError(QStringLiteral("Você não pode incluir mais itens nesta O.S."));
        return;
    }
    if (d.action == DeltaAction::Delete) {
        if (o.status != OS_Aberta)
            throw DatabaseError(kStatusImpedeExclusao);
        const Value *status = valorDaLinha(d, "ID_Status_OS_Item");
        if (status && status->toInt() == Item_Cancelado)
            throw DatabaseError(QStringLiteral("Um item de Ordem de Separação cancelado não pode ser excluído!"));
        if (!sessionHoldsBehaviour(db, Planejador) || o.includer != s.entidade)
            throw DatabaseError(QStringLiteral("O usuário logado atualmente não tem permissão para excluir itens de Ordens de Separação."));
        return;
    }
    if (o.status != OS_Aberta && o.status != OS_Finalizada)
        throw DatabaseError(kStatusImpedeAlteracao);
    for (const char *c : {"ID_Status_OS_Item", "ID_Empresa", "ID_Pedido_Venda"})
        if (grava(c))
            throw DatabaseError(QStringLiteral("O campo %1 do Item de Ordem de Separação não pode ser alterado.").arg(QLatin1String(c)));
}

// The lengths follow their item's order: added and changed until it is concluded or cancelled.
void verificarComprimentoItemOrdemSeparacao(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade)
        return;
    const Value *ordem = valorDaLinha(d, "ID_Ordem_Separacao");
    if (!ordem)
        return;
    const OrdemDaLinha o = ordemDaLinha(db, *ordem);
    if (!o.existe)
        throw DatabaseError(QStringLiteral("Ordem de Separação %1 não cadastrada.").arg(ordem->toString()));
    if (o.status != OS_Aberta && o.status != OS_Finalizada)
        throw DatabaseError(kStatusImpedeAlteracao);
}

} // namespace separacao_item

void registerCommands_Ordem_Separacao_Item(ServerCore &core)
{
    core.commands().add("SPR", "inserir_pr_ordem_separacao_item_compr", separacao_item::inserirComprimentosItem);
    core.commands().add("SPR", "excluir_pr_ordem_separacao_item_compr", separacao_item::excluirComprimentosItem);
    core.commands().add("SPR", "cancelar_pr_ordem_separacao_item", separacao_item::cancelarItemOrdemSeparacao);
    core.commands().add("SCE", "delete_ce_lote_producao", separacao_item::excluirLoteProducao);
    core.addRowCheck(QStringLiteral("PR_Ordem_Separacao_Item"), separacao_item::verificarItemOrdemSeparacao);
    core.addRowCheck(QStringLiteral("PR_Ordem_Separacao_Item_Compr"), separacao_item::verificarComprimentoItemOrdemSeparacao);
}

} // namespace vx::server

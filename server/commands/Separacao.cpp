// Separation orders (PR_Ordem_Separacao): handing an order to the warehouse and back
// ("finalizar_pr_ordem_separacao"), its conclusion, which moves each separated quantity from
// the parent lot into the generated lot in the ready-material warehouse and creates the
// expedition orders ("concluir_pr_ordem_separacao"), and the reversal of a conclusion
// ("estornar_pr_ordem_separacao"); and the rule every apply of an order header obeys. The
// production grouping's commands create a delivery's separation order and write a balance off
// the programme.

#include "server/commands/Commands.h"
#include "server/commands/Nota_Fiscal.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace separacao {

// The commands move an order from 1 to 2 and back (finalizar), from 2 to 3 (concluir) and from 3
// to 4 (estornar); each checks the stored status first.
constexpr int Status_Aberta = 1;
constexpr int Status_Finalizada = 2;
constexpr int Status_Concluida = 3;
constexpr int Status_Cancelada = 4;
// Items in another status are neither moved nor counted by the commands here.
constexpr int Item_Ativo = 1;
// The generated lots are entered in this warehouse at the conclusion, and the reversal takes them
// out of it again.
constexpr int Almoxarifado_Material_Pronto = 6;
// Expedition statuses: 1 ready, 2 expedited, 3 cancelled, 4 waiting for the credit release.
constexpr int Expedicao_Pronta = 1;
constexpr int Expedicao_Expedida = 2;
constexpr int Expedicao_Cancelada = 3;
constexpr int Expedicao_Aguardando_Credito = 4;
// The stock movement document type of a separation order (the movement window opens the order).
constexpr int Documento_Ordem_Separacao = 4;
// Behaviours: 23 plans orders, 24 concludes them, 50 reverses a conclusion.
constexpr int Pode_Incluir_Alterar_Excluir = 23;
constexpr int Pode_Concluir = 24;

const QString kStatusNaoFinaliza = QStringLiteral("O.S. em status que impede a finalização!");
const QString kSemItens = QStringLiteral("Esta Ordem de Separação não tem Itens.\rNão pode ser Finalizada.");

Decimal decimalSeparacao(const Value &v)
{
    // Converted through text, not through a double, so the decimals stay exact in sums and in
    // comparisons with zero. Null counts as zero.
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString().trimmed());
}

Value valorSeparacao(const Decimal &d)
{
    return Value(d.normalized().toString());
}

QString loteTexto(const QString &serie, qint64 lote)
{
    // The lot as the messages show it: series "A" and lot 42 give "A000042"; a number longer than
    // six digits is not cut.
    return serie.trimmed() + QString::number(lote).rightJustified(6, QLatin1Char('0'));
}

// What the commands need of the order's header: its company, status, the user who included it and
// its sales order.
struct Ordem {
    qint64 id = 0, empresa = 0, status = 0, includer = 0, pedido = 0;
};

// The order, locked for the rest of the transaction; refuses when it does not exist in the company.
Ordem lerOrdem(CommandContext &ctx, qint64 id, qint64 empresa)
{
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Empresa, ID_Status_Ordem_Separacao, ID_Resp_Inclusao, ID_Pedido_Venda "
                                                         "FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = ?"),
                                          {Value(id)});
    // A company of 0 skips the company test. An order of another company gets the same answer as
    // one that does not exist, so the message does not tell them apart.
    if (r.rows.empty() || (empresa > 0 && r.rows[0][0].toInt() != empresa))
        ctx.refuse(QStringLiteral("Ordem de Separação %1 não cadastrada.").arg(id));
    return {id, r.rows[0][0].toInt(), r.rows[0][1].toInt(), r.rows[0][2].toInt(), r.rows[0][3].toInt()};
}

// An item joins two lot positions: the parent lot with its warehouse, and the generated lot
// (serieFilho, loteFilho). An empty series or a lot of 0 means that none was generated. The
// delivery date, pieces and bundles stay as read, so that a null passes on as a null.
struct Item {
    qint64 numero = 0, pedido = 0, itemPedido = 0, lote = 0, almoxarifado = 0, terceiro = 0, loteFilho = 0;
    Value entrega, pecas, fardos;
    QString serie, serieFilho;
    Decimal separada, bruta;
};

std::vector<Item> itensAtivos(CommandContext &ctx, qint64 ordem)
{
    // The order by item number fixes the sequence in which the conclusion and the reversal touch
    // the balances.
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT ID_Ordem_Separacao_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, "
                       "ID_Almoxarifado, ID_Terceiro, Quantidade_Separada, Quantidade_Bruta_Separada, Qtde_Pecas_Separada, "
                       "Qtde_Fardos_Separada, Serie_Lote_Filho, ID_Lote_Filho FROM PR_Ordem_Separacao_Item "
                       "WHERE ID_Ordem_Separacao = ? AND ID_Status_OS_Item = ? ORDER BY ID_Ordem_Separacao_Item"),
        {Value(ordem), Value(qint64(Item_Ativo))});
    std::vector<Item> itens;
    for (const Row &l : r.rows) {
        Item i;
        i.numero = l[0].toInt();
        i.pedido = l[1].toInt();
        i.itemPedido = l[2].toInt();
        i.entrega = l[3];
        i.serie = l[4].toString().trimmed();
        i.lote = l[5].toInt();
        i.almoxarifado = l[6].toInt();
        i.terceiro = l[7].toInt();
        i.separada = decimalSeparacao(l[8]);
        // Without a gross quantity the net separated one stands in for it, so the expedition order
        // still gets a gross figure.
        i.bruta = l[9].isNull() ? i.separada : decimalSeparacao(l[9]);
        i.pecas = l[10];
        i.fardos = l[11];
        i.serieFilho = l[12].toString().trimmed();
        i.loteFilho = l[13].isNull() ? 0 : l[13].toInt();
        itens.push_back(i);
    }
    return itens;
}

// Its five marks expect company, series, lot, warehouse and holder in this order, as somarSaldo
// builds its key.
const QString kOndeSaldo = QStringLiteral(" WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?");

// Adds the quantity (negative: takes it) to a lot balance, creating the balance row when it
// has none; refuses with semSaldo when a take would leave it below zero.
void somarSaldo(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote, qint64 almoxarifado, qint64 terceiro,
                const Decimal &quantidade, const QString &semSaldo)
{
    const std::vector<Value> chave = {Value(empresa), Value(serie), Value(lote), Value(almoxarifado), Value(terceiro)};
    // The balance is locked as it is read, so the new value is still right when it is written; two
    // commands on the same lot cannot both start from the old one.
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo") + kOndeSaldo, chave);
    const Decimal atual = r.rows.empty() ? Decimal() : decimalSeparacao(r.rows[0][0]);
    // A missing row counts as 0, so a take from it is refused. With a balance of 5, taking 5
    // leaves the row at 0, while taking 5.001 is refused.
    const Decimal novo = atual + quantidade;
    if (novo < Decimal())
        ctx.refuse(semSaldo);
    if (r.rows.empty()) {
        ctx.insert(QStringLiteral("CE_Lote_Saldo"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                    QStringLiteral("ID_Terceiro"), QStringLiteral("Saldo_Atual_Lote")},
                   {Value(empresa), Value(serie), Value(lote), Value(almoxarifado), Value(terceiro), valorSeparacao(novo)});
        return;
    }
    // The new balance comes first because its mark stands before those of the WHERE part.
    std::vector<Value> args = {valorSeparacao(novo)};
    args.insert(args.end(), chave.begin(), chave.end());
    ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = ?") + kOndeSaldo, args);
}

void movimento(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote, qint64 almoxarifado, qint64 terceiro,
               qint64 ordem, const Decimal &quantidade, const Value &agora)
{
    // Records the movement and leaves the balance alone, so each call goes with a somarSaldo of
    // the same quantity. The sign tells the direction: negative for what leaves the position.
    ctx.insert(QStringLiteral("CE_Movimento_Lote"),
               {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Data_Movto_Lote"),
                QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Tipo_Documento"),
                QStringLiteral("Num_Doc_Movto_Lote"), QStringLiteral("Qtde_Movto_Lote")},
               {Value(empresa), Value(serie), Value(lote), agora, Value(almoxarifado), Value(terceiro),
                Value(qint64(Documento_Ordem_Separacao)), Value(ordem), valorSeparacao(quantidade)});
}

// Moves the delivery's reservation from one lot position to another: the quantity becomes
// the separated one; a reservation already at the destination grows by it. With confirmar,
// the reservation is confirmed by the user at that time; otherwise it is unconfirmed again.
void moverReserva(CommandContext &ctx, qint64 empresa, const Item &i, const QString &serieDe, qint64 loteDe, qint64 almoxDe,
                  const QString &seriePara, qint64 lotePara, qint64 almoxPara, bool confirmar, qint64 usuario, const Value &agora)
{
    // The eight marks name the delivery (company, order, item, date) and the lot position that
    // holds its reservation.
    const QString onde = QStringLiteral(" WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? "
                                        "AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?");
    // The holder comes from the item for both positions: the material changes lot and warehouse,
    // not owner.
    const auto chave = [&](const QString &serie, qint64 lote, qint64 almox) {
        return std::vector<Value>{Value(empresa), Value(i.pedido), Value(i.itemPedido), i.entrega,
                                  Value(serie),   Value(lote),     Value(almox),        Value(i.terceiro)};
    };
    const std::vector<Value> de = chave(serieDe, loteDe, almoxDe), para = chave(seriePara, lotePara, almoxPara);
    const Value confirmada = Value(confirmar ? QStringLiteral("S") : QStringLiteral("N"));
    // An unconfirmed reservation carries neither date nor user, so both are set to null, which
    // clears what an earlier confirmation left at the destination.
    const Value quando = confirmar ? agora : Value();
    const Value quem = confirmar ? Value(usuario) : Value();
    // The source goes as a whole, whatever quantity it had: a reservation of 10 with 8 separated
    // leaves 8 at the destination, or 11 when 3 were already there. It is deleted before the
    // destination is read, so that if both were the same position the old row would not be added
    // to itself. A source that does not exist is no error.
    ctx.execute(QStringLiteral("DELETE FROM VD_Pedido_Item_Entrega_Reserva") + onde, de);
    const OpenResult existente = ctx.queryLocking(QStringLiteral("SELECT Quantidade_Reservada_PV FROM VD_Pedido_Item_Entrega_Reserva") + onde, para);
    if (!existente.rows.empty()) {
        std::vector<Value> args = {valorSeparacao(decimalSeparacao(existente.rows[0][0]) + i.separada), confirmada, quando, quem};
        args.insert(args.end(), para.begin(), para.end());
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega_Reserva SET Quantidade_Reservada_PV = ?, Reserva_Ativa = 'S', "
                                   "Reserva_Confirm = ?, Data_Conf_Reserva = ?, ID_Resp_Conf_Reserva = ?")
                        + onde,
                    args);
        return;
    }
    std::vector<Value> valores = para;
    // Follows the insert's column list: the eight key values, then quantity, active, confirmed,
    // when and by whom.
    valores.insert(valores.end(), {valorSeparacao(i.separada), Value(QStringLiteral("S")), confirmada, quando, quem});
    ctx.insert(QStringLiteral("VD_Pedido_Item_Entrega_Reserva"),
               {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Pedido_Venda"), QStringLiteral("ID_Pedido_Venda_Item"),
                QStringLiteral("Data_Entrega_Item_PV"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"),
                QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("Quantidade_Reservada_PV"),
                QStringLiteral("Reserva_Ativa"), QStringLiteral("Reserva_Confirm"), QStringLiteral("Data_Conf_Reserva"),
                QStringLiteral("ID_Resp_Conf_Reserva")},
               valores);
}

// "finalizar_pr_ordem_separacao": "2" hands an open order with active items to the warehouse
// (its includer, with behaviour 23); "1" takes a finalised order back to open (an item was
// added to it).
QString finalizarOrdemSeparacao(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_ordem_separacao"));
    const qint64 status = ctx.whole(QStringLiteral("id_status_ordem_separacao"));
    // This command sets no other status; concluded and cancelled are reached through commands of
    // their own, which also move the stock.
    if (status != Status_Aberta && status != Status_Finalizada)
        ctx.refuseValue(QStringLiteral("id_status_ordem_separacao"));
    ctx.transaction([&] {
        // Without a session the company passed is 0, so an internal call may handle an order of
        // any company.
        const Ordem o = lerOrdem(ctx, id, ctx.hasSession() ? ctx.company() : 0);
        if (status == Status_Finalizada) {
            // Just the way to "finalised" asks for the includer and the behaviour; the return to
            // open has no such test. A call without a session is exempt.
            if (ctx.hasSession() && (!ctx.holds(Pode_Incluir_Alterar_Excluir) || o.includer != ctx.user()))
                ctx.refuse(QStringLiteral("Somente o responsável pela inclusão da Ordem de Separação pode finalizá-la."));
            if (o.status != Status_Aberta)
                ctx.refuse(kStatusNaoFinaliza);
            // Only active items count: an order whose items all have another status is refused
            // like an empty one.
            if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = ? AND ID_Status_OS_Item = ?"),
                            {Value(id), Value(qint64(Item_Ativo))}))
                ctx.refuse(kSemItens);
        } else if (o.status != Status_Finalizada) {
            ctx.refuse(QStringLiteral("O.S. em status que impede o retorno para Não Finalizada!"));
        }
        // Written after the checks, while lerOrdem's lock still holds the order, so the status
        // tested is the one being replaced.
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = ? WHERE ID_Ordem_Separacao = ?"),
                    {Value(status), Value(id)});
    });
    return ctx.acknowledged();
}

// "concluir_pr_ordem_separacao": every active item's separated quantity leaves its parent lot
// balance for the generated lot in warehouse 6 (same owner), with its reservation, confirmed;
// each item gets an expedition order. A refusal answers "mensagem_de_rejeicao"; success is
// the empty reply.
QString concluirOrdemSeparacao(CommandContext &ctx)
{
    // The catch stands outside the transaction, so a refusal leaves it as an exception before it
    // becomes an answer. Caught inside, the transaction would end normally with the earlier items
    // already moved.
    try {
        const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
        const qint64 id = ctx.whole(QStringLiteral("id_ordem_separacao"));
        const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_conclusao"));
        ctx.transaction([&] {
            // The lock makes a second conclusion of the same order wait; it then finds status 3
            // and is refused, so the stock is not moved twice.
            const Ordem o = lerOrdem(ctx, id, empresa);
            if (o.status != Status_Finalizada)
                ctx.refuse(QStringLiteral("O.S. em status que impede a Conclusão!"));
            const std::vector<Item> itens = itensAtivos(ctx, id);
            if (itens.empty())
                ctx.refuse(QStringLiteral("Esta Ordem de Separação não tem Itens."));
            // One moment for the whole conclusion: movements, confirmed reservations, expedition
            // orders and the header carry the same time.
            const Value agora = dateTimeValue(ctx.serverNow());
            const Value proprio = ctx.scalar(QStringLiteral("SELECT ID_Terceiro_Empresa_Atual FROM PG_Empresa WHERE ID_Empresa = ?"), {Value(empresa)});
            const Value liberado = ctx.scalar(QStringLiteral("SELECT Liberado_para_Expedicao FROM VD_Pedido WHERE ID_Pedido_Venda = ?"), {Value(o.pedido)});
            // Anything but "S", a null or a missing sales order included, leaves the expedition
            // orders waiting for credit (4); "S" makes them ready (1). All items share this
            // status, as it comes from the header's sales order.
            const qint64 statusExpedicao =
                liberado.toString().trimmed() == QLatin1String("S") ? Expedicao_Pronta : Expedicao_Aguardando_Credito;
            for (const Item &i : itens) {
                const QString lote = loteTexto(i.serie, i.lote);
                // Checked before the stock is touched: a zero would create an empty expedition
                // order, and a negative quantity would turn the movement round, adding to the
                // parent lot.
                if (i.separada <= Decimal())
                    ctx.refuse(QStringLiteral("Não foram registradas corretamente as Quantidades Separadas nos itens da Ordem de Separação.\r"
                                              "Insira as Quantidades Separadas antes de concluir."));
                // Without a generated lot there is no position to receive the quantity.
                if (i.serieFilho.isEmpty() || i.loteFilho <= 0)
                    ctx.refuse(QStringLiteral("O item %1 da Ordem de Separação não tem o Lote Gerado.").arg(i.numero));
                // Taken in item order, so two items of one lot together must fit its balance.
                somarSaldo(ctx, empresa, i.serie, i.lote, i.almoxarifado, i.terceiro, i.separada.negate(),
                           QStringLiteral("O saldo do Lote %1 não cobre a Quantidade Separada do item %2.").arg(lote).arg(i.numero));
                // Entered after the take from the parent lot, which may still refuse. This call
                // creates the balance row when the generated lot is not yet in warehouse 6.
                somarSaldo(ctx, empresa, i.serieFilho, i.loteFilho, Almoxarifado_Material_Pronto, i.terceiro, i.separada, QString());
                // The two movements mirror each other: an item of 2.5 records -2.5 at the parent
                // lot and 2.5 at the generated one, so their sum stays zero.
                movimento(ctx, empresa, i.serie, i.lote, i.almoxarifado, i.terceiro, id, i.separada.negate(), agora);
                movimento(ctx, empresa, i.serieFilho, i.loteFilho, Almoxarifado_Material_Pronto, i.terceiro, id, i.separada, agora);
                // The reservation follows the material and is confirmed in the name of the user
                // who concludes.
                moverReserva(ctx, empresa, i, i.serie, i.lote, i.almoxarifado, i.serieFilho, i.loteFilho, Almoxarifado_Material_Pronto, true,
                             usuario, agora);
                // Records on the item where its generated lot now lies; the holder is the
                // parent's.
                ctx.execute(QStringLiteral("UPDATE PR_Ordem_Separacao_Item SET ID_Almoxarifado_Filho = ?, ID_Terceiro_Filho = ? "
                                           "WHERE ID_Ordem_Separacao = ? AND ID_Ordem_Separacao_Item = ?"),
                            {Value(qint64(Almoxarifado_Material_Pronto)), Value(i.terceiro), Value(id), Value(i.numero)});

                const Value dono = ctx.scalar(QStringLiteral("SELECT Proprietario_Lote FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                                              {Value(empresa), Value(i.serie), Value(i.lote)});
                // A parent lot without a registered owner counts as the company's. When the
                // company's own third party is unknown, no lot counts as its own.
                const bool loteProprio = !proprio.isNull() && (dono.isNull() || dono.toInt() == proprio.toInt());
                // May come back null, when the delivery has no such date; the null is then stored
                // in the expedition order.
                const Value paraEntrega = ctx.scalar(QStringLiteral("SELECT Data_Para_Entrega FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = ? "
                                                                    "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                                                     {Value(i.pedido), Value(i.itemPedido), i.entrega});
                // The company's own material takes the operation found for "101", other material
                // the one for "124". A result of 0 or less is stored as null instead of as an id.
                const qint64 saida = operacaoCfop(ctx, empresa, loteProprio ? "101" : "124");
                // One expedition order per item. It names the generated lot in warehouse 6, not
                // the parent, because that is where the quantity lies from now on. The order and
                // item numbers at the end are the link by which the reversal finds it again.
                ctx.insert(QStringLiteral("PR_Expedicao"),
                           {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Pedido_Venda"), QStringLiteral("ID_Pedido_Venda_Item"),
                            QStringLiteral("Data_Entrega_Item_PV"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"),
                            QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Status_Expedicao"),
                            QStringLiteral("Data_Inclusao"), QStringLiteral("ID_Resp_Inclusao"), QStringLiteral("Data_para_Entrega"),
                            QStringLiteral("Quantidade_Liberada"), QStringLiteral("Quantidade_Bruta_Liberada"), QStringLiteral("Qtde_Pecas_Liberada"),
                            QStringLiteral("Qtde_Fardos_Liberada"), QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Ordem_de_Expedicao_Emitida"),
                            QStringLiteral("ID_Ordem_Separacao"), QStringLiteral("ID_Ordem_Separacao_Item")},
                           {Value(empresa), Value(i.pedido), Value(i.itemPedido), i.entrega, Value(i.serieFilho), Value(i.loteFilho),
                            Value(qint64(Almoxarifado_Material_Pronto)), Value(i.terceiro), Value(statusExpedicao), agora, Value(usuario),
                            paraEntrega, valorSeparacao(i.separada), valorSeparacao(i.bruta), i.pecas, i.fardos,
                            saida > 0 ? Value(saida) : Value(), Value(QStringLiteral("N")), Value(id),
                            Value(i.numero)});
            }
            // Set after the loop, so the header becomes concluded only when every item has gone
            // through.
            ctx.execute(QStringLiteral("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = ?, Data_Conclusao_OS = ?, ID_Resp_Conclusao = ? "
                                       "WHERE ID_Ordem_Separacao = ?"),
                        {Value(qint64(Status_Concluida)), agora, Value(usuario), Value(id)});
        });
    } catch (const CommandRefusal &recusa) {
        // The refusal's text is the whole answer; nothing but the command's own refusals is caught
        // here, so other errors pass on to the caller.
        return ctx.reply().add(QStringLiteral("mensagem_de_rejeicao"), recusa.message());
    }
    return QString();
}

// "estornar_pr_ordem_separacao": undoes a conclusion whose expedition orders have not left
// (none expedited, none in a live loading): the separated quantities go back to the parent
// lots with their reservations (unconfirmed), the expedition orders are cancelled with the
// reason, and the order is cancelled (status 4). Success is the empty reply.
QString estornarOrdemSeparacao(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 id = ctx.whole(QStringLiteral("id_ordem_separacao"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const QString motivo = ctx.text(QStringLiteral("motivo_cancelamento")).trimmed();
    // Asked before the transaction starts, so that no order is locked for a request without a
    // reason. Refusals here are not turned into "mensagem_de_rejeicao", as the conclusion does,
    // but leave the command as they are.
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    ctx.transaction([&] {
        const Ordem o = lerOrdem(ctx, id, empresa);
        // Just a concluded order has moved stock to give back; an order already reversed has
        // status 4 and stops here, so its quantities do not return twice.
        if (o.status != Status_Concluida)
            ctx.refuse(QStringLiteral("Somente Ordens de Separação Concluídas podem ser Canceladas!"));
        // Once one expedition order has left, the whole reversal is refused: it does not undo the
        // remaining items alone.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Expedicao WHERE ID_Ordem_Separacao = ? AND ID_Status_Expedicao = ?"),
                       {Value(id), Value(qint64(Expedicao_Expedida))}))
            ctx.refuse(QStringLiteral("Existe Ordem de Expedição desta O.S. já Expedida. A O.S. não pode ser Cancelada!"));
        // A loading holds the expedition order unless the loading's item has status 2 or the
        // loading itself has 4 or 5. A null status is read as 0 and so still holds it.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Expedicao X, FA_Carregamento_Item CI, FA_Carregamento C "
                                      "WHERE X.ID_Ordem_Separacao = ? AND CI.ID_Expedicao = X.ID_Expedicao "
                                      "AND COALESCE(CI.ID_Status_Carregamento_Item, 0) <> 2 AND C.ID_Carregamento = CI.ID_Carregamento "
                                      "AND COALESCE(C.ID_Status_Carregamento, 0) NOT IN (4, 5)"),
                       {Value(id)}))
            ctx.refuse(QStringLiteral("Existe Ordem de Expedição desta O.S. em um Carregamento. A O.S. não pode ser Cancelada!"));
        const Value agora = dateTimeValue(ctx.serverNow());
        for (const Item &i : itensAtivos(ctx, id)) {
            // Such an item would have stopped the conclusion, so there is nothing to bring back
            // for it; it is passed over and the others go on.
            if (i.separada <= Decimal() || i.serieFilho.isEmpty() || i.loteFilho <= 0)
                continue;
            // The generated lot gives first and may refuse: if 10 were separated and 7 are left in
            // warehouse 6, the reversal stops before the parent lot receives anything.
            somarSaldo(ctx, empresa, i.serieFilho, i.loteFilho, Almoxarifado_Material_Pronto, i.terceiro, i.separada.negate(),
                       QStringLiteral("O Lote %1 não tem mais a Quantidade Separada no Almoxarifado de Material Pronto.")
                           .arg(loteTexto(i.serieFilho, i.loteFilho)));
            somarSaldo(ctx, empresa, i.serie, i.lote, i.almoxarifado, i.terceiro, i.separada, QString());
            // The reversal adds opposite movements and keeps those of the conclusion, so the
            // history shows both and the quantities add up to zero at each position.
            movimento(ctx, empresa, i.serieFilho, i.loteFilho, Almoxarifado_Material_Pronto, i.terceiro, id, i.separada.negate(), agora);
            movimento(ctx, empresa, i.serie, i.lote, i.almoxarifado, i.terceiro, id, i.separada, agora);
            // The positions are swapped against the conclusion. With confirmar false the user and
            // the time are not stored; the reservation returns with the separated quantity, not
            // with the one it had before the conclusion.
            moverReserva(ctx, empresa, i, i.serieFilho, i.loteFilho, Almoxarifado_Material_Pronto, i.serie, i.lote, i.almoxarifado, false,
                         usuario, agora);
        }
        // The status test leaves an expedition order that was already cancelled as it is, with its
        // own date, user and reason.
        ctx.execute(QStringLiteral("UPDATE PR_Expedicao SET ID_Status_Expedicao = ?, Data_Cancelamento = ?, ID_Resp_Cancelamento = ?, "
                                   "Motivo_Cancelamento = ? WHERE ID_Ordem_Separacao = ? AND ID_Status_Expedicao <> ?"),
                    {Value(qint64(Expedicao_Cancelada)), agora, Value(usuario), Value(motivo), Value(id), Value(qint64(Expedicao_Cancelada))});
        // The order ends as cancelled, not as open again: the material needs a new order to be
        // separated once more.
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = ?, Motivo_Cancelamento = ?, "
                                   "ID_Resp_Cancelamento = ?, Data_Cancelamento = ? WHERE ID_Ordem_Separacao = ?"),
                    {Value(qint64(Status_Cancelada)), Value(motivo), Value(usuario), agora, Value(id)});
    });
    return QString();
}

// "retornar_itens_pv_ordem_separacao": the sales order's active items with their open
// deliveries (status 1) that still need material: ordered less served less the active,
// confirmed reservations. Items without such a delivery are left out; nothing at all is the
// empty reply. Dates and quantities in the workstation's forms, as the picker reads them.
QString retornarItensPedidoOrdemSeparacao(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("VD_Pedido"));
    const qint64 pedido = ctx.whole(QStringLiteral("id_pedido"));
    // One row per open delivery of an active item, ordered so that the deliveries of an item come
    // together; the loop below depends on that to write each item once.
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT I.ID_Pedido_Venda_Item, I.Descricao_Material_PV, E.Data_Entrega_Item_PV, E.Quantidade_Pedida_Item_PV, "
                       "E.Quantidade_Atendida_Item_PV, "
                       "(SELECT SUM(R.Quantidade_Reservada_PV) FROM VD_Pedido_Item_Entrega_Reserva R WHERE R.ID_Empresa = P.ID_Empresa "
                       "AND R.ID_Pedido_Venda = E.ID_Pedido_Venda AND R.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item "
                       "AND R.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV AND R.Reserva_Ativa = 'S' AND R.Reserva_Confirm = 'S') "
                       "FROM VD_Pedido P "
                       "JOIN VD_Pedido_Item I ON I.ID_Pedido_Venda = P.ID_Pedido_Venda "
                       "JOIN VD_Pedido_Item_Entrega E ON E.ID_Pedido_Venda = I.ID_Pedido_Venda AND E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item "
                       "WHERE P.ID_Empresa = ? AND P.ID_Pedido_Venda = ? AND I.ID_Status_Pedido_Item = 1 AND E.ID_Status_PV_Item_Entrega = 1 "
                       "ORDER BY I.ID_Pedido_Venda_Item, E.Data_Entrega_Item_PV"),
        {Value(empresa), Value(pedido)});
    // The workstation's form of a quantity: three decimals are asked for and the point becomes a
    // comma.
    const auto texto = [](const Decimal &d) { return d.toString(3).replace(QLatin1Char('.'), QLatin1Char(',')); };
    Reply reply = ctx.reply();
    // The number of the item whose element is open; 0 while there is none.
    qint64 aberto = 0;
    bool algum = false;
    for (const Row &l : r.rows) {
        // With 10 ordered, 4 served and 3 in confirmed reservations, 3 are pending. An unconfirmed
        // reservation is not deducted, and a null sum counts as zero.
        const Decimal pendente = decimalSeparacao(l[3]) - decimalSeparacao(l[4]) - decimalSeparacao(l[5]);
        // Tested before the item is opened, so an item whose deliveries are all covered gets no
        // element.
        if (pendente <= Decimal())
            continue;
        // The item's element opens at its first pending delivery, after the one before it is
        // closed.
        if (aberto != l[0].toInt()) {
            if (aberto != 0)
                reply.close();
            aberto = l[0].toInt();
            reply.open(QStringLiteral("item"));
            // The description shows the number with at least two digits, as in "05 - " followed by
            // the material.
            reply.add(QStringLiteral("id_pedido_venda_item"), aberto);
            reply.add(QStringLiteral("descr_pedido_venda_item"),
                      QString::number(aberto).rightJustified(2, QLatin1Char('0')) + QStringLiteral(" - ") + l[1].toString().trimmed());
        }
        const QString data =
            QDate::fromString(l[2].toString().left(10), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy"));
        reply.open(QStringLiteral("entrega"));
        reply.add(QStringLiteral("data_entrega"), data);
        reply.add(QStringLiteral("qtde_pendente_pv_item_entrega"), texto(pendente));
        reply.add(QStringLiteral("descricao_entrega"), data + QStringLiteral(" - Pendente: ") + texto(pendente));
        reply.close();
        algum = true;
    }
    if (!algum)
        return QString();
    // The loop closes an item only when the next one starts, so the last is still open here.
    reply.close();
    return reply;
}

// An order header is included open, in the name of the session's user, and only its includer
// changes or deletes it; statuses and the conclusion and reversal columns are the commands'.
void verificarOrdemSeparacao(Database &db, const DeltaRow &d)
{
    // Refuses by throwing and accepts by returning. It looks at the incoming row and at the stored
    // header, because the client's copy of the status may be out of date.
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const QStringList gravadas = writtenColumns(d);
    // Column names are compared without regard to case, so a different spelling does not pass a
    // protected column.
    const auto grava = [&](const char *coluna) { return gravadas.contains(QString::fromLatin1(coluna), Qt::CaseInsensitive); };
    // The commands write these columns with their own statements; an insert or update that carries
    // one of them is refused. A delete writes none.
    const char *const doServidor[] = {"Data_Conclusao_OS", "ID_Resp_Conclusao", "Motivo_Cancelamento", "ID_Resp_Cancelamento",
                                      "Data_Cancelamento"};
    for (const char *c : doServidor)
        if (d.action != DeltaAction::Delete && grava(c))
            throw DatabaseError(QStringLiteral("O campo %1 da Ordem de Separação é gravado somente pelo servidor.").arg(QLatin1String(c)));
    if (d.action == DeltaAction::Insert) {
        const Value *resp = columnValue(d.values, "ID_Resp_Inclusao");
        const Value *status = columnValue(d.values, "ID_Status_Ordem_Separacao");
        // The includer must be sent and must be the session's user. This matters later: the
        // includer alone may finalise, change or delete the order.
        if (!resp || resp->isNull() || resp->toInt() != s.entidade)
            throw DatabaseError(QStringLiteral("A Ordem de Separação é incluída em nome do próprio usuário."));
        // The status must be sent as 1: a missing one is refused too, as an order that started
        // finalised would skip the test for active items.
        if (!status || status->isNull() || status->toInt() != Status_Aberta)
            throw DatabaseError(QStringLiteral("Uma nova Ordem de Separação é incluída Não Finalizada."));
        return;
    }
    // The key comes from the row's original values, which identify the stored order even if the
    // change carries other ones.
    const Value *id = columnValue(d.original, "ID_Ordem_Separacao");
    if (!id || id->isNull())
        return; // the apply refuses a row without its key by itself
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Ordem_Separacao, ID_Resp_Inclusao, ID_Pedido_Venda FROM PR_Ordem_Separacao "
                                                     "WHERE ID_Ordem_Separacao = ?"),
                                      {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const int status = atual.rows[0][0].toInt();
    // Items of any status count here, unlike in the commands, which look at the active ones: a
    // single item of another status is enough to keep the header.
    const bool itens = !db.query(QStringLiteral("SELECT 1 FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = ?"), {}, {*id}).rows.empty();
    // Comes before the status tests, so another user gets the refusal about permission whatever
    // the state of the order.
    if (atual.rows[0][1].toInt() != s.entidade)
        throw DatabaseError(d.action == DeltaAction::Delete
                                ? QStringLiteral("O usuário logado atualmente não tem permissão para excluir Ordens de Separação.")
                                : QStringLiteral("O usuário logado atualmente não tem permissão para alterar Ordens de Separação."));
    if (d.action == DeltaAction::Delete) {
        // An order that was concluded or cancelled has stock movements that name it by number, so
        // its header must remain. Open and finalised ones may go once they have no items.
        if (status == Status_Concluida || status == Status_Cancelada)
            throw DatabaseError(QStringLiteral("Ordens de Separação Concluídas ou Canceladas não podem ser excluídas!"));
        if (itens)
            throw DatabaseError(QStringLiteral("Antes de excluir uma Ordem de Separação é necessário excluir todos os seus Itens."));
        return;
    }
    // A concluded header takes no change at all, not even in a column that is otherwise free.
    if (status == Status_Concluida)
        throw DatabaseError(QStringLiteral("O usuário logado atualmente não tem permissão para alterar Ordens de Separação."));
    // Changing the status here would go round the commands' checks and stock movements; the
    // includer, the company and the inclusion date stay as they were at the insert.
    for (const char *c : {"ID_Status_Ordem_Separacao", "ID_Resp_Inclusao", "ID_Empresa", "Data_Inclusao_OS"})
        if (grava(c))
            throw DatabaseError(QStringLiteral("O campo %1 da Ordem de Separação não pode ser alterado.").arg(QLatin1String(c)));
    // Each item carries its own sales order number, so the header's may change only while the
    // order is open and has no items; afterwards the two could disagree.
    if (grava("ID_Pedido_Venda") && (itens || status != Status_Aberta))
        throw DatabaseError(QStringLiteral("O Pedido de Venda de uma Ordem de Separação com itens não pode ser alterado."));
}


// ---- The production grouping's commands ----

// The parts of a delivery's programme balance: ordered, served, planned into live production
// destinations, requested by active items of open separation orders, covered by active
// confirmed reservations and eliminated; each missing value counts 0.
const QString kSaldoProgramacao = QStringLiteral(
    "SELECT E.Quantidade_Pedida_Item_PV, E.Quantidade_Atendida_Item_PV, "
    "(SELECT SUM(D.Qtde_OP_Proc_Item_Destino) FROM PR_Ordem_Producao_Proc_Item_Destino D "
    "JOIN PR_Ordem_Producao_Processo PP ON PP.ID_Ordem_Producao = D.ID_Ordem_Producao AND PP.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo "
    "WHERE D.ID_Pedido_Venda = E.ID_Pedido_Venda AND D.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item "
    "AND D.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV AND D.ID_Resp_Cancelamento IS NULL "
    "AND COALESCE(PP.ID_Status_Processo, 0) NOT IN (3, 4)), "
    "(SELECT SUM(S.Quantidade_Solicitada) FROM PR_Ordem_Separacao_Item S "
    "JOIN PR_Ordem_Separacao O ON O.ID_Ordem_Separacao = S.ID_Ordem_Separacao "
    "WHERE S.ID_Pedido_Venda = E.ID_Pedido_Venda AND S.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item "
    "AND S.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV AND S.ID_Status_OS_Item = 1 "
    "AND COALESCE(O.ID_Status_Ordem_Separacao, 0) NOT IN (3, 4)), "
    "(SELECT SUM(R.Quantidade_Reservada_PV) FROM VD_Pedido_Item_Entrega_Reserva R "
    "WHERE R.ID_Pedido_Venda = E.ID_Pedido_Venda AND R.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item "
    "AND R.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV AND R.Reserva_Ativa = 'S' AND R.Reserva_Confirm = 'S'), "
    "E.Qtde_Eliminada_da_Programacao, P.ID_Empresa, COALESCE(E.ID_Status_PV_Item_Entrega, 0), "
    "COALESCE(I.ID_Status_Pedido_Item, 0), COALESCE(P.ID_Status_Pedido_Venda, 0) "
    "FROM VD_Pedido_Item_Entrega E "
    "JOIN VD_Pedido_Item I ON I.ID_Pedido_Venda = E.ID_Pedido_Venda AND I.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item "
    "JOIN VD_Pedido P ON P.ID_Pedido_Venda = E.ID_Pedido_Venda "
    "WHERE E.ID_Pedido_Venda = ? AND E.ID_Pedido_Venda_Item = ? AND E.Data_Entrega_Item_PV = ?");

// "inserir_pr_ordem_separacao": the open separation order (status 1) of the company for the
// sales order: the one it already has, or a new one included by the user now. A customer
// blocked for production gets none.
QString inserirOrdemSeparacao(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole(QStringLiteral("id_pedido_venda"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_inclusao"));
    // With a session its company is used, whatever the request says; "id_empresa" is read only in
    // a call without one.
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.whole(QStringLiteral("id_empresa"));
    qint64 ordem = 0;
    ctx.transaction([&] {
        // Also proves that the sales order belongs to the company. A customer that is missing, or
        // whose mark is null, counts as not blocked.
        const OpenResult capa = ctx.query(QStringLiteral("SELECT COALESCE(T.Bloqueado_Producao, 'N') FROM VD_Pedido P "
                                                         "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = P.ID_Terceiro "
                                                         "WHERE P.ID_Pedido_Venda = ? AND P.ID_Empresa = ?"),
                                          {Value(pedido), Value(empresa)});
        if (capa.rows.empty())
            ctx.refuse(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido));
        if (capa.rows[0][0].toString().trimmed().toUpper() == QLatin1String("S"))
            ctx.refuse(QStringLiteral("Cliente bloqueado para produção! Não é permitida a inclusão de Ordem de Separação."));
        // Only an open order is reused: one already handed to the warehouse (2) does not count,
        // and a new one is created beside it. If several are open, the lowest number is taken.
        const OpenResult aberta = ctx.queryLocking(QStringLiteral("SELECT ID_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Empresa = ? "
                                                                  "AND ID_Pedido_Venda = ? AND ID_Status_Ordem_Separacao = ? "
                                                                  "ORDER BY ID_Ordem_Separacao"),
                                                   {Value(empresa), Value(pedido), Value(qint64(Status_Aberta))});
        if (!aberta.rows.empty()) {
            ordem = aberta.rows[0][0].toInt();
            return;
        }
        // The insert returns the values of the new row, and the order's number is taken from
        // there, without a second select.
        const NamedValues nova = ctx.insert(QStringLiteral("PR_Ordem_Separacao"),
                                            {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Pedido_Venda"),
                                             QStringLiteral("ID_Status_Ordem_Separacao"), QStringLiteral("Data_Inclusao_OS"),
                                             QStringLiteral("ID_Resp_Inclusao")},
                                            {Value(empresa), Value(pedido), Value(qint64(Status_Aberta)), dateTimeValue(ctx.serverNow()),
                                             Value(usuario)});
        if (const Value *id = columnValue(nova, "ID_Ordem_Separacao"))
            ordem = id->toInt();
    });
    // The answer has the same form for a found order and a new one, so the caller is not told
    // which it was.
    Reply reply = ctx.reply();
    reply.add(QStringLiteral("id_os_retornada"), ordem);
    return reply;
}

// "eliminar_saldo_da_programacao": writes the quantity off the delivery's programme balance
// (added to Qtde_Eliminada_da_Programacao); refused when it is not above 0 or above the
// balance as the server computes it now.
QString eliminarSaldoDaProgramacao(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole(QStringLiteral("id_pedido_venda"));
    const qint64 item = ctx.whole(QStringLiteral("id_pedido_venda_item"));
    const std::optional<QDateTime> dia = ctx.optionalDate(QStringLiteral("data_entrega_item_pv"));
    if (!dia)
        ctx.refuseValue(QStringLiteral("data_entrega_item_pv"));
    // Rounded before the test against zero: 0.0004 becomes 0 and is refused, instead of passing as
    // a positive quantity that would change nothing.
    const Decimal quantidade = ctx.decimal(QStringLiteral("qtde_eliminada_da_programacao")).round(3, Rounding::HalfEven);
    if (quantidade <= Decimal())
        ctx.refuse(QStringLiteral("A quantidade a eliminar da programação deve ser maior que zero!"));
    // The time is dropped because the delivery is found by equality on this date.
    const Value data = dateTimeValue(QDateTime(dia->date(), QTime(0, 0)));
    ctx.transaction([&] {
        const std::vector<Value> chave = {Value(pedido), Value(item), data};
        // Run for its lock alone; the result is not used. The balance is computed after it, so two
        // write-offs of the same delivery wait for each other and cannot both use up the same
        // balance.
        ctx.queryLocking(QStringLiteral("SELECT Qtde_Eliminada_da_Programacao FROM VD_Pedido_Item_Entrega "
                                        "WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                         chave);
        const OpenResult r = ctx.query(kSaldoProgramacao, chave);
        // A delivery of another company is answered like a missing one; a call without a session
        // is not held to a company.
        if (r.rows.empty() || (ctx.hasSession() && r.rows[0][6].toInt() != ctx.company()))
            ctx.refuse(QStringLiteral("Entrega do Pedido de Venda %1/%2 não encontrada.").arg(pedido).arg(item));
        const Row &l = r.rows[0];
        // Three states must fit together: the delivery 1, its item 1 and the sales order 9. Nulls
        // were read as 0, so they are refused.
        if (l[7].toInt() != 1 || l[8].toInt() != 1 || l[9].toInt() != 9)
            ctx.refuse(QStringLiteral("Entrega em situação que não permite eliminar saldo da programação!"));
        const Decimal eliminada = decimalOuZero(l[5]);
        // For example, 100 ordered less 20 served, 30 planned, 10 requested, 15 reserved and 5
        // already eliminated leaves 20: writing off 20 passes, 20.001 is refused.
        const Decimal saldo = decimalOuZero(l[0]) - decimalOuZero(l[1]) - decimalOuZero(l[2]) - decimalOuZero(l[3]) - decimalOuZero(l[4]) - eliminada;
        // The balance is brought to the same three decimals as the quantity, so a write-off of
        // exactly the rounded balance is not refused over further digits.
        if (quantidade > saldo.round(3, Rounding::HalfEven))
            ctx.refuse(QStringLiteral("Quantidade a eliminar maior que o Saldo de Programação da entrega!"));
        // Earlier write-offs are kept and added to: with 5 already eliminated, a new 20 stores 25.
        // The sum uses the value read under the lock.
        std::vector<Value> args = {valorSeparacao(eliminada + quantidade)};
        args.insert(args.end(), chave.begin(), chave.end());
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega SET Qtde_Eliminada_da_Programacao = ? "
                                   "WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                    args);
    });
    return QString();
}

} // namespace separacao

void registerCommands_Separacao(ServerCore &core)
{
    core.commands().add("SPR", "finalizar_pr_ordem_separacao", separacao::finalizarOrdemSeparacao);
    core.commands().add("SPR", "concluir_pr_ordem_separacao", separacao::concluirOrdemSeparacao);
    core.commands().add("SPR", "estornar_pr_ordem_separacao", separacao::estornarOrdemSeparacao);
    core.commands().add("SVD", "retornar_itens_pv_ordem_separacao", separacao::retornarItensPedidoOrdemSeparacao);
    // Ties the rule to the rows applied to PR_Ordem_Separacao, so a header that is edited directly
    // obeys the same order of statuses as the commands.
    core.addRowCheck(QStringLiteral("PR_Ordem_Separacao"), separacao::verificarOrdemSeparacao);
    core.commands().add("SPR", "inserir_pr_ordem_separacao", separacao::inserirOrdemSeparacao);
    core.commands().add("SPR", "eliminar_saldo_da_programacao", separacao::eliminarSaldoDaProgramacao);
    // The production grouping reads its list through a provider named after its purpose.
    core.mapReadOnlyProvider(QStringLiteral("dspAgrupamento_de_Producao"), QStringLiteral("VD_Pedido_Item_Entrega"));
}

} // namespace vx::server

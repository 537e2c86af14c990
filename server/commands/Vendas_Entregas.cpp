// The delivery dates of sales order items: who writes a delivery row in which status of its
// order (the apply's row check), the confirmation of a date and its move to another date
// ("update_vd_pedido_item_entrega"), and the cancellation of a confirmation
// ("cancelar_confirmacao_da_data_entrega").

#include "server/commands/Vendas.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// Guards and changes the delivery dates of order items by two routes. Rows applied by a client
// pass verificarEntregaPedidoItem, which refuses the columns in kEntregaColunasDoServidor; the two
// commands write the confirmation ones among them with their own SQL, inside a transaction. The
// date is part of the key by which a delivery row, its lengths and its reservations are found, so
// both routes move the lengths along with a changed date and refuse the change while reservations
// exist. Dates are compared by equality, so each one used as a key is first brought to midnight.
constexpr int kEntregaAlterarPVAprovado = 53;
constexpr int kEntregaConfirmarDatas = 31;
// A status of the order, whereas kEntregaAtiva is a status of the delivery row; the two scales are
// separate.
constexpr int kEntregaPedidoAprovado = 9;
constexpr int kEntregaAtiva = 1;

const QString kEntregaSemAcessoConfirmacao = QStringLiteral("Alteração de datas de entrega não permitida para o usuário atual.");

bool entregaMesmoNome(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Returns the first column whose name matches, whatever its case. Null may mean an absent column
// or an empty one; a caller that must tell them apart passes `presente`, which is set on both
// paths.
Value entregaValor(const NamedValues &valores, const char *coluna, bool *presente = nullptr)
{
    for (const auto &[nome, valor] : valores)
        if (entregaMesmoNome(nome, coluna)) {
            if (presente)
                *presente = true;
            return valor;
        }
    if (presente)
        *presente = false;
    return {};
}

// The columns an update changes (those it carries with a value other than the one read).
QStringList entregaColunasAlteradas(const DeltaRow &d)
{
    QStringList colunas;
    for (const auto &[nome, valor] : d.values) {
        bool lida = false;
        // The temporary from toLatin1 lives until the end of this statement, long enough for the
        // call; its pointer must not be kept beyond it.
        const Value antes = entregaValor(d.original, nome.toLatin1().constData(), &lida);
        // A column missing from the values read counts as changed, since there is nothing to
        // compare it with. One sent back with the value it was read with does not.
        if (!lida || antes != valor)
            colunas << nome;
    }
    return colunas;
}

// Confirmation, liquidation and cancellation of a date are the commands' to write.
constexpr const char *kEntregaColunasDoServidor[] = {"Entrega_Confirmada", "Data_Confirmacao", "ID_Resp_Confirmacao",
                                                     "Aguardando_Confirmacao_Final", "Data_Confirmacao_Final",
                                                     "ID_Status_PV_Item_Entrega", "ID_Resp_Liquid_Cancelamento",
                                                     "Data_Liquidacao_Cancelamento"};

// A new row starts active and not confirmed: the server columns empty, or as the window's
// defaults give them.
void entregaExigirPadroesNovaLinha(const NamedValues &valores)
{
    for (const char *c : kEntregaColunasDoServidor) {
        const Value v = entregaValor(valores, c);
        // Covers both a column left out and one sent as null.
        if (v.isNull())
            continue;
        const QString texto = v.toString().trimmed();
        // Just three columns have a default that may be sent: the status as "1" and the two flags
        // as "N". With "S" in Entrega_Confirmada, or any value in Data_Confirmacao, the row is
        // refused. A column added to the list without a case here must arrive null.
        const bool padrao = entregaMesmoNome(QString::fromLatin1(c), "ID_Status_PV_Item_Entrega") ? texto == QLatin1String("1")
                            : (entregaMesmoNome(QString::fromLatin1(c), "Entrega_Confirmada")
                               || entregaMesmoNome(QString::fromLatin1(c), "Aguardando_Confirmacao_Final"))
                                ? texto == QLatin1String("N")
                                : false;
        if (!padrao)
            throw DatabaseError(QStringLiteral("O campo %1 da Data de Entrega é gravado somente pelo servidor.").arg(QLatin1String(c)));
    }
}

// A delivery date of an apply's row as the server stores it (the day at midnight); null when
// the value is no date.
Value entregaDiaGravado(const Value &valor)
{
    // Cuts off a time of day before parsing: "2024-05-10 08:00" becomes 2024-05-10 at midnight,
    // the form the equality in the queries needs.
    const QDate dia = QDate::fromString(valor.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    return dia.isValid() ? dateTimeValue(QDateTime(dia, QTime(0, 0))) : Value();
}

// A delivery row written by a client, by its order's stored status: 1 by the order's issuer;
// 2 to 4 with behaviour 53; 9 with behaviour 53 and the change record held; never in 5 to 8
// and 10. A delete only in status 1 by the issuer. A changed date moves the date's lengths
// with it; a confirmed date, or one holding reservations, keeps its date.
void verificarEntregaPedidoItem(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const bool insercao = d.action == DeltaAction::Insert;
    // For a change or delete the original key is used, so the rules applied are those of the order
    // that holds the row now.
    const Value pedido = entregaValor(insercao ? d.values : d.original, "ID_Pedido_Venda");
    const OpenResult capa = db.query(
        QStringLiteral("SELECT ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = ?"), {}, {pedido});
    if (capa.rows.empty())
        throw DatabaseError(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido.toInt()));
    const int status = int(capa.rows[0][0].toInt());
    const bool emissor = capa.rows[0][1].toInt() == s.entidade;
    // Deletes are settled here and never reach the switch below. Behaviour 53 does not help with
    // them: past status 1 the issuer is refused too.
    if (d.action == DeltaAction::Delete) {
        if (status != 1)
            throw DatabaseError(QStringLiteral("Somente é permitida a exclusão de Datas de Entrega em Pedidos de Venda Não Finalizados"));
        if (!emissor)
            throw DatabaseError(QStringLiteral("Somente o responsável pela inclusão pode excluir Datas de Entrega no Pedido de Venda!"));
        return;
    }
    QStringList alteradas;
    if (insercao) {
        entregaExigirPadroesNovaLinha(d.values);
    } else {
        // Works on real differences, so a client that sends back every column of the row is not
        // refused for server columns it left as they were.
        alteradas = entregaColunasAlteradas(d);
        // Nothing changed means nothing to refuse, whatever the order's status.
        if (alteradas.isEmpty())
            return;
        for (const char *c : kEntregaColunasDoServidor)
            if (alteradas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
                throw DatabaseError(
                    QStringLiteral("O campo %1 da Data de Entrega é gravado somente pelo servidor.").arg(QLatin1String(c)));
        // The status and issuer were read for the original order; a row moved to another order
        // would escape the rules of its destination.
        for (const char *c : {"ID_Pedido_Venda", "ID_Pedido_Venda_Item"})
            if (alteradas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
                throw DatabaseError(QStringLiteral("A Data de Entrega não muda de Pedido nem de Item."));
    }
    switch (status) {
    case 1:
        if (!emissor)
            throw DatabaseError(QStringLiteral("Somente o responsável pela inclusão do PV pode alterar itens em PV Não Finalizados!"));
        break;
    case 2:
    case 3:
    case 4:
        if (!sessionHoldsBehaviour(db, kEntregaAlterarPVAprovado))
            throw DatabaseError(QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"));
        break;
    case kEntregaPedidoAprovado:
        if (!sessionHoldsBehaviour(db, kEntregaAlterarPVAprovado))
            throw DatabaseError(QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"));
        // Reached only with the behaviour held. The result is not used, so a missing change record
        // can stop the row only by an exception from this call.
        Exigir_Registro_Alteracao_PV(db, pedido.toInt());
        break;
    // Besides 5 to 8 and 10 this takes any status not named above, so a new status is closed to
    // changes until it gets a case.
    default:
        throw DatabaseError(QStringLiteral("Pedido de Venda em status que impede alteração!"));
    }
    // The checks below compare with the stored row, which a new date does not have yet.
    if (insercao)
        return;
    const Value item = entregaValor(d.original, "ID_Pedido_Venda_Item");
    // The stored row is looked up by the date it was read with, so this check has to run before
    // the apply writes the new one.
    const Value data = entregaDiaGravado(entregaValor(d.original, "Data_Entrega_Item_PV"));
    const OpenResult linha = db.query(QStringLiteral("SELECT ID_Status_PV_Item_Entrega, Entrega_Confirmada FROM VD_Pedido_Item_Entrega "
                                                     "WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                                      {}, {pedido, item, data});
    if (linha.rows.empty())
        return; // the apply reports the row as not found
    if (!linha.rows[0][0].isNull() && linha.rows[0][0].toInt() != kEntregaAtiva)
        throw DatabaseError(QStringLiteral("Somente Datas de Entrega ativas podem ser modificadas!"));
    // A confirmed date, or one with reservations, can still have its other columns changed; the
    // rules from here on concern only a change of the date itself.
    if (!alteradas.contains(QStringLiteral("Data_Entrega_Item_PV"), Qt::CaseInsensitive))
        return;
    if (linha.rows[0][1].toString().trimmed() == QLatin1String("S"))
        throw DatabaseError(QStringLiteral("Uma Data de Entrega confirmada não pode ser modificada!"));
    // Counts every reservation of the date, deactivated ones included, because each row refers to
    // the delivery by its date.
    if (db.query(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                                "AND Data_Entrega_Item_PV = ?"),
                 {}, {pedido, item, data})
            .rows[0][0]
            .toInt()
        > 0)
        throw DatabaseError(QStringLiteral("A Data de Entrega possui Reservas de Lotes e não pode ser modificada!"));
    // Only the lengths are moved here; the delivery row itself is left to the apply. With a date
    // changed from 10/05 to 17/05, the lengths found under 10/05 are rewritten to 17/05. Without
    // this they would stay under a date the item no longer has.
    db.execute(QStringLiteral("UPDATE VD_Pedido_Item_Comprimento SET Data_Entrega_Item_PV = ? WHERE ID_Pedido_Venda = ? "
                              "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
               {entregaDiaGravado(entregaValor(d.values, "Data_Entrega_Item_PV")), pedido, item, data});
}

// A delivery date of a command ("dd/mm/yyyy"), at midnight as the rows keep it.
QDateTime entregaDia(CommandContext &ctx, const char *filho)
{
    const QString nome = QString::fromLatin1(filho);
    const std::optional<QDateTime> data = ctx.optionalDate(nome);
    // The refusal has to leave the function, since the return below reads the optional without
    // testing it again.
    if (!data)
        ctx.refuseValue(nome);
    return QDateTime(data->date(), QTime(0, 0));
}

// Accepts either case and surrounding blanks, so " s " gives "S". An empty argument is refused and
// not taken as "N", so the caller must state both flags.
QString entregaSimNao(CommandContext &ctx, const char *filho)
{
    const QString nome = QString::fromLatin1(filho);
    const QString texto = ctx.text(nome).trimmed().toUpper();
    if (texto != QLatin1String("S") && texto != QLatin1String("N"))
        ctx.refuseValue(nome);
    return texto;
}

// An optional date-time of a command; left out or empty, none.
Value entregaDataOpcional(CommandContext &ctx, const char *filho)
{
    // Emptiness is tested on the text first, so that leaving the argument out is a valid answer
    // and not a refusal. Unlike entregaDia, the time of day is kept.
    if (ctx.text(QString::fromLatin1(filho)).trimmed().isEmpty())
        return {};
    const std::optional<QDateTime> data = ctx.optionalDate(QString::fromLatin1(filho));
    return data ? dateTimeValue(*data) : Value();
}

// "update_vd_pedido_item_entrega": the confirmation flags of a delivery date of the company's
// order; with another `nova_data_de_entrega` the row, its lengths and its date for delivery
// move to that date (never while the old date holds reservations). With
// `id_resp_confirmacao` (the factory's confirmation) it needs behaviour 31 and stamps the
// confirmation with the session's user; without it (the seller's final confirmation) the
// order's issuer or a user of its representative. Answers nothing.
QString atualizarEntregaPedidoItem(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 pedido = ctx.whole(QStringLiteral("id_pedido_venda"));
    const qint64 item = ctx.whole(QStringLiteral("id_pedido_venda_item"));
    const QDateTime data = entregaDia(ctx, "data_entrega_item_pv");
    // Without a new date `nova` equals `data`, and so it does when the same day is sent. The
    // comparison of the two is then the only test for a move further down.
    const QDateTime nova =
        ctx.text(QStringLiteral("nova_data_de_entrega")).trimmed().isEmpty() ? data : entregaDia(ctx, "nova_data_de_entrega");
    const QString confirmada = entregaSimNao(ctx, "entrega_confirmada");
    const QString aguardando = entregaSimNao(ctx, "aguardando_confirmacao_final");
    // Left empty, this writes null over a final confirmation date already stored, because the
    // UPDATE below always sets the column.
    const Value confirmacaoFinal = entregaDataOpcional(ctx, "data_confirmacao_final");
    // The presence of this argument chooses between the two kinds of confirmation: who may call
    // and which columns are stamped.
    const bool confirmacaoDaFabrica = ctx.has(QStringLiteral("id_resp_confirmacao"));
    // The company is part of the condition, so an order of another company is answered as not
    // found.
    const OpenResult capa = ctx.query(QStringLiteral("SELECT ID_Responsavel_Emissao_PV, ID_Representante FROM VD_Pedido "
                                                     "WHERE ID_Pedido_Venda = ? AND ID_Empresa = ?"),
                                      {Value(pedido), Value(empresa)});
    if (capa.rows.empty())
        ctx.refuse(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido));
    qint64 responsavel = 0;
    if (confirmacaoDaFabrica) {
        responsavel = ctx.actingUser(QStringLiteral("id_resp_confirmacao"));
        if (!ctx.holds(kEntregaConfirmarDatas))
            ctx.refuse(kEntregaSemAcessoConfirmacao);
    } else if (ctx.hasSession()) {
        // The final confirmation asks for no behaviour but for a tie to the order. A call without
        // a session has no user to compare and skips this test.
        const bool emissor = capa.rows[0][0].toInt() == ctx.user();
        // An order with a null or zero representative never reaches the query. Otherwise the user
        // must be linked to that same representative in the session's company.
        const bool representante =
            !capa.rows[0][1].isNull() && capa.rows[0][1].toInt() > 0
            && ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Empresa_Representante WHERE ID_Empresa = ? AND ID_Entidade = ? "
                                         "AND ID_Representante = ?"),
                          {Value(ctx.company()), Value(ctx.user()), capa.rows[0][1]});
        if (!emissor && !representante)
            ctx.refuse(QStringLiteral("Somente o responsável pela inclusão ou o representante do Pedido de Venda pode efetuar a "
                                      "Confirmação Final da Data de Entrega!"));
    }
    const Value antiga = dateTimeValue(data);
    const Value destino = dateTimeValue(nova);
    ctx.transaction([&] {
        // Only the existence of the row is tested; the flag read is not used. A confirmed date can
        // therefore be moved by this command, while the row check refuses that to a client's row.
        const OpenResult linha = ctx.queryLocking(QStringLiteral("SELECT Entrega_Confirmada FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = ? "
                                                                 "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                                                  {Value(pedido), Value(item), antiga});
        if (linha.rows.empty())
            ctx.refuse(QStringLiteral("Data de Entrega %1 não encontrada no Item %2 do Pedido de Venda %3.")
                           .arg(data.toString(QStringLiteral("dd/MM/yyyy")))
                           .arg(item)
                           .arg(pedido));
        if (nova != data) {
            // Deactivated reservations count too, as in the row check: they are found by the old
            // date, and this command does not move them.
            if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Pedido_Venda = ? "
                                          "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                           {Value(pedido), Value(item), antiga}))
                ctx.refuse(QStringLiteral("A Data de Entrega possui Reservas de Lotes e não pode ser modificada!"));
            // The item can hold a date only once. With a second row on the same date, the
            // conditions used throughout would match both and confirm them together.
            if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = ? "
                                          "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                           {Value(pedido), Value(item), destino}))
                ctx.refuse(QStringLiteral("O Item já possui a Data de Entrega %1!").arg(nova.toString(QStringLiteral("dd/MM/yyyy"))));
            // Both dates are set to the new day, so a date for delivery agreed apart from the old
            // one is replaced.
            ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega SET Data_Entrega_Item_PV = ?, Data_Para_Entrega = ? "
                                       "WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                        {destino, destino, Value(pedido), Value(item), antiga});
            // The lengths are still under the old date, so they are searched by `antiga` even
            // though the delivery row has already moved.
            ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Comprimento SET Data_Entrega_Item_PV = ? "
                                       "WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                        {destino, Value(pedido), Value(item), antiga});
        }
        // Each column added to `sets` needs its value pushed to `valores` in the same order, with
        // the three key values last, because the placeholders are filled by position.
        QString sets = QStringLiteral("Entrega_Confirmada = ?, Aguardando_Confirmacao_Final = ?, Data_Confirmacao_Final = ?");
        std::vector<Value> valores = {Value(confirmada), Value(aguardando), confirmacaoFinal};
        if (confirmacaoDaFabrica) {
            sets += QStringLiteral(", Data_Confirmacao = ?, ID_Resp_Confirmacao = ?");
            const Value quando = entregaDataOpcional(ctx, "data_confirmacao");
            // A confirmation date sent by the caller is kept with its time; without one the
            // server's time is used.
            valores.push_back(quando.isNull() ? dateTimeValue(ctx.serverNow()) : quando);
            valores.push_back(Value(responsavel));
        }
        // The key takes `destino` because the row may have moved just above: after a move from
        // 10/05 to 17/05 it is found only under 17/05. Without a move the two dates are equal.
        valores.insert(valores.end(), {Value(pedido), Value(item), destino});
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega SET %1 WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                                   "AND Data_Entrega_Item_PV = ?")
                        .arg(sets),
                    valores);
    });
    return {};
}

// "cancelar_confirmacao_da_data_entrega" (behaviour 31): the date is no longer confirmed nor
// awaiting the final confirmation, stamped with the server's time and the session's user;
// refused for a date not confirmed or holding active confirmed reservations.
QString cancelarConfirmacaoDataEntrega(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole(QStringLiteral("id_pedido_venda"));
    const qint64 item = ctx.whole(QStringLiteral("id_pedido_venda_item"));
    const Value data = dateTimeValue(entregaDia(ctx, "data_entrega_item_pv"));
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_confirmacao"));
    if (!ctx.holds(kEntregaConfirmarDatas))
        ctx.refuse(kEntregaSemAcessoConfirmacao);
    ctx.transaction([&] {
        // Called for its refusal alone: no columns are asked for and the result is dropped. It
        // ties the order to the company before the delivery row is touched.
        ctx.companyRow(QStringLiteral("VD_Pedido"), {QStringLiteral("ID_Pedido_Venda")}, {Value(pedido)}, {},
                       QStringLiteral("Pedido de Venda %1 não encontrado nesta empresa.").arg(pedido));
        const OpenResult linha = ctx.queryLocking(QStringLiteral("SELECT Entrega_Confirmada FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = ? "
                                                                 "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                                                  {Value(pedido), Value(item), data});
        // A date that does not exist gets the same answer as one not confirmed.
        if (linha.rows.empty() || linha.rows[0][0].toString().trimmed() != QLatin1String("S"))
            ctx.refuse(QStringLiteral("Data não está confirmada!"));
        // Both flags must be "S" to block. A reservation that is active but not confirmed, or
        // confirmed but deactivated, lets the cancellation go on; the move to another date is
        // stricter and counts them all.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                                      "AND Data_Entrega_Item_PV = ? AND Reserva_Ativa = 'S' AND Reserva_Confirm = 'S'"),
                       {Value(pedido), Value(item), data}))
            ctx.refuse(QStringLiteral("A Data de Entrega possui Reservas confirmadas: a Confirmação não pode ser cancelada!"));
        // The confirmation's date and user are overwritten with those of the cancellation, not
        // emptied. A filled Data_Confirmacao is thus no proof of a confirmed date;
        // Entrega_Confirmada has to be read. Data_Confirmacao_Final keeps its value.
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega SET Entrega_Confirmada = 'N', Aguardando_Confirmacao_Final = 'N', "
                                   "Data_Confirmacao = ?, ID_Resp_Confirmacao = ? WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                                   "AND Data_Entrega_Item_PV = ?"),
                    {dateTimeValue(ctx.serverNow()), Value(responsavel), Value(pedido), Value(item), data});
    });
    return {};
}

} // namespace

// Ties the row check to the table name and the two commands to the names their callers send.
// Renaming a function is free, but the texts here must stay as the callers know them.
void registerCommands_Vendas_Entregas(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("VD_Pedido_Item_Entrega"), verificarEntregaPedidoItem);
    core.commands().add("SVD", "update_vd_pedido_item_entrega", atualizarEntregaPedidoItem);
    core.commands().add("SVD", "cancelar_confirmacao_da_data_entrega", cancelarConfirmacaoDataEntrega);
}

} // namespace vx::server

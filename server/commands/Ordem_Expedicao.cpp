// Expedition orders (PR_Expedicao): the deliveries of scrap items still to expedite, for the
// order window's delivery picker ("retornar_itens_pv_ordem_expedicao"); the cancellation of an
// order, which takes a lot in the ready-material warehouse back to stock
// ("cancelar_pr_expedicao"); the credit hand-over and its return ("liberar_expedicao"); and
// the rule every apply of an order obeys.

#include "server/commands/Commands.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <utility>

namespace vx::server {

// The lot balance arithmetic of the separation commands (server/commands/Separacao.cpp).
namespace separacao {
Decimal decimalSeparacao(const Value &v);
Value valorSeparacao(const Decimal &d);
QString loteTexto(const QString &serie, qint64 lote);
void somarSaldo(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote, qint64 almoxarifado, qint64 terceiro,
                const Decimal &quantidade, const QString &semSaldo);
} // namespace separacao

namespace expedicao {

using separacao::decimalSeparacao;
using separacao::valorSeparacao;

// Statuses: 1 ready, 2 expedited, 3 cancelled, 4 waiting for the credit release.
constexpr int Almoxarifado_Material_Pronto = 6;
constexpr int Almoxarifado_Nao_Cancela = 5;
// Where a cancelled order's lot goes back to: customers' material, raw material, finished product.
constexpr int Almoxarifado_Material_Clientes = 10;
constexpr int Almoxarifado_Materia_Prima = 1;
constexpr int Almoxarifado_Produto_Acabado = 3;
constexpr int Grupo_Sucata = 6;
// The stock movement document type of an expedition order.
constexpr int Documento_Ordem_Expedicao = 8;

const QString kMenuCredito = QStringLiteral("PR_Expedicao_Aguardando_Liberacao_Credito");

struct Ordem {
    qint64 id = 0, empresa = 0, status = 0, lote = 0, almoxarifado = 0, terceiro = 0, pedido = 0, item = 0;
    QString serie;
    Value entrega;
    Decimal liberada;
};

// The order, locked for the rest of the transaction; refuses an order unknown in the company.
Ordem lerOrdem(CommandContext &ctx, qint64 id)
{
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Empresa, ID_Status_Expedicao, Serie_Lote, ID_Lote, ID_Almoxarifado, "
                                                         "ID_Terceiro, Quantidade_Liberada, ID_Pedido_Venda, ID_Pedido_Venda_Item, "
                                                         "Data_Entrega_Item_PV FROM PR_Expedicao WHERE ID_Expedicao = ?"),
                                          {Value(id)});
    if (r.rows.empty() || (ctx.hasSession() && r.rows[0][0].toInt() != ctx.company()))
        ctx.refuse(QStringLiteral("Ordem de Expedição %1 não cadastrada.").arg(id));
    const Row &l = r.rows[0];
    Ordem o;
    o.id = id;
    o.empresa = l[0].toInt();
    o.status = l[1].isNull() ? 0 : l[1].toInt();
    o.serie = l[2].toString().trimmed();
    o.lote = l[3].isNull() ? 0 : l[3].toInt();
    o.almoxarifado = l[4].isNull() ? 0 : l[4].toInt();
    o.terceiro = l[5].isNull() ? 0 : l[5].toInt();
    o.liberada = decimalSeparacao(l[6]);
    o.pedido = l[7].isNull() ? 0 : l[7].toInt();
    o.item = l[8].isNull() ? 0 : l[8].toInt();
    o.entrega = l[9];
    return o;
}

// Whether a live item of the order (item status 1) is in a loading of one of these statuses.
bool emCarregamento(CommandContext &ctx, qint64 id, const QString &statusCarregamento)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Carregamento_Item CI, FA_Carregamento C WHERE CI.ID_Expedicao = ? "
                                     "AND CI.ID_Status_Carregamento_Item = 1 AND C.ID_Carregamento = CI.ID_Carregamento "
                                     "AND C.ID_Status_Carregamento IN (")
                          + statusCarregamento + QStringLiteral(")"),
                      {Value(id)});
}

// The warehouse a cancelled order's lot goes back to: customers' material for a lot the company
// does not own; raw material for a product type of subgroup 2; finished product otherwise.
qint64 almoxarifadoRetorno(CommandContext &ctx, const Ordem &o)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT L.Proprietario_Lote, E.ID_Terceiro_Empresa_Atual, T.ID_SubGrupo_Produto "
                                                  "FROM CE_Lote L LEFT JOIN PG_Empresa E ON E.ID_Empresa = L.ID_Empresa "
                                                  "LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
                                                  "LEFT JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
                                                  "WHERE L.ID_Empresa = ? AND L.Serie_Lote = ? AND L.ID_Lote = ?"),
                                   {Value(o.empresa), Value(o.serie), Value(o.lote)});
    if (r.rows.empty() || r.rows[0][0].isNull() || r.rows[0][1].isNull() || r.rows[0][0].toInt() != r.rows[0][1].toInt())
        return Almoxarifado_Material_Clientes;
    return !r.rows[0][2].isNull() && r.rows[0][2].toInt() == 2 ? Almoxarifado_Materia_Prima : Almoxarifado_Produto_Acabado;
}

void movimentoExpedicao(CommandContext &ctx, const Ordem &o, qint64 almoxarifado, const Decimal &quantidade, const Value &agora)
{
    ctx.insert(QStringLiteral("CE_Movimento_Lote"),
               {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Data_Movto_Lote"),
                QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Tipo_Documento"),
                QStringLiteral("Num_Doc_Movto_Lote"), QStringLiteral("Qtde_Movto_Lote")},
               {Value(o.empresa), Value(o.serie), Value(o.lote), agora, Value(almoxarifado), Value(o.terceiro),
                Value(qint64(Documento_Ordem_Expedicao)), Value(o.id), valorSeparacao(quantidade)});
}

// The day of a date value, whatever the column's kind (DATE or DATETIME) and the backend.
QString diaExpedicao(const Value &v)
{
    return v.toString().trimmed().left(10);
}

// A date read back, as the server binds it again to find its row.
Value chaveData(const Value &v)
{
    const QString texto = v.toString().trimmed().replace(QLatin1Char('T'), QLatin1Char(' '));
    QDateTime quando = QDateTime::fromString(texto.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!quando.isValid())
        quando = QDateTime(QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return dateTimeValue(quando);
}

// The delivery's reservation of a lot position: its stored date (the key as the reservation
// table holds it) and quantity; nothing when the delivery has none there.
std::optional<std::pair<Value, Decimal>> reservaDaEntrega(CommandContext &ctx, const Ordem &o, qint64 almoxarifado)
{
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT Data_Entrega_Item_PV, Quantidade_Reservada_PV FROM VD_Pedido_Item_Entrega_Reserva "
                                                         "WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                                                         "AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                                          {Value(o.empresa), Value(o.pedido), Value(o.item), Value(o.serie), Value(o.lote),
                                           Value(almoxarifado), Value(o.terceiro)});
    for (const Row &l : r.rows)
        if (diaExpedicao(l[0]) == diaExpedicao(o.entrega))
            return std::pair{chaveData(l[0]), decimalSeparacao(l[1])};
    return std::nullopt;
}

// The delivery's reservation of the lot in the ready-material warehouse follows it to the
// warehouse it goes back to, unconfirmed (one reservation there takes both together).
void devolverReserva(CommandContext &ctx, const Ordem &o, qint64 almoxarifado)
{
    if (o.pedido <= 0)
        return;
    const auto de = reservaDaEntrega(ctx, o, Almoxarifado_Material_Pronto);
    if (!de)
        return;
    const QString onde = QStringLiteral(" WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? "
                                        "AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?");
    const auto chave = [&](const Value &data, qint64 almox) {
        return std::vector<Value>{Value(o.empresa), Value(o.pedido), Value(o.item), data,
                                  Value(o.serie),   Value(o.lote),   Value(almox),  Value(o.terceiro)};
    };
    Decimal quantidade = de->second;
    std::vector<Value> linha = chave(de->first, Almoxarifado_Material_Pronto);
    if (const auto para = reservaDaEntrega(ctx, o, almoxarifado)) {
        ctx.execute(QStringLiteral("DELETE FROM VD_Pedido_Item_Entrega_Reserva") + onde, linha);
        quantidade = quantidade + para->second;
        linha = chave(para->first, almoxarifado);
    }
    std::vector<Value> args = {valorSeparacao(quantidade), Value(almoxarifado)};
    args.insert(args.end(), linha.begin(), linha.end());
    ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega_Reserva SET Quantidade_Reservada_PV = ?, ID_Almoxarifado = ?, "
                               "Reserva_Confirm = 'N', Data_Conf_Reserva = NULL, ID_Resp_Conf_Reserva = NULL")
                    + onde,
                args);
}

// "cancelar_pr_expedicao": an order not expedited, not cancelled and in no unfinished loading
// is cancelled with the reason, in the session user's name; a lot of it in the ready-material
// warehouse goes back to stock with its reservation. Success is the empty reply.
QString cancelarExpedicao(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_expedicao"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const QString motivo = ctx.text(QStringLiteral("motivo_cancelamento")).trimmed();
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    ctx.transaction([&] {
        const Ordem o = lerOrdem(ctx, id);
        if (emCarregamento(ctx, id, QStringLiteral("1, 2")))
            ctx.refuse(QStringLiteral("Impossível realizar esta operação! Ordem de Expedição em carregamento não finalizado!"));
        if (o.almoxarifado == Almoxarifado_Nao_Cancela)
            ctx.refuse(QStringLiteral("Expedição de material neste almoxarifado não pode ser cancelado!"));
        if (o.status == domain::Status_Expedicao::Expedida || o.status == domain::Status_Expedicao::Cancelada)
            ctx.refuse(QStringLiteral("Ordem de Expedição em status que impede o cancelamento!"));
        const Value agora = dateTimeValue(ctx.serverNow());
        if (o.lote > 0 && o.almoxarifado == Almoxarifado_Material_Pronto && o.liberada > Decimal()) {
            const qint64 destino = almoxarifadoRetorno(ctx, o);
            separacao::somarSaldo(ctx, o.empresa, o.serie, o.lote, o.almoxarifado, o.terceiro, o.liberada.negate(),
                                  QStringLiteral("O Lote %1 não tem mais a Quantidade Liberada no Almoxarifado de Material Pronto.")
                                      .arg(separacao::loteTexto(o.serie, o.lote)));
            separacao::somarSaldo(ctx, o.empresa, o.serie, o.lote, destino, o.terceiro, o.liberada, QString());
            movimentoExpedicao(ctx, o, o.almoxarifado, o.liberada.negate(), agora);
            movimentoExpedicao(ctx, o, destino, o.liberada, agora);
            devolverReserva(ctx, o, destino);
        }
        ctx.execute(QStringLiteral("UPDATE PR_Expedicao SET ID_Status_Expedicao = ?, Data_Cancelamento = ?, ID_Resp_Cancelamento = ?, "
                                   "Motivo_Cancelamento = ? WHERE ID_Expedicao = ?"),
                    {Value(qint64(domain::Status_Expedicao::Cancelada)), agora, Value(usuario), Value(motivo), Value(id)});
    });
    return QString();
}

// "liberar_expedicao": a ready order goes to the credit department (status 4, behaviour 13)
// and a released one comes back ready (status 1, the credit-release list's grant); refused in
// other statuses and while the order is in a loading not invoiced yet. Success is the empty reply.
QString liberarExpedicao(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_expedicao"));
    ctx.transaction([&] {
        const Ordem o = lerOrdem(ctx, id);
        if (o.status != domain::Status_Expedicao::Pronta && o.status != domain::Status_Expedicao::Aguardando_Credito)
            ctx.refuse(QStringLiteral("Ordem de Expedição em status que impede a liberação!"));
        if (ctx.hasSession()) {
            const bool pode = o.status == domain::Status_Expedicao::Pronta ? ctx.holds(domain::Comportamento::Liberar_PV_para_Expedicao)
                                                        : holdsMenu(ctx.db(), ctx.user(), ctx.company(), kMenuCredito);
            if (!pode)
                ctx.refuse(QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
        }
        if (emCarregamento(ctx, id, QStringLiteral("1, 2, 3")))
            ctx.refuse(QStringLiteral("A Ordem de Expedição pertence a um Carregamento ainda não faturado, desta forma, é impossível "
                                      "encaminhá-la ao Depto. de Crédito!"));
        ctx.execute(QStringLiteral("UPDATE PR_Expedicao SET ID_Status_Expedicao = ? WHERE ID_Expedicao = ?"),
                    {Value(qint64(o.status == domain::Status_Expedicao::Pronta ? domain::Status_Expedicao::Aguardando_Credito : domain::Status_Expedicao::Pronta)), Value(id)});
    });
    return QString();
}

// "retornar_itens_pv_ordem_expedicao": the company's approved sales orders (status 9) with
// their active scrap items (product group 6) and open deliveries still to expedite: ordered
// less served less what live expedition orders (statuses 1, 2 and 4) released. Each delivery
// carries the lot of its first active reservation, when it has one. Nothing is the empty reply.
QString retornarItensPedidoOrdemExpedicao(CommandContext &ctx)
{
    const qint64 pedida = ctx.whole(QStringLiteral("id_empresa"));
    const qint64 empresa = ctx.hasSession() ? ctx.company() : pedida;
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT P.ID_Pedido_Venda, (SELECT MIN(T.Nome_Fantasia) FROM PG_Terceiro T WHERE T.ID_Terceiro = P.ID_Terceiro), "
                       "I.ID_Pedido_Venda_Item, I.Descricao_Material_PV, E.Data_Entrega_Item_PV, E.Quantidade_Pedida_Item_PV, "
                       "E.Quantidade_Atendida_Item_PV, "
                       "(SELECT SUM(X.Quantidade_Liberada) FROM PR_Expedicao X WHERE X.ID_Empresa = P.ID_Empresa "
                       "AND X.ID_Pedido_Venda = E.ID_Pedido_Venda AND X.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item "
                       "AND X.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV AND X.ID_Status_Expedicao IN (1, 2, 4)) "
                       "FROM VD_Pedido P "
                       "JOIN VD_Pedido_Item I ON I.ID_Pedido_Venda = P.ID_Pedido_Venda "
                       "JOIN VD_Pedido_Item_Entrega E ON E.ID_Pedido_Venda = I.ID_Pedido_Venda AND E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item "
                       "JOIN CE_Produto PR ON PR.ID_Produto = I.ID_Produto "
                       "JOIN CE_Tipo_Produto TP ON TP.ID_Tipo_Produto = PR.ID_Tipo_Produto "
                       "WHERE P.ID_Empresa = ? AND P.ID_Status_Pedido_Venda = 9 AND I.ID_Status_Pedido_Item = 1 "
                       "AND E.ID_Status_PV_Item_Entrega = 1 AND TP.ID_Grupo_Produto = ? "
                       "ORDER BY P.ID_Pedido_Venda, I.ID_Pedido_Venda_Item, E.Data_Entrega_Item_PV"),
        {Value(empresa), Value(qint64(Grupo_Sucata))});
    const auto texto = [](const Decimal &d) { return d.toString(3).replace(QLatin1Char('.'), QLatin1Char(',')); };
    Reply reply = ctx.reply();
    qint64 pedido = 0, item = 0;
    for (const Row &l : r.rows) {
        const Decimal pendente = decimalSeparacao(l[5]) - decimalSeparacao(l[6]) - decimalSeparacao(l[7]);
        if (pendente <= Decimal())
            continue;
        if (pedido != l[0].toInt()) {
            if (pedido != 0)
                reply.close().close();
            pedido = l[0].toInt();
            item = 0;
            reply.open(QStringLiteral("pedido"));
            reply.add(QStringLiteral("id_pedido_venda"), pedido);
            reply.add(QStringLiteral("cliente"), l[1].toString().trimmed());
        }
        if (item != l[2].toInt()) {
            if (item != 0)
                reply.close();
            item = l[2].toInt();
            reply.open(QStringLiteral("item"));
            reply.add(QStringLiteral("id_pedido_venda_item"), item);
            reply.add(QStringLiteral("descr_pedido_venda_item"),
                      QString::number(item).rightJustified(2, QLatin1Char('0')) + QStringLiteral(" - ") + l[3].toString().trimmed());
        }
        // The delivery's first active reservation (its date compared by the day: the two tables
        // keep it in columns of different kinds).
        const OpenResult reservas = ctx.query(
            QStringLiteral("SELECT Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Data_Entrega_Item_PV FROM VD_Pedido_Item_Entrega_Reserva "
                           "WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                           "AND Reserva_Ativa = 'S' ORDER BY Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro"),
            {Value(empresa), Value(pedido), Value(item)});
        Row lote = {Value(QString()), Value(qint64(0)), Value(qint64(0)), Value(qint64(0))};
        for (const Row &reserva : reservas.rows)
            if (diaExpedicao(reserva[4]) == diaExpedicao(l[4])) {
                lote = reserva;
                break;
            }
        const QString data = QDate::fromString(l[4].toString().left(10), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy"));
        reply.open(QStringLiteral("entrega"));
        reply.add(QStringLiteral("data_entrega"), data);
        reply.add(QStringLiteral("qtde_pendente_pv_item_entrega"), texto(pendente));
        reply.add(QStringLiteral("serie_lote"), lote[0].toString().trimmed());
        reply.add(QStringLiteral("id_lote"), lote[1].toInt());
        reply.add(QStringLiteral("id_almoxarifado"), lote[2].toInt());
        reply.add(QStringLiteral("id_terceiro"), lote[3].toInt());
        reply.add(QStringLiteral("descricao_entrega"), data + QStringLiteral(" - Pendente: ") + texto(pendente));
        reply.close();
    }
    if (pedido == 0)
        return QString();
    reply.close().close();
    return reply.text();
}

// An order is included ready (or waiting for the credit release when its sales order is not
// released for expedition) in the session user's name, is never deleted, and is changed only
// while ready; its status and its conclusion and cancellation columns are the commands'.
void verificarExpedicao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Impossível realizar esta operação!"));
    const QStringList gravadas = writtenColumns(d);
    const auto grava = [&](const char *coluna) { return gravadas.contains(QString::fromLatin1(coluna), Qt::CaseInsensitive); };
    for (const char *c : {"Data_Conclusao", "ID_Resp_Conclusao", "Data_Cancelamento", "ID_Resp_Cancelamento", "Motivo_Cancelamento"})
        if (grava(c))
            throw DatabaseError(QStringLiteral("O campo %1 da Ordem de Expedição é gravado somente pelo servidor.").arg(QLatin1String(c)));
    if (d.action == DeltaAction::Insert) {
        const Value *resp = columnValue(d.values, "ID_Resp_Inclusao");
        const Value *status = columnValue(d.values, "ID_Status_Expedicao");
        const Value *pedido = columnValue(d.values, "ID_Pedido_Venda");
        if (!resp || resp->isNull() || resp->toInt() != s.entidade)
            throw DatabaseError(QStringLiteral("A Ordem de Expedição é incluída em nome do próprio usuário."));
        const OpenResult liberado =
            db.query(QStringLiteral("SELECT Liberado_para_Expedicao FROM VD_Pedido WHERE ID_Pedido_Venda = ?"), {},
                     {pedido && !pedido->isNull() ? *pedido : Value(qint64(0))});
        const bool semCredito = !liberado.rows.empty() && liberado.rows[0][0].toString().trimmed() != QLatin1String("S");
        const qint64 esperado = semCredito ? domain::Status_Expedicao::Aguardando_Credito : domain::Status_Expedicao::Pronta;
        if (!status || status->isNull() || status->toInt() != esperado)
            throw DatabaseError(semCredito ? QStringLiteral("O Pedido de Venda não está liberado para expedição: a Ordem de Expedição "
                                                            "é incluída aguardando a liberação do crédito.")
                                           : QStringLiteral("Uma nova Ordem de Expedição é incluída com o status 1."));
        return;
    }
    const Value *id = columnValue(d.original, "ID_Expedicao");
    if (!id || id->isNull())
        return; // the apply refuses a row without its key by itself
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Expedicao FROM PR_Expedicao WHERE ID_Expedicao = ?"), {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    if (atual.rows[0][0].toInt() != domain::Status_Expedicao::Pronta)
        throw DatabaseError(QStringLiteral("Expedição em status que impede alteração!"));
    for (const char *c : {"ID_Status_Expedicao", "ID_Resp_Inclusao", "ID_Empresa", "Data_Inclusao"})
        if (grava(c))
            throw DatabaseError(QStringLiteral("O campo %1 da Ordem de Expedição não pode ser alterado.").arg(QLatin1String(c)));
}

} // namespace expedicao

void registerCommands_Ordem_Expedicao(ServerCore &core)
{
    core.commands().add("SVD", "retornar_itens_pv_ordem_expedicao", expedicao::retornarItensPedidoOrdemExpedicao);
    core.commands().add("SPR", "cancelar_pr_expedicao", expedicao::cancelarExpedicao);
    core.commands().add("SPR", "liberar_expedicao", expedicao::liberarExpedicao);
    core.addRowCheck(QStringLiteral("PR_Expedicao"), expedicao::verificarExpedicao);
}

} // namespace vx::server

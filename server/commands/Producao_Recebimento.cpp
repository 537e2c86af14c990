// The receipt of a production order's process (the production module): the items created from
// the process's destinations, the by-products added by hand, the finalisation that posts the
// child lots into stock and takes the fiscal weight off the parent lot, its cancellation and
// the deletion of an open receipt.

#include "server/commands/Novo_Lote.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <optional>

namespace vx::server {

namespace producao_recebimento {

// Stock position for items whose destination gives no warehouse, by-products above all;
// itensRecebidos pairs it with the parent lot's owner as third party.
constexpr qint64 kAlmoxarifado_Sem_Destino = 3;
constexpr qint64 kTipo_Documento_OP = 3;
// Goes with the negative quantity posted on the parent lot; the next code goes with the quantities
// entering on the child lots.
constexpr qint64 kMovto_Saida_Producao = 4602;
constexpr qint64 kMovto_Entrada_Producao = 4603;
// The document series that marks the lot movements a receipt posts (its number is the receipt's).
constexpr const char *kSerie_Documento = "RECOP";


// A null column becomes a default Decimal instead of reaching the parser. The value travels as
// text, in both this direction and the one below, so weights are not turned into floating point
// here.
Decimal decimalDe(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString().trimmed());
}

Value valorDe(const Decimal &d) { return Value(d.normalized().toString()); }

// lerRecebimento fills this by position, so adding or moving a field means changing its return
// list too. The parent fields together name one balance row: company, series, lot, warehouse and
// third party.
struct Recebimento {
    qint64 id = 0, empresa = 0, ordem = 0, processo = 0, status = 0, almoxarifadoPai = 0, terceiroPai = 0, lotePai = 0;
    QString seriePai;
    // The fiscal weight: finalizarRecebimento takes exactly this off the parent lot and
    // cancelarRecebimento gives the same figure back.
    Decimal qtdeAtual;
};

// The receipt, locked for the change; refused when unknown or of another company than the
// session's.
Recebimento lerRecebimento(CommandContext &ctx, qint64 id)
{
    // Callers run this inside their transaction and before any write, so the status they test next
    // is still the stored one when they change the receipt.
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_OP_Receb, ID_Almoxarifado_Pai, "
                       "ID_Terceiro_Pai, Serie_Lote_Pai, ID_Lote_Pai, Qtde_Atual_Prod_Lote_Pai FROM PR_Ordem_Producao_Receb "
                       "WHERE ID_Ordem_Producao_Receb = ?"),
        {Value(id)});
    // Without a session the company is not compared. An unknown receipt and one of another company
    // get the same message. The code below reads the first row, so it counts on refuse not
    // returning.
    if (r.rows.empty() || (ctx.hasSession() && inteiroOuZero(r.rows[0][0]) != ctx.company()))
        ctx.refuse(QStringLiteral("Recebimento %1 não encontrado.").arg(id));
    const Row &row = r.rows[0];
    // Follows the order of the struct's fields, not of the SELECT: the lot (column 7) comes before
    // the series (column 6) because the struct declares its numbers first.
    return {id,
            inteiroOuZero(row[0]),
            inteiroOuZero(row[1]),
            inteiroOuZero(row[2]),
            inteiroOuZero(row[3]),
            inteiroOuZero(row[4]),
            inteiroOuZero(row[5]),
            inteiroOuZero(row[7]),
            row[6].toString().trimmed(),
            decimalDe(row[8])};
}

// The action is put into the sentence after "impossibilita a", so callers pass a feminine noun
// such as "alteração". Cancellation does not use this check, since it needs a finalised receipt
// instead.
void exigirAberto(CommandContext &ctx, const Recebimento &r, const QString &acao)
{
    if (r.status != domain::Status_Recebimento_OP::Em_Aberto)
        ctx.refuse(QStringLiteral("Recebimento em status que impossibilita a %1!").arg(acao));
}

// The owner of the parent lot (0 when none).
qint64 proprietarioLotePai(CommandContext &ctx, const Recebimento &r)
{
    // The same owner is written on a new by-product lot by inserirSubproduto and used as the third
    // party of its stock position by itensRecebidos, so both must keep reading it from here.
    return inteiroOuZero(ctx.scalar(QStringLiteral("SELECT Proprietario_Lote FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                                {Value(r.empresa), Value(r.seriePai), Value(r.lotePai)}));
}

// One above the highest number in use: an empty receipt gives 0 + 1 = 1, and items 1, 2 and 5 give
// 6, so gaps are not refilled. Two callers would get the same number but for the receipt's lock,
// so call it after lerRecebimento.
qint64 proximoItem(CommandContext &ctx, qint64 receb)
{
    return inteiroOuZero(ctx.scalar(QStringLiteral("SELECT COALESCE(MAX(ID_Ordem_Producao_Receb_Item), 0) FROM PR_Ordem_Producao_Receb_Item "
                                               "WHERE ID_Ordem_Producao_Receb = ?"),
                                {Value(receb)}))
           + 1;
}

// Both inserts of items, from destinations and for by-products, list their values in this order. A
// column added or moved here must be matched in each of them.
const QStringList &colunasItem()
{
    // Built on the first call and kept for the life of the program, which is what makes returning
    // a reference valid.
    static const QStringList colunas = {
        QStringLiteral("ID_Ordem_Producao_Receb"),     QStringLiteral("ID_Ordem_Producao_Receb_Item"),
        QStringLiteral("Serie_Lote_Filho"),            QStringLiteral("ID_Lote_Filho"),
        QStringLiteral("ID_Ordem_Producao_Proc_Item"), QStringLiteral("ID_OP_Proc_Item_Destino"),
        QStringLiteral("Qtde_Receb_OP_RecItem"),       QStringLiteral("Qtde_Bruta_Receb_OP_RecItem"),
        QStringLiteral("Qtde_Pecas_Receb_OP_RecItem"), QStringLiteral("Qtde_Fardos_OP_RecItem"),
        QStringLiteral("Aguardar_Inspecao_Fornecedor")};
    return colunas;
}

// "inserir_op_producao_receb_itens": one item per live destination of the process whose child
// lot no other live receipt holds, with what the shop floor weighed and counted (0 when none).
QString inserirItens(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_producao"));
    const qint64 processo = ctx.whole(QStringLiteral("id_ordem_producao_processo"));
    const qint64 receb = ctx.whole(QStringLiteral("id_ordem_producao_receb"));
    ctx.actingUser(QStringLiteral("id_resp_producao_receb"));
    ctx.transaction([&] {
        const Recebimento r = lerRecebimento(ctx, receb);
        exigirAberto(ctx, r, QStringLiteral("alteração"));
        // The destinations are searched by the order and process of the request, so without this
        // test the lots of another process could land in this receipt.
        if (r.ordem != ordem || r.processo != processo)
            ctx.refuse(QStringLiteral("O recebimento %1 não é deste processo da ordem de produção.").arg(receb));
        // The receipt being filled counts as a holder too, so running the command again adds only
        // destinations whose lot is not yet in it. A null status is read as 0 and still blocks the
        // lot; only a cancelled receipt releases it. The company is compared on the receipt
        // because the item rows are matched by series and lot alone.
        const OpenResult destinos = ctx.query(
            QStringLiteral(
                "SELECT A.Serie_Lote_Filho, A.ID_Lote_Filho, A.ID_Ordem_Producao_Proc_Item, A.ID_OP_Proc_Item_Destino, "
                "COALESCE(A.Producao_Peso_Liquido, 0), COALESCE(A.Producao_Peso_Bruto, 0), "
                "COALESCE(A.Producao_Qtde_Pecas, 0), COALESCE(A.Producao_Qtde_Fardos, 0) "
                "FROM PR_Ordem_Producao_Proc_Item_Destino A WHERE A.ID_Ordem_Producao = ? AND A.ID_Ordem_Producao_Processo = ? "
                "AND A.ID_Resp_Cancelamento IS NULL AND A.ID_Lote_Filho IS NOT NULL "
                "AND NOT EXISTS (SELECT 1 FROM PR_Ordem_Producao_Receb_Item I JOIN PR_Ordem_Producao_Receb R "
                "ON R.ID_Ordem_Producao_Receb = I.ID_Ordem_Producao_Receb WHERE I.Serie_Lote_Filho = A.Serie_Lote_Filho "
                "AND I.ID_Lote_Filho = A.ID_Lote_Filho AND R.ID_Empresa = ? AND COALESCE(R.ID_Status_OP_Receb, 0) <> ?) "
                "ORDER BY A.ID_Ordem_Producao_Proc_Item, A.ID_OP_Proc_Item_Destino"),
            {Value(ordem), Value(processo), Value(r.empresa), Value(domain::Status_Recebimento_OP::Cancelado)});
        // Asked for once and then counted up locally: with 3 as the highest number, three
        // destinations become items 4, 5 and 6.
        qint64 item = proximoItem(ctx, receb);
        for (const Row &d : destinos.rows)
            ctx.insert(QStringLiteral("PR_Ordem_Producao_Receb_Item"), colunasItem(),
                       {Value(receb), Value(item++), d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], Value(QStringLiteral("N"))});
    });
    return {};
}

// One child lot with the warehouse and third party where its balance is kept, and the net weight
// that goes in on finalisation or comes out on cancellation.
struct ItemRecebido {
    QString serie;
    qint64 lote = 0, almoxarifado = 0, terceiro = 0;
    Decimal liquido;
};

// The items with the stock position each child lot enters: the destination's, or the
// by-products' warehouse and the parent's owner for items without a destination.
std::vector<ItemRecebido> itensRecebidos(CommandContext &ctx, const Recebimento &r)
{
    // Read once before the loop, as the owner is the same for each item that needs it.
    const qint64 dono = proprietarioLotePai(ctx, r);
    // The LEFT JOIN keeps items that have no destination; an inner join would drop the by-products
    // and they would never enter stock.
    const OpenResult itens = ctx.query(
        QStringLiteral("SELECT I.Serie_Lote_Filho, I.ID_Lote_Filho, D.ID_Almoxarifado_Filho, D.ID_Terceiro_Filho, "
                       "COALESCE(I.Qtde_Receb_OP_RecItem, 0) FROM PR_Ordem_Producao_Receb_Item I "
                       "LEFT JOIN PR_Ordem_Producao_Proc_Item_Destino D ON D.ID_OP_Proc_Item_Destino = I.ID_OP_Proc_Item_Destino "
                       "WHERE I.ID_Ordem_Producao_Receb = ? ORDER BY I.ID_Ordem_Producao_Receb_Item"),
        {Value(r.id)});
    std::vector<ItemRecebido> out;
    for (const Row &i : itens.rows) {
        // The test looks at the joined warehouse, not at the item's destination number, so a
        // destination without a warehouse also falls back to warehouse 3 and the parent's owner.
        // Finalisation and cancellation both resolve positions here, which keeps the two sides on
        // the same rule.
        const bool comDestino = !i[2].isNull();
        out.push_back({i[0].toString().trimmed(), inteiroOuZero(i[1]), comDestino ? inteiroOuZero(i[2]) : kAlmoxarifado_Sem_Destino,
                       comDestino ? inteiroOuZero(i[3]) : dono, decimalDe(i[4])});
    }
    return out;
}

// Writes the movement only; the balance is changed separately, so each posting needs both steps.
// The quantity carries its own sign. The series and the receipt's number stamped here are how
// cancelarRecebimento tells this receipt's movements from others and finds them to delete.
void movimentar(CommandContext &ctx, const Recebimento &r, const QString &serie, qint64 lote, qint64 almoxarifado, qint64 terceiro,
                const Decimal &qtde, qint64 tipo)
{
    ctx.insert(QStringLiteral("CE_Movimento_Lote"),
               {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Data_Movto_Lote"),
                QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Tipo_Documento"),
                QStringLiteral("Serie_Doc_Movto_Lote"), QStringLiteral("Num_Doc_Movto_Lote"), QStringLiteral("Qtde_Movto_Lote"),
                QStringLiteral("ID_Tipo_Movimento")},
               {Value(r.empresa), Value(serie), Value(lote), dateTimeValue(ctx.serverNow()), Value(almoxarifado), Value(terceiro),
                Value(kTipo_Documento_OP), Value(QString::fromLatin1(kSerie_Documento)), Value(r.id), valorDe(qtde), Value(tipo)});
}

// Begins with a space because it is appended straight to a statement. Its five placeholders are
// positional: company, series, lot, warehouse, third party, after whatever the SET clause takes.
const QString kOndeSaldo = QStringLiteral(" WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?");

// Adds to a lot position's balance (negative to take off), creating the position when absent.
void somarSaldo(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote, qint64 almoxarifado, qint64 terceiro,
                const Decimal &qtde)
{
    // The amount goes first in the arguments because its placeholder, in the SET clause, precedes
    // those of the key.
    const std::vector<Value> chave = {Value(empresa), Value(serie), Value(lote), Value(almoxarifado), Value(terceiro)};
    std::vector<Value> args = {valorDe(qtde)};
    args.insert(args.end(), chave.begin(), chave.end());
    // No row updated means the position does not exist yet, and the amount becomes its whole
    // balance. Adding 2.5 to a balance of 10 leaves 12.5; with no row, one is created holding 2.5.
    // A null balance counts as 0. There is no lower limit here, so the parent's withdrawal on
    // finalisation uses its own conditional statement.
    if (ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = COALESCE(Saldo_Atual_Lote, 0) + ?") + kOndeSaldo, args) == 0)
        ctx.insert(QStringLiteral("CE_Lote_Saldo"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                    QStringLiteral("ID_Terceiro"), QStringLiteral("Saldo_Atual_Lote")},
                   {chave[0], chave[1], chave[2], chave[3], chave[4], valorDe(qtde)});
}

// "finalizar_pr_ordem_producao_receb": in one transaction the receipt goes to status 2, each
// child lot enters stock with its net weight and the parent lot's balance loses the fiscal
// weight; with "processo_concluido" the process is concluded too.
QString finalizarRecebimento(CommandContext &ctx)
{
    const qint64 receb = ctx.whole(QStringLiteral("id_ordem_producao_receb"));
    // The parameter is optional: when it is absent, the process is left as it is.
    const bool concluir = ctx.has(QStringLiteral("processo_concluido")) && ctx.flag(QStringLiteral("processo_concluido"));
    ctx.transaction([&] {
        const Recebimento r = lerRecebimento(ctx, receb);
        exigirAberto(ctx, r, QStringLiteral("finalização"));
        // The parent balance first, in one statement, so that two finalisations never both
        // take the same weight.
        const Decimal fiscal = r.qtdeAtual;
        // The weight is passed twice, once to subtract and once for the closing comparison. With a
        // balance of 100, a weight of 100 leaves 0, while 120 matches no row and is refused. A
        // missing position or a null balance matches no row either, so it gets the same refusal.
        if (ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = Saldo_Atual_Lote - ?") + kOndeSaldo
                            + QStringLiteral(" AND Saldo_Atual_Lote >= ?"),
                        {valorDe(fiscal), Value(r.empresa), Value(r.seriePai), Value(r.lotePai), Value(r.almoxarifadoPai),
                         Value(r.terceiroPai), valorDe(fiscal)})
            == 0)
            ctx.refuse(QStringLiteral("Saldo do Lote Pai insuficiente para finalizar o recebimento!"));
        // Negated so that the movement agrees with the balance: a fiscal weight of 40 is recorded
        // as -40.
        movimentar(ctx, r, r.seriePai, r.lotePai, r.almoxarifadoPai, r.terceiroPai, -fiscal, kMovto_Saida_Producao);
        for (const ItemRecebido &i : itensRecebidos(ctx, r)) {
            // Balance and movement get the same position and quantity; cancellation later
            // subtracts the one and deletes the other, so they must stay equal.
            somarSaldo(ctx, r.empresa, i.serie, i.lote, i.almoxarifado, i.terceiro, i.liquido);
            movimentar(ctx, r, i.serie, i.lote, i.almoxarifado, i.terceiro, i.liquido, kMovto_Entrada_Producao);
        }
        // Once this is stored, exigirAberto refuses a second finalisation, as well as later
        // changes to the items by the commands here.
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Receb SET ID_Status_OP_Receb = ? WHERE ID_Ordem_Producao_Receb = ?"),
                    {Value(domain::Status_Recebimento_OP::Ativo), Value(receb)});
        // Order and process come from the locked receipt, not from the request, so only the
        // process this receipt belongs to can be concluded.
        if (concluir)
            ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Status_Processo = ?, Data_Conclusao_Processo = ? "
                                       "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                        {Value(domain::Status_Processo_OP::Finalizado), dateTimeValue(ctx.serverNow()), Value(r.ordem), Value(r.processo)});
    });
    return {};
}

// "cancelar_pr_ordem_producao_receb": a finalised receipt's postings are undone and it goes to
// status 3, unless one of its child lots has moved or been reserved since.
QString cancelarRecebimento(CommandContext &ctx)
{
    const qint64 receb = ctx.whole(QStringLiteral("id_ordem_producao_receb"));
    ctx.actingUser(QStringLiteral("id_responsavel_desativacao_reserva"));
    // Filled when the cancellation is not allowed. These cases answer with a message instead of
    // refusing, and each leaves the transaction before anything has been written.
    QString motivo;
    ctx.transaction([&] {
        const Recebimento r = lerRecebimento(ctx, receb);
        // An open receipt has no postings to undo and a cancelled one has had them undone;
        // cancelling the latter again would return the parent's weight twice.
        if (r.status != domain::Status_Recebimento_OP::Ativo) {
            motivo = QStringLiteral("Recebimento em status que impede o cancelamento!");
            return;
        }
        // The whole list is checked before the first balance changes, because the early return
        // below does not undo earlier writes; the same list then drives the reversal.
        const std::vector<ItemRecebido> itens = itensRecebidos(ctx, r);
        for (const ItemRecebido &i : itens) {
            const std::vector<Value> lote = {Value(r.empresa), Value(i.serie), Value(i.lote)};
            // The lot's key followed by this receipt's document, in the order of the placeholders
            // of the movement query.
            std::vector<Value> outros = lote;
            outros.push_back(Value(QString::fromLatin1(kSerie_Documento)));
            outros.push_back(Value(receb));
            // Counts movements of the lot that do not belong to this receipt. For receipt 57, a
            // RECOP movement numbered 57 is its own, while RECOP 58 or a movement without series
            // counts as moved. COALESCE matters: a null series would otherwise make the whole NOT
            // null and the movement could go unnoticed.
            const bool movido = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                                          "AND ID_Lote = ? AND NOT (COALESCE(Serie_Doc_Movto_Lote, '') = ? "
                                                          "AND COALESCE(Num_Doc_Movto_Lote, 0) = ?)"),
                                           outros);
            const bool reservado = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Reserva WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                                             "AND ID_Lote = ? AND Reserva_Ativa = 'S'"),
                                              lote);
            if (movido || reservado) {
                // The lot number is padded to six digits, so series A and lot 123 read as A000123.
                // When the lot was both moved and reserved, the movement is the reason given.
                motivo = QStringLiteral("O Lote %1%2 já foi %3 após o recebimento. Cancelamento não permitido!")
                             .arg(i.serie)
                             .arg(i.lote, 6, 10, QLatin1Char('0'))
                             .arg(movido ? QStringLiteral("movimentado") : QStringLiteral("reservado"));
                return;
            }
        }
        // The reverse of finalisation, with the position and weight stored in the receipt.
        // verificarCabecalho turns down window edits once a receipt is no longer open, which keeps
        // these figures as they were when the weight was taken.
        somarSaldo(ctx, r.empresa, r.seriePai, r.lotePai, r.almoxarifadoPai, r.terceiroPai, r.qtdeAtual);
        // The balance rows stay: a lot that entered with 25 goes back to 0 and its position is not
        // deleted.
        for (const ItemRecebido &i : itens)
            somarSaldo(ctx, r.empresa, i.serie, i.lote, i.almoxarifado, i.terceiro, -i.liquido);
        // One statement covers the parent's outgoing movement and the children's entries, as
        // movimentar gave them the same series and number.
        ctx.execute(QStringLiteral("DELETE FROM CE_Movimento_Lote WHERE ID_Empresa = ? AND Serie_Doc_Movto_Lote = ? AND Num_Doc_Movto_Lote = ?"),
                    {Value(r.empresa), Value(QString::fromLatin1(kSerie_Documento)), Value(receb)});
        // The cancelled status also frees the child lots: inserirItens ignores cancelled receipts,
        // so the destinations can be received again in another one.
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Receb SET ID_Status_OP_Receb = ? WHERE ID_Ordem_Producao_Receb = ?"),
                    {Value(domain::Status_Recebimento_OP::Cancelado), Value(receb)});
    });
    // An empty reply therefore means the cancellation was done; a "mensagem_retorno" means nothing
    // was changed.
    if (!motivo.isEmpty())
        return ctx.reply().add(QStringLiteral("mensagem_retorno"), motivo);
    return {};
}

// "excluir_pr_ordem_producao_receb_item": an open receipt goes with its items and lengths.
QString excluirRecebimento(CommandContext &ctx)
{
    const qint64 receb = ctx.whole(QStringLiteral("id_ordem_producao_receb"));
    ctx.transaction([&] {
        // The header is needed only for this check, which also locks it before its rows are
        // deleted.
        exigirAberto(ctx, lerRecebimento(ctx, receb), QStringLiteral("exclusão"));
        // From the innermost table outwards: lengths, items, then the receipt, so that at no step
        // does a row refer to a parent already gone.
        for (const char *tabela : {"PR_Ordem_Producao_RecItem_Compr", "PR_Ordem_Producao_Receb_Item", "PR_Ordem_Producao_Receb"})
            ctx.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Ordem_Producao_Receb = ?").arg(QLatin1String(tabela)), {Value(receb)});
    });
    return {};
}

// "inserir_subproduto_op_receb": an item without destination whose new child lot, of the
// by-product, belongs to the parent lot's owner.
QString inserirSubproduto(CommandContext &ctx)
{
    const qint64 receb = ctx.whole(QStringLiteral("id_ordem_producao_receb"));
    const qint64 produto = ctx.whole(QStringLiteral("id_produto"));
    const QString descricao = ctx.text(QStringLiteral("descr_subproduto")).trimmed();
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_responsavel"));
    ctx.transaction([&] {
        const Recebimento r = lerRecebimento(ctx, receb);
        exigirAberto(ctx, r, QStringLiteral("alteração"));
        // Comes before the lot number is requested and the lot is inserted, so an unknown product
        // creates nothing.
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Produto WHERE ID_Produto = ?"), {Value(produto)}))
            ctx.refuse(QStringLiteral("Produto %1 não encontrado.").arg(produto));
        const Novo_Lote novo = proximoLoteDaSerieVigente(ctx, r.empresa);
        // Creates the lot's record only; its balance and movement appear when the receipt is
        // finalised. The description is cut to 200 characters, and the parent lot is recorded as
        // its first parent.
        ctx.insert(QStringLiteral("CE_Lote"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Produto"),
                    QStringLiteral("Descricao_Lote"), QStringLiteral("Proprietario_Lote"), QStringLiteral("Primeiro_Lote_Pai_Serie_Lote"),
                    QStringLiteral("Primeiro_Lote_Pai_ID_Lote"), QStringLiteral("ID_Resp_Entrada_Lote"), QStringLiteral("Data_Entrada_Lote")},
                   {Value(r.empresa), Value(novo.serie), Value(novo.lote), Value(produto), Value(descricao.left(200)),
                    Value(proprietarioLotePai(ctx, r)), Value(r.seriePai), Value(r.lotePai), Value(responsavel),
                    dateTimeValue(ctx.serverNow())});
        // The two nulls are the process item and the destination. The missing destination is what
        // sends the lot to the by-products' position in itensRecebidos and lets excluirSubproduto
        // treat it as the item's own. The four quantities start at 0; the row checks let the
        // window change them while the receipt is open.
        ctx.insert(QStringLiteral("PR_Ordem_Producao_Receb_Item"), colunasItem(),
                   {Value(receb), Value(proximoItem(ctx, receb)), Value(novo.serie), Value(novo.lote), Value(), Value(), Value(qint64(0)),
                    Value(qint64(0)), Value(qint64(0)), Value(qint64(0)), Value(QStringLiteral("N"))});
    });
    return {};
}

// "excluir_subproduto_op_receb": the item of an open receipt goes with its lengths; a child lot
// of its own (no destination plans it) goes too while nothing has moved it.
QString excluirSubproduto(CommandContext &ctx)
{
    const qint64 receb = ctx.whole(QStringLiteral("id_ordem_producao_receb"));
    const qint64 item = ctx.whole(QStringLiteral("id_ordem_producao_receb_item"));
    ctx.transaction([&] {
        const Recebimento r = lerRecebimento(ctx, receb);
        exigirAberto(ctx, r, QStringLiteral("exclusão"));
        const std::vector<Value> chave = {Value(receb), Value(item)};
        // Read before the deletes, since the lot's identity and the destination are known only
        // from the item row.
        const OpenResult linha = ctx.query(QStringLiteral("SELECT Serie_Lote_Filho, ID_Lote_Filho, ID_OP_Proc_Item_Destino FROM "
                                                          "PR_Ordem_Producao_Receb_Item WHERE ID_Ordem_Producao_Receb = ? "
                                                          "AND ID_Ordem_Producao_Receb_Item = ?"),
                                           chave);
        // An item that is already gone is not an error: the command ends normally without deleting
        // anything.
        if (linha.rows.empty())
            return;
        for (const char *tabela : {"PR_Ordem_Producao_RecItem_Compr", "PR_Ordem_Producao_Receb_Item"})
            ctx.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Ordem_Producao_Receb = ? AND ID_Ordem_Producao_Receb_Item = ?")
                            .arg(QLatin1String(tabela)),
                        chave);
        const Row &l = linha.rows[0];
        // The item is already deleted at this point; only the lot is left to decide. A lot with a
        // destination belongs to the production plan and stays, and without a lot number there is
        // nothing more to remove.
        if (!l[2].isNull() || l[1].isNull())
            return;
        const std::vector<Value> lote = {Value(r.empresa), l[0], l[1]};
        const QString onde = QStringLiteral(" WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?");
        // A single movement or a balance other than 0 in whichever warehouse keeps the lot.
        // Balance rows at 0 do not count and are cleared just below.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Lote") + onde, lote)
            || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo") + onde + QStringLiteral(" AND Saldo_Atual_Lote <> 0"), lote))
            return;
        // The balances go before the lot they refer to.
        ctx.execute(QStringLiteral("DELETE FROM CE_Lote_Saldo") + onde, lote);
        ctx.execute(QStringLiteral("DELETE FROM CE_Lote") + onde, lote);
    });
    return {};
}

// Applies of the receipt window and its lengths: only an open receipt is written, and its
// status changes only through the commands above.
qint64 statusGravado(Database &db, const Value &receb)
{
    // Reads what is stored, not what the incoming row claims. An unknown receipt or a null status
    // gives 0, which is not the open status (1), so the checks below refuse it.
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_OP_Receb FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao_Receb = ?"),
                                  {}, {receb});
    return r.rows.empty() ? 0 : inteiroOuZero(r.rows[0][0]);
}

// An insert has its key in the new values, while updates and deletes are identified by the
// original ones. A null pointer covers both a missing column and a null value, so callers test
// only once.
const Value *recebDaLinha(const DeltaRow &d)
{
    const Value *v = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, "ID_Ordem_Producao_Receb");
    return v && !v->isNull() ? v : nullptr;
}

// The header has two rules: it is born open, and afterwards it can be changed or deleted only
// while the stored status is open.
void verificarCabecalho(Database &db, const DeltaRow &d)
{
    const Value *status = columnValue(d.values, "ID_Status_OP_Receb");
    // A new receipt has no stored status to consult, so the row itself is checked; leaving the
    // status out is refused like a wrong one.
    if (d.action == DeltaAction::Insert) {
        if (!status || inteiroOuZero(*status) != domain::Status_Recebimento_OP::Em_Aberto)
            throw DatabaseError(QStringLiteral("Um novo recebimento começa em aberto (status 1)."));
        return;
    }
    const Value *receb = recebDaLinha(d);
    if (!receb)
        return; // the apply refuses a row without its key
    if (statusGravado(db, *receb) != domain::Status_Recebimento_OP::Em_Aberto)
        throw DatabaseError(QStringLiteral("Recebimento em status que impossibilita a alteração!"));
    // Applies even while the receipt is open: setting the status through the window would skip the
    // stock postings that finalisation and cancellation make along with it.
    if (d.action == DeltaAction::Update && writtenColumns(d).contains(QStringLiteral("ID_Status_OP_Receb"), Qt::CaseInsensitive))
        throw DatabaseError(QStringLiteral("O status do recebimento muda somente pela finalização ou pelo cancelamento."));
}

// Guards items and lengths by the status of their receipt. A receipt not yet stored reads as 0 and
// is refused, so the header must be written before its rows. A row without the key passes this
// check.
void verificarLinhaDoRecebimento(Database &db, const DeltaRow &d)
{
    const Value *receb = recebDaLinha(d);
    if (receb && statusGravado(db, *receb) != domain::Status_Recebimento_OP::Em_Aberto)
        throw DatabaseError(QStringLiteral("Recebimento em status que impossibilita a alteração!"));
}

} // namespace producao_recebimento

// Ties each request name to its handler and attaches the row checks, which cover the writes the
// window makes without going through these commands.
void registerCommands_Producao_Recebimento(ServerCore &core)
{
    using namespace producao_recebimento;
    core.commands().add("SPR", "inserir_op_producao_receb_itens", inserirItens);
    core.commands().add("SPR", "finalizar_pr_ordem_producao_receb", finalizarRecebimento);
    core.commands().add("SPR", "cancelar_pr_ordem_producao_receb", cancelarRecebimento);
    core.commands().add("SPR", "excluir_pr_ordem_producao_receb_item", excluirRecebimento);
    core.commands().add("SPR", "inserir_subproduto_op_receb", inserirSubproduto);
    core.commands().add("SPR", "excluir_subproduto_op_receb", excluirSubproduto);
    // The window reads its items through the view and writes them back to the items table.
    core.mapProvider(QStringLiteral("dspVW_PR_Ordem_Producao_Receb_Item"), QStringLiteral("PR_Ordem_Producao_Receb_Item"));
    core.addRowCheck(QStringLiteral("PR_Ordem_Producao_Receb"), verificarCabecalho);
    // Both tables carry the receipt's number under the same column name, so one check serves them.
    for (const char *tabela : {"PR_Ordem_Producao_Receb_Item", "PR_Ordem_Producao_RecItem_Compr"})
        core.addRowCheck(QLatin1String(tabela), verificarLinhaDoRecebimento);
}

} // namespace vx::server

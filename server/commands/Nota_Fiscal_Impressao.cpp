// Commands of the invoicing module around an issued invoice's prints: the status an invoice
// takes once printed, and the packing list of goods returned to their owner. The rules are in
// docs/invoicing.md.

#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QDate>

#include <map>

namespace vx::server {

namespace {

// Two commands work on an issued invoice: one writes its status inside a transaction, the other
// only reads and builds a packing list. The list is made in stages: the invoice's header, its
// items that carry a lot, the receipt line and symbolic invoice behind each lot, the returned
// value shared among the lots, and last the reply. Sharing waits until all lines are collected,
// since the last lot of a receipt line takes the remainder. Rows travel between the stages as
// query results read by column position, so a change in a select's column order must be matched
// where its rows are read.
constexpr int Status_Ativa = 2;
constexpr int Status_Impressa = 3;
// Holding either of these two permissions is enough to mark an invoice as printed.
constexpr int Comportamento_Emitir_NF = 2;
constexpr int Comportamento_Imprimir_NF = 110;

// "alterar_status_fa_nota_fiscal": an authorised invoice (2) becomes printed (3); a printed one
// stays so. Only for a user who may print invoices; any other status or target is refused.
QString alterarStatusNotaFiscal(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 serie = ctx.whole(QStringLiteral("id_serie"));
    const qint64 numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    const qint64 novo = ctx.whole(QStringLiteral("id_status_faturamento"));
    // A call of the server itself (no session) acts for nobody and is not asked.
    if (ctx.hasSession() && !ctx.holds(Comportamento_Emitir_NF) && !ctx.holds(Comportamento_Imprimir_NF))
        ctx.refuse(QStringLiteral("O usuário atual não tem permissão para Imprimir Notas Fiscais."));
    // The target is checked before the transaction opens, and the update then writes the constant,
    // not the argument. A request can therefore never set a status other than printed.
    if (novo != Status_Impressa)
        ctx.refuse(QStringLiteral("Status de faturamento %1 não pode ser informado na impressão.").arg(novo));
    ctx.transaction([&] {
        // Read through the locking query and in the same transaction as the update, so that the
        // status tested is still the current one when it is overwritten.
        const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal "
                                                             "WHERE ID_Empresa = ? AND ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                              {Value(empresa), Value(serie), Value(numero)});
        // The company is part of the key, so an invoice that exists under another company gets the
        // same refusal as one that does not exist.
        if (r.rows.empty())
            ctx.refuse(QStringLiteral("Nota Fiscal não cadastrada."));
        // A null status counts as 0, which is neither active nor printed, and is refused.
        const qint64 atual = inteiroOuZero(r.rows.front()[0]);
        if (atual != Status_Ativa && atual != Status_Impressa)
            ctx.refuse(QStringLiteral("Status atual da Nota Fiscal não permite a impressão!"));
        // An invoice already printed is written again with the same value, so printing a second
        // copy succeeds like the first.
        ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = ? WHERE ID_Empresa = ? AND ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                    {Value(qint64(Status_Impressa)), Value(empresa), Value(serie), Value(numero)});
    });
    return ctx.acknowledged();
}

// Numbers leave as text with a decimal comma: 12.5 becomes "12,5".
QString textoDecimal(const Decimal &d)
{
    return d.normalized().toString().replace(QLatin1Char('.'), QLatin1Char(','));
}

// The lot as printed: the trimmed series followed by the number padded with zeros to six digits,
// so series "A" and lot 123 give "A000123". A longer number is not cut: 1234567 keeps its seven
// digits.
QString numeroLote(const Value &serie, const Value &lote)
{
    return serie.toString().trimmed() + QString::number(inteiroOuZero(lote)).rightJustified(6, QLatin1Char('0'));
}

// One returned child lot: the invoice item and the receipt line its first parent lot came in by.
struct Romaneio_Item {
    Row item;        // columns of Sentenca_Itens
    Row recebimento; // columns of Sentenca_Recebimento
    Row simbolica;   // columns of Sentenca_Simbolica (empty without symbolic invoice)
    // The invoiced quantity. It is both the weight used when sharing the returned value and the
    // quantity printed.
    Decimal quantidade;
    // Stays zero until the sharing step, which needs the lines of the whole invoice.
    Decimal valor_retornado;
};

// The invoice's items with a lot, the lot's first parent (the lot itself when it has none).
const char *const Sentenca_Itens =
    "SELECT I.ID_Nota_Fiscal_Item, I.ID_Empresa, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, L.Descricao_Lote, I.Descricao_Item_Fat,"
    " COALESCE(L.Primeiro_Lote_Pai_Serie_Lote, I.Serie_Lote_Item_Fat), COALESCE(L.Primeiro_Lote_Pai_ID_Lote, I.ID_Lote_Item_Fat),"
    " I.Quantidade_Item_Fat, I.Valor_Item_Fat, P.Pedido_Compra_Cliente, PI.Codigo_Material_no_Cliente"
    " FROM FA_Nota_Fiscal_Item I"
    " LEFT JOIN CE_Lote L ON L.ID_Empresa = I.ID_Empresa AND L.Serie_Lote = I.Serie_Lote_Item_Fat AND L.ID_Lote = I.ID_Lote_Item_Fat"
    " LEFT JOIN VD_Pedido P ON P.ID_Pedido_Venda = I.ID_Pedido_Venda"
    " LEFT JOIN VD_Pedido_Item PI ON PI.ID_Pedido_Venda = I.ID_Pedido_Venda AND PI.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
    " WHERE I.ID_Serie = ? AND I.ID_Nota_Fiscal = ? AND I.ID_Lote_Item_Fat IS NOT NULL AND I.ID_Lote_Item_Fat > 0"
    " ORDER BY I.ID_Nota_Fiscal_Item";

// The first receipt line (of the item's company) that brought the parent lot in.
const char *const Sentenca_Recebimento =
    "SELECT R.ID_Recebimento, RI.ID_Recebimento_Item, F.Razao_Social, R.Serie_Nota_Fiscal_Receb, R.Nota_Fiscal_Receb,"
    " R.Data_Emissao_NF_Receb, O.Descricao_Entrada_Saida, D.Razao_Social, LP.Descricao_Lote"
    " FROM CO_Recebimento_Item RI"
    " JOIN CO_Recebimento R ON R.ID_Recebimento = RI.ID_Recebimento"
    " LEFT JOIN PG_Terceiro F ON F.ID_Terceiro = COALESCE(R.ID_Terceiro, R.ID_Fornecedor)"
    " LEFT JOIN PG_Entrada_Saida O ON O.ID_Empresa = R.ID_Empresa AND O.ID_Entrada_Saida = RI.ID_Entrada_Saida"
    " LEFT JOIN CE_Lote LP ON LP.ID_Empresa = R.ID_Empresa AND LP.Serie_Lote = RI.Controle_Lote_Serie_Lote"
    "  AND LP.ID_Lote = RI.Controle_Lote_ID_Lote"
    " LEFT JOIN PG_Terceiro D ON D.ID_Terceiro = LP.Proprietario_Lote"
    " WHERE R.ID_Empresa = ? AND RI.Controle_Lote_Serie_Lote = ? AND RI.Controle_Lote_ID_Lote = ?"
    " ORDER BY R.ID_Recebimento, RI.ID_Recebimento_Item";

// A receipt line may have several symbolic invoices; the caller keeps the first row, which this
// order makes the one with the lowest number.
const char *const Sentenca_Simbolica =
    "SELECT Nota_Fiscal_Serie, Nota_Fiscal_Simbolica_Numero, Data_de_Emissao FROM CO_Recebimento_Item_NF_Simbolica"
    " WHERE ID_Recebimento = ? AND ID_Recebimento_Item = ? ORDER BY Nota_Fiscal_Simbolica_Numero";

// "retornar_romaneiro_de_retorno_de_mercadoria": the invoice's header and one item per child
// lot whose first parent lot came in on a goods receipt; empty when there is none.
QString retornarRomaneioRetornoMercadoria(CommandContext &ctx)
{
    const qint64 serie = ctx.whole(QStringLiteral("id_serie"));
    const qint64 numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    // Must stay ahead of the queries below: they find the invoice by series and number alone,
    // without filtering by the caller's company.
    ctx.requireReadableRow(QStringLiteral("FA_Nota_Fiscal"), {QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal")},
                           {Value(serie), Value(numero)});
    // The left joins keep the header when the third party, payment condition or freight
    // responsible is missing; those columns then come back null.
    const OpenResult capa = ctx.query(
        QStringLiteral("SELECT N.ID_Serie, N.ID_Nota_Fiscal, T.Razao_Social, C.Descricao_Resu_Cond_Pagto, F.Descricao_Responsavel_Frete,"
                       " N.Valor_Total_NF_Fat FROM FA_Nota_Fiscal N"
                       " LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = N.ID_Terceiro"
                       " LEFT JOIN PG_Condicao_Pagamento C ON C.ID_Condicao_Pagamento = N.ID_Condicao_Pagamento"
                       " LEFT JOIN PG_Responsavel_Frete F ON F.ID_Responsavel_Frete = N.ID_Responsavel_Frete"
                       " WHERE N.ID_Serie = ? AND N.ID_Nota_Fiscal = ?"),
        {Value(serie), Value(numero)});
    if (capa.rows.empty())
        return QString();

    const OpenResult itens = ctx.query(QString::fromLatin1(Sentenca_Itens), {Value(serie), Value(numero)});
    std::vector<Romaneio_Item> linhas;
    OpenResult recebimentos, simbolicas;
    for (const Row &item : itens.rows) {
        // Looks up the first parent lot, not the invoiced one: a child lot cut from received goods
        // has no receipt line of its own.
        recebimentos = ctx.query(QString::fromLatin1(Sentenca_Recebimento), {item[1], item[6], item[7]});
        // A lot that never came in by a receipt is left out of the list, and its quantity takes no
        // part in the sharing.
        if (recebimentos.rows.empty())
            continue;
        // The initialisers follow the order of the struct's fields; the empty one is the symbolic
        // invoice, filled just below if there is one.
        Romaneio_Item linha{item, recebimentos.rows.front(), {}, decimalOuZero(item[8]), Decimal()};
        simbolicas = ctx.query(QString::fromLatin1(Sentenca_Simbolica), {linha.recebimento[0], linha.recebimento[1]});
        if (!simbolicas.rows.empty())
            linha.simbolica = simbolicas.rows.front();
        linhas.push_back(std::move(linha));
    }
    if (linhas.empty())
        return QString();

    // The invoice's return value of each receipt line, shared among the line's child lots by
    // invoiced quantity; the last takes what rounding left.
    std::map<std::pair<qint64, qint64>, std::vector<std::size_t>> porRecebimento;
    // Child lots of the same parent meet under one receipt line. Indices go in by item order, so
    // the last of each group is the invoice's last item for that line.
    for (std::size_t i = 0; i < linhas.size(); ++i)
        porRecebimento[{inteiroOuZero(linhas[i].recebimento[0]), inteiroOuZero(linhas[i].recebimento[1])}].push_back(i);
    for (const auto &[chave, indices] : porRecebimento) {
        const OpenResult retorno = ctx.query(QStringLiteral("SELECT SUM(Valor_Mercadoria_Retorno) FROM FA_Nota_Fiscal_Retorno"
                                                            " WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Recebimento = ? AND ID_Recebimento_Item = ?"),
                                             {Value(serie), Value(numero), Value(chave.first), Value(chave.second)});
        // SUM over no rows gives null, read here as zero: a receipt line without a recorded return
        // shows zero for its lots.
        const Decimal valor = retorno.rows.empty() ? Decimal() : decimalOuZero(retorno.rows.front()[0]);
        Decimal total, repartido;
        for (std::size_t i : indices)
            total += linhas[i].quantidade;
        // With 100.00 over three lots of quantity 1, the first two get 33.33 each and the last
        // gets 100.00 - 66.66 = 33.34, so the parts add up to the value exactly. A single lot
        // takes the whole value. If the quantities add up to zero, the division is skipped, the
        // earlier lots get zero and the last gets everything.
        for (std::size_t k = 0; k < indices.size(); ++k) {
            Romaneio_Item &l = linhas[indices[k]];
            if (k + 1 == indices.size())
                l.valor_retornado = valor - repartido;
            else
                l.valor_retornado = total.isZero() ? Decimal() : (valor * l.quantidade / total).round(2, Rounding::HalfUp);
            // Adds the rounded share, not the exact one; otherwise the last lot could not make up
            // the rounding difference.
            repartido += l.valor_retornado;
        }
    }

    Reply reply = ctx.reply();
    const Row &c = capa.rows.front();
    reply.add(QStringLiteral("id_serie"), c[0], capa.fields[0]);
    reply.add(QStringLiteral("id_nota_fiscal"), c[1], capa.fields[1]);
    reply.add(QStringLiteral("razao_social_do_cliente"), c[2], capa.fields[2]);
    reply.add(QStringLiteral("condicao_de_pagamento"), c[3], capa.fields[3]);
    reply.add(QStringLiteral("responsabilidade_do_frete"), c[4], capa.fields[4]);
    reply.add(QStringLiteral("valor_total_da_nf"), textoDecimal(decimalOuZero(c[5])));
    // Dates travel as "yyyy-mm-dd[ hh:mm:ss]"; the reply gives the workstation's "dd/mm/yyyy".
    const auto data = [](const Value &v) {
        // Only the first ten characters are parsed, which drops any time: "2024-03-05 14:20:00"
        // gives "05/03/2024". Text that is not a valid date gives an empty string.
        const QDate d = QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    // Items leave in the invoice's item order, not grouped by receipt line as they were for the
    // sharing.
    for (const Romaneio_Item &l : linhas) {
        const Row &i = l.item;
        const Row &r = l.recebimento;
        reply.open(QStringLiteral("item"));
        reply.add(QStringLiteral("razao_social_do_fornecedor"), r[2].toString());
        reply.add(QStringLiteral("aviso_de_recebimento"), inteiroOuZero(r[0]));
        reply.add(QStringLiteral("aviso_de_recebimento_item"), inteiroOuZero(r[1]));
        reply.add(QStringLiteral("serie_nota_fiscal_de_entrada"), r[3].toString().trimmed());
        // A missing number leaves as empty text here, while a missing symbolic invoice number
        // leaves as "0" below.
        reply.add(QStringLiteral("numero_nota_fiscal_de_entrada"), r[4].isNull() ? QString() : QString::number(r[4].toInt()));
        reply.add(QStringLiteral("data_emissao_nota_fiscal_de_entrada"), data(r[5]));
        reply.add(QStringLiteral("tipo_de_operacao_de_entrada"), r[6].toString());
        reply.add(QStringLiteral("razao_social_do_proprietario"), r[7].toString());
        // The row is empty when the receipt line has no symbolic invoice, so its columns may be
        // indexed only behind this test.
        const bool simb = !l.simbolica.empty();
        reply.add(QStringLiteral("serie_nota_fiscal_simbolica"), simb ? l.simbolica[0].toString().trimmed() : QString());
        reply.add(QStringLiteral("numero_nota_fiscal_simbolica"), simb ? QString::number(inteiroOuZero(l.simbolica[1])) : QStringLiteral("0"));
        reply.add(QStringLiteral("data_emissao_nota_fiscal_simbolica"), simb ? data(l.simbolica[2]) : QString());
        reply.add(QStringLiteral("numero_do_lote_pai"), numeroLote(i[6], i[7]));
        reply.add(QStringLiteral("descricao_do_lote_pai"), r[8].toString());
        // The returned quantity and the item's quantity further down are the same invoiced figure.
        // The two values differ: this group carries the share of the receipt line's return, the
        // later one the item's own value on the invoice.
        reply.add(QStringLiteral("quantidade_de_mercadoria_retornado"), textoDecimal(l.quantidade));
        reply.add(QStringLiteral("valor_de_mercadoria_retornado"), textoDecimal(l.valor_retornado));
        reply.add(QStringLiteral("numero_do_lote_filho"), numeroLote(i[2], i[3]));
        // The lot's description comes through a left join and may be null; the description written
        // on the invoice item then takes its place.
        reply.add(QStringLiteral("descricao_do_lote_filho"), i[4].isNull() ? i[5].toString().trimmed() : i[4].toString());
        reply.add(QStringLiteral("quantidade_do_item_da_nota_fiscal"), textoDecimal(l.quantidade));
        reply.add(QStringLiteral("valor_do_item_da_nota_fiscal"), textoDecimal(decimalOuZero(i[9])));
        reply.add(QStringLiteral("pedido_de_compra_do_cliente"), i[10].toString().trimmed());
        reply.add(QStringLiteral("codigo_material_do_cliente"), i[11].toString().trimmed());
        reply.close();
    }
    return reply.text();
}

} // namespace

void registerCommands_Nota_Fiscal_Impressao(ServerCore &core)
{
    core.commands().add("SFA", "alterar_status_fa_nota_fiscal", alterarStatusNotaFiscal);
    // The command answers to this exact text, which is spelled differently from the function's
    // name.
    core.commands().add("SFA", "retornar_romaneiro_de_retorno_de_mercadoria", retornarRomaneioRetornoMercadoria);
}

} // namespace vx::server

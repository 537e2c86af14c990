// Goods receipts (CO_Recebimento) and their lines: the lines a receipt takes from the lots stock
// received on the same supplier invoice, the line of a complementary tax invoice, the CFOPs and
// totals the server writes on the header, the deletion of a receipt still being entered, and the
// rules every apply of the header and the lines obeys (docs/purchasing.md, "Goods receipts").

#include "server/commands/Arvore_Selecao.h"
#include "server/commands/Lote_Producao.h"
#include "server/commands/Novo_Lote.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

// Statuses: 1 being entered, 2 finalised ("Ativo"), 3 no longer counts, 4 divergent.
constexpr qint64 kRecEmDigitacao = 1;
constexpr qint64 kRecAtivo = 2;
// Lots named only by lines of receipts in this status are free again, because inserirItens leaves
// such receipts out when it looks for lots already taken.
constexpr qint64 kRecSemEfeito = 3;

// Behaviours that open a finalised receipt to one change each.
constexpr qint64 kRecAlterarCustoFrete = 111;
constexpr qint64 kRecAlterarContasRetencao = 125;
constexpr qint64 kRecAlterarDataEntrada = 131;
// Holding either 111 or 137 is enough for verificarRecebimento to accept a new freight cost on a
// finalised receipt.
constexpr qint64 kRecAlterarCustoFreteLimitado = 137;

// Used both by the commands, through ctx.refuse, and by the row checks, through DatabaseError, so
// the user reads the same text whichever way the change arrives.
const QString kRecStatusItens = QStringLiteral("Recebimento em status que impede a alteração de seus itens!");
const QString kRecStatusEdicao = QStringLiteral("Recebimento em status que impede sua edição!");
const QString kRecStatusExclusao = QStringLiteral("Recebimento em status que impossibilita sua exclusão!");

QString recNaoEncontrado(qint64 recebimento)
{
    return QStringLiteral("Recebimento %1 não encontrado nesta empresa.").arg(recebimento);
}

qint64 recInteiro(const Value &v)
{
    return v.isNull() ? 0 : v.toInt();
}

// Amounts go to the database as text with exactly two decimals, 12.5 as "12.50", so they don't
// pass through binary floating point on the way.
Value recValor(const Decimal &d)
{
    return Value(d.round(2).toString(2));
}

// The receipt's company and status, reached only in the session's company.
struct TRecebimento {
    qint64 id = 0;
    qint64 empresa = 0;
    qint64 status = 0;
};

// A receipt without status is still being entered.
qint64 recStatus(const Value &v)
{
    // The SQL in this code states the same rule as COALESCE(ID_Status_Recebimento, 1); a change to
    // one has to be made in the other.
    return v.isNull() ? kRecEmDigitacao : v.toInt();
}

TRecebimento recebimentoDaEmpresa(CommandContext &ctx, qint64 id)
{
    // The order of the requested columns fixes r[0] as the company and r[1] as the status.
    const Row r = ctx.companyRow(QStringLiteral("CO_Recebimento"), {QStringLiteral("ID_Recebimento")}, {Value(id)},
                                 {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Status_Recebimento")}, recNaoEncontrado(id));
    return {id, recInteiro(r[0]), recStatus(r[1])};
}

// A receipt whose lines are still being entered (status 1).
TRecebimento recebimentoEmDigitacao(CommandContext &ctx, qint64 id)
{
    // Commands call this inside their transaction, so the status test and the writes that depend
    // on it belong to the same unit of work.
    const TRecebimento r = recebimentoDaEmpresa(ctx, id);
    if (r.status != kRecEmDigitacao)
        ctx.refuse(kRecStatusItens);
    return r;
}

// The session's company or its partner (its ID_Empresa_51); without a session, the receipt's own.
bool daSessaoOuParceira(CommandContext &ctx, qint64 empresa, qint64 doRecebimento)
{
    // Without a session the receipt's own company takes the session's place, so the accepted
    // companies are then that one and its partner.
    const qint64 sessao = ctx.hasSession() ? ctx.company() : doRecebimento;
    const qint64 parceira = recInteiro(ctx.scalar(QStringLiteral("SELECT ID_Empresa_51 FROM PG_Parametro WHERE ID_Empresa = ?"), {Value(sessao)}));
    // The test for a positive number matters because a missing partner reads as 0; without it, a
    // company argument of 0 would match a company that has no partner.
    return empresa > 0 && (empresa == sessao || empresa == parceira);
}

// A receipt still being entered (status 1) of the session's company or of its partner, where a
// line may have moved it; locked.
TRecebimento recebimentoEmDigitacaoDaSessaoOuParceira(CommandContext &ctx, qint64 id)
{
    // The row is locked before its company and status are tested, so neither can change between
    // the tests and the caller's writes.
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Empresa, ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = ?"),
                                          {Value(id)});
    // refuse has to leave the function here, since the next statement reads the first row.
    if (r.rows.empty())
        ctx.refuse(recNaoEncontrado(id));
    const TRecebimento rec{id, recInteiro(r.rows[0][0]), recStatus(r.rows[0][1])};
    // The receipt's company is passed both as the candidate and as the fallback, so without a
    // session this test passes for any positive company. A receipt of a third company gets the
    // same answer as one that doesn't exist.
    if (!daSessaoOuParceira(ctx, rec.empresa, rec.empresa))
        ctx.refuse(recNaoEncontrado(id));
    if (rec.status != kRecEmDigitacao)
        ctx.refuse(kRecStatusItens);
    return rec;
}

qint64 proximoItem(CommandContext &ctx, qint64 recebimento)
{
    return recInteiro(ctx.scalar(QStringLiteral("SELECT MAX(ID_Recebimento_Item) FROM CO_Recebimento_Item WHERE ID_Recebimento = ?"),
                                 {Value(recebimento)}))
           + 1;
}

// "inserir_co_recebimento_item": one line per lot stock received with this supplier invoice in
// the receipt's company (an absent series or issue date matches lots without one) that no line
// of a receipt still counting (status other than 3) holds yet, numbered after the last line.
QString inserirItens(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_recebimento");
    // The result isn't kept: the queries below take the company from the receipt's own row.
    ctx.companyArg(QStringLiteral("id_empresa_atual"));
    const qint64 terceiro = ctx.whole("id_terceiro");
    const qint64 nota = ctx.whole("nota_fiscal_receb");
    const QString serie = ctx.text("serie_nota_fiscal_receb").trimmed();
    const std::optional<QDateTime> emissao = ctx.optionalDate("data_emissao_nf_receb");
    ctx.transaction([&] {
        const TRecebimento rec = recebimentoEmDigitacao(ctx, id);
        // This argument may be absent; when it comes, it has to name the company the receipt is
        // stored under, otherwise the client is working from an outdated header.
        if (const auto empresa = ctx.optionalWhole("id_empresa_recebimento"); empresa && *empresa != rec.empresa)
            ctx.refuse(recNaoEncontrado(id));
        // The series is bound twice, once for the equality and once for the test that lets an
        // empty argument match lots whose series is null. The arguments that follow must be added
        // in the order of their placeholders in the text.
        QString sql = QStringLiteral(
            "SELECT L.Serie_Lote, L.ID_Lote, L.ID_Produto, L.Quantidade_Lote, L.ID_Operacao_Entrada, L.ID_Pedido_Compra, "
            "L.ID_Pedido_Compra_Item FROM CE_Lote L WHERE L.ID_Empresa = ? AND L.ID_Fornecedor = ? AND L.Nota_Fiscal_Recebimento = ? "
            "AND (L.Serie_NF_Recebimento = ? OR (L.Serie_NF_Recebimento IS NULL AND ? = '')) ");
        std::vector<Value> args{Value(rec.empresa), Value(terceiro), Value(nota), Value(serie), Value(serie)};
        if (emissao) {
            // The date is widened to a half-open day, so the time of day on either side is
            // ignored: an argument of 14:30 on the 5th matches lots from midnight of the 5th up
            // to, but not including, midnight of the 6th.
            const QDateTime dia(emissao->date(), QTime(0, 0));
            sql += QStringLiteral("AND L.Data_Emissao_NF_Recebimento >= ? AND L.Data_Emissao_NF_Recebimento < ? ");
            args.push_back(dateTimeValue(dia));
            args.push_back(dateTimeValue(dia.addDays(1)));
        } else {
            sql += QStringLiteral("AND L.Data_Emissao_NF_Recebimento IS NULL ");
        }
        // The lines of this same receipt count too, so calling the command again adds only lots
        // that arrived since. A line without company takes its receipt's, and a receipt without
        // status counts as being entered.
        sql += QStringLiteral("AND NOT EXISTS (SELECT 1 FROM CO_Recebimento_Item I JOIN CO_Recebimento R ON R.ID_Recebimento = I.ID_Recebimento "
                              "WHERE I.Controle_Lote_Serie_Lote = L.Serie_Lote AND I.Controle_Lote_ID_Lote = L.ID_Lote "
                              "AND COALESCE(I.ID_Empresa, R.ID_Empresa) = L.ID_Empresa AND COALESCE(R.ID_Status_Recebimento, 1) <> ?) "
                              "ORDER BY L.Serie_Lote, L.ID_Lote");
        // Its placeholder is the last one in the text, after the optional date range, so it must
        // be added after the dates.
        args.push_back(Value(kRecSemEfeito));
        const OpenResult lotes = ctx.query(sql, args);
        // The next number is read once and then counted up in the loop; all the inserts share this
        // transaction.
        qint64 item = proximoItem(ctx, id);
        for (const Row &l : lotes.rows) {
            // Only the first row is used: the warehouse holding most of the lot, and on equal
            // balances the lowest warehouse number. A lot with balances 5 and 20 takes the
            // warehouse with 20. A lot without any balance row leaves the line's warehouse and
            // third party null.
            const OpenResult saldo = ctx.query(QStringLiteral("SELECT ID_Almoxarifado, ID_Terceiro FROM CE_Lote_Saldo WHERE ID_Empresa = ? "
                                                              "AND Serie_Lote = ? AND ID_Lote = ? ORDER BY Saldo_Atual_Lote DESC, ID_Almoxarifado"),
                                               {Value(rec.empresa), l[0], l[1]});
            // Price, rates, discount and unit come from the purchase-order item the lot was bought
            // on. A lot without an order binds nulls here, and since an SQL equality with null is
            // never true, no row comes back.
            const OpenResult pedido = ctx.query(QStringLiteral("SELECT Preco_Pedido, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, "
                                                               "Reducao_ICMS_CO_Pedido, Perc_Desconto_Pedido, Codigo_Unidade FROM CO_Pedido_Item "
                                                               "WHERE ID_Pedido_Compra = ? AND ID_Pedido_Compra_Item = ?"),
                                                {l[5], l[6]});
            // The six nulls stand for the six columns selected above, so p[0] to p[5] can be read
            // whether or not an order item was found. A column added to the select needs this
            // count raised.
            const Row p = pedido.rows.empty() ? Row(6, Value()) : pedido.rows[0];
            Value unidade = p[5];
            // The order's unit wins; the product's own unit fills in when the order has none or
            // only blanks.
            if (unidade.isNull() || unidade.toString().trimmed().isEmpty())
                unidade = ctx.scalar(QStringLiteral("SELECT Codigo_Unidade FROM CE_Produto WHERE ID_Produto = ?"), {l[2]});
            // Columns and values are paired by position, so both lists must change together. The
            // lot's quantity goes into both the net and the gross received quantity.
            ctx.insert(QStringLiteral("CO_Recebimento_Item"),
                       {QStringLiteral("ID_Recebimento"), QStringLiteral("ID_Recebimento_Item"), QStringLiteral("ID_Empresa"),
                        QStringLiteral("ID_Empresa_do_Estoque"), QStringLiteral("ID_Entrada_Saida"), QStringLiteral("ID_Produto"),
                        QStringLiteral("Codigo_Unidade"), QStringLiteral("Controle_Lote_Serie_Lote"), QStringLiteral("Controle_Lote_ID_Lote"),
                        QStringLiteral("Controle_Lote_ID_Almox"), QStringLiteral("Controle_Lote_ID_Terceiro"),
                        QStringLiteral("Quantidade_Recebida"), QStringLiteral("Quantidade_Bruta_Recebida"), QStringLiteral("ID_Pedido_Compra"),
                        QStringLiteral("ID_Pedido_Compra_Item"), QStringLiteral("Preco_Unitario_Recebido"), QStringLiteral("IPI_Aliquota_Receb_Item"),
                        QStringLiteral("ICMS_Aliquota_Receb_Item"), QStringLiteral("ICMS_Reducao_Receb_Item"),
                        QStringLiteral("Desconto_Aliqu_Receb_Item"), QStringLiteral("Ignorar_Pendencia_Ret_Mercadoria")},
                       {Value(id), Value(item++), Value(rec.empresa), Value(rec.empresa), l[4], l[2], unidade, l[0], l[1],
                        saldo.rows.empty() ? Value() : saldo.rows[0][0], saldo.rows.empty() ? Value() : saldo.rows[0][1], l[3], l[3], l[5],
                        l[6], p[0], p[1], p[2], p[3], p[4], Value(QStringLiteral("N"))});
        }
    });
    return ctx.acknowledged();
}

// "inserir_co_recebimento_item_nf_complementar": the one line of a complementary ICMS/IPI
// invoice, without product, carrying the order's complementary rates, bases and values.
QString inserirItemComplementar(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_recebimento");
    const qint64 pedido = ctx.whole("id_pedido_compra_nf_compl");
    const qint64 entrada = ctx.whole("id_entrada_saida_nf_compl");
    ctx.transaction([&] {
        // The status is tested first, so a receipt past its entry is refused before its order or
        // entry type is looked up.
        const TRecebimento rec = recebimentoEmDigitacao(ctx, id);
        // The column order here is the order of valores further down: IPI rate, base and value at
        // 0 to 2, then ICMS rate, reduction, base and value at 3 to 6.
        const Row p = ctx.companyRow(QStringLiteral("CO_Pedido"), {QStringLiteral("ID_Pedido_Compra")}, {Value(pedido)},
                                     {QStringLiteral("NF_Complementar_IPI_Aliquota"), QStringLiteral("NF_Complementar_IPI_Base"),
                                      QStringLiteral("Vlr_Tot_IPI_Complementar"), QStringLiteral("NF_Complementar_ICMS_Aliquota"),
                                      QStringLiteral("NF_Complementar_ICMS_Reducao"), QStringLiteral("NF_Complementar_ICMS_Base"),
                                      QStringLiteral("Vlr_Tot_ICMS_Complementar")},
                                     QStringLiteral("Pedido de Compra %1 não encontrado nesta empresa.").arg(pedido));
        // Entry types are numbered within a company, so the type is looked up together with the
        // receipt's company.
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Entrada_Saida WHERE ID_Empresa = ? AND ID_Entrada_Saida = ?"),
                        {Value(rec.empresa), Value(entrada)}))
            ctx.refuse(QStringLiteral("Tipo de Entrada %1 não cadastrado nesta empresa.").arg(entrada));
        std::vector<Value> valores;
        // A null on the order becomes 0.00, and the rates are rounded to two decimals like the
        // amounts.
        for (const Value &v : p)
            valores.push_back(recValor(decimalOuZero(v)));
        // Quantity and price are zero, so the line has no merchandise value. ID_Produto is left
        // out on purpose of the totals: atualizarTotais keeps the stored bases and values only for
        // a line without product, on a header that names a complementary order.
        ctx.insert(QStringLiteral("CO_Recebimento_Item"),
                   {QStringLiteral("ID_Recebimento"), QStringLiteral("ID_Recebimento_Item"), QStringLiteral("ID_Empresa"),
                    QStringLiteral("ID_Empresa_do_Estoque"), QStringLiteral("ID_Entrada_Saida"), QStringLiteral("ID_Pedido_Compra"),
                    QStringLiteral("Descricao_Compl_Item"), QStringLiteral("Quantidade_Recebida"), QStringLiteral("Preco_Unitario_Recebido"),
                    QStringLiteral("IPI_Aliquota_Receb_Item"), QStringLiteral("IPI_Base_Receb_Item"), QStringLiteral("IPI_Valor_Total_Receb_Item"),
                    QStringLiteral("ICMS_Aliquota_Receb_Item"), QStringLiteral("ICMS_Reducao_Receb_Item"), QStringLiteral("ICMS_Base_Receb_Item"),
                    QStringLiteral("ICMS_Valor_Receb_Item"), QStringLiteral("Ignorar_Pendencia_Ret_Mercadoria")},
                   {Value(id), Value(proximoItem(ctx, id)), Value(rec.empresa), Value(rec.empresa), Value(entrada), Value(pedido),
                    Value(QStringLiteral("Complementar ICMS e/ou IPI")), Value(0), Value(0), valores[0], valores[1], valores[2], valores[3],
                    valores[4], valores[5], valores[6], Value(QStringLiteral("N"))});
    });
    return ctx.acknowledged();
}

// The scope digit of a CFOP for an invoice from the supplier to the company: 1 within the
// state, 2 from another state, 3 from abroad.
QString digitoAbrangencia(CommandContext &ctx, const TRecebimento &rec)
{
    // The left joins keep the receipt's row when its supplier or company isn't registered; the
    // missing side then arrives as nulls.
    const OpenResult r = ctx.query(QStringLiteral("SELECT T.ID_Pais, T.Codigo_Estado, E.ID_Pais, E.Codigo_Estado FROM CO_Recebimento R "
                                                  "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = R.ID_Terceiro "
                                                  "LEFT JOIN PG_Empresa E ON E.ID_Empresa = R.ID_Empresa WHERE R.ID_Recebimento = ?"),
                                   {Value(rec.id)});
    if (r.rows.empty())
        return QStringLiteral("1");
    const Row &l = r.rows[0];
    // Countries decide only when both are known. If either is missing, the invoice is taken as
    // domestic and the states are compared.
    if (!l[0].isNull() && !l[2].isNull() && l[0].toInt() != l[2].toInt())
        return QStringLiteral("3");
    // Blanks and case don't count, so "SP " and "sp" are the same state.
    if (l[1].toString().trimmed().compare(l[3].toString().trimmed(), Qt::CaseInsensitive) != 0)
        return QStringLiteral("2");
    return QStringLiteral("1");
}

// "atualizar_cfops_co_recebimento": the distinct CFOPs of the lines' entry types, in line
// order, as "1.101/2.124", kept to the whole codes the column holds.
QString atualizarCfops(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_recebimento");
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    ctx.transaction([&] {
        const TRecebimento rec = recebimentoEmDigitacao(ctx, id);
        // The argument must match the receipt's stored company, and a mismatch is answered as a
        // receipt not found.
        if (rec.empresa != empresa)
            ctx.refuse(recNaoEncontrado(id));
        const QString digito = digitoAbrangencia(ctx, rec);
        // The entry type is looked up in the line's own company, falling back to the receipt's,
        // because a line may belong to a different company than its header. Lines whose entry type
        // isn't found drop out through the inner join.
        const OpenResult linhas = ctx.query(QStringLiteral("SELECT E.Identificador_CFOP FROM CO_Recebimento_Item I JOIN PG_Entrada_Saida E "
                                                           "ON E.ID_Empresa = COALESCE(I.ID_Empresa, ?) AND E.ID_Entrada_Saida = I.ID_Entrada_Saida "
                                                           "WHERE I.ID_Recebimento = ? ORDER BY I.ID_Recebimento_Item"),
                                            {Value(rec.empresa), Value(id)});
        QStringList codigos;
        QString texto;
        for (const Row &l : linhas.rows) {
            // Only the last three characters count, since the first digit depends on where the
            // supplier is: "1101" and "101" both give "101", which becomes "2.101" for a supplier
            // in another state.
            const QString cfop = l[0].toString().trimmed().right(3);
            if (cfop.isEmpty())
                continue;
            const QString codigo = digito + QLatin1Char('.') + cfop;
            // Repeated codes are skipped but keep the position of their first line.
            if (codigos.contains(codigo))
                continue;
            const QString novo = texto.isEmpty() ? codigo : texto + QLatin1Char('/') + codigo;
            // A code such as "1.101" takes five characters and each further one six with its
            // slash, so five codes make 29 and a sixth would make 35. The loop stops there instead
            // of trying later codes, so the text is an unbroken start of the list and no code is
            // cut in half.
            if (novo.size() > 30)
                break;
            codigos << codigo;
            texto = novo;
        }
        // Without any code the column is set to null, which also clears a text left by earlier
        // lines.
        ctx.execute(QStringLiteral("UPDATE CO_Recebimento SET CFOPS_NF_Receb = ? WHERE ID_Recebimento = ?"),
                    {texto.isEmpty() ? Value() : Value(texto), Value(id)});
    });
    return ctx.acknowledged();
}

// A share of a header value spread over the lines by their merchandise; the last line takes
// what the rounded shares of the others leave.
std::vector<Decimal> rateio(const Decimal &total, const std::vector<Decimal> &pesos)
{
    // The parts add up to the total exactly: 10.00 over three equal weights gives 3.33, 3.33 and,
    // for the last, 10.00 - 6.66 = 3.34. The result has one part per weight, in the same order,
    // and an empty list of weights gives an empty result.
    std::vector<Decimal> partes(pesos.size());
    if (pesos.empty())
        return partes;
    Decimal soma, distribuido;
    for (const Decimal &p : pesos)
        soma += p;
    // Writing the bound as i + 1 < size leaves the last line out without subtracting from an
    // unsigned size.
    for (std::size_t i = 0; i + 1 < pesos.size(); ++i) {
        // When the weights add up to zero there is nothing to divide by; these lines get zero and
        // the last line takes the whole total. Multiplying before dividing leaves a single
        // rounding to cents.
        partes[i] = soma.isZero() ? Decimal() : (total * pesos[i]).divide(soma, 10).round(2);
        distribuido += partes[i];
    }
    partes.back() = total - distribuido;
    return partes;
}

// "atualizar_totais_co_recebimento": each line's merchandise, shares of freight, insurance and
// free-zone deduction, ICMS and IPI bases and values, total and tax codes, and the header's sums
// (formulas in docs/purchasing.md). Only a receipt being entered; empty reply when done.
QString atualizarTotais(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_recebimento");
    ctx.transaction([&] {
        // The general lookup is used instead of recebimentoEmDigitacao because this command
        // refuses with a message of its own.
        const TRecebimento rec = recebimentoDaEmpresa(ctx, id);
        if (rec.status != kRecEmDigitacao)
            ctx.refuse(QStringLiteral("Recebimento em status que impede a atualização de seus totais!"));
        // The header is locked while its lines are recalculated, so the freight, insurance and
        // withholdings read here stay valid until the sums are written. The positions matter
        // below: 0 to 2 are spread over the lines, 3 to 8 are the withheld taxes and 9 is the
        // complementary order.
        const OpenResult capa = ctx.queryLocking(
            QStringLiteral("SELECT Valor_Frete_Receb, Valor_Seguro_Receb, Valor_Absoluto_Zona_Franca, IRRF_Valor_Total_Receb, "
                           "ISS_RF_Valor_Total_Receb, INSS_RF_Valor_Total_Receb, PIS_RF_Valor_Total_Receb, COFINS_RF_Valor_Total_Receb, "
                           "CSLL_RF_Valor_Total_Receb, ID_Pedido_Compra_NF_Compl FROM CO_Recebimento WHERE ID_Recebimento = ?"),
            {Value(id)});
        // The receipt was found just above in the same transaction, which is why the first row is
        // read without a test.
        const Row &c = capa.rows[0];
        const bool complementar = !c[9].isNull();
        // A supplier from abroad also counts here: every scope digit but 1 selects the Interest_
        // tax codes.
        const bool interestadual = digitoAbrangencia(ctx, rec) != QLatin1String("1");
        // The loops below read these columns by position, so a new one belongs at the end. The
        // left join keeps a line whose entry type isn't registered: it still gets its amounts,
        // with null tax codes and no share in the service total.
        const OpenResult linhas = ctx.query(
            QStringLiteral("SELECT I.ID_Recebimento_Item, I.Quantidade_Recebida, I.Preco_Unitario_Recebido, I.Desconto_VlrTotal_Receb_Item, "
                           "I.Desconto_Aliqu_Receb_Item, I.ICMS_Aliquota_Receb_Item, I.ICMS_Reducao_Receb_Item, I.IPI_Aliquota_Receb_Item, "
                           "I.Outras_Despesas_Acessorias, I.ID_Produto, I.ICMS_Base_Receb_Item, I.ICMS_Valor_Receb_Item, I.IPI_Base_Receb_Item, "
                           "I.IPI_Valor_Total_Receb_Item, E.NF_de_Servicos, E.Codigo_ICMS_CST, E.Interest_Codigo_ICMS_CST, "
                           "E.Codigo_Enquadramento_Legal_IPI, E.Interest_CEnquadr_Legal_IPI "
                           "FROM CO_Recebimento_Item I LEFT JOIN PG_Entrada_Saida E ON E.ID_Empresa = COALESCE(I.ID_Empresa, ?) "
                           "AND E.ID_Entrada_Saida = I.ID_Entrada_Saida WHERE I.ID_Recebimento = ? ORDER BY I.ID_Recebimento_Item"),
            {Value(rec.empresa), Value(id)});
        const Decimal cem(100);
        // Two passes are needed, because the shares of freight, insurance and deduction depend on
        // the merchandise of all lines together.
        std::vector<Decimal> brutos, descontos, mercadorias;
        for (const Row &l : linhas.rows) {
            // The gross is rounded to cents before the discount is taken, so the stored amounts
            // agree with each other: 3 at 10.00 gives 30.00, and a 10% discount 3.00, leaving
            // 27.00.
            const Decimal bruto = (decimalOuZero(l[1]) * decimalOuZero(l[2])).round(2);
            Decimal desconto = decimalOuZero(l[3]).round(2);
            // A discount amount on the line takes precedence; the percentage is used only when
            // that amount is zero or null.
            if (desconto.isZero())
                desconto = (bruto * decimalOuZero(l[4]) / cem).round(2);
            brutos.push_back(bruto);
            descontos.push_back(desconto);
            mercadorias.push_back(bruto - desconto);
        }
        // The three header values use the same weights, the merchandise after discount, so a line
        // worth half of the receipt carries about half of each.
        const std::vector<Decimal> fretes = rateio(decimalOuZero(c[0]).round(2), mercadorias);
        const std::vector<Decimal> seguros = rateio(decimalOuZero(c[1]).round(2), mercadorias);
        const std::vector<Decimal> zonaFranca = rateio(decimalOuZero(c[2]).round(2), mercadorias);
        Decimal tMercadoria, tDesconto, tBaseDesconto, tBaseICMS, tICMS, tBaseIPI, tIPI, tTotal, tServicos;
        for (std::size_t i = 0; i < linhas.rows.size(); ++i) {
            const Row &l = linhas.rows[i];
            // Freight and insurance are part of the tax base; other expenses and the free-zone
            // deduction enter only the line's total. Merchandise of 900.00 with 80.00 freight and
            // 20.00 insurance gives a base of 1000.00.
            const Decimal base = mercadorias[i] + fretes[i] + seguros[i];
            // The reduction lowers the base, not the rate: a base of 1000.00 reduced by 20% gives
            // 800.00, and at 18% the ICMS is 144.00. A null reduction leaves the base whole.
            Decimal baseICMS = (base * (Decimal(1) - decimalOuZero(l[6]) / cem)).round(2);
            Decimal icms = (baseICMS * decimalOuZero(l[5]) / cem).round(2);
            // The IPI base ignores the ICMS reduction: the same 1000.00 at 5% gives 50.00.
            Decimal baseIPI = base.round(2);
            Decimal ipi = (baseIPI * decimalOuZero(l[7]) / cem).round(2);
            // IPI is added on top of the merchandise while ICMS is not: 900.00 + 50.00 IPI + 80.00
            // freight + 20.00 insurance gives 1050.00 when there are no other expenses and no
            // deduction.
            Decimal total = mercadorias[i] + ipi + fretes[i] + seguros[i] + decimalOuZero(l[8]).round(2) - zonaFranca[i];
            // Both conditions are needed: a line with a product is calculated as usual even on a
            // complementary receipt, and a line without product on an ordinary receipt is too.
            if (complementar && l[9].isNull()) {
                // The line of a complementary invoice carries the order's bases and values as they came.
                baseICMS = decimalOuZero(l[10]);
                icms = decimalOuZero(l[11]);
                baseIPI = decimalOuZero(l[12]);
                ipi = decimalOuZero(l[13]);
                // The invoice has no merchandise, so its value is the tax alone, and here ICMS is
                // part of the total.
                total = icms + ipi;
            }
            // The placeholders follow the order of the values below. The gross is stored as the
            // discount's base only when the line has a discount; otherwise the base is zero, and
            // the header's sum applies the same rule.
            ctx.execute(QStringLiteral("UPDATE CO_Recebimento_Item SET Valor_Mercadoria_Receb_Item = ?, Desconto_Base_Receb_Item = ?, "
                                       "Desconto_VlrTotal_Receb_Item = ?, Valor_Frete_Receb_Item = ?, Valor_Seguro_Receb_Item = ?, "
                                       "Valor_ZFranca_Receb_Item = ?, ICMS_Base_Receb_Item = ?, ICMS_Valor_Receb_Item = ?, IPI_Base_Receb_Item = ?, "
                                       "IPI_Valor_Total_Receb_Item = ?, Valor_Total_Recebido = ?, Codigo_ICMS_CST = ?, "
                                       "Codigo_Enquadramento_Legal_IPI = ? WHERE ID_Recebimento = ? AND ID_Recebimento_Item = ?"),
                        {recValor(mercadorias[i]), recValor(descontos[i].isZero() ? Decimal() : brutos[i]), recValor(descontos[i]),
                         recValor(fretes[i]), recValor(seguros[i]), recValor(zonaFranca[i]), recValor(baseICMS), recValor(icms),
                         recValor(baseIPI), recValor(ipi), recValor(total), interestadual ? l[16] : l[15], interestadual ? l[18] : l[17],
                         Value(id), l[0]});
            // The header is summed from the amounts the lines receive rather than calculated again
            // from its own rates, which keeps rounding differences between header and lines out.
            tMercadoria += mercadorias[i];
            tDesconto += descontos[i];
            if (!descontos[i].isZero())
                tBaseDesconto += brutos[i];
            tBaseICMS += baseICMS;
            tICMS += icms;
            tBaseIPI += baseIPI;
            tIPI += ipi;
            tTotal += total;
            // Only lines whose entry type is marked "S" make up the service total from which the
            // withholdings are taken.
            if (l[14].toString().trimmed() == QLatin1String("S"))
                tServicos += total;
        }
        Decimal retencoes;
        // Positions 3 to 8 of the header row are its six withheld taxes: IRRF, ISS, INSS, PIS,
        // COFINS and CSLL. Moving a column in that select changes what is summed here.
        for (int i = 3; i <= 8; ++i)
            retencoes += decimalOuZero(c[std::size_t(i)]).round(2);
        // Withholdings reduce the net only when there are services: 500.00 of services with 30.00
        // withheld gives 470.00, while a receipt without services stores 0.00 instead of a
        // negative amount.
        ctx.execute(QStringLiteral("UPDATE CO_Recebimento SET Valor_Mercadoria_Receb = ?, Desconto_Base_Receb = ?, Desconto_Valor_Total_Receb = ?, "
                                   "ICMS_Base_Receb = ?, ICMS_Valor_Total_Receb = ?, IPI_Base_Receb = ?, IPI_Valor_Total_Receb = ?, "
                                   "Valor_Total_NF_Receb = ?, Valor_Liquido_Servicos_Receb = ? WHERE ID_Recebimento = ?"),
                    {recValor(tMercadoria), recValor(tBaseDesconto), recValor(tDesconto), recValor(tBaseICMS), recValor(tICMS),
                     recValor(tBaseIPI), recValor(tIPI), recValor(tTotal), recValor(tServicos.isZero() ? Decimal() : tServicos - retencoes),
                     Value(id)});
    });
    return {};
}

// "excluir_co_recebimento": a receipt being entered goes with its lines, their lengths and
// symbolic invoices, its returned goods and its freight links, in one transaction; the lots its
// lines name stay in stock.
QString excluirRecebimento(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_recebimento");
    ctx.transaction([&] {
        // The test sits inside the transaction with the deletions, and it reaches only receipts of
        // the session's company.
        if (recebimentoDaEmpresa(ctx, id).status != kRecEmDigitacao)
            ctx.refuse(kRecStatusExclusao);
        const QStringList chave{QStringLiteral("ID_Recebimento")};
        // Dependent rows go first: the lengths and symbolic invoices before the lines, and the
        // header last, so no step leaves a row pointing to a deleted parent. Once the lines are
        // gone, inserirItens can offer their lots to another receipt.
        for (const char *tabela : {"CO_Recebimento_Item_Compr", "CO_Recebimento_Item_NF_Simbolica", "CO_Recebimento_Item",
                                   "CO_Recebimento_Retorno", "CO_Recebimento_Vinculo_Frete", "CO_Recebimento"})
            ctx.deleteRows(QString::fromLatin1(tabela), chave, {Value(id)});
    });
    return ctx.acknowledged();
}

// "atualizar_empresa_recebimento": a receipt being entered takes the company of its last saved
// line, which is the session's company or its partner (its ID_Empresa_51); the receipt itself
// is one of those two.
QString atualizarEmpresa(CommandContext &ctx)
{
    const qint64 empresa = ctx.whole("id_empresa");
    const qint64 id = ctx.whole("id_recebimento");
    ctx.transaction([&] {
        // The lookup limited to the session's company wouldn't find a receipt that an earlier line
        // had already moved to the partner, so this one accepts both and the receipt can also move
        // back.
        const TRecebimento rec = recebimentoEmDigitacaoDaSessaoOuParceira(ctx, id);
        // The new company is tested apart from the receipt's current one; the last argument counts
        // only when there is no session.
        if (!daSessaoOuParceira(ctx, empresa, rec.empresa))
            ctx.refuse(QStringLiteral("A empresa %1 não é a empresa desta sessão.").arg(empresa));
        // Only the header moves. The lines keep their own ID_Empresa, so reads that need a line's
        // company have to look at the line before the header.
        ctx.execute(QStringLiteral("UPDATE CO_Recebimento SET ID_Empresa = ? WHERE ID_Recebimento = ?"), {Value(empresa), Value(id)});
    });
    return ctx.acknowledged();
}

// "inserir_co_recebimento_item_compr": the new line of a purchase-order item bought for a
// production destination takes, as its lengths, the lengths of the sales delivery that
// destination serves, each with the quantity still pending and unit "PCS"; any other line
// takes none. Lengths the line holds already stay as they are.
QString inserirComprimentos(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_recebimento");
    const qint64 item = ctx.whole("id_recebimento_item");
    const qint64 pedido = ctx.whole("id_pedido_compra");
    const qint64 pedidoItem = ctx.whole("id_pedido_compra_item");
    ctx.transaction([&] {
        const TRecebimento rec = recebimentoEmDigitacaoDaSessaoOuParceira(ctx, id);
        // The line must exist already, so the client saves it before asking for its lengths. This
        // is tested even when no order is given.
        const OpenResult linha = ctx.query(QStringLiteral("SELECT ID_Pedido_Compra, ID_Pedido_Compra_Item FROM CO_Recebimento_Item "
                                                          "WHERE ID_Recebimento = ? AND ID_Recebimento_Item = ?"),
                                           {Value(id), Value(item)});
        if (linha.rows.empty())
            ctx.refuse(QStringLiteral("Item %1 do recebimento %2 não encontrado.").arg(item).arg(id));
        // Leaves the transaction's function only: a line without a purchase order is a normal
        // case, and the command still answers as done.
        if (pedido <= 0 || pedidoItem <= 0)
            return;
        // The order and item sent must be those stored on the line; otherwise the line would
        // receive the lengths of a different purchase.
        if (recInteiro(linha.rows[0][0]) != pedido || recInteiro(linha.rows[0][1]) != pedidoItem)
            ctx.refuse(QStringLiteral("O item %1 do recebimento não é do item %2 do pedido de compra %3.").arg(item).arg(pedidoItem).arg(pedido));
        // The path runs from the purchase-order item to the production destination it was bought
        // for, and from there by sales order, item and delivery date to the lengths ordered. The
        // last condition leaves out lengths the line already has, so repeating the command adds
        // only the missing ones and doesn't touch quantities already typed.
        const OpenResult comprimentos = ctx.query(
            QStringLiteral("SELECT C.Comprimento_Pedido_Item, C.Qtde_Pedido_Item_Compr, C.Qtde_Atendida_Item_Compr FROM CO_Pedido_Item P "
                           "JOIN PR_Ordem_Producao_Proc_Item_Destino D ON D.ID_Ordem_Producao = P.ID_Ordem_Producao "
                           "AND D.ID_Ordem_Producao_Processo = P.ID_Ordem_Producao_Processo AND D.ID_Ordem_Producao_Proc_Item = P.ID_Ordem_Producao_Proc_Item "
                           "AND D.ID_OP_Proc_Item_Destino = P.ID_OP_Proc_Item_Destino "
                           "JOIN VD_Pedido_Item_Comprimento C ON C.ID_Pedido_Venda = D.ID_Pedido_Venda AND C.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item "
                           "AND C.Data_Entrega_Item_PV = D.Data_Entrega_Item_PV "
                           "WHERE P.ID_Pedido_Compra = ? AND P.ID_Pedido_Compra_Item = ? "
                           "AND NOT EXISTS (SELECT 1 FROM CO_Recebimento_Item_Compr R WHERE R.ID_Recebimento = ? AND R.ID_Recebimento_Item = ? "
                           "AND R.Comprimento_Item_Receb = C.Comprimento_Pedido_Item) "
                           "ORDER BY C.Comprimento_Pedido_Item"),
            {Value(pedido), Value(pedidoItem), Value(id), Value(item)});
        for (const Row &c : comprimentos.rows) {
            // Ordered 10 and served 4 leaves 6.000 pending. With 12 served the difference is
            // negative and 0.000 is written; the length still gets its row.
            const Decimal pendente = decimalOuZero(c[1]) - decimalOuZero(c[2]);
            ctx.insert(QStringLiteral("CO_Recebimento_Item_Compr"),
                       {QStringLiteral("ID_Recebimento"), QStringLiteral("ID_Recebimento_Item"), QStringLiteral("Comprimento_Item_Receb"),
                        QStringLiteral("Qtde_Receb_Item_Comprimento"), QStringLiteral("Codigo_Unidade"), QStringLiteral("ID_Empresa")},
                       {Value(id), Value(item), c[0], Value((pendente > Decimal() ? pendente : Decimal()).round(3).toString(3)),
                        Value(QStringLiteral("PCS")), Value(rec.empresa)});
        }
    });
    return ctx.acknowledged();
}

// ---- The apply's rules

// A date-time of the wire ("yyyy-MM-dd hh:mm:ss[.zzz]") to the second, comparable as text.
QString recMomento(const Value &v)
{
    // Keeping 19 characters drops the milliseconds, so 10:15:30.250 and 10:15:30 on the same day
    // compare as equal. Text order is time order here because the fields have fixed width and run
    // from year to second.
    return v.toString().replace(QLatin1Char('T'), QLatin1Char(' ')).left(19);
}

bool recEscrita(const QStringList &gravadas, const char *coluna)
{
    // Column names are compared without regard to case, as SQL does for plain identifiers, so the
    // spelling a client uses doesn't matter.
    return gravadas.contains(QString::fromLatin1(coluna), Qt::CaseInsensitive);
}

// The header as a client writes it: a new receipt in status 1 stamped with the session's user;
// no status change and no delete (its own command deletes a receipt); outside status 1 only a
// finalised receipt's entry date (131, never after the entry stamped at insert), freight cost
// (111 or 137), withholding accounts (125) and the stamps.
void verificarRecebimento(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    // An ordinary row deletion would skip the status test and the dependent tables that
    // excluirRecebimento takes care of.
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Um recebimento é excluído somente pela exclusão do cadastro de recebimentos."));
    const QStringList gravadas = writtenColumns(d);
    // The stamp may be left out of an update, but if written it must be the session's user; null
    // is refused as well.
    if (recEscrita(gravadas, "ID_Resp_Modificacao_Receb")) {
        const Value *resp = columnValue(d.values, "ID_Resp_Modificacao_Receb");
        if (!resp || resp->isNull() || resp->toInt() != s.entidade)
            throw DatabaseError(QStringLiteral("O recebimento é alterado em nome do próprio usuário."));
    }
    // A new receipt has to say status 1 outright. A missing status is refused here, although a
    // stored null is read as being entered.
    if (d.action == DeltaAction::Insert) {
        const Value *status = columnValue(d.values, "ID_Status_Recebimento");
        if (!status || status->isNull() || status->toInt() != kRecEmDigitacao)
            throw DatabaseError(QStringLiteral("Um novo recebimento é incluído em digitação."));
        if (!recEscrita(gravadas, "ID_Resp_Modificacao_Receb"))
            throw DatabaseError(QStringLiteral("O recebimento é alterado em nome do próprio usuário."));
        // Data_Entrada_NF_Receb_Original isn't in this list because it may be set when the receipt
        // is created; the list for updates further down includes it, which keeps it fixed
        // afterwards.
        for (const char *c : {"Data_Finalizacao_Recebimento", "ID_Solicitacao_NF_Gerada"})
            if (recEscrita(gravadas, c))
                throw DatabaseError(QStringLiteral("O campo %1 do recebimento é gravado somente pelo servidor.").arg(QLatin1String(c)));
        // The rules that follow compare with the stored row, which a new receipt doesn't have yet.
        return;
    }
    if (gravadas.isEmpty())
        return;
    // The key is taken from the original values, which identify the stored row even if the update
    // carries a new value for the column.
    const Value *id = columnValue(d.original, "ID_Recebimento");
    if (!id || id->isNull())
        return; // the apply refuses a row without its key
    // Status and original entry date are read from the database and not from the client's copy,
    // because the receipt may have been finalised since the client loaded it.
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Recebimento, Data_Entrada_NF_Receb_Original FROM CO_Recebimento "
                                                     "WHERE ID_Recebimento = ?"),
                                      {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const qint64 status = recStatus(atual.rows[0][0]);
    // This holds while the receipt is being entered too, so it comes before the early return for
    // status 1.
    if (recEscrita(gravadas, "ID_Status_Recebimento"))
        throw DatabaseError(QStringLiteral("O status do recebimento é alterado somente pela finalização ou pelo cancelamento."));
    for (const char *c : {"Data_Finalizacao_Recebimento", "ID_Solicitacao_NF_Gerada", "Data_Entrada_NF_Receb_Original"})
        if (recEscrita(gravadas, c))
            throw DatabaseError(QStringLiteral("O campo %1 do recebimento é gravado somente pelo servidor.").arg(QLatin1String(c)));
    // While a receipt is being entered its other columns are open, and the entry-date limit at the
    // end isn't applied.
    if (status == kRecEmDigitacao)
        return;
    // Each written column must be allowed on its own, and one that isn't rejects the whole row:
    // freight cost sent together with a remark fails even for a user who holds 111.
    for (const QString &coluna : gravadas) {
        // Starting from refusal means that a receipt neither being entered nor finalised accepts
        // no column at all, not even the stamps, and that a column added to the table later is
        // closed until it is listed here.
        bool permitida = false;
        if (status == kRecAtivo) {
            if (coluna.compare(QLatin1String("Data_Modificacao_Receb"), Qt::CaseInsensitive) == 0
                || coluna.compare(QLatin1String("ID_Resp_Modificacao_Receb"), Qt::CaseInsensitive) == 0)
                permitida = true;
            else if (coluna.compare(QLatin1String("Data_Entrada_NF_Receb"), Qt::CaseInsensitive) == 0)
                permitida = sessionHoldsBehaviour(db, kRecAlterarDataEntrada);
            else if (coluna.compare(QLatin1String("Custo_Frete_NF_Receb"), Qt::CaseInsensitive) == 0)
                permitida = sessionHoldsBehaviour(db, kRecAlterarCustoFrete) || sessionHoldsBehaviour(db, kRecAlterarCustoFreteLimitado);
            else if (coluna.startsWith(QLatin1String("ID_CContabil_RF_"), Qt::CaseInsensitive))
                permitida = sessionHoldsBehaviour(db, kRecAlterarContasRetencao);
        }
        if (!permitida)
            throw DatabaseError(kRecStatusEdicao);
    }
    // Reached only for a finalised receipt and a user who holds 131, since the loop has refused
    // everyone else.
    if (recEscrita(gravadas, "Data_Entrada_NF_Receb")) {
        const Value *entrada = columnValue(d.values, "Data_Entrada_NF_Receb");
        const Value &original = atual.rows[0][1];
        // The date can't be cleared. An equal moment is accepted, and a receipt without an
        // original entry date has no upper limit.
        if (!entrada || entrada->isNull()
            || (!original.isNull() && recMomento(*entrada) > recMomento(original)))
            throw DatabaseError(QStringLiteral("Data de Entrada informada manualmente não pode ser maior que a Data de Entrada Original!"));
    }
}

// A line through the apply: only while its receipt is being entered (status 1), and it stays
// in its receipt.
void verificarItemRecebimento(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return;
    // Gives the stored status of the receipt a row points to, and throws when the row names none
    // or one that doesn't exist, so its callers need no test for that.
    const auto statusDo = [&](const Value *recebimento) -> qint64 {
        if (!recebimento || recebimento->isNull())
            throw DatabaseError(QStringLiteral("Recebimento não informado."));
        const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = ?"), {}, {*recebimento});
        if (r.rows.empty())
            throw DatabaseError(QStringLiteral("Recebimento %1 não encontrado.").arg(recebimento->toInt()));
        return recStatus(r.rows[0][0]);
    };
    // An insert is judged by the receipt it goes into; an update or a deletion by the receipt the
    // row is stored under, whatever new value the update carries.
    const Value *recebimento = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, "ID_Recebimento");
    if (statusDo(recebimento) != kRecEmDigitacao)
        throw DatabaseError(kRecStatusItens);
    // Writing the same receipt number again is accepted; only a different one is refused. The
    // pointer to the original number has been tested by the call above.
    if (d.action == DeltaAction::Update) {
        const Value *novo = columnValue(d.values, "ID_Recebimento");
        if (novo && !(*novo == *recebimento))
            throw DatabaseError(QStringLiteral("O item não muda de recebimento."));
    }
}

// A freight bill's link follows the rule of its lines and carries exactly one document: one of
// the company's invoices (series and number) or another receipt.
void verificarVinculoFrete(Database &db, const DeltaRow &d)
{
    // The shared rule runs first, so a link of a receipt past its entry is refused for its status
    // before its documents are looked at.
    verificarItemRecebimento(db, d);
    // A deletion needs no document, and the server's own calls are exempt here just as in the
    // shared rule.
    if (d.action == DeltaAction::Delete || !requestSession().entidade)
        return;
    // On an update, a column that isn't written keeps its stored value for this test. If the link
    // holds invoice 10 and the update writes only receipt 7, both count and the row is refused;
    // the update must also write null to the invoice. A written null or zero counts as not given.
    const auto informado = [&](const char *coluna) {
        const Value *v = columnValue(d.values, coluna);
        if (!v && d.action == DeltaAction::Update)
            v = columnValue(d.original, coluna);
        return v && !v->isNull() && v->toInt() > 0;
    };
    const bool nota = informado("ID_Nota_Fiscal");
    const bool aviso = informado("ID_NF_de_Recebimento");
    if (!nota && !aviso)
        throw DatabaseError(QStringLiteral("Obrigatório informar Nota Fiscal de Faturamento ou Aviso de Recebimento"));
    if (nota && aviso)
        throw DatabaseError(QStringLiteral("Não é permitido informar uma NF de Faturamento e um Aviso de Recebimento em conjunto!"));
}

// A symbolic invoice belongs to a line of a finalised receipt (status 2) received on E-924 of
// the line's company, and stays with it.
void verificarNotaSimbolica(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return;
    // Updates and deletions are judged by the stored line, so a symbolic invoice can be removed
    // only while its line still meets the condition below.
    const NamedValues &linha = d.action == DeltaAction::Insert ? d.values : d.original;
    const Value *recebimento = columnValue(linha, "ID_Recebimento");
    const Value *item = columnValue(linha, "ID_Recebimento_Item");
    // The null tests come first because the query dereferences both pointers. COUNT(*) returns one
    // row even when nothing matches, so the first cell can be read directly. The join needs the
    // line's own company to be filled in, with no fallback to the receipt's.
    if (!recebimento || recebimento->isNull() || !item || item->isNull()
        || db.query(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item I JOIN CO_Recebimento R ON R.ID_Recebimento = I.ID_Recebimento "
                                   "JOIN PG_Entrada_Saida E ON E.ID_Entrada_Saida = I.ID_Entrada_Saida AND E.ID_Empresa = I.ID_Empresa "
                                   "WHERE I.ID_Recebimento = ? AND I.ID_Recebimento_Item = ? AND R.ID_Status_Recebimento = 2 "
                                   "AND E.Tipo_Entrada_Saida = 'E' AND E.Identificador_CFOP = '924'"),
                    {}, {*recebimento, *item})
                   .rows[0][0]
                   .toInt()
               == 0)
        throw DatabaseError(QStringLiteral("Nota Fiscal Simbólica somente para item de recebimento finalizado no tipo de entrada 924."));
    // The stored key values can be dereferenced here, since a row without them was refused above.
    // Writing the same key again is allowed.
    if (d.action == DeltaAction::Update)
        for (const char *c : {"ID_Recebimento", "ID_Recebimento_Item"})
            if (const Value *novo = columnValue(d.values, c); novo && !(*novo == *columnValue(linha, c)))
                throw DatabaseError(QStringLiteral("A nota fiscal simbólica não muda de item de recebimento."));
}

} // namespace

// "update_ce_lote_producao" of a goods receipt (lot type 3): the child of a returned parent lot
// of the session's company, for the scrap product, supplier, quantity, description and invoice
// of a receipt of that supplier invoice still being entered, with no balance (the
// finalisation posts it). Answers the child's key.
QString loteProducaoRecebimento(CommandContext &ctx)
{
    // The permission is asked only of a session; a call without one goes straight to the
    // arguments.
    if (ctx.hasSession() && !ctx.holds(66))
        ctx.refuse(QStringLiteral("Você não tem permissão para incluir, alterar ou excluir um recebimento!"));
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    // The series is brought to upper case before the search, so "a" finds the lots of series "A";
    // a series is exactly one character.
    const QString seriePai = ctx.text(QStringLiteral("serie_lote_pai")).trimmed().toUpper();
    if (seriePai.size() != 1)
        ctx.refuseValue(QStringLiteral("serie_lote_pai"));
    const qint64 lotePai = ctx.whole(QStringLiteral("id_lote_pai"));
    const qint64 produto = ctx.whole(QStringLiteral("id_produto_inicial"));
    const qint64 fornecedor = ctx.whole(QStringLiteral("id_fornecedor"));
    const Decimal quantidade = ctx.decimal(QStringLiteral("quantidade_lote"));
    const QString serieNF = ctx.text(QStringLiteral("serie_nf_recebimento")).trimmed();
    const qint64 nota = ctx.whole(QStringLiteral("nota_fiscal_recebimento"));
    const std::optional<QDateTime> emissao = ctx.optionalDate(QStringLiteral("data_emissao_nf_recebimento"));
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_entrada_lote"));
    // Zero is refused as well as negative quantities, before any database work starts.
    if (quantidade <= Decimal())
        ctx.refuseValue(QStringLiteral("quantidade_lote"));
    // Declared outside the transaction's function because the reply is built from them after it
    // ends.
    QString serie;
    qint64 lote = 0;
    ctx.transaction([&] {
        // A receipt with a null series matches an empty argument, and one without status counts as
        // being entered. The receipt is only required to exist; the new lot isn't tied to it by
        // key.
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento WHERE ID_Empresa = ? AND ID_Terceiro = ? AND Nota_Fiscal_Receb = ? "
                                       "AND COALESCE(Serie_Nota_Fiscal_Receb, '') = ? AND COALESCE(ID_Status_Recebimento, 1) = ?"),
                        {Value(empresa), Value(fornecedor), Value(nota), Value(serieNF), Value(kRecEmDigitacao)}))
            ctx.refuse(QStringLiteral("Não há recebimento em digitação da nota fiscal %1 deste fornecedor.").arg(nota));
        const OpenResult pai = ctx.query(QStringLiteral("SELECT Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote "
                                                        "FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                                         {Value(empresa), Value(seriePai), Value(lotePai)});
        // The message shows the lot with its series and six digits: lot 123 of series A reads
        // "A000123".
        if (pai.rows.empty())
            ctx.refuse(QStringLiteral("Lote %1 não cadastrado.").arg(seriePai + QString::number(lotePai).rightJustified(6, QLatin1Char('0'))));
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Produto WHERE ID_Produto = ?"), {Value(produto)}))
            ctx.refuse(QStringLiteral("Produto %1 não cadastrado.").arg(produto));
        const Row &p = pai.rows[0];
        // Both halves of the first ancestor's key must be present. A child of A-5 whose first
        // ancestor is A-1 also gets A-1; if A-5 has none, A-5 itself becomes the child's first
        // ancestor. Thus the origin carries through however many generations follow.
        const bool temPrimeiro = !p[1].isNull() && !p[2].isNull();
        // The number is asked for only after the tests above, so a refused request doesn't get as
        // far as taking one.
        const Novo_Lote novo = proximoLoteDaSerieVigente(ctx, empresa);
        serie = novo.serie;
        lote = novo.lote;
        // Supplier, invoice number, series and issue date are what inserirItens later matches to
        // turn this lot into a receipt line. An empty series is stored as null, which that search
        // also accepts. The owner comes from the parent lot, and the quantity is written with
        // three decimals.
        ctx.insert(QStringLiteral("CE_Lote"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Produto"),
                    QStringLiteral("ID_Produto_Inicial"), QStringLiteral("ID_Fornecedor"), QStringLiteral("ID_Tipo_Lote"),
                    QStringLiteral("Descricao_Lote"), QStringLiteral("Quantidade_Lote"), QStringLiteral("Certif_Qualid_Acompanha"),
                    QStringLiteral("Serie_NF_Recebimento"), QStringLiteral("Nota_Fiscal_Recebimento"), QStringLiteral("Data_Emissao_NF_Recebimento"),
                    QStringLiteral("Serie_Lote_Pai"), QStringLiteral("ID_Lote_Pai"), QStringLiteral("Primeiro_Lote_Pai_Serie_Lote"),
                    QStringLiteral("Primeiro_Lote_Pai_ID_Lote"), QStringLiteral("Proprietario_Lote"), QStringLiteral("Data_Entrada_Lote"),
                    QStringLiteral("ID_Resp_Entrada_Lote")},
                   {Value(empresa), Value(serie), Value(lote), Value(produto), Value(produto), Value(fornecedor), Value(qint64(3)),
                    Value(ctx.text(QStringLiteral("descricao_lote")).trimmed()), Value(quantidade.round(3).toString(3)),
                    Value(ctx.text(QStringLiteral("certif_qualid_acompanha")).trimmed().left(1)), serieNF.isEmpty() ? Value() : Value(serieNF),
                    Value(nota), emissao ? dateTimeValue(*emissao) : Value(), Value(seriePai), Value(lotePai), temPrimeiro ? p[1] : Value(seriePai),
                    temPrimeiro ? p[2] : Value(lotePai), p[0], dateTimeValue(ctx.serverNow()), Value(responsavel)});
    });
    // Answered once the transaction is over, so the client receives only the key of a lot that was
    // stored.
    return ctx.reply().add(QStringLiteral("serie_lote_filho"), serie).add(QStringLiteral("id_lote_filho"), lote).text();
}

namespace {

// "retornar_nf_recebimento_inicial": the supplier invoices of the lots the client's select finds
// (one read-only select, checked and translated as the generic selects are), one <nota_fiscal>
// per invoice (issue date, series, number) in row order, with an <item> per lot.
QString retornarNFRecebimentoInicial(CommandContext &ctx)
{
    const OpenResult r = Selecionar_Sentenca_Cliente(ctx, QStringLiteral("Seleção de notas fiscais recusada"));
    // The fields that identify an invoice come first; those of the second list are given for each
    // lot beneath it.
    static const char *const Nota[] = {"data_emissao_nf_recebimento", "serie_nf_recebimento", "nota_fiscal_recebimento"};
    static const char *const Lote[] = {"quantidade_lote", "numero_de_lote", "descricao_lote"};
    return Responder_Arvore(ctx, r, QStringLiteral("nota_fiscal"), Nota, std::size(Nota), Lote);
}

} // namespace

// Connects the commands with the names clients send, and the row checks with the tables they
// guard. Commands refuse through ctx.refuse and the checks by throwing DatabaseError.
// loteProducaoRecebimento isn't registered here; it stands outside the anonymous namespace, so
// other code can call it.
void registerCommands_CO_Recebimento(ServerCore &core)
{
    CommandRegistry &r = core.commands();
    r.add("SCO", "inserir_co_recebimento_item", inserirItens);
    r.add("SCO", "inserir_co_recebimento_item_nf_complementar", inserirItemComplementar);
    r.add("SCO", "atualizar_cfops_co_recebimento", atualizarCfops);
    r.add("SCO", "atualizar_totais_co_recebimento", atualizarTotais);
    r.add("SCO", "excluir_co_recebimento", excluirRecebimento);
    r.add("SCO", "atualizar_empresa_recebimento", atualizarEmpresa);
    r.add("SCO", "inserir_co_recebimento_item_compr", inserirComprimentos);
    r.add("SCO", "retornar_nf_recebimento_inicial", retornarNFRecebimentoInicial);
    // Registered by table name, so a new table that depends on a receipt needs its own entry here
    // before these rules reach it.
    core.addRowCheck(QStringLiteral("CO_Recebimento"), verificarRecebimento);
    core.addRowCheck(QStringLiteral("CO_Recebimento_Item"), verificarItemRecebimento);
    // The lengths of a line follow the same rule as the line.
    core.addRowCheck(QStringLiteral("CO_Recebimento_Item_Compr"), verificarItemRecebimento);
    // Returned goods carry the receipt's number as well, which is all the lines' check needs to
    // find the status.
    core.addRowCheck(QStringLiteral("CO_Recebimento_Retorno"), verificarItemRecebimento);
    // This table has the opposite condition to the lines: its rows are accepted only once the
    // receipt is finalised, so the lines' check would refuse them.
    core.addRowCheck(QStringLiteral("CO_Recebimento_Item_NF_Simbolica"), verificarNotaSimbolica);
    // This check calls the lines' check itself, so one registration covers both the status and the
    // choice of document.
    core.addRowCheck(QStringLiteral("CO_Recebimento_Vinculo_Frete"), verificarVinculoFrete);
    // The service lines of a receipt are lines of the same table.
    core.mapProvider(QStringLiteral("dspCO_Recebimento_Servico"), QStringLiteral("CO_Recebimento_Item"));
    // The raw-material consumption report reads the data-warehouse billing rows; the client never writes them.
    core.mapReadOnlyProvider(QStringLiteral("dspDW_Faturamento"), QStringLiteral("Vandrelux_DW.DW_Faturamento"));
}

} // namespace vx::server

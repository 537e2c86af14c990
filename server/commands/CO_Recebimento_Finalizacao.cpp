// The finalisation of a goods receipt: in one transaction its stock entries (the lots the
// initial receipt did not put in stock and the stock-controlled products without lot), what its
// lines received of their purchase orders and contracts, the payable titles of its instalments
// and the status 2. And the receipt's divergences from its purchase orders, which the window
// asks before it finalises (docs/purchasing.md, "Goods receipts").

#include "server/commands/Recebimento_Movimentos.h"
#include "server/commands/Titulos_Parcelas.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

// Posts a receipt in entry and compares it with its purchase orders. finalizarRecebimento checks
// the locked receipt, then in the same transaction enters stock, credits orders and contract
// deliveries, inserts the instalment titles and writes the final status. lerDivergenciasFinRec
// feeds two paths: verificarDivergencias reports its four lists without writing, while the
// finalisation uses the price and product lists to choose between status 2 and 4. Movements and
// titles carry the receipt's id, which is how the undo in CO_Recebimento_Estorno.cpp finds them,
// so the two must change together.
constexpr qint64 kFinRec_Em_Digitacao = 1;
constexpr qint64 kFinRec_Ativo = 2;
constexpr qint64 kFinRec_Divergente = 4;
constexpr qint64 kFinRec_Especie_Titulo = 5; // payable title of a supplier invoice

const QString kFinRecOutroUsuario = QStringLiteral("Não é Possível a Finalização de um Recebimento que foi incluído por outro usuário!");
const QString kFinRecStatus = QStringLiteral("Recebimento em status que impede sua finalização!");
const QString kFinRecSemItens = QStringLiteral("Impossível finalizar o Recebimento! Não existem itens cadastrados para o mesmo!");
const QString kFinRecParcelas = QStringLiteral("A soma das parcelas difere do valor total do Recebimento!");
const QString kFinRecParcelaInvalida = QStringLiteral("Parcela com data de vencimento ou valor inválido!");
const QString kFinRecSemParcelas =
    QStringLiteral("A Finalização não poderá ser completada \rsem a digitação das Condições de Pagamento!!!");

// The lines' stock: a lot without a balance where the line puts it gets one with its entry
// movement under the receipt (the lots the initial receipt created already have theirs); a
// stock-controlled product without lot enters its product balance.
void lancarEstoqueFinRec(CommandContext &ctx, qint64 recebimento, qint64 empresa, const QDateTime &agora)
{
    // estornarEstoque walks the same lines to take the stock back, so a change in what is posted
    // here needs its counterpart there. Lines with neither a lot nor stock control post nothing.
    for (const Linha_Estoque_Recebimento &l : linhasEstoqueRecebimento(ctx, recebimento, empresa)) {
        const Value &estoque = l.estoque, &almox = l.almox;
        const Decimal &qtde = l.qtde;
        if (l.comLote) {
            const Value &terceiro = l.terceiroLote;
            // A lot that already has a balance in this place is left as it is, with no movement
            // either. Posting it again would count the goods twice, and the missing movement later
            // tells the undo that the lot is not the finalisation's.
            if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"
                                          " AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                           {estoque, l.serie, l.lote, almox, terceiro}))
                continue;
            ctx.insert(QStringLiteral("CE_Lote_Saldo"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                        QStringLiteral("ID_Terceiro"), QStringLiteral("Saldo_Atual_Lote")},
                       {estoque, l.serie, l.lote, almox, terceiro, quantidadeRecebimento(qtde)});
            // The receipt's id goes in as the document number. The undo searches for it to
            // recognise the lot, and refuses if movements of other documents stand beside it.
            ctx.insert(QStringLiteral("CE_Movimento_Lote"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Data_Movto_Lote"),
                        QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("Num_Doc_Movto_Lote"),
                        QStringLiteral("Qtde_Movto_Lote"), QStringLiteral("ID_Tipo_Movimento")},
                       {estoque, l.serie, l.lote, dateTimeValue(agora), almox, terceiro, Value(recebimento), quantidadeRecebimento(qtde), l.tipoMovimento});
        } else if (l.controlado) {
            const Value &terceiro = l.terceiroProduto;
            // Read under lock because the new balance is computed here and written back as a
            // whole; a posting between the read and the update would otherwise be lost.
            const OpenResult saldo = ctx.queryLocking(
                QStringLiteral("SELECT Saldo_Atual_Produto FROM CE_Produto_Saldo WHERE ID_Empresa = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"
                               " AND ID_Produto = ?"),
                {estoque, almox, terceiro, l.produto});
            // The first entry of a product in this warehouse and third party creates its balance;
            // later ones add to it, so 30 in stock plus 12 received is stored as 42.
            if (saldo.rows.empty())
                ctx.insert(QStringLiteral("CE_Produto_Saldo"),
                           {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Produto"),
                            QStringLiteral("Saldo_Atual_Produto")},
                           {estoque, almox, terceiro, l.produto, quantidadeRecebimento(qtde)});
            else
                ctx.execute(QStringLiteral("UPDATE CE_Produto_Saldo SET Saldo_Atual_Produto = ? WHERE ID_Empresa = ? AND ID_Almoxarifado = ?"
                                           " AND ID_Terceiro = ? AND ID_Produto = ?"),
                            {quantidadeRecebimento(decimalOuZero(saldo.rows[0][0]) + qtde), estoque, almox, terceiro, l.produto});
            // Written for each line, whether the balance was created or raised, so two lines of
            // the same product leave two movements and one balance.
            ctx.insert(QStringLiteral("CE_Movimento_Produto"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Produto"),
                        QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("Numero_Doc_Movto_Produto"), QStringLiteral("Data_Movimento_Produto"),
                        QStringLiteral("Qtde_Movimento_Produto")},
                       {estoque, almox, terceiro, l.produto, l.tipoMovimento, Value(recebimento), dateTimeValue(agora), quantidadeRecebimento(qtde)});
        }
    }
}

// What the lines received of their order items (quantity and goods value) and the contract
// deliveries they complete.
void baixarPedidosFinRec(CommandContext &ctx, qint64 recebimento)
{
    // The 1 adds the lines' receipts to their order items; the undo passes -1 to the same helper.
    // The ids it returns are the contract deliveries whose completion must be judged again.
    const std::vector<qint64> entregas = movimentarPedidosRecebimento(ctx, recebimento, 1);
    for (const qint64 entrega : entregas) {
        // The quantity the contract expects in this delivery, the measure for calling it complete.
        const Value previsto = ctx.scalar(QStringLiteral("SELECT Qtde_Contrato_ItemRec FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = ?"),
                                          {Value(entrega)});
        // This receipt counts as finalised already: its status changes in the same transaction.
        const Value recebido = ctx.scalar(
            QStringLiteral("SELECT SUM(I.Quantidade_Recebida) FROM CO_Recebimento_Item I JOIN CO_Recebimento R ON R.ID_Recebimento = I.ID_Recebimento "
                           "WHERE I.ID_Contrato_Item_Receb = ? AND (R.ID_Status_Recebimento = ? OR R.ID_Recebimento = ?)"),
            {Value(entrega), Value(kFinRec_Ativo), Value(recebimento)});
        // With 100 expected and 60 received by other active receipts, a line of 40 completes the
        // delivery and one of 30 leaves its flag alone. A delivery without an expected quantity is
        // never completed here.
        if (!previsto.isNull() && decimalOuZero(recebido) >= decimalOuZero(previsto))
            ctx.execute(QStringLiteral("UPDATE CO_Contrato_Item_Recebimento SET Receb_Contrato_Item_Efetuado = 'S' WHERE ID_Contrato_Item_Recebimento = ?"),
                        {Value(entrega)});
    }
}

// A receipt of services (lines of entry CFOP 000 or 933) is paid by its net of services.
bool servicosFinRec(CommandContext &ctx, qint64 recebimento, qint64 empresa)
{
    // One service line is enough to make the whole receipt count as services. Just entry
    // operations are considered, and a line without a company is matched with the receipt's.
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item I JOIN PG_Entrada_Saida E ON E.ID_Empresa = COALESCE(I.ID_Empresa, ?)"
                                     " AND E.ID_Entrada_Saida = I.ID_Entrada_Saida WHERE I.ID_Recebimento = ? AND E.Tipo_Entrada_Saida = 'E'"
                                     " AND E.Identificador_CFOP IN ('000', '933')"),
                      {Value(empresa), Value(recebimento)});
}

QString textoDecimalFinRec(const Value &v, int casas)
{
    // Rounds to the same number of places the comparison uses, so two values listed as different
    // also look different, and writes a decimal comma.
    return decimalOuZero(v).round(casas).toString(casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The lists are filled in line order, and one line can appear in several of them. An empty list
// means that nothing differs in that respect.
struct Divergencias_FinRec {
    QStringList condicoes, despesas, precos, produtos;
};

// Each line against its purchase order: payment condition and financial expense of the headers,
// unit price and product of the items; one text per divergent line in the list of what differs.
Divergencias_FinRec lerDivergenciasFinRec(CommandContext &ctx, qint64 id)
{
    // The inner joins drop lines that have no purchase order item, as there is nothing to compare
    // them with. The descriptions come by left joins, so a missing payment condition or product
    // record does not hide a difference. The columns are read by position below: receipt and order
    // values stand in pairs, such as 3 and 4 for the conditions and 9 and 10 for the prices.
    const OpenResult linhas = ctx.query(
        QStringLiteral("SELECT I.ID_Recebimento_Item, I.ID_Pedido_Compra, I.ID_Pedido_Compra_Item, R.ID_Condicao_Pagamento, P.ID_Condicao_Pagamento,"
                       " CR.Descricao_Resu_Cond_Pagto, CP.Descricao_Resu_Cond_Pagto, R.Perc_Despesa_Financeira, P.Perc_Despesa_Financeira,"
                       " I.Preco_Unitario_Recebido, PI.Preco_Pedido, I.ID_Produto, PI.ID_Produto, DR.Descricao_Produto, DP.Descricao_Produto "
                       "FROM CO_Recebimento_Item I JOIN CO_Recebimento R ON R.ID_Recebimento = I.ID_Recebimento"
                       " JOIN CO_Pedido P ON P.ID_Pedido_Compra = I.ID_Pedido_Compra"
                       " JOIN CO_Pedido_Item PI ON PI.ID_Pedido_Compra = I.ID_Pedido_Compra AND PI.ID_Pedido_Compra_Item = I.ID_Pedido_Compra_Item"
                       " LEFT JOIN PG_Condicao_Pagamento CR ON CR.ID_Condicao_Pagamento = R.ID_Condicao_Pagamento"
                       " LEFT JOIN PG_Condicao_Pagamento CP ON CP.ID_Condicao_Pagamento = P.ID_Condicao_Pagamento"
                       " LEFT JOIN CE_Produto DR ON DR.ID_Produto = I.ID_Produto LEFT JOIN CE_Produto DP ON DP.ID_Produto = PI.ID_Produto "
                       "WHERE I.ID_Recebimento = ? ORDER BY I.ID_Recebimento_Item"),
        {Value(id)});
    Divergencias_FinRec d;
    QStringList &condicoes = d.condicoes, &despesas = d.despesas, &precos = d.precos, &produtos = d.produtos;
    // Shows the description, or the code when the description is blank, or "não informado" when
    // there is no code either.
    const auto nome = [](const Value &descricao, const Value &codigo) {
        const QString d = descricao.toString().trimmed();
        return d.isEmpty() ? (codigo.isNull() ? QStringLiteral("não informado") : codigo.toString()) : d;
    };
    for (const Row &l : linhas.rows) {
        const QString item = QStringLiteral("Item %1 - PC %2/%3: ")
                                 .arg(QStringLiteral("%1").arg(inteiroOuZero(l[0]), 2, 10, QLatin1Char('0')))
                                 .arg(inteiroOuZero(l[1]))
                                 .arg(inteiroOuZero(l[2]));
        // Condition and expense belong to the headers, so one difference is repeated for each line
        // tied to that order. Both names go in one arg call, so a percent sign followed by a digit
        // in a description is not taken for a placeholder.
        if (inteiroOuZero(l[3]) != inteiroOuZero(l[4]))
            condicoes << item + QStringLiteral("Recebimento %1, Pedido %2").arg(nome(l[5], l[3]), nome(l[6], l[4]));
        // Compared to three decimals: 1.0004 and 1.0001 are both 1.000 and count as equal.
        if (decimalOuZero(l[7]).round(3) != decimalOuZero(l[8]).round(3))
            despesas << item + QStringLiteral("Recebimento %1 %, Pedido %2 %").arg(textoDecimalFinRec(l[7], 3), textoDecimalFinRec(l[8], 3));
        // Unit prices are compared to five decimals: 10.12345 against 10.12346 is listed, while a
        // difference that vanishes in the rounding is not.
        if (decimalOuZero(l[9]).round(5) != decimalOuZero(l[10]).round(5))
            precos << item + QStringLiteral("Recebimento %1, Pedido %2").arg(textoDecimalFinRec(l[9], 5), textoDecimalFinRec(l[10], 5));
        // Compares the product codes; the descriptions serve the text alone, so two products with
        // the same description are still listed.
        if (inteiroOuZero(l[11]) != inteiroOuZero(l[12]))
            produtos << item + QStringLiteral("Recebimento %1, Pedido %2").arg(nome(l[13], l[11]), nome(l[14], l[12]));
    }
    return d;
}

// The text a receipt left divergent keeps: its prices and products differing from the orders.
QString textoDivergenciaFinRec(const Divergencias_FinRec &d)
{
    // Payment conditions and financial expenses are left out, so they alone do not make a receipt
    // divergent. The empty text is the caller's sign that it can become active. When both blocks
    // exist, a blank line separates them.
    QStringList partes;
    if (!d.precos.isEmpty())
        partes << QStringLiteral("Preços divergentes do Pedido:\r\n") + d.precos.join(QStringLiteral("\r\n"));
    if (!d.produtos.isEmpty())
        partes << QStringLiteral("Produtos divergentes do Pedido:\r\n") + d.produtos.join(QStringLiteral("\r\n"));
    return partes.join(QStringLiteral("\r\n\r\n"));
}

// "finalizar_co_recebimento": the session's user finalises his receipt being entered; a refusal
// undoes everything and is the reply's "mensagem"; success is the empty reply.
QString finalizarRecebimento(CommandContext &ctx)
{
    try {
        const qint64 id = ctx.whole(QStringLiteral("id_recebimento"));
        ctx.companyArg(QStringLiteral("id_empresa_atual"));
        const qint64 empresa = ctx.whole(QStringLiteral("id_empresa_recebimento"));
        // The session's user, whatever "id_entidade" says; the server's own calls name one.
        const qint64 usuario = ctx.actingUser(QStringLiteral("id_entidade"));
        // The instalments are read before the transaction opens, so reading them holds no lock.
        // The message passed is the one for an instalment with an invalid due date or value.
        const std::vector<Parcela_Titulo> parcelas = lerParcelasTitulos(ctx, QStringLiteral("gerar_titulos_contas_a_pagar"), kFinRecParcelaInvalida);
        ctx.requireActIn(empresa);
        ctx.transaction([&] {
            // The lock makes a second finalisation of the same receipt wait and then meet the new
            // status, so nothing is posted twice.
            const OpenResult r = ctx.queryLocking(
                QStringLiteral("SELECT ID_Status_Recebimento, ID_Resp_Modificacao_Receb, ID_Pedido_Compra_NF_Compl, ID_Terceiro, Nota_Fiscal_Receb,"
                               " Data_Emissao_NF_Receb, Valor_Total_NF_Receb, Valor_Liquido_Servicos_Receb, ID_Condicao_Pagamento "
                               "FROM CO_Recebimento WHERE ID_Recebimento = ? AND ID_Empresa = ?"),
                {Value(id), Value(empresa)});
            if (r.rows.empty())
                ctx.refuse(QStringLiteral("Recebimento %1 não encontrado nesta empresa.").arg(id));
            const Row &c = r.rows.front();
            // A receipt with no status yet counts as being in entry.
            if ((c[0].isNull() ? kFinRec_Em_Digitacao : c[0].toInt()) != kFinRec_Em_Digitacao)
                ctx.refuse(kFinRecStatus);
            // The test is on the user recorded as having last modified the receipt, compared with
            // the acting user.
            if (inteiroOuZero(c[1]) != usuario)
                ctx.refuse(kFinRecOutroUsuario);
            // A receipt that names a purchase order in ID_Pedido_Compra_NF_Compl may be finalised
            // without lines; others need at least one.
            if (inteiroOuZero(c[2]) <= 0
                && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Recebimento = ?"), {Value(id)}))
                ctx.refuse(kFinRecSemItens);
            // A payment condition calls for instalments. A receipt with neither is finalised
            // without payable titles.
            if (inteiroOuZero(c[8]) > 0 && parcelas.empty())
                ctx.refuse(kFinRecSemParcelas);
            // Taken once, so the stock movements and the finalisation date carry the same moment.
            const QDateTime agora = ctx.serverNow();
            // From here on rows are written; a refusal further down, such as a wrong instalment
            // total, rolls these postings back with the transaction.
            lancarEstoqueFinRec(ctx, id, empresa, agora);
            baixarPedidosFinRec(ctx, id);
            if (!parcelas.empty()) {
                // The invoice's issue day, stored at midnight as the receipt's dates are.
                const QDate parsed = QDate::fromString(c[5].toString().left(10), QStringLiteral("yyyy-MM-dd"));
                // A missing or unreadable issue date is replaced by the server's current day, so
                // the titles still get a valid date.
                const QDate emissao = parsed.isValid() ? parsed : agora.date();
                // The instalments are held against the net of services when the receipt has a
                // service line, and against the invoice total otherwise: with a total of 1000.00
                // and a net of 950.00, a service receipt is checked against 950.00. The titles
                // inserted next use the id padded to eight digits as their number, which
                // estornarTitulos relies on.
                exigirSomaParcelas(ctx, parcelas, decimalOuZero(servicosFinRec(ctx, id, empresa) ? c[7] : c[6]), kFinRecParcelas);
                // The supplier's payable titles, without a collecting third party.
                inserirTitulosParcelas(ctx,
                                       {Value(empresa), c[3], Value(), Value(kFinRec_Especie_Titulo), Value(id),
                                        QStringLiteral("%1").arg(id, 8, 10, QLatin1Char('0')),
                                        dateTimeValue(QDateTime(emissao, QTime(0, 0)))},
                                       parcelas);
            }
            // With someone answering for divergences, a receipt whose prices or products differ
            // from its orders is posted but waits for his release.
            qint64 status = kFinRec_Ativo;
            // Without a person answering for divergences in the company's parameters the
            // comparison is not made and the receipt becomes active, whatever differs. Stock,
            // orders and titles are already posted at this point, so status 4 holds back the
            // acceptance and not the postings.
            if (inteiroOuZero(ctx.scalar(QStringLiteral("SELECT ID_Resp_Diverg_Recebimento FROM CO_Parametro WHERE ID_Empresa = ?"), {Value(empresa)})) > 0) {
                const QString texto = textoDivergenciaFinRec(lerDivergenciasFinRec(ctx, id));
                if (!texto.isEmpty()) {
                    status = kFinRec_Divergente;
                    // Clears any text from an earlier finalisation, so one current text remains
                    // for the receipt.
                    ctx.execute(QStringLiteral("DELETE FROM CO_Recebimento_Divergencia WHERE ID_Recebimento = ?"), {Value(id)});
                    ctx.insert(QStringLiteral("CO_Recebimento_Divergencia"), {QStringLiteral("ID_Recebimento"), QStringLiteral("Descricao_Divergencia")},
                               {Value(id), Value(texto)});
                }
            }
            // The status is written last, after the postings succeeded. Status 4 is what the
            // release and return commands look for; status 2 is what a cancellation demands.
            ctx.execute(QStringLiteral("UPDATE CO_Recebimento SET ID_Status_Recebimento = ?, Data_Finalizacao_Recebimento = ? WHERE ID_Recebimento = ?"),
                        {Value(status), dateTimeValue(agora), Value(id)});
        });
    } catch (const CommandRefusal &recusa) {
        // The exception has left the transaction by now, so the reply reports a state in which
        // nothing was changed. Errors of other types are not caught here.
        return ctx.reply().add(QStringLiteral("mensagem"), recusa.message());
    }
    return QString();
}

// "verificar_divergencias_pedido_recebimento": one CR-separated line per divergent line in the
// element of what differs; empty when none.
QString verificarDivergencias(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_recebimento"));
    // Comes before the comparison, so that order prices and products are not read for a receipt
    // the caller may not see.
    ctx.requireReadableRow(QStringLiteral("CO_Recebimento"), {QStringLiteral("ID_Recebimento")}, {Value(id)});
    const Divergencias_FinRec d = lerDivergenciasFinRec(ctx, id);
    const QStringList &condicoes = d.condicoes, &despesas = d.despesas, &precos = d.precos, &produtos = d.produtos;
    // The reply element names are fixed, but a list without entries adds none; with all four empty
    // the reply is the empty string.
    if (condicoes.isEmpty() && despesas.isEmpty() && precos.isEmpty() && produtos.isEmpty())
        return QString();
    Reply reply = ctx.reply();
    // Ties each element name to its list. The pointers refer to lists held in d, which lives until
    // the function returns.
    const std::pair<const char *, const QStringList *> elementos[] = {{"itens_cond_pagto_divergentes", &condicoes},
                                                                      {"itens_desp_financ_divergentes", &despesas},
                                                                      {"itens_precos_divergentes", &precos},
                                                                      {"itens_produtos_divergentes", &produtos}};
    for (const auto &[elemento, textos] : elementos)
        if (!textos->isEmpty())
            reply.add(QString::fromLatin1(elemento), textos->join(QLatin1Char('\r')));
    return reply;
}

} // namespace

void registerCommands_CO_Recebimento_Finalizacao(ServerCore &core)
{
    // The names are the ones a request uses to reach these handlers, so renaming one here breaks
    // its callers.
    CommandRegistry &r = core.commands();
    r.add("SCO", "finalizar_co_recebimento", finalizarRecebimento);
    r.add("SCO", "verificar_divergencias_pedido_recebimento", verificarDivergencias);
}

} // namespace vx::server

// Purchase quotations: the buyer finalises his quotation, its approver approves one supplier for
// the whole quotation or per item, reproves it or sends it back for renegotiation; the buyer or
// the approver then has the orders of the approved suppliers generated. Suppliers enter and
// leave a quotation with their price rows. The apply's rules keep each quotation to its creator
// and approver, and its status and approval date to the server.

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

#include <algorithm>

namespace vx::server {

namespace {

// Moves a purchase quotation through its statuses, from not finalised to waiting, approved and
// order generated, with reproval and renegotiation as ways out or back. Each command opens a
// transaction, reads the quotation with lerCotacao, tests who is asking, then the status, and only
// then writes. Approval is not kept on the item but on the price row that joins an item to a
// supplier; the header turns approved when each active item has such a row, and the order
// generation reads the same marks. Changes that arrive as rows of CO_Cotacao instead of commands
// meet verificarCotacao, which applies its own tests of person and status.
constexpr qint64 kCQ_Tipo_Pedido_Produtos = 5;
constexpr qint64 kCQ_Tipo_Pedido_Servicos = 6;
constexpr qint64 kCQ_Origem_Nacional = 1;



// What the commands need to know of a quotation to decide. A null column reads as 0, so an
// aprovador of 0 means that no approver is named.
struct CotacaoLida {
    qint64 status = 0;
    qint64 criador = 0;
    qint64 aprovador = 0;
    qint64 empresa = 0;
};

// The quotation, locked for the change that follows; refused when it is not there.
CotacaoLida lerCotacao(CommandContext &ctx, qint64 cotacao)
{
    // The commands call this inside their transaction and before their own tests, so that tests
    // and writes work on one reading of the quotation.
    const Row l = ctx.companyRow(QStringLiteral("CO_Cotacao"), {QStringLiteral("ID_Cotacao")}, {Value(cotacao)},
                                 {QStringLiteral("ID_Status_Cotacao"), QStringLiteral("ID_Resp_Inclusao"),
                                  QStringLiteral("ID_Resp_Aprovacao_Cotacao"), QStringLiteral("ID_Empresa")},
                                 QStringLiteral("Cotação %1 não encontrada nesta empresa.").arg(cotacao));
    // The values are placed by position: the SELECT order above must match the field order of
    // CotacaoLida. All four are qint64, so a swap would still compile.
    return {inteiroOuZero(l[0]), inteiroOuZero(l[1]), inteiroOuZero(l[2]), inteiroOuZero(l[3])};
}

// Without a session the test is passed over, which lets the server's own calls through.
void exigirCriador(CommandContext &ctx, const CotacaoLida &c)
{
    if (ctx.hasSession() && c.criador != ctx.user())
        ctx.refuse(QStringLiteral("Somente o responsável pela inclusão pode executar esta operação na Cotação!"));
}

// Refuses only a user who is neither of the two: with creator 7 and approver 9, user 9 passes and
// user 8 does not. As above, a call without a session is not tested.
void exigirCriadorOuAprovador(CommandContext &ctx, const CotacaoLida &c)
{
    if (ctx.hasSession() && c.criador != ctx.user() && c.aprovador != ctx.user())
        ctx.refuse(QStringLiteral("Usuário atual não pode executar esta operação na Cotação!"));
}

// The approver's own action: the user is the session's (or the one named, for the server's own
// calls) and must be the quotation's approver.
CotacaoLida cotacaoDoAprovador(CommandContext &ctx, qint64 cotacao, const char *responsavel)
{
    // responsavel is the name of the request field that carries the user; nullptr means that the
    // request has none and the current user counts.
    const qint64 usuario = responsavel ? ctx.actingUser(QString::fromLatin1(responsavel)) : ctx.user();
    const CotacaoLida c = lerCotacao(ctx, cotacao);
    // With neither a session nor a named field there is nobody to compare, so both tests are
    // skipped. This can happen only to the renegotiation, the one caller that passes nullptr.
    if (ctx.hasSession() || responsavel) {
        // A quotation without an approver holds 0 here and so matches no real user. If one person
        // is both creator and approver, this test passes and the next one refuses.
        if (c.aprovador != usuario)
            ctx.refuse(QStringLiteral("Somente o responsável pela aprovação pode aprovar, reprovar ou renegociar a Cotação!"));
        // Nobody approves his own quotation, whoever named him.
        if (c.criador == usuario)
            ctx.refuse(QStringLiteral("O responsável pela inclusão não pode aprovar, reprovar ou renegociar a própria Cotação!"));
    }
    return c;
}

// Takes the quotation and then the item status, in that order.
const QString kCQ_Itens_Ativos = QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item WHERE ID_Cotacao = ? AND ID_Status_Cotacao_Item = ?");

// "finalizar_co_cotacao": the creator sends his quotation, every active item priced by some
// supplier, to its approver.
QString finalizarCotacao(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    ctx.transaction([&] {
        const CotacaoLida c = lerCotacao(ctx, cotacao);
        exigirCriador(ctx, c);
        // A second call is refused here, because the first one has already moved the status on.
        if (c.status != domain::Status_Cotacao_Compra::Nao_Finalizada)
            ctx.refuse(QStringLiteral("Cotação em status que impede sua finalização!"));
        // Must come before the price test: with no active item that test would find nothing
        // unpriced and let an empty quotation through.
        if (!ctx.exists(kCQ_Itens_Ativos, {Value(cotacao), Value(domain::Status_Item_Cotacao_Compra::Ativo)}))
            ctx.refuse(QStringLiteral("Impossível finalizar cotação! Não existem Itens Ativos!"));
        // Looks for an active item that has no price above 0 from any supplier. The row alone is
        // not enough, since inserirItemTerceiro creates price rows without a price. Items that are
        // not active are not looked at.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item I WHERE I.ID_Cotacao = ? AND I.ID_Status_Cotacao_Item = ? "
                                      "AND NOT EXISTS (SELECT 1 FROM CO_Cotacao_Item_Terceiro T WHERE T.ID_Cotacao = I.ID_Cotacao "
                                      "AND T.ID_Cotacao_Item = I.ID_Cotacao_Item AND T.Preco_Unitario_Cotacao > 0)"),
                       {Value(cotacao), Value(domain::Status_Item_Cotacao_Compra::Ativo)}))
            ctx.refuse(QStringLiteral("Impossível finalizar cotação! Existe itens que não foram cotados por nenhum fornecedor!"));
        ctx.execute(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = ? WHERE ID_Cotacao = ?"),
                    {Value(domain::Status_Cotacao_Compra::Aguardando_Aprovacao), Value(cotacao)});
    });
    return ctx.acknowledged();
}

// "aprovar_co_cotacao": the approver approves one supplier for every active item, or with
// "id_cotacao_item" for that item; the quotation is approved once every active item is.
QString aprovarCotacao(CommandContext &ctx)
{
    // Approves in one pass: the tests cover the items in scope, the update marks them, and a last
    // count over the whole quotation decides whether its header is approved too.
    const qint64 cotacao = ctx.whole("id_cotacao");
    const std::optional<qint64> item = ctx.optionalWhole("id_cotacao_item");
    const qint64 terceiro = ctx.whole("id_terceiro");
    // The name of the reply element that tells the outcome. It stays empty when the approval was
    // saved but other active items still wait for theirs.
    QString sinal;
    ctx.transaction([&] {
        const CotacaoLida c = cotacaoDoAprovador(ctx, cotacao, "id_resp_aprovacao");
        if (c.status != domain::Status_Cotacao_Compra::Aguardando_Aprovacao)
            ctx.refuse(QStringLiteral("Cotação em status que impede sua aprovação!"));
        // The active items in scope: all of them, or the one named.
        const QString escopo = item ? QStringLiteral(" AND I.ID_Cotacao_Item = ?") : QString();
        // The item's value goes last because escopo, with its "?", is appended at the end of the
        // queries that use this list.
        std::vector<Value> args = {Value(cotacao), Value(domain::Status_Item_Cotacao_Compra::Ativo)};
        if (item)
            args.push_back(Value(*item));
        // An unknown item number ends in this refusal too, as it also finds no active row.
        if (item && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item I WHERE I.ID_Cotacao = ? "
                                               "AND I.ID_Status_Cotacao_Item = ?") + escopo, args))
            ctx.refuse(QStringLiteral("Impossível aprovar um item cancelado!"));
        std::vector<Value> comTerceiro = args;
        // The supplier's "?" stands after the status and before the item's, hence position 2: for
        // quotation 10, supplier 55 and item 3 the list is 10, active, 55, 3.
        comTerceiro.insert(comTerceiro.begin() + 2, Value(terceiro));
        // The supplier must have a price above 0 for each item in scope; a single gap stops the
        // whole approval, so a quotation is never half approved by one request.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item I WHERE I.ID_Cotacao = ? AND I.ID_Status_Cotacao_Item = ? "
                                      "AND NOT EXISTS (SELECT 1 FROM CO_Cotacao_Item_Terceiro T WHERE T.ID_Cotacao = I.ID_Cotacao "
                                      "AND T.ID_Cotacao_Item = I.ID_Cotacao_Item AND T.ID_Terceiro = ? AND T.Preco_Unitario_Cotacao > 0)")
                           + escopo,
                       comTerceiro)) {
            // An answer for the window, not a refusal. The return leaves only the lambda, before
            // anything was written, and the reply is built after the transaction.
            sinal = QStringLiteral("item_sem_preco_unitario");
            return;
        }
        // A mark from any supplier counts, the same one included. This keeps one approved supplier
        // per item; with two, gerarPedidos would order the item twice. When approving the whole
        // quotation, one item approved earlier is enough to end here.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item I, CO_Cotacao_Item_Terceiro T WHERE I.ID_Cotacao = ? "
                                      "AND I.ID_Status_Cotacao_Item = ? AND T.ID_Cotacao = I.ID_Cotacao "
                                      "AND T.ID_Cotacao_Item = I.ID_Cotacao_Item AND T.Cotacao_Item_Aprovado = 'S'")
                           + escopo,
                       args)) {
            sinal = QStringLiteral("item_ja_aprovado");
            return;
        }
        // Read once, so that the items and the header approved by the same request carry the same
        // moment.
        const Value agora = dateTimeValue(ctx.serverNow());
        // The order follows the placeholders of the UPDATE: date, quotation, supplier, item status
        // and, last, the item named.
        std::vector<Value> aprovar = {agora, Value(cotacao), Value(terceiro), Value(domain::Status_Item_Cotacao_Compra::Ativo)};
        if (item)
            aprovar.push_back(Value(*item));
        ctx.execute(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S', Data_Aprovacao_Item = ? "
                                   "WHERE ID_Cotacao = ? AND ID_Terceiro = ? AND ID_Cotacao_Item IN (SELECT I.ID_Cotacao_Item "
                                   "FROM CO_Cotacao_Item I WHERE I.ID_Cotacao = CO_Cotacao_Item_Terceiro.ID_Cotacao "
                                   "AND I.ID_Status_Cotacao_Item = ?")
                        + escopo + QStringLiteral(")"),
                    aprovar);
        // Counts over all active items, whatever the scope, and after the UPDATE so that it sees
        // the new marks. With three items approved one by one, the first two calls find a gap and
        // the third closes the quotation.
        const bool todos = !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item I WHERE I.ID_Cotacao = ? "
                                                      "AND I.ID_Status_Cotacao_Item = ? AND NOT EXISTS (SELECT 1 "
                                                      "FROM CO_Cotacao_Item_Terceiro T WHERE T.ID_Cotacao = I.ID_Cotacao "
                                                      "AND T.ID_Cotacao_Item = I.ID_Cotacao_Item AND T.Cotacao_Item_Aprovado = 'S')"),
                                       {Value(cotacao), Value(domain::Status_Item_Cotacao_Compra::Ativo)});
        if (todos) {
            ctx.execute(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = ?, Data_Aprovacao_Cotacao = ? WHERE ID_Cotacao = ?"),
                        {Value(domain::Status_Cotacao_Compra::Aprovada), agora, Value(cotacao)});
            sinal = QStringLiteral("cotacao_finalizada");
        }
    });
    // An empty signal answers "cotacao_finalizada" with no; the other outcomes answer their own
    // element with yes.
    if (sinal.isEmpty())
        return ctx.reply().yesNo(QStringLiteral("cotacao_finalizada"), false);
    return ctx.reply().yesNo(sinal, true);
}

// Reproval (waiting or approved → reproved) and renegotiation (waiting → not finalised): the
// approvals given so far are withdrawn.
void encerrarAprovacao(CommandContext &ctx, const CotacaoLida &c, qint64 cotacao, std::initializer_list<qint64> de, qint64 para)
{
    // de holds the statuses the operation may start from, para the one it ends in.
    if (std::find(de.begin(), de.end(), c.status) == de.end())
        ctx.refuse(QStringLiteral("Cotação em status que impede esta operação!"));
    // Clears the marks of every supplier and item but keeps the prices. If marks stayed, a
    // renegotiated quotation sent back for approval would be answered with "item_ja_aprovado".
    ctx.execute(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'N', Data_Aprovacao_Item = NULL WHERE ID_Cotacao = ?"),
                {Value(cotacao)});
    // The approval date goes with the status, so that no quotation outside approval keeps one.
    ctx.execute(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = ?, Data_Aprovacao_Cotacao = NULL WHERE ID_Cotacao = ?"),
                {Value(para), Value(cotacao)});
}

// An approved quotation can still be reproved, but no longer once its orders exist, as that status
// is not in the list.
QString reprovarCotacao(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    ctx.transaction([&] {
        const CotacaoLida c = cotacaoDoAprovador(ctx, cotacao, "id_resp_reprovacao");
        encerrarAprovacao(ctx, c, cotacao, {domain::Status_Cotacao_Compra::Aguardando_Aprovacao, domain::Status_Cotacao_Compra::Aprovada}, domain::Status_Cotacao_Compra::Reprovada);
    });
    return ctx.acknowledged();
}

// Allowed only while waiting. The quotation returns to not finalised, so the creator can change
// its suppliers and must finalise it again before the approver sees it.
QString renegociarCotacao(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    ctx.transaction([&] {
        const CotacaoLida c = cotacaoDoAprovador(ctx, cotacao, nullptr);
        encerrarAprovacao(ctx, c, cotacao, {domain::Status_Cotacao_Compra::Aguardando_Aprovacao}, domain::Status_Cotacao_Compra::Nao_Finalizada);
    });
    return ctx.acknowledged();
}

// "gerar_pedido_de_compra_material_improdutivo": one order per approved supplier (products and
// services apart, as their order types differ), one item per approved active item; the
// quotation's creator includes them and its approver approves them. Non-productive material is
// bought in the country: the orders are of the national purchase origin, which the order window
// lets every supplier sell with (an order without origin could not be finalised).
QString gerarPedidos(CommandContext &ctx)
{
    // Reads the approved rows sorted by supplier and kind, opens an order whenever either changes
    // and numbers its items from 1. All orders and the new status are saved in one transaction, so
    // a failure midway leaves none of them.
    const qint64 cotacao = ctx.whole("id_cotacao");
    const qint64 incluidor = ctx.whole("id_resp_incl_pedido_compra");
    ctx.transaction([&] {
        const CotacaoLida c = lerCotacao(ctx, cotacao);
        exigirCriadorOuAprovador(ctx, c);
        // Holds even when the approver runs the command: with creator 7 and approver 9, user 9
        // must still send 7. It also applies to calls without a session.
        if (incluidor != c.criador)
            ctx.refuse(QStringLiteral("O Pedido de Compra é incluído em nome do responsável pela Cotação."));
        // The status set at the end makes a repeated call stop here, so the same approval does not
        // produce its orders twice.
        if (c.status != domain::Status_Cotacao_Compra::Aprovada)
            ctx.refuse(QStringLiteral("Cotação em status que impede a geração do Pedido de Compra!"));
        // The ORDER BY is what makes the grouping below work; the 2 in it is the CASE column, 1
        // for an item without a product, treated as a service. The LEFT JOIN keeps those items,
        // with a null unit. An item gathered from several requisitions takes the cost centre of
        // the first one. The loop reads the columns by position, a[0] to a[13].
        const OpenResult aprovados = ctx.query(
            QStringLiteral("SELECT T.ID_Terceiro, CASE WHEN I.ID_Produto IS NULL THEN 1 ELSE 0 END, I.ID_Cotacao_Item, I.ID_Produto, "
                           "I.Descricao_Cotacao_Item, P.Codigo_Unidade, I.Quantidade_Cotacao_Item, T.Preco_Unitario_Cotacao, "
                           "T.Prazo_de_Entrega, T.Aliquota_IPI_Cotacao, T.Aliquota_ICMS_Cotacao, T.Reducao_ICMS_Cotacao, "
                           "T.ID_Condicao_Pagamento, "
                           "(SELECT R.ID_Centro_Custo FROM CO_Cotacao_Requisicao Q, CO_Requisicao_Item R "
                           " WHERE Q.ID_Cotacao = I.ID_Cotacao AND Q.ID_Cotacao_Item = I.ID_Cotacao_Item "
                           " AND R.ID_Requisicao = Q.ID_Requisicao AND R.ID_Requisicao_Item = Q.ID_Requisicao_Item "
                           " ORDER BY Q.ID_Requisicao, Q.ID_Requisicao_Item LIMIT 1) "
                           "FROM CO_Cotacao_Item I "
                           "JOIN CO_Cotacao_Item_Terceiro T ON T.ID_Cotacao = I.ID_Cotacao AND T.ID_Cotacao_Item = I.ID_Cotacao_Item "
                           "LEFT JOIN CE_Produto P ON P.ID_Produto = I.ID_Produto "
                           "WHERE I.ID_Cotacao = ? AND I.ID_Status_Cotacao_Item = ? AND T.Cotacao_Item_Aprovado = 'S' "
                           "ORDER BY T.ID_Terceiro, 2, I.ID_Cotacao_Item"),
            {Value(cotacao), Value(domain::Status_Item_Cotacao_Compra::Ativo)});
        if (aprovados.rows.empty())
            ctx.refuse(QStringLiteral("Cotação sem fornecedor aprovado!"));
        // Goods are delivered to the third party registered as the quotation's own company.
        const Value entrega = ctx.scalar(QStringLiteral("SELECT ID_Terceiro_Empresa_Atual FROM PG_Empresa WHERE ID_Empresa = ?"),
                                         {Value(c.empresa)});
        const Value agora = dateTimeValue(ctx.serverNow());
        // The kind is only ever 0 or 1, so starting at -1 makes the first row open an order.
        qint64 terceiroAtual = -1, servicoAtual = -1, pedido = 0, item = 0;
        for (const Row &a : aprovados.rows) {
            const qint64 terceiro = inteiroOuZero(a[0]);
            const qint64 servico = inteiroOuZero(a[1]);
            // Rows for supplier 5 product, 5 product, 5 service and 8 product give three orders,
            // with two items, one and one. An unsorted list would open an order again for a
            // supplier already passed.
            if (terceiro != terceiroAtual || servico != servicoAtual) {
                // The supplier's condition: the one of his answers (the same on every row he priced).
                const Value condicao = ctx.scalar(QStringLiteral("SELECT MAX(ID_Condicao_Pagamento) FROM CO_Cotacao_Item_Terceiro "
                                                                 "WHERE ID_Cotacao = ? AND ID_Terceiro = ? AND Cotacao_Item_Aprovado = 'S'"),
                                                  {Value(cotacao), Value(terceiro)});
                // One header per group. An approver of 0 is written as null rather than as a
                // reference to user 0.
                const NamedValues novo = ctx.insert(
                    QStringLiteral("CO_Pedido"),
                    {"ID_Empresa", "ID_CO_Tipo_Pedido", "ID_Terceiro", "ID_Terceiro_Entrega", "Data_Incl_Pedido_Compra",
                     "ID_Resp_Incl_Pedido_Compra", "ID_Condicao_Pagamento", "ID_Status_Pedido_Compra", "ID_Responsavel_Aquisicao",
                     "ID_Origem_Compra"},
                    {Value(c.empresa), Value(servico ? kCQ_Tipo_Pedido_Servicos : kCQ_Tipo_Pedido_Produtos), Value(terceiro), entrega,
                     agora, Value(incluidor), condicao, Value(qint64(1)), c.aprovador ? Value(c.aprovador) : Value(),
                     Value(kCQ_Origem_Nacional)});
                // The number of the new order comes back among the inserted values, and the items
                // below need it as their key.
                pedido = inteiroOuZero(columnValue(novo, "ID_Pedido_Compra"));
                terceiroAtual = terceiro;
                servicoAtual = servico;
                // Back to 0 because the insert below increments before use: the first item of each
                // order is number 1.
                item = 0;
            }
            // Columns and values pair up by position, 18 of each. The description is copied only
            // for services, as a product item is identified by its ID_Produto. ID_Cotacao and
            // ID_Cotacao_Item tie the order item back to the quotation.
            ctx.insert(QStringLiteral("CO_Pedido_Item"),
                       {"ID_Pedido_Compra", "ID_Pedido_Compra_Item", "ID_Produto", "Descr_Compl_Item_PedCompra", "Codigo_Unidade",
                        "Quantidade_Pedido", "Preco_Pedido", "Data_Previsao_Entrega", "Aliquota_IPI_CO_Pedido", "Aliquota_ICMS_CO_Pedido",
                        "Reducao_ICMS_CO_Pedido", "Perc_Desconto_Pedido", "Vlr_Desconto_Pedido", "ID_CO_Status_Pedido_Item",
                        "Qtde_Recebida_Pedido", "ID_Cotacao", "ID_Cotacao_Item", "ID_Centro_Custo"},
                       {Value(pedido), Value(++item), a[3], servico ? a[4] : Value(), a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                        Value(qint64(0)), Value(qint64(0)), Value(qint64(1)), Value(qint64(0)), Value(cotacao), a[2], a[13]});
        }
        // Part of the same transaction as the orders, so the status never says generated without
        // them.
        ctx.execute(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = ? WHERE ID_Cotacao = ?"),
                    {Value(domain::Status_Cotacao_Compra::Pedido_Gerado), Value(cotacao)});
    });
    return ctx.reply().yesNo(QStringLiteral("insercao_efetuada"), true);
}

// "inserir_cotacao_item_terceiro": with "id_terceiro" a new supplier gets a price row for every
// item; with "id_cotacao_item" a new item gets one for every supplier of the quotation.
QString inserirItemTerceiro(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    const std::optional<qint64> terceiro = ctx.optionalWhole("id_terceiro");
    const std::optional<qint64> item = ctx.optionalWhole("id_cotacao_item");
    // One of the two is needed. If both come, the supplier decides and the item is ignored.
    if (!terceiro && !item)
        ctx.refuse(QStringLiteral("Informe o fornecedor ou o item da Cotação."));
    ctx.transaction([&] {
        const CotacaoLida c = lerCotacao(ctx, cotacao);
        exigirCriadorOuAprovador(ctx, c);
        // A new supplier may enter only while the quotation is not finalised; a new item's rows
        // may also be added later, as long as no order was generated. The comparison relies on the
        // numeric order of the status codes.
        if (c.status != domain::Status_Cotacao_Compra::Nao_Finalizada && (terceiro || c.status >= domain::Status_Cotacao_Compra::Pedido_Gerado))
            ctx.refuse(QStringLiteral("Cotação em status que impossibilita inclusão de novos itens!"));
        std::vector<std::pair<qint64, qint64>> pares; // item, supplier
        if (terceiro) {
            // One price row of the supplier in the quotation is enough to count him as included.
            if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = ? AND ID_Terceiro = ?"),
                           {Value(cotacao), Value(*terceiro)}))
                ctx.refuse(QStringLiteral("Fornecedor já incluído nesta Cotação!"));
            if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = ?"), {Value(*terceiro)}))
                ctx.refuse(QStringLiteral("Fornecedor %1 não cadastrado.").arg(*terceiro));
            // There is no filter on the item status, so inactive items get their row too.
            for (const Row &i : ctx.query(QStringLiteral("SELECT ID_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = ? "
                                                         "ORDER BY ID_Cotacao_Item"),
                                          {Value(cotacao)})
                                    .rows)
                pares.push_back({inteiroOuZero(i[0]), *terceiro});
        } else {
            if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item WHERE ID_Cotacao = ? AND ID_Cotacao_Item = ?"),
                            {Value(cotacao), Value(*item)}))
                ctx.refuse(QStringLiteral("Item %1 da Cotação %2 não encontrado.").arg(*item).arg(cotacao));
            // DISTINCT, because a supplier has a row per item: two suppliers over three items give
            // six rows but only two pairs. The NOT IN leaves out suppliers who already have a row
            // for this item, so a repeated call adds nothing.
            for (const Row &t : ctx.query(QStringLiteral("SELECT DISTINCT ID_Terceiro FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = ? "
                                                         "AND ID_Terceiro NOT IN (SELECT ID_Terceiro FROM CO_Cotacao_Item_Terceiro "
                                                         "WHERE ID_Cotacao = ? AND ID_Cotacao_Item = ?) ORDER BY ID_Terceiro"),
                                          {Value(cotacao), Value(cotacao), Value(*item)})
                                    .rows)
                pares.push_back({*item, inteiroOuZero(t[0])});
        }
        // The rows start unapproved and without a price, which finalizarCotacao treats as not
        // quoted. The company is copied from the quotation, not taken from the request.
        for (const auto &[i, t] : pares)
            ctx.insert(QStringLiteral("CO_Cotacao_Item_Terceiro"),
                       {"ID_Cotacao", "ID_Cotacao_Item", "ID_Terceiro", "ID_Empresa", "Cotacao_Item_Aprovado"},
                       {Value(cotacao), Value(i), Value(t), Value(c.empresa), Value(QStringLiteral("N"))});
    });
    return ctx.acknowledged();
}

// "excluir_fornecedor_co_cotacao": the creator takes a supplier out of his quotation before it
// is finalised.
QString excluirFornecedor(CommandContext &ctx)
{
    // Stricter than the inclusion: the approver cannot do it, and only the status not finalised is
    // accepted.
    const qint64 cotacao = ctx.whole("id_cotacao");
    const qint64 terceiro = ctx.whole("id_terceiro");
    ctx.transaction([&] {
        const CotacaoLida c = lerCotacao(ctx, cotacao);
        exigirCriador(ctx, c);
        if (c.status != domain::Status_Cotacao_Compra::Nao_Finalizada)
            ctx.refuse(QStringLiteral("Cotação em status que impossibilita inclusão de novos itens!"));
        // Takes out the supplier's rows for all items at once. A supplier who has none is
        // acknowledged just the same, as the number of rows is not tested.
        ctx.execute(QStringLiteral("DELETE FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = ? AND ID_Terceiro = ?"),
                    {Value(cotacao), Value(terceiro)});
    });
    return ctx.acknowledged();
}

// ---- Who writes a quotation ----

// A new quotation is the session user's, not finalised; a change is its creator's or its
// approver's, never of a reproved one; only one not finalised is deleted (its items, price rows
// and requisition assignments with it). The status and the approval date are the server's.
void verificarCotacao(Database &db, const DeltaRow &d)
{
    // The person tests below need a user, so a session without one ends the check at once; past
    // this point entidade is not 0.
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    // Refuses the row if it writes one of the named columns. Case is ignored, so a different
    // spelling of a column name does not pass by.
    const auto recusarColunas = [&](std::initializer_list<const char *> colunas) {
        const QStringList gravadas = writtenColumns(d);
        for (const char *c : colunas)
            if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
                throw DatabaseError(QStringLiteral("O campo %1 da Cotação é gravado somente pelo servidor.").arg(QLatin1String(c)));
    };
    if (d.action == DeltaAction::Insert) {
        // A row without a creator reads as 0, which never equals the session's user, so the column
        // must be sent.
        if (inteiroOuZero(columnValue(d.values, "ID_Resp_Inclusao")) != s.entidade)
            throw DatabaseError(QStringLiteral("A Cotação é incluída em nome do próprio usuário."));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Cotacao")) != domain::Status_Cotacao_Compra::Nao_Finalizada)
            throw DatabaseError(QStringLiteral("Uma nova Cotação é incluída Não Finalizada."));
        recusarColunas({"Data_Aprovacao_Cotacao"});
        return;
    }
    // The key is the original one, since the row is still stored under it.
    const Value *id = columnValue(d.original, "ID_Cotacao");
    if (!id)
        return; // the apply refuses a row without its key
    // Status, creator and approver come from the stored row; the values the client claims to have
    // read are not used to decide.
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Cotacao, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao "
                                                     "FROM CO_Cotacao WHERE ID_Cotacao = ?"),
                                      {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const qint64 status = inteiroOuZero(atual.rows[0][0]);
    if (inteiroOuZero(atual.rows[0][1]) != s.entidade && inteiroOuZero(atual.rows[0][2]) != s.entidade)
        throw DatabaseError(QStringLiteral("Alteração de Cotação não permitida para o usuário atual!"));
    // The person test above has already passed, so an approver may delete as well as the creator.
    if (d.action == DeltaAction::Delete) {
        if (status != domain::Status_Cotacao_Compra::Nao_Finalizada)
            throw DatabaseError(QStringLiteral("A exclusão de cotações só será permitida quando a mesma não estiver finalizada!"));
        return;
    }
    // An update that writes no column of the quotation itself is let through, even on a reproved
    // one, so this must stand before the status test.
    if (writtenColumns(d).isEmpty())
        return;
    if (status == domain::Status_Cotacao_Compra::Reprovada)
        throw DatabaseError(QStringLiteral("Cotação em Status que impede sua alteração"));
    // On a change the key, the company and the creator are fixed too. The person tests of the
    // commands compare against the stored creator, so a change of it would hand the quotation to
    // somebody else.
    recusarColunas({"ID_Status_Cotacao", "Data_Aprovacao_Cotacao", "ID_Cotacao", "ID_Empresa", "ID_Resp_Inclusao"});
}

} // namespace

// The row check is tied to the table and the handlers to their command names under "SCO". Only the
// header CO_Cotacao gets a check here; items and price rows get none from this function.
void registerCommands_Cotacao_Compra(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("CO_Cotacao"), verificarCotacao);
    core.commands().add("SCO", "finalizar_co_cotacao", finalizarCotacao);
    core.commands().add("SCO", "aprovar_co_cotacao", aprovarCotacao);
    core.commands().add("SCO", "reprovar_co_cotacao", reprovarCotacao);
    core.commands().add("SCO", "renegociar_co_cotacao", renegociarCotacao);
    core.commands().add("SCO", "gerar_pedido_de_compra_material_improdutivo", gerarPedidos);
    core.commands().add("SCO", "inserir_cotacao_item_terceiro", inserirItemTerceiro);
    core.commands().add("SCO", "excluir_fornecedor_co_cotacao", excluirFornecedor);
}

} // namespace vx::server

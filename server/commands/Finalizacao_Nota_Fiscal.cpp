// The finalisation of an invoice on the server: in one transaction the receivable titles of its
// instalments, the stock leaving for the items whose operation moves stock, and the new status
// (6, awaiting the NF-e service, in a company that issues NF-e; else 2). A second finalisation,
// a user without behaviour 2 or instalments that do not add up to the total leave everything.

#include "server/commands/Commands.h"
#include "server/commands/Nota_Fiscal.h"
#include "server/commands/Titulos_Parcelas.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

#include <QDate>

namespace vx::server {

namespace {

constexpr qint64 kFin_Especie_Duplicata = 1;
// Written as the document type of both the lot and the product movements, next to the invoice's
// series and number, so that a movement can be traced back to its invoice.
constexpr qint64 kFin_Documento_NF_Saida = 2;

// The permission and the open-status messages are shared with
// inserirSolicitacaoRetornoBeneficiamento, so rewording them for the finalisation changes that
// command's answers too.
const QString kFinSemPermissao = QStringLiteral("O usuário atual não tem permissão para Finalizar a Nota Fiscal.");
const QString kFinNaoFinalizada = QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser Finalizada.");
const QString kFinParcelas = QStringLiteral("A soma das parcelas difere do valor total da Nota Fiscal!");
const QString kFinParcelaInvalida = QStringLiteral("Parcela com data de vencimento ou valor inválido!");
const QString kFinSaldoProduto = QStringLiteral("Existem Produtos na Nota Fiscal sem Saldo Disponível, favor verificar!!!");
const QString kFinSaldoLote = QStringLiteral("Existem Lotes na Nota Fiscal sem Saldo Disponível, favor verificar!!!");

constexpr qint64 kFin_Pedido_Triangular = 6;

// The items whose operation moves stock leave their lot position (or, without a lot, the
// balance of a stock-controlled product), each with its movement under the invoice as document.
void baixarEstoqueFinNF(CommandContext &ctx, qint64 empresa, qint64 serie, qint64 numero, const QDateTime &agora)
{
    // The column order is fixed by the indexes used below, i[0] to i[7]. The inner join and the
    // filter on ID_CE_Tipo_Movimento leave out items whose operation moves no stock, and the same
    // column is then written as the type of each movement.
    const OpenResult itens = ctx.query(
        QStringLiteral("SELECT COALESCE(I.ID_Empresa_do_Estoque, I.ID_Empresa), I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, I.ID_Almox_Item_Fat,"
                       " I.ID_Terceiro_Item_Fat, I.ID_Produto_Item_Fat, I.Quantidade_Item_Fat, E.ID_CE_Tipo_Movimento "
                       "FROM FA_Nota_Fiscal_Item I JOIN PG_Entrada_Saida E ON E.ID_Entrada_Saida = I.ID_Entrada_Saida "
                       "WHERE I.ID_Serie = ? AND I.ID_Nota_Fiscal = ? AND COALESCE(E.ID_CE_Tipo_Movimento, 0) > 0 "
                       "ORDER BY I.ID_Nota_Fiscal_Item"),
        {Value(serie), Value(numero)});
    // Items are taken one by one, so two items on the same balance add up: with 10 in stock and
    // two items of 6, the first leaves 4 and the second finds no row holding 6. That refusal also
    // undoes the first, because the function runs inside the caller's transaction and opens none
    // of its own.
    for (const Row &i : itens.rows) {
        const Decimal qtde = decimalOuZero(i[6]);
        // A zero or negative quantity is skipped; subtracting a negative one would raise the
        // balance.
        if (qtde.sign() <= 0)
            continue;
        // The balance is reduced by the same three-decimal figure that the movement records, so
        // the two stay in step.
        const Value qtdeValor(qtde.toString(3));
        // The goods may leave from another company's stock: the item's stock company comes first,
        // then the item's own company, and the invoice's company only when both are null.
        const Value estoque = i[0].isNull() ? Value(empresa) : i[0];
        // A missing store or third party becomes 0, and the balance and the movement use the same
        // 0, so both point to the same position.
        const Value almox(inteiroOuZero(i[3])), terceiro(inteiroOuZero(i[4]));
        if (!i[2].isNull() && inteiroOuZero(i[2]) > 0) {
            // One statement takes the quantity only from a balance that holds it.
            if (ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = Saldo_Atual_Lote - ? WHERE ID_Empresa = ? AND Serie_Lote = ?"
                                           " AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND Saldo_Atual_Lote >= ?"),
                            {qtdeValor, estoque, i[1], i[2], almox, terceiro, qtdeValor})
                == 0)
                ctx.refuse(kFinSaldoLote);
            // Movements carry a sign and goods leaving are negative: an item of 2.5 lowers the
            // balance by 2.500 and is recorded as -2.500.
            ctx.insert(QStringLiteral("CE_Movimento_Lote"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Data_Movto_Lote"),
                        QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Tipo_Documento"),
                        QStringLiteral("Serie_Doc_Movto_Lote"), QStringLiteral("Num_Doc_Movto_Lote"), QStringLiteral("Qtde_Movto_Lote"),
                        QStringLiteral("ID_Tipo_Movimento")},
                       {estoque, i[1], i[2], dateTimeValue(agora), almox, terceiro, Value(kFin_Documento_NF_Saida), Value(QString::number(serie)),
                        Value(numero), Value((-qtde).toString(3)), i[7]});
        } else if (inteiroOuZero(i[5]) > 0
                   && ctx.exists(QStringLiteral("SELECT 1 FROM CE_Produto WHERE ID_Produto = ? AND Efetuar_Controle_de_Estoque = 'S'"), {i[5]})) {
            // Reached only by an item without a lot whose product has stock control set to S. An
            // item with neither leaves without touching a balance or recording a movement. As with
            // lots, the balance condition sits in the UPDATE itself, so zero updated rows means
            // either no balance row or not enough in it.
            if (ctx.execute(QStringLiteral("UPDATE CE_Produto_Saldo SET Saldo_Atual_Produto = Saldo_Atual_Produto - ? WHERE ID_Empresa = ?"
                                           " AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND ID_Produto = ? AND Saldo_Atual_Produto >= ?"),
                            {qtdeValor, estoque, almox, terceiro, i[5], qtdeValor})
                == 0)
                ctx.refuse(kFinSaldoProduto);
            ctx.insert(QStringLiteral("CE_Movimento_Produto"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Produto"),
                        QStringLiteral("ID_Tipo_Movimento"), QStringLiteral("ID_Tipo_Documento"), QStringLiteral("Serie_Doc_Movto_Produto"),
                        QStringLiteral("Numero_Doc_Movto_Produto"), QStringLiteral("Data_Movimento_Produto"), QStringLiteral("Qtde_Movimento_Produto")},
                       {estoque, almox, terceiro, i[5], i[7], Value(kFin_Documento_NF_Saida), Value(QString::number(serie)), Value(numero),
                        dateTimeValue(agora), Value((-qtde).toString(3))});
        }
    }
}

// A sale on behalf of a third party (a type-6 order delivered to another party than its
// customer) sends the goods to the delivery party under its own invoice: an approved request
// under CFOP 923 with the invoice's items, recorded in ID_Solicitacao_NF_Criada.
void criarRemessaTriangularFinNF(CommandContext &ctx, qint64 empresa, qint64 serie, qint64 numero, qint64 responsavel, const QDateTime &agora)
{
    // Only orders with a delivery party different from the customer count. When several items
    // match, the first in item order gives the delivery party, which is the only value of this
    // result the request uses.
    const OpenResult pedido = ctx.query(
        QStringLiteral("SELECT P.ID_Terceiro_Entrega, P.ID_Pedido_Venda FROM FA_Nota_Fiscal_Item I JOIN VD_Pedido P ON P.ID_Pedido_Venda = I.ID_Pedido_Venda "
                       "WHERE I.ID_Serie = ? AND I.ID_Nota_Fiscal = ? AND P.ID_Tipo_Pedido_Venda = ? AND P.ID_Terceiro_Entrega IS NOT NULL"
                       " AND P.ID_Terceiro <> P.ID_Terceiro_Entrega ORDER BY I.ID_Nota_Fiscal_Item"),
        {Value(serie), Value(numero), Value(kFin_Pedido_Triangular)});
    if (pedido.rows.empty())
        return;
    // Looked up only once the invoice is known to need the shipment, so a company without
    // operation 923 can still finalise its other invoices. For one that needs it, the refusal also
    // undoes the titles and the stock movements already made in this transaction.
    const qint64 remessa = operacaoCfop(ctx, empresa, "923");
    if (remessa <= 0)
        ctx.refuse(QStringLiteral("Operação de saída 923 (Remessa por Conta e Ordem) não cadastrada na empresa da Nota Fiscal!"));
    const Value dataAgora = dateTimeValue(agora);
    // The request is born approved, with the same user and the same instant for inclusion and
    // approval, so no separate approval step is needed. The two referenced-invoice columns tie it
    // back to the invoice being finalised. Column names and values are paired by position, so both
    // lists must be edited together.
    const NamedValues solicitacao = ctx.insert(
        QStringLiteral("FA_Solicitacao_NF"),
        {QStringLiteral("ID_Empresa"), QStringLiteral("Data_Inclusao_SolNF"), QStringLiteral("Descricao_Geral_SolNF"), QStringLiteral("ID_Responsavel_SolNF"),
         QStringLiteral("Data_Emissao_Solicitada"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Entrada_Saida"), QStringLiteral("ID_Status_Solicitacao_NF"),
         QStringLiteral("Data_Aprovacao_SolNF"), QStringLiteral("ID_Resp_Aprov_SolNF"), QStringLiteral("NF_Referenciada_ID_Serie"),
         QStringLiteral("NF_Referenciada_ID_Nota_Fiscal"), QStringLiteral("NF_de_Entrada"), QStringLiteral("NF_Complementar_de_ICMS"),
         QStringLiteral("NF_Complementar_de_IPI"), QStringLiteral("NF_Frete_Substituicao_Tributaria")},
        {Value(empresa), dataAgora, Value(QStringLiteral("Remessa por Conta e Ordem da NF %1").arg(numero)), Value(responsavel), dataAgora,
         pedido.rows.front()[0], Value(remessa), Value(domain::Status_Solicitacao_NF::Aprovada), dataAgora, Value(responsavel), Value(serie), Value(numero),
         Value(QStringLiteral("N")), Value(QStringLiteral("N")), Value(QStringLiteral("N")), Value(QStringLiteral("N"))});
    // The key of the new request comes back among the values that ctx.insert returns; the item
    // rows and the link on the invoice both need it.
    const Value id = *columnValue(solicitacao, "ID_Solicitacao_NF");
    // Unlike baixarEstoqueFinNF, this reads the items without looking at their operation, so those
    // that move no stock are copied to the request as well.
    const OpenResult itens = ctx.query(
        QStringLiteral("SELECT ID_Empresa, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat, ID_Terceiro_Item_Fat,"
                       " Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Quantidade_Bruta_Item_Fat, Qtde_Pecas_Item_Fat,"
                       " Preco_Unitario_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV "
                       "FROM FA_Nota_Fiscal_Item WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? ORDER BY ID_Nota_Fiscal_Item"),
        {Value(serie), Value(numero)});
    qint64 n = 0;
    // Items are renumbered from 1 in the order of the invoice, and the description is cut at 60
    // characters. The piece count is rounded to a whole number, 12.6 becoming 13, while a null
    // count stays null instead of turning into 0.
    for (const Row &i : itens.rows)
        ctx.insert(QStringLiteral("FA_Solicitacao_NF_Item"),
                   {QStringLiteral("ID_Solicitacao_NF"), QStringLiteral("ID_Solicitacao_NF_Item"), QStringLiteral("ID_Empresa"), QStringLiteral("ID_Produto"),
                    QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"),
                    QStringLiteral("Descricao_Item_SolNF"), QStringLiteral("Codigo_Unidade"), QStringLiteral("Quantidade_Item_SolNF"),
                    QStringLiteral("Quantidade_Bruta_Item_SolNF"), QStringLiteral("Quantidade_Pecas_Item_SolNF"), QStringLiteral("Preco_Unitario_Item_SolNF"),
                    QStringLiteral("ID_Pedido_Venda"), QStringLiteral("ID_Pedido_Venda_Item"), QStringLiteral("Data_Entrega_Item_PV")},
                   {id, Value(++n), i[0], i[1], i[2], i[3], i[4], i[5], Value(i[6].toString().left(60)), i[7], i[8], i[9],
                    i[10].isNull() ? Value() : Value(decimalOuZero(i[10]).round(0).toString(0).toLongLong()), i[11], i[12], i[13], i[14]});
    // Links the invoice to its shipment request; the caller still writes the new status in a later
    // UPDATE of the same row.
    ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Solicitacao_NF_Criada = ? WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                {id, Value(serie), Value(numero)});
}

// "finalizar_fa_nota_fiscal": an invoice still open (1, or 7 after a rejection) is finalised
// by the session's user; its instalments become receivable titles of its customer.
QString finalizarNotaFiscal(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa_faturamento"));
    const qint64 serie = ctx.whole(QStringLiteral("id_serie"));
    const qint64 numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    // The behaviour is tested only when there is a session; the server's own callers have none and
    // name the responsible user in an argument instead.
    if (ctx.hasSession() && !ctx.holds(domain::Comportamento::Incluir_Notas_Fiscais))
        ctx.refuse(kFinSemPermissao);
    // The session's user issues it; without a session (the server's own callers) the one named.
    const qint64 responsavel = ctx.hasSession() ? ctx.user() : ctx.whole(QStringLiteral("id_resp_emissao_nf"));
    // The instalments are read before the transaction opens, so malformed ones are refused before
    // the invoice is locked.
    const std::vector<Parcela_Titulo> parcelas = lerParcelasTitulos(ctx, QStringLiteral("gerar_titulos_contas_a_receber"), kFinParcelaInvalida);
    ctx.transaction([&] {
        // The lock makes two finalisations of the same invoice run one after the other: the second
        // reads the status left by the first, 2 or 6, and is refused below. Without it both could
        // read 1 and take the stock twice.
        const OpenResult nf = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Faturamento, ID_Terceiro, Valor_Total_NF_Fat, Data_Emissao_NF_Fat "
                                                              "FROM FA_Nota_Fiscal WHERE ID_Empresa = ? AND ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                               {Value(empresa), Value(serie), Value(numero)});
        if (nf.rows.empty())
            ctx.refuse(QStringLiteral("Nota Fiscal não cadastrada."));
        const Row &r = nf.rows.front();
        const qint64 status = inteiroOuZero(r[0]);
        if (status != 1 && status != 7)
            ctx.refuse(kFinNaoFinalizada);
        // One instant is taken for the whole finalisation, so the stock movements and the shipment
        // request carry the same time.
        const QDateTime agora = ctx.serverNow();
        // Without instalments no title is created and the sum is not compared with the total. With
        // them, the sum is checked against the stored total of the invoice before the first title
        // is inserted.
        if (!parcelas.empty()) {
            exigirSomaParcelas(ctx, parcelas, decimalOuZero(r[2]), kFinParcelas);
            // The document number is the invoice number padded with zeros to eight digits, so 1234
            // becomes 00001234; a longer number is kept whole. The titles take the invoice's issue
            // date, or the current time when it has none.
            inserirTitulosParcelas(ctx,
                                   {Value(empresa), r[1], r[1], Value(kFin_Especie_Duplicata), Value(numero),
                                    QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')), r[3].isNull() ? dateTimeValue(agora) : r[3]},
                                   parcelas);
        }
        // This and the next call may still refuse, for lack of balance or of operation 923. They
        // run in the same transaction as the titles, so a refusal leaves no title behind and the
        // invoice still open.
        baixarEstoqueFinNF(ctx, empresa, serie, numero, agora);
        criarRemessaTriangularFinNF(ctx, empresa, serie, numero, responsavel, agora);
        // Only S, after trimming, sends the invoice to status 6; any other content of the
        // parameter gives 2.
        const bool nfe = ctx.scalar(QStringLiteral("SELECT Nota_Fiscal_Eletronica FROM PG_Parametro WHERE ID_Empresa = ?"), {Value(empresa)})
                             .toString()
                             .trimmed()
                         == QLatin1String("S");
        // Writes the status that closes the invoice to a second finalisation, together with the
        // user who answers for its issue.
        ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = ?, ID_Resp_Emissao_NF = ? WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                    {Value(nfe ? 6 : 2), Value(responsavel), Value(serie), Value(numero)});
    });
    return Reply(ctx.command()).add(QStringLiteral("ok"), "S");
}

// "inserir_solicitacao_de_nf_de_retorno_beneficiamento": the goods of an open processing
// invoice's returned-goods rows go back to its customer through an approved request of their
// own (902, or 925 for a 125 invoice), each row as the apportioned quantity Q = R × received
// quantity / received total of its receipt line with its value R. At most one active request
// per invoice: a repeat answers the one there. "0" without rows or when a row cannot be
// apportioned.
QString inserirSolicitacaoRetornoBeneficiamento(CommandContext &ctx)
{
    const qint64 serie = ctx.whole(QStringLiteral("id_serie"));
    const qint64 numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    if (ctx.hasSession() && !ctx.holds(domain::Comportamento::Incluir_Notas_Fiscais))
        ctx.refuse(kFinSemPermissao);
    // Declared outside the transaction so that the reply can read it. The bare returns inside the
    // lambda end only the transaction's work, not the command, so leaving early with the 0 set
    // here is what makes the answer "0".
    qint64 solicitacao = 0;
    ctx.transaction([&] {
        // Locking the invoice also protects the rule of one active request: a second simultaneous
        // call waits here and then finds the request that the first one created.
        const OpenResult nf = ctx.queryLocking(
            QStringLiteral("SELECT ID_Empresa, ID_Terceiro, ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
            {Value(serie), Value(numero)});
        if (nf.rows.empty())
            ctx.refuse(QStringLiteral("Nota Fiscal não cadastrada."));
        // The command receives no company, so it is taken from the stored invoice and checked
        // before anything else is done with it.
        ctx.requireCompany(nf.rows.front()[0], QStringLiteral("Nota Fiscal não cadastrada nesta empresa."));
        const qint64 empresa = inteiroOuZero(nf.rows.front()[0]);
        const qint64 status = inteiroOuZero(nf.rows.front()[2]);
        const qint64 op902 = operacaoCfop(ctx, empresa, "902"), op925 = operacaoCfop(ctx, empresa, "925");
        // MIN over no rows gives null, read as 0, meaning there is no active request. Both
        // operations are searched, whichever one this invoice would use now. A cancelled request
        // does not count, so cancelling it allows a new one.
        solicitacao = inteiroOuZero(ctx.scalar(
            QStringLiteral("SELECT MIN(ID_Solicitacao_NF) FROM FA_Solicitacao_NF WHERE NF_Referenciada_ID_Serie = ? AND NF_Referenciada_ID_Nota_Fiscal = ?"
                           " AND ID_Entrada_Saida IN (?, ?) AND ID_Status_Solicitacao_NF <> ?"),
            {Value(serie), Value(numero), Value(op902), Value(op925), Value(domain::Status_Solicitacao_NF::Cancelada)}));
        // Comes before the status test on purpose: for an invoice already in status 2 whose
        // request is 40 the answer is still 40, while without a request the same invoice is
        // refused just below.
        if (solicitacao > 0)
            return;
        if (status != 1 && status != 7)
            ctx.refuse(kFinNaoFinalizada);
        // The receipt line is joined with LEFT JOIN so that a returned-goods row whose line no
        // longer exists is not silently dropped: its total comes out as 0, which stops the request
        // below. The received total, column 8, adds goods, IPI, freight and insurance, each
        // counted as 0 when null.
        const OpenResult linhas = ctx.query(
            QStringLiteral("SELECT R.ID_Recebimento, R.ID_Recebimento_Item, R.Valor_Mercadoria_Retorno, C.ID_Produto, C.Controle_Lote_Serie_Lote,"
                           " C.Controle_Lote_ID_Lote, C.Codigo_Unidade, C.Quantidade_Recebida, COALESCE(C.Valor_Mercadoria_Receb_Item, 0)"
                           " + COALESCE(C.IPI_Valor_Total_Receb_Item, 0) + COALESCE(C.Valor_Frete_Receb_Item, 0) + COALESCE(C.Valor_Seguro_Receb_Item, 0),"
                           " P.Descricao_Produto "
                           "FROM FA_Nota_Fiscal_Retorno R LEFT JOIN CO_Recebimento_Item C ON C.ID_Recebimento = R.ID_Recebimento"
                           " AND C.ID_Recebimento_Item = R.ID_Recebimento_Item LEFT JOIN CE_Produto P ON P.ID_Produto = C.ID_Produto "
                           "WHERE R.ID_Serie = ? AND R.ID_Nota_Fiscal = ? ORDER BY R.ID_Nota_Fiscal_Retorno"),
            {Value(serie), Value(numero)});
        if (linhas.rows.empty())
            return;
        const bool de125 = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Entrada_Saida = ?"),
                                      {Value(serie), Value(numero), Value(operacaoCfop(ctx, empresa, "125"))});
        const qint64 operacao = de125 ? op925 : op902;
        // Holds a pointer into linhas.rows, not a copy of the row; linhas outlives the vector and
        // is not changed after being read, so the pointers stay valid.
        struct ItemRetorno {
            const Row *linha;
            Decimal quantidade, valor;
        };
        // Every row is apportioned here before the first insert, so one bad row ends the work with
        // nothing written, not with a request missing some goods.
        std::vector<ItemRetorno> itens;
        for (const Row &l : linhas.rows) {
            const Decimal R = decimalOuZero(l[2]), T = decimalOuZero(l[8]);
            // For a returned value R of 300 on a line of 50 units received with a total T of 1200,
            // Q = 300 × 50 / 1200 = 12.500. Multiplying before dividing keeps a rounded unit value
            // out of the result. A total of zero gives Q = 0 instead of a division by zero.
            const Decimal Q = T.sign() > 0 ? (R * decimalOuZero(l[7]) / T).round(3) : Decimal();
            // Q is tested after rounding, so a value too small to reach 0.001 units also stops
            // here; Q is the divisor of the unit price further down and must not be zero. An
            // unregistered return operation ends the same way, with "0" and not with a refusal.
            if (operacao <= 0 || R.sign() <= 0 || Q.sign() <= 0)
                return;
            itens.push_back({&l, Q, R});
        }
        const QDateTime agora = ctx.serverNow();
        const Value dataAgora = dateTimeValue(agora);
        // Without a session there is no user to name, so the responsible and approving users of
        // the request stay null.
        const Value responsavel = ctx.hasSession() ? Value(ctx.user()) : Value();
        // Same shape as the shipment request of criarRemessaTriangularFinNF, but addressed to the
        // invoice's own customer and under the return operation.
        const NamedValues nova = ctx.insert(
            QStringLiteral("FA_Solicitacao_NF"),
            {QStringLiteral("ID_Empresa"), QStringLiteral("Data_Inclusao_SolNF"), QStringLiteral("Descricao_Geral_SolNF"),
             QStringLiteral("ID_Responsavel_SolNF"), QStringLiteral("Data_Emissao_Solicitada"), QStringLiteral("ID_Terceiro"),
             QStringLiteral("ID_Entrada_Saida"), QStringLiteral("ID_Status_Solicitacao_NF"), QStringLiteral("Data_Aprovacao_SolNF"),
             QStringLiteral("ID_Resp_Aprov_SolNF"), QStringLiteral("NF_Referenciada_ID_Serie"), QStringLiteral("NF_Referenciada_ID_Nota_Fiscal"),
             QStringLiteral("NF_de_Entrada"), QStringLiteral("NF_Complementar_de_ICMS"), QStringLiteral("NF_Complementar_de_IPI"),
             QStringLiteral("NF_Frete_Substituicao_Tributaria")},
            {Value(empresa), dataAgora, Value(QStringLiteral("Retorno de Beneficiamento da NF %1").arg(numero)), responsavel, dataAgora,
             nf.rows.front()[1], Value(operacao), Value(domain::Status_Solicitacao_NF::Aprovada), dataAgora, responsavel, Value(serie), Value(numero),
             Value(QStringLiteral("N")), Value(QStringLiteral("N")), Value(QStringLiteral("N")), Value(QStringLiteral("N"))});
        const Value id = *columnValue(nova, "ID_Solicitacao_NF");
        qint64 n = 0;
        // The items go out in the order of the returned-goods rows and are numbered from 1.
        for (const ItemRetorno &i : itens) {
            const Row &l = *i.linha;
            // The unit price is worked back from the rounded quantity so that quantity times price
            // returns to the value R: for R = 100 and Q = 3.333 the price is 30.00300, and 3.333 ×
            // 30.00300 is 99.999999. Each item also keeps its receipt and receipt line, which link
            // the returned goods to their entry.
            ctx.insert(QStringLiteral("FA_Solicitacao_NF_Item"),
                       {QStringLiteral("ID_Solicitacao_NF"), QStringLiteral("ID_Solicitacao_NF_Item"), QStringLiteral("ID_Empresa"),
                        QStringLiteral("ID_Produto"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Descricao_Item_SolNF"),
                        QStringLiteral("Codigo_Unidade"), QStringLiteral("Quantidade_Item_SolNF"), QStringLiteral("Preco_Unitario_Item_SolNF"),
                        QStringLiteral("ID_Recebimento"), QStringLiteral("ID_Recebimento_Item")},
                       {id, Value(++n), Value(empresa), l[3], l[4], l[5], Value(l[9].toString().left(60)), l[6], Value(i.quantidade.toString(3)),
                        Value(i.valor.divide(i.quantidade, 5).toString(5)), l[0], l[1]});
        }
        solicitacao = id.toInt();
    });
    return Reply(ctx.command()).add(QStringLiteral("numero_da_solicitacao_de_nf_de_retorno_beneficiamento_inserida"), solicitacao);
}

} // namespace

void registerCommands_Finalizacao_Nota_Fiscal(ServerCore &core)
{
    // The handlers have internal linkage, so this registration is the only way to reach them from
    // outside.
    core.commands().add("SFA", "finalizar_fa_nota_fiscal", finalizarNotaFiscal);
    core.commands().add("SFA", "inserir_solicitacao_de_nf_de_retorno_beneficiamento", inserirSolicitacaoRetornoBeneficiamento);
}

} // namespace vx::server

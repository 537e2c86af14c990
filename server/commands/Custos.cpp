// The monthly costs (CU_Mensal) and their cost-centre rows (CU_Mensal_Centro_Custo): the rules
// every apply of them obeys. Both change only in an available accounting month, and a month
// is not deleted while cost-centre rows still hang on it. And the monthly billing-cost
// processing, which prices every invoiced item and lot of a month from them.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

using contabilidade_periodos::inteiroFinal;

// VD_Tipo_Pedido: an order of processing services (the customer's own material).
constexpr qint64 kPedidoServicosBeneficiamento = 6;

// Returning accepts the row and throwing refuses it. The check serves both tables: verificarMensal
// calls it for CU_Mensal, and it is registered directly for CU_Mensal_Centro_Custo.
void exigirMesDisponivel(Database &db, const DeltaRow &d)
{
    // A deletion leaves before the month is looked at, so verificarMensal can call this for any
    // action and then apply its own test to deletions.
    if (d.action == DeltaAction::Delete)
        return;
    if (!contabilidade_periodos::mesDisponivel(db, inteiroFinal(d, "Ano"), inteiroFinal(d, "Mes")))
        throw DatabaseError(QStringLiteral("Não é possível efetuar a inclusão ou alteração, pois o Ano/Mês Contábil não esta disponível!"));
}

// Insertions and changes are decided by the month alone, deletions by the count of cost-centre
// rows under the same company, year and month.
void verificarMensal(Database &db, const DeltaRow &d)
{
    exigirMesDisponivel(db, d);
    if (d.action != DeltaAction::Delete)
        return;
    // The key is taken from the original values, since those are what the stored row and its
    // cost-centre rows are filed under.
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CU_Mensal_Centro_Custo WHERE ID_Empresa = ? AND Ano = ? AND Mes = ?"), {},
                                  {Value(inteiroOuZero(columnValue(d.original, "ID_Empresa"))), Value(inteiroOuZero(columnValue(d.original, "Ano"))),
                                   Value(inteiroOuZero(columnValue(d.original, "Mes")))});
    // COUNT(*) without grouping gives one row even when nothing matches, so the count decides here
    // and the test for an empty result only guards the index.
    if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
        throw DatabaseError(QStringLiteral("Exclusão não permitida. Existem itens vinculados a este registro"));
}

// ---- The monthly billing-cost processing

// A unit cost: the total over its quantity, 0 when there is none; four decimals, half-up.
Decimal custoUnitario(const Decimal &total, const Decimal &quantidade)
{
    // The quotient keeps more digits than the result needs and is rounded once at the end: 250
    // over 3 becomes 83.3333. A zero quantity never reaches the division, so a month with nothing
    // produced or sold still yields figures.
    return quantidade.isZero() ? Decimal() : total.divide(quantidade, 10).round(4);
}

// The month's register values of a company, as the unit costs share them.
struct CustosDoMes {
    // The company whose invoices are cleared, read and written again with the figures below.
    qint64 empresa = 0;
    // These are already unit costs, not the register's totals, and processarEmpresa writes the
    // same three on every item of the run.
    Decimal internos, embalagem, outras;
};

// The companies the request covers: the session's; with "todas_as_filiais" its group; with
// "todas_as_empresas" every available company. Each one the user may act in.
std::vector<qint64> empresasDoProcessamento(CommandContext &ctx, qint64 empresa)
{
    // Case and surrounding blanks do not matter, so " s " counts as yes; other texts, the empty
    // one included, count as no.
    const auto sim = [&](const char *filho) { return ctx.text(QLatin1String(filho)).trimmed().toUpper() == QLatin1String("S"); };
    QString sql = QStringLiteral("SELECT ID_Empresa FROM PG_Empresa WHERE ID_Empresa = ?");
    std::vector<Value> args{Value(empresa)};
    // The group is tested first, so it wins when both elements are "S". With neither, only the
    // session's company is left.
    if (sim("todas_as_filiais")) {
        // The appended group condition takes the company as a parameter of its own, hence the
        // second push. Parameters are matched by position, so args must grow in the order in which
        // the text does.
        sql += QStringLiteral(" OR ID_Empresa IN ") + QLatin1String(contabilidade_periodos::kEmpresasDoGrupo);
        args.push_back(Value(empresa));
    } else if (sim("todas_as_empresas")) {
        sql += QStringLiteral(" OR Empresa_Disponivel = 'S'");
    }
    std::vector<qint64> empresas;
    // The conditions are alternatives within one select on PG_Empresa, so a company that is also
    // in its own group is still listed once and processed once.
    for (const Row &r : ctx.query(sql + QStringLiteral(" ORDER BY ID_Empresa"), args).rows)
        empresas.push_back(inteiroOuZero(r[0]));
    // The whole list is checked before it is returned, so the caller has deleted nothing yet when
    // the user lacks the right to one of the companies.
    for (qint64 e : empresas)
        ctx.requireActIn(e);
    return empresas;
}

// Each total has its own divisor: the cost centres' sum goes over the quantity produced, packaging
// over the packaging quantity, and other expenses over the quantity sold.
CustosDoMes custosDoMes(CommandContext &ctx, qint64 empresa, const QDate &mes)
{
    const Value ano(qint64(mes.year())), numero(qint64(mes.month()));
    // Columns are read by position below, so m[0] to m[5] must follow this select's order. The
    // cost-centre sum is null when the month has no such rows.
    const OpenResult r = ctx.query(QStringLiteral("SELECT Qtde_Total_Produzida, Qtde_Total_Vendida, Qtde_Total_Embalagem, Custo_Total_Embalagem, "
                                                  "Custo_Total_Outras_Despesas, (SELECT SUM(C.Custo_Total_Centro_Custo) FROM "
                                                  "CU_Mensal_Centro_Custo C WHERE C.ID_Empresa = M.ID_Empresa AND C.Ano = M.Ano AND C.Mes = M.Mes) "
                                                  "FROM CU_Mensal M WHERE M.ID_Empresa = ? AND M.Ano = ? AND M.Mes = ?"),
                                   {Value(empresa), ano, numero});
    // The read of the first row below relies on this refusal not returning.
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Custos Mensais de %1 não cadastrados para a empresa %2.").arg(mes.toString(QStringLiteral("MM/yyyy"))).arg(empresa));
    const Row &m = r.rows[0];
    // With cost centres adding up to 50000 and 20000 produced, the internal cost is 2.5 per unit.
    return {empresa, custoUnitario(decimalOuZero(m[5]), decimalOuZero(m[0])), custoUnitario(decimalOuZero(m[3]), decimalOuZero(m[2])),
            custoUnitario(decimalOuZero(m[4]), decimalOuZero(m[1]))};
}

// The rows of the company's invoices of the period go, with their process rows.
void removerCustosDoPeriodo(CommandContext &ctx, qint64 empresa, const Value &de, const Value &ate)
{
    // An invoice is found by the issue date stored in its cost rows or by its present one. If the
    // date has changed since an earlier run, the old rows still go, whether it moved into the
    // period or out of it. Status is not tested, so rows of an invoice that no longer qualifies go
    // as well. The dates are passed twice, once for each test.
    const OpenResult notas = ctx.query(
        QStringLiteral("SELECT DISTINCT F.ID_Serie, F.ID_Nota_Fiscal FROM CU_Mensal_Faturamento F WHERE F.ID_Empresa = ? AND "
                       "((F.Data_Emissao_NF_Fat >= ? AND F.Data_Emissao_NF_Fat <= ?) OR EXISTS (SELECT 1 FROM FA_Nota_Fiscal N WHERE "
                       "N.ID_Serie = F.ID_Serie AND N.ID_Nota_Fiscal = F.ID_Nota_Fiscal AND N.Data_Emissao_NF_Fat >= ? AND N.Data_Emissao_NF_Fat <= ?))"),
        {Value(empresa), de, ate, de, ate});
    // The process rows are deleted before the item rows they detail. Deletion is by whole invoice,
    // which is why the select needs only distinct series and number.
    for (const Row &n : notas.rows)
        for (const char *tabela : {"CU_Mensal_Faturamento_Processo", "CU_Mensal_Faturamento"})
            ctx.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Empresa = ? AND ID_Serie = ? AND ID_Nota_Fiscal = ?").arg(QLatin1String(tabela)),
                        {Value(empresa), n[0], n[1]});
}

// The outside processes behind a lot (those of the production orders that made it), one per
// purchase-order line that priced one, with the line's first receipt.
OpenResult processosExternos(CommandContext &ctx, qint64 empresa, const Value &serie, const Value &lote)
{
    // The lot leads to its production orders through destination rows that are not cancelled, and
    // from there to their external processes and the purchase orders placed for them. Using IN
    // keeps an order with several destination rows for the lot from repeating its processes. A
    // process without a purchase-order line gives no row, and one with two lines gives two.
    return ctx.query(QStringLiteral("SELECT PP.ID_Recurso, CI.Preco_Pedido, (SELECT MIN(R.ID_Recebimento) FROM CO_Recebimento_Item R WHERE "
                                    "R.ID_Pedido_Compra = CI.ID_Pedido_Compra AND R.ID_Pedido_Compra_Item = CI.ID_Pedido_Compra_Item) "
                                    "FROM PR_Ordem_Producao_Processo PP "
                                    "JOIN CO_Pedido C ON C.ID_Ordem_Producao = PP.ID_Ordem_Producao AND C.ID_OrdProd_Processo = PP.ID_Ordem_Producao_Proc "
                                    "JOIN CO_Pedido_Item CI ON CI.ID_Pedido_Compra = C.ID_Pedido_Compra "
                                    "WHERE PP.Processo_Interno = 'N' AND PP.ID_Ordem_Producao IN (SELECT D.ID_Ordem_Producao FROM "
                                    "PR_Ordem_Producao_Proc_Item_Destino D WHERE D.ID_Empresa = ? AND D.Serie_Lote_Filho = ? AND D.ID_Lote_Filho = ? "
                                    "AND D.Data_Cancelamento IS NULL) "
                                    "ORDER BY PP.ID_Ordem_Producao, PP.ID_Ordem_Producao_Proc, CI.ID_Pedido_Compra, CI.ID_Pedido_Compra_Item"),
                     {Value(empresa), serie, lote});
}

void processarEmpresa(CommandContext &ctx, const CustosDoMes &mes, const Value &de, const Value &ate)
{
    // Clearing comes first so that a month can be processed again without leaving two sets of rows
    // for one invoice.
    removerCustosDoPeriodo(ctx, mes.empresa, de, ate);
    // The outer joins keep an item that has no sales order or lot record; its commission or
    // acquisition cost is then null. The lot is looked up in the company that holds the stock, or
    // the invoicing one when none is given. The quantity sum covers all items of the invoice, even
    // those without a lot that this select leaves out, because the freight is spread over all of
    // them.
    const OpenResult itens = ctx.query(
        QStringLiteral("SELECT I.ID_Serie, I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item, I.Serie_Lote_Item_Fat, I.ID_Lote_Item_Fat, "
                       "N.Data_Emissao_NF_Fat, I.Quantidade_Item_Fat, I.Valor_Item_Fat, P.ID_Tipo_Pedido_Venda, PI.Percentual_Comissao_Venda, "
                       "L.Custo_Unitario_Aquisicao, N.Custo_Frete_NF_Fat, (SELECT SUM(Q.Quantidade_Item_Fat) FROM FA_Nota_Fiscal_Item Q "
                       "WHERE Q.ID_Serie = N.ID_Serie AND Q.ID_Nota_Fiscal = N.ID_Nota_Fiscal), COALESCE(I.ID_Empresa_do_Estoque, N.ID_Empresa) "
                       "FROM FA_Nota_Fiscal N JOIN FA_Nota_Fiscal_Item I ON I.ID_Serie = N.ID_Serie AND I.ID_Nota_Fiscal = N.ID_Nota_Fiscal "
                       "LEFT JOIN VD_Pedido P ON P.ID_Pedido_Venda = I.ID_Pedido_Venda "
                       "LEFT JOIN VD_Pedido_Item PI ON PI.ID_Pedido_Venda = I.ID_Pedido_Venda AND PI.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item "
                       "LEFT JOIN CE_Lote L ON L.ID_Empresa = COALESCE(I.ID_Empresa_do_Estoque, N.ID_Empresa) AND L.Serie_Lote = I.Serie_Lote_Item_Fat "
                       "AND L.ID_Lote = I.ID_Lote_Item_Fat "
                       "WHERE N.ID_Empresa = ? AND N.ID_Status_Faturamento = ? AND N.Data_Emissao_NF_Fat >= ? AND N.Data_Emissao_NF_Fat <= ? "
                       "AND I.Serie_Lote_Item_Fat IS NOT NULL AND I.ID_Lote_Item_Fat IS NOT NULL "
                       "ORDER BY I.ID_Serie, I.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item"),
        {Value(mes.empresa), Value(qint64(vx::domain::Status_Faturamento::Ativa_Impressao_Efetuada)), de, ate});
    const Decimal cem(100);
    for (const Row &i : itens.rows) {
        const Decimal quantidade = decimalOuZero(i[6]);
        // This only chooses the Tipo_de_Operacao text; the cost figures do not depend on it.
        const bool beneficiamento = inteiroOuZero(i[8]) == kPedidoServicosBeneficiamento;
        // The stock's company is passed here, as in the lot join, while the rows are still written
        // under the invoicing company.
        const OpenResult processos = processosExternos(ctx, inteiroOuZero(i[13]), i[3], i[4]);
        Decimal externos;
        // Each price is rounded before it is added, so the total equals the sum of the process
        // rows written below: 1.00004 twice gives 2.0000, not 2.0001.
        for (const Row &p : processos.rows)
            externos += decimalOuZero(p[1]).round(4);
        // Freight is the invoice's cost over its whole quantity, so 300 over 1500 puts 0.2000 on
        // each of its items. Commission is the item's value times the percentage, over its
        // quantity: 1000 at 5% for 200 units is 50 over 200, or 0.2500.
        ctx.insert(QStringLiteral("CU_Mensal_Faturamento"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal"), QStringLiteral("ID_Nota_Fiscal_Item"),
                    QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("Tipo_de_Operacao"), QStringLiteral("Data_Emissao_NF_Fat"),
                    QStringLiteral("Quantidade_Item_Fat"), QStringLiteral("Custo_Unit_Aquisicao"), QStringLiteral("Custo_Unit_Processos_Externos"),
                    QStringLiteral("Custo_Unit_Processos_Internos"), QStringLiteral("Custo_Unit_Embalagem"), QStringLiteral("Custo_Unit_Transporte"),
                    QStringLiteral("Custo_Unit_Outras_Despesas"), QStringLiteral("Custo_Unit_Comissao_Vendas")},
                   {Value(mes.empresa), i[0], i[1], i[2], i[3], i[4],
                    Value(beneficiamento ? QStringLiteral("Venda de Serviços de Beneficiamento") : QStringLiteral("Venda")), i[5],
                    Value(quantidade.toString(3)), Value(decimalOuZero(i[10]).round(4).toString(4)), Value(externos.toString(4)),
                    Value(mes.internos.toString(4)), Value(mes.embalagem.toString(4)),
                    Value(custoUnitario(decimalOuZero(i[11]), decimalOuZero(i[12])).toString(4)), Value(mes.outras.toString(4)),
                    Value(custoUnitario(decimalOuZero(i[7]) * decimalOuZero(i[9]) / cem, quantidade).toString(4))});
        // The list already summed is used again, so the detail rows and the item's external cost
        // come from the same prices.
        for (const Row &p : processos.rows) {
            // Stays null when the purchase-order line has no receipt; the process row is then
            // written with neither receipt nor receipt item.
            Value recebimentoItem;
            if (!p[2].isNull())
                recebimentoItem = ctx.scalar(QStringLiteral("SELECT MIN(R.ID_Recebimento_Item) FROM CO_Recebimento_Item R WHERE R.ID_Recebimento = ?"),
                                             {p[2]});
            ctx.insert(QStringLiteral("CU_Mensal_Faturamento_Processo"),
                       {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal"), QStringLiteral("ID_Nota_Fiscal_Item"),
                        QStringLiteral("ID_Recurso"), QStringLiteral("ID_Recebimento"), QStringLiteral("ID_Recebimento_Item"),
                        QStringLiteral("Custo_Unit_Processo"), QStringLiteral("Custo_Unit_Processo_Transporte")},
                       {Value(mes.empresa), i[0], i[1], i[2], p[0], p[2], recebimentoItem, Value(decimalOuZero(p[1]).round(4).toString(4)),
                        Value(QStringLiteral("0"))});
        }
    }
}

// "processar_custo_mensal_faturamento": the billing-cost rows of one month's invoices of the
// covered companies, replaced in one transaction; a company without its month's register
// values refuses the whole run.
QString processarCustoMensalFaturamento(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    // An empty date is a missing one.
    const auto data = [&](const QString &filho) {
        return ctx.text(filho).trimmed().isEmpty() ? std::nullopt : ctx.optionalDate(filho);
    };
    const std::optional<QDateTime> inicial = data(QStringLiteral("data_inicial"));
    if (!inicial)
        ctx.refuse(QStringLiteral("Obrigatório informar a Data Inicial"));
    const std::optional<QDateTime> final_ = data(QStringLiteral("data_final"));
    if (!final_)
        ctx.refuse(QStringLiteral("Obrigatório informar a Data Final"));
    // Only the calendar days are kept; a time of day sent with either date has no effect on the
    // period.
    const QDate de = inicial->date(), ate = final_->date();
    // Equal dates are refused too, so the shortest period accepted is two days, such as the 1st to
    // the 2nd.
    if (de >= ate)
        ctx.refuse(QStringLiteral("A Data Final deve ser Maior do que a Data Inicial"));
    // custosDoMes reads one register row, chosen from the first date, so a period over two months
    // would price the second with the first's costs. The year is compared as well, or March of one
    // year to March of the next would pass. Part of a month is accepted: only its invoices are
    // replaced, at the whole month's unit costs.
    if (de.year() != ate.year() || de.month() != ate.month())
        ctx.refuse(QStringLiteral("O Processamento Deve ser Realizado Dentro de um Único Mês"));
    // The whole of the last day counts.
    const Value inicio = dateTimeValue(QDateTime(de, QTime(0, 0))), fim = dateTimeValue(QDateTime(ate, QTime(23, 59, 59)));
    ctx.transaction([&] {
        // The register values of all companies are gathered before the first is processed, so a
        // missing month is refused before anything is deleted.
        std::vector<CustosDoMes> meses;
        for (qint64 e : empresasDoProcessamento(ctx, empresa))
            meses.push_back(custosDoMes(ctx, e, de));
        for (const CustosDoMes &m : meses)
            processarEmpresa(ctx, m, inicio, fim);
    });
    return {};
}

} // namespace

void registerCommands_Custos(ServerCore &core)
{
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("processar_custo_mensal_faturamento"), processarCustoMensalFaturamento);
    // One check is enough for CU_Mensal because verificarMensal includes the test of the
    // accounting month.
    core.addRowCheck(QStringLiteral("CU_Mensal"), verificarMensal);
    core.addRowCheck(QStringLiteral("CU_Mensal_Centro_Custo"), exigirMesDisponivel);
}

} // namespace vx::server

// Links between sales orders of one customer (the sales module) and the cost estimate of the
// lots reserved for an order (the costing module).

#include "server/commands/Codigo_Lote.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QDate>

namespace vx::server {

namespace {

// Answers five commands that read or change the links stored in VD_Pedido_Vinculado, or price an
// order's reserved lots. Each handler takes its arguments from the CommandContext, checks the
// order's company, queries and builds a Reply; the two that write return only an acknowledgement.
// Both writers call exigirPedidoAlteravel as the first step of their transaction, so a link
// changes only after the order itself has passed. A link is one directed row, from the order to
// the linked order, and the queries look at that direction alone. The readers pass database values
// through the small helpers for dates and decimals.
constexpr qint64 kAlterar_PV_Aprovado = 53;
constexpr qint64 kAprovar_Diretoria = 74;

// Only the first ten characters are parsed, so a time part after the day is ignored: "2024-03-05
// 00:00:00" becomes "05/03/2024". Text that is not a valid date gives an empty string, not an
// error.
QString dataDoBanco(const Value &v)
{
    const QDate data = QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A null and a text that does not parse both end as the default Decimal, which the callers treat
// as zero. A missing quantity, price or cost therefore lowers a result instead of stopping the
// reply.
Decimal decimalDoBanco(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::tryParse(v.toString().trimmed()).value_or(Decimal());
}

// Decimal text as the workstation writes it: fixed decimals, a comma, no thousands.
QString textoDecimal(const Decimal &d, int casas)
{
    // The value is brought to the wanted scale before it is printed with the same number of
    // places, so 12.5 with casas 3 gives "12,500".
    return d.rescaled(casas).toString(casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The links of an order of the session's company change only while the order may still be
// changed: status 1 to 4, or approved (9) for a holder of behaviour 53.
void exigirPedidoAlteravel(CommandContext &ctx, qint64 pedido)
{
    // The indexes used below follow the order of this column list: p[0] is the status, p[1] the
    // company.
    const Row p = ctx.companyRow(QStringLiteral("VD_Pedido"), {QStringLiteral("ID_Pedido_Venda")}, {Value(pedido)},
                                 {QStringLiteral("ID_Status_Pedido_Venda"), QStringLiteral("ID_Empresa")},
                                 QStringLiteral("Pedido de Venda %1 não encontrado nesta empresa.").arg(pedido));
    const qint64 status = inteiroOuZero(p[0]);
    // The behaviour is checked in the order's own company. Status 3 passes for everyone, 9 only
    // with the behaviour, and 5 or 0 for nobody.
    const bool alteravel = (status >= 1 && status <= 4) || (status == 9 && ctx.holds(kAlterar_PV_Aprovado, p[1].toInt()));
    if (!alteravel)
        ctx.refuse(QStringLiteral("Os vínculos do Pedido de Venda %1 não podem ser alterados no status atual.").arg(pedido));
}

// "retornar_pedidos_vinculados": one "item" per order linked to the order, in number order.
QString retornarPedidosVinculados(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    // The links join orders of one company: the order's decides.
    ctx.requireReadableRow(QStringLiteral("VD_Pedido"), {QStringLiteral("ID_Pedido_Venda")}, {Value(pedido)});
    // Only links that start at this order are listed: a row 10 to 20 shows 20 under order 10, but
    // not 10 under order 20. The inner join drops a link whose order no longer exists, while the
    // left join keeps an order whose third party is not found.
    const OpenResult r = ctx.query(QStringLiteral("SELECT v.ID_Pedido_Venda_Vinculo, p.Data_Emissao_PV, t.Nome_Fantasia "
                                                  "FROM VD_Pedido_Vinculado v "
                                                  "JOIN VD_Pedido p ON p.ID_Pedido_Venda = v.ID_Pedido_Venda_Vinculo "
                                                  "LEFT JOIN PG_Terceiro t ON t.ID_Terceiro = p.ID_Terceiro "
                                                  "WHERE v.ID_Pedido_Venda = ? ORDER BY v.ID_Pedido_Venda_Vinculo"),
                                   {Value(pedido)});
    Reply reply = ctx.reply();
    for (const Row &row : r.rows) {
        reply.open(QStringLiteral("item"));
        reply.add(QStringLiteral("id_pedido_venda"), row[0].toInt());
        reply.add(QStringLiteral("data_emissao_pv"), dataDoBanco(row[1]));
        reply.add(QStringLiteral("nome_fantasia"), row[2].toString().trimmed());
        reply.close();
    }
    return reply;
}

// "retornar_arvore_pedidos_vinculados": the customer's orders of the company in the status
// asked, other than the order and not linked to it yet, each with its pending items
// (status 1, ordered above delivered).
QString retornarArvorePedidosVinculados(CommandContext &ctx)
{
    const qint64 terceiro = ctx.whole("id_terceiro");
    const qint64 status = ctx.whole("id_status_pedido_venda");
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const qint64 empresa = ctx.readCompany("id_empresa", "VD_Pedido");
    // The order number is bound twice, first to leave out the order itself and then to leave out
    // those it already links to. The status comes from the request, whereas inserirPedidoVinculado
    // accepts status 9 alone, so an order listed under another status would be refused there.
    const OpenResult pedidos = ctx.query(
        QStringLiteral("SELECT p.ID_Pedido_Venda, p.Data_Emissao_PV FROM VD_Pedido p "
                       "WHERE p.ID_Terceiro = ? AND p.ID_Empresa = ? AND p.ID_Status_Pedido_Venda = ? AND p.ID_Pedido_Venda <> ? "
                       "AND NOT EXISTS (SELECT 1 FROM VD_Pedido_Vinculado v WHERE v.ID_Pedido_Venda = ? "
                       "AND v.ID_Pedido_Venda_Vinculo = p.ID_Pedido_Venda) "
                       "ORDER BY p.ID_Pedido_Venda"),
        {Value(terceiro), Value(empresa), Value(status), Value(pedido), Value(pedido)});
    Reply reply = ctx.reply();
    for (const Row &p : pedidos.rows) {
        const qint64 id = p[0].toInt();
        // The element is opened before the items are read, so an order with nothing pending still
        // appears, without any "item" inside.
        reply.open(QStringLiteral("pedido_vinculado"));
        reply.add(QStringLiteral("descricao_pedido"), QStringLiteral("%1 - %2").arg(id).arg(dataDoBanco(p[1])));
        reply.add(QStringLiteral("id_pedido_venda"), id);
        const OpenResult itens = ctx.query(QStringLiteral("SELECT Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, "
                                                          "Qtde_Total_Atendida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV "
                                                          "FROM VD_Pedido_Item WHERE ID_Pedido_Venda = ? AND ID_Status_Pedido_Item = 1 "
                                                          "ORDER BY ID_Pedido_Venda_Item"),
                                           {Value(id)});
        for (const Row &i : itens.rows) {
            // Ordered 10 and delivered 4 leaves "6,000"; delivered 10 or 12 leaves zero or less
            // and the item is skipped. A null delivered quantity counts as zero, so the whole
            // ordered quantity is pending.
            const Decimal pendente = decimalDoBanco(i[1]) - decimalDoBanco(i[2]);
            if (pendente <= Decimal())
                continue;
            reply.open(QStringLiteral("item"));
            reply.add(QStringLiteral("descricao_material_pv"), i[0].toString().trimmed());
            reply.add(QStringLiteral("qtde_pendente"), textoDecimal(pendente, 3));
            reply.add(QStringLiteral("codigo_unidade_pv"), i[3].toString().trimmed());
            reply.add(QStringLiteral("valor_unitario_item_pv"), textoDecimal(decimalDoBanco(i[4]), 3));
            reply.close();
        }
        reply.close();
    }
    return reply;
}

// "inserir_pedido_vinculado": links an approved order of the same customer and company.
QString inserirPedidoVinculado(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const qint64 vinculo = ctx.whole("id_pedido_venda_vinculo");
    ctx.transaction([&] {
        exigirPedidoAlteravel(ctx, pedido);
        // The query below joins the order to itself when both numbers are equal, so an approved
        // order would pass it; this test has to stand on its own.
        if (vinculo == pedido)
            ctx.refuse(QStringLiteral("Um Pedido de Venda não pode ser vinculado a ele mesmo."));
        // One count covers existence, customer, company and approval, which is why a single
        // message serves all four. An order without a customer matches nothing, because null never
        // equals null in the join.
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido o JOIN VD_Pedido v ON v.ID_Terceiro = o.ID_Terceiro "
                                       "AND v.ID_Empresa = o.ID_Empresa WHERE o.ID_Pedido_Venda = ? AND v.ID_Pedido_Venda = ? "
                                       "AND v.ID_Status_Pedido_Venda = 9"),
                        {Value(pedido), Value(vinculo)}))
            ctx.refuse(QStringLiteral("O Pedido de Venda %1 não é um pedido aprovado do mesmo cliente.").arg(vinculo));
        // Only the same direction counts as a duplicate: an existing link from 10 to 20 does not
        // stop one from 20 to 10.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Vinculado WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Vinculo = ?"),
                       {Value(pedido), Value(vinculo)}))
            ctx.refuse(QStringLiteral("O Pedido de Venda %1 já está vinculado.").arg(vinculo));
        ctx.insert(QStringLiteral("VD_Pedido_Vinculado"), {QStringLiteral("ID_Pedido_Venda"), QStringLiteral("ID_Pedido_Venda_Vinculo")},
                   {Value(pedido), Value(vinculo)});
    });
    return ctx.acknowledged();
}

// "excluir_pedido_vinculado": removes one link of the order.
QString excluirPedidoVinculado(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const qint64 vinculo = ctx.whole("id_pedido_venda_vinculo");
    ctx.transaction([&] {
        exigirPedidoAlteravel(ctx, pedido);
        // The number of deleted rows tells whether the link existed, so no query is needed
        // beforehand. The linked order's status is not looked at: a link can be removed even after
        // that order has left status 9.
        if (ctx.execute(QStringLiteral("DELETE FROM VD_Pedido_Vinculado WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Vinculo = ?"),
                        {Value(pedido), Value(vinculo)})
            == 0)
            ctx.refuse(QStringLiteral("O Pedido de Venda %1 não está vinculado.").arg(vinculo));
    });
    return ctx.acknowledged();
}

// "retornar_cu_vd_pedido" (costing module): one "custo_lote_item" per active reservation of
// the order. The sale is the quantity at the item's unit price and the acquisition the
// quantity at the lot's unit cost; the external-process and transport costs of a lot are not
// kept by this server and come as 0. Costs and margins are shown only to whom the order
// window offers them: a holder of behaviour 74 or the order's management or board approver.
QString retornarCustoPedido(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    // The order is looked up by number alone, and the company found in its row is what the read
    // check and the behaviour check below use.
    const OpenResult p = ctx.query(QStringLiteral("SELECT ID_Empresa, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria "
                                                  "FROM VD_Pedido WHERE ID_Pedido_Venda = ?"),
                                   {Value(pedido)});
    // This must come before any use of p.rows[0], which does not exist for an unknown order; the
    // lines below count on the refusal ending the command.
    if (p.rows.empty())
        ctx.refuse(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido));
    ctx.requireReadable(QStringLiteral("VD_Pedido"), p.rows[0][0]);
    // Refusal needs all the conditions together, so holding the behaviour or being either approver
    // is enough. A call without a session skips this test, but not the read check above.
    if (ctx.hasSession() && !ctx.holds(kAprovar_Diretoria, p.rows[0][0].toInt()) && ctx.user() != p.rows[0][1].toInt()
        && ctx.user() != p.rows[0][2].toInt())
        ctx.refuse(QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
    // The left join keeps a reservation whose lot is not found; its cost is then null and counts
    // as zero, so its whole sale shows as margin. Warehouse and third party are not in the reply,
    // but ordering by them keeps lines of the same lot in a steady sequence.
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT r.ID_Pedido_Venda, r.ID_Pedido_Venda_Item, r.Data_Entrega_Item_PV, r.Serie_Lote, r.ID_Lote, "
                       "l.Descricao_Lote, r.Quantidade_Reservada_PV, i.Valor_Unitario_Item_PV, l.Custo_Unitario_Aquisicao "
                       "FROM VD_Pedido_Item_Entrega_Reserva r "
                       "JOIN VD_Pedido_Item i ON i.ID_Pedido_Venda = r.ID_Pedido_Venda AND i.ID_Pedido_Venda_Item = r.ID_Pedido_Venda_Item "
                       "LEFT JOIN CE_Lote l ON l.ID_Empresa = r.ID_Empresa AND l.Serie_Lote = r.Serie_Lote AND l.ID_Lote = r.ID_Lote "
                       "WHERE r.ID_Pedido_Venda = ? AND r.Reserva_Ativa = 'S' "
                       "ORDER BY r.ID_Pedido_Venda_Item, r.Data_Entrega_Item_PV, r.Serie_Lote, r.ID_Lote, r.ID_Almoxarifado, r.ID_Terceiro"),
        {Value(pedido)});
    Reply reply = ctx.reply();
    for (const Row &row : r.rows) {
        const Decimal quantidade = decimalDoBanco(row[6]);
        // Both amounts are rounded to cents before they are subtracted, so the margin equals the
        // difference of the two values shown. For 2.5 units sold at 10.10 and costing 8.00: 25.25
        // less 20.00 leaves 5.25, and 525 / 25.25 gives 20.79 percent.
        const Decimal venda = (quantidade * decimalDoBanco(row[7])).rescaled(2);
        const Decimal aquisicao = (quantidade * decimalDoBanco(row[8])).rescaled(2);
        const Decimal margem = venda - aquisicao;
        // The percentage is taken on the sale, not on the cost. A zero sale would divide by zero,
        // so it reports 0,00 even when the margin itself is negative.
        const Decimal percentual = venda.isZero() ? Decimal() : (margem * Decimal(100)).divide(venda, 2);
        reply.open(QStringLiteral("custo_lote_item"));
        reply.add(QStringLiteral("id_pedido_venda"), row[0].toInt());
        reply.add(QStringLiteral("id_pedido_venda_item"), row[1].toInt());
        reply.add(QStringLiteral("data_entrega_item_pv"), dataDoBanco(row[2]));
        reply.add(QStringLiteral("lote"), codigoLote(row[3].toString(), row[4].toInt()));
        reply.add(QStringLiteral("descricao_lote"), row[5].toString().trimmed());
        reply.add(QStringLiteral("quantidade"), textoDecimal(quantidade, 3));
        reply.add(QStringLiteral("valor_venda"), textoDecimal(venda, 2));
        reply.add(QStringLiteral("valor_aquisicao"), textoDecimal(aquisicao, 2));
        // The margin is worked out without these two amounts; a real value here would also have to
        // enter margem.
        reply.add(QStringLiteral("valor_processos_externos"), textoDecimal(Decimal(), 2));
        reply.add(QStringLiteral("valor_processos_transporte"), textoDecimal(Decimal(), 2));
        reply.add(QStringLiteral("margem_percentual"), textoDecimal(percentual, 2));
        reply.add(QStringLiteral("margem_valor"), textoDecimal(margem, 2));
        reply.close();
    }
    return reply;
}

} // namespace

void registerCommands_Vendas_Vinculados(ServerCore &core)
{
    core.commands().add("SVD", "retornar_pedidos_vinculados", retornarPedidosVinculados);
    core.commands().add("SVD", "retornar_arvore_pedidos_vinculados", retornarArvorePedidosVinculados);
    core.commands().add("SVD", "inserir_pedido_vinculado", inserirPedidoVinculado);
    core.commands().add("SVD", "excluir_pedido_vinculado", excluirPedidoVinculado);
    // Registered under the costing module, not SVD. The rights row in rightsRows_Accounting names
    // the same module and command, so both must change together.
    core.commands().add("SCT", "retornar_cu_vd_pedido", retornarCustoPedido);
}

} // namespace vx::server

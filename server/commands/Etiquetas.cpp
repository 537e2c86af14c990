// The label service's data: "gerar_etiquetas" answers one "etiqueta" per label to print, each
// with its type and the texts of its layout. The client decides nothing about which lots go on
// labels; this handler does, from the key group the request carries.

#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// The lot columns of a process label, in the order of its children; the lot is L.
const char *const kColunasProcesso =
    "SELECT L.Serie_Lote, L.ID_Lote, L.Quantidade_Lote, P.Codigo_Unidade, L.Descricao_Lote, L.Observacao_Lote, "
    "E.Descricao_Entidade, L.Numero_Lote_Fornecedor, T.Nome_Fantasia, L.Volume_da_Usina_Mat_Terceiros "
    "FROM CE_Lote L "
    "LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
    "LEFT JOIN CA_Entidade E ON E.ID_Entidade = L.ID_Resp_Entrada_Lote "
    "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = L.Proprietario_Lote ";

// One "teProcesso" per row of kColunasProcesso; the net weight is the lot's quantity, or the
// balance the request names.
void etiquetasProcesso(Reply &reply, const OpenResult &lotes, const QString *pesoLiquido = nullptr)
{
    // Cells and field descriptions are paired by position: r[n] always goes with f[n]. The callers
    // that write their own SELECT must therefore keep the ten columns of kColunasProcesso in the
    // same order at the front; extra columns after the tenth are ignored here.
    const auto &f = lotes.fields;
    for (const Row &r : lotes.rows) {
        reply.open(QStringLiteral("etiqueta"));
        reply.add(QStringLiteral("tipo_etiqueta"), "teProcesso");
        reply.add(QStringLiteral("serie_lote"), r[0], f[0]);
        reply.add(QStringLiteral("id_lote"), r[1], f[1]);
        // A process label stands for one lot, so its bale count is fixed at 1; only the customer
        // label carries a count from the data.
        reply.add(QStringLiteral("numero_de_fardos"), qint64(1));
        // The pointer tells "no weight given" apart from an empty text. A given text goes out as
        // it is, while the column value goes out with its field description. Only porSaldoDeLote
        // passes one; the other callers put the weight they want in the third column of their
        // SELECT.
        if (pesoLiquido)
            reply.add(QStringLiteral("peso_liquido"), *pesoLiquido);
        else
            reply.add(QStringLiteral("peso_liquido"), r[2], f[2]);
        reply.add(QStringLiteral("codigo_unidade"), r[3], f[3]);
        reply.add(QStringLiteral("descricao_material"), r[4], f[4]);
        reply.add(QStringLiteral("observacao_lote"), r[5], f[5]);
        reply.add(QStringLiteral("descricao_entidade_responsavel"), r[6], f[6]);
        reply.add(QStringLiteral("numero_lote_fornecedor"), r[7], f[7]);
        reply.add(QStringLiteral("proprietario_lote"), r[8], f[8]);
        reply.add(QStringLiteral("volume_da_usina_mat_terceiros"), r[9], f[9]);
        reply.close();
    }
}

// Where the columns of a customer label stand in a row.
struct ColunasCliente {
    // The callers fill this by position with a brace list, so changing the order of these members
    // silently moves every text of the label. Two members may hold the same index, as when net and
    // gross weight come from one column.
    int nome, codigoMaterial, pedidoCompra, descricao, serie, lote, liquido, bruto, unidade, loteFornecedor;
};

// One "teCliente" label of a delivery: the customer's material, order and lot with its weights.
void etiquetaCliente(Reply &reply, const OpenResult &res, const Row &r, const ColunasCliente &c, qint64 pedido, qint64 item,
                     const QString &entrega, qint64 fardos)
{
    const auto &f = res.fields;
    reply.open(QStringLiteral("etiqueta"));
    reply.add(QStringLiteral("tipo_etiqueta"), "teCliente");
    reply.add(QStringLiteral("nome_cliente"), r[c.nome], f[c.nome]);
    reply.add(QStringLiteral("cod_material_cliente"), r[c.codigoMaterial], f[c.codigoMaterial]);
    reply.add(QStringLiteral("pedido_compra_cliente"), r[c.pedidoCompra], f[c.pedidoCompra]);
    // No query of this handler selects a packing code, so the element goes out empty.
    reply.add(QStringLiteral("codigo_embalagem"), QString());
    reply.add(QStringLiteral("descricao_material"), r[c.descricao], f[c.descricao]);
    // Order, item, delivery date and bales come as arguments and not as column positions, because
    // one caller takes them from the request and the other from its row.
    reply.add(QStringLiteral("id_pedido_venda"), pedido);
    reply.add(QStringLiteral("id_pedido_venda_item"), item);
    reply.add(QStringLiteral("data_entrega_item_pv"), entrega);
    reply.add(QStringLiteral("serie_lote"), r[c.serie], f[c.serie]);
    reply.add(QStringLiteral("id_lote"), r[c.lote], f[c.lote]);
    reply.add(QStringLiteral("peso_liquido"), r[c.liquido], f[c.liquido]);
    reply.add(QStringLiteral("peso_bruto"), r[c.bruto], f[c.bruto]);
    reply.add(QStringLiteral("codigo_unidade"), r[c.unidade], f[c.unidade]);
    reply.add(QStringLiteral("numero_de_fardos"), fardos);
    // Unlike the process label, which writes this element for every lot, the customer label leaves
    // it out altogether when the supplier's lot number is null or only blanks.
    const Value &loteFornecedor = r[c.loteFornecedor];
    if (!loteFornecedor.isNull() && !loteFornecedor.toString().trimmed().isEmpty())
        reply.add(QStringLiteral("numero_lote_fornecedor"), loteFornecedor, f[c.loteFornecedor]);
    reply.close();
}

// Group 5: the lots of a supplier invoice received (day of emission, series, number and, when
// sent, the supplier). No series means the lots whose series is null or blank.
QString porNotaFiscalRecebida(CommandContext &ctx, qint64 empresa)
{
    // The date is read as optional so that a missing one is refused under its own key. The refusal
    // does not return, and the dereference that follows depends on that.
    const std::optional<QDateTime> emissao = ctx.optionalDate(QStringLiteral("data_emissao_nf_recebimento"));
    if (!emissao)
        ctx.refuseValue(QStringLiteral("data_emissao_nf_recebimento"));
    // The time of day is dropped and the search covers the half-open range from this midnight to
    // the next. A request for 5 March 14:30 finds emissions from 5 March 00:00 up to, but not
    // including, 6 March 00:00, whatever time the column holds.
    const QDateTime dia(emissao->date(), QTime(0, 0));
    QString sql = QString::fromLatin1(kColunasProcesso)
                  + QStringLiteral("WHERE L.ID_Empresa = ? AND L.Data_Emissao_NF_Recebimento >= ? "
                                   "AND L.Data_Emissao_NF_Recebimento < ? AND L.Nota_Fiscal_Recebimento = ?");
    // The values stand in the order of the question marks above: company, start, end, invoice
    // number. Each optional condition below must append its SQL and its value together, or the
    // later values shift to the wrong marks.
    std::vector<Value> args{Value(empresa), dateTimeValue(dia), dateTimeValue(dia.addDays(1)),
                            Value(ctx.whole(QStringLiteral("nota_fiscal_recebimento")))};
    const QString serie = ctx.text(QStringLiteral("serie_nf_recebimento")).trimmed();
    if (serie.isEmpty()) {
        // SQL's equality never matches null, so lots without a series need this condition of their
        // own; it takes no value, and nothing is added to args.
        sql += QStringLiteral(" AND (L.Serie_NF_Recebimento IS NULL OR TRIM(L.Serie_NF_Recebimento) = '')");
    } else {
        sql += QStringLiteral(" AND L.Serie_NF_Recebimento = ?");
        args.emplace_back(serie);
    }
    // Without a supplier the same series and number may match invoices of several suppliers, and
    // the lots of all of them get labels.
    if (const std::optional<qint64> fornecedor = ctx.optionalWhole(QStringLiteral("id_terceiro"))) {
        sql += QStringLiteral(" AND L.ID_Fornecedor = ?");
        args.emplace_back(*fornecedor);
    }
    // The ordering is added last because the optional conditions still belong to the WHERE clause.
    sql += QStringLiteral(" ORDER BY L.Serie_Lote, L.ID_Lote");
    Reply reply = ctx.reply();
    // No refusal here when nothing matches: the reply then simply holds no "etiqueta".
    etiquetasProcesso(reply, ctx.query(sql, args));
    return reply;
}

// The lots of a receipt's lines, as the received invoice's (its lines' stock company, the
// request's when a line names none).
QString porRecebimento(CommandContext &ctx, qint64 empresa)
{
    // EXISTS, and not a join to the lines, keeps one label per lot even when several lines of the
    // receipt name the same lot. The lot's company is the first one filled in of the line's stock
    // company, the line's company and the receipt's: a line with no stock company but with company
    // 2 finds its lot in company 2, although the receipt belongs to company 1.
    const QString sql = QString::fromLatin1(kColunasProcesso)
                        + QStringLiteral("WHERE EXISTS (SELECT 1 FROM CO_Recebimento_Item I JOIN CO_Recebimento R ON R.ID_Recebimento = I.ID_Recebimento"
                                         " WHERE I.ID_Recebimento = ? AND R.ID_Empresa = ? AND I.Controle_Lote_Serie_Lote = L.Serie_Lote"
                                         " AND I.Controle_Lote_ID_Lote = L.ID_Lote AND COALESCE(I.ID_Empresa_do_Estoque, I.ID_Empresa, R.ID_Empresa) = L.ID_Empresa)"
                                         " ORDER BY L.Serie_Lote, L.ID_Lote");
    Reply reply = ctx.reply();
    // The receipt number comes before the company here, the reverse of the other handlers, because
    // the subquery tests them in that order.
    etiquetasProcesso(reply, ctx.query(sql, {Value(ctx.whole(QStringLiteral("id_recebimento"))), Value(empresa)}));
    return reply;
}

// Group 7: the lot picked in the stock balance, weighing its balance in that warehouse.
QString porSaldoDeLote(CommandContext &ctx, qint64 empresa)
{
    const QString serie = ctx.text(QStringLiteral("serie_lote")).trimmed();
    const qint64 numero = ctx.whole(QStringLiteral("id_lote"));
    // Company, series and number together identify the lot; the same series and number may exist
    // in another company.
    const OpenResult lote = ctx.query(QString::fromLatin1(kColunasProcesso)
                                          + QStringLiteral("WHERE L.ID_Empresa = ? AND L.Serie_Lote = ? AND L.ID_Lote = ?"),
                                      {Value(empresa), Value(serie), Value(numero)});
    // The message shows the number padded to six digits: series "A" and number 123 read "A000123".
    // A longer number is not cut.
    if (lote.rows.empty())
        ctx.refuse(QStringLiteral("Lote %1%2 não encontrado.").arg(serie, QString::number(numero).rightJustified(6, u'0')));
    // The balance is handled as text and never converted, so the label shows the digits and the
    // decimal separator just as the request wrote them, less outer blanks. It takes the place of
    // the lot's quantity in "peso_liquido".
    const QString saldo = ctx.text(QStringLiteral("saldo_lote")).trimmed();
    Reply reply = ctx.reply();
    etiquetasProcesso(reply, lote, &saldo);
    return reply;
}

// Group 6: the customer label of a lot reservation of a delivery; the net and gross weights
// are the reserved quantity (the items carry no packing of their own yet).
QString porReservaDePedido(CommandContext &ctx, qint64 empresa)
{
    const std::optional<QDateTime> entrega = ctx.optionalDate(QStringLiteral("data_entrega_item_pv"));
    if (!entrega)
        ctx.refuseValue(QStringLiteral("data_entrega_item_pv"));
    // This value is compared by equality and not by range, so a delivery is found only when its
    // date is stored at midnight; that is why the request's time of day is cut off.
    const QDateTime dia(entrega->date(), QTime(0, 0));
    // The order and its item are required, while the customer, lot and product are left joins: a
    // reservation whose lot has no row still gets its label, without unit or supplier's lot
    // number. Series and lot number are taken from the reservation for the same reason.
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT T.Nome_Fantasia, I.Codigo_Material_no_Cliente, P.Pedido_Compra_Cliente, I.Descricao_Material_PV, "
                       "R.Quantidade_Reservada_PV, PR.Codigo_Unidade, L.Numero_Lote_Fornecedor, R.Serie_Lote, R.ID_Lote "
                       "FROM VD_Pedido_Item_Entrega_Reserva R "
                       "JOIN VD_Pedido P ON P.ID_Pedido_Venda = R.ID_Pedido_Venda AND P.ID_Empresa = R.ID_Empresa "
                       "JOIN VD_Pedido_Item I ON I.ID_Pedido_Venda = R.ID_Pedido_Venda AND I.ID_Pedido_Venda_Item = R.ID_Pedido_Venda_Item "
                       "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = P.ID_Terceiro "
                       "LEFT JOIN CE_Lote L ON L.ID_Empresa = R.ID_Empresa AND L.Serie_Lote = R.Serie_Lote AND L.ID_Lote = R.ID_Lote "
                       "LEFT JOIN CE_Produto PR ON PR.ID_Produto = L.ID_Produto "
                       "WHERE R.ID_Empresa = ? AND R.ID_Pedido_Venda = ? AND R.ID_Pedido_Venda_Item = ? AND R.Data_Entrega_Item_PV = ? "
                       "AND R.Serie_Lote = ? AND R.ID_Lote = ? AND R.ID_Almoxarifado = ? AND R.ID_Terceiro = ? AND R.Reserva_Ativa = 'S'"),
        {Value(empresa), Value(ctx.whole(QStringLiteral("id_pedido_venda"))), Value(ctx.whole(QStringLiteral("id_pedido_venda_item"))),
         dateTimeValue(dia), Value(ctx.text(QStringLiteral("serie_lote")).trimmed()), Value(ctx.whole(QStringLiteral("id_lote"))),
         Value(ctx.whole(QStringLiteral("id_almoxarifado"))), Value(ctx.whole(QStringLiteral("id_terceiro")))});
    // This must stay ahead of the label, which reads rows[0] without looking again.
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Não existe reserva ativa para impressão da etiqueta de cliente!"));
    Reply reply = ctx.reply();
    // The positions follow the SELECT above: 0 to 3 are customer, material, purchase order and
    // description, 7 and 8 are series and lot, 4 serves as both net and gross weight, 5 is the
    // unit and 6 the supplier's lot number. The delivery date is printed from the request's own
    // text, and the label counts one bale.
    etiquetaCliente(reply, r, r.rows[0], {0, 1, 2, 3, 7, 8, 4, 4, 5, 6}, ctx.whole(QStringLiteral("id_pedido_venda")),
                    ctx.whole(QStringLiteral("id_pedido_venda_item")), ctx.text(QStringLiteral("data_entrega_item_pv")).trimmed(), 1);
    return reply;
}

// Group 2: the generated lots of a separation order's active items, each weighing what was
// separated into it.
QString porOrdemDeSeparacao(CommandContext &ctx, qint64 empresa)
{
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_separacao"));
    // This repeats the ten columns of kColunasProcesso in their order, with the item's separated
    // quantity third in place of the lot's own, so etiquetasProcesso prints it as the net weight.
    // A change to the shared column list has to be made here too. Lots are found by the child
    // series and number, and the labels follow the order of the items.
    const OpenResult lotes = ctx.query(
        QStringLiteral("SELECT L.Serie_Lote, L.ID_Lote, I.Quantidade_Separada, P.Codigo_Unidade, L.Descricao_Lote, L.Observacao_Lote, "
                       "E.Descricao_Entidade, L.Numero_Lote_Fornecedor, T.Nome_Fantasia, L.Volume_da_Usina_Mat_Terceiros "
                       "FROM PR_Ordem_Separacao_Item I "
                       "JOIN CE_Lote L ON L.ID_Empresa = I.ID_Empresa AND L.Serie_Lote = I.Serie_Lote_Filho AND L.ID_Lote = I.ID_Lote_Filho "
                       "LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
                       "LEFT JOIN CA_Entidade E ON E.ID_Entidade = L.ID_Resp_Entrada_Lote "
                       "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = L.Proprietario_Lote "
                       "WHERE I.ID_Empresa = ? AND I.ID_Ordem_Separacao = ? AND I.ID_Status_OS_Item = 1 AND I.Quantidade_Separada > 0 "
                       "ORDER BY I.ID_Ordem_Separacao_Item"),
        {Value(empresa), Value(ordem)});
    // Items that are not active, have nothing separated or lack their lot row are already left out
    // by the query, so an order made up only of those is refused here as well.
    if (lotes.rows.empty())
        ctx.refuse(QStringLiteral("A Ordem de Separação %1 não tem lotes separados.").arg(ordem));
    Reply reply = ctx.reply();
    etiquetasProcesso(reply, lotes);
    return reply;
}

// Group 8: one label per destination of the process (only the child lot's when one is sent),
// in as many copies as asked (one by default).
QString porProcessoDeOrdem(CommandContext &ctx, qint64 empresa)
{
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_producao"));
    const qint64 processo = ctx.whole(QStringLiteral("id_ordem_producao_processo"));
    // The copies are not repeated elements: the count is written in "numero_de_etiquetas" of each
    // label. Two destinations with 3 copies asked give two "etiqueta" elements, each saying 3.
    const qint64 copias = ctx.optionalWhole(QStringLiteral("qtde_de_etiquetas_necessarias")).value_or(1);
    // The loop below reads these twelve columns by number, from 0 for the child's series to 11 for
    // the mill volume. The process row is required because it names the parent lot; the other
    // joins are optional, so a destination whose child lot has no row yet still gets a label.
    // Cancelled destinations are left out.
    QString sql = QStringLiteral(
        "SELECT D.Serie_Lote_Filho, D.ID_Lote_Filho, F.Descricao_Lote, OP.Serie_Lote_Pai, OP.ID_Lote_Pai, PAI.Descricao_Lote, "
        "D.ID_Pedido_Venda, D.ID_Pedido_Venda_Item, C.Nome_Fantasia, EMP.Nome_Fantasia_Empresa, DONO.Nome_Fantasia, "
        "F.Volume_da_Usina_Mat_Terceiros "
        "FROM PR_Ordem_Producao_Proc_Item_Destino D "
        "JOIN PR_Ordem_Producao_Processo OP ON OP.ID_Ordem_Producao = D.ID_Ordem_Producao "
        "AND OP.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo "
        "LEFT JOIN CE_Lote F ON F.ID_Empresa = D.ID_Empresa AND F.Serie_Lote = D.Serie_Lote_Filho AND F.ID_Lote = D.ID_Lote_Filho "
        "LEFT JOIN CE_Lote PAI ON PAI.ID_Empresa = D.ID_Empresa AND PAI.Serie_Lote = OP.Serie_Lote_Pai AND PAI.ID_Lote = OP.ID_Lote_Pai "
        "LEFT JOIN VD_Pedido PV ON PV.ID_Pedido_Venda = D.ID_Pedido_Venda "
        "LEFT JOIN PG_Terceiro C ON C.ID_Terceiro = PV.ID_Terceiro "
        "LEFT JOIN PG_Empresa EMP ON EMP.ID_Empresa = D.ID_Empresa "
        "LEFT JOIN PG_Terceiro DONO ON DONO.ID_Terceiro = F.Proprietario_Lote "
        "WHERE D.ID_Empresa = ? AND D.ID_Ordem_Producao = ? AND D.ID_Ordem_Producao_Processo = ? "
        "AND D.ID_Resp_Cancelamento IS NULL");
    std::vector<Value> args{Value(empresa), Value(ordem), Value(processo)};
    // The presence of "serie_lote" alone switches the filter on, and "id_lote" is read only then.
    if (ctx.has(QStringLiteral("serie_lote"))) {
        sql += QStringLiteral(" AND D.Serie_Lote_Filho = ? AND D.ID_Lote_Filho = ?");
        args.emplace_back(ctx.text(QStringLiteral("serie_lote")).trimmed());
        args.emplace_back(ctx.whole(QStringLiteral("id_lote")));
    }
    sql += QStringLiteral(" ORDER BY D.ID_OP_Proc_Item_Destino");
    const OpenResult destinos = ctx.query(sql, args);
    const auto &f = destinos.fields;
    Reply reply = ctx.reply();
    // A process without matching destinations is not refused; its reply has no labels.
    for (const Row &r : destinos.rows) {
        const QString cliente = r[8].toString().trimmed();
        const QString empresaAtual = r[9].toString().trimmed();
        // A null order counts as 0, which means stock. Order 1234, item 2, for customer "X" gives
        // "PV 001234/02 (X)"; without an order the text is "Estoque (Y)", where "Y" is the
        // company's trade name.
        const qint64 pedido = r[6].isNull() ? 0 : r[6].toInt();
        // The writer prints the destination from its parenthesis: the customer, or the stock.
        const QString destino = pedido > 0 ? QStringLiteral("PV %1/%2 (%3)")
                                                 .arg(QString::number(pedido).rightJustified(6, u'0'),
                                                      QString::number(r[7].toInt()).rightJustified(2, u'0'), cliente)
                                           : QStringLiteral("Estoque (%1)").arg(empresaAtual);
        reply.open(QStringLiteral("etiqueta"));
        reply.add(QStringLiteral("tipo_etiqueta"), "teOrdem_de_Producao");
        reply.add(QStringLiteral("numero_de_etiquetas"), copias);
        reply.add(QStringLiteral("id_ordem_producao"), ordem);
        reply.add(QStringLiteral("id_ordem_producao_processo"), processo);
        reply.add(QStringLiteral("serie_lote_filho"), r[0], f[0]);
        // Null lot numbers, here and for the parent, are sent as 0, so the element holds a number
        // even when no lot was assigned.
        reply.add(QStringLiteral("id_lote_filho"), r[1].isNull() ? 0 : r[1].toInt());
        reply.add(QStringLiteral("descricao_lote_filho"), r[2], f[2]);
        reply.add(QStringLiteral("serie_lote_pai"), r[3], f[3]);
        reply.add(QStringLiteral("id_lote_pai"), r[4].isNull() ? 0 : r[4].toInt());
        reply.add(QStringLiteral("descricao_lote_pai"), r[5], f[5]);
        reply.add(QStringLiteral("descricao_destino"), destino);
        // The company's name stands in both for a stock destination and for an order whose
        // customer has no name on record.
        reply.add(QStringLiteral("nome_fantasia"), pedido > 0 && !cliente.isEmpty() ? cliente : empresaAtual);
        reply.add(QStringLiteral("proprietario_lote"), r[10], f[10]);
        reply.add(QStringLiteral("volume_da_usina_mat_terceiros"), r[11], f[11]);
        reply.close();
    }
    return reply;
}

// Group 10: the address label of a third party, with its state and municipality.
QString porTerceiro(CommandContext &ctx)
{
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro_enderecamento"));
    // State and municipality codes are only unique together with the codes above them, so the
    // joins use country and state, then country, state and municipality. Both are left joins: an
    // address with an unknown code still prints, without those texts.
    const OpenResult rows = ctx.query(
        QStringLiteral("SELECT T.Razao_Social, T.Endereco, T.Numero, T.Complemento, T.Bairro, T.CEP, E.Sigla_Estado, "
                       "M.Nome_Municipio FROM PG_Terceiro T "
                       "LEFT JOIN PG_Estado E ON E.ID_Pais = T.ID_Pais AND E.Codigo_Estado = T.Codigo_Estado "
                       "LEFT JOIN PG_Municipio M ON M.ID_Pais = T.ID_Pais AND M.Codigo_Estado = T.Codigo_Estado "
                       "AND M.ID_Municipio = T.ID_Municipio WHERE T.ID_Terceiro = ?"),
        {Value(terceiro)});
    // Testing for existence first gives an unknown number its own message, before the access check
    // below.
    if (rows.rows.empty())
        ctx.refuse(QStringLiteral("Terceiro %1 não encontrado.").arg(terceiro));
    // This is the only label handler that receives no company from gerarEtiquetas, so no
    // readCompany call has run for it; the check on the row itself must stay ahead of the reply.
    ctx.requireReadableRow(QStringLiteral("PG_Terceiro"), {QStringLiteral("ID_Terceiro")}, {Value(terceiro)});
    const Row &r = rows.rows.front();
    const auto &f = rows.fields;
    Reply reply = ctx.reply();
    reply.open(QStringLiteral("etiqueta"));
    reply.add(QStringLiteral("tipo_etiqueta"), "teEnderecamento");
    reply.add(QStringLiteral("razao_social"), r[0], f[0]);
    reply.add(QStringLiteral("endereco"), r[1], f[1]);
    // The house number is sent as an integer, and an address without one goes out as 0.
    reply.add(QStringLiteral("numero"), r[2].isNull() ? 0 : r[2].toInt());
    reply.add(QStringLiteral("complemento"), r[3], f[3]);
    reply.add(QStringLiteral("bairro"), r[4], f[4]);
    reply.add(QStringLiteral("cep"), r[5], f[5]);
    reply.add(QStringLiteral("uf"), r[6], f[6]);
    reply.add(QStringLiteral("nome_municipio"), r[7], f[7]);
    // The element is sent empty because the query reads no department.
    reply.add(QStringLiteral("departamento"), QString());
    reply.close();
    return reply;
}

// Group 3: one label per item of a production order receipt, weighing what was received: the
// customer's label for an item of a sales-order destination, the process label for the others.
QString porRecebimentoDeOrdem(CommandContext &ctx, qint64 empresa)
{
    const qint64 receb = ctx.whole(QStringLiteral("id_ordem_producao_receb"));
    // Columns 0 to 9 are those of the process label, with the received quantity as the weight, and
    // 10 to 18 serve only the customer label. One row can thus feed either layout. The destination
    // and all that hangs on it are left joins, so an item without a destination stays in the
    // result with a null order in column 10.
    const OpenResult itens = ctx.query(
        QStringLiteral("SELECT L.Serie_Lote, L.ID_Lote, I.Qtde_Receb_OP_RecItem, P.Codigo_Unidade, L.Descricao_Lote, L.Observacao_Lote, "
                       "E.Descricao_Entidade, L.Numero_Lote_Fornecedor, T.Nome_Fantasia, L.Volume_da_Usina_Mat_Terceiros, "
                       "D.ID_Pedido_Venda, D.ID_Pedido_Venda_Item, D.Data_Entrega_Item_PV, C.Nome_Fantasia, PI.Codigo_Material_no_Cliente, "
                       "PV.Pedido_Compra_Cliente, PI.Descricao_Material_PV, I.Qtde_Bruta_Receb_OP_RecItem, I.Qtde_Fardos_OP_RecItem "
                       "FROM PR_Ordem_Producao_Receb_Item I "
                       "JOIN PR_Ordem_Producao_Receb R ON R.ID_Ordem_Producao_Receb = I.ID_Ordem_Producao_Receb "
                       "JOIN CE_Lote L ON L.ID_Empresa = R.ID_Empresa AND L.Serie_Lote = I.Serie_Lote_Filho AND L.ID_Lote = I.ID_Lote_Filho "
                       "LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
                       "LEFT JOIN CA_Entidade E ON E.ID_Entidade = L.ID_Resp_Entrada_Lote "
                       "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = L.Proprietario_Lote "
                       "LEFT JOIN PR_Ordem_Producao_Proc_Item_Destino D ON D.ID_OP_Proc_Item_Destino = I.ID_OP_Proc_Item_Destino "
                       "LEFT JOIN VD_Pedido PV ON PV.ID_Pedido_Venda = D.ID_Pedido_Venda "
                       "LEFT JOIN VD_Pedido_Item PI ON PI.ID_Pedido_Venda = D.ID_Pedido_Venda AND PI.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item "
                       "LEFT JOIN PG_Terceiro C ON C.ID_Terceiro = PV.ID_Terceiro "
                       "WHERE R.ID_Empresa = ? AND I.ID_Ordem_Producao_Receb = ? ORDER BY I.ID_Ordem_Producao_Receb_Item"),
        {Value(empresa), Value(receb)});
    if (itens.rows.empty())
        ctx.refuse(QStringLiteral("O Recebimento de Ordem de Produção %1 não tem itens.").arg(receb));
    const auto &f = itens.fields;
    Reply reply = ctx.reply();
    for (const Row &r : itens.rows) {
        // No order, or an order number of zero or less, means the item was not made for a sale.
        if (r[10].isNull() || r[10].toInt() <= 0) {
            // etiquetasProcesso works on a whole result, so the row is wrapped in a result of its
            // own with the same fields. Calling it item by item keeps the labels in the order of
            // the receipt when both kinds are mixed.
            etiquetasProcesso(reply, OpenResult{f, {r}});
            continue;
        }
        // A missing or zero bale count is printed as 1 below; a count of 4 stays 4.
        const qint64 fardos = r[18].isNull() ? 0 : r[18].toInt();
        // Customer, material, purchase order and description come from 13 to 16; series, lot and
        // net weight from 0 to 2; the gross weight from 17, the unit from 3 and the supplier's lot
        // number from 7. Unlike the reservation's label, net and gross are separate columns here.
        // A null delivery date becomes an empty text.
        etiquetaCliente(reply, itens, r, {13, 14, 15, 16, 0, 1, 2, 17, 3, 7}, r[10].toInt(), r[11].isNull() ? 0 : r[11].toInt(),
                        r[12].isNull() ? QString() : replyText(r[12], f[12]), fardos > 0 ? fardos : 1);
    }
    return reply;
}

// "gerar_etiquetas": the key group the client wrote after id_empresa decides the labels. The
// documents whose windows are not served yet are refused by name.
QString gerarEtiquetas(CommandContext &ctx)
{
    // The company whose rows of the document's table are read: one the session reads.
    const auto empresa = [&ctx](const char *tabela) { return ctx.readCompany(QStringLiteral("id_empresa"), QString::fromLatin1(tabela)); };
    const struct {
        const char *chave;
        const char *documento;
    } naoServidos[] = {
        {"id_expedicao", "de Expedição"},
    };
    // The names carry accents, so they are read as UTF-8; Latin-1, enough for the plain ASCII
    // keys, would garble them.
    const auto recusarDocumento = [&ctx](const char *documento) {
        ctx.refuse(QStringLiteral("A geração de etiquetas %1 não está disponível neste servidor.").arg(QString::fromUtf8(documento)));
    };
    // This runs before any handler is chosen, so a request with one of these keys is refused even
    // if it also carries a key that is served.
    for (const auto &n : naoServidos)
        if (ctx.has(QString::fromLatin1(n.chave)))
            recusarDocumento(n.documento);
    // From here the first key present wins, so the order of the tests matters when a request
    // carries several. The company is resolved only inside the chosen branch, against the table
    // that branch reads, and before its handler starts.
    if (ctx.has(QStringLiteral("id_recebimento")))
        return porRecebimento(ctx, empresa("CO_Recebimento"));
    if (ctx.has(QStringLiteral("id_ordem_producao_receb")))
        return porRecebimentoDeOrdem(ctx, empresa("PR_Ordem_Producao_Receb"));
    if (ctx.has(QStringLiteral("id_ordem_separacao")))
        return porOrdemDeSeparacao(ctx, empresa("PR_Ordem_Separacao_Item"));
    if (ctx.has(QStringLiteral("nota_fiscal_recebimento")))
        return porNotaFiscalRecebida(ctx, empresa("CE_Lote"));
    // This is tested by the order's key because "serie_lote" and "id_lote" cannot tell the groups
    // apart: the reservation, the process and the stock balance all read them.
    if (ctx.has(QStringLiteral("id_pedido_venda")))
        return porReservaDePedido(ctx, empresa("VD_Pedido_Item_Entrega_Reserva"));
    if (ctx.has(QStringLiteral("id_ordem_producao")))
        return porProcessoDeOrdem(ctx, empresa("PR_Ordem_Producao_Proc_Item_Destino"));
    // The balance, and not the lot, marks this group, since a process request may name a lot too.
    if (ctx.has(QStringLiteral("saldo_lote")))
        return porSaldoDeLote(ctx, empresa("CE_Lote"));
    // Unlike the table above, this refusal comes after the served documents: a request that also
    // carries one of their keys has already been answered.
    if (ctx.has(QStringLiteral("id_nota_fiscal")))
        recusarDocumento("de Nota Fiscal");
    if (ctx.has(QStringLiteral("id_terceiro_enderecamento")))
        return porTerceiro(ctx);
    // Reached when none of the keys is present. The function ends without a return value, which is
    // sound only because refuse leaves by an exception.
    ctx.refuse(QStringLiteral("Nenhum documento informado para a geração de etiquetas."));
}

} // namespace

// The handlers above are local to this source, so this registration is the only way to reach them.
void registerCommands_Etiquetas(ServerCore &core)
{
    core.commands().add("SPR", "gerar_etiquetas", gerarEtiquetas);
}

} // namespace vx::server

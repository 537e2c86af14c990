// Truck loadings: the freight figures of a loading, the inclusion of released expeditions as
// items in one step, the lengths of each item, the cancellation of an item or of a concluded
// loading, the moves from new to finalised and concluded, the advance-billing authorisation,
// and the checks every save of a loading, its items and their lengths passes (who inserts, in
// which status a loading changes, which columns only the server writes).

#include "server/commands/Custo_Frete.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <QDate>

#include <utility>
#include <vector>

namespace vx::server {

namespace {

// The loading of the request, read inside the caller's transaction; another company's loading
// is as unknown as a missing one.
struct CarregamentoLido {
    qint64 status = 0;
    qint64 distribuicao = 0;
};

CarregamentoLido lerCarregamento(CommandContext &ctx, qint64 id)
{
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Status_Carregamento, ID_Tipo_Distribuicao, ID_Empresa FROM FA_Carregamento WHERE ID_Carregamento = ?"),
        {Value(id)});
    if (r.rows.empty() || (ctx.hasSession() && inteiroOuZero(r.rows[0][2]) != ctx.company()))
        ctx.refuse(QStringLiteral("Carregamento %1 não encontrado.").arg(id));
    return {inteiroOuZero(r.rows[0][0]), inteiroOuZero(r.rows[0][1])};
}

// "atualizar_fa_carregamento_custo_frete": the carrier's freight-table rate for the truck type at
// the first item's delivery municipality and product subgroup, on the truck's total capacity or
// on the active items' gross tonnes, with the extra costs; ICMS from the carrier's state to the
// company's (Custo_Frete.h). Zeros when no table row matches.
QString atualizarCustoFreteCarregamento(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_carregamento");
    ctx.transaction([&] {
        lerCarregamento(ctx, id);
        const OpenResult cab = ctx.query(
            QStringLiteral("SELECT C.Calculo_por_Capac_Tot_de_Carga, C.Capacidade_Total_de_Carga, C.Valor_Custos_Extras, "
                           "C.ID_Transportadora, C.ID_Tipo_Caminhao, T.ID_Pais, T.Codigo_Estado, E.ID_Pais, E.Codigo_Estado "
                           "FROM FA_Carregamento C LEFT JOIN PG_Transportadora T ON T.ID_Transportadora = C.ID_Transportadora "
                           "LEFT JOIN PG_Empresa E ON E.ID_Empresa = C.ID_Empresa WHERE C.ID_Carregamento = ?"),
            {Value(id)});
        // The first active item: whom it is delivered to and the subgroup of its product (the
        // lot's, else the order item's).
        const OpenResult primeiro = ctx.query(
            QStringLiteral("SELECT D.ID_Terceiro, COALESCE(TE.ID_Pais_Entrega, D.ID_Pais), COALESCE(TE.Codigo_Estado_Entrega, D.Codigo_Estado), "
                           "COALESCE(TE.ID_Municipio_Entrega, D.ID_Municipio), TP.ID_SubGrupo_Produto "
                           "FROM FA_Carregamento_Item I JOIN PR_Expedicao X ON X.ID_Expedicao = I.ID_Expedicao "
                           "LEFT JOIN VD_Pedido P ON P.ID_Pedido_Venda = X.ID_Pedido_Venda "
                           "LEFT JOIN VD_Pedido_Item PI ON PI.ID_Pedido_Venda = X.ID_Pedido_Venda AND PI.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item "
                           "LEFT JOIN CE_Lote L ON L.ID_Empresa = X.ID_Empresa AND L.Serie_Lote = X.Serie_Lote AND L.ID_Lote = X.ID_Lote "
                           "LEFT JOIN CE_Produto B ON B.ID_Produto = COALESCE(L.ID_Produto, PI.ID_Produto) "
                           "LEFT JOIN CE_Tipo_Produto TP ON TP.ID_Tipo_Produto = B.ID_Tipo_Produto "
                           "LEFT JOIN PG_Terceiro D ON D.ID_Terceiro = COALESCE(P.ID_Terceiro_Entrega, X.ID_Terceiro_Processo, X.ID_Terceiro) "
                           "LEFT JOIN PG_Terceiro_Entrega TE ON TE.ID_Terceiro = D.ID_Terceiro "
                           "WHERE I.ID_Carregamento = ? AND I.ID_Status_Carregamento_Item = 1 ORDER BY I.ID_Carregamento_Item"),
            {Value(id)});
        Custo_Frete c;
        if (!cab.rows.empty() && !primeiro.rows.empty()) {
            const Row &x = cab.rows[0];
            const Row &p = primeiro.rows[0];
            c = calcularCustoFrete(ctx, {p[0], x[3], x[4], p[1], p[2], p[3], p[4], x[5], x[6], x[7], x[8]},
                                   [&] {
                                       return x[0].toString().trimmed() == QLatin1String("S")
                                                  ? decimalDoFrete(x[1])
                                                  : decimalDoFrete(ctx.scalar(QStringLiteral("SELECT SUM(Quantidade_Bruta_Carregada) FROM FA_Carregamento_Item "
                                                                                             "WHERE ID_Carregamento = ? AND ID_Status_Carregamento_Item = 1"),
                                                                              {Value(id)}));
                                   },
                                   decimalDoFrete(x[2]));
        }
        ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET Custo_Unit_Frete_por_Tonelada = ?, Aliquota_ICMS_Frete = ?, "
                                   "Custo_Total_Frete = ?, Custo_Total_Frete_com_ICMS = ? WHERE ID_Carregamento = ?"),
                    {Value(c.unitario.round(2, Rounding::HalfUp).toString()), Value(c.aliquota.toString()), Value(c.total.toString()),
                     Value(c.comIcms.toString()), Value(id)});
    });
    return ctx.acknowledged();
}

// The lengths of a loading item, made again from its expedition: the pending lengths of the
// order item's delivery (ordered less served), else the lengths of the lot in stock at the
// expedition's warehouse and third party. A lot-less item without order lengths has none.
void gravarComprimentosItem(CommandContext &ctx, qint64 carregamento, qint64 item)
{
    ctx.execute(QStringLiteral("DELETE FROM FA_Carregamento_Item_Compr WHERE ID_Carregamento = ? AND ID_Carregamento_Item = ?"),
                {Value(carregamento), Value(item)});
    const OpenResult x = ctx.query(
        QStringLiteral("SELECT X.ID_Pedido_Venda, X.ID_Pedido_Venda_Item, X.Data_Entrega_Item_PV, X.Serie_Lote, X.ID_Lote, X.ID_Almoxarifado, "
                       "X.ID_Terceiro, I.ID_Empresa, I.Codigo_Unidade FROM FA_Carregamento_Item I "
                       "JOIN PR_Expedicao X ON X.ID_Expedicao = I.ID_Expedicao WHERE I.ID_Carregamento = ? AND I.ID_Carregamento_Item = ?"),
        {Value(carregamento), Value(item)});
    if (x.rows.empty())
        return;
    const Row &e = x.rows[0];
    OpenResult comprimentos;
    if (!e[0].isNull() && !e[1].isNull() && !e[2].isNull())
        comprimentos = ctx.query(
            QStringLiteral("SELECT Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr - COALESCE(Qtde_Atendida_Item_Compr, 0), Codigo_Unidade, "
                           "Cod_Mat_Clien_Ped_Item_Compr FROM VD_Pedido_Item_Comprimento "
                           "WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? "
                           "AND Qtde_Pedido_Item_Compr - COALESCE(Qtde_Atendida_Item_Compr, 0) > 0 ORDER BY Comprimento_Pedido_Item"),
            {e[0], e[1], e[2]});
    if (comprimentos.rows.empty() && !e[4].isNull())
        comprimentos = ctx.query(
            QStringLiteral("SELECT Lote_Comprimento, Saldo_Atual_Lote_Compr, Cod_Unid_Lote_Compr, NULL FROM CE_Lote_Comprimento "
                           "WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ? "
                           "AND Saldo_Atual_Lote_Compr > 0 ORDER BY Lote_Comprimento"),
            {e[7], e[3], e[4], Value(inteiroOuZero(e[5])), Value(inteiroOuZero(e[6]))});
    for (const Row &c : comprimentos.rows) {
        const QString unidade = c[2].isNull() || c[2].toString().trimmed().isEmpty() ? e[8].toString().trimmed() : c[2].toString().trimmed();
        ctx.insert(QStringLiteral("FA_Carregamento_Item_Compr"),
                   {QStringLiteral("ID_Carregamento"), QStringLiteral("ID_Carregamento_Item"), QStringLiteral("ID_Empresa"),
                    QStringLiteral("Compr_Carregamento_Item"), QStringLiteral("Quantidade_Carregada"), QStringLiteral("Codigo_Unidade"),
                    QStringLiteral("Codigo_Material_Cliente")},
                   {Value(carregamento), Value(item), e[7], Value(decimalOuZero(c[0]).toString()), Value(decimalOuZero(c[1]).toString()),
                    Value(unidade), c[3].isNull() ? Value() : Value(c[3].toString().trimmed())});
    }
}

// The item of the request in the session's company, with its loading's status, read inside the
// caller's transaction.
struct ItemLido {
    qint64 statusCarregamento = 0;
    qint64 statusItem = 0;
    qint64 expedicao = 0;
};

ItemLido lerItem(CommandContext &ctx, qint64 carregamento, qint64 item)
{
    const CarregamentoLido c = lerCarregamento(ctx, carregamento);
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Status_Carregamento_Item, ID_Expedicao FROM FA_Carregamento_Item WHERE ID_Carregamento = ? AND ID_Carregamento_Item = ?"),
        {Value(carregamento), Value(item)});
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Item %1 do Carregamento %2 não encontrado.").arg(item).arg(carregamento));
    return {c.status, inteiroOuZero(r.rows[0][0]), inteiroOuZero(r.rows[0][1])};
}

// "inserir_fa_carregamento_item_compr": the lengths of a stored item, from its expedition, while
// items may still be added to its loading (1 or 2).
QString inserirComprimentosItem(CommandContext &ctx)
{
    const qint64 carregamento = ctx.whole("id_carregamento");
    const qint64 item = ctx.whole("id_carregamento_item");
    const qint64 expedicao = ctx.whole("id_expedicao");
    ctx.transaction([&] {
        const ItemLido i = lerItem(ctx, carregamento, item);
        if (i.statusCarregamento != 1 && i.statusCarregamento != 2)
            ctx.refuse(QStringLiteral("Inclusão não permitida!"));
        if (i.expedicao != expedicao)
            ctx.refuseValue(QStringLiteral("id_expedicao"));
        gravarComprimentosItem(ctx, carregamento, item);
    });
    return ctx.acknowledged();
}

// "excluir_fa_carregamento_item_compr": the lengths of an item about to be deleted, while its
// loading is new (1), the only status that deletes items.
QString excluirComprimentosItem(CommandContext &ctx)
{
    const qint64 carregamento = ctx.whole("id_carregamento");
    const qint64 item = ctx.whole("id_carregamento_item");
    ctx.transaction([&] {
        if (lerItem(ctx, carregamento, item).statusCarregamento != 1)
            ctx.refuse(QStringLiteral("Exclusão não permitida!"));
        ctx.execute(QStringLiteral("DELETE FROM FA_Carregamento_Item_Compr WHERE ID_Carregamento = ? AND ID_Carregamento_Item = ?"),
                    {Value(carregamento), Value(item)});
    });
    return ctx.acknowledged();
}

// "cancelar_fa_carregamento_item": an active item of a finalised or concluded loading (2, 3) is
// cancelled (2) with the reason, the session's user and the moment given (else now).
QString cancelarItemCarregamento(CommandContext &ctx)
{
    const qint64 carregamento = ctx.whole("id_carregamento");
    const qint64 item = ctx.whole("id_carregamento_item");
    const QString motivo = ctx.text("motivo_cancelamento").trimmed();
    const qint64 responsavel = ctx.actingUser("id_resp_cancelamento");
    const std::optional<QDateTime> data = ctx.optionalDate("data_cancelamento");
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    ctx.transaction([&] {
        const ItemLido i = lerItem(ctx, carregamento, item);
        if (i.statusCarregamento == 4)
            ctx.refuse(QStringLiteral("O Item já foi faturado!"));
        if (i.statusCarregamento != 2 && i.statusCarregamento != 3)
            ctx.refuse(QStringLiteral("Carregamento em Status que não permite o cancelamento de Itens!"));
        if (i.statusItem == 2)
            ctx.refuse(QStringLiteral("O Item de Carregamento já está cancelado!"));
        ctx.execute(QStringLiteral("UPDATE FA_Carregamento_Item SET ID_Status_Carregamento_Item = 2, Motivo_Cancelamento = ?, "
                                   "ID_Resp_Cancelamento = ?, Data_Cancelamento = ? WHERE ID_Carregamento = ? AND ID_Carregamento_Item = ?"),
                    {Value(motivo.left(100)), Value(responsavel), dateTimeValue(data.value_or(ctx.serverNow())), Value(carregamento), Value(item)});
    });
    return QString();
}

// "update_status_fa_carregamento": a finalised loading (2) goes back to new (1) when its items
// change; no other move is made here.
QString atualizarStatusCarregamento(CommandContext &ctx)
{
    const qint64 carregamento = ctx.whole("id_carregamento");
    if (ctx.whole("id_status_carregamento") != 1)
        ctx.refuseValue(QStringLiteral("id_status_carregamento"));
    ctx.transaction([&] {
        const qint64 status = lerCarregamento(ctx, carregamento).status;
        if (status != 1 && status != 2)
            ctx.refuse(QStringLiteral("Carregamento em Status que impede alterações!"));
        ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 1 WHERE ID_Carregamento = ?"), {Value(carregamento)});
    });
    return ctx.acknowledged();
}

QString carregDataTexto(const Value &v)
{
    const QString t = v.toString().trimmed();
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t;
}

// "verificar_pedidos_vinculados_carregamento": the pending deliveries (ordered less served,
// active) of the orders linked to those on the loading's active items, due up to the latest
// delivery date loaded, that are on no active item of a loading not cancelled; empty when none.
// Quantities with a decimal comma, dates dd/mm/yyyy.
QString verificarPedidosVinculados(CommandContext &ctx)
{
    const qint64 carregamento = ctx.whole("id_carregamento");
    OpenResult r;
    ctx.transaction([&] {
    lerCarregamento(ctx, carregamento);
    r = ctx.query(
        QStringLiteral(
            "SELECT E.ID_Pedido_Venda, E.ID_Pedido_Venda_Item, E.Data_Entrega_Item_PV, "
            "COALESCE(E.Quantidade_Pedida_Item_PV, 0) - COALESCE(E.Quantidade_Atendida_Item_PV, 0) "
            "FROM VD_Pedido_Item_Entrega E WHERE E.ID_Status_PV_Item_Entrega = 1 "
            "AND COALESCE(E.Quantidade_Pedida_Item_PV, 0) - COALESCE(E.Quantidade_Atendida_Item_PV, 0) > 0 "
            "AND E.ID_Pedido_Venda IN (SELECT V.ID_Pedido_Venda_Vinculo FROM VD_Pedido_Vinculado V, FA_Carregamento_Item I, PR_Expedicao X "
            "  WHERE I.ID_Carregamento = ? AND I.ID_Status_Carregamento_Item = 1 AND X.ID_Expedicao = I.ID_Expedicao "
            "  AND V.ID_Pedido_Venda = X.ID_Pedido_Venda) "
            "AND E.Data_Entrega_Item_PV <= (SELECT MAX(X.Data_Entrega_Item_PV) FROM FA_Carregamento_Item I, PR_Expedicao X "
            "  WHERE I.ID_Carregamento = ? AND I.ID_Status_Carregamento_Item = 1 AND X.ID_Expedicao = I.ID_Expedicao) "
            "AND NOT EXISTS (SELECT 1 FROM FA_Carregamento_Item I, PR_Expedicao X, FA_Carregamento C "
            "  WHERE X.ID_Pedido_Venda = E.ID_Pedido_Venda AND X.ID_Pedido_Venda_Item = E.ID_Pedido_Venda_Item "
            "  AND X.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV AND I.ID_Expedicao = X.ID_Expedicao "
            "  AND I.ID_Status_Carregamento_Item = 1 AND C.ID_Carregamento = I.ID_Carregamento AND C.ID_Status_Carregamento <> 5) "
            "ORDER BY E.ID_Pedido_Venda, E.ID_Pedido_Venda_Item, E.Data_Entrega_Item_PV"),
        {Value(carregamento), Value(carregamento)});
    });
    if (r.rows.empty())
        return QString();
    Reply reply = ctx.reply();
    for (const Row &row : r.rows) {
        reply.open(QStringLiteral("item"));
        reply.add(QStringLiteral("id_pedido_venda"), row[0].toInt());
        reply.add(QStringLiteral("id_pedido_venda_item"), row[1].toInt());
        reply.add(QStringLiteral("data_entrega_item_pv"), carregDataTexto(row[2]));
        reply.add(QStringLiteral("quantidade_pendente"), decimalOuZero(row[3]).toString(3).replace(QLatin1Char('.'), QLatin1Char(',')));
        reply.close();
    }
    return reply;
}

// "finalizar_carregamento": a new loading (1) with active items becomes finalised (2).
QString finalizarCarregamento(CommandContext &ctx)
{
    const qint64 carregamento = ctx.whole("id_carregamento");
    QString motivo;
    ctx.transaction([&] {
        if (lerCarregamento(ctx, carregamento).status != 1)
            motivo = QStringLiteral("Carregamento em Status que não permite a Finalização!!!");
        else if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Carregamento_Item WHERE ID_Carregamento = ? AND ID_Status_Carregamento_Item = 1"),
                             {Value(carregamento)}))
            motivo = QStringLiteral("Antes de Finalizar o carregamento é necessário incluir os itens.");
        else
            ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 2 WHERE ID_Carregamento = ?"), {Value(carregamento)});
    });
    if (!motivo.isEmpty())
        return ctx.reply().add(QStringLiteral("mensagem_rejeicao"), motivo);
    return QString();
}

// "concluir_carregamento": a finalised loading (2) whose truck has entered the plant (a gate
// entry with its entry date) is concluded (3) now, in the session user's name.
QString concluirCarregamento(CommandContext &ctx)
{
    const qint64 carregamento = ctx.whole("id_carregamento");
    const qint64 responsavel = ctx.actingUser("id_resp_conclusao");
    ctx.transaction([&] {
        if (lerCarregamento(ctx, carregamento).status != 2)
            ctx.refuse(QStringLiteral("Esse Carregamento não pode ser concluído."));
        const OpenResult e = ctx.query(QStringLiteral("SELECT C.ID_PT_Entrada_Saida, E.Data_Entrada FROM FA_Carregamento C "
                                                      "LEFT JOIN PT_Entrada_Saida E ON E.ID_PT_Entrada_Saida = C.ID_PT_Entrada_Saida "
                                                      "WHERE C.ID_Carregamento = ?"),
                                       {Value(carregamento)});
        if (e.rows.empty() || inteiroOuZero(e.rows[0][0]) <= 0)
            ctx.refuse(QStringLiteral("Para concluir o carregamento é necessário informar a placa do caminhão."));
        if (e.rows[0][1].isNull())
            ctx.refuse(QStringLiteral("A Data de Entrada do caminhão deve ser informada pela Portaria para que o carregamento possa ser concluído."));
        ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 3, Data_Conclusao = ?, ID_Resp_Conclusao = ? "
                                   "WHERE ID_Carregamento = ?"),
                    {dateTimeValue(ctx.serverNow()), Value(responsavel), Value(carregamento)});
    });
    return ctx.acknowledged();
}

// "permitir_ou_bloquear_carregamento_faturamento_antecipado": on a finalised loading (2), "S"
// authorises concluding it without the handheld check, recording the session's user and now;
// "N" revokes it and clears both.
QString autorizarFaturamentoAntecipado(CommandContext &ctx)
{
    const qint64 carregamento = ctx.whole("id_carregamento");
    const QString autorizado = ctx.text("fat_antecipado_autorizado").trimmed().toUpper();
    if (autorizado != QLatin1String("S") && autorizado != QLatin1String("N"))
        ctx.refuseValue(QStringLiteral("fat_antecipado_autorizado"));
    const qint64 responsavel = autorizado == QLatin1String("S") ? ctx.actingUser("id_resp_autoriz_fat_antecipado") : 0;
    ctx.transaction([&] {
        if (lerCarregamento(ctx, carregamento).status != 2)
            ctx.refuse(QStringLiteral("Carregamento em Status que impede alteração da Liberação de Carregamento para conclusão sem conferência "
                                      "eletrônica / Faturamento Antecipado"));
        if (autorizado == QLatin1String("S"))
            ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET Fat_Antecipado_Autorizado = 'S', ID_Resp_Autoriz_Fat_Antecipado = ?, "
                                       "Data_Autoriz_Fat_Antecipado = ? WHERE ID_Carregamento = ?"),
                        {Value(responsavel), dateTimeValue(ctx.serverNow()), Value(carregamento)});
        else
            ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET Fat_Antecipado_Autorizado = 'N', ID_Resp_Autoriz_Fat_Antecipado = NULL, "
                                       "Data_Autoriz_Fat_Antecipado = NULL WHERE ID_Carregamento = ?"),
                        {Value(carregamento)});
    });
    return ctx.acknowledged();
}

// "incluir_itens_no_carregamento_por_bloco": every expedition chosen becomes an active item of
// the new loading with its released net and gross quantities; one that is not released, is of
// another distribution type or is already on another loading refuses the whole block.
QString incluirItensPorBloco(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_carregamento");
    QList<qint64> expedicoes;
    for (const QString &parte : ctx.text("ordens_de_expedicao_selecionadas").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = parte.trimmed().toLongLong(&ok);
        if (!ok || n <= 0)
            ctx.refuseValue(QStringLiteral("ordens_de_expedicao_selecionadas"));
        if (!expedicoes.contains(n))
            expedicoes.push_back(n);
    }
    QString motivo;
    ctx.transaction([&] {
        const CarregamentoLido c = lerCarregamento(ctx, id);
        if (c.status != 1) {
            motivo = QStringLiteral("Carregamento em status que impede a inclusão de Itens por Bloco!!!");
            return;
        }
        // Every expedition is checked before the first item is written: a refusal adds nothing.
        std::vector<std::pair<qint64, Row>> liberadas;
        for (const qint64 e : expedicoes) {
            const OpenResult x = ctx.query(
                QStringLiteral("SELECT X.ID_Status_Expedicao, X.Quantidade_Liberada, X.Quantidade_Bruta_Liberada, "
                               "COALESCE(P.ID_Tipo_Distribuicao, X.ID_Tipo_Distribuicao), COALESCE(B.Codigo_Unidade, PI.Codigo_Unidade_PV), "
                               "X.ID_Empresa FROM PR_Expedicao X "
                               "LEFT JOIN VD_Pedido P ON P.ID_Pedido_Venda = X.ID_Pedido_Venda "
                               "LEFT JOIN VD_Pedido_Item PI ON PI.ID_Pedido_Venda = X.ID_Pedido_Venda AND PI.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item "
                               "LEFT JOIN CE_Lote L ON L.ID_Empresa = X.ID_Empresa AND L.Serie_Lote = X.Serie_Lote AND L.ID_Lote = X.ID_Lote "
                               "LEFT JOIN CE_Produto B ON B.ID_Produto = L.ID_Produto WHERE X.ID_Expedicao = ?"),
                {Value(e)});
            const QString nome = QStringLiteral("Ordem de Expedição %1").arg(e);
            if (x.rows.empty() || (ctx.hasSession() && inteiroOuZero(x.rows[0][5]) != ctx.company()))
                motivo = nome + QStringLiteral(" não encontrada.");
            else if (inteiroOuZero(x.rows[0][0]) != 1 || decimalOuZero(x.rows[0][1]).sign() <= 0)
                motivo = nome + QStringLiteral(" não está liberada para carregamento.");
            else if (inteiroOuZero(x.rows[0][3]) != c.distribuicao)
                motivo = nome + QStringLiteral(" possui Tipo de Distribuição diferente do Carregamento.");
            else if (const qint64 outro = inteiroOuZero(ctx.scalar(
                         QStringLiteral("SELECT MIN(ID_Carregamento) FROM FA_Carregamento_Item WHERE ID_Expedicao = ? "
                                        "AND ID_Status_Carregamento_Item = 1 AND ID_Carregamento <> ?"),
                         {Value(e), Value(id)}));
                     outro > 0)
                motivo = nome + QStringLiteral(" já está no Carregamento %1.").arg(outro);
            else if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Carregamento_Item WHERE ID_Expedicao = ? "
                                               "AND ID_Status_Carregamento_Item = 1 AND ID_Carregamento = ?"),
                                {Value(e), Value(id)}))
                motivo = nome + QStringLiteral(" já está neste Carregamento.");
            if (!motivo.isEmpty())
                return;
            liberadas.emplace_back(e, x.rows[0]);
        }
        qint64 item = inteiroOuZero(
            ctx.scalar(QStringLiteral("SELECT MAX(ID_Carregamento_Item) FROM FA_Carregamento_Item WHERE ID_Carregamento = ?"), {Value(id)}));
        for (const auto &[e, r] : liberadas) {
            ctx.execute(QStringLiteral("INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, "
                                       "Quantidade_Carregada, Codigo_Unidade, Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
                        {Value(id), Value(++item), r[5], Value(e), r[1], r[4], r[2]});
            gravarComprimentosItem(ctx, id, item);
        }
    });
    if (!motivo.isEmpty())
        return ctx.reply().add(QStringLiteral("mensagem_de_rejeicao"), motivo);
    return QString();
}

// "cancelar_fa_carregamento": a concluded loading (3) is cancelled (5) with the reason, the
// session's user and the date given; its expeditions become loadable again with it.
QString cancelarCarregamento(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_carregamento");
    const QString motivo = ctx.text("motivo_cancelamento").trimmed();
    const qint64 responsavel = ctx.actingUser("id_resp_cancelamento");
    const QDate data = QDate::fromString(ctx.text("data_cancelamento").trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
    if (!data.isValid())
        ctx.refuseValue(QStringLiteral("data_cancelamento"));
    ctx.transaction([&] {
        if (lerCarregamento(ctx, id).status != 3)
            ctx.refuse(QStringLiteral("Somente Carregamentos concluídos podem ser cancelados!"));
        ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 5, Motivo_Cancelamento = ?, "
                                   "ID_Resp_Cancelamento = ?, Data_Cancelamento = ? WHERE ID_Carregamento = ?"),
                    {Value(motivo.left(100)), Value(responsavel), dateTimeValue(data.startOfDay()), Value(id)});
    });
    return QString();
}

const char *const kCarregamento_Colunas_do_Servidor[] = {
    "ID_Status_Carregamento",         "Custo_Total_Frete",     "Custo_Total_Frete_com_ICMS",     "Custo_Unit_Frete_por_Tonelada",
    "Aliquota_ICMS_Frete",            "Data_Conclusao",        "ID_Resp_Conclusao",              "Motivo_Cancelamento",
    "ID_Resp_Cancelamento",           "Data_Cancelamento",     "Fat_Antecipado_Autorizado",      "ID_Resp_Autoriz_Fat_Antecipado",
    "Data_Autoriz_Fat_Antecipado"};

// Every save of a loading header: a new loading needs behaviour 41 and starts not finalised and
// unauthorised; a change or deletion only while not finalised or finalised (1, 2); the status,
// freight, conclusion, cancellation and authorisation columns are the server's.
void verificarCarregamento(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    if (d.action == DeltaAction::Insert) {
        if (!sessionHoldsBehaviour(db, domain::Comportamento::Incluir_Carregamentos))
            throw DatabaseError(QStringLiteral("Usuário sem permissão para incluir Carregamentos."));
        if (s.empresa && inteiroOuZero(columnValue(d.values, "ID_Empresa")) != s.empresa)
            throw DatabaseError(QStringLiteral("O Carregamento é incluído na empresa atual."));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Carregamento")) != 1)
            throw DatabaseError(QStringLiteral("Um novo Carregamento começa no status 1."));
        const Value *autorizado = columnValue(d.values, "Fat_Antecipado_Autorizado");
        if (autorizado && !autorizado->isNull() && autorizado->toString().trimmed() != QLatin1String("N"))
            throw DatabaseError(QStringLiteral("O campo Fat_Antecipado_Autorizado do Carregamento é gravado somente pelo servidor."));
    } else {
        const Value *chave = columnValue(d.original, "ID_Carregamento");
        const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Carregamento FROM FA_Carregamento WHERE ID_Carregamento = ?"), {},
                                      {chave ? *chave : Value()});
        const qint64 status = r.rows.empty() ? 0 : inteiroOuZero(r.rows[0][0]);
        if (status != 1 && status != 2)
            throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Carregamento em Status que não permite exclusão!")
                                                                : QStringLiteral("Carregamento em Status que impede alterações!"));
    }
    if (d.action == DeltaAction::Delete)
        return;
    const QStringList gravadas = writtenColumns(d);
    for (const char *c : kCarregamento_Colunas_do_Servidor) {
        const QString coluna = QString::fromLatin1(c);
        if (d.action == DeltaAction::Insert
            && (coluna == QLatin1String("ID_Status_Carregamento") || coluna == QLatin1String("Fat_Antecipado_Autorizado")))
            continue; // checked above
        if (gravadas.contains(coluna, Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("O campo %1 do Carregamento é gravado somente pelo servidor.").arg(coluna));
    }
}

// The status of a loading for a row check of its items (0 when unknown or of another company
// than the session's).
qint64 statusCarregamentoDaLinha(Database &db, const DeltaRow &d)
{
    const Value *chave = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, "ID_Carregamento");
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Carregamento, ID_Empresa FROM FA_Carregamento WHERE ID_Carregamento = ?"), {},
                                  {chave ? *chave : Value()});
    const RequestSession &s = requestSession();
    if (r.rows.empty() || (s.empresa && inteiroOuZero(r.rows[0][1]) != s.empresa))
        return 0;
    return inteiroOuZero(r.rows[0][0]);
}

// Every save of a loading item: inserted while its loading is new or finalised (1, 2), active,
// on an expedition on no other active item; changed and deleted only while new (1); the status
// and cancellation columns are the server's.
void verificarItemCarregamento(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade)
        return;
    const qint64 status = statusCarregamentoDaLinha(db, d);
    if (d.action == DeltaAction::Insert) {
        if (status != 1 && status != 2)
            throw DatabaseError(QStringLiteral("Inclusão não permitida!"));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Carregamento_Item")) != 1)
            throw DatabaseError(QStringLiteral("Um novo Item de Carregamento começa ativo."));
        const Value *expedicao = columnValue(d.values, "ID_Expedicao");
        const OpenResult outro = db.query(QStringLiteral("SELECT COUNT(*) FROM FA_Carregamento_Item WHERE ID_Expedicao = ? "
                                                         "AND ID_Status_Carregamento_Item <> 2"),
                                          {}, {expedicao ? *expedicao : Value()});
        if (!outro.rows.empty() && inteiroOuZero(outro.rows[0][0]) > 0)
            throw DatabaseError(QStringLiteral("Ordem de Expedição já pertencente a outro Carregamento. Favor verificar!"));
    } else if (status != 1) {
        throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Exclusão não permitida!") : QStringLiteral("Alteração não permitida!"));
    }
    if (d.action == DeltaAction::Delete)
        return;
    const QStringList gravadas = writtenColumns(d);
    for (const char *c : {"ID_Status_Carregamento_Item", "Motivo_Cancelamento", "ID_Resp_Cancelamento", "Data_Cancelamento"}) {
        const QString coluna = QString::fromLatin1(c);
        if (d.action == DeltaAction::Insert && coluna == QLatin1String("ID_Status_Carregamento_Item"))
            continue; // checked above
        if (gravadas.contains(coluna, Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("O campo %1 do Item de Carregamento é gravado somente pelo servidor.").arg(coluna));
    }
}

// Every save of an item's lengths: the server writes them; the window changes only the customer's
// material code and the quantity, and deletes while the loading is new or finalised (1, 2).
void verificarComprimentoItemCarregamento(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade)
        return;
    if (d.action == DeltaAction::Insert)
        throw DatabaseError(QStringLiteral("Os Comprimentos do Item de Carregamento são gerados somente pelo servidor."));
    const qint64 status = statusCarregamentoDaLinha(db, d);
    if (status != 1 && status != 2)
        throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Exclusão não permitida!") : QStringLiteral("Alteração não permitida!"));
    if (d.action == DeltaAction::Delete)
        return;
    for (const QString &coluna : writtenColumns(d))
        if (coluna.compare(QLatin1String("Codigo_Material_Cliente"), Qt::CaseInsensitive) != 0
            && coluna.compare(QLatin1String("Quantidade_Carregada"), Qt::CaseInsensitive) != 0)
            throw DatabaseError(QStringLiteral("O campo %1 do Comprimento é gravado somente pelo servidor.").arg(coluna));
}

} // namespace

void registerCommands_Carregamento(ServerCore &core)
{
    core.commands().add("SFA", "atualizar_fa_carregamento_custo_frete", atualizarCustoFreteCarregamento);
    core.commands().add("SFA", "incluir_itens_no_carregamento_por_bloco", incluirItensPorBloco);
    core.commands().add("SFA", "cancelar_fa_carregamento", cancelarCarregamento);
    core.commands().add("SFA", "inserir_fa_carregamento_item_compr", inserirComprimentosItem);
    core.commands().add("SFA", "excluir_fa_carregamento_item_compr", excluirComprimentosItem);
    core.commands().add("SFA", "cancelar_fa_carregamento_item", cancelarItemCarregamento);
    core.commands().add("SFA", "update_status_fa_carregamento", atualizarStatusCarregamento);
    core.commands().add("SFA", "verificar_pedidos_vinculados_carregamento", verificarPedidosVinculados);
    core.commands().add("SFA", "finalizar_carregamento", finalizarCarregamento);
    core.commands().add("SFA", "concluir_carregamento", concluirCarregamento);
    core.commands().add("SFA", "permitir_ou_bloquear_carregamento_faturamento_antecipado", autorizarFaturamentoAntecipado);
    core.addRowCheck(QStringLiteral("FA_Carregamento"), verificarCarregamento);
    core.addRowCheck(QStringLiteral("FA_Carregamento_Item"), verificarItemCarregamento);
    core.addRowCheck(QStringLiteral("FA_Carregamento_Item_Compr"), verificarComprimentoItemCarregamento);
}

} // namespace vx::server

// Truck loadings: the freight figures of a loading, the inclusion of released expeditions as
// items in one step, the cancellation of a concluded loading, and the checks every save of a
// loading header passes (who inserts, in which status a loading changes, which columns only the
// server writes).

#include "server/commands/Custo_Frete.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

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
        for (const auto &[e, r] : liberadas)
            ctx.execute(QStringLiteral("INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, "
                                       "Quantidade_Carregada, Codigo_Unidade, Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
                        {Value(id), Value(++item), r[5], Value(e), r[1], r[4], r[2]});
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
        if (!sessionHoldsBehaviour(db, 41))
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

} // namespace

void registerCommands_Carregamento(ServerCore &core)
{
    core.commands().add("SFA", "atualizar_fa_carregamento_custo_frete", atualizarCustoFreteCarregamento);
    core.commands().add("SFA", "incluir_itens_no_carregamento_por_bloco", incluirItensPorBloco);
    core.commands().add("SFA", "cancelar_fa_carregamento", cancelarCarregamento);
    core.addRowCheck(QStringLiteral("FA_Carregamento"), verificarCarregamento);
}

} // namespace vx::server

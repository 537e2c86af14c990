// Production orders (the production module): finalising an open order with its pending
// processes, deleting an order that nothing has used yet, the tree of order processes the
// process picker lists, the start and finish of a process recorded from the office, and the
// quantity a resource produced in its last operation.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include <QDateTime>

#include <optional>
#include <utility>

namespace vx::server {

namespace {

constexpr qint64 kOP_Aberta = 1;
constexpr qint64 kOP_Finalizada = 2;

// The order's company and status, locked for the change; nothing when the order is unknown.
std::optional<std::pair<qint64, qint64>> lerOrdem(CommandContext &ctx, qint64 ordem)
{
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Empresa, ID_Status_Ordem_Producao FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = ?"),
        {Value(ordem)});
    if (r.rows.empty())
        return std::nullopt;
    const Row &row = r.rows[0];
    return std::make_pair(row[0].isNull() ? qint64(0) : row[0].toInt(), row[1].isNull() ? qint64(0) : row[1].toInt());
}

// A client acts on the orders of the company its session chose only.
bool daEmpresaDaSessao(const CommandContext &ctx, qint64 empresa)
{
    return !ctx.hasSession() || ctx.company() == empresa;
}

// "finalizar_pr_ordem_producao": an open order of the company with at least one live
// (not cancelled) process goes to status 2, with its pending (status 1) processes. The reply
// is empty when done; otherwise it says why in "mensagem_de_rejeicao".
QString finalizarOrdemProducao(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
    const qint64 ordem = ctx.whole("id_ordem_producao");
    QString motivo;
    ctx.transaction([&] {
        const auto op = lerOrdem(ctx, ordem);
        if (!op || op->first != empresa || !daEmpresaDaSessao(ctx, empresa)) {
            motivo = QStringLiteral("Ordem de Produção %1 não encontrada nesta empresa.").arg(ordem);
            return;
        }
        if (op->second != kOP_Aberta) {
            motivo = QStringLiteral("A Ordem de Produção %1 não está em aberto.").arg(ordem);
            return;
        }
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                                       "AND ID_Resp_Cancelamento IS NULL"),
                        {Value(ordem)})) {
            motivo = QStringLiteral("A Ordem de Produção %1 não possui processos cadastrados.").arg(ordem);
            return;
        }
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Status_Processo = ? WHERE ID_Ordem_Producao = ? "
                                   "AND ID_Status_Processo = ? AND ID_Resp_Cancelamento IS NULL"),
                    {Value(kOP_Finalizada), Value(ordem), Value(kOP_Aberta)});
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao SET ID_Status_Ordem_Producao = ? WHERE ID_Ordem_Producao = ?"),
                    {Value(kOP_Finalizada), Value(ordem)});
    });
    if (!motivo.isEmpty())
        return ctx.reply().add(QStringLiteral("mensagem_de_rejeicao"), motivo);
    return {};
}

// "excluir_pr_ordem_producao": an open order whose processes have no receipt, purchase order
// or expedition goes with its processes, cutting plans, destinations and lengths. The reply is
// empty when done; otherwise it says why in "mensagem_retorno".
QString excluirOrdemProducao(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    QString motivo;
    ctx.transaction([&] {
        const auto op = lerOrdem(ctx, ordem);
        if (!op || !daEmpresaDaSessao(ctx, op->first)) {
            motivo = QStringLiteral("Ordem de Produção %1 não encontrada nesta empresa.").arg(ordem);
            return;
        }
        if (op->second != kOP_Aberta) {
            motivo = QStringLiteral("Exclusão não permitida! Verifique o status!");
            return;
        }
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao = ?"), {Value(ordem)})) {
            motivo = QStringLiteral("Exclusão não permitida! A Ordem de Produção possui recebimento.");
            return;
        }
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                                      "AND COALESCE(ID_Pedido_Compra, 0) > 0"),
                       {Value(ordem)})
            || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = ? "
                                         "AND COALESCE(ID_Pedido_Compra, 0) > 0"),
                          {Value(ordem)})) {
            motivo = QStringLiteral("Exclusão não permitida! A Ordem de Produção possui pedido de compra de beneficiamento.");
            return;
        }
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                                      "AND COALESCE(ID_Expedicao, 0) > 0"),
                       {Value(ordem)})) {
            motivo = QStringLiteral("Exclusão não permitida! A Ordem de Produção possui expedição.");
            return;
        }
        for (const char *tabela : {"PR_Ordem_Producao_Proc_Item_Destino_Compr", "PR_Ordem_Producao_Proc_Item_Destino",
                                   "PR_Ordem_Producao_Proc_Item", "PR_Ordem_Producao_Processo", "PR_Ordem_Producao"})
            ctx.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Ordem_Producao = ?").arg(QLatin1String(tabela)), {Value(ordem)});
    });
    if (!motivo.isEmpty())
        return ctx.reply().add(QStringLiteral("mensagem_retorno"), motivo);
    return {};
}

// The lot number text: the series and the number zero-padded to six digits; a longer number
// stays whole, never cut.
QString numeroDeLote(const Value &serie, const Value &lote)
{
    const qint64 numero = lote.isNull() ? 0 : lote.toInt();
    const QString digitos = QString::number(numero);
    return serie.toString().trimmed() + (digitos.size() < 6 ? digitos.rightJustified(6, QLatin1Char('0')) : digitos);
}

// "retornar_arvore_op_processos": the processes of the company's orders, grouped by order,
// in order and process number. With "listar_processos_sem_data_de_finalizacao" -1 (true) the
// processes waiting for execution (status 2) without a finish date; otherwise the internal
// processes waiting for execution of finalised orders, whose material is to be received.
QString retornarArvoreOPProcessos(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("PR_Ordem_Producao"));
    const bool semFinalizacao = ctx.flag("listar_processos_sem_data_de_finalizacao");
    const QString condicao = semFinalizacao ? QStringLiteral("AND p.Data_Finalizacao_Processo IS NULL")
                                            : QStringLiteral("AND p.Processo_Interno = 'S' AND o.ID_Status_Ordem_Producao = 2");
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT p.ID_Ordem_Producao, p.ID_Ordem_Producao_Proc, t.Descricao_Resumida_Processo, rc.Descricao_Resu_Recurso, "
                       "p.Serie_Lote_Pai, p.ID_Lote_Pai "
                       "FROM PR_Ordem_Producao_Processo p "
                       "JOIN PR_Ordem_Producao o ON o.ID_Ordem_Producao = p.ID_Ordem_Producao "
                       "LEFT JOIN PR_Tipo_Processo t ON t.ID_Tipo_Processo = p.ID_Tipo_Processo "
                       "LEFT JOIN PR_Recurso rc ON rc.ID_Recurso = p.ID_Recurso "
                       "WHERE o.ID_Empresa = ? AND p.ID_Status_Processo = 2 ")
            + condicao + QStringLiteral(" ORDER BY p.ID_Ordem_Producao, p.ID_Ordem_Producao_Proc"),
        {Value(empresa)});
    Reply reply = ctx.reply();
    qint64 ordemAberta = -1;
    for (const Row &row : r.rows) {
        const qint64 ordem = row[0].toInt();
        if (ordem != ordemAberta) {
            if (ordemAberta >= 0)
                reply.close();
            reply.open(QStringLiteral("ordem_producao"));
            reply.add(QStringLiteral("id_ordem_producao"), ordem);
            ordemAberta = ordem;
        }
        reply.open(QStringLiteral("processo"));
        reply.add(QStringLiteral("id_ordem_producao_proc"), row[1].toInt());
        reply.add(QStringLiteral("descricao_resumida_processo"), row[2].toString().trimmed());
        reply.add(QStringLiteral("descricao_resu_recurso"), row[3].toString().trimmed());
        reply.add(QStringLiteral("numero_de_lote_pai"), numeroDeLote(row[4], row[5]));
        reply.close();
    }
    return reply;
}

// A moment sent as a date text and a time text ("15/03/2024", "08:00:00"); the command is
// refused naming the date's element when they make no valid moment.
QDateTime momento(CommandContext &ctx, const char *data, const char *hora)
{
    const QString texto = ctx.text(QString::fromLatin1(data)).trimmed() + QLatin1Char(' ') + ctx.text(QString::fromLatin1(hora)).trimmed();
    const QDateTime m = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!m.isValid())
        ctx.refuseValue(QString::fromLatin1(data));
    return m;
}

// "finalizar_processo_ordem_de_producao": a process of the session's company takes its start
// and finish; a finish before the start or after today is refused.
QString finalizarProcessoOrdemDeProducao(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_proc");
    const QDateTime inicio = momento(ctx, "data_de_inicio", "hora_de_inicio");
    const QDateTime fim = momento(ctx, "data_de_finalizacao", "hora_de_finalizacao");
    if (fim < inicio)
        ctx.refuse(QStringLiteral("A Data/Hora de Finalização não pode ser anterior à Data/Hora de Início!"));
    if (fim.date() > ctx.serverNow().date())
        ctx.refuse(QStringLiteral("A Data de Finalização não pode ser maior que a Data Atual!"));
    ctx.transaction([&] {
        const OpenResult p = ctx.queryLocking(
            QStringLiteral("SELECT ID_Empresa FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
            {Value(ordem), Value(processo)});
        if (p.rows.empty() || !daEmpresaDaSessao(ctx, p.rows[0][0].isNull() ? 0 : p.rows[0][0].toInt()))
            ctx.refuse(QStringLiteral("Processo %1 da ordem de produção %2 não encontrado.").arg(processo).arg(ordem));
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET Data_Inicio_Processo = ?, Data_Finalizacao_Processo = ? "
                                   "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                    {dateTimeValue(inicio), dateTimeValue(fim), Value(ordem), Value(processo)});
    });
    return {};
}

// "atualizar_quantidade_produzida": the quantity (above 0, "6,5") goes onto the latest
// production event (type 20) of a resource of the session's company. A quantity already
// recorded there is never overwritten: the shop floor sends this only for an event without one.
QString atualizarQuantidadeProduzida(CommandContext &ctx)
{
    const qint64 recurso = ctx.whole("id_recurso");
    const Decimal quantidade = ctx.decimal(QStringLiteral("quantidade_produzida")).round(3, Rounding::HalfEven);
    if (quantidade <= Decimal())
        ctx.refuse(QStringLiteral("A Quantidade Produzida deve ser maior que zero!"));
    ctx.transaction([&] {
        const Value empresa = ctx.scalar(QStringLiteral("SELECT ID_Empresa FROM PR_Recurso WHERE ID_Recurso = ?"), {Value(recurso)});
        if (empresa.isNull() || !daEmpresaDaSessao(ctx, empresa.toInt()))
            ctx.refuse(QStringLiteral("Recurso %1 não encontrado nesta empresa.").arg(recurso));
        const OpenResult ultimo = ctx.queryLocking(
            QStringLiteral("SELECT ID_Recurso_Evento, CASE WHEN COALESCE(Quantidade_Produzida, 0) > 0 THEN 1 ELSE 0 END FROM PR_Recurso_Evento WHERE ID_Recurso = ? "
                           "AND ID_Tipo_Evento = 20 AND Data_Inicio_Evento = (SELECT MAX(M.Data_Inicio_Evento) FROM PR_Recurso_Evento M "
                           "WHERE M.ID_Recurso = ? AND M.ID_Tipo_Evento = 20) ORDER BY ID_Recurso_Evento DESC"),
            {Value(recurso), Value(recurso)});
        if (ultimo.rows.empty())
            ctx.refuse(QStringLiteral("O Recurso %1 não possui evento de produção.").arg(recurso));
        const Row &evento = ultimo.rows[0];
        if (evento[1].toInt() == 1)
            ctx.refuse(QStringLiteral("A Quantidade Produzida do último evento de produção do Recurso %1 já foi lançada.").arg(recurso));
        ctx.execute(QStringLiteral("UPDATE PR_Recurso_Evento SET Quantidade_Produzida = ? WHERE ID_Recurso_Evento = ?"),
                    {Value(quantidade.rescaled(3).toString()), Value(evento[0].toInt())});
    });
    return {};
}

} // namespace

void registerCommands_Producao(ServerCore &core)
{
    core.commands().add("SPR", "finalizar_pr_ordem_producao", finalizarOrdemProducao);
    core.commands().add("SPR", "excluir_pr_ordem_producao", excluirOrdemProducao);
    core.commands().add("SPR", "retornar_arvore_op_processos", retornarArvoreOPProcessos);
    core.commands().add("SPR", "finalizar_processo_ordem_de_producao", finalizarProcessoOrdemDeProducao);
    core.commands().add("SPR", "atualizar_quantidade_produzida", atualizarQuantidadeProduzida);
}

} // namespace vx::server

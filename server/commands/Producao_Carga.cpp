// Machine load (the production module): what one process makes and for whom, the chain of
// processes still to run for a child lot, and the priority of a process in the load list.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Format.h"

#include <QSet>
#include <QStringList>

namespace vx::server {

namespace {

// Series plus the number in six digits (a longer number stays whole).
QString cargaNumeroLote(const Value &serie, const Value &lote)
{
    const QString digitos = QString::number(lote.isNull() ? 0 : lote.toInt());
    return serie.toString().trimmed() + (digitos.size() < 6 ? digitos.rightJustified(6, QLatin1Char('0')) : digitos);
}

// The company acted on: the session's; the request's only for the server's own calls.
qint64 cargaEmpresa(CommandContext &ctx)
{
    return ctx.hasSession() ? ctx.company() : ctx.whole("id_empresa");
}

// The representatives whose customers the user may see by name; empty when the user is no
// representative (every name is shown). A session's own links decide, never the request's.
std::vector<qint64> cargaRepresentantes(CommandContext &ctx, qint64 empresa)
{
    std::vector<qint64> ids;
    if (ctx.hasSession()) {
        const OpenResult r = ctx.query("SELECT ID_Representante FROM CA_Entidade_Empresa_Representante "
                                       "WHERE ID_Empresa = ? AND ID_Entidade = ?",
                                       {Value(empresa), Value(ctx.user())});
        for (const Row &row : r.rows)
            ids.push_back(row[0].toInt());
        return ids;
    }
    ids = ctx.wholeList("id_dos_representantes_vinculados_a_entidade_atual");
    if (const auto atual = ctx.wholeIfValid("id_representante_atual"); atual && *atual > 0)
        ids.push_back(*atual);
    return ids;
}

// "retornar_itens_destinos_processo_em_carga_maquina": one <item> per live cutting plan of the
// process, each with one <destino> per live destination; the customer of a sales-order
// destination goes in <terceiro> unless the user is a representative not linked to it.
QString retornarItensDestinosCarga(CommandContext &ctx)
{
    const qint64 empresa = cargaEmpresa(ctx);
    const qint64 ordem = ctx.optionalWhole("id_ordem_producao").value_or(0);
    const qint64 processo = ctx.optionalWhole("id_ordem_producao_processo").value_or(0);
    const std::vector<qint64> representantes = cargaRepresentantes(ctx, empresa);

    const OpenResult planos = ctx.query(
        "SELECT i.ID_Ordem_Producao_Proc_Item, i.Descricao_Plano_Corte, i.Quantidade_Proc_Item "
        "FROM PR_Ordem_Producao_Proc_Item i JOIN PR_Ordem_Producao_Processo p "
        "ON p.ID_Ordem_Producao = i.ID_Ordem_Producao AND p.ID_Ordem_Producao_Proc = i.ID_Ordem_Producao_Proc "
        "WHERE i.ID_Ordem_Producao = ? AND i.ID_Ordem_Producao_Proc = ? AND p.ID_Empresa = ? "
        "AND i.ID_Resp_Cancelamento IS NULL ORDER BY i.ID_Ordem_Producao_Proc_Item",
        {Value(ordem), Value(processo), Value(empresa)});
    Reply reply = ctx.reply();
    for (const Row &plano : planos.rows) {
        reply.open("item")
            .add("descricao_plano_corte", plano[1].toString().trimmed())
            .add("quantidade_proc_item", plano[2], planos.fields[2]);
        const OpenResult destinos = ctx.query(
            "SELECT d.Serie_Lote_Filho, d.ID_Lote_Filho, d.Descricao_Destino, td.Descricao_Tipo_Destino, "
            "d.Data_Entrega_Item_PV, d.ID_Tipo_Destino, pv.ID_Terceiro, t.Nome_Fantasia, d.Qtde_OP_Proc_Item_Destino "
            "FROM PR_Ordem_Producao_Proc_Item_Destino d "
            "LEFT JOIN PR_Tipo_Destino td ON td.ID_Tipo_Destino = d.ID_Tipo_Destino "
            "LEFT JOIN VD_Pedido pv ON pv.ID_Pedido_Venda = d.ID_Pedido_Venda "
            "LEFT JOIN PG_Terceiro t ON t.ID_Terceiro = pv.ID_Terceiro "
            "WHERE d.ID_Ordem_Producao = ? AND d.ID_Ordem_Producao_Processo = ? AND d.ID_Ordem_Producao_Proc_Item = ? "
            "AND d.ID_Resp_Cancelamento IS NULL ORDER BY d.ID_OP_Proc_Item_Destino",
            {Value(ordem), Value(processo), plano[0]});
        for (const Row &d : destinos.rows) {
            const QString descricao = d[2].toString().trimmed().isEmpty() ? d[3].toString().trimmed() : d[2].toString().trimmed();
            reply.open("destino")
                .add("lote_filho", cargaNumeroLote(d[0], d[1]))
                .add("descricao_do_destino", descricao)
                .add("data_entrega_item_pv", d[4], destinos.fields[4])
                .add("id_tipo_destino", d[5].isNull() ? qint64(0) : d[5].toInt());
            bool mostrar = !d[6].isNull();
            if (mostrar && !representantes.empty()) {
                QStringList marcas;
                std::vector<Value> args{d[6]};
                for (const qint64 id : representantes) {
                    marcas << QStringLiteral("?");
                    args.push_back(Value(id));
                }
                mostrar = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Terceiro_Representante WHERE ID_Terceiro = ? "
                                                    "AND ID_Representante IN (%1)")
                                         .arg(marcas.join(QStringLiteral(", "))),
                                     args);
            }
            if (mostrar)
                reply.add("terceiro", d[7].toString().trimmed());
            reply.add("qtde_op_proc_item_destino", d[8], destinos.fields[8]).close();
        }
        reply.close();
    }
    return reply;
}

// One <processo> of the pending chain and, nested, the live processes of the same order whose
// parent lot is the child lot of one of its live type-2 destinations. A process already in the
// chain is not followed again, so a looped order cannot recurse forever.
void cargaProcessoPendente(CommandContext &ctx, Reply &reply, const OpenResult &r, const Row &p, QSet<qint64> &visitados)
{
    const qint64 ordem = p[0].toInt();
    const qint64 proc = p[1].toInt();
    visitados.insert(proc);
    const Decimal qtde = decimalOuZero(ctx.scalar(
        "SELECT SUM(Qtde_OP_Proc_Item_Destino) FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_Ordem_Producao = ? "
        "AND Serie_Lote_Filho = ? AND ID_Lote_Filho = ? AND ID_Resp_Cancelamento IS NULL",
        {Value(ordem), p[2], p[3]}));
    reply.open("processo")
        .add("op_e_processo", QStringLiteral("%1/%2").arg(ordem, 6, 10, QLatin1Char('0')).arg(proc, 2, 10, QLatin1Char('0')))
        .add("descricao_processo", p[4].toString().trimmed())
        .add("descricao_recurso", p[5].toString().trimmed())
        .add("descricao_status_processo", p[6].toString().trimmed())
        .add("numero_do_lote", cargaNumeroLote(p[2], p[3]))
        .add("data_previsao_processo", p[7], r.fields[7])
        .add("qtde_op_proc_item_destino", vx::floatToStr(qtde))
        .add("terceiro_processo", p[8].toString().trimmed());
    const OpenResult seguintes = ctx.query(
        "SELECT DISTINCT s.ID_Ordem_Producao_Proc FROM PR_Ordem_Producao_Proc_Item_Destino d "
        "JOIN PR_Ordem_Producao_Processo s ON s.ID_Ordem_Producao = d.ID_Ordem_Producao "
        "AND s.Serie_Lote_Pai = d.Serie_Lote_Filho AND s.ID_Lote_Pai = d.ID_Lote_Filho AND s.ID_Resp_Cancelamento IS NULL "
        "WHERE d.ID_Ordem_Producao = ? AND d.ID_Ordem_Producao_Processo = ? AND d.ID_Tipo_Destino = 2 "
        "AND d.ID_Resp_Cancelamento IS NULL ORDER BY s.ID_Ordem_Producao_Proc",
        {Value(ordem), Value(proc)});
    for (const Row &s : seguintes.rows) {
        if (visitados.contains(s[0].toInt()))
            continue;
        const OpenResult dados = ctx.query(
            "SELECT p.ID_Ordem_Producao, p.ID_Ordem_Producao_Proc, p.Serie_Lote_Pai, p.ID_Lote_Pai, tp.Descricao_Processo, "
            "r.Descricao_Recurso, st.Descricao_Status_Processo, p.Data_Previsao_Processo, t.Nome_Fantasia "
            "FROM PR_Ordem_Producao_Processo p LEFT JOIN PR_Tipo_Processo tp ON tp.ID_Tipo_Processo = p.ID_Tipo_Processo "
            "LEFT JOIN PR_Recurso r ON r.ID_Recurso = p.ID_Recurso "
            "LEFT JOIN PR_Status_Processo st ON st.ID_Status_Processo = p.ID_Status_Processo "
            "LEFT JOIN PG_Terceiro t ON t.ID_Terceiro = p.ID_Terceiro_Processo "
            "WHERE p.ID_Ordem_Producao = ? AND p.ID_Ordem_Producao_Proc = ?",
            {Value(ordem), s[0]});
        if (!dados.rows.empty())
            cargaProcessoPendente(ctx, reply, dados, dados.rows[0], visitados);
    }
    reply.close();
}

// "retornar_processos_pendentes_fabricacao": the live process of the order whose parent lot
// is the child lot sent, with the processes that follow it; nothing when there is none.
QString retornarProcessosPendentesFabricacao(CommandContext &ctx)
{
    const qint64 empresa = cargaEmpresa(ctx);
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const QString serie = ctx.text("serie_lote_filho").trimmed();
    const qint64 lote = ctx.whole("id_lote_filho");
    const OpenResult raiz = ctx.query(
        "SELECT p.ID_Ordem_Producao, p.ID_Ordem_Producao_Proc, p.Serie_Lote_Pai, p.ID_Lote_Pai, tp.Descricao_Processo, "
        "r.Descricao_Recurso, st.Descricao_Status_Processo, p.Data_Previsao_Processo, t.Nome_Fantasia "
        "FROM PR_Ordem_Producao_Processo p LEFT JOIN PR_Tipo_Processo tp ON tp.ID_Tipo_Processo = p.ID_Tipo_Processo "
        "LEFT JOIN PR_Recurso r ON r.ID_Recurso = p.ID_Recurso "
        "LEFT JOIN PR_Status_Processo st ON st.ID_Status_Processo = p.ID_Status_Processo "
        "LEFT JOIN PG_Terceiro t ON t.ID_Terceiro = p.ID_Terceiro_Processo "
        "WHERE p.ID_Ordem_Producao = ? AND p.ID_Empresa = ? AND p.Serie_Lote_Pai = ? AND p.ID_Lote_Pai = ? "
        "AND p.ID_Resp_Cancelamento IS NULL ORDER BY p.ID_Ordem_Producao_Proc",
        {Value(ordem), Value(empresa), Value(serie), Value(lote)});
    if (raiz.rows.empty())
        return {};
    Reply reply = ctx.reply();
    QSet<qint64> visitados;
    cargaProcessoPendente(ctx, reply, raiz, raiz.rows[0], visitados);
    return reply;
}

// "alterar_prioridade_ordem_producao_processo": the process of the company takes the new
// priority; one in production (3) or finished (4) keeps its place.
QString alterarPrioridadeOrdemProducaoProcesso(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_proc");
    const qint64 empresa = cargaEmpresa(ctx);
    const qint64 prioridade = ctx.whole("prioridade");
    const QString processoTexto =
        QStringLiteral("%1/%2").arg(ordem, 6, 10, QLatin1Char('0')).arg(processo, 2, 10, QLatin1Char('0'));
    ctx.transaction([&] {
        const OpenResult r = ctx.queryLocking(
            "SELECT ID_Status_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
            "AND ID_Ordem_Producao_Proc = ? AND ID_Empresa = ? AND ID_Resp_Cancelamento IS NULL",
            {Value(ordem), Value(processo), Value(empresa)});
        if (r.rows.empty())
            ctx.refuse(QStringLiteral("Processo %1 não encontrado.").arg(processoTexto));
        const qint64 status = r.rows[0][0].isNull() ? 0 : r.rows[0][0].toInt();
        if (status == 3 || status == 4)
            ctx.refuse(QStringLiteral("Processo %1 em produção ou finalizado: a prioridade não pode ser alterada.").arg(processoTexto));
        ctx.execute("UPDATE PR_Ordem_Producao_Processo SET Prioridade_Producao_Processo = ? WHERE ID_Ordem_Producao = ? "
                    "AND ID_Ordem_Producao_Proc = ?",
                    {Value(prioridade), Value(ordem), Value(processo)});
    });
    return {};
}

} // namespace

void registerCommands_Producao_Carga(ServerCore &core)
{
    core.commands().add("SPR", "retornar_itens_destinos_processo_em_carga_maquina", retornarItensDestinosCarga);
    core.commands().add("SPR", "retornar_processos_pendentes_fabricacao", retornarProcessosPendentesFabricacao);
    core.commands().add("SPR", "alterar_prioridade_ordem_producao_processo", alterarPrioridadeOrdemProducaoProcesso);
}

} // namespace vx::server

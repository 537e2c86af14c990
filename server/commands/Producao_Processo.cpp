// The processes of a production order (the production module): the processing purchase order
// and expedition of an external process, the cancellation of a process, cutting plan or
// destination, the processing purchase order kept in step with its process, the by-product
// plans of a process, the reversal of a finish date, the deletion of a process with its
// expedition and the lots that earlier processes plan for the next one. The apply of the
// process register renumbers a process another workstation numbered first and keeps a
// concluded process to its resource; the apply of the cutting plans does the same numbering
// and asks the rights of a process at an outside processor.

#include "server/commands/Producao_Plano.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

#include <optional>

namespace vx::server {

namespace producao_processo {

constexpr qint64 kDestino_Proximo_Processo = 2;

struct Processo {
    qint64 empresa = 0, status = 0, pedido = 0, expedicao = 0;
    bool externo = false;
};


// The process, locked for the change; refused when unknown or of another company than the
// session's.
Processo lerProcesso(CommandContext &ctx, qint64 ordem, qint64 processo)
{
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Empresa, ID_Status_Processo, ID_Pedido_Compra, ID_Expedicao, Processo_Interno "
                       "FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
        {Value(ordem), Value(processo)});
    if (r.rows.empty() || (ctx.hasSession() && inteiroOuZero(r.rows[0][0]) != ctx.company()))
        ctx.refuse(QStringLiteral("Processo %2 da ordem de produção %1 não encontrado.").arg(ordem).arg(processo));
    const Row &row = r.rows[0];
    return {inteiroOuZero(row[0]), inteiroOuZero(row[1]), inteiroOuZero(row[2]), inteiroOuZero(row[3]),
            row[4].toString().trimmed().toUpper() == QLatin1String("N")};
}

// A live expedition: one the process names that is not cancelled.
bool expedicaoViva(CommandContext &ctx, qint64 expedicao)
{
    return expedicao > 0
           && ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Expedicao WHERE ID_Expedicao = ? AND COALESCE(ID_Status_Expedicao, 0) <> ?"),
                         {Value(expedicao), Value(domain::Status_Expedicao::Cancelada)});
}

// The purchase order items of the process's live cutting plans, numbered from 1; each plan
// learns its order.
void criarItensDoPedido(CommandContext &ctx, qint64 pedido, qint64 ordem, qint64 processo)
{
    const OpenResult planos = ctx.query(
        QStringLiteral("SELECT A.ID_Ordem_Producao_Proc_Item, A.ID_Produto_Filho, A.Quantidade_Proc_Item, A.Codigo_Unidade, "
                       "COALESCE(A.Preco_Unit_Proc_Item, 0), A.Descricao_Plano_Corte FROM PR_Ordem_Producao_Proc_Item A "
                       "WHERE A.ID_Ordem_Producao = ? AND A.ID_Ordem_Producao_Proc = ? AND A.ID_Resp_Cancelamento IS NULL "
                       "ORDER BY A.ID_Ordem_Producao_Proc_Item"),
        {Value(ordem), Value(processo)});
    qint64 item = 0;
    for (const Row &p : planos.rows) {
        ++item;
        ctx.insert(QStringLiteral("CO_Pedido_Item"),
                   {QStringLiteral("ID_Pedido_Compra"), QStringLiteral("ID_Pedido_Compra_Item"), QStringLiteral("ID_Ordem_Producao"),
                    QStringLiteral("ID_OrdProd_Processo"), QStringLiteral("ID_OrdProd_Proc_Item"), QStringLiteral("ID_Produto"),
                    QStringLiteral("Quantidade_Pedido"), QStringLiteral("Codigo_Unidade"), QStringLiteral("Preco_Pedido"),
                    QStringLiteral("Descr_Compl_Item_PedCompra"), QStringLiteral("ID_CO_Status_Pedido_Item")},
                   {Value(pedido), Value(item), Value(ordem), Value(processo), p[0], p[1], p[2], p[3], p[4], p[5], Value(qint64(1))});
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Proc_Item SET ID_Pedido_Compra = ? WHERE ID_Ordem_Producao = ? "
                                   "AND ID_Ordem_Producao_Proc = ? AND ID_Ordem_Producao_Proc_Item = ?"),
                    {Value(pedido), Value(ordem), Value(processo), p[0]});
    }
}

// "update_pr_ordem_producao_processo": a process of status 2 was saved. An external one going
// into an expedition ("incluir_expedicao" -1) gets its processing purchase order (to the
// processor, with its payment condition, one item per live cutting plan) when it has none,
// and an expedition of its parent lot when it has no live one; otherwise an expedition still
// waiting (status 1) is removed. Empty reply when done.
QString atualizarProcesso(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_processo");
    const bool incluir = ctx.flag("incluir_expedicao");
    ctx.transaction([&] {
        const Processo p = lerProcesso(ctx, ordem, processo);
        if (incluir && p.externo) {
            const OpenResult dados = ctx.query(
                QStringLiteral("SELECT ID_Terceiro_Processo, ID_Condicao_Pagamento, Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, "
                               "ID_Terceiro_Pai, Qtde_Processo_Prod_Lote_Pai, Qtde_Bruta_Lote_Pai, Qtde_Pecas_Lote_Pai, "
                               "Qtde_Fardos_Lote_Pai FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                               "AND ID_Ordem_Producao_Proc = ?"),
                {Value(ordem), Value(processo)});
            const Row &d = dados.rows[0];
            const Value agora = dateTimeValue(ctx.serverNow());
            const Value usuario = ctx.hasSession() ? Value(ctx.user()) : Value();
            if (p.pedido <= 0) {
                const NamedValues pedido = ctx.insert(
                    QStringLiteral("CO_Pedido"),
                    {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Condicao_Pagamento"),
                     QStringLiteral("ID_Ordem_Producao"), QStringLiteral("ID_OrdProd_Processo"), QStringLiteral("Data_Incl_Pedido_Compra"),
                     QStringLiteral("ID_Status_Pedido_Compra"), QStringLiteral("ID_Resp_Incl_Pedido_Compra")},
                    {Value(p.empresa), d[0], d[1], Value(ordem), Value(processo), agora, Value(qint64(1)), usuario});
                const qint64 id = inteiroOuZero(*columnValue(pedido, "ID_Pedido_Compra"));
                criarItensDoPedido(ctx, id, ordem, processo);
                ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = ? WHERE ID_Ordem_Producao = ? "
                                           "AND ID_Ordem_Producao_Proc = ?"),
                            {Value(id), Value(ordem), Value(processo)});
            }
            if (!expedicaoViva(ctx, p.expedicao)) {
                const NamedValues expedicao = ctx.insert(
                    QStringLiteral("PR_Expedicao"),
                    {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                     QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Status_Expedicao"), QStringLiteral("Quantidade_Liberada"),
                     QStringLiteral("Quantidade_Bruta_Liberada"), QStringLiteral("Qtde_Pecas_Liberada"), QStringLiteral("Qtde_Fardos_Liberada"),
                     QStringLiteral("ID_Ordem_Producao"), QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("Data_Inclusao"),
                     QStringLiteral("ID_Resp_Inclusao")},
                    {Value(p.empresa), d[2], d[3], d[4], d[5], Value(qint64(1)), d[6], d[7], d[8], d[9], Value(ordem), Value(processo), agora,
                     usuario});
                ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Expedicao = ? WHERE ID_Ordem_Producao = ? "
                                           "AND ID_Ordem_Producao_Proc = ?"),
                            {*columnValue(expedicao, "ID_Expedicao"), Value(ordem), Value(processo)});
            }
            return;
        }
        if (p.expedicao > 0
            && ctx.execute(QStringLiteral("DELETE FROM PR_Expedicao WHERE ID_Expedicao = ? AND ID_Status_Expedicao = 1"),
                           {Value(p.expedicao)})
                   > 0)
            ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Expedicao = NULL WHERE ID_Ordem_Producao = ? "
                                       "AND ID_Ordem_Producao_Proc = ?"),
                        {Value(ordem), Value(processo)});
    });
    return {};
}

// "cancelar_ordem_de_producao": the most specific key sent (a destination, a cutting plan or
// a process) and everything below it take the reason, the user and the moment; a process also
// goes to status 4. Refused in "mensagem_rejeicao" while a live production receipt or a
// purchase receipt of the processing order stands below it.
QString cancelar(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_processo");
    const std::optional<qint64> plano = ctx.optionalWhole("id_ordem_producao_proc_item");
    const std::optional<qint64> destino = plano ? ctx.optionalWhole("id_op_proc_item_destino") : std::nullopt;
    const QString motivo = ctx.text("motivo_cancelamento").trimmed();
    if (motivo.isEmpty())
        ctx.refuse(QStringLiteral("Deve ser Informado o Motivo do Cancelamento!"));
    const Value usuario(ctx.actingUser(QStringLiteral("id_resp_cancelamento")));
    ctx.transaction([&] {
        const Processo p = lerProcesso(ctx, ordem, processo);
        if (p.status == domain::Status_Processo_OP::Finalizado || p.status == domain::Status_Processo_OP::Cancelado)
            ctx.refuse(QStringLiteral("Processo %2 da ordem de produção %1 já concluído ou cancelado.").arg(ordem).arg(processo));
        // A receipt of the process counts for the process itself; one of a plan's lots, for the plan.
        const bool recebido =
            plano ? ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Receb_Item I JOIN PR_Ordem_Producao_Receb R "
                                              "ON R.ID_Ordem_Producao_Receb = I.ID_Ordem_Producao_Receb WHERE R.ID_Ordem_Producao = ? "
                                              "AND R.ID_Ordem_Producao_Proc = ? AND I.ID_Ordem_Producao_Proc_Item = ? "
                                              "AND COALESCE(R.ID_Status_OP_Receb, 0) <> 3"),
                               {Value(ordem), Value(processo), Value(*plano)})
                  : ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao = ? "
                                              "AND ID_Ordem_Producao_Proc = ? AND COALESCE(ID_Status_OP_Receb, 0) <> 3"),
                               {Value(ordem), Value(processo)});
        if (recebido)
            ctx.refuse(QStringLiteral("Cancelamento não permitido! Existe Recebimento de Produção vinculado."));
        // 82 cancels anything; a plan of a process under a processing purchase order is also
        // cancelled by the holders of 49 or 168.
        if (ctx.hasSession() && !ctx.holds(domain::Comportamento::Cancelar_Processo_de_OP)
            && !(plano && !destino && p.pedido > 0 && (ctx.holds(domain::Comportamento::Alterar_OP_em_Pedido_Compras) || ctx.holds(domain::Comportamento::Alterar_com_Recebimento_Parcial))))
            ctx.refuse(QStringLiteral("Você não tem permissão para realizar esta ação!"));
        // A receipt of the processing order counts for the process; for a plan, a receipt of its own item.
        const bool pedidoRecebido =
            p.pedido > 0
            && (plano ? ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item R JOIN CO_Pedido_Item I "
                                                  "ON I.ID_Pedido_Compra = R.ID_Pedido_Compra AND I.ID_Pedido_Compra_Item = R.ID_Pedido_Compra_Item "
                                                  "WHERE R.ID_Pedido_Compra = ? AND I.ID_Ordem_Producao = ? AND I.ID_OrdProd_Processo = ? "
                                                  "AND I.ID_OrdProd_Proc_Item = ?"),
                                   {Value(p.pedido), Value(ordem), Value(processo), Value(*plano)})
                      : ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Pedido_Compra = ?"), {Value(p.pedido)}));
        if (pedidoRecebido)
            ctx.refuse(QStringLiteral("Cancelamento não permitido! Existe Recebimento do Pedido de Compra de Beneficiamento."));

        const Value agora = dateTimeValue(ctx.serverNow());
        QString onde = QStringLiteral("ID_Ordem_Producao = ? AND ID_Ordem_Producao_Processo = ?");
        std::vector<Value> chave{Value(ordem), Value(processo)};
        if (plano) {
            onde += QStringLiteral(" AND ID_Ordem_Producao_Proc_Item = ?");
            chave.push_back(Value(*plano));
        }
        if (destino) {
            onde += QStringLiteral(" AND ID_OP_Proc_Item_Destino = ?");
            chave.push_back(Value(*destino));
        }
        const auto marcar = [&](const QString &tabela, QString condicao) {
            std::vector<Value> args{Value(motivo), usuario, agora};
            args.insert(args.end(), chave.begin(), chave.end());
            ctx.execute(QStringLiteral("UPDATE %1 SET Motivo_Cancelamento = ?, ID_Resp_Cancelamento = ?, Data_Cancelamento = ? "
                                       "WHERE %2 AND ID_Resp_Cancelamento IS NULL")
                            .arg(tabela, condicao),
                        args);
        };
        marcar(QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino"), onde);
        if (destino)
            return;
        QString ondePlano = QString(onde).replace(QLatin1String("ID_Ordem_Producao_Processo"), QLatin1String("ID_Ordem_Producao_Proc"));
        marcar(QStringLiteral("PR_Ordem_Producao_Proc_Item"), ondePlano);
        if (plano)
            return;
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET Motivo_Cancelamento = ?, ID_Resp_Cancelamento = ?, "
                                   "Data_Cancelamento = ?, ID_Status_Processo = ? WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                    {Value(motivo), usuario, agora, Value(domain::Status_Processo_OP::Cancelado), Value(ordem), Value(processo)});
    });
    return {};
}

// "alterar_pedido_compra_de_beneficiamento", in three forms: a payment condition goes to the
// processing purchase order; a price goes to the cutting plan and to its item on the order;
// otherwise the order and the process point at each other again and the order's items are
// built anew from the process's live cutting plans. Empty reply when done.
QString alterarPedidoCompra(CommandContext &ctx)
{
    if (ctx.has(QStringLiteral("id_condicao_pagamento"))) {
        const qint64 pedido = ctx.whole("id_pedido_compra");
        const qint64 condicao = ctx.whole("id_condicao_pagamento");
        QString sql = QStringLiteral("UPDATE CO_Pedido SET ID_Condicao_Pagamento = ? WHERE ID_Pedido_Compra = ?");
        std::vector<Value> args{condicao > 0 ? Value(condicao) : Value(), Value(pedido)};
        if (ctx.hasSession()) {
            sql += QStringLiteral(" AND ID_Empresa = ?");
            args.push_back(Value(ctx.company()));
        }
        if (ctx.execute(sql, args) == 0)
            ctx.refuse(QStringLiteral("Pedido de compra %1 não encontrado.").arg(pedido));
        return {};
    }
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_processo");
    if (ctx.has(QStringLiteral("preco_pedido"))) {
        const qint64 plano = ctx.whole("id_ordem_producao_processo_item");
        const Value preco(ctx.decimal(QStringLiteral("preco_pedido")).rescaled(6).toString());
        ctx.transaction([&] {
            lerProcesso(ctx, ordem, processo);
            if (ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Proc_Item SET Preco_Unit_Proc_Item = ? WHERE ID_Ordem_Producao = ? "
                                           "AND ID_Ordem_Producao_Proc = ? AND ID_Ordem_Producao_Proc_Item = ?"),
                            {preco, Value(ordem), Value(processo), Value(plano)})
                == 0)
                ctx.refuse(QStringLiteral("Plano de corte %3 do processo %2 da ordem de produção %1 não encontrado.")
                               .arg(ordem)
                               .arg(processo)
                               .arg(plano));
            ctx.execute(QStringLiteral("UPDATE CO_Pedido_Item SET Preco_Pedido = ? WHERE ID_Ordem_Producao = ? AND ID_OrdProd_Processo = ? "
                                       "AND ID_OrdProd_Proc_Item = ?"),
                        {preco, Value(ordem), Value(processo), Value(plano)});
        });
        return {};
    }
    const qint64 pedido = ctx.whole("id_pedido_compra");
    ctx.transaction([&] {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM CO_Pedido WHERE ID_Pedido_Compra = ?");
        std::vector<Value> args{Value(pedido)};
        if (ctx.hasSession()) {
            sql += QStringLiteral(" AND ID_Empresa = ?");
            args.push_back(Value(ctx.company()));
        }
        if (!ctx.exists(sql, args))
            ctx.refuse(QStringLiteral("Pedido de compra %1 não encontrado.").arg(pedido));
        lerProcesso(ctx, ordem, processo);
        ctx.execute(QStringLiteral("UPDATE CO_Pedido SET ID_Ordem_Producao = ?, ID_OrdProd_Processo = ? WHERE ID_Pedido_Compra = ?"),
                    {Value(ordem), Value(processo), Value(pedido)});
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Pedido_Compra = ? WHERE ID_Ordem_Producao = ? "
                                   "AND ID_Ordem_Producao_Proc = ?"),
                    {Value(pedido), Value(ordem), Value(processo)});
        ctx.execute(QStringLiteral("DELETE FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ?"), {Value(pedido)});
        criarItensDoPedido(ctx, pedido, ordem, processo);
    });
    return {};
}

// The next free cutting plan number of a process.
qint64 proximoPlano(CommandContext &ctx, qint64 ordem, qint64 processo)
{
    return inteiroOuZero(ctx.scalar(QStringLiteral("SELECT MAX(ID_Ordem_Producao_Proc_Item) FROM PR_Ordem_Producao_Proc_Item "
                                             "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                              {Value(ordem), Value(processo)}))
           + 1;
}

// "inserir_subproduto_op": a cutting plan of the by-product (quantity 0). The number the
// client read is kept unless another workstation took it meanwhile; then the next free one.
QString inserirSubproduto(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_proc");
    qint64 plano = ctx.whole("id_ordem_producao_proc_item");
    const qint64 produto = ctx.whole("id_produto");
    const QString descricao = ctx.text("descr_subproduto").trimmed().left(100);
    ctx.transaction([&] {
        const Processo p = lerProcesso(ctx, ordem, processo);
        if (p.status == domain::Status_Processo_OP::Finalizado || p.status == domain::Status_Processo_OP::Cancelado)
            ctx.refuse(QStringLiteral("Processo %2 da ordem de produção %1 já concluído ou cancelado.").arg(ordem).arg(processo));
        const Value unidade = ctx.scalar(QStringLiteral("SELECT Codigo_Unidade FROM CE_Produto WHERE ID_Produto = ?"), {Value(produto)});
        const qint64 livre = proximoPlano(ctx, ordem, processo);
        if (plano < 1 || plano < livre)
            plano = livre;
        ctx.insert(QStringLiteral("PR_Ordem_Producao_Proc_Item"),
                   {QStringLiteral("ID_Ordem_Producao"), QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("ID_Ordem_Producao_Proc_Item"),
                    QStringLiteral("ID_Empresa"), QStringLiteral("ID_Produto_Filho"), QStringLiteral("Descricao_Plano_Corte"),
                    QStringLiteral("Quantidade_Proc_Item"), QStringLiteral("Codigo_Unidade"), QStringLiteral("Qtde_Pecas_Proc_Item")},
                   {Value(ordem), Value(processo), Value(plano), Value(p.empresa), Value(produto), Value(descricao), Value(QStringLiteral("0")),
                    Value(unidade.toString().trimmed()), Value(qint64(0))});
    });
    return {};
}

// The cutting plans of a process that make products of one type, with their destinations and
// lengths.
void excluirPlanos(CommandContext &ctx, qint64 ordem, qint64 processo, const QString &filtroPlano, const std::vector<Value> &extra)
{
    std::vector<Value> args{Value(ordem), Value(processo)};
    args.insert(args.end(), extra.begin(), extra.end());
    const QString planos = QStringLiteral("SELECT P.ID_Ordem_Producao_Proc_Item FROM PR_Ordem_Producao_Proc_Item P "
                                          "WHERE P.ID_Ordem_Producao = ? AND P.ID_Ordem_Producao_Proc = ?")
                           + filtroPlano;
    for (const char *tabela : {"PR_Ordem_Producao_Proc_Item_Destino_Compr", "PR_Ordem_Producao_Proc_Item_Destino"}) {
        std::vector<Value> todos{Value(ordem), Value(processo)};
        todos.insert(todos.end(), args.begin(), args.end());
        ctx.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Processo = ? "
                                   "AND ID_Ordem_Producao_Proc_Item IN (%2)")
                        .arg(QLatin1String(tabela), planos),
                    todos);
    }
    std::vector<Value> todos{Value(ordem), Value(processo)};
    todos.insert(todos.end(), args.begin(), args.end());
    ctx.execute(QStringLiteral("DELETE FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ? "
                               "AND ID_Ordem_Producao_Proc_Item IN (%1)")
                    .arg(planos),
                todos);
}

// "excluir_subproduto_op": the by-product plans of one product type go, with their
// destinations and lengths.
QString excluirSubproduto(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_proc");
    const qint64 tipo = ctx.whole("id_tipo_produto");
    ctx.transaction([&] {
        const Processo p = lerProcesso(ctx, ordem, processo);
        if (p.status == domain::Status_Processo_OP::Finalizado || p.status == domain::Status_Processo_OP::Cancelado)
            ctx.refuse(QStringLiteral("Processo %2 da ordem de produção %1 já concluído ou cancelado.").arg(ordem).arg(processo));
        excluirPlanos(ctx, ordem, processo,
                      QStringLiteral(" AND P.ID_Produto_Filho IN (SELECT B.ID_Produto FROM CE_Produto B WHERE B.ID_Tipo_Produto = ?)"),
                      {Value(tipo)});
    });
    return {};
}

// "estornar_data_finalizacao_ordem_producao": a finished process not yet concluded loses its
// finish date.
QString estornarFinalizacao(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_proc");
    ctx.transaction([&] {
        lerProcesso(ctx, ordem, processo);
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET Data_Finalizacao_Processo = NULL WHERE ID_Ordem_Producao = ? "
                                   "AND ID_Ordem_Producao_Proc = ? AND Data_Conclusao_Processo IS NULL"),
                    {Value(ordem), Value(processo)});
    });
    return {};
}

// "excluir_pr_expedicao_de_processo_op": the process goes with its cutting plans,
// destinations and lengths, and its expedition with it. Refused in "mensagem_de_rejeicao"
// while the expedition is in a loading or the process has receipts.
QString excluirProcesso(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_processo");
    const qint64 enviada = ctx.whole("id_expedicao");
    QString motivo;
    ctx.transaction([&] {
        const Processo p = lerProcesso(ctx, ordem, processo);
        if (p.status == domain::Status_Processo_OP::Finalizado || p.status == domain::Status_Processo_OP::Cancelado) {
            motivo = QStringLiteral("Exclusão não Permitida! Processo já Concluído!");
            return;
        }
        // The expedition the process names is the one that goes, whatever the request says.
        const qint64 expedicao = p.expedicao > 0 ? p.expedicao : enviada;
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Carregamento_Item B JOIN PR_Expedicao A ON A.ID_Expedicao = B.ID_Expedicao "
                                      "WHERE (A.ID_Expedicao = ? OR (A.ID_Ordem_Producao = ? AND A.ID_Ordem_Producao_Proc = ?)) "
                                      "AND B.ID_Status_Carregamento_Item = 1"),
                       {Value(expedicao), Value(ordem), Value(processo)})) {
            motivo = QStringLiteral("Exclusão não permitida! Expedição do Processo em Ordem de Carregamento!");
            return;
        }
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Receb WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                       {Value(ordem), Value(processo)})
            || (p.pedido > 0
                && ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item WHERE ID_Pedido_Compra = ?"), {Value(p.pedido)}))) {
            motivo = QStringLiteral("Exclusão não permitida! Processo vinculado a Recebimento!!!");
            return;
        }
        excluirPlanos(ctx, ordem, processo, QString(), {});
        ctx.execute(QStringLiteral("DELETE FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                    {Value(ordem), Value(processo)});
        if (expedicao > 0)
            ctx.execute(QStringLiteral("DELETE FROM PR_Expedicao WHERE ID_Expedicao = ? AND ((ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?)"
                                       " OR ID_Expedicao = ?)"),
                        {Value(expedicao), Value(ordem), Value(processo), Value(p.expedicao)});
    });
    if (!motivo.isEmpty())
        return ctx.reply().add(QStringLiteral("mensagem_de_rejeicao"), motivo);
    return {};
}

// "retornar_lotes_proximo_processo_op": the child lots the live destinations of type 2 (the
// next process) of the order plan, of the process type asked for when above 0, that no live
// process takes as its parent lot yet; quantities with a decimal comma. Empty when none.
QString retornarLotesProximoProcesso(CommandContext &ctx)
{
    const qint64 empresa = ctx.whole("id_empresa");
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 tipo = ctx.whole("id_tipo_processo_selecionado");
    if (ctx.hasSession() && empresa != ctx.company())
        return {};
    QString sql = QStringLiteral(
        "SELECT D.Serie_Lote_Filho, D.ID_Lote_Filho, D.ID_Almoxarifado_Filho, D.ID_Terceiro_Filho, D.ID_Tipo_Processo, "
        "D.Qtde_OP_Proc_Item_Destino, I.Codigo_Unidade, T.Descricao_Processo, L.Descricao_Lote "
        "FROM PR_Ordem_Producao_Proc_Item_Destino D "
        "JOIN PR_Ordem_Producao_Proc_Item I ON I.ID_Ordem_Producao = D.ID_Ordem_Producao "
        "AND I.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo AND I.ID_Ordem_Producao_Proc_Item = D.ID_Ordem_Producao_Proc_Item "
        "JOIN PR_Ordem_Producao_Processo P ON P.ID_Ordem_Producao = D.ID_Ordem_Producao AND P.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo "
        "LEFT JOIN PR_Tipo_Processo T ON T.ID_Tipo_Processo = D.ID_Tipo_Processo "
        "LEFT JOIN CE_Lote L ON L.ID_Empresa = P.ID_Empresa AND L.Serie_Lote = D.Serie_Lote_Filho AND L.ID_Lote = D.ID_Lote_Filho "
        "WHERE P.ID_Empresa = ? AND D.ID_Ordem_Producao = ? AND D.ID_Tipo_Destino = ? AND D.ID_Resp_Cancelamento IS NULL "
        "AND I.ID_Resp_Cancelamento IS NULL AND P.ID_Resp_Cancelamento IS NULL AND COALESCE(D.ID_Lote_Filho, 0) > 0 "
        "AND NOT EXISTS (SELECT 1 FROM PR_Ordem_Producao_Processo U WHERE U.ID_Empresa = P.ID_Empresa "
        "AND U.Serie_Lote_Pai = D.Serie_Lote_Filho AND U.ID_Lote_Pai = D.ID_Lote_Filho AND U.ID_Resp_Cancelamento IS NULL)");
    std::vector<Value> args{Value(empresa), Value(ordem), Value(kDestino_Proximo_Processo)};
    if (tipo > 0) {
        sql += QStringLiteral(" AND D.ID_Tipo_Processo = ?");
        args.push_back(Value(tipo));
    }
    const OpenResult r = ctx.query(sql + QStringLiteral(" ORDER BY D.ID_Ordem_Producao_Processo, D.ID_Ordem_Producao_Proc_Item, "
                                                        "D.ID_OP_Proc_Item_Destino"),
                                   args);
    if (r.rows.empty())
        return {};
    Reply reply = ctx.reply();
    for (const Row &row : r.rows) {
        const Decimal quantidade = row[5].isNull() ? Decimal() : Decimal::fromString(row[5].toString().trimmed());
        reply.open(QStringLiteral("lote"))
            .add(QStringLiteral("serie_lote"), row[0].toString().trimmed())
            .add(QStringLiteral("id_lote"), inteiroOuZero(row[1]))
            .add(QStringLiteral("id_almoxarifado"), inteiroOuZero(row[2]))
            .add(QStringLiteral("id_terceiro"), inteiroOuZero(row[3]))
            .add(QStringLiteral("id_proximo_processo"), inteiroOuZero(row[4]))
            .add(QStringLiteral("quantidade_prevista"), quantidade.round(3, Rounding::HalfEven).toString(3).replace(QLatin1Char('.'), QLatin1Char(',')))
            .add(QStringLiteral("unidade_lote"), row[6].toString().trimmed())
            .add(QStringLiteral("descr_proximo_processo"), row[7].toString().trimmed())
            .add(QStringLiteral("descricao_lote"), row[8].toString().trimmed())
            .close();
    }
    return reply;
}

// The apply of the process register: a new process whose number another workstation took
// meanwhile takes the next free one of its order.
void numerarProcesso(Database &db, DeltaRow &d)
{
    if (d.action != DeltaAction::Insert)
        return;
    const Value *ordem = columnValue(d.values, "ID_Ordem_Producao");
    if (!ordem || ordem->isNull())
        return;
    for (auto &[nome, valor] : d.values) {
        if (nome.compare(QLatin1String("ID_Ordem_Producao_Proc"), Qt::CaseInsensitive) != 0 || valor.isNull())
            continue;
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*), (SELECT MAX(M.ID_Ordem_Producao_Proc) FROM PR_Ordem_Producao_Processo M "
                                                     "WHERE M.ID_Ordem_Producao = ?) FROM PR_Ordem_Producao_Processo "
                                                     "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                                      {}, {*ordem, *ordem, valor});
        if (!r.rows.empty() && inteiroOuZero(r.rows[0][0]) > 0)
            valor = Value(inteiroOuZero(r.rows[0][1]) + 1);
    }
}

// A concluded or cancelled process changes only its resource, and only with behaviour 148;
// otherwise every change needs behaviour 170.
void verificarProcesso(Database &db, const DeltaRow &d)
{
    const bool pode170 = sessionHoldsBehaviour(db, domain::Comportamento::Ordem_de_Producao);
    if (d.action == DeltaAction::Update) {
        const Value *ordem = columnValue(d.original, "ID_Ordem_Producao");
        const Value *processo = columnValue(d.original, "ID_Ordem_Producao_Proc");
        if (!ordem || !processo)
            return; // the apply refuses a row without its key by itself
        const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                                                     "AND ID_Ordem_Producao_Proc = ?"),
                                      {}, {*ordem, *processo});
        const qint64 status = r.rows.empty() ? 0 : inteiroOuZero(r.rows[0][0]);
        if (status == domain::Status_Processo_OP::Finalizado || status == domain::Status_Processo_OP::Cancelado) {
            const QStringList escritas = writtenColumns(d);
            const bool soRecurso = escritas.size() == 1 && escritas[0].compare(QLatin1String("ID_Recurso"), Qt::CaseInsensitive) == 0;
            if (status == domain::Status_Processo_OP::Finalizado && soRecurso && sessionHoldsBehaviour(db, domain::Comportamento::Alterar_Recurso_Processo_Concluido))
                return;
            throw DatabaseError(QStringLiteral("Alteração não Permitida! Processo já Concluído ou Cancelado!"));
        }
    }
    if (!pode170 && requestSession().empresa > 0)
        throw DatabaseError(QStringLiteral("Você não tem permissão para realizar esta ação!"));
}

// The apply of the cutting plans: a new plan whose number another workstation took meanwhile
// takes the next free one of its process.
void numerarPlano(Database &db, DeltaRow &d)
{
    if (d.action != DeltaAction::Insert)
        return;
    const Value *ordem = columnValue(d.values, "ID_Ordem_Producao");
    const Value *processo = columnValue(d.values, "ID_Ordem_Producao_Proc");
    if (!ordem || ordem->isNull() || !processo || processo->isNull())
        return;
    for (auto &[nome, valor] : d.values) {
        if (nome.compare(QLatin1String("ID_Ordem_Producao_Proc_Item"), Qt::CaseInsensitive) != 0 || valor.isNull())
            continue;
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*), (SELECT MAX(M.ID_Ordem_Producao_Proc_Item) FROM PR_Ordem_Producao_Proc_Item M "
                                                     "WHERE M.ID_Ordem_Producao = ? AND M.ID_Ordem_Producao_Proc = ?) "
                                                     "FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = ? "
                                                     "AND ID_Ordem_Producao_Proc = ? AND ID_Ordem_Producao_Proc_Item = ?"),
                                      {}, {*ordem, *processo, *ordem, *processo, valor});
        if (!r.rows.empty() && inteiroOuZero(r.rows[0][0]) > 0)
            valor = Value(inteiroOuZero(r.rows[0][1]) + 1);
    }
}

// Every change of a plan, of a destination or of its lengths needs behaviour 170; under a
// processing purchase order also 49 or 168. Coluna_Processo names the process column of the row.
void verificarMudancaDoPlano(Database &db, const DeltaRow &d, const char *Coluna_Processo)
{
    if (requestSession().empresa <= 0)
        return;
    if (!sessionHoldsBehaviour(db, domain::Comportamento::Ordem_de_Producao))
        throw DatabaseError(QStringLiteral("Você não tem permissão para realizar esta ação!"));
    const NamedValues &chave = d.action == DeltaAction::Insert ? d.values : d.original;
    const Value *ordem = columnValue(chave, "ID_Ordem_Producao");
    const Value *processo = columnValue(chave, Coluna_Processo);
    if (!ordem || !processo)
        return; // the apply refuses a row without its key by itself
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Pedido_Compra FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                                                 "AND ID_Ordem_Producao_Proc = ?"),
                                  {}, {*ordem, *processo});
    if (!r.rows.empty() && inteiroOuZero(r.rows[0][0]) > 0 && !sessionHoldsBehaviour(db, domain::Comportamento::Alterar_OP_em_Pedido_Compras)
        && !sessionHoldsBehaviour(db, domain::Comportamento::Alterar_com_Recebimento_Parcial))
        throw DatabaseError(QStringLiteral("Alteração não permitida! Material em beneficiador externo!"));
}

void verificarPlano(Database &db, const DeltaRow &d) { verificarMudancaDoPlano(db, d, "ID_Ordem_Producao_Proc"); }

} // namespace producao_processo

void registerCommands_Producao_Processo(ServerCore &core)
{
    using namespace producao_processo;
    core.commands().add("SPR", "update_pr_ordem_producao_processo", atualizarProcesso);
    core.commands().add("SPR", "cancelar_ordem_de_producao", cancelar);
    core.commands().add("SPR", "alterar_pedido_compra_de_beneficiamento", alterarPedidoCompra);
    core.commands().add("SPR", "inserir_subproduto_op", inserirSubproduto);
    core.commands().add("SPR", "excluir_subproduto_op", excluirSubproduto);
    core.commands().add("SPR", "estornar_data_finalizacao_ordem_producao", estornarFinalizacao);
    core.commands().add("SPR", "excluir_pr_expedicao_de_processo_op", excluirProcesso);
    core.commands().add("SPR", "retornar_lotes_proximo_processo_op", retornarLotesProximoProcesso);
    core.addRowFix(QStringLiteral("PR_Ordem_Producao_Processo"), numerarProcesso);
    core.addRowCheck(QStringLiteral("PR_Ordem_Producao_Processo"), verificarProcesso);
    core.addRowFix(QStringLiteral("PR_Ordem_Producao_Proc_Item"), numerarPlano);
    core.addRowCheck(QStringLiteral("PR_Ordem_Producao_Proc_Item"), verificarPlano);
    // The cutting plans window reads its next plan number through a provider of its own.
    core.mapReadOnlyProvider(QStringLiteral("dspMax_Auxiliar"), QStringLiteral("PR_Ordem_Producao_Proc_Item"));
}

} // namespace vx::server

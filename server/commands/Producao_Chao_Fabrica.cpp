// The shop floor's process work (the production module): what the operator weighed and
// counted for each destination of a process, the raw material actually loaded, the finish of
// a process at the machine, and the cutting machine's return file forwarded by the client.
//
// Weights are tonnes with three decimals as the workstation writes them ("1,5"); bales and
// pieces whole numbers. Every handler answers empty when done and says why not in
// "mensagem_rejeicao".

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QRegularExpression>

namespace vx::server {

namespace {

constexpr qint64 kChao_Inicio_Turno = 100;

// The process of the order, in the session's company; refused when it is not there.
Row processoChao(CommandContext &ctx, qint64 ordem, qint64 processo)
{
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Empresa, ID_Recurso, Data_Inicio_Processo FROM PR_Ordem_Producao_Processo "
                       "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
        {Value(ordem), Value(processo)});
    if (r.rows.empty() || (ctx.hasSession() && inteiroOuZero(r.rows[0][0]) != ctx.company()))
        ctx.refuse(QStringLiteral("Processo %1 da ordem de produção %2 não encontrado.").arg(processo).arg(ordem));
    return r.rows[0];
}

// A weight of a destination: not negative, three decimals at most.
Decimal pesoChao(CommandContext &ctx, const QString &nome, const QString &texto)
{
    const std::optional<Decimal> v = Decimal::tryParse(texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    if (!v || *v < Decimal() || v->rescaled(3, Rounding::Truncate) != *v)
        ctx.refuse(QStringLiteral("Valor inválido em \"%1\": \"%2\".").arg(nome, texto.trimmed()));
    return *v;
}

qint64 contagemChao(CommandContext &ctx, const QString &nome, const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok || v < 0)
        ctx.refuse(QStringLiteral("Valor inválido em \"%1\": \"%2\".").arg(nome, texto.trimmed()));
    return v;
}

struct ProducaoDestino {
    Decimal liquido, bruto;
    qint64 fardos = 0, pecas = 0;
};

// Stores what was produced for one live destination of the process; a gross weight below the
// net weight is refused, as the shop floor's window refuses it.
void gravarProducaoDestino(CommandContext &ctx, qint64 ordem, qint64 processo, qint64 item, qint64 destino,
                           const ProducaoDestino &p)
{
    if (p.bruto < p.liquido)
        ctx.refuse(QStringLiteral("Peso Bruto não pode ser menor que o Peso Líquido!"));
    const qint64 alteradas = ctx.execute(
        QStringLiteral("UPDATE PR_Ordem_Producao_Proc_Item_Destino SET Producao_Peso_Liquido = ?, Producao_Peso_Bruto = ?, "
                       "Producao_Qtde_Fardos = ?, Producao_Qtde_Pecas = ? WHERE ID_Ordem_Producao = ? AND "
                       "ID_Ordem_Producao_Processo = ? AND ID_Ordem_Producao_Proc_Item = ? AND ID_OP_Proc_Item_Destino = ? "
                       "AND ID_Resp_Cancelamento IS NULL"),
        {Value(p.liquido.rescaled(3).toString()), Value(p.bruto.rescaled(3).toString()), Value(p.fardos), Value(p.pecas),
         Value(ordem), Value(processo), Value(item), Value(destino)});
    if (alteradas == 0)
        ctx.refuse(QStringLiteral("Destino %1 do plano de corte %2 não encontrado no processo.").arg(destino).arg(item));
}

// "atualizar_dados_processo_de_fabricacao": destination 0 of plan 0 carries the raw material
// actually loaded (Producao_Qtde_Inicial_Lote_Pai, above 0); any other destination its four
// production values.
QString atualizarDadosProcessoDeFabricacao(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_processo");
    const qint64 item = ctx.whole("id_ordem_producao_proc_item");
    const qint64 destino = ctx.whole("id_op_proc_item_destino");
    ctx.transaction([&] {
        processoChao(ctx, ordem, processo);
        if (item == 0 && destino == 0) {
            const QString nome = QStringLiteral("producao_qtde_inicial_lote_pai");
            const Decimal inicial = pesoChao(ctx, nome, ctx.text(nome));
            if (inicial <= Decimal())
                ctx.refuseValue(nome);
            ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET Producao_Qtde_Inicial_Lote_Pai = ? "
                                       "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Proc = ?"),
                        {Value(inicial.rescaled(3).toString()), Value(ordem), Value(processo)});
            return;
        }
        ProducaoDestino p;
        for (const auto &[campo, nome] : {std::pair{&p.liquido, "producao_peso_liquido"}, std::pair{&p.bruto, "producao_peso_bruto"}})
            *campo = pesoChao(ctx, QString::fromLatin1(nome), ctx.text(QString::fromLatin1(nome)));
        p.fardos = contagemChao(ctx, QStringLiteral("producao_qtde_fardos"), ctx.text(QStringLiteral("producao_qtde_fardos")));
        p.pecas = contagemChao(ctx, QStringLiteral("producao_qtde_pecas"), ctx.text(QStringLiteral("producao_qtde_pecas")));
        gravarProducaoDestino(ctx, ordem, processo, item, destino, p);
    });
    return {};
}

// "finalizar_pr_prod_ordem_producao_processo": the process's finish moment, which also ends the
// resource's open event (other than the shift) there. A process never started, and a finish
// before its start, are refused.
QString finalizarProdOrdemProducaoProcesso(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_proc");
    const std::optional<QDateTime> fim = ctx.optionalDate(QStringLiteral("data_hora_finalizacao"));
    if (!fim)
        ctx.refuseValue(QStringLiteral("data_hora_finalizacao"));
    ctx.transaction([&] {
        const Row p = processoChao(ctx, ordem, processo);
        if (p[2].isNull())
            ctx.refuse(QStringLiteral("Não é possível finalizar uma Ordem de Produção sem que a Data de Início do processo tenha sido setada!!!"));
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                                      "AND ID_Ordem_Producao_Proc = ? AND Data_Inicio_Processo > ?"),
                       {Value(ordem), Value(processo), dateTimeValue(*fim)}))
            ctx.refuse(QStringLiteral("A Data/Hora de Finalização não pode ser anterior à Data/Hora de Início!"));
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET Data_Finalizacao_Processo = ? WHERE ID_Ordem_Producao = ? "
                                   "AND ID_Ordem_Producao_Proc = ?"),
                    {dateTimeValue(*fim), Value(ordem), Value(processo)});
        ctx.execute(QStringLiteral("UPDATE PR_Recurso_Evento SET Data_Final_Evento = ? WHERE ID_Recurso = ? AND Data_Final_Evento IS NULL "
                                   "AND ID_Tipo_Evento <> ? AND Data_Inicio_Evento <= ?"),
                    {dateTimeValue(*fim), p[1], Value(kChao_Inicio_Turno), dateTimeValue(*fim)});
    });
    return {};
}

// "retorno_ordem_de_producao_e_processo": the cutting machine's return file of one process
// (docs/formats.md). Each "plano_de_corte" names its plan ("item") and child lot
// ("lote_gerado", "A013100") and carries what the machine weighed and counted; every one must
// match a live destination of the process, or nothing is stored.
QString retornoOrdemDeProducaoEProcesso(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("ordem_de_producao");
    const qint64 processo = ctx.whole("ordem_de_producao_processo");
    static const QRegularExpression loteTexto(QStringLiteral("^([A-Za-z1-9])0*(\\d{1,9})$"));
    ctx.transaction([&] {
        processoChao(ctx, ordem, processo);
        int planos = 0;
        for (QDomElement plano = ctx.root().firstChildElement(QStringLiteral("plano_de_corte")); !plano.isNull();
             plano = plano.nextSiblingElement(QStringLiteral("plano_de_corte"))) {
            ++planos;
            const auto filho = [&](const char *nome) { return plano.firstChildElement(QString::fromLatin1(nome)).text(); };
            const qint64 item = contagemChao(ctx, QStringLiteral("item"), filho("item"));
            const QRegularExpressionMatch lote = loteTexto.match(filho("lote_gerado").trimmed());
            if (!lote.hasMatch())
                ctx.refuse(QStringLiteral("Valor inválido em \"lote_gerado\": \"%1\".").arg(filho("lote_gerado").trimmed()));
            const Value destino = ctx.scalar(
                QStringLiteral("SELECT ID_OP_Proc_Item_Destino FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_Ordem_Producao = ? "
                               "AND ID_Ordem_Producao_Processo = ? AND ID_Ordem_Producao_Proc_Item = ? AND Serie_Lote_Filho = ? "
                               "AND ID_Lote_Filho = ? AND ID_Resp_Cancelamento IS NULL"),
                {Value(ordem), Value(processo), Value(item), Value(lote.captured(1).toUpper()), Value(lote.captured(2).toLongLong())});
            if (destino.isNull())
                ctx.refuse(QStringLiteral("Lote %1 do plano de corte %2 não é destino do processo.").arg(filho("lote_gerado").trimmed()).arg(item));
            ProducaoDestino p;
            p.liquido = pesoChao(ctx, QStringLiteral("peso_liquido"), filho("peso_liquido"));
            p.bruto = pesoChao(ctx, QStringLiteral("peso_bruto"), filho("peso_bruto"));
            p.fardos = contagemChao(ctx, QStringLiteral("quantidade_de_fardos"), filho("quantidade_de_fardos"));
            p.pecas = contagemChao(ctx, QStringLiteral("quantidade_de_pecas"), filho("quantidade_de_pecas"));
            gravarProducaoDestino(ctx, ordem, processo, item, inteiroOuZero(destino), p);
        }
        if (planos == 0)
            ctx.refuse(QStringLiteral("Arquivo de retorno sem plano de corte."));
    });
    return {};
}

} // namespace

void registerCommands_Producao_Chao_Fabrica(ServerCore &core)
{
    core.commands().add("SPR", "atualizar_dados_processo_de_fabricacao", atualizarDadosProcessoDeFabricacao);
    core.commands().add("SPR", "finalizar_pr_prod_ordem_producao_processo", finalizarProdOrdemProducaoProcesso);
    core.commands().add("SPR", "retorno_ordem_de_producao_e_processo", retornoOrdemDeProducaoEProcesso);
}

} // namespace vx::server

// The shop floor (the production module): events and stops a resource records, the start and
// end of its shifts, and the inspection items of an order process.
//
// A resource's events are rows of PR_Recurso_Evento: type 20 is production (carries the
// produced quantity), 100 the start and 200 the end of a shift; a type-100 event without an end
// is the open shift. Every handler answers empty when done and says why not in
// "mensagem_rejeicao".

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include <QDateTime>

#include <algorithm>

namespace vx::server {

namespace {

constexpr qint64 kEvento_Producao = 20;
constexpr qint64 kInicio_Turno = 100;
constexpr qint64 kFinal_Turno = 200;


// The resource must be one of the session's company (the server's own calls act on any).
void verificarRecurso(CommandContext &ctx, qint64 recurso)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Empresa FROM PR_Recurso WHERE ID_Recurso = ?"), {Value(recurso)});
    if (r.rows.empty() || (ctx.hasSession() && inteiroOuZero(r.rows[0][0]) != ctx.company()))
        ctx.refuse(QStringLiteral("Recurso %1 não encontrado nesta empresa.").arg(recurso));
}

// The moment sent in `name` ("15/03/2024 08:30:00"); refused naming it when missing or bad.
QDateTime momentoEvento(CommandContext &ctx, const char *name)
{
    const std::optional<QDateTime> m = ctx.optionalDate(QString::fromLatin1(name));
    if (!m)
        ctx.refuseValue(QString::fromLatin1(name));
    return *m;
}

// A new event may not start before the resource's latest one.
void verificarPosteriorAoUltimo(CommandContext &ctx, qint64 recurso, const QDateTime &inicio)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT Data_Inicio_Evento FROM PR_Recurso_Evento WHERE ID_Recurso = ? "
                                                  "AND Data_Inicio_Evento > ?"),
                                   {Value(recurso), dateTimeValue(inicio)});
    if (!r.rows.empty())
        ctx.refuse(QStringLiteral("Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior"));
}

// Whether the resource has an open shift (a start of shift without end).
bool turnoAberto(CommandContext &ctx, qint64 recurso)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Recurso_Evento WHERE ID_Recurso = ? AND ID_Tipo_Evento = ? "
                                     "AND Data_Final_Evento IS NULL"),
                      {Value(recurso), Value(kInicio_Turno)});
}

// The observation as stored: trimmed, at most 200 characters.
Value observacao(CommandContext &ctx)
{
    const QString texto = ctx.text(QStringLiteral("observacao_evento")).trimmed().left(200);
    return texto.isEmpty() ? Value() : Value(texto);
}

Value registroOperador(CommandContext &ctx)
{
    const std::optional<qint64> registro = ctx.optionalWhole(QStringLiteral("numero_registro_operador"));
    return registro ? Value(*registro) : Value();
}

// The same start twice for one type of a resource would be one event recorded twice.
void verificarInicioLivre(CommandContext &ctx, qint64 recurso, qint64 tipo, const QDateTime &inicio)
{
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Recurso_Evento WHERE ID_Recurso = ? AND ID_Tipo_Evento = ? "
                                  "AND Data_Inicio_Evento = ?"),
                   {Value(recurso), Value(tipo), dateTimeValue(inicio)}))
        ctx.refuse(QStringLiteral("Já existe um Evento deste tipo com a mesma Data/Hora de Início no Recurso."));
}

// "atualizar_eventos_de_ordem_de_producao" (with the order process) and "atualizar_evento_recurso":
// a new event of an available type that is not a shift's. The resource's open event other than
// the open shift ends where the new one starts; a process without start date gets it.
QString incluirEvento(CommandContext &ctx, bool daOrdem)
{
    const qint64 recurso = ctx.whole("id_recurso");
    const qint64 tipo = ctx.whole("id_tipo_evento");
    const QDateTime inicio = momentoEvento(ctx, "data_inicio_evento");
    const qint64 ordem = daOrdem ? ctx.whole("id_ordem_producao") : 0;
    const qint64 processo = daOrdem ? ctx.whole("id_ordem_producao_proc") : 0;
    const qint64 operador = ctx.actingUser(QStringLiteral("id_operador"));
    if (!ctx.flag(QStringLiteral("incluir")))
        ctx.refuseValue(QStringLiteral("incluir"));
    ctx.transaction([&] {
        verificarRecurso(ctx, recurso);
        if (tipo == kInicio_Turno || tipo == kFinal_Turno
            || !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Tipo_Evento WHERE ID_Tipo_Evento = ? AND Disponivel = 'S'"),
                           {Value(tipo)}))
            ctx.refuse(QStringLiteral("Tipo de Evento %1 não cadastrado ou indisponível.").arg(tipo));
        if (daOrdem
            && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                                          "AND ID_Ordem_Producao_Proc = ?"),
                           {Value(ordem), Value(processo)}))
            ctx.refuse(QStringLiteral("Processo %1 da ordem de produção %2 não encontrado.").arg(processo).arg(ordem));
        verificarPosteriorAoUltimo(ctx, recurso, inicio);
        verificarInicioLivre(ctx, recurso, tipo, inicio);
        ctx.execute(QStringLiteral("UPDATE PR_Recurso_Evento SET Data_Final_Evento = ? WHERE ID_Recurso = ? "
                                   "AND Data_Final_Evento IS NULL AND ID_Tipo_Evento <> ?"),
                    {dateTimeValue(inicio), Value(recurso), Value(kInicio_Turno)});
        ctx.insert(QStringLiteral("PR_Recurso_Evento"),
                   {QStringLiteral("ID_Recurso"), QStringLiteral("ID_Tipo_Evento"), QStringLiteral("Data_Inicio_Evento"),
                    QStringLiteral("ID_Ordem_Producao"), QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("ID_Operador"),
                    QStringLiteral("Numero_Registro_Operador"), QStringLiteral("Observacao_Evento"), QStringLiteral("Quantidade_Produzida")},
                   {Value(recurso), Value(tipo), dateTimeValue(inicio), daOrdem ? Value(ordem) : Value(),
                    daOrdem ? Value(processo) : Value(), Value(operador), registroOperador(ctx), observacao(ctx),
                    tipo == kEvento_Producao ? Value(QStringLiteral("0")) : Value()});
        if (daOrdem)
            ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET Data_Inicio_Processo = ? WHERE ID_Ordem_Producao = ? "
                                       "AND ID_Ordem_Producao_Proc = ? AND Data_Inicio_Processo IS NULL"),
                        {dateTimeValue(inicio), Value(ordem), Value(processo)});
    });
    return {};
}

QString atualizarEventosDeOrdem(CommandContext &ctx) { return incluirEvento(ctx, true); }
QString atualizarEventoRecurso(CommandContext &ctx) { return incluirEvento(ctx, false); }

// "excluir_evento_recurso": an open event of the resource that is not a shift's.
QString excluirEventoRecurso(CommandContext &ctx)
{
    const qint64 recurso = ctx.whole("id_recurso");
    const qint64 tipo = ctx.whole("id_tipo_evento");
    const QDateTime inicio = momentoEvento(ctx, "data_inicio_evento");
    ctx.transaction([&] {
        verificarRecurso(ctx, recurso);
        const OpenResult r = ctx.queryLocking(
            QStringLiteral("SELECT ID_Recurso_Evento, Data_Final_Evento FROM PR_Recurso_Evento WHERE ID_Recurso = ? "
                           "AND ID_Tipo_Evento = ? AND Data_Inicio_Evento = ?"),
            {Value(recurso), Value(tipo), dateTimeValue(inicio)});
        if (r.rows.empty())
            ctx.refuse(QStringLiteral("Evento não encontrado no Recurso %1.").arg(recurso));
        if (!r.rows[0][1].isNull())
            ctx.refuse(QStringLiteral("Exclusão de Evento não permitida, o mesmo encontra-se finalizado!"));
        if (tipo == kInicio_Turno || tipo == kFinal_Turno)
            ctx.refuse(QStringLiteral("Não é possível excluir este tipo de Evento!"));
        ctx.execute(QStringLiteral("DELETE FROM PR_Recurso_Evento WHERE ID_Recurso_Evento = ?"), {r.rows[0][0]});
    });
    return {};
}

// "atualizar_evento_inicio_final_turno": a start of shift (100) while none is open, or an end
// (200) that closes the open start and every other open event of the resource at its moment.
QString atualizarEventoInicioFinalTurno(CommandContext &ctx)
{
    const qint64 recurso = ctx.whole("id_recurso");
    const qint64 tipo = ctx.whole("id_tipo_evento");
    if (tipo != kInicio_Turno && tipo != kFinal_Turno)
        ctx.refuseValue(QStringLiteral("id_tipo_evento"));
    const QDateTime inicio = momentoEvento(ctx, "data_inicio_evento");
    const qint64 operador = ctx.actingUser(QStringLiteral("id_operador"));
    ctx.transaction([&] {
        verificarRecurso(ctx, recurso);
        const bool aberto = turnoAberto(ctx, recurso);
        if (tipo == kInicio_Turno && aberto)
            ctx.refuse(QStringLiteral("Existe um Evento de Início de Turno em aberto. Finalize o Turno antes de iniciar um novo!!!"));
        if (tipo == kFinal_Turno && !aberto)
            ctx.refuse(QStringLiteral("Não é possível finalizar o turno, pois não existe turno em aberto"));
        verificarPosteriorAoUltimo(ctx, recurso, inicio);
        verificarInicioLivre(ctx, recurso, tipo, inicio);
        if (tipo == kFinal_Turno)
            ctx.execute(QStringLiteral("UPDATE PR_Recurso_Evento SET Data_Final_Evento = ? WHERE ID_Recurso = ? AND Data_Final_Evento IS NULL"),
                        {dateTimeValue(inicio), Value(recurso)});
        ctx.insert(QStringLiteral("PR_Recurso_Evento"),
                   {QStringLiteral("ID_Recurso"), QStringLiteral("ID_Tipo_Evento"), QStringLiteral("Data_Inicio_Evento"),
                    QStringLiteral("Data_Final_Evento"), QStringLiteral("ID_Operador"), QStringLiteral("Numero_Registro_Operador"),
                    QStringLiteral("Observacao_Evento")},
                   {Value(recurso), Value(tipo), dateTimeValue(inicio), tipo == kFinal_Turno ? dateTimeValue(inicio) : Value(),
                    Value(operador), registroOperador(ctx), observacao(ctx)});
    });
    return {};
}

// "inserir_pr_ordem_producao_processo_inspecao": a process without inspection items gets one
// per bale or pallet its live destinations plan (at least one), numbered from 1, each with its
// share of the process quantity (the last takes what the rounding leaves).
QString inserirInspecao(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole("id_ordem_producao");
    const qint64 processo = ctx.whole("id_ordem_producao_processo");
    ctx.transaction([&] {
        const OpenResult p = ctx.queryLocking(
            QStringLiteral("SELECT ID_Empresa, Qtde_Processo_Prod_Lote_Pai FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = ? "
                           "AND ID_Ordem_Producao_Proc = ?"),
            {Value(ordem), Value(processo)});
        if (p.rows.empty() || (ctx.hasSession() && inteiroOuZero(p.rows[0][0]) != ctx.company()))
            ctx.refuse(QStringLiteral("Processo %1 da ordem de produção %2 não encontrado.").arg(processo).arg(ordem));
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Processo_Inspecao WHERE ID_Ordem_Producao = ? "
                                      "AND ID_Ordem_Producao_Proc = ?"),
                       {Value(ordem), Value(processo)}))
            return;
        const qint64 estrados = std::max<qint64>(
            1, inteiroOuZero(ctx.scalar(QStringLiteral("SELECT SUM(Qtde_Estrados_Necessarios) FROM PR_Ordem_Producao_Proc_Item_Destino "
                                                    "WHERE ID_Ordem_Producao = ? AND ID_Ordem_Producao_Processo = ? "
                                                    "AND ID_Resp_Cancelamento IS NULL"),
                                     {Value(ordem), Value(processo)})));
        const Value q = p.rows[0][1];
        const Decimal total = q.isNull() ? Decimal() : Decimal::fromString(q.toString().trimmed());
        const Decimal parte = (total / Decimal(estrados)).rescaled(3, Rounding::Truncate);
        for (qint64 item = 1; item <= estrados; ++item) {
            const Decimal quantidade = item < estrados ? parte : total - parte * Decimal(estrados - 1);
            ctx.insert(QStringLiteral("PR_Ordem_Producao_Processo_Inspecao"),
                       {QStringLiteral("ID_Ordem_Producao"), QStringLiteral("ID_Ordem_Producao_Proc"), QStringLiteral("ID_Estrado_ou_Peca"),
                        QStringLiteral("Quantidade_Estrado_ou_Peca")},
                       {Value(ordem), Value(processo), Value(item), Value(quantidade.rescaled(3).toString())});
        }
    });
    return {};
}

// The apply of the inspection items: a new item whose number another workstation took
// meanwhile takes the next free one of its process.
void numerarItemInspecao(Database &db, DeltaRow &d)
{
    if (d.action != DeltaAction::Insert)
        return;
    const Value *ordem = columnValue(d.values, "ID_Ordem_Producao");
    const Value *processo = columnValue(d.values, "ID_Ordem_Producao_Proc");
    if (!ordem || !processo || ordem->isNull() || processo->isNull())
        return;
    for (auto &[nome, valor] : d.values) {
        if (nome.compare(QLatin1String("ID_Estrado_ou_Peca"), Qt::CaseInsensitive) != 0 || valor.isNull())
            continue;
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*), (SELECT MAX(M.ID_Estrado_ou_Peca) FROM PR_Ordem_Producao_Processo_Inspecao M "
                                                     "WHERE M.ID_Ordem_Producao = ? AND M.ID_Ordem_Producao_Proc = ?) "
                                                     "FROM PR_Ordem_Producao_Processo_Inspecao WHERE ID_Ordem_Producao = ? "
                                                     "AND ID_Ordem_Producao_Proc = ? AND ID_Estrado_ou_Peca = ?"),
                                      {}, {*ordem, *processo, *ordem, *processo, valor});
        if (!r.rows.empty() && inteiroOuZero(r.rows[0][0]) > 0)
            valor = Value(inteiroOuZero(r.rows[0][1]) + 1);
    }
}

} // namespace

void registerCommands_Producao_Fabricacao(ServerCore &core)
{
    core.commands().add("SPR", "atualizar_eventos_de_ordem_de_producao", atualizarEventosDeOrdem);
    core.commands().add("SPR", "atualizar_evento_recurso", atualizarEventoRecurso);
    core.commands().add("SPR", "excluir_evento_recurso", excluirEventoRecurso);
    core.commands().add("SPR", "atualizar_evento_inicio_final_turno", atualizarEventoInicioFinalTurno);
    core.commands().add("SPR", "inserir_pr_ordem_producao_processo_inspecao", inserirInspecao);
    core.addRowFix(QStringLiteral("PR_Ordem_Producao_Processo_Inspecao"), numerarItemInspecao);
}

} // namespace vx::server

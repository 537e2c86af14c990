// Purchase requisitions: the requisitioner finalises his requisition, its approver approves,
// reproves or returns it, and an approved item may be cancelled; the apply's rules on the
// requisition and its items (who writes which row in which status; the statuses and the
// approval date are the server's).

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

namespace vx::server {

namespace {



struct RequisicaoLida {
    qint64 status = 0;
    qint64 requisitante = 0;
    qint64 aprovador = 0;
    qint64 empresa = 0;
};

// The requisition, locked for the change that follows; refused when it is not there or is
// another company's.
RequisicaoLida lerRequisicao(CommandContext &ctx, qint64 requisicao)
{
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Requisicao, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao, "
                                                         "ID_Empresa FROM CO_Requisicao WHERE ID_Requisicao = ?"),
                                          {Value(requisicao)});
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][3]))
        ctx.refuse(QStringLiteral("Requisição %1 não encontrada nesta empresa.").arg(requisicao));
    const Row &l = r.rows[0];
    return {inteiroOuZero(l[0]), inteiroOuZero(l[1]), inteiroOuZero(l[2]), inteiroOuZero(l[3])};
}

// "finalizar_co_requisicao": the requisitioner sends his requisition, with an active item, to
// its approver.
QString finalizarRequisicao(CommandContext &ctx)
{
    const qint64 requisicao = ctx.whole("id_requisicao");
    ctx.transaction([&] {
        const RequisicaoLida r = lerRequisicao(ctx, requisicao);
        if (ctx.hasSession() && r.requisitante != ctx.user())
            ctx.refuse(QStringLiteral("Somente o requisitante pode finalizar a Requisição!"));
        if (r.status != domain::Status_Requisicao_Compra::Em_Digitacao)
            ctx.refuse(QStringLiteral("Requisição em status que impede sua finalização!"));
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Requisicao_Item WHERE ID_Requisicao = ? AND ID_Status_Requisicao_Item = ?"),
                        {Value(requisicao), Value(domain::Status_Item_Requisicao_Compra::Ativo)}))
            ctx.refuse(QStringLiteral("A Requisição não possui itens ativos!"));
        ctx.execute(QStringLiteral("UPDATE CO_Requisicao SET ID_Status_Requisicao = ? WHERE ID_Requisicao = ?"),
                    {Value(domain::Status_Requisicao_Compra::Aguardando_Aprovacao), Value(requisicao)});
    });
    return ctx.acknowledged();
}

// The approver's own action on his requisition: the user named is the session's and the
// requisition's approver.
RequisicaoLida requisicaoDoAprovador(CommandContext &ctx, qint64 requisicao, const char *responsavel)
{
    const qint64 usuario = ctx.actingUser(QString::fromLatin1(responsavel));
    const RequisicaoLida r = lerRequisicao(ctx, requisicao);
    if (r.aprovador != usuario)
        ctx.refuse(QStringLiteral("Somente o responsável pela aprovação pode aprovar, reprovar ou devolver a Requisição!"));
    // Nobody approves his own requisition, whoever named him.
    if (r.requisitante == usuario)
        ctx.refuse(QStringLiteral("O requisitante não pode aprovar, reprovar ou devolver a própria Requisição!"));
    return r;
}

// "aprovar_co_requisicao": waiting for approval → approved, dated by the server.
QString aprovarRequisicao(CommandContext &ctx)
{
    const qint64 requisicao = ctx.whole("id_requisicao");
    ctx.transaction([&] {
        const RequisicaoLida r = requisicaoDoAprovador(ctx, requisicao, "id_resp_aprovacao");
        if (r.status != domain::Status_Requisicao_Compra::Aguardando_Aprovacao)
            ctx.refuse(QStringLiteral("Requisição em status que impede sua aprovação!"));
        ctx.execute(QStringLiteral("UPDATE CO_Requisicao SET ID_Status_Requisicao = ?, Data_Aprovacao_Requisicao = ? WHERE ID_Requisicao = ?"),
                    {Value(domain::Status_Requisicao_Compra::Aprovada), dateTimeValue(ctx.serverNow()), Value(requisicao)});
    });
    return ctx.acknowledged();
}

// Reproval (→ 4) and return (→ 1, to be changed and sent again) of a requisition waiting for
// approval or approved, while none of its items is in a quotation still running.
QString encerrarAprovacao(CommandContext &ctx, const char *responsavel, qint64 novoStatus)
{
    const qint64 requisicao = ctx.whole("id_requisicao");
    ctx.transaction([&] {
        const RequisicaoLida r = requisicaoDoAprovador(ctx, requisicao, responsavel);
        if (r.status != domain::Status_Requisicao_Compra::Aguardando_Aprovacao && r.status != domain::Status_Requisicao_Compra::Aprovada)
            ctx.refuse(QStringLiteral("Requisição em status que impede esta operação!"));
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Requisicao Q, CO_Cotacao C WHERE Q.ID_Requisicao = ? "
                                      "AND C.ID_Cotacao = Q.ID_Cotacao AND COALESCE(C.ID_Status_Cotacao, 0) <> ?"),
                       {Value(requisicao), Value(domain::Status_Cotacao_Compra::Reprovada)}))
            ctx.refuse(QStringLiteral("Existem itens desta Requisição em cotação! Operação não permitida."));
        ctx.execute(QStringLiteral("UPDATE CO_Requisicao SET ID_Status_Requisicao = ?, Data_Aprovacao_Requisicao = NULL WHERE ID_Requisicao = ?"),
                    {Value(novoStatus), Value(requisicao)});
    });
    return ctx.acknowledged();
}

QString reprovarRequisicao(CommandContext &ctx)
{
    return encerrarAprovacao(ctx, "id_resp_reprovacao", domain::Status_Requisicao_Compra::Reprovada);
}

QString devolverRequisicao(CommandContext &ctx)
{
    return encerrarAprovacao(ctx, "id_resp_devolucao", domain::Status_Requisicao_Compra::Em_Digitacao);
}

// "cancelar_co_requisicao_item": an active item of an approved requisition, by its
// requisitioner, its approver or the company's non-productive purchasing officer.
QString cancelarItemRequisicao(CommandContext &ctx)
{
    const qint64 requisicao = ctx.whole("id_requisicao");
    const qint64 item = ctx.whole("id_requisicao_item");
    ctx.transaction([&] {
        const RequisicaoLida r = lerRequisicao(ctx, requisicao);
        if (ctx.hasSession()) {
            const qint64 comprador = inteiroOuZero(ctx.scalar(
                QStringLiteral("SELECT ID_Resp_Compra_Improdutiva FROM CO_Parametro WHERE ID_Empresa = ?"), {Value(r.empresa)}));
            const qint64 usuario = ctx.user();
            if (usuario != r.requisitante && usuario != r.aprovador && usuario != comprador)
                ctx.refuse(QStringLiteral("Usuário atual não pode cancelar itens desta Requisição!"));
        }
        if (r.status != domain::Status_Requisicao_Compra::Aprovada)
            ctx.refuse(QStringLiteral("Somente itens de Requisições aprovadas podem ser cancelados!"));
        const OpenResult i = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Requisicao_Item FROM CO_Requisicao_Item "
                                                             "WHERE ID_Requisicao = ? AND ID_Requisicao_Item = ?"),
                                              {Value(requisicao), Value(item)});
        if (i.rows.empty())
            ctx.refuse(QStringLiteral("Item %1 da Requisição %2 não encontrado.").arg(item).arg(requisicao));
        if (inteiroOuZero(i.rows[0][0]) != domain::Status_Item_Requisicao_Compra::Ativo)
            ctx.refuse(QStringLiteral("Somente itens ativos podem ser cancelados!"));
        ctx.execute(QStringLiteral("UPDATE CO_Requisicao_Item SET ID_Status_Requisicao_Item = ? WHERE ID_Requisicao = ? AND ID_Requisicao_Item = ?"),
                    {Value(domain::Status_Item_Requisicao_Compra::Cancelado), Value(requisicao), Value(item)});
    });
    return ctx.acknowledged();
}

// ---- Who writes a requisition and its items ----

// A new requisition is the session user's, being entered; a change is its requisitioner's or
// its approver's while it is being entered or waits for approval; only one being entered is
// deleted (its items with it). The status and the approval date are the server's.
void verificarRequisicao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Resp_Requisicao")) != s.entidade)
            throw DatabaseError(QStringLiteral("A Requisição é incluída em nome do próprio usuário."));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Requisicao")) != domain::Status_Requisicao_Compra::Em_Digitacao)
            throw DatabaseError(QStringLiteral("Uma nova Requisição é incluída Em Digitação."));
        refuseServerColumns(d, {"Data_Aprovacao_Requisicao"}, QStringLiteral("da Requisição"));
        return;
    }
    const Value *id = columnValue(d.original, "ID_Requisicao");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Requisicao, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao "
                                                     "FROM CO_Requisicao WHERE ID_Requisicao = ?"),
                                      {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const qint64 status = inteiroOuZero(atual.rows[0][0]);
    const qint64 requisitante = inteiroOuZero(atual.rows[0][1]);
    const qint64 aprovador = inteiroOuZero(atual.rows[0][2]);
    if (d.action == DeltaAction::Delete) {
        if (status != domain::Status_Requisicao_Compra::Em_Digitacao)
            throw DatabaseError(QStringLiteral("A exclusão de requisições só será permitida quando a mesma não estiver finalizada!"));
        if (requisitante != s.entidade)
            throw DatabaseError(QStringLiteral("Somente o requisitante pode excluir a Requisição!"));
        return;
    }
    if (writtenColumns(d).isEmpty())
        return;
    if (status != domain::Status_Requisicao_Compra::Em_Digitacao && status != domain::Status_Requisicao_Compra::Aguardando_Aprovacao)
        throw DatabaseError(QStringLiteral("A alteração só será permitida quando a mesma não estiver finalizada ou aguardando aprovação!"));
    if (requisitante != s.entidade && aprovador != s.entidade)
        throw DatabaseError(QStringLiteral("Alteração de Requisição não permitida para o usuário atual!"));
    refuseServerColumns(d, {"ID_Status_Requisicao", "Data_Aprovacao_Requisicao", "ID_Requisicao", "ID_Empresa", "ID_Resp_Requisicao"},
                     QStringLiteral("da Requisição"));
}

// Items change only while their requisition is being entered, by its requisitioner; a new item
// is active, and its status is the server's afterwards.
void verificarItemRequisicao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return;
    const NamedValues &linha = d.action == DeltaAction::Insert ? d.values : d.original;
    const Value *requisicao = columnValue(linha, "ID_Requisicao");
    if (!requisicao || requisicao->isNull())
        throw DatabaseError(QStringLiteral("Requisição não informada."));
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Requisicao, ID_Resp_Requisicao FROM CO_Requisicao WHERE ID_Requisicao = ?"),
                                  {}, {*requisicao});
    if (r.rows.empty())
        throw DatabaseError(QStringLiteral("Requisição %1 não encontrada.").arg(requisicao->toInt()));
    if (inteiroOuZero(r.rows[0][0]) != domain::Status_Requisicao_Compra::Em_Digitacao)
        throw DatabaseError(QStringLiteral("Requisição em Status que impede alteração de Itens!"));
    if (inteiroOuZero(r.rows[0][1]) != s.entidade)
        throw DatabaseError(QStringLiteral("Somente o requisitante altera os itens da Requisição!"));
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Requisicao_Item")) != domain::Status_Item_Requisicao_Compra::Ativo)
            throw DatabaseError(QStringLiteral("Um novo item de Requisição é incluído Ativo."));
        return;
    }
    if (d.action == DeltaAction::Update)
        refuseServerColumns(d, {"ID_Status_Requisicao_Item", "ID_Requisicao"}, QStringLiteral("do item da Requisição"));
}

} // namespace

void registerCommands_Requisicao_Compra(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("CO_Requisicao"), verificarRequisicao);
    core.addRowCheck(QStringLiteral("CO_Requisicao_Item"), verificarItemRequisicao);
    core.mapProvider(QStringLiteral("dspMax_CO_Requisicao_Item"), QStringLiteral("CO_Requisicao_Item"));
    core.commands().add("SCO", "finalizar_co_requisicao", finalizarRequisicao);
    core.commands().add("SCO", "aprovar_co_requisicao", aprovarRequisicao);
    core.commands().add("SCO", "reprovar_co_requisicao", reprovarRequisicao);
    core.commands().add("SCO", "devolver_co_requisicao", devolverRequisicao);
    core.commands().add("SCO", "cancelar_co_requisicao_item", cancelarItemRequisicao);
}

} // namespace vx::server

// The funding requests' workflow: the author finalises an open request (status 1 to 2), its
// signer approves (3: signed now, each active item approved at its requested value), reproves
// (4) or returns it (1); the header's totals follow the active items. The commands carry no
// user: the session's is checked against the request. The header as the request window writes
// it through the provider: by its author, while open, never in its status, signature or totals.
// Its items likewise, and "cancelar_item_solicitacao_de_verba" cancels an approved one.

#include "server/commands/Financeiro.h"
#include "server/core/DeltaValues.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

#include <optional>
#include <utility>

namespace vx::server {

namespace {
namespace solicitacao_verba {

namespace Status = vx::domain::Status_Solicitacao_Verba;
namespace Comp = vx::domain::Comportamento;

struct Solicitacao {
    qint64 status = 0, autor = 0, assinatura = 0;
    Decimal pago;
};

Solicitacao lerSolicitacao(CommandContext &ctx, qint64 id)
{
    const Row r = ctx.companyRow(QStringLiteral("FI_Solicitacao_Verba"), {QStringLiteral("ID_Solicitacao_Verba")}, {Value(id)},
                                 {QStringLiteral("ID_Status_Solicitacao_Verba"), QStringLiteral("ID_Resp_Inclusao"), QStringLiteral("ID_Resp_Assinatura"),
                                  QStringLiteral("Valor_Total_Pago")},
                                 QStringLiteral("Solicitação de Verba %1 não encontrada nesta empresa.").arg(id));
    return {inteiroOuZero(r[0]), inteiroOuZero(r[1]), inteiroOuZero(r[2]), decimalOuZero(r[3])};
}

// The header's three totals from its active items.
void atualizarTotais(CommandContext &ctx, qint64 id)
{
    const Value ativo(vx::domain::Status_Sol_Verba_Item::Ativo);
    const OpenResult r = ctx.query(QStringLiteral("SELECT SUM(COALESCE(Valor_Solicitado, 0)), SUM(COALESCE(Valor_Aprovado, 0)), SUM(COALESCE(Valor_Pago, 0))"
                                                  " FROM FI_Solicitacao_Verba_Item WHERE ID_Solicitacao_Verba = ? AND ID_Status_Sol_Verba_Item = ?"),
                                   {Value(id), ativo});
    const auto soma = [&](std::size_t i) { return valorFinanceiro(r.rows.empty() ? Decimal() : decimalOuZero(r.rows[0][i])); };
    ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET Valor_Total_Solicitado = ?, Valor_Total_Aprovado = ?, Valor_Total_Pago = ?"
                               " WHERE ID_Solicitacao_Verba = ?"),
                {soma(0), soma(1), soma(2), Value(id)});
}

// "finaliza_solicitacao_verba": the author's open request with an active item goes to 2. A
// refusal answers "mensagem_erro", which the window shows.
QString finalizar(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao"));
    try {
        ctx.transaction([&] {
            const Solicitacao s = lerSolicitacao(ctx, id);
            if (ctx.hasSession() && s.autor != ctx.user())
                ctx.refuse(QStringLiteral("Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Finalizá-la!"));
            if (s.status != Status::Aberta
                || !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Solicitacao_Verba_Item WHERE ID_Solicitacao_Verba = ? AND ID_Status_Sol_Verba_Item = ?"),
                               {Value(id), Value(vx::domain::Status_Sol_Verba_Item::Ativo)}))
                ctx.refuse(QStringLiteral("Solicitação de Verba sem itens para finalizar!"));
            ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Status_Solicitacao_Verba = ? WHERE ID_Solicitacao_Verba = ?"),
                        {Value(Status::Finalizada), Value(id)});
            atualizarTotais(ctx, id);
        });
    } catch (const CommandRefusal &recusa) {
        return ctx.reply().add(QStringLiteral("mensagem_erro"), recusa.message());
    }
    return {};
}

// "altera_status_solicitacao_verba": the signer's decision. 3 from 2 (behaviour 154): signed
// now, each active item approved at its requested value. 4 (behaviour 154) or 1 from 2 or 3;
// an approved request already paid in part, or on a movement still open, is neither reproved
// nor returned: its payments would be left without a request. Refusals: "mensagem_rejeicao".
QString alterarStatus(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao"));
    const qint64 novo = ctx.whole(QStringLiteral("status_novo"));
    ctx.transaction([&] {
        const Solicitacao s = lerSolicitacao(ctx, id);
        if (novo != Status::Aprovada && novo != Status::Reprovada && novo != Status::Aberta)
            ctx.refuseValue(QStringLiteral("status_novo"));
        if (ctx.hasSession() && s.assinatura != ctx.user())
            ctx.refuse(QStringLiteral("Somente o Responsável pela Assinatura pode alterar o Status da Solicitação de Verba!"));
        // The server's own call (no session) is not asked for rights.
        const bool sem154 = ctx.hasSession() && !ctx.holds(Comp::Aprovar_Solicitacoes_de_Verba);
        if (novo == Status::Aprovada && sem154)
            ctx.refuse(QStringLiteral("Usuário atual não tem permissão para aprovar Solicitações de Verba!"));
        if (novo == Status::Reprovada && sem154)
            ctx.refuse(QStringLiteral("Usuário atual não tem permissão para reprovar Solicitações de Verba!"));
        if (novo == Status::Aprovada) {
            if (s.status != Status::Finalizada)
                ctx.refuse(QStringLiteral("Somente Solicitações de Verba Finalizadas podem ser Aprovadas!"));
            ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba_Item SET Valor_Aprovado = Valor_Solicitado"
                                       " WHERE ID_Solicitacao_Verba = ? AND ID_Status_Sol_Verba_Item = ?"),
                        {Value(id), Value(vx::domain::Status_Sol_Verba_Item::Ativo)});
            ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Status_Solicitacao_Verba = ?, Data_Assinatura = ? WHERE ID_Solicitacao_Verba = ?"),
                        {Value(novo), dateTimeValue(ctx.serverNow()), Value(id)});
        } else {
            if (s.status != Status::Finalizada && s.status != Status::Aprovada)
                ctx.refuse(QStringLiteral("Somente Solicitações de Verba Finalizadas ou Aprovadas podem ser Reprovadas ou Devolvidas!"));
            if (s.pago.round(2).sign() > 0
                || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item_SV X JOIN FI_Movimento M ON M.ID_Movimento = X.ID_Movimento"
                                             " WHERE X.ID_Solicitacao_Verba = ? AND M.ID_Status_Movimento = ?"),
                              {Value(id), Value(vx::domain::Status_Movimento::Nao_Finalizado)}))
                ctx.refuse(QStringLiteral("A Solicitação de Verba já possui pagamentos ou está em um Movimento não finalizado e não pode ser Reprovada ou Devolvida!"));
            ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Status_Solicitacao_Verba = ? WHERE ID_Solicitacao_Verba = ?"),
                        {Value(novo), Value(id)});
        }
        atualizarTotais(ctx, id);
    });
    return {};
}

// "atualizar_totais_solicitacao_verba": the totals of a request of the company.
QString totais(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao_verba"));
    ctx.transaction([&] {
        lerSolicitacao(ctx, id);
        atualizarTotais(ctx, id);
    });
    return {};
}

// "cancelar_item_solicitacao_de_verba" (behaviour 89, by its rights row): an active item of an
// approved request, on no line of a movement still open, is cancelled by the session's user
// with a reason of at most 100 characters; the totals follow. Refusals: "mensagem_rejeicao".
QString cancelarItem(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao_verba"));
    const qint64 item = ctx.whole(QStringLiteral("id_solicitacao_verba_item"));
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const QString motivo = ctx.text(QStringLiteral("motivo_do_cancelamento")).trimmed();
    ctx.transaction([&] {
        const Solicitacao s = lerSolicitacao(ctx, id);
        if (s.status != Status::Aprovada)
            ctx.refuse(QStringLiteral("Somente pode ser cancelado um item de uma Solicitação de Verba que esteja aprovada!"));
        const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Status_Sol_Verba_Item FROM FI_Solicitacao_Verba_Item"
                                                      " WHERE ID_Solicitacao_Verba = ? AND ID_Solicitacao_Verba_Item = ?"),
                                       {Value(id), Value(item)});
        if (r.rows.empty())
            ctx.refuse(QStringLiteral("Item %1 da Solicitação de Verba %2 não encontrado.").arg(item).arg(id));
        if (inteiroOuZero(r.rows[0][0]) != vx::domain::Status_Sol_Verba_Item::Ativo)
            ctx.refuse(QStringLiteral("Um item cancelado, não pode ser cancelado novamente!"));
        if (motivo.isEmpty())
            ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        if (motivo.size() > 100)
            ctx.refuse(QStringLiteral("O motivo do cancelamento deve ter no máximo 100 caracteres!"));
        // A line still to be posted would pay an item no longer asked for.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item_SV_Item X JOIN FI_Movimento M ON M.ID_Movimento = X.ID_Movimento"
                                      " WHERE X.ID_Solicitacao_Verba = ? AND X.ID_Solicitacao_Verba_Item = ? AND M.ID_Status_Movimento = ?"),
                       {Value(id), Value(item), Value(vx::domain::Status_Movimento::Nao_Finalizado)}))
            ctx.refuse(QStringLiteral("O item está em um Movimento não finalizado e não pode ser cancelado!"));
        ctx.execute(QStringLiteral("UPDATE FI_Solicitacao_Verba_Item SET ID_Status_Sol_Verba_Item = ?, ID_Resp_Cancelamento = ?,"
                                   " Data_do_Cancelamento = ?, Motivo_do_Cancelamento = ? WHERE ID_Solicitacao_Verba = ? AND ID_Solicitacao_Verba_Item = ?"),
                    {Value(vx::domain::Status_Sol_Verba_Item::Cancelado), Value(responsavel), dateTimeValue(ctx.serverNow()), Value(motivo),
                     Value(id), Value(item)});
        atualizarTotais(ctx, id);
    });
    return {};
}

// The status and author of a request as the provider's row checks see it (none: not found).
std::optional<std::pair<qint64, qint64>> estadoDaSolicitacao(Database &db, const Value &id)
{
    const OpenResult r =
        db.query(QStringLiteral("SELECT ID_Status_Solicitacao_Verba, ID_Resp_Inclusao FROM FI_Solicitacao_Verba WHERE ID_Solicitacao_Verba = ?"), {}, {id});
    if (r.rows.empty())
        return std::nullopt;
    return std::pair{inteiroOuZero(r.rows[0][0]), inteiroOuZero(r.rows[0][1])};
}

// The items through the provider: written by the request's author while it is open; a holder of
// behaviour 117 may change only the cost centre of an active item of a paid request (5). What
// the server keeps (approved and paid values, status, cancellation) never comes this way.
void verificarItem(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const NamedValues &chave = d.action == DeltaAction::Insert ? d.values : d.original;
    const Value *id = columnValue(chave, "ID_Solicitacao_Verba");
    if (!id)
        return; // the apply refuses a row without its key
    const auto sv = estadoDaSolicitacao(db, *id);
    if (!sv)
        throw DatabaseError(QStringLiteral("Solicitação de Verba %1 não encontrada.").arg(id->toString()));
    const qint64 status = sv->first;
    const bool autor = sv->second == s.entidade;
    const std::initializer_list<const char *> doServidor = {"Valor_Aprovado", "Valor_Pago", "ID_Status_Sol_Verba_Item", "ID_Resp_Cancelamento",
                                                           "Data_do_Cancelamento", "Motivo_do_Cancelamento"};
    if (d.action == DeltaAction::Insert) {
        if (!autor || status != Status::Aberta)
            throw DatabaseError(QStringLiteral("Inclusão não permitida!!!"));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Sol_Verba_Item")) != vx::domain::Status_Sol_Verba_Item::Ativo)
            throw DatabaseError(QStringLiteral("Um novo item de Solicitação de Verba é incluído ativo."));
        refuseServerColumns(d, {"Valor_Aprovado", "Valor_Pago", "ID_Resp_Cancelamento", "Data_do_Cancelamento", "Motivo_do_Cancelamento"},
                            QStringLiteral("do item da Solicitação de Verba"));
        return;
    }
    if (d.action == DeltaAction::Delete) {
        if (!autor || status != Status::Aberta)
            throw DatabaseError(QStringLiteral("Exclusão não permitida!!!"));
        return;
    }
    const QStringList gravadas = writtenColumns(d);
    if (gravadas.isEmpty())
        return;
    refuseServerColumns(d, doServidor, QStringLiteral("do item da Solicitação de Verba"));
    refuseServerColumns(d, {"ID_Empresa", "ID_Solicitacao_Verba", "ID_Solicitacao_Verba_Item"}, QStringLiteral("do item da Solicitação de Verba"));
    if (autor && status == Status::Aberta)
        return;
    if (status == Status::Paga && writesOnly(gravadas, {"ID_Centro_Custo"}) && sessionHoldsBehaviour(db, Comp::Alterar_Despesa_ou_Centro_Custo)) {
        const Value *item = columnValue(d.original, "ID_Solicitacao_Verba_Item");
        const OpenResult i = db.query(QStringLiteral("SELECT ID_Status_Sol_Verba_Item FROM FI_Solicitacao_Verba_Item"
                                                     " WHERE ID_Solicitacao_Verba = ? AND ID_Solicitacao_Verba_Item = ?"),
                                      {}, {*id, item ? *item : Value()});
        if (!i.rows.empty() && inteiroOuZero(i.rows[0][0]) == vx::domain::Status_Sol_Verba_Item::Ativo)
            return;
    }
    throw DatabaseError(QStringLiteral("Alteração não permitida!!!"));
}

// The header through the provider: inserted open by its author, changed and deleted only while
// open and by its author; status, signature date and totals only by the commands above.
void verificarSolicitacao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const std::initializer_list<const char *> doServidor = {"ID_Status_Solicitacao_Verba", "Data_Assinatura", "Valor_Total_Solicitado",
                                                           "Valor_Total_Aprovado", "Valor_Total_Pago"};
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Solicitacao_Verba")) != Status::Aberta)
            throw DatabaseError(QStringLiteral("Uma nova Solicitação de Verba é incluída Não Finalizada."));
        if (inteiroOuZero(columnValue(d.values, "ID_Resp_Inclusao")) != s.entidade)
            throw DatabaseError(QStringLiteral("A Solicitação de Verba é incluída em nome do próprio usuário."));
        refuseServerColumns(d, {"Data_Assinatura", "Valor_Total_Solicitado", "Valor_Total_Aprovado", "Valor_Total_Pago"},
                            QStringLiteral("da Solicitação de Verba"));
        return;
    }
    const Value *id = columnValue(d.original, "ID_Solicitacao_Verba");
    if (!id)
        return; // the apply refuses a row without its key
    const auto atual = estadoDaSolicitacao(db, *id);
    if (!atual)
        return; // the apply reports the row as not found
    if (d.action == DeltaAction::Update && writtenColumns(d).isEmpty())
        return;
    if (atual->second != s.entidade)
        throw DatabaseError(QStringLiteral("Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Altera-la !"));
    if (atual->first != Status::Aberta)
        throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Somente Solicitações de Verba não finalizadas podem ser excluídas !!!")
                                                            : QStringLiteral("Somente Solicitações de Verba Não Finalizadas podem ser Alteradas !!!"));
    if (d.action == DeltaAction::Update) {
        refuseServerColumns(d, doServidor, QStringLiteral("da Solicitação de Verba"));
        refuseServerColumns(d, {"ID_Solicitacao_Verba", "ID_Empresa", "ID_Resp_Inclusao", "Data_Inclusao"}, QStringLiteral("da Solicitação de Verba"));
    }
}

} // namespace solicitacao_verba
} // namespace

void registerCommands_Financeiro_Solicitacao_Verba(ServerCore &core)
{
    using namespace solicitacao_verba;
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("finaliza_solicitacao_verba"), finalizar);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("altera_status_solicitacao_verba"), alterarStatus);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("atualizar_totais_solicitacao_verba"), totais);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("cancelar_item_solicitacao_de_verba"), cancelarItem);
    core.addRowCheck(QStringLiteral("FI_Solicitacao_Verba"), verificarSolicitacao);
    core.addRowCheck(QStringLiteral("FI_Solicitacao_Verba_Item"), verificarItem);
}

} // namespace vx::server

// Purchase contracts: the creator finalises his contract, its approver approves, reproves or
// returns it, a holder of behaviour 17 cancels an active one; the apply's rules on the contract
// row (who writes it in which status, one active contract per supplier). The commands carry
// only the contract: who acts is the session's user, checked here.

#include "server/commands/Aprovadores.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

#include <QDate>

namespace vx::server {

namespace {

namespace SC = domain::Status_Contrato_Compra;

const QString kDo_Contrato = QStringLiteral("do Contrato");
const QString kContrato_Ativo_Existente = QStringLiteral("Já existe um Contrato Ativo para este Terceiro. Verifique!");

struct ContratoLido {
    qint64 status = 0;
    qint64 criador = 0;
    qint64 aprovador = 0;
    qint64 terceiro = 0;
    qint64 origem = 0;
};

// The contract, locked for the change that follows; refused when it is not there or is another
// company's.
ContratoLido lerContrato(CommandContext &ctx, qint64 contrato)
{
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Contrato, ID_Resp_Inclusao_Contrato, ID_Resp_Aprovacao_Contrato, "
                                                         "ID_Terceiro, ID_Origem_Compra, ID_Empresa FROM CO_Contrato WHERE ID_Contrato = ?"),
                                          {Value(contrato)});
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][5]))
        ctx.refuse(QStringLiteral("Contrato %1 não encontrado nesta empresa.").arg(contrato));
    const Row &l = r.rows[0];
    return {inteiroOuZero(l[0]), inteiroOuZero(l[1]), inteiroOuZero(l[2]), inteiroOuZero(l[3]), inteiroOuZero(l[4])};
}

// An origin other than 1 only while the supplier's entry for it has not expired.
bool origemPermitida(CommandContext &ctx, const ContratoLido &c)
{
    if (c.origem == 1)
        return true;
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Origem_Compra_Terceiro WHERE ID_Origem_Compra = ? AND ID_Terceiro = ? "
                                     "AND (Data_Expiracao IS NULL OR Data_Expiracao >= ?)"),
                      {Value(c.origem), Value(c.terceiro), dateTimeValue(QDateTime(ctx.serverNow().date(), QTime(0, 0)))});
}

void alterarStatus(CommandContext &ctx, qint64 contrato, qint64 status, bool aprovado)
{
    ctx.execute(QStringLiteral("UPDATE CO_Contrato SET ID_Status_Contrato = ?, Data_Aprovacao_Contrato = ? WHERE ID_Contrato = ?"),
                {Value(status), aprovado ? dateTimeValue(ctx.serverNow()) : Value(), Value(contrato)});
}

// "finalizar_co_contrato": the creator sends his contract, with items and an origin the
// supplier may sell under, to its approver.
QString finalizarContrato(CommandContext &ctx)
{
    const qint64 contrato = ctx.whole("id_contrato");
    ctx.transaction([&] {
        const ContratoLido c = lerContrato(ctx, contrato);
        if (ctx.hasSession() && c.criador != ctx.user())
            ctx.refuse(QStringLiteral("Somente o responsável pela inclusão pode finalizar o Contrato!"));
        if (c.status != SC::Nao_Finalizado)
            ctx.refuse(QStringLiteral("Status do Contrato não permite a sua finalização"));
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Contrato_Item WHERE ID_Contrato = ?"), {Value(contrato)}))
            ctx.refuse(QStringLiteral("Impossível Finalizar o Contrato! Não Existem Itens Cadastrados para o mesmo!"));
        if (!origemPermitida(ctx, c))
            ctx.refuse(QStringLiteral("Origem da Compra não disponível para este Fornecedor. Contatar Depto. Fiscal!"));
        alterarStatus(ctx, contrato, SC::Aguardando_Aprovacao, false);
    });
    return ctx.acknowledged();
}

// The approver's own action: the session's user is the contract's approver.
ContratoLido contratoDoAprovador(CommandContext &ctx, qint64 contrato)
{
    const ContratoLido c = lerContrato(ctx, contrato);
    if (ctx.hasSession() && (c.aprovador <= 0 || c.aprovador != ctx.user()))
        ctx.refuse(QStringLiteral("Somente o responsável pela aprovação pode aprovar, reprovar ou devolver o Contrato!"));
    return c;
}

// "aprovar_co_contrato": awaiting approval → active, dated by the server.
QString aprovarContrato(CommandContext &ctx)
{
    const qint64 contrato = ctx.whole("id_contrato");
    ctx.transaction([&] {
        if (contratoDoAprovador(ctx, contrato).status != SC::Aguardando_Aprovacao)
            ctx.refuse(QStringLiteral("Status atual do Contrato não permite sua aprovação"));
        alterarStatus(ctx, contrato, SC::Ativo, true);
    });
    return ctx.acknowledged();
}

// Reproval (→ 4) and return to the creator (→ 1): from awaiting approval, or from active while
// none of the contract's receipts has been received.
QString encerrarAprovacao(CommandContext &ctx, qint64 novoStatus)
{
    const qint64 contrato = ctx.whole("id_contrato");
    ctx.transaction([&] {
        const ContratoLido c = contratoDoAprovador(ctx, contrato);
        const bool recebido = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato = ? "
                                                        "AND Receb_Contrato_Item_Efetuado = 'S'"),
                                         {Value(contrato)});
        if (c.status != SC::Aguardando_Aprovacao && (c.status != SC::Ativo || recebido))
            ctx.refuse(QStringLiteral("Status atual do Contrato não permite esta operação"));
        alterarStatus(ctx, contrato, novoStatus, false);
    });
    return ctx.acknowledged();
}

QString reprovarContrato(CommandContext &ctx)
{
    return encerrarAprovacao(ctx, SC::Reprovado);
}

QString devolverContrato(CommandContext &ctx)
{
    return encerrarAprovacao(ctx, SC::Nao_Finalizado);
}

// "cancelar_co_contrato": an active contract, by a holder of behaviour 17 (the rights row asks
// it too; the handler asks it in the contract's company).
QString cancelarContrato(CommandContext &ctx)
{
    const qint64 contrato = ctx.whole("id_contrato");
    ctx.transaction([&] {
        const ContratoLido c = lerContrato(ctx, contrato);
        if (ctx.hasSession() && !ctx.holds(domain::Comportamento::Cancelar_Contratos_de_Compra))
            ctx.refuse(QStringLiteral("Usuário sem permissão para cancelar Contratos!"));
        if (c.status != SC::Ativo)
            ctx.refuse(QStringLiteral("Status atual do Contrato não permite seu cancelamento"));
        alterarStatus(ctx, contrato, SC::Cancelado, false);
    });
    return ctx.acknowledged();
}

// ---- Who writes a contract ----

// The value the row will hold: the one written, else the stored one.
Value valorFinal(const DeltaRow &d, const char *coluna, const Value &guardado)
{
    const Value *v = columnValue(d.values, coluna);
    return v ? *v : guardado;
}

// A contract that is not active is refused while the supplier has an active one, in any
// company.
void verificarContratoAtivo(Database &db, const Value &contrato, qint64 terceiro, qint64 status)
{
    if (status == SC::Ativo || terceiro <= 0)
        return;
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CO_Contrato WHERE ID_Terceiro = ? AND ID_Status_Contrato = ? "
                                                 "AND ID_Contrato <> ?"),
                                  {}, {Value(terceiro), Value(qint64(SC::Ativo)), contrato.isNull() ? Value(qint64(0)) : contrato});
    if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
        throw DatabaseError(kContrato_Ativo_Existente);
}

// A new contract is the session user's, not finalised; one not finalised changes freely but for
// its status; an active one only in its payment condition, going back to awaiting approval;
// nothing else changes, and a contract with items is not deleted.
void verificarContrato(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Resp_Inclusao_Contrato")) != s.entidade)
            throw DatabaseError(QStringLiteral("O Contrato é incluído em nome do próprio usuário."));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Contrato")) != SC::Nao_Finalizado)
            throw DatabaseError(QStringLiteral("Um novo Contrato é incluído Não Finalizado."));
        refuseServerColumns(d, {"Data_Aprovacao_Contrato"}, kDo_Contrato);
        verificarContratoAtivo(db, Value(), inteiroOuZero(columnValue(d.values, "ID_Terceiro")), SC::Nao_Finalizado);
        return;
    }
    const Value *id = columnValue(d.original, "ID_Contrato");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Contrato, ID_Terceiro FROM CO_Contrato WHERE ID_Contrato = ?"), {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const qint64 status = inteiroOuZero(atual.rows[0][0]);
    if (d.action == DeltaAction::Delete) {
        const OpenResult itens = db.query(QStringLiteral("SELECT COUNT(*) FROM CO_Contrato_Item WHERE ID_Contrato = ?"), {}, {*id});
        if (!itens.rows.empty() && itens.rows[0][0].toInt() > 0)
            throw DatabaseError(QStringLiteral("Impossível Excluir o Contrato! Existem itens cadastrados para o mesmo!"));
        return;
    }
    const QStringList gravadas = writtenColumns(d);
    if (gravadas.isEmpty())
        return;
    refuseServerColumns(d, {"ID_Contrato", "ID_Empresa", "ID_Resp_Inclusao_Contrato", "Data_Inclusao_Contrato", "Data_Aprovacao_Contrato"},
                             kDo_Contrato);
    const qint64 novoStatus = inteiroOuZero(valorFinal(d, "ID_Status_Contrato", atual.rows[0][0]));
    if (status == SC::Nao_Finalizado) {
        if (novoStatus != status)
            throw DatabaseError(QStringLiteral("O Status do Contrato é alterado somente pelo servidor."));
    } else if (status == SC::Ativo) {
        for (const QString &c : gravadas)
            if (c.compare(QLatin1String("ID_Condicao_Pagamento"), Qt::CaseInsensitive) != 0
                && c.compare(QLatin1String("ID_Status_Contrato"), Qt::CaseInsensitive) != 0)
                throw DatabaseError(QStringLiteral("Contrato Ativo: somente a Condição de Pagamento pode ser alterada!"));
        if (novoStatus != SC::Aguardando_Aprovacao)
            throw DatabaseError(QStringLiteral("A alteração de um Contrato Ativo exige nova aprovação."));
    } else {
        throw DatabaseError(QStringLiteral("Impossível Realizar esta Operação! Contrato em Status que Impossibilita Alteração!"));
    }
    verificarContratoAtivo(db, *id, inteiroOuZero(valorFinal(d, "ID_Terceiro", atual.rows[0][1])), novoStatus);
}

// CO_Contrato's status column was declared before its register: a status a contract holds is
// kept as a declared reference would keep it.
void verificarExclusaoStatus(Database &db, const DeltaRow &d)
{
    const Value *status = columnValue(d.original, "ID_Status_Contrato");
    if (!status || status->isNull())
        return;
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CO_Contrato WHERE ID_Status_Contrato = ?"), {}, {*status});
    if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
        throw DatabaseError(QStringLiteral("O código %1 está sendo utilizado em Contratos de Compra e não pode ser excluído.").arg(status->toInt()));
}

} // namespace

void registerCommands_CO_Contrato(ServerCore &core)
{
    core.addDeleteRule(QStringLiteral("CO_Status_Contrato"), verificarExclusaoStatus);
    core.addRowCheck(QStringLiteral("CO_Contrato"), verificarContrato);
    // The approver: the creator's superior proposed, or one of the approver search.
    core.addRowCheck(QStringLiteral("CO_Contrato"), verificarAprovadores({{QStringLiteral("ID_Resp_Aprovacao_Contrato"), 3, QString(), true}}));
    core.commands().add("SCO", "finalizar_co_contrato", finalizarContrato);
    core.commands().add("SCO", "aprovar_co_contrato", aprovarContrato);
    core.commands().add("SCO", "reprovar_co_contrato", reprovarContrato);
    core.commands().add("SCO", "devolver_co_contrato", devolverContrato);
    core.commands().add("SCO", "cancelar_co_contrato", cancelarContrato);
}

} // namespace vx::server

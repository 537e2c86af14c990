// Purchase contracts: the creator finalises his contract, its approver approves, reproves or
// returns it, a holder of behaviour 17 cancels an active one; a changed item of an active one
// sends it back to not finalised, and an item's history is its earlier versions; the apply's
// rules on the contract row (who writes it in which status, one active contract per supplier)
// and on its items. The commands carry only the contract: who acts is the session's user,
// checked here.

#include "server/commands/Aprovadores.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"
#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"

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

// "atualizar_responsavel_modificacao_contrato": an item of the contract is being entered or
// changed; the contract records who (the session's user) and when.
QString atualizarResponsavelModificacao(CommandContext &ctx)
{
    const qint64 contrato = ctx.whole("id_contrato");
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_modificacao_contrato"));
    ctx.transaction([&] {
        lerContrato(ctx, contrato);
        ctx.execute(QStringLiteral("UPDATE CO_Contrato SET ID_Resp_Modificacao_Contrato = ?, Data_Modificacao_Contrato = ? WHERE ID_Contrato = ?"),
                    {Value(responsavel), dateTimeValue(ctx.serverNow()), Value(contrato)});
    });
    return ctx.acknowledged();
}

// "alterar_contrato_para_nao_finalizado": an item of an active contract was added or changed; the
// contract goes back to not finalised, to be finalised and approved again.
QString alterarParaNaoFinalizado(CommandContext &ctx)
{
    const qint64 contrato = ctx.whole("id_contrato");
    ctx.transaction([&] {
        if (lerContrato(ctx, contrato).status != SC::Ativo)
            ctx.refuse(QStringLiteral("Status atual do Contrato não permite esta operação"));
        alterarStatus(ctx, contrato, SC::Nao_Finalizado, false);
    });
    return ctx.acknowledged();
}

// A decimal column as the workstation writes it ("12,5").
QString ctDecimal(const Value &v)
{
    return xmlNumber((v.isNull() ? Decimal() : Decimal::tryParse(v.toString().trimmed()).value_or(Decimal())).normalized());
}

// "retornar_historico_contrato_item": the earlier versions of the item, oldest first, each with
// who changed it and when, its price and rates; the empty reply for an unknown item.
QString retornarHistoricoItem(CommandContext &ctx)
{
    const qint64 contrato = ctx.whole("id_contrato");
    const qint64 item = ctx.whole("id_contrato_item");
    const std::vector<Value> chave = {Value(contrato), Value(item)};
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Contrato_Item WHERE ID_Contrato = ? AND ID_Contrato_Item = ?"), chave))
        return {};
    ctx.requireReadableRow(QStringLiteral("CO_Contrato_Item"), {QStringLiteral("ID_Contrato"), QStringLiteral("ID_Contrato_Item")}, chave);
    const OpenResult r = ctx.query(QStringLiteral("SELECT E.Descricao_Entidade, S.Data_Modif_Contrato_Item, S.Preco_Unitario_Contrato_Item, "
                                                  "S.Aliquota_ICMS_Contrato_Item, S.Aliquota_IPI_Contrato_Item FROM SnapShot_CO_Contrato_Item S "
                                                  "LEFT JOIN CA_Entidade E ON E.ID_Entidade = S.ID_Resp_Modif_Contrato_Item "
                                                  "WHERE S.ID_Contrato = ? AND S.ID_Contrato_Item = ? ORDER BY S.ID_SnapShot_CO_Contrato_Item"),
                                   chave);
    Reply reply = ctx.reply();
    for (const Row &l : r.rows) {
        const QString quando = l[1].toString().trimmed();
        const QDate dia = QDate::fromString(quando.left(10), QStringLiteral("yyyy-MM-dd"));
        reply.open(QStringLiteral("historico_contrato_item"))
            .add(QStringLiteral("descricao_entidade"), l[0].toString().trimmed())
            .add(QStringLiteral("data_modif_contrato_item"), dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : quando)
            .add(QStringLiteral("preco_unitario_contrato_item"), ctDecimal(l[2]))
            .add(QStringLiteral("aliquota_icms_contrato_item"), ctDecimal(l[3]))
            .add(QStringLiteral("aliquota_ipi_contrato_item"), ctDecimal(l[4]))
            .close();
    }
    return reply;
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
    refuseServerColumns(d, {"ID_Contrato", "ID_Empresa", "ID_Resp_Inclusao_Contrato", "Data_Inclusao_Contrato", "Data_Aprovacao_Contrato",
                            "ID_Resp_Modificacao_Contrato", "Data_Modificacao_Contrato"},
                             kDo_Contrato);
    const qint64 novoStatus = inteiroOuZero(valorFinal(d, "ID_Status_Contrato", atual.rows[0][0]));
    if (status == SC::Nao_Finalizado) {
        if (novoStatus != status)
            throw DatabaseError(QStringLiteral("O Status do Contrato é alterado somente pelo servidor."));
    } else if (status == SC::Ativo) {
        if (!writesOnly(gravadas, {"ID_Condicao_Pagamento", "ID_Status_Contrato"}))
            throw DatabaseError(QStringLiteral("Contrato Ativo: somente a Condição de Pagamento pode ser alterada!"));
        if (novoStatus != SC::Aguardando_Aprovacao)
            throw DatabaseError(QStringLiteral("A alteração de um Contrato Ativo exige nova aprovação."));
    } else {
        throw DatabaseError(QStringLiteral("Impossível Realizar esta Operação! Contrato em Status que Impossibilita Alteração!"));
    }
    verificarContratoAtivo(db, *id, inteiroOuZero(valorFinal(d, "ID_Terceiro", atual.rows[0][1])), novoStatus);
}

// ---- Who writes a contract's items ----

// Items change while their contract is not finalised or active and are deleted only while it is
// not finalised; behaviour 117 corrects the cost centre and the expense in any status; an item a
// finalised goods receipt took changes only its price (and its ICMS rate on origin 6); an item
// without a product names its expense.
void verificarItemContrato(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return;
    const NamedValues &linha = d.action == DeltaAction::Insert ? d.values : d.original;
    const Value *contrato = columnValue(linha, "ID_Contrato");
    if (!contrato || contrato->isNull())
        throw DatabaseError(QStringLiteral("Contrato não informado."));
    const OpenResult c = db.query(QStringLiteral("SELECT ID_Status_Contrato, ID_Origem_Compra FROM CO_Contrato WHERE ID_Contrato = ?"), {}, {*contrato});
    if (c.rows.empty())
        throw DatabaseError(QStringLiteral("Contrato %1 não encontrado.").arg(contrato->toInt()));
    const qint64 status = inteiroOuZero(c.rows[0][0]);
    if (d.action == DeltaAction::Delete) {
        if (status != SC::Nao_Finalizado)
            throw DatabaseError(QStringLiteral("Contrato está em status que impossibilita a exclusão de itens!"));
        return;
    }
    const QStringList gravadas = writtenColumns(d);
    if (gravadas.isEmpty())
        return;
    Value produto, despesa;
    const Value *item = columnValue(d.original, "ID_Contrato_Item");
    if (d.action == DeltaAction::Update) {
        refuseServerColumns(d, {"ID_Contrato", "ID_Contrato_Item", "ID_Empresa"}, QStringLiteral("do item do Contrato"));
        if (!item)
            return; // the apply refuses a row without its key
        const OpenResult atual = db.query(QStringLiteral("SELECT ID_Produto, ID_Despesa FROM CO_Contrato_Item WHERE ID_Contrato = ? AND ID_Contrato_Item = ?"),
                                          {}, {*contrato, *item});
        if (atual.rows.empty())
            return; // the apply reports the row as not found
        produto = atual.rows[0][0];
        despesa = atual.rows[0][1];
    }
    produto = valorFinal(d, "ID_Produto", produto);
    despesa = valorFinal(d, "ID_Despesa", despesa);
    if (inteiroOuZero(produto) <= 0 && inteiroOuZero(despesa) <= 0)
        throw DatabaseError(QStringLiteral("Obrigatório preencher o Produto ou a Despesa"));
    if (d.action == DeltaAction::Update && writesOnly(gravadas, {"ID_Centro_Custo", "ID_Despesa"})
        && sessionHoldsBehaviour(db, domain::Comportamento::Alterar_Despesa_ou_Centro_Custo))
        return;
    if (status != SC::Nao_Finalizado && status != SC::Ativo)
        throw DatabaseError(QStringLiteral("Contrato está em Status que Impossibilita a Alteração de Itens!"));
    if (d.action != DeltaAction::Update)
        return;
    const OpenResult recebido = db.query(
        QStringLiteral("SELECT COUNT(*) FROM CO_Contrato_Item_Recebimento C, CO_Recebimento_Item RI, CO_Recebimento R "
                       "WHERE C.ID_Contrato = ? AND C.ID_Contrato_Item = ? AND RI.ID_Contrato_Item_Receb = C.ID_Contrato_Item_Recebimento "
                       "AND R.ID_Recebimento = RI.ID_Recebimento AND R.ID_Status_Recebimento = 2"),
        {}, {*contrato, *item});
    if (recebido.rows.empty() || recebido.rows[0][0].toInt() == 0)
        return;
    const bool origem6 = inteiroOuZero(c.rows[0][1]) == 6;
    const bool permitido = origem6 ? writesOnly(gravadas, {"Preco_Unitario_Contrato_Item", "Aliquota_ICMS_Contrato_Item",
                                                           "Data_Modif_Contrato_Item", "ID_Resp_Modif_Contrato_Item"})
                                   : writesOnly(gravadas, {"Preco_Unitario_Contrato_Item", "Data_Modif_Contrato_Item", "ID_Resp_Modif_Contrato_Item"});
    if (!permitido)
        throw DatabaseError(QStringLiteral("Item já recebido: somente o Preço Unitário pode ser alterado!"));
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

// ---- Receipts of contract items ----

namespace SR = domain::Status_Recebimento_Contrato;

const QString kDo_Recebimento_Contrato = QStringLiteral("do Recebimento do Item do Contrato");

// The receipt of the command's contract and item, locked, in the session's company; only its
// named approver decides on it (the command names no user: the session's is the one who acts).
struct RecebimentoLido {
    qint64 status = 0;
    bool recebido = false;
};

RecebimentoLido recebimentoDoAprovador(CommandContext &ctx)
{
    const qint64 contrato = ctx.whole("id_contrato");
    const qint64 item = ctx.whole("id_contrato_item");
    const qint64 recebimento = ctx.whole("id_contrato_item_recebimento");
    const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_Contrato_Item_Receb, Receb_Contrato_Item_Efetuado, "
                                                         "ID_RespAprov_Contrato_ItemRec, ID_Empresa FROM CO_Contrato_Item_Recebimento "
                                                         "WHERE ID_Contrato_Item_Recebimento = ? AND ID_Contrato = ? AND ID_Contrato_Item = ?"),
                                          {Value(recebimento), Value(contrato), Value(item)});
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][3]))
        ctx.refuse(QStringLiteral("Recebimento %1 do Item do Contrato não encontrado nesta empresa.").arg(recebimento));
    const Row &l = r.rows[0];
    const qint64 aprovador = inteiroOuZero(l[2]);
    if (ctx.hasSession() && (aprovador <= 0 || aprovador != ctx.user()))
        ctx.refuse(QStringLiteral("Somente o responsável pela aprovação pode aprovar ou reprovar o Recebimento do Item do Contrato!"));
    return {inteiroOuZero(l[0]), l[1].toString().trimmed() == QLatin1String("S")};
}

void alterarStatusRecebimento(CommandContext &ctx, qint64 status, bool aprovado)
{
    const QString sql = aprovado ? QStringLiteral("UPDATE CO_Contrato_Item_Recebimento SET ID_Status_Contrato_Item_Receb = ?, "
                                                  "Data_Aprov_Contrato_ItemRec = ? WHERE ID_Contrato_Item_Recebimento = ?")
                                 : QStringLiteral("UPDATE CO_Contrato_Item_Recebimento SET ID_Status_Contrato_Item_Receb = ? "
                                                  "WHERE ID_Contrato_Item_Recebimento = ?");
    std::vector<Value> valores = {Value(status)};
    if (aprovado)
        valores.push_back(dateTimeValue(ctx.serverNow()));
    valores.push_back(Value(ctx.whole("id_contrato_item_recebimento")));
    ctx.execute(sql, valores);
}

// "aprovar_co_contrato_item_recebimento": awaiting approval → approved, dated by the server.
QString aprovarRecebimento(CommandContext &ctx)
{
    ctx.transaction([&] {
        if (recebimentoDoAprovador(ctx).status != SR::Aguardando_Aprovacao)
            ctx.refuse(QStringLiteral("Status atual do Recebimento não permite sua aprovação"));
        alterarStatusRecebimento(ctx, SR::Aprovado, true);
    });
    return ctx.acknowledged();
}

// "reprovar_co_contrato_item_recebimento": from awaiting approval, or from approved while not
// received, → reproved.
QString reprovarRecebimento(CommandContext &ctx)
{
    ctx.transaction([&] {
        const RecebimentoLido r = recebimentoDoAprovador(ctx);
        if (r.status != SR::Aguardando_Aprovacao && (r.status != SR::Aprovado || r.recebido))
            ctx.refuse(QStringLiteral("Status atual do Recebimento não permite sua reprovação"));
        alterarStatusRecebimento(ctx, SR::Reprovado, false);
    });
    return ctx.acknowledged();
}

// A new receipt is scheduled by the session's user, awaiting approval and not received, under
// an active contract; it changes only while awaiting approval, never in status, received mark
// or approval date (the commands and the goods receipt write those), and is deleted only while
// not received.
void verificarRecebimentoContrato(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return;
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Resp_Incl_Contrato_ItemRec")) != s.entidade)
            throw DatabaseError(QStringLiteral("O Recebimento do Item do Contrato é incluído em nome do próprio usuário."));
        const Value *recebido = columnValue(d.values, "Receb_Contrato_Item_Efetuado");
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Contrato_Item_Receb")) != SR::Aguardando_Aprovacao
            || !recebido || recebido->toString().trimmed() != QLatin1String("N"))
            throw DatabaseError(QStringLiteral("Um novo Recebimento do Item do Contrato é incluído Aguardando Aprovação e não recebido."));
        refuseServerColumns(d, {"Data_Aprov_Contrato_ItemRec"}, kDo_Recebimento_Contrato);
        const Value *contrato = columnValue(d.values, "ID_Contrato");
        const OpenResult c = db.query(QStringLiteral("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = ?"), {},
                                      {contrato ? *contrato : Value()});
        if (c.rows.empty() || inteiroOuZero(c.rows[0][0]) != SC::Ativo)
            throw DatabaseError(QStringLiteral("Somente Contratos Ativos recebem itens!"));
        return;
    }
    const Value *id = columnValue(d.original, "ID_Contrato_Item_Recebimento");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Contrato_Item_Receb, Receb_Contrato_Item_Efetuado "
                                                     "FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = ?"),
                                      {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    if (d.action == DeltaAction::Delete) {
        if (atual.rows[0][1].toString().trimmed() == QLatin1String("S"))
            throw DatabaseError(QStringLiteral("Exclusão do item não permitida, o mesmo já foi recebido"));
        return;
    }
    if (writtenColumns(d).isEmpty())
        return;
    refuseServerColumns(d, {"ID_Contrato_Item_Recebimento", "ID_Empresa", "ID_Contrato", "ID_Status_Contrato_Item_Receb",
                            "Receb_Contrato_Item_Efetuado", "Data_Aprov_Contrato_ItemRec", "ID_Resp_Incl_Contrato_ItemRec",
                            "Data_Incl_Contrato_ItemRec"},
                        kDo_Recebimento_Contrato);
    if (inteiroOuZero(atual.rows[0][0]) != SR::Aguardando_Aprovacao)
        throw DatabaseError(QStringLiteral("Impossível realizar esta operação! Status impossibilita alteração!"));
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
    core.addRowCheck(QStringLiteral("CO_Contrato_Item"), verificarItemContrato);
    core.commands().add("SCO", "atualizar_responsavel_modificacao_contrato", atualizarResponsavelModificacao);
    core.commands().add("SCO", "alterar_contrato_para_nao_finalizado", alterarParaNaoFinalizado);
    core.commands().add("SCO", "retornar_historico_contrato_item", retornarHistoricoItem);
    core.addRowCheck(QStringLiteral("CO_Contrato_Item_Recebimento"), verificarRecebimentoContrato);
    // The approver: the scheduler's superior proposed, or one of the approver search.
    core.addRowCheck(QStringLiteral("CO_Contrato_Item_Recebimento"),
                     verificarAprovadores({{QStringLiteral("ID_RespAprov_Contrato_ItemRec"), 3, QString(), true}}));
    core.commands().add("SCO", "aprovar_co_contrato_item_recebimento", aprovarRecebimento);
    core.commands().add("SCO", "reprovar_co_contrato_item_recebimento", reprovarRecebimento);
}

} // namespace vx::server

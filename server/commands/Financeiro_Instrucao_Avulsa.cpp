// The loose-instruction batches: titles already remitted to a bank account, each with one loose
// instruction for the bank. "atribuir_instrucao_avulsa_bordero" adds a title with its instruction
// to a batch awaiting sending, "remeter_fi_bordero_instrucao_avulsa" marks the batch sent (a loose
// instruction moves no value: no movement), "cancelar_fi_bordero_instrucao_avulsa" cancels a sent
// batch, "excluir_fi_bordero_instrucao_avulsa" deletes a title of a batch not sent, or the batch.
// The header as the batch window writes it: the row check below.

#include "server/commands/Financeiro.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

namespace vx::server {

namespace {
namespace instrucao_avulsa {

namespace Status = vx::domain::Status_Bordero_Instr_Avulsa;

struct Lote {
    qint64 empresa = 0, conta = 0, status = 0, especie = 0;
};

// The batch, locked, of the session's company.
Lote lerLote(CommandContext &ctx, qint64 id)
{
    const Row r = ctx.companyRow(QStringLiteral("FI_Bordero_Instrucao_Avulsa"), {QStringLiteral("ID_Bordero_Instrucao_Avulsa")}, {Value(id)},
                                 {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Conta"), QStringLiteral("ID_Status_Bordero_Instr_Avulsa"),
                                  QStringLiteral("ID_Especie_Titulo")},
                                 QStringLiteral("Borderô de Instrução Avulsa %1 não encontrado nesta empresa.").arg(id));
    return {inteiroOuZero(r[0]), inteiroOuZero(r[1]), inteiroOuZero(r[2]), inteiroOuZero(r[3])};
}

// Why the title may not take a loose instruction in the batch; empty when it may. The same
// rules as the title picker lists by: an open title of the batch's species and of a company of
// its group, sitting on the batch's account after a remittance, with no interest or fine and a
// bank number, not yet in this batch.
QString motivoDaRecusa(CommandContext &ctx, const Lote &lote, qint64 id, qint64 titulo)
{
    const OpenResult r = ctx.query(
        "SELECT T.ID_Status_Titulo, T.ID_Especie_Titulo, T.ID_Empresa_Conta, T.ID_Conta, T.ID_Troca, T.Nao_Transferir_para_Banco,"
        " T.Juros_Valor, T.Multa_Valor, T.Numero_Bancario, T.ID_Empresa, E.ID_Empresa_Grupo, G.ID_Empresa_Grupo,"
        " (SELECT COUNT(*) FROM FI_Bordero_Item I JOIN FI_Bordero B ON B.ID_Bordero = I.ID_Bordero"
        "   WHERE I.ID_Titulo = T.ID_Titulo AND B.ID_Status_Bordero = 2),"
        " (SELECT COUNT(*) FROM FI_Bordero_Instrucao_Avulsa_Item A WHERE A.ID_Bordero_Instrucao_Avulsa = ? AND A.ID_Titulo = T.ID_Titulo)"
        " FROM FI_Titulo T LEFT JOIN PG_Empresa E ON E.ID_Empresa = T.ID_Empresa LEFT JOIN PG_Empresa G ON G.ID_Empresa = ?"
        " WHERE T.ID_Titulo = ?",
        {Value(id), Value(lote.empresa), Value(titulo)});
    if (r.rows.empty())
        ctx.refuse(QStringLiteral("Título %1 não encontrado.").arg(titulo));
    const Row &t = r.rows[0];
    if (inteiroOuZero(t[0]) != 1)
        return QStringLiteral("não está em aberto.");
    if (inteiroOuZero(t[1]) != lote.especie)
        return QStringLiteral("não é da espécie do borderô.");
    if (inteiroOuZero(t[9]) != lote.empresa && (t[10].isNull() || inteiroOuZero(t[10]) != inteiroOuZero(t[11])))
        return QStringLiteral("não é de uma empresa do grupo.");
    if (inteiroOuZero(t[2]) != lote.empresa || inteiroOuZero(t[3]) != lote.conta)
        return QStringLiteral("não está na conta do borderô.");
    if (!t[4].isNull())
        return QStringLiteral("está em uma troca.");
    if (t[5].toString().trimmed() == QLatin1String("S"))
        return QStringLiteral("não deve ser transferido para o banco.");
    if (inteiroOuZero(t[12]) == 0)
        return QStringLiteral("não foi remetido em um borderô.");
    if (!decimalOuZero(t[6]).isZero() || !decimalOuZero(t[7]).isZero())
        return QStringLiteral("tem juros ou multa.");
    if (t[8].toString().trimmed().isEmpty())
        return QStringLiteral("não tem número bancário.");
    if (inteiroOuZero(t[13]) > 0)
        return QStringLiteral("já está neste borderô.");
    return {};
}

// "atribuir_instrucao_avulsa_bordero": the title enters the batch (awaiting sending, of the
// session's company) as the item after its last, with one of the loose instructions (27 to 34)
// the bank of the batch's account has a code for, and the title's company.
QString atribuir(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_bordero_instrucao_avulsa"));
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 titulo = ctx.whole(QStringLiteral("id_titulo"));
    const qint64 instrucao = ctx.whole(QStringLiteral("id_instrucao_bancaria"));
    ctx.transaction([&] {
        const Lote lote = lerLote(ctx, id);
        if (lote.empresa != empresa || lote.status != Status::Aguardando_Envio)
            ctx.refuse(QStringLiteral("Borderô em status que impede a inclusão de novos títulos!"));
        if (instrucao < vx::domain::Instrucao_Avulsa::Primeira || instrucao > vx::domain::Instrucao_Avulsa::Ultima
            || !ctx.exists("SELECT COUNT(*) FROM FI_Instrucao_Bancaria I JOIN FI_Banco_Instrucao_Bancaria B ON B.ID_Instrucao_Bancaria = I.ID_Instrucao_Bancaria"
                           " JOIN FI_Conta C ON C.Numero_Registro_Banco = B.Numero_Registro_Banco"
                           " WHERE I.ID_Instrucao_Bancaria = ? AND I.ID_Tipo_Instrucao_Bancaria = 1 AND C.ID_Empresa = ? AND C.ID_Conta = ?",
                           {Value(instrucao), Value(lote.empresa), Value(lote.conta)}))
            ctx.refuse(QStringLiteral("Instrução %1 não é uma instrução avulsa do banco da conta do borderô.").arg(instrucao));
        const QString motivo = motivoDaRecusa(ctx, lote, id, titulo);
        if (!motivo.isEmpty()) {
            const OpenResult n = ctx.query("SELECT FI_Numero_Titulo, FI_Parcela_Titulo FROM FI_Titulo WHERE ID_Titulo = ?", {Value(titulo)});
            ctx.refuse(QStringLiteral("Título %1 %2").arg(numeroDoTitulo(n.rows[0][0], n.rows[0][1]), motivo));
        }
        const qint64 item = inteiroOuZero(ctx.scalar("SELECT MAX(ID_Bordero_Instrucao_Avulsa_Item) FROM FI_Bordero_Instrucao_Avulsa_Item"
                                                     " WHERE ID_Bordero_Instrucao_Avulsa = ?",
                                                     {Value(id)}))
                            + 1;
        ctx.execute("INSERT INTO FI_Bordero_Instrucao_Avulsa_Item (ID_Bordero_Instrucao_Avulsa, ID_Bordero_Instrucao_Avulsa_Item, ID_Empresa,"
                    " ID_Titulo, ID_Instrucao_Bancaria) SELECT ?, ?, ID_Empresa, ID_Titulo, ? FROM FI_Titulo WHERE ID_Titulo = ?",
                    {Value(id), Value(item), Value(instrucao), Value(titulo)});
    });
    return ctx.acknowledged();
}

// "remeter_fi_bordero_instrucao_avulsa": a batch awaiting sending with titles is sent now by the
// session's user.
QString remeter(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_bordero_instrucao_avulsa"));
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_envio"));
    ctx.transaction([&] {
        if (lerLote(ctx, id).status != Status::Aguardando_Envio)
            ctx.refuse(QStringLiteral("Não é permitida a emissão de Borderôs que não estejam aguardando envio!"));
        if (!ctx.exists("SELECT COUNT(*) FROM FI_Bordero_Instrucao_Avulsa_Item WHERE ID_Bordero_Instrucao_Avulsa = ?", {Value(id)}))
            ctx.refuse(QStringLiteral("Borderô de Instrução Avulsa %1 não tem títulos.").arg(id));
        ctx.execute("UPDATE FI_Bordero_Instrucao_Avulsa SET ID_Status_Bordero_Instr_Avulsa = ?, Data_Envio = ?, ID_Resp_Envio = ?"
                    " WHERE ID_Bordero_Instrucao_Avulsa = ?",
                    {Value(Status::Remetido), dateTimeValue(ctx.serverNow()), Value(responsavel), Value(id)});
    });
    return ctx.acknowledged();
}

// "cancelar_fi_bordero_instrucao_avulsa": a sent batch whose titles all still sit on its account,
// by a holder of behaviour 90, with a reason.
QString cancelar(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_bordero_instrucao_avulsa"));
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_cancelamento"));
    const QString motivo = ctx.text(QStringLiteral("motivo_cancelamento")).trimmed();
    ctx.transaction([&] {
        const Lote lote = lerLote(ctx, id);
        if (lote.status != Status::Remetido)
            ctx.refuse(QStringLiteral("Borderô em status que impede seu cancelamento!"));
        if (!ctx.holds(vx::domain::Comportamento::Cancelar_Bordero))
            ctx.refuse(QStringLiteral("Usuário não tem permissão para o cancelamento de Borderô"));
        if (ctx.exists("SELECT COUNT(*) FROM FI_Bordero_Instrucao_Avulsa_Item I JOIN FI_Titulo T ON T.ID_Titulo = I.ID_Titulo"
                       " WHERE I.ID_Bordero_Instrucao_Avulsa = ? AND (T.ID_Empresa_Conta IS NULL OR T.ID_Conta IS NULL"
                       " OR T.ID_Empresa_Conta <> ? OR T.ID_Conta <> ?)",
                       {Value(id), Value(lote.empresa), Value(lote.conta)}))
            ctx.refuse(QStringLiteral("Existe um ou mais títulos pertencentes a este Borderô que não estão mais em poder do Banco!"));
        if (motivo.isEmpty())
            ctx.refuse(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        if (motivo.size() > 100)
            ctx.refuse(QStringLiteral("O motivo do cancelamento deve ter no máximo 100 caracteres!"));
        ctx.execute("UPDATE FI_Bordero_Instrucao_Avulsa SET ID_Status_Bordero_Instr_Avulsa = ?, Data_Cancelamento = ?, ID_Resp_Cancelamento = ?,"
                    " Motivo_Cancelamento = ? WHERE ID_Bordero_Instrucao_Avulsa = ?",
                    {Value(Status::Cancelado), dateTimeValue(ctx.serverNow()), Value(responsavel), Value(motivo), Value(id)});
    });
    return ctx.acknowledged();
}

// "excluir_fi_bordero_instrucao_avulsa": of a batch awaiting sending, the item
// "id_bordero_instrucao_avulsa_item" names, or the batch with all its items.
QString excluir(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_bordero_instrucao_avulsa"));
    const std::optional<qint64> item = ctx.optionalWhole(QStringLiteral("id_bordero_instrucao_avulsa_item"));
    ctx.transaction([&] {
        if (lerLote(ctx, id).status != Status::Aguardando_Envio)
            ctx.refuse(QStringLiteral("Borderô de Instrução Avulsa em Status que Impede sua Exclusão!"));
        if (!item) {
            ctx.deleteRows(QStringLiteral("FI_Bordero_Instrucao_Avulsa"), {QStringLiteral("ID_Bordero_Instrucao_Avulsa")}, {Value(id)});
            return;
        }
        if (ctx.deleteRows(QStringLiteral("FI_Bordero_Instrucao_Avulsa_Item"),
                           {QStringLiteral("ID_Bordero_Instrucao_Avulsa"), QStringLiteral("ID_Bordero_Instrucao_Avulsa_Item")}, {Value(id), Value(*item)})
            == 0)
            ctx.refuse(QStringLiteral("Item %1 não encontrado no Borderô de Instrução Avulsa %2.").arg(*item).arg(id));
    });
    return ctx.acknowledged();
}

// The header through the provider: a new batch awaits sending, stamped with the session's company
// and user; a batch awaiting sending changes anything but its status and the columns the commands
// write; deletion goes through "excluir_fi_bordero_instrucao_avulsa".
void verificarLote(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const std::initializer_list<const char *> doServidor = {"Data_Envio", "ID_Resp_Envio", "ID_Movimento_Gerado", "ID_Resp_Cancelamento",
                                                           "Motivo_Cancelamento", "Data_Cancelamento", "ID_Movimento_Cancelamento"};
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Bordero_Instr_Avulsa")) != Status::Aguardando_Envio)
            throw DatabaseError(QStringLiteral("Um novo Borderô de Instrução Avulsa é incluído aguardando envio."));
        if (inteiroOuZero(columnValue(d.values, "ID_Empresa")) != s.empresa || inteiroOuZero(columnValue(d.values, "ID_Resp_Inclusao")) != s.entidade)
            throw DatabaseError(QStringLiteral("O Borderô de Instrução Avulsa é incluído na empresa e em nome do próprio usuário."));
        refuseServerColumns(d, doServidor, QStringLiteral("do Borderô de Instrução Avulsa"));
        return;
    }
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("O Borderô de Instrução Avulsa é excluído pelo comando de exclusão do Borderô."));
    const Value *id = columnValue(d.original, "ID_Bordero_Instrucao_Avulsa");
    if (!id)
        return; // the apply refuses a row without its key
    if (writtenColumns(d).isEmpty())
        return;
    const OpenResult atual =
        db.query(QStringLiteral("SELECT ID_Status_Bordero_Instr_Avulsa FROM FI_Bordero_Instrucao_Avulsa WHERE ID_Bordero_Instrucao_Avulsa = ?"), {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    if (inteiroOuZero(atual.rows[0][0]) != Status::Aguardando_Envio)
        throw DatabaseError(QStringLiteral("Somente Borderôs de Instrução Avulsa aguardando envio podem ser alterados."));
    refuseServerColumns(d, doServidor, QStringLiteral("do Borderô de Instrução Avulsa"));
    refuseServerColumns(d, {"ID_Bordero_Instrucao_Avulsa", "ID_Empresa", "ID_Status_Bordero_Instr_Avulsa", "ID_Resp_Inclusao", "Data_Inclusao"},
                        QStringLiteral("do Borderô de Instrução Avulsa"));
}

} // namespace instrucao_avulsa
} // namespace

void registerCommands_Financeiro_Instrucao_Avulsa(ServerCore &core)
{
    using namespace instrucao_avulsa;
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("atribuir_instrucao_avulsa_bordero"), atribuir);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("remeter_fi_bordero_instrucao_avulsa"), remeter);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("cancelar_fi_bordero_instrucao_avulsa"), cancelar);
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("excluir_fi_bordero_instrucao_avulsa"), excluir);
    core.addRowCheck(QStringLiteral("FI_Bordero_Instrucao_Avulsa"), verificarLote);
}

} // namespace vx::server

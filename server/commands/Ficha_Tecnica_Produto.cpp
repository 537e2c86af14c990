// Customer product technical sheets (VD_Ficha_Tec_Cliente_Produto): the status moves of
// "update_vd_ft_cliente_produto" (finalisation, the management and board approvals, the
// reprovals and the undoing of an approval), the change reason of
// "gravar_alteracao_ficha_tec_cliente_produto", and the rules every apply of the sheets obeys:
// a new sheet starts in the status its customer gives, statuses, approval dates and the change
// reason move only through the commands, a programming customer's sheet awaiting approval is
// neither changed nor deleted, and the PPAP release needs behaviour 145.

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace ficha_tecnica_produto {

// These numbers are the stored values of ID_Status_FT_ClienteProduto. The reads here turn a null
// status into 0, which matches none of them, so a sheet without a status fits no move of
// updateFichaTecnica. The query of verificarCustoMateriaPrima writes 5 and 6 directly in its SQL,
// so renumbering the reproved statuses means changing it there too.
constexpr int Status_Nova = 1;
constexpr int Status_Aguardando_Gerencia = 2;
constexpr int Status_Aguardando_Diretoria = 3;
constexpr int Status_Aprovada = 4;
constexpr int Status_Reprovada_Gerencia = 5;
constexpr int Status_Reprovada_Diretoria = 6;
constexpr int Comportamento_PPAP = 145;

const QString kImpedeExclusao = QStringLiteral("Ficha Técnica em Status que Impede sua Exclusão");
const QString kImpedeAlteracao = QStringLiteral("Ficha Técnica em Status que Impede sua Alteração!");

// Null, blank and non-numeric text all come out as 0, because toLongLong answers 0 when it cannot
// convert; a text such as "3.0" does too. Callers therefore treat 0 as "no value" and cannot tell
// it from a stored zero.
qint64 inteiro(const Value &v)
{
    return v.isNull() ? 0 : v.toString().trimmed().toLongLong();
}

// Takes the pointer that columnValue gives, which is null when the delta does not carry the
// column; an absent column then reads as 0, like a null one.
qint64 inteiro(const Value *v)
{
    return v ? inteiro(*v) : 0;
}

// A customer that is not found, or whose flag is null, counts zero rows and is treated as not
// being a programming customer.
bool clienteDeProgramacao(Database &db, qint64 empresa, qint64 terceiro)
{
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Empresa = ? AND ID_Terceiro = ? "
                                                 "AND Cliente_de_Programacao = 'S'"),
                                  {}, {Value(empresa), Value(terceiro)});
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

// updateFichaTecnica fills this by position from the first four columns of its SELECT, so the
// order of the fields and of the columns must change together.
struct Ficha {
    qint64 status = 0, gerencia = 0, diretoria = 0;
    QString codigo; // as stored, so that the update matches it exactly
};

// "update_vd_ft_cliente_produto": 1 sent on 1 → 2; 2 by the management approver → 3 and 3 by
// the board approver → 4, each stamping its date; 5 from 2 (management approver); 6 from 3 or
// 4 (board approver); "desfazer_aprovacao" → 1 from 2 or 3 (that level's approver) or from 4, 5
// and 6, clearing the approval dates. Anything else is refused naming the stored status.
QString updateFichaTecnica(CommandContext &ctx)
{
    // With a session the company comes from it and the id_empresa argument is not even read.
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.whole(QStringLiteral("id_empresa"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_entidade"));
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro"));
    const qint64 produto = ctx.whole(QStringLiteral("id_produto"));
    const QString codigo = ctx.text(QStringLiteral("codigo_material_cliente")).trimmed();
    // The mere presence of the argument selects the undo, and its value must then be "-1" or the
    // command is refused.
    const bool desfazer = ctx.has(QStringLiteral("desfazer_aprovacao"));
    if (desfazer && ctx.text(QStringLiteral("desfazer_aprovacao")).trimmed() != QStringLiteral("-1"))
        ctx.refuseValue(QStringLiteral("desfazer_aprovacao"));
    // An undo does not read the requested status; the 0 put in its place equals none of the
    // statuses.
    const qint64 pedido = desfazer ? 0 : ctx.whole(QStringLiteral("id_status_ft_clienteproduto"));
    ctx.transaction([&] {
        // The row is read with a lock in the same transaction as the UPDATE, so the status judged
        // here is still the stored one when the new status is written. RTRIM on the column pairs
        // with the trimmed argument, so trailing padding in the stored code does not hide the
        // sheet.
        const OpenResult linha = ctx.queryLocking(
            QStringLiteral("SELECT COALESCE(ID_Status_FT_ClienteProduto, 0), COALESCE(ID_Resp_Aprovacao_Gerencia_FT, 0), "
                           "COALESCE(ID_Resp_Aprovacao_Diretoria_FT, 0), Codigo_Material_Cliente, ID_Resp_Inclusao_FT "
                           "FROM VD_Ficha_Tec_Cliente_Produto "
                           "WHERE ID_Empresa = ? AND ID_Terceiro = ? AND ID_Produto = ? AND RTRIM(Codigo_Material_Cliente) = ?"),
            {Value(empresa), Value(terceiro), Value(produto), Value(codigo)});
        if (linha.rows.empty())
            ctx.refuse(QStringLiteral("Ficha Técnica não cadastrada."));
        // Reading the first row relies on ctx.refuse not returning when there is none.
        const Row &r = linha.rows[0];
        const Ficha f{inteiro(r[0]), inteiro(r[1]), inteiro(r[2]), r[3].toString()};
        // The sheet's approvers decide, never on a sheet they wrote themselves.
        const bool autor = inteiro(r[4]) == usuario;
        // The test against 0 matters because COALESCE turns a missing approver into 0: without it
        // a call with user 0 on a sheet with no approver would compare 0 with 0 and pass as the
        // manager.
        const bool gerente = usuario != 0 && f.gerencia == usuario && !autor;
        const bool diretor = usuario != 0 && f.diretoria == usuario && !autor;
        // Stays 0 when no rule below matches, which is what triggers the refusal. An approval
        // sends the status the sheet is in, a reproval the status it should get: on a sheet in 2
        // the manager sends 2 to move it to 3, or 5 to reprove it. Sending 2 again once the sheet
        // is in 3 matches nothing, so a repeated approval cannot advance it twice.
        int novo = 0;
        QString data; // the approval date the move stamps
        if (desfazer) {
            if ((f.status == Status_Aguardando_Gerencia && gerente) || (f.status == Status_Aguardando_Diretoria && diretor)
                || f.status == Status_Aprovada || f.status == Status_Reprovada_Gerencia || f.status == Status_Reprovada_Diretoria)
                novo = Status_Nova;
        } else if (pedido == Status_Nova && f.status == Status_Nova) {
            novo = Status_Aguardando_Gerencia;
        } else if (pedido == Status_Aguardando_Gerencia && f.status == Status_Aguardando_Gerencia && gerente) {
            novo = Status_Aguardando_Diretoria;
            data = QStringLiteral("Data_Aprovacao_Gerencia_FT");
        } else if (pedido == Status_Aguardando_Diretoria && f.status == Status_Aguardando_Diretoria && diretor) {
            novo = Status_Aprovada;
            data = QStringLiteral("Data_Aprovacao_Diretoria_FT");
        } else if (pedido == Status_Reprovada_Gerencia && f.status == Status_Aguardando_Gerencia && gerente) {
            novo = Status_Reprovada_Gerencia;
        } else if (pedido == Status_Reprovada_Diretoria && (f.status == Status_Aguardando_Diretoria || f.status == Status_Aprovada)
                   && diretor) {
            // A reproval sets no date column, so the approval dates already stamped stay: a sheet
            // going from 4 to 6 keeps both until an undo clears them.
            novo = Status_Reprovada_Diretoria;
        }
        if (novo == 0)
            ctx.refuse(QStringLiteral("Ficha Técnica no status %1: operação não permitida para este usuário.").arg(f.status));
        // The key uses the code as read from the row, not the trimmed argument, because this WHERE
        // compares the column without RTRIM.
        const std::vector<Value> chave = {Value(empresa), Value(terceiro), Value(produto), Value(f.codigo)};
        const QString onde =
            QStringLiteral(" WHERE ID_Empresa = ? AND ID_Terceiro = ? AND ID_Produto = ? AND Codigo_Material_Cliente = ?");
        // The values must follow the order of the question marks: the status, then the date if
        // there is one, then the four key values. An approval binds 1 + 1 + 4 = 6 values; an undo
        // binds 5, since its NULLs are written in the SQL itself.
        std::vector<Value> args = {Value(qint64(novo))};
        QString sql = QStringLiteral("UPDATE VD_Ficha_Tec_Cliente_Produto SET ID_Status_FT_ClienteProduto = ?");
        if (!data.isEmpty()) {
            // A column name cannot be a bound parameter, so it is joined into the text; it only
            // ever comes from the two literals set above.
            sql += QStringLiteral(", ") + data + QStringLiteral(" = ?");
            args.push_back(dateTimeValue(ctx.serverNow()));
        } else if (desfazer) {
            sql += QStringLiteral(", Data_Aprovacao_Gerencia_FT = NULL, Data_Aprovacao_Diretoria_FT = NULL");
        }
        args.insert(args.end(), chave.begin(), chave.end());
        ctx.execute(sql + onde, args);
    });
    return ctx.acknowledged();
}

// "gravar_alteracao_ficha_tec_cliente_produto": the reason of the last change of a sheet of
// the company.
QString gravarAlteracaoFichaTecnica(CommandContext &ctx)
{
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.whole(QStringLiteral("id_empresa"));
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro"));
    const qint64 produto = ctx.whole(QStringLiteral("id_produto"));
    const QString codigo = ctx.text(QStringLiteral("codigo_material_cliente")).trimmed();
    // A longer reason is cut at 300 characters, not refused.
    const QString motivo = ctx.text(QStringLiteral("motivo_alteracao_ft")).left(300);
    ctx.transaction([&] {
        // The count of updated rows doubles as the existence test, so no prior SELECT is needed.
        // The sheet's status is not looked at, so the reason can be recorded in any of them.
        if (ctx.execute(QStringLiteral("UPDATE VD_Ficha_Tec_Cliente_Produto SET Motivo_Alteracao_FT = ? WHERE ID_Empresa = ? "
                                       "AND ID_Terceiro = ? AND ID_Produto = ? AND RTRIM(Codigo_Material_Cliente) = ?"),
                        {Value(motivo), Value(empresa), Value(terceiro), Value(produto), Value(codigo)})
            == 0)
            ctx.refuse(QStringLiteral("Ficha Técnica não cadastrada."));
    });
    return ctx.acknowledged();
}

// A column missing from the new values counts as unchanged, one missing from the original values
// as changed. The comparison is by trimmed text, so "S " against "S" is no change, but null
// against an empty text is, because the null flags differ.
bool mudou(const DeltaRow &d, const char *coluna)
{
    const Value *novo = columnValue(d.values, coluna);
    if (!novo)
        return false;
    const Value *antes = columnValue(d.original, coluna);
    return !antes || antes->isNull() != novo->isNull() || antes->toString().trimmed() != novo->toString().trimmed();
}

// Blank text counts as not filled, so an insert may carry the restricted columns as long as they
// are null or blank.
bool preenchido(const Value *v)
{
    return v && !v->isNull() && !v->toString().trimmed().isEmpty();
}

// Both the insert and the update branches of verificarFicha loop over this list, so a column added
// here is closed to both at once. The status is not in it because an insert must carry one and an
// update may start it.
constexpr const char *kColunasDosComandos[] = {"Data_Aprovacao_Gerencia_FT", "Data_Aprovacao_Diretoria_FT", "Motivo_Alteracao_FT"};

// A session without a user (entidade 0) skips the test. It throws DatabaseError because row checks
// receive no CommandContext to refuse through.
void exigirPPAP(Database &db, const RequestSession &s)
{
    if (s.entidade && !holdsBehaviour(db, s.entidade, s.empresa, Comportamento_PPAP))
        throw DatabaseError(QStringLiteral("Você não tem Habilitação para alterar a submissão do PPAP."));
}

// Returning accepts the row and throwing refuses it. An insert is judged by the values it brings;
// an update or a delete is judged by the sheet as stored now, read again by its original key,
// since the status the client loaded may be out of date.
void verificarFicha(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (d.action == DeltaAction::Insert) {
        const qint64 empresa = inteiro(columnValue(d.values, "ID_Empresa"));
        const qint64 terceiro = inteiro(columnValue(d.values, "ID_Terceiro"));
        // A programming customer's sheet must come in as 1 and go through the approvals; any other
        // customer's comes in as 4, already approved and with blank approval dates. A row without
        // a status reads as 0 and is refused in both cases.
        const int esperado = clienteDeProgramacao(db, empresa, terceiro) ? Status_Nova : Status_Aprovada;
        if (inteiro(columnValue(d.values, "ID_Status_FT_ClienteProduto")) != esperado)
            throw DatabaseError(QStringLiteral("Uma nova Ficha Técnica deste cliente é incluída com o status %1.").arg(esperado));
        for (const char *c : kColunasDosComandos)
            if (preenchido(columnValue(d.values, c)))
                throw DatabaseError(QStringLiteral("O campo %1 da Ficha Técnica é gravado somente pelo servidor.").arg(QLatin1String(c)));
        if (preenchido(columnValue(d.values, "PPAP_Data_da_Submissao")))
            exigirPPAP(db, s);
        return;
    }
    // The key comes from the original values because an update may be changing a key column. The
    // four pointers are dereferenced in the query below, so they have to be tested first.
    const Value *empresa = columnValue(d.original, "ID_Empresa");
    const Value *terceiro = columnValue(d.original, "ID_Terceiro");
    const Value *produto = columnValue(d.original, "ID_Produto");
    const Value *codigo = columnValue(d.original, "Codigo_Material_Cliente");
    if (!empresa || !terceiro || !produto || !codigo)
        return; // the apply refuses a row without its key
    const OpenResult r = db.query(QStringLiteral("SELECT COALESCE(ID_Status_FT_ClienteProduto, 0), COALESCE(PPAP_Pendente, '') "
                                                 "FROM VD_Ficha_Tec_Cliente_Produto WHERE ID_Empresa = ? AND ID_Terceiro = ? "
                                                 "AND ID_Produto = ? AND Codigo_Material_Cliente = ?"),
                                  {}, {*empresa, *terceiro, *produto, *codigo});
    if (r.rows.empty())
        return; // the apply reports the row as not found
    const qint64 atual = inteiro(r.rows[0][0]);
    const bool aguardando = atual == Status_Aguardando_Gerencia || atual == Status_Aguardando_Diretoria;
    if (d.action == DeltaAction::Delete) {
        // Deletion is refused in status 2 or 3 whoever the customer is, while the change refusal
        // further down applies only to programming customers.
        if (aguardando)
            throw DatabaseError(kImpedeExclusao);
        return;
    }
    // Sheets awaiting approval would otherwise change under their approvers.
    if (aguardando && clienteDeProgramacao(db, inteiro(empresa), inteiro(terceiro)))
        throw DatabaseError(kImpedeAlteracao);
    // The one status change let through is giving 1 to a sheet that has none: stored null reads as
    // 0 and 1 is accepted, whereas stored 4 with 1 sent is refused.
    if (mudou(d, "ID_Status_FT_ClienteProduto")
        && !(atual <= 0 && inteiro(columnValue(d.values, "ID_Status_FT_ClienteProduto")) == Status_Nova))
        throw DatabaseError(QStringLiteral("O status da Ficha Técnica só é alterado pela sua tramitação."));
    for (const char *c : kColunasDosComandos)
        if (mudou(d, c))
            throw DatabaseError(QStringLiteral("O campo %1 da Ficha Técnica é gravado somente pelo servidor.").arg(QLatin1String(c)));
    // Any change of the submission date needs the behaviour, but a change of PPAP_Pendente needs
    // it only when the stored value is S. Marking a sheet as pending is thus free and taking the
    // mark away is not.
    if (mudou(d, "PPAP_Data_da_Submissao") || (mudou(d, "PPAP_Pendente") && r.rows[0][1].toString().trimmed() == QStringLiteral("S")))
        exigirPPAP(db, s);
}

// A raw-material cost names a code that a sheet of the customer outside the reproved statuses
// carries, and goes in the name of the session's user.
void verificarCustoMateriaPrima(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        return;
    // Falls back to the original value when the delta leaves a column out of the new ones, so that
    // an update touching only the cost is still checked against its full code and customer.
    const auto valor = [&](const char *coluna) {
        const Value *v = columnValue(d.values, coluna);
        return v ? v : columnValue(d.original, coluna);
    };
    const Value *terceiro = valor("ID_Terceiro");
    const Value *codigo = valor("Cod_Materia_Prima_Cliente");
    // COALESCE keeps sheets without a status in the count: in SQL, NULL NOT IN (5, 6) is not true
    // and would drop them. The company is not part of the filter, so a sheet of the customer in
    // any company serves.
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM VD_Ficha_Tec_Cliente_Produto WHERE ID_Terceiro = ? "
                                                 "AND RTRIM(Cod_Materia_Prima_Cliente) = ? AND COALESCE(ID_Status_FT_ClienteProduto, 0) "
                                                 "NOT IN (5, 6)"),
                                  {}, {Value(inteiro(terceiro)), Value(codigo ? codigo->toString().trimmed() : QString())});
    if (r.rows.empty() || r.rows[0][0].toInt() == 0)
        throw DatabaseError(QStringLiteral("Código da Matéria-Prima do Cliente não localizado nas Fichas Técnicas! Verifique!!!"));
    const RequestSession &s = requestSession();
    // This holds for updates too: when user 9 edits a cost recorded by user 7, the row must bring
    // 9 as responsible, because an unsent column falls back to the stored 7 and is refused.
    if (s.entidade && inteiro(valor("ID_Resp_Incl_Alteracao")) != s.entidade)
        throw DatabaseError(QStringLiteral("O Custo de Reposição é gravado em nome do próprio usuário."));
}

} // namespace ficha_tecnica_produto

void registerCommands_Ficha_Tecnica_Produto(ServerCore &core)
{
    // Row checks are bound to a table by its name, so each runs for the rows applied to that
    // table.
    core.addRowCheck(QStringLiteral("VD_Ficha_Tec_Cliente_Produto"), ficha_tecnica_produto::verificarFicha);
    core.addRowCheck(QStringLiteral("VD_Ficha_Tec_Cliente_Custo_MP"), ficha_tecnica_produto::verificarCustoMateriaPrima);
    core.commands().add("SVD", "update_vd_ft_cliente_produto", ficha_tecnica_produto::updateFichaTecnica);
    core.commands().add("SVD", "gravar_alteracao_ficha_tec_cliente_produto", ficha_tecnica_produto::gravarAlteracaoFichaTecnica);
}

} // namespace vx::server

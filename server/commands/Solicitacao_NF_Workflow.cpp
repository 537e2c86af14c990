// The travel of an invoice request: the requester finalises it (1 → 2), the tax department
// approves or rejects it (2 → 3 / 7), the manager named in it approves or rejects it (3 → 4 / 7),
// the tax department returns it to the requester (2, 3, 4 → 1), behaviour 42 cancels it (4, 5 → 6),
// and a processing invoice for another company gives rise to its re-entry request.

#include "server/commands/Aprovadores.h"
#include "server/commands/Nota_Fiscal.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// Moves an invoice request from status to status, one command per kind of step, and writes a new
// request for goods coming back from a processing invoice. The three commands that move a status
// read the request through swfExistente inside a transaction, test the status and the caller
// against what was read, and then update the row. The re-entry command starts from an invoice
// instead and leaves an open request that enters the same path. The order is kept by the status
// tests: the manager's step wants 3, which the tax department's approval writes.
constexpr qint64 kSWF_Depto_Fiscal = 173;
constexpr qint64 kSWF_Aberta = 1;
constexpr qint64 kSWF_Finalizada = 2;
constexpr qint64 kSWF_Aguardando_Gerencia = 3;
constexpr qint64 kSWF_Aprovada = 4;
constexpr qint64 kSWF_Faturada = 5;
constexpr qint64 kSWF_Cancelada = 6;
constexpr qint64 kSWF_Reprovada = 7;
// These two are statuses of the invoice (ID_Status_Faturamento), not of the request. The numbers
// overlap: 5 is an invoiced request above and a cancelled invoice here, so the two sets must not
// be mixed in a comparison.
constexpr qint64 kSWF_NF_Cancelada = 5;
constexpr qint64 kSWF_NF_Denegada = 8;

// The header of a request as read under lock. The nine numbers are filled by position in
// swfSolicitacao, so their order here must stay that of its initialiser. The tests take a number
// above zero as present, and a flag counts only when it is "S".
struct SolicitacaoWF {
    qint64 empresa = 0, status = 0, solicitante = 0, gerencia = 0, operacao = 0, destino = 0, condicao = 0;
    qint64 serieNF = 0, numeroNF = 0;
    QString entrada, complementarICMS, complementarIPI, freteST;
};

// Gives nothing both for a request that does not exist and for one outside the caller's company,
// so the caller cannot tell the two apart.
std::optional<SolicitacaoWF> swfSolicitacao(CommandContext &ctx, qint64 id)
{
    // The locking read belongs in the same transaction as the later UPDATE: the status tested is
    // then still the status replaced, and two approvals sent together cannot both start from the
    // same one.
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Empresa, ID_Status_Solicitacao_NF, ID_Responsavel_SolNF, ID_Resp_Aprov_SolNF, ID_Entrada_Saida, ID_Destino_Venda,"
                       " ID_Condicao_Pagamento, ID_Serie_NF_Gerada, ID_Nota_Fiscal_NF_Gerada, NF_de_Entrada, NF_Complementar_de_ICMS,"
                       " NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = ?"),
        {Value(id)});
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][0]))
        return std::nullopt;
    const Row &s = r.rows[0];
    // Columns 0 to 8 of the SELECT, in the order of the struct's fields. A column added in the
    // middle of the SELECT shifts these and the flags at 9 to 12.
    SolicitacaoWF w{inteiroOuZero(s[0]), inteiroOuZero(s[1]), inteiroOuZero(s[2]), inteiroOuZero(s[3]), inteiroOuZero(s[4]), inteiroOuZero(s[5]),
                    inteiroOuZero(s[6]), inteiroOuZero(s[7]), inteiroOuZero(s[8])};
    // Trimmed so that a flag padded with blanks still equals "S" in the comparisons.
    w.entrada = s[9].toString().trimmed();
    w.complementarICMS = s[10].toString().trimmed();
    w.complementarIPI = s[11].toString().trimmed();
    w.freteST = s[12].toString().trimmed();
    return w;
}

// For commands that cannot go on without the request. The dereference at the end relies on refuse
// not returning.
SolicitacaoWF swfExistente(CommandContext &ctx, qint64 id)
{
    std::optional<SolicitacaoWF> s = swfSolicitacao(ctx, id);
    if (!s)
        ctx.refuse(QStringLiteral("Solicitação de Nota Fiscal %1 não encontrada nesta empresa.").arg(id));
    return *s;
}

// The tax department's approval without behaviour 173: plain exit transfers and shipments
// without destination, payment condition or special kind, by users of groups 1 to 3; never a
// 924 with lots.
bool swfAprovacaoSimplificada(CommandContext &ctx, qint64 id, const SolicitacaoWF &s, qint64 usuario)
{
    // The codes are looked up for the request's company, as exits ("S"), and the lookups stop at
    // the first match. The test for an operation above zero keeps a request without one from
    // matching a code the company has not registered, which the lookup reports as zero or less.
    bool operacao = false;
    for (const char *cfop : {"151", "152", "921", "903", "924"})
        operacao = operacao || (s.operacao > 0 && operacaoCfop(ctx, s.empresa, cfop, "S") == s.operacao);
    // One special flag, a destination or a payment condition is enough to send the request back to
    // the holders of behaviour 173.
    if (!operacao || s.entrada == QLatin1String("S") || s.complementarICMS == QLatin1String("S") || s.complementarIPI == QLatin1String("S")
        || s.freteST == QLatin1String("S") || s.destino > 0 || s.condicao > 0)
        return false;
    // A group read as zero falls below the range and is refused like group 4.
    const qint64 grupo = inteiroOuZero(ctx.scalar(QStringLiteral("SELECT ID_Grupo_Entidade FROM CA_Entidade WHERE ID_Entidade = ?"), {Value(usuario)}));
    if (grupo < 1 || grupo > 3)
        return false;
    // Lots matter only for the 924: with an item in lot 15, a 924 gives false while a 151 gives
    // true. The items are counted only once the operation is known to be the 924.
    return !(s.operacao == operacaoCfop(ctx, s.empresa, "924", "S")
             && ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Solicitacao_NF_Item WHERE ID_Empresa = ? AND ID_Solicitacao_NF = ? AND ID_Lote > 0"),
                           {Value(s.empresa), Value(id)}));
}

// "alterar_status_solicitacao_nf": the requester finalises his open request; the tax department
// (173) returns a finalised or approved one to him.
QString alterarStatusSolicitacaoNF(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao_nf"));
    const qint64 novo = ctx.whole(QStringLiteral("id_status_solicitacao_nf"));
    ctx.transaction([&] {
        const SolicitacaoWF s = swfExistente(ctx, id);
        // Both the wanted and the current status choose the branch, so a pair not foreseen ends in
        // the refusal: 1 to 2 and 3 to 1 pass, while 2 to 2, 5 to 1 and 7 to 1 do not. A call
        // without a session skips the tests on the user, not those on the status.
        if (novo == kSWF_Finalizada && s.status == kSWF_Aberta) {
            if (ctx.hasSession() && s.solicitante != ctx.user())
                ctx.refuse(QStringLiteral("Somente o solicitante pode finalizar a Solicitação de Nota Fiscal!"));
        } else if (novo == kSWF_Aberta && (s.status == kSWF_Finalizada || s.status == kSWF_Aguardando_Gerencia || s.status == kSWF_Aprovada)) {
            // The right is asked for the company of the request.
            if (ctx.hasSession() && !ctx.holds(kSWF_Depto_Fiscal, s.empresa))
                ctx.refuse(QStringLiteral("O usuário logado atualmente não tem os direitos necessários para fazer a aprovação Fiscal."));
        } else {
            ctx.refuse(QStringLiteral("A Solicitação de Nota Fiscal %1 não pode passar do status %2 para o status %3.").arg(id).arg(s.status).arg(novo));
        }
        // Only the status changes. A returned request keeps the approver and dates of its earlier
        // round until a new decision writes over them.
        ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = ? WHERE ID_Solicitacao_NF = ?"), {Value(novo), Value(id)});
    });
    return ctx.acknowledged();
}

// "aprov_repr_solicitacao_nf": F by the tax department on a finalised request, G by the manager
// named in it on one awaiting him; A approves, R rejects. The approver is the session's user.
QString aprovReprSolicitacaoNF(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao_nf"));
    const QString nivel = ctx.text(QStringLiteral("tipo_de_aprov_reprov")).trimmed().toUpper();
    const QString acao = ctx.text(QStringLiteral("aprov_repr")).trimmed().toUpper();
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_entidade"));
    // Refused before the transaction opens, so a malformed call locks nothing. Past this point an
    // action that is not "A" can only be "R", which the flag below depends on.
    if ((nivel != QLatin1String("F") && nivel != QLatin1String("G")) || (acao != QLatin1String("A") && acao != QLatin1String("R")))
        ctx.refuse(QStringLiteral("Aprovação inválida: \"%1\"/\"%2\".").arg(nivel, acao));
    const bool aprova = acao == QLatin1String("A");
    ctx.transaction([&] {
        const SolicitacaoWF s = swfExistente(ctx, id);
        const Value agora = dateTimeValue(ctx.serverNow());
        if (nivel == QLatin1String("F")) {
            // The status is tested before the rights, so a request already decided is refused for
            // its status whoever asks.
            if (s.status != kSWF_Finalizada)
                ctx.refuse(QStringLiteral("Somente Solicitações Finalizadas podem ser aprovadas ou reprovadas pelo Departamento Fiscal!"));
            // The simplified rule is tried only when the user lacks behaviour 173. It opens the
            // rejection as well as the approval, since the action is not looked at here.
            if (!ctx.holds(kSWF_Depto_Fiscal, s.empresa) && !swfAprovacaoSimplificada(ctx, id, s, usuario))
                ctx.refuse(QStringLiteral("O usuário logado atualmente não tem os direitos necessários para fazer a aprovação Fiscal."));
            // The user and the time are recorded for a rejection too. Approval leads to 3 and not
            // to 4: the manager still has to decide.
            ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = ?, ID_Resp_AprovSolNF_DeptoFisc = ?,"
                                       " Data_AprovSolNF_DeptoFisc = ? WHERE ID_Solicitacao_NF = ?"),
                        {Value(aprova ? kSWF_Aguardando_Gerencia : kSWF_Reprovada), Value(usuario), agora, Value(id)});
        } else {
            if (s.status != kSWF_Aguardando_Gerencia)
                ctx.refuse(QStringLiteral("Somente Solicitações aguardando a Gerência podem ser aprovadas ou reprovadas pela Gerência!"));
            // The manager was named in the request beforehand; holding behaviour 173 does not
            // replace him.
            if (s.gerencia != usuario)
                ctx.refuse(QStringLiteral("O usuário logado atualmente não é o superior definido para fazer a aprovação."));
            // A requester decides for management on his own request only when he has no superior
            // (the request window then proposes him).
            if (usuario == s.solicitante && superiorDe(ctx.db(), usuario) > 0)
                ctx.refuse(QStringLiteral("O solicitante não pode aprovar a própria Solicitação de Nota Fiscal: ela é aprovada pelo seu superior."));
            // Only the date is written, because the approver is already in ID_Resp_Aprov_SolNF and
            // was just matched with the user. A rejection at either level ends in 7, and no
            // command here moves a request out of it.
            ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = ?, Data_Aprovacao_SolNF = ? WHERE ID_Solicitacao_NF = ?"),
                        {Value(aprova ? kSWF_Aprovada : kSWF_Reprovada), agora, Value(id)});
        }
    });
    return ctx.acknowledged();
}

// "cancelar_fa_solicitacao_nf": an approved request, or an invoiced one whose invoice was
// cancelled or denied. Refusals are the reply's "mensagem_rejeicao"; done is empty.
QString cancelarSolicitacaoNF(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao_nf"));
    ctx.transaction([&] {
        const SolicitacaoWF s = swfExistente(ctx, id);
        // An invoiced request depends on its invoice: only invoice status 5 or 8 lets it be
        // cancelled. The refusal shows the number padded to six digits, so series 2 and number 123
        // read 2-000123.
        if (s.status == kSWF_Faturada) {
            const qint64 statusNF = inteiroOuZero(ctx.scalar(
                QStringLiteral("SELECT ID_Status_Faturamento FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"), {Value(s.serieNF), Value(s.numeroNF)}));
            if (statusNF != kSWF_NF_Cancelada && statusNF != kSWF_NF_Denegada)
                ctx.refuse(QStringLiteral("Solicitação já faturada: cancele antes a Nota Fiscal %1-%2.").arg(s.serieNF).arg(s.numeroNF, 6, 10, QLatin1Char('0')));
        } else if (s.status != kSWF_Aprovada) {
            ctx.refuse(QStringLiteral("Somente Solicitações Aprovadas ou Faturadas podem ser canceladas!"));
        }
        ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = ? WHERE ID_Solicitacao_NF = ?"), {Value(kSWF_Cancelada), Value(id)});
    });
    return {};
}

// "inserir_solicitacao_de_nf_de_reentrada": an open entry request (CFOP 201 E of the company)
// returning the goods of a processing invoice for another company (124 S / 125 S), for the
// session's user to check and finalise.
QString inserirSolicitacaoReentrada(CommandContext &ctx)
{
    // With a session the company is the session's and the argument is not read; it counts only for
    // a call without one.
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.whole(QStringLiteral("id_empresa"));
    const qint64 usuario = ctx.actingUser(QStringLiteral("id_entidade"));
    const qint64 serie = ctx.whole(QStringLiteral("nf_reentrada_id_serie"));
    const qint64 numero = ctx.whole(QStringLiteral("nf_reentrada_id_nota_fiscal"));
    qint64 nova = 0;
    ctx.transaction([&] {
        // The company is part of the search, so an invoice of another company is refused as not
        // found. The third party read here becomes that of the new request.
        const OpenResult nf = ctx.query(QStringLiteral("SELECT ID_Terceiro FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Empresa = ?"),
                                        {Value(serie), Value(numero), Value(empresa)});
        if (nf.rows.empty())
            ctx.refuse(QStringLiteral("Nota Fiscal %1-%2 não encontrada.").arg(serie).arg(numero));
        // One live re-entry per invoice: a request in status 1 to 5 blocks another, while a
        // cancelled (6) or rejected (7) one leaves the invoice free again.
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Solicitacao_NF WHERE ID_Status_Solicitacao_NF NOT IN (6, 7)"
                                      " AND NF_Reentrada_ID_Serie = ? AND NF_Reentrada_ID_Nota_Fiscal = ?"),
                       {Value(serie), Value(numero)}))
            ctx.refuse(QStringLiteral("NF de Reentrada já emitida, ou em processo de emissão, para a nota fiscal selecionada. Favor verificar!!!"));
        const qint64 i124 = operacaoCfop(ctx, empresa, "124", "S");
        const qint64 i125 = operacaoCfop(ctx, empresa, "125", "S");
        // One item under either operation qualifies the whole invoice; the copy below then takes
        // its items whatever their operation.
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Entrada_Saida IN (?, ?)"),
                        {Value(serie), Value(numero), Value(i124), Value(i125)}))
            ctx.refuse(QStringLiteral("A NF selecionada não é uma Industrialização Efetuada para outra Empresa, portanto, não é possível emitir NF de "
                                      "Reentrada para a mesma!!!"));
        const qint64 entrada = operacaoCfop(ctx, empresa, "201", "E");
        if (entrada <= 0)
            ctx.refuse(QStringLiteral("Operação de entrada 201 não cadastrada na empresa!"));
        // The parent entity of the user becomes the approving manager. Without one the user
        // himself is named, and the manager's step then applies its rule on own requests.
        const qint64 gerencia = inteiroOuZero(ctx.scalar(QStringLiteral("SELECT ID_Entidade_Pai FROM CA_Entidade WHERE ID_Entidade = ?"), {Value(usuario)}));
        const Value agora = dateTimeValue(ctx.serverNow());
        const Value nao(QStringLiteral("N"));
        // Columns and values are paired by position, so both lists must change together. The
        // invoice is written twice, as re-entered and as referenced: the re-entry pair is what the
        // duplicate test above searches, and a re-entry number above zero makes the item check of
        // the request refuse changes by session users.
        const NamedValues solicitacao = ctx.insert(
            QStringLiteral("FA_Solicitacao_NF"),
            {QStringLiteral("ID_Empresa"), QStringLiteral("Data_Inclusao_SolNF"), QStringLiteral("Descricao_Geral_SolNF"), QStringLiteral("ID_Responsavel_SolNF"),
             QStringLiteral("Data_Emissao_Solicitada"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Entrada_Saida"), QStringLiteral("ID_Status_Solicitacao_NF"),
             QStringLiteral("ID_Resp_Aprov_SolNF"), QStringLiteral("ID_Responsavel_Frete"), QStringLiteral("NF_de_Entrada"), QStringLiteral("NF_Complementar_de_ICMS"),
             QStringLiteral("NF_Complementar_de_IPI"), QStringLiteral("NF_Frete_Substituicao_Tributaria"), QStringLiteral("Calculo_por_Capac_Tot_de_Carga"),
             QStringLiteral("NF_Reentrada_ID_Serie"), QStringLiteral("NF_Reentrada_ID_Nota_Fiscal"), QStringLiteral("NF_Referenciada_ID_Serie"),
             QStringLiteral("NF_Referenciada_ID_Nota_Fiscal")},
            {Value(empresa), agora, Value(QStringLiteral("Reentrada da NF %1-%2").arg(serie).arg(numero, 6, 10, QLatin1Char('0'))), Value(usuario), agora,
             nf.rows.front()[0], Value(entrada), Value(kSWF_Aberta), Value(gerencia > 0 ? gerencia : usuario), Value(qint64(2)),
             Value(QStringLiteral("S")), nao, nao, nao, nao, Value(serie), Value(numero), Value(serie), Value(numero)});
        // The key is not among the values sent; it is taken from what the insert returns, and the
        // items need it.
        const Value id = *columnValue(solicitacao, "ID_Solicitacao_NF");
        nova = inteiroOuZero(id);
        const OpenResult itens = ctx.query(
            QStringLiteral("SELECT ID_Empresa, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat, ID_Terceiro_Item_Fat,"
                           " Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Quantidade_Bruta_Item_Fat, Preco_Unitario_Item_Fat "
                           "FROM FA_Nota_Fiscal_Item WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? ORDER BY ID_Nota_Fiscal_Item"),
            {Value(serie), Value(numero)});
        // Items are numbered anew from 1 in the invoice's order: invoice items 2, 5 and 9 become
        // 1, 2 and 3. Descriptions are cut to 60 characters.
        qint64 n = 0;
        for (const Row &i : itens.rows)
            ctx.insert(QStringLiteral("FA_Solicitacao_NF_Item"),
                       {QStringLiteral("ID_Solicitacao_NF"), QStringLiteral("ID_Solicitacao_NF_Item"), QStringLiteral("ID_Empresa"), QStringLiteral("ID_Produto"),
                        QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"),
                        QStringLiteral("Descricao_Item_SolNF"), QStringLiteral("Codigo_Unidade"), QStringLiteral("Quantidade_Item_SolNF"),
                        QStringLiteral("Quantidade_Bruta_Item_SolNF"), QStringLiteral("Preco_Unitario_Item_SolNF")},
                       {id, Value(++n), i[0], i[1], i[2], i[3], i[4], i[5], Value(i[6].toString().left(60)), i[7], i[8], i[9], i[10]});
    });
    // Built after the transaction, so the number goes out only once the header and its items have
    // been written.
    return Reply(ctx.command()).add(QStringLiteral("numero_da_solicitacao_de_nf_de_reentrada_inserida"), nova);
}

} // namespace

// The names are what callers send and must stay as they are. The row check on FA_Solicitacao_NF
// refuses status and approval columns in a session user's own changes, which leaves those moves to
// these commands.
void registerCommands_Solicitacao_NF_Workflow(ServerCore &core)
{
    core.commands().add("SFA", "alterar_status_solicitacao_nf", alterarStatusSolicitacaoNF);
    core.commands().add("SFA", "aprov_repr_solicitacao_nf", aprovReprSolicitacaoNF);
    core.commands().add("SFA", "cancelar_fa_solicitacao_nf", cancelarSolicitacaoNF);
    core.commands().add("SFA", "inserir_solicitacao_de_nf_de_reentrada", inserirSolicitacaoReentrada);
}

} // namespace vx::server

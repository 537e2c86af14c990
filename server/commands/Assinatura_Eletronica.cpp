// The thirteen pending-approval polls of the client's main window: for one user (and, for
// most kinds, one company) whether documents of a kind wait for his action. Eleven answer
// <command><child>S|N</child></command>; the funding-request and correction-letter polls
// answer the count in <resultado_pesquisa>. A child that is missing or not a whole number
// is refused with <mensagem_rejeicao>, which the client reads as nothing pending.

#include "server/core/ServerCore.h"

#include <QRegularExpression>
#include <QStringList>

namespace vx::server {

namespace {

// How a poll answers: "S"/"N" in its own element, or the count in "resultado_pesquisa".
enum class Answer { YesNo, Count };

struct Poll {
    const char *module;
    const char *command;
    QStringList children; // whole-number children, bound to the select as :p<child>
    const char *replyChild;
    Answer answer;
    QString countSql; // one row with one count
    bool dueByToday = false; // binds :pamanha, the start of the server's next day
};

// Whether the user holds a behaviour is the command kit's answer, bound as a parameter
// (":pcomportamento_N", or ":pcomportamento_N_qualquer" for polls that get no company).
QString holdsBehaviour(int behaviour, bool anyCompany)
{
    return QStringLiteral(":pcomportamento_%1%2 = 1").arg(behaviour).arg(anyCompany ? QStringLiteral("_qualquer") : QString());
}

const QStringList companyAndUser{QStringLiteral("id_empresa"), QStringLiteral("id_entidade")};

std::vector<Poll> polls()
{
    return {
        {"SCO", "verificar_requisicoes_pendentes", companyAndUser, "requisicoes_pendentes", Answer::YesNo,
         QStringLiteral("Select Count(*)  From CO_Requisicao  Where ID_Empresa = :pid_empresa"
                        "    and ID_Resp_Aprovacao_Requisicao = :pid_entidade    and ID_Status_Requisicao = 2")},
        {"SCO", "verificar_cotacoes_pendentes", companyAndUser, "cotacoes_pendentes", Answer::YesNo,
         QStringLiteral("Select Count(*)  From CO_Cotacao  Where ID_Empresa = :pid_empresa"
                        "    and ID_Resp_Aprovacao_Cotacao = :pid_entidade    and ID_Status_Cotacao = 2")},
        {"SCO", "verificar_pedidos_compra_pendentes", companyAndUser, "pedidos_compra_pendentes", Answer::YesNo,
         QStringLiteral("Select Count(*)  From CO_Pedido  Where ID_Empresa = :pid_empresa"
                        "    and ID_Responsavel_Aquisicao = :pid_entidade    and ID_Status_Pedido_Compra = 2")},
        // Sales orders wait for the management approver (2), the credit department (3) and the
        // board approver (4), in every company the user works for.
        {"SVD", "verificar_pedidos_venda_pendentes", {QStringLiteral("id_entidade")}, "pedidos_venda_pendentes",
         Answer::YesNo,
         QStringLiteral("Select Count(*)  From VD_Pedido  Where (ID_Status_Pedido_Venda = 2 and ID_Resp_Aprovacao_Gerencia = "
                        ":pid_entidade)     or (ID_Status_Pedido_Venda = 3 and %1)"
                        "     or (ID_Status_Pedido_Venda = 4 and ID_Resp_Aprovacao_Diretoria = :pid_entidade)")
             .arg(holdsBehaviour(163, true))},
        // Invoice requests wait for the manager named on them (3) and, for the tax department
        // (behaviour 173 in the company), every finalised request (2).
        {"SFA", "verificar_solicitacoes_nf_pendentes", companyAndUser, "solicitacoes_nf_pendentes", Answer::YesNo,
         QStringLiteral("Select Count(*)  From FA_Solicitacao_NF  Where ID_Empresa = :pid_empresa"
                        "    and ((ID_Status_Solicitacao_NF = 3 and ID_Resp_Aprov_SolNF = :pid_entidade)"
                        "      or (ID_Status_Solicitacao_NF = 2 and %1))")
             .arg(holdsBehaviour(173, false))},
        {"SCO", "verificar_contratos_pendentes", companyAndUser, "contratos_pendentes", Answer::YesNo,
         QStringLiteral("Select Count(*)  From CO_Contrato  Where ID_Empresa = :pid_empresa"
                        "    and ID_Resp_Aprovacao_Contrato = :pid_entidade    and ID_Status_Contrato = 2")},
        {"SFI", "verifica_solicitacao_verba_pendente",
         {QStringLiteral("id_empresa"), QStringLiteral("id_entidade"), QStringLiteral("id_status_solicitacao_verba")},
         "resultado_pesquisa", Answer::Count,
         QStringLiteral("Select Count(*)  From FI_Solicitacao_Verba  Where ID_Empresa = :pid_empresa"
                        "    and ID_Resp_Assinatura = :pid_entidade"
                        "    and ID_Status_Solicitacao_Verba = :pid_status_solicitacao_verba")},
        {"SVD", "verificar_ficha_tecnica_produto_pendente", companyAndUser, "fichas_tecnicas_pendentes", Answer::YesNo,
         QStringLiteral("Select Count(*)  From VD_Ficha_Tec_Cliente_Produto  Where ID_Empresa = :pid_empresa"
                        "    and ((ID_Status_FT_ClienteProduto = 2 and ID_Resp_Aprovacao_Gerencia_FT = :pid_entidade)"
                        "      or (ID_Status_FT_ClienteProduto = 3 and ID_Resp_Aprovacao_Diretoria_FT = :pid_entidade))")},
        {"SCE", "verificar_solicitacoes_movto_estoque_pendentes", companyAndUser, "solicitacoes_pendentes", Answer::YesNo,
         QStringLiteral("Select Count(*)  From CE_Solicitacao_Movto_Estoque  Where ID_Empresa = :pid_empresa"
                        "    and ID_Resp_Aprovacao = :pid_entidade    and ID_Status_Solic_Movto_Estoque = 2")},
        // Weighings whose difference waits for approval (3), for the users who may approve them.
        {"SPT", "verificar_pt_entrada_saida_pendentes", companyAndUser, "pt_entrada_saida_pendentes", Answer::YesNo,
         QStringLiteral("Select Count(*)  From PT_Entrada_Saida  Where ID_Empresa = :pid_empresa"
                        "    and ID_Status_PT_Entrada_Saida = 3    and %1")
             .arg(holdsBehaviour(84, false))},
        {"SFA", "verifica_carta_de_correcao_pendente",
         {QStringLiteral("id_entidade"), QStringLiteral("id_status_carta_correcao")}, "resultado_pesquisa", Answer::Count,
         QStringLiteral("Select Count(*)  From FA_Nota_Fiscal_Carta_Correcao  Where ID_Resp_Aprovacao = :pid_entidade"
                        "    and ID_Status_Carta_Correcao = :pid_status_carta_correcao")},
        // Call-backs the user scheduled (status 3) that are due today or overdue.
        {"SVD", "verificar_contatos_retorno_futuro", {QStringLiteral("id_entidade"), QStringLiteral("id_empresa")},
         "contatos_para_retornar_hoje", Answer::YesNo,
         QStringLiteral("Select Count(*)  From VD_Contato  Where ID_Empresa = :pid_empresa"
                        "    and ID_Resp_Inclusao = :pid_entidade    and ID_Status_Contato = 3"
                        "    and Data_Para_Futuro_Retorno < :pamanha"),
         true},
        // The credit analyses of any company that wait for this user at their step.
        {"Geral", "verificar_analises_de_credito_pendentes", {QStringLiteral("id_entidade")},
         "analises_de_credito_pendentes", Answer::YesNo,
         QStringLiteral(
             "Select Count(*)  From PG_Terceiro_Credito C  Where (C.ID_Status_Terceiro_Credito = 1 and C.ID_Resp_Inclusao = :pid_entidade)"
             "     or (C.ID_Status_Terceiro_Credito = 3 and C.ID_Resp_Aprov_Gerencia = :pid_entidade)"
             "     or (C.ID_Status_Terceiro_Credito = 2 and %1)"
             "     or (C.ID_Status_Terceiro_Credito = 4 and %2)"
             "     or (C.ID_Status_Terceiro_Credito = 8 and (Select Count(*) From FI_Parametro"
             " Where ID_Resp_Aprov_Final_AC = :pid_entidade) > 0)")
             .arg(holdsBehaviour(165, true), holdsBehaviour(166, true))},
    };
}

QString answerPoll(const Poll &poll, CommandContext &ctx)
{
    Params params;
    // The user polled is the session's own, whoever the request names; the company one whose
    // documents of the polled table the session reads.
    static const QRegularExpression from(QStringLiteral("From\\s+(\\w+)"));
    const QString table = from.match(poll.countSql).captured(1);
    const auto value = [&](const QString &child) {
        if (child == QLatin1String("id_entidade"))
            return ctx.actingUser(child);
        const qint64 v = ctx.whole(child);
        return child == QLatin1String("id_empresa") ? ctx.readCompany(child, table) : v;
    };
    for (const QString &child : poll.children)
        params.push_back(Param{QStringLiteral("p") + child, FieldType::Integer, Value(value(child))});
    static const QRegularExpression behaviour(QStringLiteral(":pcomportamento_(\\d+)(_qualquer)?"));
    for (auto it = behaviour.globalMatch(poll.countSql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qint64 empresa = m.captured(2).isEmpty() ? ctx.whole(QStringLiteral("id_empresa")) : 0;
        const bool held = ctx.holds(m.captured(1).toLongLong(), empresa);
        params.push_back(Param{m.captured(0).mid(1), FieldType::Integer, Value(qint64(held ? 1 : 0))});
    }
    if (poll.dueByToday)
        params.push_back(Param{QStringLiteral("pamanha"), FieldType::DateTime,
                               dateTimeValue(ctx.serverNow().date().addDays(1).startOfDay())});
    const qint64 count = ctx.scalar(poll.countSql, params).toInt();
    const QString child = QString::fromLatin1(poll.replyChild);
    if (poll.answer == Answer::Count)
        return ctx.reply().add(child, count);
    return ctx.reply().yesNo(child, count > 0);
}

} // namespace

void registerCommands_Assinatura_Eletronica(ServerCore &core)
{
    for (const Poll &poll : polls())
        core.commands().add(QString::fromLatin1(poll.module), QString::fromLatin1(poll.command),
                            [poll](CommandContext &ctx) -> QString { return answerPoll(poll, ctx); });
}

} // namespace vx::server

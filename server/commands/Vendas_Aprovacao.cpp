// The sales order's way through its approvals: the issuer's finalisation, the decisions of
// management ("G"), credit ("C") and the board ("D"), and the releases of the minimum duplicate
// value. Each command checks the order's current status and who sends it; a decision the
// server does not take answers "mensagem_de_retorno" and changes nothing.

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include <functional>
#include <optional>

namespace vx::server {

namespace {

constexpr int kAprovacaoDiretoria = 74;
constexpr int kAprovacaoCredito = 163;

QString naoEncontrado(qint64 pedido)
{
    return QStringLiteral("Pedido de Venda %1 não encontrado nesta empresa.").arg(pedido);
}

// "alterar_status_pedido_venda": the issuer finalises his order, from status 1 to 2, or to 4
// for a type that is not available; the approvals start again from nothing. Answers nothing.
QString alterarStatusPedidoVenda(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const qint64 solicitado = ctx.whole("id_status_pedido_venda");
    ctx.transaction([&] {
        const Row p = ctx.companyRow(QStringLiteral("VD_Pedido"), {QStringLiteral("ID_Pedido_Venda")}, {Value(pedido)},
                                     {QStringLiteral("ID_Status_Pedido_Venda"), QStringLiteral("ID_Responsavel_Emissao_PV"),
                                      QStringLiteral("ID_Tipo_Pedido_Venda")},
                                     naoEncontrado(pedido));
        if (p[0].toInt() != 1)
            ctx.refuse(QStringLiteral("Somente um Pedido de Venda Não Finalizado pode ser finalizado!"));
        if (ctx.hasSession() && p[1].toInt() != ctx.user())
            ctx.refuse(QStringLiteral("Somente o responsável pela inclusão pode finalizar o Pedido de Venda!"));
        const bool naoDisponivel = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Tipo_Pedido WHERE ID_Tipo_Pedido_Venda = ? "
                                                             "AND Tipo_Pedido_Venda_Disponivel = 'N'"),
                                              {p[2]});
        const int destino = naoDisponivel ? 4 : 2;
        if (solicitado != destino)
            ctx.refuse(QStringLiteral("O Pedido de Venda finalizado passa ao Status %1.").arg(destino));
        ctx.execute(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = ?, Data_Aprovacao_Gerencia = NULL, "
                                   "Data_Aprovacao_Credito = NULL, Data_Aprovacao_Diretoria = NULL WHERE ID_Pedido_Venda = ?"),
                    {Value(qint64(destino)), Value(pedido)});
    });
    return {};
}

struct Pedido_em_Aprovacao {
    qint64 empresa = 0, terceiro = 0, tipo = 0, gerente = 0, diretor = 0, emissor = 0;
    int status = 0;
    bool gerencia = false, credito = false, diretoria = false; // the level's date is set
};

std::optional<Pedido_em_Aprovacao> lerPedidoEmAprovacao(CommandContext &ctx, qint64 pedido)
{
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Empresa, ID_Terceiro, ID_Tipo_Pedido_Venda, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria, "
                       "ID_Status_Pedido_Venda, Data_Aprovacao_Gerencia, Data_Aprovacao_Credito, Data_Aprovacao_Diretoria, "
                       "ID_Responsavel_Emissao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = ?"),
        {Value(pedido)});
    if (r.rows.empty() || !ctx.inCompany(r.rows[0][0]))
        return std::nullopt;
    const Row &l = r.rows[0];
    Pedido_em_Aprovacao p;
    p.empresa = l[0].toInt();
    p.terceiro = l[1].toInt();
    p.tipo = l[2].toInt();
    p.gerente = l[3].toInt();
    p.diretor = l[4].toInt();
    p.status = int(l[5].toInt());
    p.gerencia = !l[6].isNull();
    p.credito = !l[7].isNull();
    p.diretoria = !l[8].isNull();
    p.emissor = inteiroOuZero(l[9]);
    return p;
}

// The board level: a holder of behaviour 74, or (never the order's issuer) the order's board
// approver, the sales parameters' board approver, or their supplies approver for a
// scheduled-supply customer.
bool decideNaDiretoria(CommandContext &ctx, const Pedido_em_Aprovacao &p, qint64 usuario)
{
    if (ctx.holds(kAprovacaoDiretoria, p.empresa))
        return true;
    if (usuario == p.emissor)
        return false;
    if (p.diretor == usuario)
        return true;
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Responsavel_Diretoria, ID_Responsavel_Suprimentos FROM VD_Parametro WHERE ID_Empresa = ?"),
                                   {Value(p.empresa)});
    if (r.rows.empty())
        return false;
    if (r.rows[0][0].toInt() == usuario)
        return true;
    return r.rows[0][1].toInt() == usuario
           && ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = ? AND Cliente_de_Programacao = 'S'"),
                         {Value(p.terceiro)});
}

// Who decides at a level: management is the order's management approver, never its issuer;
// credit and the board go by their behaviours, which also let an issuer decide on his own order.
bool decideNoNivel(CommandContext &ctx, const Pedido_em_Aprovacao &p, const QString &nivel, qint64 usuario)
{
    if (nivel == QLatin1String("G"))
        return p.gerente == usuario && usuario != p.emissor;
    if (nivel == QLatin1String("C"))
        return ctx.holds(kAprovacaoCredito, p.empresa);
    return decideNaDiretoria(ctx, p, usuario);
}

// The status a decision leads to from the order's current one; nothing when it may not be
// taken there.
std::optional<int> statusDaDecisao(CommandContext &ctx, qint64 pedido, const Pedido_em_Aprovacao &p, const QString &nivel, bool aprova)
{
    const int s = p.status;
    const bool emAprovacao = s >= 2 && s <= 4;
    const bool semCredito = p.tipo == 8 || p.tipo == 11;
    if (nivel == QLatin1String("G")) {
        if (aprova)
            return s == 2 ? std::optional<int>((!p.credito && !semCredito) ? 3 : p.diretoria ? 9 : 4) : std::nullopt;
        return emAprovacao ? std::optional<int>(6) : std::nullopt;
    }
    if (nivel == QLatin1String("C")) {
        if (aprova)
            return s == 3 ? std::optional<int>(p.diretoria ? 9 : 4) : std::nullopt;
        return s == 3 || s == 4 ? std::optional<int>(7) : std::nullopt;
    }
    if (aprova)
        return emAprovacao ? std::optional<int>(9) : std::nullopt;
    if (s == 1 || emAprovacao)
        return 8;
    // An approved order goes back only while nothing of it was served.
    if (s == 9 && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = ? AND Qtde_Total_Atendida_Item_PV > 0"),
                              {Value(pedido)}))
        return 8;
    return std::nullopt;
}

const char *colunaDaData(const QString &nivel)
{
    return nivel == QLatin1String("G") ? "Data_Aprovacao_Gerencia" : nivel == QLatin1String("C") ? "Data_Aprovacao_Credito"
                                                                                                   : "Data_Aprovacao_Diretoria";
}

// Runs a decision on the order in one transaction: `decidir` answers the refusal (nothing
// changed) or an empty text once it wrote the order. A refusal answers "mensagem_de_retorno".
QString decidirSobrePedido(CommandContext &ctx, qint64 pedido, const std::function<QString(const Pedido_em_Aprovacao &)> &decidir)
{
    QString recusa;
    ctx.transaction([&] {
        const std::optional<Pedido_em_Aprovacao> p = lerPedidoEmAprovacao(ctx, pedido);
        recusa = p ? decidir(*p) : naoEncontrado(pedido);
    });
    if (recusa.isEmpty())
        return {};
    return ctx.reply().add(QStringLiteral("mensagem_de_retorno"), recusa);
}

constexpr int kDevolverPV = 98;
const QString kStatusNaoDevolve = QStringLiteral("Status não permite a renegociação deste Pedido de Venda!");

// The return form ("D"): from status 2, 3, 4 or 9 back to 1, by a user of one of the order's
// levels or a holder of behaviour 98; an approved order only while nothing was served and no
// production destination or separation order names it. The return is stamped with its reason
// (the trimmed text, up to 600 characters) and the approvals start again.
QString devolverPedidoVenda(CommandContext &ctx, qint64 pedido, qint64 usuario)
{
    const std::optional<QDateTime> informada = ctx.optionalDate("data_operacao");
    const QString motivo = ctx.text("motivo_da_devolucao").trimmed().left(600);
    return decidirSobrePedido(ctx, pedido, [&](const Pedido_em_Aprovacao &p) -> QString {
        if (p.status != 2 && p.status != 3 && p.status != 4 && p.status != 9)
            return kStatusNaoDevolve;
        bool pode = ctx.holds(kDevolverPV, p.empresa);
        for (const char *nivel : {"G", "C", "D"})
            pode = pode || decideNoNivel(ctx, p, QLatin1String(nivel), usuario);
        if (!pode)
            return QStringLiteral("Usuário sem permissão para devolver este Pedido de Venda!");
        if (p.status == 9
            && (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item WHERE ID_Pedido_Venda = ? AND Qtde_Total_Atendida_Item_PV > 0"),
                           {Value(pedido)})
                || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_Pedido_Venda = ?"),
                              {Value(pedido)})
                || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Separacao_Item WHERE ID_Pedido_Venda = ?"), {Value(pedido)})))
            return QStringLiteral("Um Pedido de Venda já vinculado a alguma Ordem de Separação ou Produção não pode ser devolvido!");
        ctx.execute(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 1, ID_Resp_Devolucao_PV = ?, Data_Devolucao_PV = ?, "
                                   "Motivo_Devolucao_PV = ?, Data_Aprovacao_Gerencia = NULL, Data_Aprovacao_Credito = NULL, "
                                   "Data_Aprovacao_Diretoria = NULL WHERE ID_Pedido_Venda = ?"),
                    {Value(usuario), dateTimeValue(informada.value_or(ctx.serverNow())), Value(motivo), Value(pedido)});
        return {};
    });
}

// "aprov_repr_canc_pedido_venda", decision form: the level approves ("A") or reproves ("R")
// the order in the user's name, stamped with the operation's date; answers nothing when done.
// "D" is the return to the issuer.
QString aprovReprCancPedidoVenda(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const qint64 usuario = ctx.actingUser("id_entidade");
    const QString acao = ctx.text("aprov_repr_canc").trimmed().toUpper();
    if (acao == QLatin1String("D"))
        return devolverPedidoVenda(ctx, pedido, usuario);
    const QString nivel = ctx.text("nivel_hierarquico").trimmed().toUpper();
    if (acao != QLatin1String("A") && acao != QLatin1String("R"))
        ctx.refuseValue(QStringLiteral("aprov_repr_canc"));
    if (nivel != QLatin1String("G") && nivel != QLatin1String("C") && nivel != QLatin1String("D"))
        ctx.refuseValue(QStringLiteral("nivel_hierarquico"));
    const qint64 solicitado = ctx.whole("id_status_pedido_venda");
    const std::optional<QDateTime> informada = ctx.optionalDate("data_operacao");
    return decidirSobrePedido(ctx, pedido, [&](const Pedido_em_Aprovacao &p) -> QString {
        if (!decideNoNivel(ctx, p, nivel, usuario))
            return QStringLiteral("Usuário sem permissão para esta decisão neste nível de aprovação do Pedido de Venda!");
        const std::optional<int> destino = statusDaDecisao(ctx, pedido, p, nivel, acao == QLatin1String("A"));
        if (!destino)
            return QStringLiteral("Status atual do Pedido de Venda não permite esta operação!");
        // The board approves after credit, except the types that need no credit approval.
        if (nivel == QLatin1String("D") && acao == QLatin1String("A") && !p.credito && p.tipo != 6 && p.tipo != 8 && p.tipo != 11)
            return QStringLiteral("Pedido de Venda Aguarda Aprovação do Crédito!!!");
        if (*destino != solicitado)
            return QStringLiteral("Esta decisão leva o Pedido de Venda ao Status %1.").arg(*destino);
        const Value quando = dateTimeValue(informada.value_or(ctx.serverNow()));
        if (nivel == QLatin1String("C"))
            ctx.execute(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = ?, Data_Aprovacao_Credito = ?, "
                                       "ID_Resp_Aprovacao_Credito = ? WHERE ID_Pedido_Venda = ?"),
                        {Value(qint64(*destino)), quando, Value(usuario), Value(pedido)});
        else
            ctx.execute(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = ?, %1 = ? WHERE ID_Pedido_Venda = ?")
                            .arg(QLatin1String(colunaDaData(nivel))),
                        {Value(qint64(*destino)), quando, Value(pedido)});
        return {};
    });
}

// "permitir_ou_bloquear_valor_min_dupl_liberado": the order's release (only while it is not
// finalised) or the invoice's (not once reproved, closed or invoiced), "S" or "N". Answers
// nothing.
QString permitirOuBloquearValorMinDupl(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const bool doPedido = ctx.has(QStringLiteral("valor_min_dupl_liberado_pv"));
    const QString campo = doPedido ? QStringLiteral("valor_min_dupl_liberado_pv") : QStringLiteral("valor_min_dupl_liberado_fat");
    const QString valor = ctx.text(campo).trimmed().toUpper();
    if (valor != QLatin1String("S") && valor != QLatin1String("N"))
        ctx.refuseValue(campo);
    ctx.transaction([&] {
        const int s = int(ctx.companyRow(QStringLiteral("VD_Pedido"), {QStringLiteral("ID_Pedido_Venda")}, {Value(pedido)},
                                         {QStringLiteral("ID_Status_Pedido_Venda")}, naoEncontrado(pedido))[0]
                              .toInt());
        if (doPedido ? s != 1 : (s >= 5 && s <= 8) || s == 10)
            ctx.refuse(QStringLiteral("Pedido de Venda em Status que impede alteração da Liberação do Valor Minimo da Duplicata"));
        ctx.execute(QStringLiteral("UPDATE VD_Pedido SET %1 = ? WHERE ID_Pedido_Venda = ?")
                        .arg(doPedido ? QStringLiteral("Valor_Min_Dupl_Liberado_PV") : QStringLiteral("Valor_Min_Dupl_Liberado_Fat")),
                    {Value(valor), Value(pedido)});
    });
    return {};
}

} // namespace

void registerCommands_Vendas_Aprovacao(ServerCore &core)
{
    core.commands().add("SVD", "alterar_status_pedido_venda", alterarStatusPedidoVenda);
    core.commands().add("SVD", "aprov_repr_canc_pedido_venda", aprovReprCancPedidoVenda);
    core.commands().add("SVD", "permitir_ou_bloquear_valor_min_dupl_liberado", permitirOuBloquearValorMinDupl);
}

} // namespace vx::server

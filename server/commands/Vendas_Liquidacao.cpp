// The end and the moves of a sales order delivery date: its liquidation (a date partly
// served) and cancellation (a date not served at all), refused with the list of what still
// hangs on the date unless the user overrides it; the date for delivery of an approved
// order's confirmed date, and the free situation text of a date. Every change of a delivery
// row leaves its earlier version in the delivery history (server/core/RowHistory.cpp).

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <QStringList>

namespace vx::server {

namespace {

constexpr int kLiquidacaoTamanhoSituacao = 50; // VD_Pedido_Item_Entrega.Situacao_PV_Item_Entrega

// A delivery date of a command (its date part, at midnight as the rows keep it).
QDateTime liquidacaoDia(CommandContext &ctx, const char *filho)
{
    const QString nome = QString::fromLatin1(filho);
    const std::optional<QDateTime> data = ctx.optionalDate(nome);
    if (!data)
        ctx.refuseValue(nome);
    return QDateTime(data->date(), QTime(0, 0));
}

QString liquidacaoDiaTexto(const QDateTime &dia) { return dia.toString(QStringLiteral("dd/MM/yyyy")); }

// The delivery a command names.
struct EntregaLiquidacao {
    qint64 pedido = 0;
    qint64 item = 0;
    QDateTime dia;
    Value data() const { return dateTimeValue(dia); }
    std::vector<Value> chave() const { return {Value(pedido), Value(item), data()}; }
};

EntregaLiquidacao liquidacaoEntrega(CommandContext &ctx)
{
    EntregaLiquidacao e;
    e.pedido = ctx.whole(QStringLiteral("id_pedido_venda"));
    e.item = ctx.whole(QStringLiteral("id_pedido_venda_item"));
    e.dia = liquidacaoDia(ctx, "data_entrega_item_pv");
    return e;
}

const QString kLiquidacaoOndeEntrega =
    QStringLiteral(" WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?");

// The delivery row (status, served quantity, confirmation), locked; refused when missing.
Row liquidacaoLinha(CommandContext &ctx, const EntregaLiquidacao &e)
{
    const OpenResult linha = ctx.queryLocking(QStringLiteral("SELECT COALESCE(ID_Status_PV_Item_Entrega, 1), "
                                                             "Quantidade_Atendida_Item_PV, Entrega_Confirmada "
                                                             "FROM VD_Pedido_Item_Entrega")
                                                  + kLiquidacaoOndeEntrega,
                                              e.chave());
    if (linha.rows.empty())
        ctx.refuse(QStringLiteral("Data de Entrega %1 não encontrada no Item %2 do Pedido de Venda %3.")
                       .arg(liquidacaoDiaTexto(e.dia))
                       .arg(e.item)
                       .arg(e.pedido));
    return linha.rows[0];
}

// The order's status in the company; refused when the order is not the company's.
int liquidacaoStatusPedido(CommandContext &ctx, qint64 pedido, qint64 empresa)
{
    const OpenResult capa = ctx.query(QStringLiteral("SELECT COALESCE(ID_Status_Pedido_Venda, 0) FROM VD_Pedido "
                                                     "WHERE ID_Pedido_Venda = ? AND ID_Empresa = ?"),
                                      {Value(pedido), Value(empresa)});
    if (capa.rows.empty())
        ctx.refuse(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido));
    return int(capa.rows[0][0].toInt());
}

// The loadings (status 1 to 3, item active) an expedition order of the delivery is on.
const QString kLiquidacaoCarregamentos =
    QStringLiteral("SELECT E.ID_Expedicao, C.ID_Carregamento FROM PR_Expedicao E "
                   "JOIN FA_Carregamento_Item CI ON CI.ID_Expedicao = E.ID_Expedicao AND CI.ID_Status_Carregamento_Item = 1 "
                   "JOIN FA_Carregamento C ON C.ID_Carregamento = CI.ID_Carregamento AND C.ID_Status_Carregamento IN (1, 2, 3) "
                   "WHERE E.ID_Empresa = ? AND E.ID_Pedido_Venda = ? AND E.ID_Pedido_Venda_Item = ? AND E.Data_Entrega_Item_PV = ? "
                   "AND COALESCE(E.ID_Status_Expedicao, 1) <> 3 ORDER BY E.ID_Expedicao, C.ID_Carregamento");

std::vector<Value> liquidacaoChaveEmpresa(qint64 empresa, const EntregaLiquidacao &e)
{
    return {Value(empresa), Value(e.pedido), Value(e.item), e.data()};
}

// What still hangs on a delivery: its active reservations, its items in separation orders not
// concluded, its expedition orders not expedited and those on a loading not invoiced, one line
// each. `bloqueio` tells whether one is on a loading (no override then).
QStringList liquidacaoPendencias(CommandContext &ctx, qint64 empresa, const EntregaLiquidacao &e, bool &bloqueio)
{
    QStringList linhas;
    const std::vector<Value> chave = liquidacaoChaveEmpresa(empresa, e);
    for (const Row &r : ctx.query(QStringLiteral("SELECT Serie_Lote, ID_Lote, ID_Almoxarifado FROM VD_Pedido_Item_Entrega_Reserva "
                                                 "WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                                                 "AND Data_Entrega_Item_PV = ? AND Reserva_Ativa = 'S' "
                                                 "ORDER BY Serie_Lote, ID_Lote, ID_Almoxarifado"),
                                  chave)
                            .rows)
        linhas << QStringLiteral("Reserva ativa do Lote %1%2 no Almoxarifado %3")
                      .arg(r[0].toString().trimmed())
                      .arg(r[1].toInt(), 6, 10, QLatin1Char('0'))
                      .arg(r[2].toInt());
    for (const Row &r : ctx.query(QStringLiteral("SELECT I.ID_Ordem_Separacao, I.ID_Ordem_Separacao_Item FROM PR_Ordem_Separacao_Item I "
                                                 "JOIN PR_Ordem_Separacao O ON O.ID_Ordem_Separacao = I.ID_Ordem_Separacao "
                                                 "AND O.ID_Status_Ordem_Separacao IN (1, 2) "
                                                 "WHERE O.ID_Empresa = ? AND I.ID_Pedido_Venda = ? AND I.ID_Pedido_Venda_Item = ? "
                                                 "AND I.Data_Entrega_Item_PV = ? AND COALESCE(I.ID_Status_OS_Item, 1) = 1 "
                                                 "ORDER BY I.ID_Ordem_Separacao, I.ID_Ordem_Separacao_Item"),
                                  chave)
                            .rows)
        linhas << QStringLiteral("Item %2 da Ordem de Separação %1 não concluída").arg(r[0].toInt()).arg(r[1].toInt());
    for (const Row &r : ctx.query(QStringLiteral("SELECT ID_Expedicao FROM PR_Expedicao WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? "
                                                 "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? "
                                                 "AND COALESCE(ID_Status_Expedicao, 1) IN (1, 4) ORDER BY ID_Expedicao"),
                                  chave)
                            .rows)
        linhas << QStringLiteral("Ordem de Expedição %1 não expedida").arg(r[0].toInt());
    const OpenResult carregamentos = ctx.query(kLiquidacaoCarregamentos, chave);
    for (const Row &r : carregamentos.rows)
        linhas << QStringLiteral("Ordem de Expedição %1 no Carregamento %2").arg(r[0].toInt()).arg(r[1].toInt());
    bloqueio = !carregamentos.rows.empty();
    return linhas;
}

// "liquidar_data_entrega" (59) and "cancelar_data_entrega" (58). With pending items the date
// stays as it is and the reply lists them, with "N" when one blocks any override; otherwise
// (or overridden with `ignorar_pendencias_pv` "S") the date ends with the session's user and
// the server's time, its active reservations are deactivated, and an item whose every date
// has ended ends too: served when any date was liquidated, else cancelled. Answers nothing.
QString encerrarDataEntrega(CommandContext &ctx, bool liquidar)
{
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.whole(QStringLiteral("id_empresa_atual"));
    const EntregaLiquidacao e = liquidacaoEntrega(ctx);
    const qint64 responsavel = ctx.actingUser(liquidar ? QStringLiteral("id_resp_liquidacao") : QStringLiteral("id_resp_cancelamento"));
    const bool ignorar = ctx.text(QStringLiteral("ignorar_pendencias_pv")).trimmed().toUpper() == QLatin1String("S");
    if (liquidar && !ctx.holds(domain::Comportamento::Liquidar_Entrega_PV))
        ctx.refuse(QStringLiteral("Usuário não tem permissão para liquidar um Item de um Pedido de Venda"));
    if (!liquidar && !ctx.holds(domain::Comportamento::Cancelar_Entrega_PV))
        ctx.refuse(QStringLiteral("Usuário não tem permissão para cancelar um Item de um Pedido de Venda"));
    liquidacaoStatusPedido(ctx, e.pedido, empresa);
    QStringList pendencias;
    bool bloqueio = false;
    ctx.transaction([&] {
        const Row linha = liquidacaoLinha(ctx, e);
        const int status = int(linha[0].toInt());
        if (status == domain::Status_Entrega_PV::Liquidada && liquidar)
            ctx.refuse(QStringLiteral("Data de entrega já liquidada!"));
        if (status == domain::Status_Entrega_PV::Cancelada && !liquidar)
            ctx.refuse(QStringLiteral("Data de entrega já cancelada!"));
        if (status != domain::Status_Entrega_PV::Ativa)
            ctx.refuse(QStringLiteral("Somente Datas de Entrega ativas podem ser modificadas!"));
        // Exact decimals: SQLite keeps them as text, which no SQL comparison with a number reads.
        const bool atendida = !linha[1].isNull() && Decimal::fromString(linha[1].toString().trimmed()) > Decimal();
        if (liquidar && !atendida)
            ctx.refuse(QStringLiteral("Impossível liquidar uma Data de Entrega que não foi parcialmente atendida! A mesma deve ser Cancelada!"));
        if (!liquidar && atendida)
            ctx.refuse(QStringLiteral("Impossível cancelar esta data de entrega! Existe quantidade já atendida!"));
        pendencias = liquidacaoPendencias(ctx, empresa, e, bloqueio);
        if (!pendencias.isEmpty() && (!ignorar || bloqueio))
            return;
        pendencias.clear();
        const Value agora = dateTimeValue(ctx.serverNow());
        std::vector<Value> args = {Value(qint64(liquidar ? domain::Status_Entrega_PV::Liquidada : domain::Status_Entrega_PV::Cancelada)), Value(responsavel), agora};
        const std::vector<Value> chave = e.chave();
        args.insert(args.end(), chave.begin(), chave.end());
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = ?, ID_Resp_Liquid_Cancelamento = ?, "
                                   "Data_Liquidacao_Cancelamento = ?")
                        + kLiquidacaoOndeEntrega,
                    args);
        std::vector<Value> reserva = {agora, Value(responsavel)};
        const std::vector<Value> chaveEmpresa = liquidacaoChaveEmpresa(empresa, e);
        reserva.insert(reserva.end(), chaveEmpresa.begin(), chaveEmpresa.end());
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega_Reserva SET Reserva_Ativa = 'N', Data_Desativacao_Reserva = ?, "
                                   "ID_Resp_Desativacao_Reserva = ? WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? "
                                   "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? AND Reserva_Ativa = 'S'"),
                    reserva);
        const std::vector<Value> item = {Value(e.pedido), Value(e.item)};
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                                      "AND COALESCE(ID_Status_PV_Item_Entrega, 1) = 1"),
                       item))
            return;
        const bool algumaLiquidada =
            ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? "
                                      "AND ID_Status_PV_Item_Entrega = 2"),
                       item);
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item SET ID_Status_Pedido_Item = ?, Data_Cancelamento_Item_PV = ?, "
                                   "ID_Resp_Cancelamento_Item_PV = ? WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?"),
                    {Value(qint64(algumaLiquidada ? domain::Status_Pedido_Item::Atendido : domain::Status_Pedido_Item::Cancelado)), agora, Value(responsavel),
                     Value(e.pedido), Value(e.item)});
    });
    if (pendencias.isEmpty())
        return {};
    return ctx.reply()
        .add(QStringLiteral("mensagem_rejeicao"), pendencias.join(QLatin1Char('\r')))
        .yesNo(QStringLiteral("pendencias_pv_devem_ser_ignoradas"), !bloqueio);
}

QString liquidarDataEntrega(CommandContext &ctx) { return encerrarDataEntrega(ctx, true); }
QString cancelarDataEntrega(CommandContext &ctx) { return encerrarDataEntrega(ctx, false); }

// "alterar_data_para_entrega_em_ordem_de_expedicao" (75): the date for delivery of a confirmed,
// active date of an approved order, and of its expedition orders not yet expedited, stamped
// with the session's user and the server's time; refused while an expedition order of the date
// is on a loading. Answers nothing.
QString alterarDataParaEntrega(CommandContext &ctx)
{
    const EntregaLiquidacao e = liquidacaoEntrega(ctx);
    const QDateTime nova = liquidacaoDia(ctx, "data_para_entrega");
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_modif_data_para_entrega"));
    if (!ctx.holds(domain::Comportamento::Data_para_Entrega_PV))
        ctx.refuse(QStringLiteral("Usuário não tem permissão para alterar Data para Entrega!"));
    const OpenResult capa = ctx.query(QStringLiteral("SELECT COALESCE(ID_Status_Pedido_Venda, 0), ID_Empresa FROM VD_Pedido "
                                                     "WHERE ID_Pedido_Venda = ?"),
                                      {Value(e.pedido)});
    if (capa.rows.empty() || (ctx.hasSession() && capa.rows[0][1].toInt() != ctx.company()))
        ctx.refuse(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(e.pedido));
    if (capa.rows[0][0].toInt() != domain::Status_Pedido_Venda::Aprovado)
        ctx.refuse(QStringLiteral("Pedido de vendas em status que impede alteração da data para entrega!"));
    const qint64 empresa = capa.rows[0][1].toInt();
    ctx.transaction([&] {
        const Row linha = liquidacaoLinha(ctx, e);
        if (linha[0].toInt() != domain::Status_Entrega_PV::Ativa)
            ctx.refuse(QStringLiteral("Somente Datas de Entrega ativas podem ser modificadas!"));
        if (linha[2].toString().trimmed() != QLatin1String("S"))
            ctx.refuse(QStringLiteral("Data de Entrega não está confirmada!"));
        if (!ctx.query(kLiquidacaoCarregamentos, liquidacaoChaveEmpresa(empresa, e)).rows.empty())
            ctx.refuse(QStringLiteral("Existe ordem de expedição em carregamento que impede a alteração da Data para Entrega!"));
        std::vector<Value> args = {dateTimeValue(nova), Value(responsavel), dateTimeValue(ctx.serverNow())};
        const std::vector<Value> chave = e.chave();
        args.insert(args.end(), chave.begin(), chave.end());
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega SET Data_Para_Entrega = ?, ID_Resp_Modif_Data_Para_Entrega = ?, "
                                   "Data_Modif_Data_Para_Entrega = ?")
                        + kLiquidacaoOndeEntrega,
                    args);
        std::vector<Value> expedicao = {dateTimeValue(nova)};
        const std::vector<Value> chaveEmpresa = liquidacaoChaveEmpresa(empresa, e);
        expedicao.insert(expedicao.end(), chaveEmpresa.begin(), chaveEmpresa.end());
        ctx.execute(QStringLiteral("UPDATE PR_Expedicao SET Data_para_Entrega = ? WHERE ID_Empresa = ? AND ID_Pedido_Venda = ? "
                                   "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? AND COALESCE(ID_Status_Expedicao, 1) IN (1, 4)"),
                    expedicao);
    });
    return {};
}

// "posicionar_entrega_item_pv" (55): the free situation text of a delivery date of the
// company's order (at most 50 characters). Answers nothing.
QString posicionarEntregaItemPV(CommandContext &ctx)
{
    const EntregaLiquidacao e = liquidacaoEntrega(ctx);
    const QString posicao = ctx.text(QStringLiteral("posicao")).trimmed();
    if (posicao.size() > kLiquidacaoTamanhoSituacao)
        ctx.refuseValue(QStringLiteral("posicao"));
    if (ctx.hasSession())
        liquidacaoStatusPedido(ctx, e.pedido, ctx.company());
    ctx.transaction([&] {
        liquidacaoLinha(ctx, e);
        std::vector<Value> args = {Value(posicao)};
        const std::vector<Value> chave = e.chave();
        args.insert(args.end(), chave.begin(), chave.end());
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega SET Situacao_PV_Item_Entrega = ?") + kLiquidacaoOndeEntrega, args);
    });
    return {};
}

} // namespace

void registerCommands_Vendas_Liquidacao(ServerCore &core)
{
    core.commands().add("SVD", "liquidar_data_entrega", liquidarDataEntrega);
    core.commands().add("SVD", "cancelar_data_entrega", cancelarDataEntrega);
    core.commands().add("SPR", "alterar_data_para_entrega_em_ordem_de_expedicao", alterarDataParaEntrega);
    core.commands().add("SPR", "posicionar_entrega_item_pv", posicionarEntregaItemPV);
}

} // namespace vx::server

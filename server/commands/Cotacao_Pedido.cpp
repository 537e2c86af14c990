// "criar_pedido_de_venda": the header of a sales order made from a quotation, with the values
// the quotation window collected and the defaults of a new order; the order window then enters
// the item from the quotation.

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

namespace vx::server {

namespace {

// Reads and checks everything before the one insert, so a refusal leaves no header behind. The
// quotation itself is only consulted, never updated: it stays open until vincularPedidoItemCotacao
// records the order item, which must exist by then.
QString criarPedidoDeVenda(CommandContext &ctx)
{
    // With a session its company wins and "id_empresa" is not even read; the element counts only
    // for a call without a session.
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.whole("id_empresa");
    const qint64 tipo = ctx.whole("id_tipo_pedido_venda");
    const qint64 cliente = ctx.whole("id_terceiro");
    const qint64 entrega = ctx.whole("id_terceiro_entrega");
    const qint64 representante = ctx.whole("id_representante");
    const qint64 destino = ctx.whole("id_destino_venda");
    const qint64 emissor = ctx.whole("id_responsavel_emissao_pv");
    const qint64 condicao = ctx.whole("id_condicao_pagamento");
    const qint64 responsavelFrete = ctx.whole("id_responsavel_frete");
    const qint64 distribuicao = ctx.whole("id_tipo_distribuicao");
    const QString pedidoCompra = ctx.text("pedido_compra_cliente").trimmed();
    const qint64 empresaFaturamento = ctx.optionalWhole("id_empresa_fat_transferencia").value_or(0);

    // The refusal on an empty result has to come first, because the next check reads rows[0]; it
    // relies on refuse() not returning.
    const OpenResult terceiro = ctx.query(QStringLiteral("SELECT Bloqueado_Venda FROM PG_Terceiro WHERE ID_Terceiro = ?"), {Value(cliente)});
    if (terceiro.rows.empty())
        ctx.refuse(QStringLiteral("Cliente %1 não cadastrado.").arg(cliente));
    // Trimmed so that a space-padded column still compares equal to "S".
    if (terceiro.rows[0][0].toString().trimmed() == QLatin1String("S"))
        ctx.refuse(QStringLiteral("Cliente bloqueado para vendas!"));
    const OpenResult tipoPedido = ctx.query(QStringLiteral("SELECT Tipo_Pedido_Venda_Disponivel FROM VD_Tipo_Pedido WHERE ID_Tipo_Pedido_Venda = ?"),
                                            {Value(tipo)});
    // An unknown type is refused for everyone, and testing for it first keeps rows[0] from being
    // read on an empty result. A type marked "N" passes only for a holder of the behaviour.
    if (tipoPedido.rows.empty()
        || (tipoPedido.rows[0][0].toString().trimmed() != QLatin1String("S") && !ctx.holds(domain::Comportamento::Tipos_de_PV_Nao_Disponiveis)))
        ctx.refuse(QStringLiteral("Tipo de Pedido de Venda %1 não disponível!").arg(tipo));
    // A missing billing company became 0 above, so it needs no permission; 0 is also what the row
    // then stores, not NULL.
    if (empresaFaturamento > 0 && !ctx.holds(domain::Comportamento::Faturamento_Outra_Empresa))
        ctx.refuse(QStringLiteral("Usuário sem permissão para informar a Empresa de Faturamento!"));
    // The issuer is the user or the issuer of an open quotation of this customer and representative.
    if (ctx.hasSession() && emissor != ctx.user()
        && !ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Cotacao WHERE ID_Empresa = ? AND ID_Resp_Emissao_CT = ? AND ID_Terceiro = ? "
                                      "AND ID_Representante = ? AND ID_Status_Cotacao_Venda = 1"),
                       {Value(empresa), Value(emissor), Value(cliente), Value(representante)}))
        ctx.refuse(QStringLiteral("Emissor %1 sem cotação em aberto deste cliente.").arg(emissor));

    // The company's parameter row is optional: without it the order is still created, with both
    // approvers NULL.
    const OpenResult parametro = ctx.query(QStringLiteral("SELECT ID_Responsavel_Gerencia, ID_Responsavel_Diretoria FROM VD_Parametro WHERE ID_Empresa = ?"),
                                           {Value(empresa)});
    // The index follows the SELECT above: 0 is the manager's column, 1 the director's. An id of 12
    // is stored as 12; 0 or a missing row becomes NULL, so no order points at a user 0.
    auto aprovador = [&](int coluna) {
        const qint64 id = parametro.rows.empty() ? 0 : parametro.rows[0][coluna].toInt();
        return id > 0 ? Value(id) : Value();
    };
    // Declared outside the lambda because the reply needs the inserted values after the
    // transaction ends.
    NamedValues pedido;
    ctx.transaction([&] {
        // Names and values pair by position, twenty of each, so a column must be added at the same
        // place in both lists. The first Value(1) is the order status, the second the purchase
        // origin. A blank customer purchase order is stored as NULL, not as empty text.
        pedido = ctx.insert(QStringLiteral("VD_Pedido"),
                            {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Tipo_Pedido_Venda"), QStringLiteral("ID_Terceiro"),
                             QStringLiteral("ID_Terceiro_Entrega"), QStringLiteral("ID_Representante"), QStringLiteral("ID_Destino_Venda"),
                             QStringLiteral("ID_Responsavel_Emissao_PV"), QStringLiteral("ID_Condicao_Pagamento"),
                             QStringLiteral("ID_Responsavel_Frete"), QStringLiteral("ID_Tipo_Distribuicao"), QStringLiteral("Pedido_Compra_Cliente"),
                             QStringLiteral("ID_Empresa_Fat_Transferencia"), QStringLiteral("ID_Status_Pedido_Venda"), QStringLiteral("Data_Emissao_PV"),
                             QStringLiteral("ID_Origem_Compra"), QStringLiteral("ID_Resp_Aprovacao_Gerencia"),
                             QStringLiteral("ID_Resp_Aprovacao_Diretoria"), QStringLiteral("Liberado_para_Expedicao"),
                             QStringLiteral("Valor_Min_Dupl_Liberado_PV"), QStringLiteral("Valor_Min_Dupl_Liberado_Fat")},
                            {Value(empresa), Value(tipo), Value(cliente), Value(entrega), Value(representante), Value(destino), Value(emissor),
                             Value(condicao), Value(responsavelFrete), Value(distribuicao),
                             pedidoCompra.isEmpty() ? Value() : Value(pedidoCompra), Value(empresaFaturamento), Value(1),
                             dateTimeValue(ctx.serverNow()), Value(1), aprovador(0), aprovador(1), Value("S"), Value("N"), Value("N")});
    });
    // The order number is not among the columns supplied; it is looked up in what the insert
    // returned, and the reply carries 0 if it is absent there.
    const Value *numero = columnValue(pedido, "ID_Pedido_Venda");
    return ctx.reply().add(QStringLiteral("id_pedido_venda"), numero ? numero->toInt() : qint64(0));
}

} // namespace

// The handler has internal linkage, so this function is how the rest of the server reaches it.
void registerCommands_Cotacao_Pedido(ServerCore &core)
{
    core.commands().add("SVD", "criar_pedido_de_venda", criarPedidoDeVenda);
}

} // namespace vx::server

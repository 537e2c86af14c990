// What a receipt's finalisation posts and its undoing takes back read the same lines the same
// way (server/commands/CO_Recebimento_Finalizacao.cpp, CO_Recebimento_Estorno.cpp).

#pragma once

#include "server/core/CommandContext.h"

#include "platform/format/Decimal.h"

#include <algorithm>
#include <vector>

namespace vx::server {

inline Value quantidadeRecebimento(const Decimal &d)
{
    return Value(d.toString(3));
}

// A line's stock: company of the stock and warehouse (1 when none), the lot (series and number,
// its third party the line's or the supplier), the product with its stock control and third
// party, the quantity and the entry type's movement type.
struct Linha_Estoque_Recebimento {
    Value estoque, serie, lote, almox, terceiroLote, terceiroProduto, produto, tipoMovimento;
    Decimal qtde;
    bool comLote = false, controlado = false;
};

// The lines that received a quantity, in their order.
inline std::vector<Linha_Estoque_Recebimento> linhasEstoqueRecebimento(CommandContext &ctx, qint64 recebimento, qint64 empresa)
{
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT COALESCE(I.ID_Empresa_do_Estoque, I.ID_Empresa, ?), I.Controle_Lote_Serie_Lote, I.Controle_Lote_ID_Lote,"
                       " I.Controle_Lote_ID_Almox, I.Controle_Lote_ID_Terceiro, I.ID_Produto, I.Quantidade_Recebida, E.ID_CE_Tipo_Movimento,"
                       " P.Efetuar_Controle_de_Estoque, R.ID_Terceiro "
                       "FROM CO_Recebimento_Item I JOIN CO_Recebimento R ON R.ID_Recebimento = I.ID_Recebimento"
                       " LEFT JOIN PG_Entrada_Saida E ON E.ID_Empresa = COALESCE(I.ID_Empresa, R.ID_Empresa) AND E.ID_Entrada_Saida = I.ID_Entrada_Saida"
                       " LEFT JOIN CE_Produto P ON P.ID_Produto = I.ID_Produto "
                       "WHERE I.ID_Recebimento = ? ORDER BY I.ID_Recebimento_Item"),
        {Value(empresa), Value(recebimento)});
    std::vector<Linha_Estoque_Recebimento> linhas;
    for (const Row &l : r.rows) {
        Linha_Estoque_Recebimento e;
        e.qtde = decimalOuZero(l[6]);
        if (e.qtde.sign() <= 0)
            continue;
        e.estoque = l[0];
        e.serie = l[1];
        e.lote = l[2];
        e.almox = Value(l[3].isNull() ? qint64(1) : l[3].toInt());
        e.terceiroLote = Value(l[4].isNull() ? inteiroOuZero(l[9]) : l[4].toInt());
        e.terceiroProduto = Value(inteiroOuZero(l[4]));
        e.produto = l[5];
        e.tipoMovimento = l[7];
        e.comLote = inteiroOuZero(l[2]) > 0;
        e.controlado = inteiroOuZero(l[5]) > 0 && l[8].toString().trimmed() == QLatin1String("S");
        linhas.push_back(std::move(e));
    }
    return linhas;
}

// What the lines received of their order items (quantity and goods value) added to them, or
// taken off them when `sinal` is negative; the contract deliveries the lines serve, once each.
inline std::vector<qint64> movimentarPedidosRecebimento(CommandContext &ctx, qint64 recebimento, int sinal)
{
    const OpenResult linhas = ctx.query(
        QStringLiteral("SELECT ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Recebida, Valor_Mercadoria_Receb_Item, ID_Contrato_Item_Receb "
                       "FROM CO_Recebimento_Item WHERE ID_Recebimento = ? ORDER BY ID_Recebimento_Item"),
        {Value(recebimento)});
    std::vector<qint64> entregas;
    for (const Row &l : linhas.rows) {
        if (inteiroOuZero(l[0]) > 0 && inteiroOuZero(l[1]) > 0) {
            const OpenResult item = ctx.queryLocking(
                QStringLiteral("SELECT Qtde_Recebida_Pedido, Valor_Recebido_Pedido FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND ID_Pedido_Compra_Item = ?"),
                {l[0], l[1]});
            const Decimal qtde = decimalOuZero(l[2]), valor = decimalOuZero(l[3]);
            if (!item.rows.empty())
                ctx.execute(QStringLiteral("UPDATE CO_Pedido_Item SET Qtde_Recebida_Pedido = ?, Valor_Recebido_Pedido = ? "
                                           "WHERE ID_Pedido_Compra = ? AND ID_Pedido_Compra_Item = ?"),
                            {quantidadeRecebimento(sinal < 0 ? decimalOuZero(item.rows[0][0]) - qtde : decimalOuZero(item.rows[0][0]) + qtde),
                             Value((sinal < 0 ? decimalOuZero(item.rows[0][1]) - valor : decimalOuZero(item.rows[0][1]) + valor).round(2).toString(2)),
                             l[0], l[1]});
        }
        if (inteiroOuZero(l[4]) > 0 && std::find(entregas.begin(), entregas.end(), inteiroOuZero(l[4])) == entregas.end())
            entregas.push_back(inteiroOuZero(l[4]));
    }
    return entregas;
}

} // namespace vx::server

// The purchasing module's order search: the tree of the open purchase orders and their items
// that the client's select finds.

#include "server/core/CommandContext.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

#include <QHash>

namespace vx::server {

namespace {

// "retornar_arvore_pedidos_itens": runs the client's select (one read-only select, checked and
// translated as the generic selects are) and groups its rows by order, in the order of each
// order's first row: one <pedido> with the order's columns and an <item> per row. No row (or
// no ID_Pedido_Compra column): an empty reply.
QString retornarArvorePedidosItens(CommandContext &ctx)
{
    OpenResult r;
    try {
        r = ctx.select(ctx.text(QStringLiteral("sentenca_sql")));
    } catch (const ServerError &e) {
        ctx.refuse(QStringLiteral("Seleção de pedidos de compra recusada: %1").arg(e.message()));
    }
    static const char *const Capa[] = {"id_pedido_compra", "data_aprovacao_aquisicao", "razao_social"};
    static const char *const Item[] = {"id_pedido_compra_item", "id_pedido_compra",           "quantidade_pedido", "preco_pedido",
                                       "descr_compl_item_pedcompra", "descricao_produto", "codigo_unidade"};
    const auto coluna = [&](const char *nome) {
        for (std::size_t i = 0; i < r.fields.size(); ++i)
            if (r.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    std::vector<int> capa, item;
    for (const char *nome : Capa)
        capa.push_back(coluna(nome));
    for (const char *nome : Item)
        item.push_back(coluna(nome));
    if (capa[0] < 0)
        return {};

    std::vector<std::vector<std::size_t>> pedidos;
    QHash<QString, std::size_t> indice;
    for (std::size_t l = 0; l < r.rows.size(); ++l) {
        const QString chave = r.rows[l][std::size_t(capa[0])].toString();
        auto it = indice.find(chave);
        if (it == indice.end()) {
            it = indice.insert(chave, pedidos.size());
            pedidos.emplace_back();
        }
        pedidos[*it].push_back(l);
    }
    Reply reply = ctx.reply();
    const auto valor = [&](const char *nome, int c, std::size_t linha) {
        if (c < 0)
            reply.add(QString::fromLatin1(nome), QString());
        else
            reply.add(QString::fromLatin1(nome), r.rows[linha][std::size_t(c)], r.fields[std::size_t(c)]);
    };
    for (const auto &linhas : pedidos) {
        reply.open(QStringLiteral("pedido"));
        for (std::size_t c = 0; c < std::size(Capa); ++c)
            valor(Capa[c], capa[c], linhas.front());
        for (std::size_t l : linhas) {
            reply.open(QStringLiteral("item"));
            for (std::size_t c = 0; c < std::size(Item); ++c)
                valor(Item[c], item[c], l);
            reply.close();
        }
        reply.close();
    }
    return pedidos.empty() ? QString() : reply.text();
}

} // namespace

void registerCommands_Compras_Procura(ServerCore &core)
{
    core.commands().add("SCO", "retornar_arvore_pedidos_itens", retornarArvorePedidosItens);
}

} // namespace vx::server

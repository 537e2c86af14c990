// The purchasing module's order search: the tree of the open purchase orders and their items
// that the client's select finds.

#include "server/commands/Arvore_Selecao.h"
#include "server/core/CommandContext.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

#include <QHash>

#include <algorithm>

namespace vx::server {

namespace {

// "retornar_arvore_pedidos_itens": runs the client's select (one read-only select, checked and
// translated as the generic selects are) and groups its rows by order, in the order of each
// order's first row: one <pedido> with the order's columns and an <item> per row. No row (or
// no ID_Pedido_Compra column): an empty reply.
QString retornarArvorePedidosItens(CommandContext &ctx)
{
    const OpenResult r = Selecionar_Sentenca_Cliente(ctx, QStringLiteral("Seleção de pedidos de compra recusada"));
    static const char *const Capa[] = {"id_pedido_compra", "data_aprovacao_aquisicao", "razao_social"};
    static const char *const Item[] = {"id_pedido_compra_item", "id_pedido_compra",           "quantidade_pedido", "preco_pedido",
                                       "descr_compl_item_pedcompra", "descricao_produto", "codigo_unidade"};
    return Responder_Arvore(ctx, r, QStringLiteral("pedido"), Capa, 1, Item);
}

} // namespace

OpenResult Selecionar_Sentenca_Cliente(CommandContext &ctx, const QString &Recusa)
{
    OpenResult r;
    try {
        r = ctx.select(ctx.text(QStringLiteral("sentenca_sql")));
    } catch (const ServerError &e) {
        ctx.refuse(Recusa + QStringLiteral(": ") + e.message());
    }
    return r;
}

QString Responder_Arvore(CommandContext &ctx, const OpenResult &r, const QString &Grupo, std::span<const char *const> Capa, std::size_t Chave,
                         std::span<const char *const> Item)
{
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
    if (capa.empty() || capa[0] < 0)
        return {};

    std::vector<std::vector<std::size_t>> grupos;
    QHash<QString, std::size_t> indice;
    for (std::size_t l = 0; l < r.rows.size(); ++l) {
        QString chave;
        for (std::size_t c = 0; c < std::min(Chave, capa.size()); ++c)
            if (capa[c] >= 0)
                chave += r.rows[l][std::size_t(capa[c])].toString() + QChar(0x1F);
        auto it = indice.find(chave);
        if (it == indice.end()) {
            it = indice.insert(chave, grupos.size());
            grupos.emplace_back();
        }
        grupos[*it].push_back(l);
    }
    Reply reply = ctx.reply();
    const auto valor = [&](const char *nome, int c, std::size_t linha) {
        if (c < 0)
            reply.add(QString::fromLatin1(nome), QString());
        else
            reply.add(QString::fromLatin1(nome), r.rows[linha][std::size_t(c)], r.fields[std::size_t(c)]);
    };
    for (const auto &linhas : grupos) {
        reply.open(Grupo);
        for (std::size_t c = 0; c < Capa.size(); ++c)
            valor(Capa[c], capa[c], linhas.front());
        for (std::size_t l : linhas) {
            reply.open(QStringLiteral("item"));
            for (std::size_t c = 0; c < Item.size(); ++c)
                valor(Item[c], item[c], l);
            reply.close();
        }
        reply.close();
    }
    return grupos.empty() ? QString() : reply.text();
}

void registerCommands_Compras_Procura(ServerCore &core)
{
    core.commands().add("SCO", "retornar_arvore_pedidos_itens", retornarArvorePedidosItens);
}

} // namespace vx::server

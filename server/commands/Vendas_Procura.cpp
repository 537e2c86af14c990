// The sales module's order search and confirmation: the tree of the orders a client's select
// finds, with their items and deliveries, and the record that an order's confirmation was
// issued to the customer.

#include "server/core/CommandContext.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace vx::server {

namespace {

// A date column as the tree shows it: "dd/mm/yyyy", whatever the time.
QString dataArvorePedido(const Value &v)
{
    const QString texto = v.toString();
    const QDate data = QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd"));
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// "retornar_arvore_pedidos_itens_entregas": runs the client's select (one read-only select,
// checked and translated as the generic selects are) only to learn which orders, in which
// order, and reads each order with its items (every status, by number) and, with
// "listar_entrega_na_arvore" -1, the items' deliveries (by date) itself. Orders of another
// company than the session's are left out. No order: an empty reply.
QString retornarArvorePedidosItensEntregas(CommandContext &ctx)
{
    const bool entregas = ctx.text(QStringLiteral("listar_entrega_na_arvore")).trimmed() == QLatin1String("-1");
    OpenResult pedidos;
    try {
        pedidos = ctx.select(ctx.text(QStringLiteral("sentenca_sql")));
    } catch (const ServerError &e) {
        ctx.refuse(QStringLiteral("Seleção de pedidos recusada: %1").arg(e.message()));
    }
    int coluna = -1;
    for (std::size_t i = 0; i < pedidos.fields.size(); ++i)
        if (pedidos.fields[i].name.compare(QLatin1String("ID_Pedido_Venda"), Qt::CaseInsensitive) == 0) {
            coluna = int(i);
            break;
        }
    if (coluna < 0)
        ctx.refuse(QStringLiteral("A sentença de seleção dos Pedidos de Venda deve trazer a coluna ID_Pedido_Venda."));

    std::vector<qint64> ids;
    QSet<qint64> vistos;
    for (const Row &linha : pedidos.rows) {
        const qint64 id = linha[std::size_t(coluna)].toInt();
        if (linha[std::size_t(coluna)].isNull() || vistos.contains(id))
            continue;
        vistos.insert(id);
        ids.push_back(id);
    }

    // Each order's rows, in their select's order; the order's id is the last column.
    const auto porPedido = [](const OpenResult &r) {
        QHash<qint64, std::vector<const Row *>> linhas;
        for (const Row &row : r.rows)
            linhas[row.back().toInt()].push_back(&row);
        return linhas;
    };
    // The orders, their items and deliveries are read by a few hundred orders at a time, not
    // by a select per order: the tree of a month holds thousands.
    Reply reply = ctx.reply();
    bool algum = false;
    constexpr std::size_t kPorVez = 500;
    for (std::size_t inicio = 0; inicio < ids.size(); inicio += kPorVez) {
        const std::vector<qint64> lote(ids.begin() + std::ptrdiff_t(inicio), ids.begin() + std::ptrdiff_t(std::min(ids.size(), inicio + kPorVez)));
        QStringList marcas;
        std::vector<Value> args;
        for (qint64 id : lote) {
            marcas << QStringLiteral("?");
            args.emplace_back(id);
        }
        const QString dentre = marcas.join(QLatin1Char(','));
        const OpenResult capas = ctx.query(
            QStringLiteral("SELECT p.ID_Pedido_Venda, p.Data_Emissao_PV, t.Razao_Social, p.ID_Empresa FROM VD_Pedido p "
                           "LEFT JOIN PG_Terceiro t ON t.ID_Terceiro = p.ID_Terceiro WHERE p.ID_Pedido_Venda IN (%1)")
                .arg(dentre),
            args);
        const OpenResult itens = ctx.query(
            QStringLiteral("SELECT ID_Pedido_Venda_Item, Valor_Unitario_Item_PV, Qtde_Total_Pedida_Item_PV, Descricao_Material_PV, "
                           "Codigo_Unidade_PV, ID_Status_Pedido_Item, ID_Pedido_Venda FROM VD_Pedido_Item WHERE ID_Pedido_Venda IN (%1) "
                           "ORDER BY ID_Pedido_Venda, ID_Pedido_Venda_Item")
                .arg(dentre),
            args);
        const auto itensDe = porPedido(itens);
        OpenResult datas;
        if (entregas)
            datas = ctx.query(QStringLiteral("SELECT Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV, Quantidade_Atendida_Item_PV, "
                                             "ID_Pedido_Venda_Item, ID_Pedido_Venda FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda IN (%1) "
                                             "ORDER BY ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV")
                                  .arg(dentre),
                              args);
        const auto datasDe = porPedido(datas);
        QHash<qint64, const Row *> capaDe;
        for (const Row &row : capas.rows)
            capaDe.insert(row[0].toInt(), &row);
        for (qint64 id : lote) {
            const Row *capa = capaDe.value(id);
            if (!capa || (ctx.company() > 0 && (*capa)[3].toInt() != ctx.company()))
                continue;
            algum = true;
            reply.open(QStringLiteral("pedido"))
                .add(QStringLiteral("id_pedido_venda"), id)
                .add(QStringLiteral("data_emissao_pv"), dataArvorePedido((*capa)[1]))
                .add(QStringLiteral("razao_social"), (*capa)[2].toString());
            const std::vector<const Row *> entregasDoPedido = datasDe.value(id);
            auto entrega = entregasDoPedido.begin();
            for (const Row *item : itensDe.value(id)) {
                reply.open(QStringLiteral("item"));
                for (std::size_t c = 0; c + 1 < itens.fields.size(); ++c)
                    reply.add(itens.fields[c].name.toLower(), (*item)[c], itens.fields[c]);
                // The deliveries come in item order: this item's are the next ones (after any of
                // an item the order no longer has).
                while (entrega != entregasDoPedido.end() && (**entrega)[3].toInt() < (*item)[0].toInt())
                    ++entrega;
                for (; entrega != entregasDoPedido.end() && (**entrega)[3].toInt() == (*item)[0].toInt(); ++entrega) {
                    reply.open(QStringLiteral("entrega")).add(QStringLiteral("data_entrega_item_pv"), dataArvorePedido((**entrega)[0]));
                    for (std::size_t c = 1; c < 3; ++c)
                        reply.add(datas.fields[c].name.toLower(), (**entrega)[c], datas.fields[c]);
                    reply.close();
                }
                reply.close();
            }
            reply.close();
        }
    }
    return algum ? reply.text() : QString();
}

// "update_vd_pedido_data_emissao_confirmacao": stamps the issue of an approved order's
// confirmation with the server's clock and the acting user (the session's). Only an order of
// the session's company (without a session: the company named) in status 9; else a refusal.
QString updateDataEmissaoConfirmacao(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole(QStringLiteral("id_pedido_venda"));
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.whole(QStringLiteral("id_empresa"));
    const qint64 responsavel = ctx.actingUser(QStringLiteral("id_resp_emissao_confirmacao_pv"));
    ctx.transaction([&] {
        if (ctx.execute(QStringLiteral("UPDATE VD_Pedido SET Data_Emissao_Confirmacao_PV = ?, ID_Resp_Emissao_Confirmacao_PV = ? "
                                       "WHERE ID_Pedido_Venda = ? AND ID_Empresa = ? AND ID_Status_Pedido_Venda = 9"),
                        {dateTimeValue(ctx.serverNow()), Value(responsavel), Value(pedido), Value(empresa)})
            == 0)
            ctx.refuse(QStringLiteral("Pedido de Venda %1 não está aprovado nesta empresa.").arg(pedido));
    });
    return {};
}

} // namespace

void registerCommands_Vendas_Procura(ServerCore &core)
{
    core.commands().add("SVD", "retornar_arvore_pedidos_itens_entregas", retornarArvorePedidosItensEntregas);
    core.commands().add("SVD", "update_vd_pedido_data_emissao_confirmacao", updateDataEmissaoConfirmacao);
    // The order confirmation's report rows (the window's select; nothing is written through it).
    core.mapProvider(QStringLiteral("dspVD_Confirmacao_Pedido"), QStringLiteral("VD_Pedido"));
}

} // namespace vx::server

/*
 * Turns the reply's XML into a three-level tree of orders, items and deliveries, and hands back
 * the delivery the user picks. fill() walks the XML depth first and, for each node it adds, pushes
 * one record onto Itens_PV_Ordem_Expedicao, so the two stay in step. nodeChosen() then converts
 * the picked node to its absolute index and reads the record at that position. The XML has to be
 * in its field before the window is shown, because the tree is filled at that moment.
 */
#include "client/dispatch/UfrmProcura_Item_PV_Ordem_Expedicao.h"

#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"

#include <QTreeWidget>

TfrmProcura_Item_PV_Ordem_Expedicao::TfrmProcura_Item_PV_Ordem_Expedicao(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreePedidos_OE"))
{
    setObjectName(QStringLiteral("frmProcura_Item_PV_Ordem_Expedicao"));
    setWindowTitle(QStringLiteral("Filtro de Pedidos de Vendas"));
    TreePedidos_OE = tree();
    // The XML arrives in a public field after construction, so there is nothing to read yet and
    // filling waits for the show.
    setFillMode(FillMode::OnShow);
    resize(640, 420);
}

void TfrmProcura_Item_PV_Ordem_Expedicao::fill()
{
    // Records left from an earlier fill would shift every index and make nodeChosen() return
    // another node's values.
    Itens_PV_Ordem_Expedicao.clear();
    const QDomDocument xml = parseReply(XML_Arvore_de_Itens_Entrega);
    // Collects direct children with the given name, so the items of one order are not mixed with
    // those of another.
    const auto filhos = [](const QDomElement &pai, const QString &nome) {
        std::vector<QDomElement> lista;
        for (QDomElement e = pai.firstChildElement(nome); !e.isNull(); e = e.nextSiblingElement(nome))
            lista.push_back(e);
        return lista;
    };
    for (const QDomElement &pedido : filhos(xml.documentElement(), QStringLiteral("pedido"))) {
        TItem_PV_Ordem_Expedicao registroPedido;
        registroPedido.ID_Pedido_Venda = childText(pedido, QStringLiteral("id_pedido_venda")).toInt();
        // The key pads the order number to 8 digits while the label below pads it to 6: order 1234
        // gives "00001234" and "001234 - ".
        registroPedido.Chave = Preencher_Zeros_Esquerda(QString::number(registroPedido.ID_Pedido_Venda), 8);
        // Each push goes with one addNode() in the same order; adding a node without a record, or
        // the reverse, breaks the lookup by index. An order with one item and two deliveries takes
        // indices 0, 1, 2 and 3, and the next order starts at 4.
        Itens_PV_Ordem_Expedicao.push_back(registroPedido);
        QTreeWidgetItem *noPedido =
            addNode(nullptr, Preencher_Zeros_Esquerda(QString::number(registroPedido.ID_Pedido_Venda), 6) + QStringLiteral(" - ")
                                 + childText(pedido, QStringLiteral("cliente")),
                    registroPedido.Chave, QStringLiteral("pedido_venda"));
        for (const QDomElement &item : filhos(pedido, QStringLiteral("item"))) {
            // Copying the parent's record carries the order number down; the delivery records copy
            // the item's in the same way, so they hold both numbers.
            TItem_PV_Ordem_Expedicao registroItem = registroPedido;
            registroItem.ID_Pedido_Venda_Item = childText(item, QStringLiteral("id_pedido_venda_item")).toInt();
            registroItem.Chave = registroPedido.Chave + Preencher_Zeros_Esquerda(QString::number(registroItem.ID_Pedido_Venda_Item), 3);
            Itens_PV_Ordem_Expedicao.push_back(registroItem);
            QTreeWidgetItem *noItem = addNode(noPedido, item.firstChildElement(QStringLiteral("descr_pedido_venda_item")).text(),
                                              registroItem.Chave, QStringLiteral("saldo_produto"));
            for (const QDomElement &entrega : filhos(item, QStringLiteral("entrega"))) {
                TItem_PV_Ordem_Expedicao registro = registroItem;
                const QDate data = vx::strToDate(childText(entrega, QStringLiteral("data_entrega")));
                const QString pendente = childText(entrega, QStringLiteral("qtde_pendente_pv_item_entrega"));
                registro.Data_Entrega = QDateTime(data, QTime(0, 0));
                registro.Qtde_Pendente = vx::strToDecimalDef(pendente);
                registro.Serie_Lote = childText(entrega, QStringLiteral("serie_lote"));
                registro.ID_Lote = childText(entrega, QStringLiteral("id_lote")).toLongLong();
                registro.ID_Almoxarifado = childText(entrega, QStringLiteral("id_almoxarifado")).toInt();
                registro.ID_Terceiro = childText(entrega, QStringLiteral("id_terceiro")).toLongLong();
                // For order 1234 and item 5 the key is "00001234005", followed by the date and the
                // pending quantity as the reply wrote it.
                registro.Chave = registroItem.Chave + data.toString(QStringLiteral("dd/MM/yyyy")) + pendente;
                Itens_PV_Ordem_Expedicao.push_back(registro);
                addNode(noItem, entrega.firstChildElement(QStringLiteral("descricao_entrega")).text(), registro.Chave,
                        QStringLiteral("entrega"));
            }
        }
    }
    TreePedidos_OE->expandAll();
}

// The outputs come from the node's record, never from cutting its key line: order and item
// numbers of any size and any date form come back whole.
void TfrmProcura_Item_PV_Ordem_Expedicao::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar um Pedido !"));
        return;
    }
    const int indice = absoluteIndex(node);
    // Order and item records keep a null date, so this one test refuses them together with an
    // index outside the list.
    if (indice < 0 || indice >= int(Itens_PV_Ordem_Expedicao.size()) || Itens_PV_Ordem_Expedicao[size_t(indice)].Data_Entrega.isNull()) {
        vx::information(QStringLiteral("O item selecionado não é uma Data de Entrega de Item de Venda."));
        return;
    }
    // Outputs are written only after the checks have passed, so a refused choice leaves them as
    // they were.
    const TItem_PV_Ordem_Expedicao &r = Itens_PV_Ordem_Expedicao[size_t(indice)];
    ID_Pedido_Venda_Retorno = r.ID_Pedido_Venda;
    ID_Pedido_Venda_Item_Retorno = r.ID_Pedido_Venda_Item;
    Data_Entrega_PV_Item_Retorno = r.Data_Entrega;
    Qtde_Pendente_PV_Item_Entrega_Retorno = r.Qtde_Pendente;
    Serie_Lote_Retorno = r.Serie_Lote;
    ID_Lote_Retorno = r.ID_Lote;
    ID_Almoxarifado_Retorno = r.ID_Almoxarifado;
    ID_Terceiro_Retorno = r.ID_Terceiro;
    accept();
}

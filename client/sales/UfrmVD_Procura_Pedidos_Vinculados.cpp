/*
 * Turns an XML list of orders into a two-level tree and hands back the number of the chosen order.
 * A hidden list box runs parallel to the top-level nodes: fill adds one entry for each order node,
 * and nodeChosen uses the node's position to read the number back. The two must therefore grow
 * together and in the same order.
 */
#include "client/sales/UfrmVD_Procura_Pedidos_Vinculados.h"

#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLayout>
#include <QListWidget>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

// An empty or malformed number in the reply counts as zero, so one bad value does not stop the
// tree from being built.
vx::Decimal decimalDaResposta(const QString &texto)
{
    return vx::strToDecimalDef(texto, vx::Decimal());
}

} // namespace

TfrmVD_Procura_Pedidos_Vinculados::TfrmVD_Procura_Pedidos_Vinculados(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreePedidos_Vinculados"))
{
    setObjectName(QStringLiteral("frmVD_Procura_Pedidos_Vinculados"));
    setWindowTitle(QStringLiteral("Procura de Pedidos Vinculados"));
    TreePedidos_Vinculados = tree();
    lboxNumerosPedidos = vx::named(new QListWidget(this), QStringLiteral("lboxNumerosPedidos"));
    lboxNumerosPedidos->setVisible(false);
    resize(520, 360);
    setFillMode(FillMode::OnActivate);
}

void TfrmVD_Procura_Pedidos_Vinculados::showEvent(QShowEvent *event)
{
    // Taken before refill, which builds the tree from this document. Without the property, the
    // document the opener assigned stays in place.
    if (const QVariant resposta = vx::takeProperty(this, "XML_Retorno"); resposta.isValid())
        XML_Retorno = parseReply(resposta.toString());
    vx::TreePicker::showEvent(event);
    // Built when shown too, for a desktop that does not activate the window.
    if (!event->spontaneous())
        refill();
}

void TfrmVD_Procura_Pedidos_Vinculados::fill()
{
    // The tree is filled more than once in the window's life; entries left from an earlier filling
    // would shift the positions and return the wrong order.
    lboxNumerosPedidos->clear();
    const QDomElement raiz = XML_Retorno.documentElement();
    for (QDomElement pedido = raiz.firstChildElement(QStringLiteral("pedido_vinculado")); !pedido.isNull();
         pedido = pedido.nextSiblingElement(QStringLiteral("pedido_vinculado"))) {
        const QString numero = childText(pedido, QStringLiteral("id_pedido_venda"));
        QTreeWidgetItem *no = addNode(nullptr, childText(pedido, QStringLiteral("descricao_pedido")), numero, QStringLiteral("ficha"));
        lboxNumerosPedidos->addItem(numero);
        for (QDomElement item = pedido.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            // Quantity and price are both grouped in thousands with three decimals: 1500.5 shows
            // as 1.500,500 or 1,500.500, depending on the separators in use.
            const QString texto =
                childText(item, QStringLiteral("descricao_material_pv")) + QStringLiteral(" - ")
                + vx::formatFloat(QStringLiteral("#,##0.000"), decimalDaResposta(childText(item, QStringLiteral("qtde_pendente"))))
                + QLatin1Char(' ') + childText(item, QStringLiteral("codigo_unidade_pv")) + QStringLiteral(" - ")
                + QStringLiteral("Vl.Unit.: ")
                + vx::formatFloat(QStringLiteral("\"R$ \"#,##0.000"),
                                  decimalDaResposta(childText(item, QStringLiteral("valor_unitario_item_pv"))));
            // An item node carries its order's number, not one of its own, since choosing an item
            // means choosing its order.
            addNode(no, texto, numero, QStringLiteral("saldos"));
        }
    }
    TreePedidos_Vinculados->expandAll();
}

void TfrmVD_Procura_Pedidos_Vinculados::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar um Pedido !"));
        return;
    }
    // The tree has only two levels, so a node's parent, when it has one, is the order. An item
    // under the third order gives position 2.
    QTreeWidgetItem *pedido = node->parent() ? node->parent() : node;
    const int posicao = TreePedidos_Vinculados->indexOfTopLevelItem(pedido);
    if (QListWidgetItem *numero = lboxNumerosPedidos->item(posicao))
        ID_Pedido_Retorno = int(vx::strToIntDef(numero->text().trimmed(), 0));
    accept();
}

void TfrmVD_Procura_Pedidos_Vinculados::done(int result)
{
    // Also runs when the picker is cancelled; the property then holds 0 if no order was chosen.
    setProperty("ID_Pedido_Retorno", ID_Pedido_Retorno);
    vx::TreePicker::done(result);
}

void registerWindows_UfrmVD_Procura_Pedidos_Vinculados()
{
    vx::registerWindow<TfrmVD_Procura_Pedidos_Vinculados>(QStringLiteral("TfrmVD_Procura_Pedidos_Vinculados"));
}

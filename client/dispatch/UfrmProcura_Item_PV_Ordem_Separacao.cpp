/*
 * Shows one sales order's items and their deliveries as a two-level tree and returns the delivery
 * the user picks. Input comes in through a property when the window is shown, fill() builds the
 * nodes from it, nodeChosen() copies the picked node's values to the output fields, and done()
 * publishes those fields as properties. The values travel on the nodes themselves, under
 * ValuesRole, so no index links the tree to a separate list of records.
 */
#include "client/dispatch/UfrmProcura_Item_PV_Ordem_Separacao.h"

#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QShowEvent>
#include <QTreeWidget>
#include <QVariantMap>

TfrmProcura_Item_PV_Ordem_Separacao::TfrmProcura_Item_PV_Ordem_Separacao(QWidget *owner)
    : vx::TreePicker(owner, QStringLiteral("TreePedidos_OS"))
{
    setObjectName(QStringLiteral("frmProcura_Item_PV_Ordem_Separacao"));
    setWindowTitle(QStringLiteral("Filtro de Pedidos de Vendas"));
    TreePedidos_OS = tree();
    setFillMode(FillMode::OnShow);
    resize(640, 420);
}

void TfrmProcura_Item_PV_Ordem_Separacao::showEvent(QShowEvent *event)
{
    // The property has to reach the field before the base class handles the show, since the tree
    // is filled then and would otherwise be built from the field's old content.
    vx::takeProperty(this, "XML_Arvore_de_Itens_Entrega", XML_Arvore_de_Itens_Entrega);
    vx::TreePicker::showEvent(event);
}

void TfrmProcura_Item_PV_Ordem_Separacao::fill()
{
    lboxPedidos_OS.clear();
    const QDomDocument xml = parseReply(XML_Arvore_de_Itens_Entrega);
    const QDomElement raiz = xml.documentElement();
    for (QDomElement item = raiz.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        const QString numero = childText(item, QStringLiteral("id_pedido_venda_item"));
        // Item 7 gets the key "007"; the unpadded number is kept apart for the node's values.
        const QString chaveItem = Preencher_Zeros_Esquerda(numero, 3);
        lboxPedidos_OS << chaveItem;
        QTreeWidgetItem *no = addNode(nullptr, item.firstChildElement(QStringLiteral("descr_pedido_venda_item")).text(), chaveItem,
                                      QStringLiteral("pedido_venda"));
        // An item node carries no "Data" entry, and nodeChosen() relies on that absence to tell it
        // from a delivery.
        no->setData(0, ValuesRole, QVariantMap{{QStringLiteral("Item"), numero.toInt()}});
        for (QDomElement entrega = item.firstChildElement(QStringLiteral("entrega")); !entrega.isNull();
             entrega = entrega.nextSiblingElement(QStringLiteral("entrega"))) {
            const QDate data = vx::strToDate(childText(entrega, QStringLiteral("data_entrega")));
            const QString pendente = childText(entrega, QStringLiteral("qtde_pendente_pv_item_entrega"));
            const QString chave = chaveItem + data.toString(QStringLiteral("dd/MM/yyyy")) + pendente;
            lboxPedidos_OS << chave;
            QTreeWidgetItem *filho = addNode(no, entrega.firstChildElement(QStringLiteral("descricao_entrega")).text(), chave,
                                             QStringLiteral("entrega"));
            // The quantity is parsed from the reply's text and stored in the form
            // Decimal::toString() writes, which Decimal::fromString() reads back in nodeChosen().
            // The item number is repeated here so that a delivery can be returned without looking
            // at its parent.
            filho->setData(0, ValuesRole,
                           QVariantMap{{QStringLiteral("Item"), numero.toInt()},
                                       {QStringLiteral("Data"), QDateTime(data, QTime(0, 0))},
                                       {QStringLiteral("Pendente"), vx::strToDecimalDef(pendente).toString()}});
        }
    }
    TreePedidos_OS->expandAll();
}

// The outputs come from the node's values, never from cutting its key line: item numbers
// above 999 and any date form come back whole.
void TfrmProcura_Item_PV_Ordem_Separacao::nodeChosen(QTreeWidgetItem *node)
{
    if (!node) {
        vx::information(QStringLiteral("Favor selecionar um Pedido !"));
        return;
    }
    const QVariantMap valores = node->data(0, ValuesRole).toMap();
    // Choosing an item only gives a message; the window stays open and the outputs are untouched.
    if (!valores.contains(QStringLiteral("Data"))) {
        vx::information(QStringLiteral("O item selecionado não é uma Data de Entrega de Item de Venda."));
        return;
    }
    ID_Pedido_Venda_Item_Retorno = valores.value(QStringLiteral("Item")).toInt();
    Data_Entrega_PV_Item_Retorno = valores.value(QStringLiteral("Data")).toDateTime();
    Qtde_Pendente_PV_Item_Entrega_Retorno = vx::Decimal::fromString(valores.value(QStringLiteral("Pendente")).toString());
    accept();
}

void TfrmProcura_Item_PV_Ordem_Separacao::done(int result)
{
    // QDialog's accept() and reject() both end in done(), so the properties are set however the
    // dialog finishes. They are set before the base call, which hides the window and signals the
    // end. If no delivery was chosen they carry the fields' initial values.
    setProperty("ID_Pedido_Venda_Item_Retorno", ID_Pedido_Venda_Item_Retorno);
    setProperty("Data_Entrega_PV_Item_Retorno", Data_Entrega_PV_Item_Retorno);
    setProperty("Qtde_Pendente_PV_Item_Entrega_Retorno", Qtde_Pendente_PV_Item_Entrega_Retorno.toString());
    vx::TreePicker::done(result);
}

void registerWindows_UfrmProcura_Item_PV_Ordem_Separacao()
{
    // Callers open the window by this text, so it has to match the name they use.
    vx::registerWindow<TfrmProcura_Item_PV_Ordem_Separacao>(QStringLiteral("TfrmProcura_Item_PV_Ordem_Separacao"));
}

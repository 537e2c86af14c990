#pragma once
// "Filtro de Pedidos de Vendas" of the expedition orders: the scrap deliveries still to
// expedite as a tree (sales order and customer, item, delivery), read from the reply of
// "retornar_itens_pv_ordem_expedicao" given in XML_Arvore_de_Itens_Entrega. A double click on
// a delivery returns its order, item, date, pending quantity and the lot the server attached
// to it, and closes; on an order or item it says so and stays open. The outputs stay 0 or
// empty when it closes otherwise.

#include "platform/format/Decimal.h"
#include "platform/widgets/TreePicker.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

class QTreeWidget;

// One tree node: its key line and, for a delivery, its values.
struct TItem_PV_Ordem_Expedicao {
    QString Chave;
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega; // null on order and item nodes
    vx::Decimal Qtde_Pendente;
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
};
using TItens_PV_Ordem_Expedicao = std::vector<TItem_PV_Ordem_Expedicao>;

class TfrmProcura_Item_PV_Ordem_Expedicao : public vx::TreePicker {
public:
    explicit TfrmProcura_Item_PV_Ordem_Expedicao(QWidget *owner = nullptr);

    QString XML_Arvore_de_Itens_Entrega; // in
    int ID_Pedido_Venda_Retorno = 0;     // out
    int ID_Pedido_Venda_Item_Retorno = 0;
    QDateTime Data_Entrega_PV_Item_Retorno;
    vx::Decimal Qtde_Pendente_PV_Item_Entrega_Retorno;
    QString Serie_Lote_Retorno;
    qint64 ID_Lote_Retorno = 0;
    int ID_Almoxarifado_Retorno = 0;
    qint64 ID_Terceiro_Retorno = 0;

    QTreeWidget *TreePedidos_OE = nullptr;
    // One record per node, in the order the nodes were added (a node's absolute index is its
    // record's index).
    TItens_PV_Ordem_Expedicao Itens_PV_Ordem_Expedicao;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

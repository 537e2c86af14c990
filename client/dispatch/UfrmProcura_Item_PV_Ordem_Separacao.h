#pragma once
// "Filtro de Pedidos de Vendas": the open deliveries of a sales order as a tree (items, and
// under each its deliveries), read from the reply of "retornar_itens_pv_ordem_separacao"
// given in XML_Arvore_de_Itens_Entrega. A double click on a delivery returns its item, date
// and pending quantity and closes; on an item it says so and stays open. The outputs stay 0
// when it closes otherwise. Through the registry the input and the outputs are properties of
// the same names (the quantity as a decimal text with a full stop).

#include "platform/format/Decimal.h"
#include "platform/widgets/TreePicker.h"

#include <QDateTime>
#include <QStringList>

class QTreeWidget;

class TfrmProcura_Item_PV_Ordem_Separacao : public vx::TreePicker {
public:
    explicit TfrmProcura_Item_PV_Ordem_Separacao(QWidget *owner = nullptr);

    // Each node's item, delivery date and pending quantity, as values (item nodes: the item only).
    static constexpr int ValuesRole = Qt::UserRole + 3;

    QString XML_Arvore_de_Itens_Entrega; // in
    int ID_Pedido_Venda_Item_Retorno = 0; // out
    QDateTime Data_Entrega_PV_Item_Retorno;
    vx::Decimal Qtde_Pendente_PV_Item_Entrega_Retorno;

    QTreeWidget *TreePedidos_OS = nullptr;
    // The key line of each node, in the tree's order (the item in 3 digits, then for a
    // delivery its date and pending quantity).
    QStringList lboxPedidos_OS;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

#pragma once
// "Procura de Pedidos Vinculados": the customer's approved orders that may be linked, as the
// caller loaded them into XML_Retorno ("retornar_arvore_pedidos_vinculados"), each with its
// pending items. The tree is built anew each time the window becomes active; a double click
// on an order, or on one of its items, returns that order in ID_Pedido_Retorno (0: nothing
// was chosen). Opened by name through the registry, the reply comes as the text property
// XML_Retorno, read when shown, and ID_Pedido_Retorno is left as a property when it closes.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>

class QListWidget;

class TfrmVD_Procura_Pedidos_Vinculados : public vx::TreePicker {
public:
    explicit TfrmVD_Procura_Pedidos_Vinculados(QWidget *owner = nullptr);

    // ---- Public fields ----
    QDomDocument XML_Retorno;
    int ID_Pedido_Retorno = 0;
    int ID_Terceiro = 0;
    int ID_Status_Pedido_Venda = 0;
    int ID_Pedido_Venda = 0;

    // ---- Components ----
    QTreeWidget *TreePedidos_Vinculados = nullptr;
    // The order number of each top-level node, at the node's position among them.
    QListWidget *lboxNumerosPedidos = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

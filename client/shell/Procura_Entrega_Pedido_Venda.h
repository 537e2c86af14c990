#pragma once
// The sales-order search ("TfrmProcura_Pedido_Venda", opened by name) as a picker of one
// delivery: the grid, only the order list's columns, the deliveries in the tree.

#include <QDateTime>
#include <QWidget>

#include <functional>

struct TEntrega_Pedido_Venda {
    qint64 ID_Pedido_Venda = 0; // 0: nothing was chosen
    qint64 ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV; // invalid when no delivery was chosen
};

// Opcoes sets the search's further properties (a fixed status, what it returns) before it shows.
TEntrega_Pedido_Venda Procurar_Entrega_Pedido_Venda(QWidget *Dono, const std::function<void(QWidget &)> &Opcoes = {});

#pragma once
// The earlier versions of an item's delivery dates ("Histórico Pedido Item"), oldest first,
// read-only. Opened by name with the properties ID_Pedido_Venda and ID_Pedido_Venda_Item.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
}

class TfrmVD_Historico_Pedido_Item : public QDialog {
public:
    explicit TfrmVD_Historico_Pedido_Item(QWidget *owner = nullptr);

    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;

    vx::ClientDataSet cdsVD_SnapShot_VD_Pedido_Item_Entrega{QStringLiteral("cdsVD_SnapShot_VD_Pedido_Item_Entrega")};
    vx::DataSource dsVD_SnapShot_VD_Pedido_Item_Entrega;
    vx::DBGrid *dbgrHistorico = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};

#pragma once
// "Carteira de Pedidos de Compra em Aberto": per company, supplier, product family and product,
// the quantity still to be received on approved orders of material (types 1 to 4 and 7), of
// every company: a group view, read-only, guarded by its menu item. A user with product-group
// rows sees only his company and group pairs. "Imprimir" (behaviour 155) previews the rows in
// the grid's order.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto : public QDialog {
public:
    explicit TfrmCO_Carteira_de_Pedidos_de_Compra_em_Aberto(QWidget *owner = nullptr);

    // The select; with the user's product-group restriction when Restringir_Grupos.
    static QString Sentenca_Carteira(int ID_Entidade, bool Restringir_Grupos);

    vx::ClientDataSet cdsCarteira_de_Pedidos_de_Compra_em_Aberto{QStringLiteral("cdsCarteira_de_Pedidos_de_Compra_em_Aberto")};
    vx::DataSource dsCarteira_de_Pedidos_de_Compra_em_Aberto;

    QPushButton *btnImprimir = nullptr;
    vx::DBGrid *dbgPedidos_de_Compra_em_Aberto = nullptr;

    void btnImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool aberta_ = false;
};

#pragma once
// "Pedido de Venda em Aberto por Item": the earlier unit prices of one pending item of an
// approved order, from the item's kept versions: one row per distinct earlier price, dated
// by the first version that carried it. A click on a title sorts by that column.
//
//   TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item janela(this);
//   janela.ID_Pedido_Venda = 527;
//   janela.ID_Pedido_Venda_Item = 3;
//   vx::showModal(janela);

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

namespace vx {
class DBGrid;
}

class TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item : public QDialog {
public:
    explicit TfrmVD_Gerenciamento_de_Carteira_de_Pedidos_Grid_Item(QWidget *owner = nullptr);

    // The price changes of an order item.
    static QString Sentenca_Alteracoes_de_Preco(int ID_Pedido_Venda, int ID_Pedido_Venda_Item);

    // ---- Inputs ----
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;

    vx::ClientDataSet cdsVD_Pedido_Item{QStringLiteral("cdsVD_Pedido_Item")};
    vx::DataSource dsVD_Pedido_Item;
    vx::DBGrid *DBGAlteracoes = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shown_ = false;
};

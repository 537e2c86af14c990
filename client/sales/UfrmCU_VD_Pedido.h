#pragma once
// "Estimativa de Custos dos Itens do PV": what the lots reserved for a sales order cost and
// the margin they leave, lot by lot as the costing module answers "retornar_cu_vd_pedido",
// with a totals row, and for an order whose freight the company pays (responsible 1) the
// freight to deliver it, estimated from the latest billed invoice to the same town. It only
// shows.
//
// Inputs: ID_Pedido_Venda, Quantidade_Total_Pedida (the order's quantity total as the order
// window shows it) and ID_Responsavel_Frete. Opened by name through the registry (the order
// window's approvals), they come as Qt properties of those names, the quantity as a decimal
// text with a full stop (a number is taken too), read when the window is shown.

#include "platform/format/Decimal.h"

#include <QDialog>

class QLabel;

namespace vx {
class StringGrid;
}

class TfrmCU_VD_Pedido : public QDialog {
public:
    explicit TfrmCU_VD_Pedido(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Pedido_Venda = 0;
    vx::Decimal Quantidade_Total_Pedida;
    int ID_Responsavel_Frete = 0;

    // ---- Components ----
    QLabel *lblQuantidade_Total_do_PV = nullptr;
    vx::StringGrid *stgCustos_Itens_Pv = nullptr;
    QLabel *lblCusto_Total_para_Entrega_do_PV = nullptr;
    QLabel *lblCusto_para_Entrega_do_PV = nullptr;
    QLabel *lblValor_Margem_com_Custo_para_Entrega_PV = nullptr;
    QLabel *lblPerc_Margem_com_Custo_para_Entrega_PV = nullptr;

    // ---- Handlers and routines ----
    void FormShow();
    // Freight per unit of weight of the latest billed invoice, freight paid by the company, whose
    // first item went to a delivery party in the town of this order's delivery party; 0 without one.
    vx::Decimal Retornar_Custo_Frete_por_Tonelada();

protected:
    void showEvent(QShowEvent *event) override;
};

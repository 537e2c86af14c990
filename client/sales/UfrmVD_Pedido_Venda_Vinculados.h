#pragma once
// "Cadastro de Pedidos Vinculados": the orders linked to one sales order, as the server keeps
// them, read again each time the window becomes active. Its pop-up menu links another
// approved order of the same customer (picked in TfrmVD_Procura_Pedidos_Vinculados) and
// removes the selected link; a read-only window offers neither.
//
// Inputs: ReadOnly, FID_Terceiro (the customer) and the texts of editID_Pedido_Venda (the
// order number) and edtTerceiro_Vinculados (the customer's name). Opened by name through the
// registry (the item window), they come as Qt properties of those four names, read when the
// window is shown.

#include <QDialog>

class QAction;
class QLineEdit;
class QMenu;
class QTabWidget;

namespace vx {
class StringGrid;
}

class TfrmVD_Pedido_Venda_Vinculados : public QDialog {
public:
    explicit TfrmVD_Pedido_Venda_Vinculados(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool ReadOnly = false;
    int FID_Terceiro = 0;

    // ---- Components ----
    QTabWidget *pcPedidos_Vinculados = nullptr;
    QLineEdit *editID_Pedido_Venda = nullptr;
    QLineEdit *edtTerceiro_Vinculados = nullptr;
    vx::StringGrid *strgridPedidos_Vinculados = nullptr;
    QMenu *menuPedidos_Vinculados = nullptr;
    QAction *menuVincular_Pedido_de_Venda = nullptr;
    QAction *menuEliminar_Pedido_Vinculado = nullptr;

    // ---- Handlers ----
    void FormActivate();
    void Habilitar_Menus_Vinculos(bool Valor);
    void Carregar_Pedidos_Vinculados();
    void menuVincular_Pedido_de_VendaClick();
    void menuEliminar_Pedido_VinculadoClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool Ativacao_da_Exibicao_ = false;
};

#pragma once
// "Pedidos Vinculados": the sales orders one purchase order serves. Rows are added, changed
// (a sales order picked in the sales order search, approved orders only) and removed while
// editing, and reach the server only with "Confirmar".
//
// Inputs, set as Qt properties by the opener: ID_Pedido_Compra and edtFornecedor_Vinculo (the
// supplier's text shown by the purchase order window).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QMenu;
class QToolButton;

namespace vx {
class DBGrid;
class Field;
} // namespace vx

class TfrmCO_Relacionamento_PC_PV : public QDialog {
public:
    explicit TfrmCO_Relacionamento_PC_PV(QWidget *owner = nullptr);

    int ID_Pedido_Compra = 0;

    vx::ClientDataSet cdsPedido_Vinculo{QStringLiteral("cdsPedido_Vinculo")};
    vx::DataSource Ds_Pedido_Vinculo;

    QToolButton *btnAdicionar = nullptr;
    QToolButton *btnAlterar = nullptr;
    QToolButton *btnGravar = nullptr;
    QToolButton *btnCancelar = nullptr;
    QLineEdit *edtID_Pedido_Compra = nullptr;
    QLineEdit *edtFornecedor_Vinculo = nullptr;
    vx::DBGrid *gridVinculos = nullptr;
    QMenu *menuVinculos = nullptr;
    QAction *menuProcura_Pedido_Vinculado = nullptr;
    QAction *menuElimina_Pedido_Vinculado = nullptr;

    void FormActivate();
    void btnAdicionarClick();
    void AlterarExecute();
    void SalvarExecute();
    void CancelarExecute();
    void menuProcura_Pedido_VinculadoClick();
    void menuElimina_Pedido_VinculadoClick();
    void gridVinculosTitleClick(vx::Field *Column);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Modo_Edicao(bool Editando);
    void Validar_Pedido_Venda();
    void Calcular_Campos(vx::ClientDataSet &Tabela);
    bool Aberto_ = false;
};

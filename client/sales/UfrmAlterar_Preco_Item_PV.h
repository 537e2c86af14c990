#pragma once
// The special price change of an approved order's item ("Alteração de Preço"): the old unit
// price beside the new one; "Alterar" sends the change to the server and closes. Opened by
// name, the inputs are the properties ID_Pedido_Venda, ID_Pedido_Venda_Item, Preco_Anterior
// (decimal text with a full stop) and Descricao_Material; Alteracao_Efetuada is left as a
// property (false unless "Alterar" sent the change).

#include "platform/format/Decimal.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace vx {
class DBCalcEdit;
}

class TfrmAlterar_Preco_Item_PV : public QDialog {
public:
    explicit TfrmAlterar_Preco_Item_PV(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    vx::Decimal Preco_Anterior;
    QString Descricao_Material;
    bool Alteracao_Efetuada = false;

    // ---- Components ----
    QLabel *lblPedido_Item = nullptr;
    QLabel *lblMaterial = nullptr;
    vx::DBCalcEdit *edtPreco_Anterior = nullptr;
    vx::DBCalcEdit *edtPreco_Novo = nullptr;
    QPushButton *btnAlterar = nullptr;

    void FormShow();
    void btnAlterarClick();

protected:
    void showEvent(QShowEvent *event) override;
};

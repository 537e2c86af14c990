#pragma once
// "Confirmação  (Programação - Separação)": the notice that a delivery of a sales order would
// be programmed beyond its ordered quantity. Shows the quantity already programmed, separated
// or ready, the quantity being confirmed and the delivery's quantity; "Confirmar" asks once
// more and sets Confirmacao_Efetuada on Yes. Through the registry the inputs are properties
// of their names and Confirmacao_Efetuada is left as a property.

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDialog>

class QPushButton;
namespace vx {
class DBCalcEdit;
}

class TfrmAviso_Qtde_Programada_Separada_e_Pronta : public QDialog {
public:
    explicit TfrmAviso_Qtde_Programada_Separada_e_Pronta(QWidget *owner = nullptr);

    // ---- Inputs ----
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV;
    vx::Decimal Quantidade_Solicitada;
    vx::Decimal Qtde_Programada_Separada_Pronta;
    vx::Decimal Qtde_Item_Entrega_PV;
    // ---- Output ----
    bool Confirmacao_Efetuada = false;

    vx::DBCalcEdit *edtQtde_Programada_Separada_Pronta = nullptr, *edtQtde_Solicitada_Ordem_Atual = nullptr,
                   *edtQtde_PV_Item_Entrega = nullptr;
    QPushButton *btnEfetuar_Confirmacao = nullptr, *btnCancelar = nullptr;

    void FormShow();
    void btnEfetuar_ConfirmacaoClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};

#pragma once
// What the credit approver reads before approving a sales order: the latest restricted note of
// the customer's credit analyses and the value still to be invoiced. It only informs.
//
// Opened by name, the order travels as the property ID_Pedido_Venda.

#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TfrmVD_Pedido_Venda_Aprovacao_Credito : public QDialog {
public:
    explicit TfrmVD_Pedido_Venda_Aprovacao_Credito(QWidget *owner = nullptr);

    int ID_Pedido_Venda = 0;

    QPlainTextEdit *mmoObservacao_Ultima_Analise_Credito = nullptr;
    QLabel *lblValor_a_ser_Faturado = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};

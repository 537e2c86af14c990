#pragma once
// The reason for changing an approved sales order (header or items): the dialog does not
// close without one. Opened by name, the reason is left as the property Motivo_Alteracao.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmVD_Pedido_Venda_Motivo_Alteracao : public QDialog {
public:
    explicit TfrmVD_Pedido_Venda_Motivo_Alteracao(QWidget *owner = nullptr);

    QLineEdit *lbl_Motivo_Alteracao = nullptr;
    QPushButton *btnSair = nullptr;

    void btnSairClick();
    // Every way of closing runs the button's check.
    void done(int result) override;

private:
    bool Motivo_Informado();
};

#pragma once
// The user confirms his identity with his fingerprint password: the reader puts it in the
// masked box (the user cannot type there) and the server answers whether it matches the
// one registered for the current user.

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;

class TfrmCA_Validar_Impressao_Digital : public QDialog {
public:
    explicit TfrmCA_Validar_Impressao_Digital(QWidget *owner);

    bool Validacao_Efetuada_com_Sucesso = false;

    QLineEdit *edtSenha_Impressao_Digital = nullptr;
    QFrame *Panel1 = nullptr; // the area of the fingerprint reader
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnOkClick();
    void btnCancelarClick();
};

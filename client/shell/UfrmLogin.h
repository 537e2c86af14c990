#pragma once
// The login dialog: user and password, checked by the server; the access data it returns
// is left in the main window's shared reply document.

#include <QDialog>

class QLineEdit;
class QPushButton;
class TfrmMain;

class TfrmLogin : public QDialog {
public:
    explicit TfrmLogin(QWidget *owner);

    TfrmMain *frmMain = nullptr; // set by the opener

    QLineEdit *edtLogin = nullptr;
    QLineEdit *edtSenha = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancelar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void btnOkClick();
    void btnCancelarClick();
};

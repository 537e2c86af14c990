#pragma once
// The company choice of the login and of the change of company: the companies of the
// user's access data, by name, with their ids in a hidden parallel list.

#include <QDialog>

class QListWidget;
class QPushButton;
class TfrmMain;

class Tfrm_Empresas : public QDialog {
public:
    explicit Tfrm_Empresas(QWidget *owner);

    TfrmMain *frmMain = nullptr; // set by the opener

    QListWidget *lbox_razao_social_empresa = nullptr;
    QListWidget *lbox_id_empresa = nullptr; // hidden
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancelar = nullptr;

private:
    void btnOkClick();
    void btnCancelarClick();
};

#pragma once
// "Resumo de Comissões por Representante": the issue period of the commission summary; "&OK"
// previews TrptResumo_de_Comissoes with the dates as given (an empty one is the zero date) and
// closes the dialog.

#include <QDialog>

class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmResumo_de_Comissoes : public QDialog {
public:
    explicit TfrmResumo_de_Comissoes(QWidget *owner = nullptr);

    vx::DBDateEdit *edtData_Inicio = nullptr;
    vx::DBDateEdit *edtData_Fim = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancelar = nullptr;

    void btnOkClick();
    void btnCancelarClick() { reject(); }
};

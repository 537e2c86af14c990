#pragma once
// The date for delivery ("Alteração de Data para Entrega"): "Confirmar" needs a date and
// leaves it in Data_para_Entrega; "Cancelar" leaves an invalid date-time (no change). Opened
// by name, Data_para_Entrega is left as a property too.

#include <QDateTime>
#include <QDialog>

class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmAlterar_Data_para_Entrega : public QDialog {
public:
    explicit TfrmAlterar_Data_para_Entrega(QWidget *owner = nullptr);

    QDateTime Data_para_Entrega; // invalid when cancelled

    vx::DBDateEdit *edtData_para_Entrega = nullptr;
    QPushButton *btnConfirmar = nullptr;
    QPushButton *btnCancelar = nullptr;

    void btnConfirmarClick();
    void btnCancelarClick();
};

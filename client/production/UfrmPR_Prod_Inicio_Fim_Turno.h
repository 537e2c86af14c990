#pragma once
// "Início e Final de Turno": records the start (100) or the end (200) of a resource's shift
// with its moment, operator's registration number and observation. The server closes the open
// start and the resource's open events when the end is recorded.

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;

class TfrmPR_Prod_Inicio_Fim_Turno : public QDialog {
public:
    explicit TfrmPR_Prod_Inicio_Fim_Turno(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Inicio_Turno = false;
    bool Final_Turno = false;
    int ID_Recurso_Atual = 0;

    QDateEdit *dtpData_Inicio_Evento = nullptr;
    QTimeEdit *dtpHora_Inicio_Evento = nullptr;
    QLineEdit *edtNumero_Registro_Operador = nullptr, *edtObservacao_Evento = nullptr;
    QPushButton *btnInserir_Evento = nullptr;

    void FormShow();
    void btnInserir_EventoClick();

protected:
    void showEvent(QShowEvent *event) override;
};

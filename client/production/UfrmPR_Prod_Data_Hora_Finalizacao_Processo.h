#pragma once
// "Data e Hora da Finalização Processo": the shop floor's moment a process ended. It must be
// later than the start of the resource's latest event for the process. The caller reads
// Confirmar and the two pickers; a cancel leaves the zero date, which the caller takes as
// cancelled. The dialog has no title-bar buttons.

#include <QDialog>

class QDateEdit;
class QPushButton;
class QTimeEdit;

class TfrmPR_Prod_Data_Hora_Finalizacao_Processo : public QDialog {
public:
    explicit TfrmPR_Prod_Data_Hora_Finalizacao_Processo(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao = 0, ID_Ordem_Producao_Proc = 0, ID_Recurso_Atual = 0; // in
    bool Confirmar = false;                                                       // out

    // The zero date (30/12/1899) of a cancelled dialog.
    static QDate Data_Zero();

    QDateEdit *dtpData_Finalizacao = nullptr;
    QTimeEdit *dtpHora_Finalizacao = nullptr;
    QPushButton *btnConfirmar = nullptr, *btnCancelar = nullptr;

    void btnConfirmarClick();
    void btnCancelarClick();
    // Whether the moment is not later than the start of the latest event of the resource for
    // the process; false without such an event (any moment is accepted then).
    bool Data_Hora_Anterior_ao_Ultimo_Evento(const QDateTime &Momento) const;

protected:
    void showEvent(QShowEvent *event) override;
};

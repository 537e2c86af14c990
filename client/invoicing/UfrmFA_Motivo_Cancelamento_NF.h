#pragma once
// "Motivo do Cancelamento da Nota Fiscal": asks the reason of an invoice cancellation (or
// annulment) and whether it is one or the other. The invoice window reads the reason from the
// edit and the kind from Tipo_Cancelamento when Motivo_Informado is true.

#include <QDialog>

class QLineEdit;
class QPushButton;

enum class TTipo_Cancelamento { tcCancelamento, tcAnulacao };

class TfrmFA_Motivo_Cancelamento_NF : public QDialog {
public:
    explicit TfrmFA_Motivo_Cancelamento_NF(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Motivo_Informado = false;
    TTipo_Cancelamento Tipo_Cancelamento = TTipo_Cancelamento::tcCancelamento;

    QLineEdit *edtMotivo_Cancelamento_NF = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnSair = nullptr;
    QPushButton *btnAnular = nullptr;

    void btnCancelarClick();
    void btnAnularClick();
    void btnSairClick();

protected:
    // Opened by name: the answer is also left in the properties Motivo_Informado,
    // Tipo_Cancelamento (0 cancellation, 1 annulment) and Motivo_Cancelamento_NF.
    void done(int result) override;

private:
    // Accepts the reason as Tipo; Mensagem_Vazio is the text of a blank reason.
    void Confirmar(TTipo_Cancelamento Tipo, const QString &Mensagem_Vazio);
};

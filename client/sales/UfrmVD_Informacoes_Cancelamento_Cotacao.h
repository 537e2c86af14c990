#pragma once
// "Informações de Cancelamento de Cotação": the date, reason and justification of a cancelled
// quotation. Opened by name with ID_Cotacao_Venda set as a property.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

class TfrmVD_Informacoes_Cancelamento_Cotacao : public QDialog {
public:
    explicit TfrmVD_Informacoes_Cancelamento_Cotacao(QWidget *owner = nullptr);

    int ID_Cotacao_Venda = 0;

    QLineEdit *edtData = nullptr, *edtMotivo = nullptr;
    QPlainTextEdit *memoJustificativa = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shown_ = false;
};

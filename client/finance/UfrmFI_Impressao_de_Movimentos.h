#pragma once
// "Impressão de Relatório de Movimentos": the movement report of one finalised movement printed
// again from its typed number. An unknown number, an open movement and a movement without lines
// are refused with a message.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmFI_Impressao_de_Movimentos : public QDialog {
public:
    explicit TfrmFI_Impressao_de_Movimentos(QWidget *owner = nullptr);

    QLineEdit *edtNumero_Movimento = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;
};

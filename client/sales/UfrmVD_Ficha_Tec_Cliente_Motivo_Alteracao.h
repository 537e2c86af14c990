#pragma once
// "Ficha Técnica de Produtos": asks the reason of a change to a product technical sheet. It
// has no close box and ignores Escape: "&Gravar" with a reason is the only way out. The caller
// reads edtMotivo_Alteracao's text.

#include <QDialog>

class QLineEdit;

class TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao : public QDialog {
public:
    explicit TfrmVD_Ficha_Tec_Cliente_Motivo_Alteracao(QWidget *owner = nullptr);

    QLineEdit *edtMotivo_Alteracao = nullptr;

    void btnGravarClick();
    void reject() override;
};

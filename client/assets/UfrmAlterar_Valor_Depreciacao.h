#pragma once
// "Alteração de Valor de Depreciação": the new value of one depreciation movement, typed with a
// decimal comma. Alteracao_OK is true only after "Confirmar" and its question; Novo_Valor is the
// text as typed. Through the registry both are left as properties of those names at closing.

#include <QDialog>

class QLineEdit;

class TfrmAlterar_Valor_Depreciacao : public QDialog {
public:
    explicit TfrmAlterar_Valor_Depreciacao(QWidget *owner = nullptr);

    QString Identificador; // in: the movement's plate, not shown
    bool Alteracao_OK = false;
    QString Novo_Valor;

    QLineEdit *edtNovo_Valor = nullptr;

    void btnConfirmarClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};

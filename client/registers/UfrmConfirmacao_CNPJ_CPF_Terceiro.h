#pragma once
// Asks the user to type the CNPJ/CPF of the third party just chosen in the picker, when its
// caller demands it.
//
//   Input  Tipo_de_Pessoa      "F" for a person (CPF), anything else a company (CNPJ)
//   Output CNPJ_CPF_Informado  the digits typed; empty when closed without confirming
// (also as properties of the same names: the input read when shown, the output left when it
// closes).

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmConfirmacao_CNPJ_CPF_Terceiro : public QDialog {
public:
    explicit TfrmConfirmacao_CNPJ_CPF_Terceiro(QWidget *owner = nullptr);

    QString Tipo_de_Pessoa;
    QString CNPJ_CPF_Informado;

    QLabel *lblCNPJ_CPF = nullptr;
    QLineEdit *edtCNPJ_CPF = nullptr;
    QPushButton *btnConfirmar = nullptr;

    void FormShow();
    void btnConfirmarClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};

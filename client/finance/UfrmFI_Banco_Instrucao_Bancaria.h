#pragma once
// An instruction's code at each bank: the code, the bank and the instruction, each chosen with
// its search while a row is inserted or edited; beside them the bank's name and the
// instruction's description.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

class TfrmFI_Banco_Instrucao_Bancaria : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Banco_Instrucao_Bancaria(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Banco_Instrucao_Bancaria{QStringLiteral("cdsFI_Banco_Instrucao_Bancaria")};
    QPushButton *btnBanco = nullptr, *btnInstrucao = nullptr;
    QLineEdit *edtRazao_Social_Banco = nullptr, *edtDescr_Instrucao_Bancaria = nullptr;

    // The bank's name and the instruction's description, read in one row.
    void Mostrar_Descricoes();
    void Navegar(bool Yesno) override;
    void btnBancoClick();
    void btnInstrucaoClick();
};

#pragma once
// Register of the expense types of the current company, each with its accounting account
// (chosen only through the account search). A description may be used once per company,
// case and trailing blanks aside.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

class TfrmPG_Despesa : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Despesa(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Despesa{QStringLiteral("cdsPG_Despesa")};

    QLineEdit *edtDescricao_Conta_Contabil = nullptr;
    QPushButton *btnConta_Contabil = nullptr;

    void btnConta_ContabilClick();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;

private:
    void Mostrar_Conta_Contabil();
    bool Despesa_Cadastrada();
};

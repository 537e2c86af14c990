#pragma once
// The financial accounts of the current company: cash box, bank and other accounts, with their
// bank data (editable and required for the bank groups 2 to 6), float rule, accounting account,
// contra account and remittance messages. The wallet group's accounts are kept by the server; an
// account's group is chosen only when it is inserted. Every change and the opening balance ask
// behaviour 118. The opening balance is posted as a finalised movement of the account.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmFI_Conta : public TfrmPadraoCadastro {
public:
    explicit TfrmFI_Conta(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Conta{QStringLiteral("cdsFI_Conta")};
    vx::ClientDataSet cdsFI_Conta_Grupo{QStringLiteral("cdsFI_Conta_Grupo")};
    vx::ClientDataSet cdsFI_Floating{QStringLiteral("cdsFI_Floating")};

    vx::DBLookupComboBox *cboFI_Conta_Grupo = nullptr, *cboFI_Floating = nullptr;
    vx::DBComboBox *cboPermite_Saldo_Negativo = nullptr;
    vx::DBEdit *DBEdit_Agencia = nullptr, *DBEdit_Conta_Corrente = nullptr, *DBEdit_CC_Digito = nullptr;
    vx::DBEdit *DBEdit_Mensagem[4] = {};
    QLineEdit *edtRazao = nullptr, *edtDescr_Conta_Contabil = nullptr, *edtConta_Credito = nullptr, *edtConta_Grupo_Credito = nullptr;
    QPushButton *btnBanco = nullptr, *btnConta_Contabil = nullptr, *btnConta_Credito = nullptr;
    QToolButton *btnExtrato_de_Conta = nullptr, *btnSaldo_Inicial = nullptr;

    // The form's controls after every move and change of state (see the class comment).
    void cdsFI_ContaAfterScroll();
    void cdsFI_Conta_GrupoChange();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnBancoClick();
    void btnConta_ContabilClick();
    void btnConta_CreditoClick();
    void btnExtrato_de_ContaClick();
    void btnSaldo_InicialClick();
    void Atualizar_Lista_de_Contas(bool Apos_Inclusao);
    void Ds_padraoDataChange(vx::Field *Field) override;

private:
    bool Verificar_Permissao_Cadastro_Contas();
    void Abrir_Grupos(bool Sem_Carteira);
    int Grupo_Atual() const;
    QString Permite_Bordero_do_Grupo(int Grupo);
    bool mudandoGrupo_ = false;
};

class TfrmFI_Conta_Inclusao_de_Saldo_Inicial : public QDialog {
public:
    explicit TfrmFI_Conta_Inclusao_de_Saldo_Inicial(QWidget *owner = nullptr);

    int ID_Conta_Atual = 0;
    vx::DBDateEdit *edtData_do_Lancamento = nullptr;
    vx::DBCalcEdit *edtValor_do_Lancamento = nullptr;
    QPushButton *btnConfirmar = nullptr;

    void btnConfirmarClick();
};

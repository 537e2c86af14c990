#pragma once
// The chart of accounts of the current company. Changes need behaviour 125; a new account
// is then included in every other company's chart, and a changed one updated in the
// companies of the current company's group, by the server. The print lists the rows on
// screen, filtered and in the window's order.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QComboBox;
class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmCT_Plano_Conta : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Plano_Conta(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Plano_Conta{QStringLiteral("cdsCT_Plano_Conta")};
    vx::ClientDataSet cdsCT_Plano_Conta_Grupo{QStringLiteral("cdsCT_Plano_Conta_Grupo")};

    QComboBox *cbTipo_de_Conta_Contabil = nullptr;   // "Conta de Crédito" / "Conta de Débito"
    vx::DBLookupComboBox *dblkpID_Plano_Conta_Grupo = nullptr;
    QComboBox *cbLancamento_ou_Totalizadora = nullptr; // "Lançamento" / "Totalizadora"
    QLineEdit *edtDescricao_Conta_Totalizadora = nullptr;
    QPushButton *btnConta_Totalizadora = nullptr;
    QToolButton *btnSaldo_Conta_Contabil = nullptr;

    void cdsCT_Plano_ContaAfterScroll();
    void cbTipo_de_Conta_ContabilChange(int Item);
    void cbLancamento_ou_TotalizadoraChange(int Item);
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnConta_TotalizadoraClick();
    void btnSaldo_Conta_ContabilClick();
    void btnImprimirClick() override;

private:
    bool Permissao_Plano_Conta(const QString &Operacao);
    void Habilitar_Controles(bool Habilitar);
    void Enviar_Comando_Conta(const QString &Comando);
    bool Inclusao = false;
    bool Alteracao = false;
};

#pragma once
// The debit or the credit lines of one manual entry (CT_Lancamento_Manual_Item): the company
// of the group, the account of its chart (posting accounts only), the cost centre, the
// narrative and the side's value. Every change first asks the entry's status: only an entry
// not finalised takes changes, whether or not the side has lines yet.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
} // namespace vx

// The condition that keeps the lines of one side: the debit lines (Valor_do_Debito above 0) or
// the credit lines (Valor_do_Credito above 0).
QString Condicao_Lado(bool Debito);

class TfrmCT_Lancamento_Manual_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Lancamento_Manual_Item(QWidget *owner = nullptr, qint64 ID_Lancamento_Manual = 0, bool Lancamento_de_Debito = true);

    // ---- Public fields ----
    qint64 ID_Lancamento_Manual = 0;
    bool Lancamento_de_Debito = true;

    // ---- Datasets ----
    vx::ClientDataSet cdsCT_Lancamento_Manual_Item{QStringLiteral("cdsCT_Lancamento_Manual_Item")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};

    // ---- Components ----
    vx::DBLookupComboBox *dblcbEmpresa = nullptr;
    QLineEdit *edtDescricao_Conta_Contabil = nullptr;
    QLineEdit *edtDescricao_Centro_Custo = nullptr;
    QPushButton *btnConta_Contabil = nullptr;
    QPushButton *btnCentro_Custo = nullptr;

    // ---- Handlers ----
    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnConta_ContabilClick();
    void btnCentro_CustoClick();
    void cdsCT_Lancamento_Manual_ItemAfterScroll();

private:
    // The entry not finalised; false once the refusal was shown.
    bool Lancamento_Modificavel();
    int Empresa_Escolhida() const;
    bool Incluindo_ = false;
};

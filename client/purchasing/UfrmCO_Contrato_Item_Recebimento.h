#pragma once
// "Cadastro de Recebimento de Itens": the receipts scheduled under one contract, entered one by
// one (item, quantity, the invoice's due date, accessory expenses) with their unit price and
// total, and approved or reproved here by their approver, each decision notified by e-mail.
// The filter is TfrmProcura_CO_Contrato_Recebimento_Item, through which receipts of any status
// can be shown.
//
// Opened by name: ID_Contrato, ID_Contrato_Item, ID_Contrato_Item_Recebimento and
// Codigo_Unidade are properties read when shown.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBLookupComboBox;
} // namespace vx

class TfrmCO_Contrato_Item_Recebimento : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Contrato_Item_Recebimento(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Contrato = 0;
    int ID_Contrato_Item = 0;             // the item a new receipt proposes
    int ID_Contrato_Item_Recebimento = 0; // the receipt shown first
    QString Codigo_Unidade;

    vx::ClientDataSet cdsCO_Contrato_Item_Recebimento{QStringLiteral("cdsCO_Contrato_Item_Recebimento")};
    vx::ClientDataSet cdsCO_Contrato_Item{QStringLiteral("cdsCO_Contrato_Item")};
    vx::ClientDataSet cdsCO_Status_Contrato_Item_Receb{QStringLiteral("cdsCO_Status_Contrato_Item_Receb")};

    // ---- Components ----
    vx::DBLookupComboBox *dblkp_Descricao_Item = nullptr;
    vx::DBCalcEdit *dbcalcQtde_Contrato_ItemRec = nullptr;
    QLabel *lbUnidade = nullptr;
    vx::DBCalcEdit *dbcalcOutras_Despesas_Acessorias = nullptr;
    QLineEdit *edtPreco_Unitario = nullptr;
    QLineEdit *edtPreco_Total = nullptr;
    QLineEdit *edtResponsavel_Inclusao = nullptr;
    QLineEdit *edtResponsavel_Aprovacao = nullptr;
    QToolButton *btnProcura_Responsavel_Aprovacao = nullptr;
    vx::DBComboBox *cboRecebimento_Efetuado = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Contrato_Item_Receb = nullptr;
    QPushButton *btnAprovar = nullptr;
    QPushButton *btnReprovar = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnFiltrarClick() override;
    void btnProcura_Responsavel_AprovacaoClick();
    void btnAprovarClick();
    void btnReprovarClick();

    // The unit price of the item shown (the server's) and the total: price × quantity +
    // accessory expenses; no total without a quantity.
    void Calcular_Preco_Total();
    // The statuses and the receipts opened again with the base select, back on the same receipt.
    void Recarregar_Recebimentos();

protected:
    int Inteiro(const char *Nome) const; // 0 when null or no receipt
    // The receipt's approver as the server has it now.
    int Aprovador_Atual();
    void Mostrar_Recebimento();
    void Mostrar_Botoes();
    void Mostrar_Nomes();
    void Habilitar_Edicao(bool Editando);
    void Aprovar_Reprovar(bool Aprovar);

private:
    bool Mostrando_ = false;
};

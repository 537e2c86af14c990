#pragma once
// The items of one purchase contract: a non-productive product, taxed at the rates the server
// works out for the supplier, or a service booked to an expense; each with its unit price and
// cost centre. Adding or changing an item of an active contract sends the contract back to not
// finalised. Behaviour 117 corrects an item's cost centre and expense in any status. The
// history of an item's changes is TfrmCO_Contrato_Item_Historico.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vx {
class DBCalcEdit;
class DBEdit;
} // namespace vx

class TfrmCO_Contrato_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Contrato_Item(QWidget *owner = nullptr);

    // ---- Public fields (also read as properties of the same names when shown) ----
    int ID_Contrato = 0;
    int ID_Contrato_Item = 0;   // the item shown first
    int ID_Status_Contrato = 0; // the contract's status when the window was opened
    int ID_Fornecedor = 0;      // the contract's supplier
    bool Inclusao_Contrato = false;
    bool Permissao_Corrigir_Item = false; // behaviour 117

    vx::ClientDataSet cdsCO_Contrato_Item{QStringLiteral("cdsCO_Contrato_Item")};

    // ---- Components ----
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    vx::DBEdit *dbedtDescricao_Contrato_Item = nullptr;
    vx::DBCalcEdit *dbcalcPreco_Unitario_Contrato_Item = nullptr;
    QGroupBox *gbAliquotas = nullptr;
    vx::DBCalcEdit *dbcalcAliquota_ICMS_Contrato_Item = nullptr;
    vx::DBCalcEdit *dbcalcReducao_ICMS_Contrato_Item = nullptr;
    vx::DBCalcEdit *dbcalcAliquota_IPI_Contrato_Item = nullptr;
    QLineEdit *edtDespesa = nullptr;
    QToolButton *btnProcura_Despesa = nullptr;
    QLineEdit *edtDescricao_CC = nullptr;
    QToolButton *btnProcura_Centro_Custo = nullptr;
    QPushButton *btnHistorico = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
    void btnProcura_ProdutoClick();
    void btnProcura_DespesaClick();
    void btnProcura_Centro_CustoClick();
    void btnHistoricoClick();

    // The contract's highest item number + 1, or 1 for its first item.
    int Gerar_Numero_Item();
    // Fills the rates of the item's product from "retornar_aliquotas"; an empty rate leaves its field.
    void Carregar_Aliquotas();

protected:
    vx::Field *Campo(const char *Nome) const;
    int Inteiro(const char *Nome) const; // 0 when null or no item
    void Mostrar_Item_Atual();
    void Carregar_Descricoes();
    void Exibir_Aliquotas();
    void Habilitar_Campos();
    void Desabilitar_Campos();
    void Registrar_Modificacao();
    bool Item_Possui_Recebimento();
    void Habilitar_Aliquotas(bool ICMS, bool Reducao, bool IPI);

private:
    bool Mostrando_ = false;
};

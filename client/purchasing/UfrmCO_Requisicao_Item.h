#pragma once
// The items of one purchase requisition: a non-productive product or a described service, how
// much, by when, for which cost centre and for what use. Items are entered, changed and deleted
// while the requisition is being entered; an active item of an approved requisition may be
// cancelled.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QToolButton;

namespace vx {
class DBEdit;
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCO_Requisicao_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Requisicao_Item(QWidget *owner = nullptr);

    // ---- Public fields (also read as properties of the same names when shown) ----
    int ID_Requisicao = 0;
    int ID_Requisicao_Item = 0;   // the item shown first
    int ID_Status_Requisicao = 0; // the requisition's status
    int ID_Requisicao_Item_Atual = 0;
    void Set_ID_Requisicao(int Requisicao) { ID_Requisicao = Requisicao; }

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Requisicao_Item{QStringLiteral("cdsCO_Requisicao_Item")};
    vx::ClientDataSet cdsProduto{QStringLiteral("cdsProduto")};
    vx::ClientDataSet cdsMax_Requisicao_Item{QStringLiteral("cdsMax_Requisicao_Item")};
    vx::ClientDataSet cdsCO_Status_Requisicao_Item{QStringLiteral("cdsCO_Status_Requisicao_Item")};

    // ---- Components ----
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    QLineEdit *DBEdit1 = nullptr; // the product's unit
    QLineEdit *edtDescricao_CC = nullptr;
    QToolButton *btnProcura_Centro_Custo = nullptr;
    QWidget *edtPrazo_Requisicao = nullptr;
    vx::DBCalcEdit *edtQuantidade_Necessaria = nullptr;
    vx::DBEdit *edtObservacao = nullptr;
    vx::DBEdit *dbedtDescricao_Item = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Item = nullptr;
    QToolButton *btnCancelar_Item = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    void btnProcura_ProdutoClick();
    void btnProcura_Centro_CustoClick();
    void btnCancelar_ItemClick();

protected:
    vx::Field *Campo(const char *Nome) const;
    void Habilitar_Editores(bool Habilitar);
    void Mostrar_Item_Atual();

private:
    bool Mostrando_ = false;
};

#pragma once
// Register of the packing types of the current company: cost, product subgroup, whether it
// is available and whether a pallet requisition is issued for it.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QComboBox;
namespace vx {
class DBCalcEdit;
}

class TfrmPG_Embalagem : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Embalagem(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Embalagem{QStringLiteral("cdsPG_Embalagem")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};

    vx::DBCalcEdit *dbcalcCusto_Embalagem = nullptr;
    QComboBox *cbEmitir_Requisicao_Estrados = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;

private:
    void Mostrar_Requisicao_Estrados();
};

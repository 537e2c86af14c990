/*
 * Adapts the shared assignment window to subgroups by overriding its two selects; loading, adding
 * and removing are inherited.
 */
#pragma once
// The product subgroups a user works with in each company.

#include "client/shell/UfrmCA_Entidade_Empresa_Representante.h"

class TfrmCA_Entidade_Empresa_SubGrupo_Produto : public TfrmCA_Entidade_Empresa_Vinculo {
public:
    explicit TfrmCA_Entidade_Empresa_SubGrupo_Produto(QWidget *owner = nullptr);

    // Other names for the base class's two datasets: a change made through either name is seen
    // through both.
    vx::ClientDataSet &cdsCA_Entidade_Empresa_SubGrupo_Produto = selecionados_;
    vx::ClientDataSet &cdsCE_SubGrupo_Produto_Disponiveis = disponiveis_;

protected:
    QString Sentenca_Selecionados() const override;
    QString Sentenca_Disponiveis() const override;
};

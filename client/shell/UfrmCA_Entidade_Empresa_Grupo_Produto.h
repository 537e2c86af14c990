/*
 * Declares the product-group variant of the two-list window; it replaces only the two queries, and
 * its public datasets are references to the base's own lists, not copies.
 */
#pragma once
// The product groups a user works with in each company.

#include "client/shell/UfrmCA_Entidade_Empresa_Representante.h"

class TfrmCA_Entidade_Empresa_Grupo_Produto : public TfrmCA_Entidade_Empresa_Vinculo {
public:
    explicit TfrmCA_Entidade_Empresa_Grupo_Produto(QWidget *owner = nullptr);

    vx::ClientDataSet &cdsCA_Entidade_Empresa_Grupo_Produto = selecionados_;
    vx::ClientDataSet &cdsCE_Grupo_Produto_Disponiveis = disponiveis_;

protected:
    QString Sentenca_Selecionados() const override;
    QString Sentenca_Disponiveis() const override;
};

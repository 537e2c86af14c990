#pragma once
// A three-field register written from docs/adding-a-register.md, kept as the recipe's proof.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCA_Exemplo : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Exemplo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCA_Exemplo{QStringLiteral("cdsCA_Exemplo")};
};

#pragma once
// Register of the units of measure of the current company; a unit's code has at most three
// characters.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Unidade : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Unidade(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

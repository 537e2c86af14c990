/*
 * Declares the warehouse type register, which owns its dataset and overrides two buttons of the
 * standard register to place the focus.
 */
#pragma once
// Register of the warehouse types.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Tipo_Almoxarifado : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Tipo_Almoxarifado(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Tipo_Almoxarifado{QStringLiteral("cdsPG_Tipo_Almoxarifado")};

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

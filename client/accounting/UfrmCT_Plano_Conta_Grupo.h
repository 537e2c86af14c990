#pragma once
// Register of the account groups shared by every company's chart (1 Ativo, 2 Passivo, ...).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCT_Plano_Conta_Grupo : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Plano_Conta_Grupo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Plano_Conta_Grupo{QStringLiteral("cdsCT_Plano_Conta_Grupo")};
};

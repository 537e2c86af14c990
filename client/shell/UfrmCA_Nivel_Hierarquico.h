#pragma once
// Register of the hierarchy levels the user groups sit on.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCA_Nivel_Hierarquico : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Nivel_Hierarquico(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCA_Nivel_Hierarquico{QStringLiteral("cdsCA_Nivel_Hierarquico")};
};

#pragma once
// Register of behaviours: the numbered permissions that windows check before guarded
// actions. The code is typed by the user.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCA_Comportamento : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Comportamento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCA_Comportamento{QStringLiteral("cdsCA_Comportamento")};
};

#pragma once
// Register of the names of the credit analysis' statuses; the analysis itself fixes what each code means.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Status_Terceiro_Credito : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Status_Terceiro_Credito(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Status_Terceiro_Credito{QStringLiteral("cdsPG_Status_Terceiro_Credito")};
};

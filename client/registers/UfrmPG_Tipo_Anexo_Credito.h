#pragma once
// Register of the attachment types of the credit analysis (type 1 is the restricted one); the
// description becomes part of every file name of its type.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Tipo_Anexo_Credito : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Tipo_Anexo_Credito(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Tipo_Anexo_Credito{QStringLiteral("cdsPG_Tipo_Anexo_Credito")};
};

#pragma once
// "Cadastro de CST ICMS": the ICMS tax situation codes of each taxation type.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_ICMS_CST : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_ICMS_CST(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_ICMS_CST{QStringLiteral("cdsPG_ICMS_CST")};
    vx::ClientDataSet cdsPG_Tipo_Tributacao{QStringLiteral("cdsPG_Tipo_Tributacao")};
};

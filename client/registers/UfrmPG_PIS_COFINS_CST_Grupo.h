#pragma once
// "Cadastro de Grupo CST PIS COFINS": the PIS/COFINS CST groups; the server numbers them.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_PIS_COFINS_CST_Grupo : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_PIS_COFINS_CST_Grupo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_PIS_COFINS_CST_Grupo{QStringLiteral("cdsPG_PIS_COFINS_CST_Grupo")};
    vx::ClientDataSet cdsPG_Tipo_Tributacao{QStringLiteral("cdsPG_Tipo_Tributacao")};
};

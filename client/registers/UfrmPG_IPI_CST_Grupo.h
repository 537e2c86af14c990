#pragma once
// "Cadastro de Grupo CST IPI": the IPI CST groups of each taxation type.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_IPI_CST_Grupo : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_IPI_CST_Grupo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_IPI_CST_Grupo{QStringLiteral("cdsPG_IPI_CST_Grupo")};
    vx::ClientDataSet cdsPG_Tipo_Tributacao{QStringLiteral("cdsPG_Tipo_Tributacao")};
};

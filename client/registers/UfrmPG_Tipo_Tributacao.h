#pragma once
// "Cadastro de Tipos de  Tributação": the taxation types that head the tax situation trees
// (type 1 is the taxed one).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Tipo_Tributacao : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Tipo_Tributacao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Tipo_Tributacao{QStringLiteral("cdsPG_Tipo_Tributacao")};
};

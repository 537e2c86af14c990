#pragma once
// "Cadastro de Origem de Compra": the purchase origins, common to every company, fiscal
// profiles that a purchase carries, each with a fixed interstate ICMS rate and reduction and
// its tax situation block.

#include "client/registers/Cadastro_Situacao_Tributaria.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Origem_Compra : public TfrmCadastro_Situacao_Tributaria {
public:
    explicit TfrmPG_Origem_Compra(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Origem_Compra{QStringLiteral("cdsPG_Origem_Compra")};
};

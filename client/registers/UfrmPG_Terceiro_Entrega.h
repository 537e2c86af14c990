#pragma once
// Register of the delivery address of one third party ("Cadastro de Endereço de Entrega"),
// opened by the third party register for its current third party.
//
//   TfrmPG_Terceiro_Entrega entrega(this);       // or by name, with the property ID_Terceiro
//   entrega.ID_Terceiro = id;
//   vx::showModal(entrega);

#include "client/registers/UfrmPG_Terceiro_Endereco.h"

class TfrmPG_Terceiro_Entrega : public TfrmPG_Terceiro_Endereco {
public:
    explicit TfrmPG_Terceiro_Entrega(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Terceiro_Entrega{QStringLiteral("cdsPG_Terceiro_Entrega")};

    void btnconfirmarClick() override;
};

#pragma once
// Register of the billing address of one third party ("Cadastro de Endereço de Cobrança"),
// opened by the third party register for its current third party; the form only (no grid).
//
//   TfrmPG_Terceiro_Cobranca cobranca(this);     // or by name, with the property ID_Terceiro
//   cobranca.ID_Terceiro = id;
//   vx::showModal(cobranca);

#include "client/registers/UfrmPG_Terceiro_Endereco.h"

class TfrmPG_Terceiro_Cobranca : public TfrmPG_Terceiro_Endereco {
public:
    explicit TfrmPG_Terceiro_Cobranca(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Terceiro_Cobranca{QStringLiteral("cdsPG_Terceiro_Cobranca")};

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
};

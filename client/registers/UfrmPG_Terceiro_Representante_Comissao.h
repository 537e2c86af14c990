#pragma once
// The four commission percentages of one representative for one third party: of the
// representative and of the buyer, on raw material and on finished product. The toolbar offers
// only edit, confirm and cancel.
//
// Inputs, also taken from the properties of the same names when it is shown: ID_Representante
// and ID_Terceiro.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Terceiro_Representante_Comissao : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Terceiro_Representante_Comissao(QWidget *owner = nullptr);

    int ID_Representante = 0;
    int ID_Terceiro = 0;

    vx::ClientDataSet cdsPG_Terceiro_Representante{QStringLiteral("cdsPG_Terceiro_Representante")};

    void FormShow() override;
    void btnIncluirClick() override {}
    void btnExcluirClick() override {}
    void btnconfirmarClick() override;
};

#pragma once
// The statuses a row of the merchandise book can carry (LF_Status_Mercadoria): a number and its
// description. A new code already registered is refused before anything reaches the server.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmLF_Status_Mercadoria : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_Status_Mercadoria(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_Status_Mercadoria{QStringLiteral("cdsLF_Status_Mercadoria")};

    void btnconfirmarClick() override;
};

#pragma once
// The accounting years and whether each is available for work. A year is typed once: a new
// row of a year already held is refused before anything is sent.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCT_Ano : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Ano(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};

    void btnconfirmarClick() override;
};

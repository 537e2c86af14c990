#pragma once
// Register of the market segments of the current company; a third party names its segment.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Segmento_Mercado : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Segmento_Mercado(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Segmento_Mercado{QStringLiteral("cdsPG_Segmento_Mercado")};
};

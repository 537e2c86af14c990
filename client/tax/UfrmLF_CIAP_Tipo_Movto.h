#pragma once
// The CIAP movement types (LF_CIAP_Tipo_Movto): the two-letter codes of the EFD file's G125
// ("SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT") and their descriptions.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmLF_CIAP_Tipo_Movto : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_CIAP_Tipo_Movto(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_CIAP_Tipo_Movto{QStringLiteral("cdsLF_CIAP_Tipo_Movto")};
};

#pragma once
// The assessment types (LF_Tipo_Apuracao): 1 to 5 give an assessment its figures; other codes are kept but
// mean nothing to the assessment windows.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmLF_Tipo_Apuracao : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_Tipo_Apuracao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_Tipo_Apuracao{QStringLiteral("cdsLF_Tipo_Apuracao")};
};

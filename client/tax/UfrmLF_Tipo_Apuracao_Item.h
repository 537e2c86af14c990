#pragma once
// The item types of an assessment (LF_Tipo_Apuracao_Item): 1 to 6 each feed one line of the book.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmLF_Tipo_Apuracao_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmLF_Tipo_Apuracao_Item(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_Tipo_Apuracao_Item{QStringLiteral("cdsLF_Tipo_Apuracao_Item")};
};

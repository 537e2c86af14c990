#pragma once
// Register of countries: the code typed by the user and the name.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Pais : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Pais(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::DBEdit *dbedtID_Pais = nullptr;
    vx::DBEdit *dbedtNome_Pais = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

#pragma once
// Register of company groups: a code typed by the user and a description.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Empresa_Grupo : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Empresa_Grupo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Empresa_Grupo{QStringLiteral("cdsPG_Empresa_Grupo")};
    vx::DBEdit *dbedtID_Empresa_Grupo = nullptr;
    vx::DBEdit *dbedtDescricao_Empresa_Grupo = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

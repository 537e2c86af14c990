#pragma once
// Register of the groups of representatives, shared by all companies.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Representante_Grupo : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Representante_Grupo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Representante_Grupo{QStringLiteral("cdsPG_Representante_Grupo")};
    vx::DBEdit *dbedtDescricao = nullptr;

    void btnAlterarClick() override;
};

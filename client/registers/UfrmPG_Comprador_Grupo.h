#pragma once
// Register of the buyer groups of the current company.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Comprador_Grupo : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Comprador_Grupo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Comprador_Grupo{QStringLiteral("cdsPG_Comprador_Grupo")};
    vx::DBEdit *dbedtDescricao = nullptr;

    void btnAlterarClick() override;
};

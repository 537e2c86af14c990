#pragma once
// "Cadastro de Tipos de Status de Troca": the statuses of the exchange operations. The exchange
// window treats 1 (open), 2 (finalised) and 3 (cancelled) specially; any code may be registered.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Status_Troca : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Status_Troca(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Status_Troca{QStringLiteral("cdsPG_Status_Troca")};
    vx::DBEdit *dbedtID_Status_Troca = nullptr;
    vx::DBEdit *dbedtDescricao_Status_Troca = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

#pragma once
// Register of the relationship types of third parties (customer, supplier, carrier ...).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Tipo_Terceiro : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Tipo_Terceiro(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Tipo_Terceiro{QStringLiteral("cdsPG_Tipo_Terceiro")};
    vx::DBEdit *dbedtDescricao = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

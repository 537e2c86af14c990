#pragma once
// "Cadastro de Séries das Notas Fiscais": the invoice series of the current company, each in
// force from its start date. The server numbers a new series.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Serie : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Serie(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Serie{QStringLiteral("cdsPG_Serie")};
    vx::DBEdit *dbedtDescricao_Serie = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

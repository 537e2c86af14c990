#pragma once
// "Cadastro de Situação Tributária": the tax situations of the CFOP prefixes. The code is
// typed only while a record is included.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Situacao_Tributaria : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Situacao_Tributaria(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Situacao_Tributaria{QStringLiteral("cdsPG_Situacao_Tributaria")};
    vx::DBEdit *dbedtID_Situacao_Tributaria = nullptr;
    vx::DBEdit *dbedtDescricao_Situacao_Tributaria = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
};

#pragma once
// "Cadastro de Espécies": the species of fiscal documents (NF, NFe, CT ...), common to all
// companies; invoices, receipts and the tax books carry their code.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPG_Especie : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Especie(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Especie{QStringLiteral("cdsPG_Especie")};
    vx::DBEdit *dbedtID_Especie = nullptr;
    vx::DBEdit *dbedtDescricao_Resu_Especie = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

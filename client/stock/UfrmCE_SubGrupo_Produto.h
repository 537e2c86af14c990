#pragma once
// Register of product subgroups (sheet, coil, strip, narrow coil, profiles, scrap, services
// ...): fixed codes typed by the user, shared by all companies, listed by code.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmCE_SubGrupo_Produto : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_SubGrupo_Produto(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};
    vx::DBEdit *edtCodigo = nullptr;

    // The code is typed while a new subgroup is inserted, until it is saved or cancelled.
    // The keys run these same handlers.
    void btnIncluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
};

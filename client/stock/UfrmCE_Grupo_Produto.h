#pragma once
// Register of product groups: fixed codes, typed by the user, that the rest of the system
// tests (6 scrap, 7 non-productive material, 9 restricted products). Shared by all companies.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmCE_Grupo_Produto : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Grupo_Produto(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::DBEdit *edtCodigo = nullptr;

    // An existing group keeps its code: the code is typed on insert only.
    void btnIncluirClick() override;
    void btnAlterarClick() override;
};

#pragma once
// Register of the current company's product types: each type belongs to a product group and
// subgroup and carries the parameters of its products (lot control, skip-lot, typed or built
// description, fixed asset, width validation, use in production processes).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QList>

namespace vx {
class DBEdit;
}

class TfrmCE_Tipo_Produto : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Tipo_Produto(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Tipo_Produto{QStringLiteral("cdsCE_Tipo_Produto")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};
    vx::DBEdit *edtCodigo = nullptr;
    vx::DBEdit *edtDescricao_Resumida = nullptr;
    // The group and subgroup lookups and the six parameter combos: changeable only while a
    // type is inserted or edited.
    QList<QWidget *> Controles_de_Edicao;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    // Every switch between browsing and editing (buttons and keys alike) comes through here.
    void Navegar(bool Yesno) override;

private:
    void cdsCE_Tipo_ProdutoAfterInsert();
};

#pragma once
// "Cadastro de Tolerâncias": the dimensional tolerance rules of the current company, each for a
// product group, subgroup and resistance type and a range of one tolerance type, narrowed by up
// to two restrictions. Only users with behaviour 81 include, alter or delete rules (the server
// checks it too); everyone may browse and filter them.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <vector>

namespace vx {
class DBLookupComboBox;
}

class TfrmCQ_Tolerancia : public TfrmPadraoCadastro {
public:
    explicit TfrmCQ_Tolerancia(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCQ_Tolerancia{QStringLiteral("cdsCQ_Tolerancia")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};
    vx::ClientDataSet cdsCE_SubGrupo_Produto{QStringLiteral("cdsCE_SubGrupo_Produto")};
    vx::ClientDataSet cdsCQ_Tipo_Resistencia{QStringLiteral("cdsCQ_Tipo_Resistencia")};
    vx::ClientDataSet cdsCQ_Tipo_Tolerancia{QStringLiteral("cdsCQ_Tipo_Tolerancia")};

    vx::DBLookupComboBox *dblkpID_Grupo_Produto = nullptr;
    // The six lookups, editable only while a rule is included or altered.
    std::vector<vx::DBLookupComboBox *> Lookups;

    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;

private:
    bool Permissao_Tolerancia();
};

#pragma once
// "Cadastro de SubGrupos de Qualidades": the subgroups of the current company's quality groups
// and the available qualities each holds ("Qualidades Selecionadas:"), added from and removed
// to "Qualidades Disponíveis:" at once through the link command. The shortcuts act only while
// their buttons are enabled.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QPushButton;

namespace vx {
class DBGrid;
}

class TfrmCQ_Qualidade_Material_SubGrupo : public TfrmPadraoCadastro {
public:
    explicit TfrmCQ_Qualidade_Material_SubGrupo(QWidget *owner = nullptr);
    ~TfrmCQ_Qualidade_Material_SubGrupo() override;

    vx::ClientDataSet cdsCQ_Qualidade_Material_SubGrupo{QStringLiteral("cdsCQ_Qualidade_Material_SubGrupo")};
    vx::ClientDataSet cdsCQ_Qualidade_Material_Grupo{QStringLiteral("cdsCQ_Qualidade_Material_Grupo")};
    vx::ClientDataSet cdsQualidades_Selecionadas{QStringLiteral("cdsQualidades_Selecionadas")};
    vx::ClientDataSet cdsQualidades_Disponiveis{QStringLiteral("cdsQualidades_Disponiveis")};
    vx::DataSource dsQualidades_Selecionadas;
    vx::DataSource dsQualidades_Disponiveis;
    vx::DBGrid *DBGSelecionadas = nullptr;
    vx::DBGrid *DBGDisponiveis = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnRemover = nullptr;

    void btnAdicionarClick();
    void btnRemoverClick();

private:
    // Both lists for the current subgroup.
    void Carregar_Qualidades();
    int Subgrupo_Atual() const;
};

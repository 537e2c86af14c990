#pragma once
// "Procura de Qualidades": picks a material quality, or, where the opener allows it, a quality
// group or subgroup, from the tree of one company's groups, subgroups and qualities that the
// server sends. Openers in other areas set the inputs as properties of the same names before
// showing it and read the outputs as properties after it closes; an id of 0 means nothing was
// chosen at that level.

#include "platform/widgets/TreePicker.h"

#include <QString>

class TfrmArvore_de_Qualidades : public vx::TreePicker {
public:
    explicit TfrmArvore_de_Qualidades(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Nao_Permitir_Selecao_de_Grupo = false;        // in
    int ID_Qualidade_Material_Grupo = 0;               // out
    int ID_Qualidade_Material = 0;                     // out
    int ID_Qualidade_Material_SubGrupo = 0;            // out
    QString Descricao_Grupo_SubGrupo_ou_Qualidade;     // out: the last double-clicked node's text
    int ID_Grupo_Produto = 0;                          // in
    int ID_Empresa_do_Filtro = 0;                      // in: below 1, the current company
    bool Permitir_Selecao_de_SubGrupo = false;         // in

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

#pragma once
// "Procura Grupo CST PIS COFINS": picks a PIS/COFINS CST group from the list of groups, read
// once per opening. The output stays 0 when nothing was picked; it is also left as a property
// of the same name when the picker closes.

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/TreePicker.h"

class TfrmArvore_PIS_COFINS_CST_Grupo : public vx::TreePicker {
public:
    explicit TfrmArvore_PIS_COFINS_CST_Grupo(QWidget *owner = nullptr);

    // Output: the picked group (> 0 when one was picked).
    int ID_PIS_COFINS_CST_Grupo = 0;

    vx::ClientDataSet cdsPG_PIS_COFINS_Grupo{QStringLiteral("cdsPG_PIS_COFINS_Grupo")};
    QTreeWidget *TreeGrupos_CST_PIS_COFINS() const { return tree(); }

    // Opens the picker over owner; true, with the pick in Grupo, when a group was picked.
    static bool Escolher(QWidget *owner, int &Grupo);

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

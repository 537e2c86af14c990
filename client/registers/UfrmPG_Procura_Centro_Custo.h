#pragma once
// The cost-centre picker: the company's cost-centre groups with their available cost
// centres, as the server lists them; a double click on a cost centre picks it.
//
//   TfrmPG_Procura_Centro_Custo procura(this);
//   procura.ID_Empresa_Selecionada = empresa;   // below 1: the current company
//   vx::showModal(procura);
//   centro = procura.ID_Centro_Custo_Selecionado; // 0 and "" when nothing was picked
//
// Opened through the registry it reads ID_Empresa_Selecionada from the property of that name
// when shown and leaves ID_Centro_Custo_Selecionado and Descricao_CC_Selecionado as
// properties when it closes.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

class TfrmPG_Procura_Centro_Custo : public vx::TreePicker {
public:
    explicit TfrmPG_Procura_Centro_Custo(QWidget *owner = nullptr);

    int ID_Empresa_Selecionada = 0;
    int ID_Centro_Custo_Selecionado = 0;
    QString Descricao_CC_Selecionado;

    // One line per node, in tree order: the group's id in six digits, then for a cost centre
    // its id in six digits, the group's name, " - " and the cost centre's name.
    QStringList lboxID_Centro_Custo;

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
    void showEvent(QShowEvent *event) override;

private:
    QDomDocument XML_Retorno;
};

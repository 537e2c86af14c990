#pragma once
// The approver search: the approval hierarchy the server gives for the current user and a
// hierarchy group, as one chain of levels from the top down, each with its people; a double
// click on a person picks him.
//
//   TfrmProcura_Responsavel_Aprovacao busca(this);
//   busca.ID_Grupo_Entidade = 3;
//   vx::showModal(busca);
//   if (busca.Responsavel_Selecionado > 0) ... busca.Nome_Responsavel ...
//
// Opened through the registry it reads ID_Grupo_Entidade and ID_Entidade from properties of
// those names when shown and leaves Responsavel_Selecionado and Nome_Responsavel as
// properties when it closes.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>

class TfrmProcura_Responsavel_Aprovacao : public vx::TreePicker {
public:
    explicit TfrmProcura_Responsavel_Aprovacao(QWidget *owner = nullptr);

    int ID_Grupo_Entidade = 0;
    int ID_Entidade = 0; // kept for the callers that set it; the request names the current user
    int Responsavel_Selecionado = 0;
    QString Nome_Responsavel;

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
    void showEvent(QShowEvent *event) override;

private:
    QDomDocument XML_Retorno;
};

#pragma once
// "Trocas Disponíveis": the exchange operations of a third party in a status, as the server
// returns them, one node per exchange (its short description). A double click picks the
// exchange whose short description is the node's (of equal ones, the last listed) and closes.
//
// Inputs: ID_Terceiro, ID_Status_Troca. Outputs: ID_Troca_Selecionada (0 when nothing was
// picked), Descricao_Troca_Selecionada. Opened through the window registry (the sales-order,
// purchase-order and financial-title windows), the inputs come as Qt properties of the same
// names, read when shown, and the outputs are left as properties when it closes.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>

class TfrmProcura_Troca_XML : public vx::TreePicker {
public:
    explicit TfrmProcura_Troca_XML(QWidget *owner = nullptr);

    int ID_Terceiro = 0;
    int ID_Status_Troca = 0;
    int ID_Troca_Selecionada = 0;
    QString Descricao_Troca_Selecionada;

    QTreeWidget *TreeTrocas = nullptr;
    // The last reply of "retornar_troca".
    QDomDocument XML_Retorno;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

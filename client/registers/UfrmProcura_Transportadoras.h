#pragma once
// The carrier picker: the carriers the server offers the current company
// ("retornar_transportadoras"), listed by name in the reply's order, anew each time the
// window becomes active; a double click chooses and closes. Of equal names (trimmed) the last
// one in the reply is the one chosen.
//
// Outputs: Transportadora_Selecionada (0 when nothing was chosen), Razao_Social_Transportadora
// and CNPJ_CPF_Transportadora (digits, as the reply gives them). Opened through the window
// registry, the outputs are also left as properties of the same names when it closes.
//
//   TfrmProcura_Transportadoras procura(this);
//   vx::showModal(procura);
//   if (procura.Transportadora_Selecionada > 0) ...

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>

class TfrmProcura_Transportadoras : public vx::TreePicker {
public:
    explicit TfrmProcura_Transportadoras(QWidget *owner = nullptr);

    int Transportadora_Selecionada = 0;
    QString Razao_Social_Transportadora;
    QString CNPJ_CPF_Transportadora;

    QTreeWidget *TreeTransportadora = nullptr;
    // The last reply of "retornar_transportadoras".
    QDomDocument XML_Retorno;

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

#pragma once
// The base of the two pickers that show the taxation types with their tax situation codes as a
// tree sent by the server (IPI CST groups, ICMS CSTs). The tree is filled once per opening:
// the reply goes into the main window's Resultado_XML and into XML_Retorno, and each node's
// key is the type id in two characters followed, for a code node, by the code in two.
// Picking a type node is refused; picking a code node sets the outputs and closes the picker.
// Outputs stay 0 / empty when nothing was picked; they are also left as properties of the
// same names when the picker closes.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>

class TfrmArvore_Tipo_Tributacao : public vx::TreePicker {
public:
    // Output: the taxation type of the picked code (> 0 when one was picked).
    int ID_Tipo_Tributacao = 0;
    // The last reply, as it came.
    QDomDocument XML_Retorno;

    void done(int result) override;

protected:
    struct Arvore {
        QString Comando;       // command sent, without arguments
        QString Arvore;        // the tree's component name
        QString Elemento;      // code elements under each "tipo_tributacao"
        QString Chave;         // the code element's key child
        QString Descricao;     // the code element's text child
    };
    TfrmArvore_Tipo_Tributacao(QWidget *owner, Arvore arvore);

    // A code node was picked: its key (type in characters 1-2, code in 3-4).
    virtual void Escolher_Codigo(const QString &Chave) = 0;
    // Leaves the outputs as properties.
    virtual void Publicar_Saidas();

    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    Arvore arvore_;
};

#pragma once
// The bank picker: the banks the finance module lists; a double click picks one by its trade
// name (of equal names the last listed wins).
//
//   TfrmProcura_Banco procura(this);
//   vx::showModal(procura);
//   if (procura.Numero_Registro_Banco > 0) ... procura.Nome_Banco_Selecionado ...
//
// Opened through the registry it leaves Numero_Registro_Banco and Nome_Banco_Selecionado as
// properties when it closes.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>

class TfrmProcura_Banco : public vx::TreePicker {
public:
    explicit TfrmProcura_Banco(QWidget *owner = nullptr);

    int Numero_Registro_Banco = 0;
    QString Nome_Banco_Selecionado;

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    QDomDocument XML_Retorno;
};

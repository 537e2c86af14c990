#pragma once
// The expense picker: the current company's expense types as the server lists them; a
// double click picks one by its description (of equal descriptions the last listed wins).
//
//   TfrmProcura_Despesas procura(this);
//   vx::showModal(procura);
//   despesa = procura.Despesa_Selecionada; // 0 when nothing was picked
//
// Opened through the registry it leaves Despesa_Selecionada and Descricao_Despesa as
// properties when it closes.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>

class TfrmProcura_Despesas : public vx::TreePicker {
public:
    explicit TfrmProcura_Despesas(QWidget *owner = nullptr);

    int Despesa_Selecionada = 0;
    QString Descricao_Despesa;

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    QDomDocument XML_Retorno;
};

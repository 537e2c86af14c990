#pragma once
// The payment conditions the server offers the current company for a purchase or a sale,
// one node per condition (its short description; its key the condition's id). A double click
// picks the condition and closes the picker.
//
// Inputs: Operacao_de_Compra, Operacao_de_Venda. Outputs: Condicao_Selecionada (0 when
// nothing was picked), Descricao_Resu_Cond_Pagto. Opened through the window registry, the
// inputs come as Qt properties of the same names, read when shown, and the outputs are left
// as properties when it closes.

#include "platform/widgets/TreePicker.h"

#include <QDomDocument>
#include <QString>

class TfrmProcura_Condicao_Pagamento : public vx::TreePicker {
public:
    explicit TfrmProcura_Condicao_Pagamento(QWidget *owner = nullptr);

    bool Operacao_de_Compra = false;
    bool Operacao_de_Venda = false;
    int Condicao_Selecionada = 0;
    QString Descricao_Resu_Cond_Pagto;

    QTreeWidget *TreeCond_Pagto = nullptr;
    // The last reply of "retornar_condicao_pagamento".
    QDomDocument XML_Retorno;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

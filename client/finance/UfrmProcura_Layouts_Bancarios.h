#pragma once
// The pickers of the bank layouts: the bank instructions under their kinds (a double click on an
// instruction picks it, one on a kind keeps the window open) and the layouts' content codes.
// Opened through the registry, each leaves its result as a property when it closes; 0 means
// that nothing was picked.

#include "platform/widgets/TreePicker.h"

class QWidget;

// Opens the picker window (by its registered name) over the owner and returns the whole number
// it leaves in its result property; 0 when nothing was picked.
int Codigo_Procurado(QWidget *Dono, const QString &Janela, const char *Resultado);

#include <QList>

class TfrmProcuraFI_Instrucao_Bancaria : public vx::TreePicker {
public:
    explicit TfrmProcuraFI_Instrucao_Bancaria(QWidget *owner = nullptr);

    int ID_Instrucao_Bancaria_Selecionada = 0;
    // One entry per node in tree order: 0 for a kind, the instruction's id for an instruction.
    QList<int> Lista_de_Instrucoes;

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

class TfrmProcuraFI_Layout_Conteudo : public vx::TreePicker {
public:
    explicit TfrmProcuraFI_Layout_Conteudo(QWidget *owner = nullptr);

    int ID_Layout_Conteudo = 0;
    QList<int> Lista_de_Conteudos; // the code of each node, in tree order

    void done(int result) override;

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

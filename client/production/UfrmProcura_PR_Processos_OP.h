#pragma once
// "Procura de Processos à Receber": the orders and their processes as the server lists them
// (those waiting for execution without a finish date, or those to receive), one node per order
// with one node per process; a double click on a process chooses it. Through the registry the
// input Listar_Processos_sem_Data_de_Finalizacao is a property, and the outputs are left as
// properties of their names at closing (both 0 when nothing was chosen).

#include "platform/widgets/TreePicker.h"

class TfrmProcura_PR_Processos_OP : public vx::TreePicker {
public:
    explicit TfrmProcura_PR_Processos_OP(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Listar_Processos_sem_Data_de_Finalizacao = false; // in
    int ID_Ordem_Producao = 0;                             // out
    int ID_Ordem_Producao_Processo = 0;                    // out

    QTreeWidget *TreeRecebimento_OP = nullptr;

    void done(int result) override;

protected:
    // Carregar_Arvore_Processos.
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};

// The picker opened by name for a window of the area: the chosen order and process, both 0
// when nothing was chosen or the picker is not available.
struct TProcesso_OP_Escolhido {
    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Processo = 0;
    bool Escolhido() const { return ID_Ordem_Producao > 0 && ID_Ordem_Producao_Processo > 0; }
};
TProcesso_OP_Escolhido Procurar_Processo_OP(QWidget *Dono, bool Listar_Processos_sem_Data_de_Finalizacao);

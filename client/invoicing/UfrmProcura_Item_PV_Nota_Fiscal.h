#pragma once
// The loadings pending billing ("Faturamentos Pendentes"): each loading with its invoice groups
// and their loaded items, from the reply of "retornar_itens_pv_nota_fiscal". A double click on
// a group, or on any item of it, returns the loading and the group's keys; a loading node is no
// choice. Closed otherwise, the outputs stay zero.

#include "client/invoicing/Tipos_Faturamento.h"

#include "platform/widgets/TreePicker.h"

#include <QDateTime>
#include <vector>

// One entry per tree node, in the order the nodes are added.
struct TItem_PV_Nota_Fiscal {
    int ID_Carregamento = 0;
    TGrupo_Carregamento Grupo_Carregamento; // all zero on a loading node
    int ID_Pedido_Venda = 0;                // item nodes only, as the rest below
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV;
    double Quantidade_Carregada = 0;
    QString Serie_Lote;
    int ID_Lote = 0;
    int ID_Almoxarifado = 0;
    int ID_Terceiro = 0;
};
using TItens_PV_Nota_Fiscal = std::vector<TItem_PV_Nota_Fiscal>;

class TfrmProcura_Item_PV_Nota_Fiscal : public vx::TreePicker {
public:
    explicit TfrmProcura_Item_PV_Nota_Fiscal(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString XML_Arvore_de_Itens_Entrega;            // in
    int ID_Carregamento_Retorno = 0;                // out
    TGrupo_Carregamento Grupo_Carregamento_Retorno; // out

    QTreeWidget *TreePedidos_NF = nullptr;

    const TItens_PV_Nota_Fiscal &Itens() const { return Itens_PV_Nota_Fiscal; }

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    TItens_PV_Nota_Fiscal Itens_PV_Nota_Fiscal;
};

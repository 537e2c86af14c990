#pragma once
// The approved invoice requests ("Filtro de Solicitações de Notas Fiscais") with their items,
// from the reply of "retornar_itens_fa_solicitacao_nf". A double click returns the request and,
// on an item, the item with its quantity and lot; in item mode (flag_Retornar_Solicitacao_e_Item)
// only an item may be chosen. Closed otherwise, the outputs stay zero.

#include "platform/widgets/TreePicker.h"

#include <vector>

// One entry per tree node, in node order. Chave is the request number padded to 8 digits,
// followed on item nodes by the item number padded to 3; the numbers are also kept as numbers,
// and the outputs come from those, so a longer number is never cut or misread.
struct TItem_PV_Solicitacao_NF {
    QString Chave;
    qint64 ID_Solicitacao_NF = 0;
    qint64 ID_Solicitacao_NF_Item = 0; // 0 on a request node
    QString Serie_Lote;                // item nodes only, as the rest below
    int ID_Lote = 0;
    int ID_Almoxarifado = 0;
    int ID_Terceiro = 0;
    double Quantidade_Item_SolNF = 0;
};
using TItens_PV_Solicitacao_NF = std::vector<TItem_PV_Solicitacao_NF>;

class TfrmProcura_Item_PV_Solicitacao_NF : public vx::TreePicker {
public:
    explicit TfrmProcura_Item_PV_Solicitacao_NF(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool flag_Retornar_Solicitacao_e_Item = false; // in
    QString XML_Arvore_de_Itens;                   // in
    int ID_Solicitacao_NF_Retorno = 0;             // out
    int ID_Solicitacao_NF_Item_Retorno = 0;        // out
    double Quantidade_Item_SolNF_Retorno = 0;      // out
    QString Serie_Lote_Retorno;                    // out
    int ID_Lote_Retorno = 0;                       // out
    int ID_Almoxarifado_Retorno = 0;               // out
    int ID_Terceiro_Retorno = 0;                   // out

    QTreeWidget *TreePedidos_Solicitacao_NF = nullptr;

    const TItens_PV_Solicitacao_NF &Itens() const { return Itens_PV_Solicitacao_NF; }

protected:
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;

private:
    TItens_PV_Solicitacao_NF Itens_PV_Solicitacao_NF;
};

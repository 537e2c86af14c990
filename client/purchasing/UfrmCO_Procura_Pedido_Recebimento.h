#pragma once
// "Itens Pendentes em Pedido de Compra": the items of one supplier's approved purchase orders
// that still have a quantity to receive, for a receipt line (or a stock movement) to take one.
// A double click chooses the row; the pop-up "Incluir Saldo em Subproduto" chooses it as a
// scrap product (within the process's scrap limit unless behaviour 64 or a third party's scrap).
//
// Opened by name: the inputs are properties of the same names read when it is shown (the
// caller sets the label lbRazao_Social itself); at closing it leaves Item_Selecionado,
// ID_Produto, Descricao_Produto_Selecionado, ID_SubProduto_Retornado and every column of the
// chosen row as properties of the same names (decimals as texts with a full stop).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmProcura_CO_Pedido_Recebimento : public QDialog {
public:
    explicit TfrmProcura_CO_Pedido_Recebimento(QWidget *owner = nullptr);

    // ---- Public fields ----
    int Terceiro = 0;                                        // in
    int ID_Produto = 0;                                      // in and out
    int ID_Entrada_Saida = 0;                                // in
    bool Procura_de_Servico = false;                         // in
    bool Procura_de_Pedidos_Materiais_Improdutivos = false;  // in
    bool Item_Selecionado = false;                           // out
    QString Descricao_Produto_Selecionado;                   // out
    int ID_SubProduto_Retornado = 0;                         // out
    QString Sentenca_SQL_Padrao;

    vx::ClientDataSet cdsCO_Pedido_Item{QStringLiteral("cdsCO_Pedido_Item")};
    vx::DataSource dsCO_Pedido_Item;

    QLabel *lbRazao_Social = nullptr;
    vx::DBGrid *dbgPedidos_de_Compra_Pendentes = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *IncluirSaldoemSubproduto1 = nullptr;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void Carregar_Itens_Pendentes();
    void dbgPedidos_de_Compra_PendentesDblClick();
    void IncluirSaldoemSubproduto1Click();

private:
    bool Mostrado_ = false;
};

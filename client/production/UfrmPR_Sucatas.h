#pragma once
// "Subprodutos do Processo de Produção (Sucatas)": the available by-products of the company
// (product group 6, subgroup other than 9) without those already chosen; the user selects
// several rows and ToolButton5 hands them back (nothing happens with no row selected). The
// caller walks the grid's selection. Through the registry the input is the property
// Vetor_Sucatas_Selecionadas (a list of product ids, or of maps with ID_Produto) and the
// outputs are the properties Retorno_Acionado and Sucatas_Selecionadas (a list of maps with
// ID_Produto and Descr_Subproduto).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <vector>

struct TSucata {
    int ID_Produto = 0;
    QString Descr_Subproduto;
};
using TVetor_Sucatas_Selecionadas = std::vector<TSucata>;

class TfrmPR_Sucatas : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Sucatas(QWidget *owner = nullptr);

    TVetor_Sucatas_Selecionadas Vetor_Sucatas_Selecionadas; // in
    bool Retorno_Acionado = false;                          // out

    vx::ClientDataSet cdsCE_Produto{QStringLiteral("cdsCE_Produto")};
    QToolButton *ToolButton5 = nullptr;

    // The products of the grid's selected rows, in the grid's order.
    TVetor_Sucatas_Selecionadas Sucatas_Escolhidas();

    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void DBGPadraoDblClick() override {}
    void ToolButton5Click();
    void done(int result) override;
};

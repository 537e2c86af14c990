#pragma once
// "Lista de Estoque de Materiais Improdutivos": the products of a print reply of the stock
// balance request in the non-productive mode, one line each, and the totals of the list.
//
//   TrptLista_de_Estoque_Improdutivos rpt(owner);
//   rpt.Lista_dos_Produtos = Ler_Produtos_Impressao(resposta);
//   rpt.Preencher_TBL_Estoque();
//   rpt.Visualizar();

#include "client/stock/Saldos_em_Estoque.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <vector>

class QWidget;

class TrptLista_de_Estoque_Improdutivos {
public:
    explicit TrptLista_de_Estoque_Improdutivos(QWidget *owner = nullptr);

    std::vector<Produto_Impressao> Lista_dos_Produtos;

    // The company's name in the header and one row per product, in list order.
    void Preencher_TBL_Estoque();
    vx::report::PageModel Preparar();
    // The print preview in a normal window.
    void Visualizar();

    vx::ClientDataSet tblEstoque{QStringLiteral("tblEstoque")};
    vx::report::Report qrpLista_de_Estoque_Improdutivos;
    vx::report::TextItem *qrlNome_Empresa = nullptr;

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_{tblEstoque};
};

#pragma once
// "Ordem de Beneficiamento Externa": the document that travels with the material to an outside
// processor. One detail row per cutting plan and dimension set of the process's live
// destinations that carry a maximum bale weight, with the tolerance ranges, weights, pieces,
// bales, packaging and coil limits (hidden for the whole report when the first row's product is
// not a coil), and under each row the lengths asked of the destinations that make it up,
// longest first. The process window previews it from its print menu, or prints it straight to
// the default printer (nothing when it has no rows) after the order print of an external
// process was printed.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TfrmPR_Ordem_Beneficiamento_Externo {
public:
    explicit TfrmPR_Ordem_Beneficiamento_Externo(QWidget *owner = nullptr);

    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Processo = 0;

    vx::ClientDataSet qryPR_OP_Proc_Item{QStringLiteral("qryPR_OP_Proc_Item")};
    vx::ClientDataSet qryPR_Lote_Filho_OP_Proc_Item{QStringLiteral("qryPR_Lote_Filho_OP_Proc_Item")};
    vx::ClientDataSet cdsComprimentos_Item{QStringLiteral("cdsComprimentos_Item")};
    vx::report::Report rptOrdem_Beneficiamento_Externo;

    void Montar_Cabecalho();
    void Carregar_Itens_Processo();
    void Carregar_Lotes_Filhos_Itens_Processo();
    // The lengths of the destinations that make up the current main row, longest first.
    void Procurar_Comprimentos_Item();
    // The product's type belongs to product subgroup 4 (coils).
    static bool Item_Subproduto(int ID_Produto);

    vx::report::PageModel Paginas() { return rptOrdem_Beneficiamento_Externo.layout(); }
    void Visualizar();
    // Straight to the default printer; a report without rows prints nothing. Returns the pages.
    int Imprimir();

private:
    void Montar_Report();
    void Preencher_Item();

    QWidget *owner_;
    vx::report::DataSetRows itens_;
    vx::report::DataSetRows comprimentos_;
    QString lbNome_Empresa;
    QString lbNumero_OP;
};

#pragma once
// "Lista de Estoque": the lots of a print reply of the stock balance request, grouped by
// product type in the reply's order, with the totals of each type and of the list; under a
// lot its observation when the user asked for it and the lot has one.
//
//   TrptLista_de_Estoque rpt(owner);
//   rpt.Lista_dos_Lotes = Ler_Lotes_Impressao(resposta);
//   rpt.Imprimir_Observacao_Lote = true;
//   rpt.Preencher_TBL_Estoque();
//   rpt.Visualizar();

#include "client/stock/Saldos_em_Estoque.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <vector>

class QWidget;

// The lot table of the printed list and of the spreadsheet: its fields, in order, with the
// sizes texts are cut to.
void Declarar_Tabela_Lista_de_Estoque(vx::ClientDataSet &Tabela);
// Appends one lot; the observation only when Com_Observacao.
void Adicionar_Lote_Lista_de_Estoque(vx::ClientDataSet &Tabela, const Lote_Impressao &Lote, bool Com_Observacao);

// The set-up the two stock lists share: A4 portrait, the title, the rows, and the page header
// with "Empresa:"; the company name's item (Espaco_a_Direita millimetres left free beside it).
vx::report::TextItem &Montar_Cabecalho_Lista_de_Estoque(vx::report::Report &Relatorio, const QString &Titulo,
                                                       vx::report::RowSource &Linhas, double Espaco_a_Direita);

class TrptLista_de_Estoque {
public:
    explicit TrptLista_de_Estoque(QWidget *owner = nullptr);

    std::vector<Lote_Impressao> Lista_dos_Lotes;
    bool Imprimir_Observacao_Lote = false;

    // The company's name in the header and one row per lot of Lista_dos_Lotes, in list order.
    void Preencher_TBL_Estoque();
    // The pages as laid out (for the preview and for tests).
    vx::report::PageModel Preparar();
    // The print preview, maximised.
    void Visualizar();

    vx::ClientDataSet tblEstoque{QStringLiteral("tblEstoque")};
    vx::report::Report qrpLista_de_Estoque;
    vx::report::TextItem *qrlNome_Empresa = nullptr;

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_{tblEstoque};
};

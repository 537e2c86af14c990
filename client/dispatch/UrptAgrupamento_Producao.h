#pragma once
// "Agrupamento de Produção" on A4 landscape: the grouping's lines per product family, each with
// the lengths of its sales order item still to deliver (longest first), and per family the
// sums of the pending and reserved quantities. It prints a clone of the window's list, ordered
// by family and then as the list is.
//
//   TrptAgrupamento_Producao relatorio(window.cdsAgrupamento_de_Producao, inicio, fim, owner);
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptAgrupamento_Producao {
public:
    TrptAgrupamento_Producao(vx::ClientDataSet &Lista, const QDateTime &Entrega_Inicial, const QDateTime &Entrega_Final,
                             QWidget *owner = nullptr);

    vx::ClientDataSet cdsAgrupamento_de_Producao{QStringLiteral("cdsAgrupamento_de_Producao")};
    vx::ClientDataSet cdsComprimentos_Item_PV{QStringLiteral("cdsComprimentos_Item_PV")};
    vx::report::Report qrptAgrupamento_Producao;

    // The lengths of the current line with pieces still open, longest first.
    void Carregar_Comprimentos();

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime inicial_, final_, emissao_;
    vx::report::DataSetRows rows_;
    vx::report::DataSetRows comprimentos_;
};

#pragma once
// "Relatório de Pedidos de Compra em Aberto": the rows of the open purchase-order portfolio
// (company, product, supplier, family, pending quantity), A4 landscape, printed even when
// empty. Its rows are a clone of the window's cursor, so they print in the grid's order; the
// preview exports them to a spreadsheet.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto {
public:
    TrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto();

    vx::ClientDataSet cdsCarteira_Relatorio{QStringLiteral("cdsCarteira_Relatorio")};
    vx::report::Report qrptCarteira_de_Pedidos_de_Compra_em_Aberto;

    // Stamps the issue and the printing user; called by Visualizar.
    void Preparar();
    // The preview, zoomed to show the whole page.
    void Visualizar(QWidget *owner);

private:
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
    QString responsavel_;
};

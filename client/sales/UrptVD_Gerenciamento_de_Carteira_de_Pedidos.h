#pragma once
// "Relatório Gerenciamento de Carteira de Pedidos": the portfolio's rows (a copy of the
// list's cursor) by customer on A4 landscape, each customer's footer with that customer's
// sums of the four quantities. Nothing is shown when there is no row; the preview opens with
// the whole page in view.
//
//   TrptVD_Gerenciamento_de_Carteira_de_Pedidos relatorio(this);
//   relatorio.cdsVD_Pedido_Item_Entrega.cloneCursor(cdsVD_Pedido_Item_Entrega);
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptVD_Gerenciamento_de_Carteira_de_Pedidos {
public:
    explicit TrptVD_Gerenciamento_de_Carteira_de_Pedidos(QWidget *owner = nullptr);

    // Stamps the issue and the user (what the page footer prints).
    void Preparar();
    // Preparar, then the preview when there are rows.
    void Visualizar();

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega{QStringLiteral("cdsVD_Pedido_Item_Entrega")};
    vx::report::Report qrptVD_Gerenciamento_de_Carteira_de_Pedidos;

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString emitidoPor_; // the current user's name
    vx::report::DataSetRows rows_;
};

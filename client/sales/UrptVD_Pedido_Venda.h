#pragma once
// The sales report ("Relatórios de Pedidos de Venda", A4 landscape): the deliveries of the
// filter's select grouped by representative with a "Total geral:" per representative, and an
// optional subtotal on the key the filter chose. The representative's name and the column
// titles print under the page header of every page; the representative's own header prints
// only after a subtotal, so a page does not begin with the same heading twice. The customer's
// name prints once for consecutive rows of that customer, and again after a subtotal or on a
// new page.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

class TrptVD_Pedido_Venda {
public:
    explicit TrptVD_Pedido_Venda(QWidget *owner = nullptr);

    vx::ClientDataSet cdsVD_Pedido_Relatorio{QStringLiteral("cdsVD_Pedido_Relatorio")};
    vx::report::Report qrpPedido_Venda;

    // The subtotal group on the rows' key fields with its footer caption; an empty key leaves
    // the report without subtotal. Set once, before the report is laid out.
    void Definir_SubTotal(const QStringList &Campos, const QString &Titulo);

    vx::report::PageModel Preparar();
    // The print preview (modal).
    void Visualizar();

private:
    void Iniciar_Impressao();

    QWidget *owner_;
    vx::report::DataSetRows linhas_;
    vx::report::Group *grpRepresentante_ = nullptr;
    vx::report::Group *grpSubTotal_ = nullptr;
    QString ultimoCliente_;
    QDateTime impressao_;
};

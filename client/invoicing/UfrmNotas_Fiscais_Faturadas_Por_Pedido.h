#pragma once
// TfrmNotas_Fiscais_Faturadas_Por_Pedido ("NF´s Faturadas"): the issued invoices of the current
// company that billed items of one sales order or of one truck loading; a double click opens the
// invoice. The opener sets ID_Pedido_Venda or ID_Carregamento (also as properties of those
// names when opened through the registry); 0 leaves that criterion out.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLabel;
namespace vx {
class DBGrid;
}

class TfrmNotas_Fiscais_Faturadas_Por_Pedido : public QDialog {
public:
    explicit TfrmNotas_Fiscais_Faturadas_Por_Pedido(QWidget *owner = nullptr);

    int ID_Pedido_Venda = 0;
    int ID_Carregamento = 0;

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::DataSource dsFA_Nota_Fiscal;
    QLabel *lblCliente = nullptr, *lblPedido = nullptr;
    vx::DBGrid *gridNotas_Fiscais = nullptr;

    void gridNotas_FiscaisDblClick();

protected:
    void showEvent(QShowEvent *event) override;
};

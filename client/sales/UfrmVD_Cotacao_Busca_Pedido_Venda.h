#pragma once
// "PV Gerado pela Cotação": the sales order items of the last 90 days that may have come from a
// quotation (same customer and representative by CNPJ, order approved or closed, item linked to
// no quotation), of every company. Opened by name with ID_Cotacao_Venda and
// ID_Representante_Sugerido set as properties; a confirmed double-click leaves
// ID_Pedido_Venda_Gerado and ID_Pedido_Venda_Item_Gerado as properties and closes it.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
}

class TfrmVD_Cotacao_Busca_Pedido_Venda : public QDialog {
public:
    explicit TfrmVD_Cotacao_Busca_Pedido_Venda(QWidget *owner = nullptr);

    int ID_Cotacao_Venda = 0;
    int ID_Representante_Sugerido = 0;
    int ID_Pedido_Venda_Gerado = 0;
    int ID_Pedido_Venda_Item_Gerado = 0;

    vx::ClientDataSet cdsVD_Pedido_Cotacao{QStringLiteral("cdsVD_Pedido_Cotacao")};
    vx::DataSource dsVD_Pedido_Cotacao;
    vx::DBGrid *dbgVD_Pedido_Cotacao = nullptr;

    void FormShow();
    void dbgVD_Pedido_CotacaoDblClick();
    // The order items offered for the quotation.
    static QString Sentenca_Pedidos_da_Cotacao(int ID_Cotacao_Venda, int ID_Representante_Sugerido);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shown_ = false;
};

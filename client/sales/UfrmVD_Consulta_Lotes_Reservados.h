#pragma once
// "Consulta de Lotes Reservados por Pedido de Venda": the lots actively reserved for the
// deliveries of one sales order, by item, delivery and lot. It only shows; reservations are
// made in the reservation grid of each delivery.
//
// The opener sets ID_Pedido_Venda_Selecionado (also read as a property of that name) and
// shows it modally.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
namespace vx {
class DBGrid;
} // namespace vx

class TfrmVD_Consulta_Lotes_Reservados : public QDialog {
public:
    explicit TfrmVD_Consulta_Lotes_Reservados(QWidget *owner = nullptr);

    int ID_Pedido_Venda_Selecionado = 0;

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega_Reserva{QStringLiteral("cdsVD_Pedido_Item_Entrega_Reserva")};
    vx::DataSource dsVD_Pedido_Item_Entrega_Reserva;

    QLineEdit *edtNumero_PV = nullptr;
    vx::DBGrid *dbgMateriais_Prontos = nullptr;

    void FormShow();
    QString Sentenca_SQL_Lotes_Reservados() const;

protected:
    void showEvent(QShowEvent *event) override;
};

#pragma once
// "Consulta de Pedidos de Venda para os quais o Lote está Reservado": every reservation, active
// or not, of one lot position (company, series, lot, warehouse, owner), with the lot's balance
// and reserved quantity in the header. A double click opens the reservation editor of the line
// (behaviour 38, not for lots in process, not when ReadOnly); the pop-up prints the customer
// label of a ready lot.
//
// The opener sets the property "Lote" (a map named as TkeyLote's members, quantities as
// decimal texts with a full stop) and optionally "ReadOnly", and reads the property
// "Modificacoes_Efetuadas_na_Reserva" after closing.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>

class QAction;
class QLineEdit;
namespace vx {
class DBGrid;
} // namespace vx

struct TkeyLote {
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
    vx::Decimal Saldo_Lote;
    vx::Decimal Qtde_Reservada;
};

class TfrmPR_Reserva_Pedido_Venda_Item_Entrega : public QDialog {
public:
    explicit TfrmPR_Reserva_Pedido_Venda_Item_Entrega(QWidget *owner = nullptr);

    TkeyLote Lote;
    bool ReadOnly = false;
    bool Modificacoes_Efetuadas_na_Reserva = false;

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega_Reserva_Grid{QStringLiteral("cdsVD_Pedido_Item_Entrega_Reserva_Grid")};
    vx::DataSource dsVD_Pedido_Item_Entrega_Reserva_Grid;

    QLineEdit *edtLote = nullptr;
    QLineEdit *edtAlmoxarifado = nullptr;
    QLineEdit *edtProprietario = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr;
    QLineEdit *edtSaldo_Lote = nullptr;
    QLineEdit *edtQtde_Reservada = nullptr;
    vx::DBGrid *grdVD_Pedido_Item_Entrega_Reserva = nullptr;
    QAction *mnImprimir_Etiqueta = nullptr;

    void FormShow();
    // The reservations of the lot position with what the user may see of their customers.
    QString Sentenca_SQL_Reservas() const;
    void grdVD_Pedido_Item_Entrega_ReservaDblClick();
    void mnImprimir_EtiquetaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Ler_Propriedades();
    void Mostrar_Cabecalho();
};

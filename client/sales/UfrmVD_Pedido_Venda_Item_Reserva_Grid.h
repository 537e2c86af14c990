#pragma once
// "Cadastro de Reservas de Item de Pedido": the lot reservations of one delivery of a sales
// order item, with the customer and the sold material in the header. A double click opens the
// reservation window on the selected reservation (or on none, to add the first); the lot
// register opens on the selected lot; separation windows show "Retornar Lote" and read back
// the reservation the user returned.
//
// Openers in this area set keyPedido_Item_Entrega_Reserva (its first three members), ReadOnly
// and Flag_Destino_Ordem_Separacao, show it modally and read Solicitado_Retorno_De_Lote and
// the current row. Through the window registry the inputs are the properties
// ID_Pedido_Venda_Reserva_Grid, ID_Pedido_Venda_Item_Reserva_Grid, Data_Entrega_Item_PV,
// ReadOnly, Flag_Destino_Ordem_Separacao and Retornar_Lote_Visivel (shows btnRetornar_Lote);
// on closing it leaves Solicitado_Retorno_De_Lote and the current row's Serie_Lote, ID_Lote,
// ID_Almoxarifado, ID_Terceiro and Quantidade_Reservada_PV (a decimal text with a full stop).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

// A delivery of a sales order item; the window fills the last two members when shown.
struct TkeyPedido_Item_Entrega_Reserva {
    int ID_Pedido_Venda_Reserva_Grid = 0;
    int ID_Pedido_Venda_Item_Reserva_Grid = 0;
    QDateTime Data_Entrega_Item_PV;
    qint64 ID_Terceiro_Grid = 0; // the order's customer
    qint64 ID_Produto_Grid = 0;  // the item's product
};

class TfrmVD_Pedido_Venda_Item_Reserva_Grid : public QDialog {
public:
    explicit TfrmVD_Pedido_Venda_Item_Reserva_Grid(QWidget *owner = nullptr);

    // ---- Inputs and output ----
    TkeyPedido_Item_Entrega_Reserva keyPedido_Item_Entrega_Reserva;
    bool ReadOnly = false;                     // only holders of behaviour 38 open the reservation window
    bool Flag_Destino_Ordem_Separacao = false; // only reservations that may still go to separation
    bool Solicitado_Retorno_De_Lote = false;

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega_Reserva{QStringLiteral("cdsVD_Pedido_Item_Entrega_Reserva")};
    vx::DataSource dsVD_Pedido_Item_Entrega_Reserva;

    // ---- Controls ----
    QLineEdit *edtID_Pedido_Venda = nullptr, *edtID_Pedido_Venda_Item = nullptr, *edtData_Entrega_Item_PV = nullptr,
              *edtTerceiro_Reserva = nullptr, *edtMaterial_Cliente = nullptr;
    QToolButton *btnCadastro_de_Lotes = nullptr;
    QPushButton *btnRetornar_Lote = nullptr;
    vx::DBGrid *dbgrPedido_Item_Reserva = nullptr;

    QString Sentenca_SQL_Padrao;
    QString Sentenca_SQL_Atual;

    // ---- Handlers ----
    void FormShow();
    void dbgrPedido_Item_ReservaTitleClick(vx::Field *Campo);
    void dbgrPedido_Item_ReservaDblClick();
    void btnCadastro_de_LotesClick();
    void btnRetornar_LoteClick();

    // ---- Operations ----
    QString Montar_Sentenca_SQL_Reservas() const;
    // Reopens the list with Sentenca_SQL_Atual, on its last row.
    void Atualizar_Reservas();
    void Carregar_Cliente_e_Material();
    // Free balance of the current row's lot position (balance less reserved), 0 when none.
    vx::Decimal Retornar_Saldo_Disponivel_Lote() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Ler_Propriedades();
    vx::Field *Campo(const char *nome) const;
};

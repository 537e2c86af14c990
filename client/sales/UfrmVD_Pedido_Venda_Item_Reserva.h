#pragma once
// "Reserva de Material no Estoque para Item do Pedido de Venda": the lot reservations of one
// delivery of a sales order item. It decides which lots may serve the order (owner, imported
// material, by-products, warehouses), keeps the quantity within the lot's free balance and the
// delivery's pending quantity, checks the lot's certificate when the quality parameters lock
// the programming, refuses to change what separation or expedition already use, stamps who
// deactivated a reservation and when, and prints the customer label of a reservation.
//
// Opened by the reservation grid: the opener sets ID_Pedido_Venda, ID_Pedido_Venda_Item,
// Data_Entrega_Item_PV, ID_Cliente, the reservation to show (Serie_Lote, ID_Lote,
// ID_Almoxarifado, ID_Terceiro; empty and zeros for none) and the customer's name
// (edtCliente), shows it modally and reads the reservations again afterwards. Through the
// window registry the same inputs are properties of those names (the name as Nome_Cliente).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDateTime>

class QLabel;
class QLineEdit;
namespace vx {
class DBCalcEdit;
class DBComboBox;
class DBEdit;
} // namespace vx

class TfrmVD_Pedido_Venda_Item_Reserva : public TfrmPadraoCadastro {
public:
    explicit TfrmVD_Pedido_Venda_Item_Reserva(QWidget *owner = nullptr);

    // ---- Inputs ----
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV;
    qint64 ID_Cliente = 0;
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
    // Free balance of the lot last picked (its balance less what is reserved of it).
    vx::Decimal FQtde_Lote_Atual;

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega_Reserva{QStringLiteral("cdsVD_Pedido_Item_Entrega_Reserva")};

    // ---- Controls ----
    QLineEdit *edtCliente = nullptr, *edtLote = nullptr, *edtDescr_Lote = nullptr, *edtAlmoxarifado = nullptr,
              *edtTerceiro = nullptr, *edtResponsavel_Desativacao = nullptr;
    QToolButton *btnProcura_Lote = nullptr;
    vx::DBCalcEdit *edtQuantidade = nullptr;
    QLabel *lblCodigo_Unidade = nullptr;
    vx::DBComboBox *dbcmbReserva_Ativa = nullptr, *dbcmbReserva_Confirm = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
    void btnProcura_LoteClick();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;

    // ---- Operations ----
    QString Montar_SQL_Reservas_da_Entrega() const;
    bool Validar_Quantidade_Reservada();
    int Retornar_Tipo_Pedido_Venda() const;

    // What the quantity rule compares with, as last shown.
    vx::Decimal Qtde_Faltante_PV_Item_Entrega;
    vx::Decimal Qtde_Faltante_Atual;
    vx::Decimal Qtde_PV_Antes_da_Alteracao;

private:
    void Ler_Propriedades();
    void Habilitar_Edicao(bool Sim);
    vx::Field *Campo(const char *nome) const;
    vx::Decimal Quantidade() const;
    bool Combo_Ativa_Nao() const;
    // Writes the deactivation stamp (or clears it with a null user) and applies it at once.
    bool Gravar_Desativacao(const QDateTime &Data, qint64 Responsavel);
};

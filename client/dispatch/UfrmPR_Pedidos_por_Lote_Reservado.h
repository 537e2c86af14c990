#pragma once
// "Pedidos com quantidades reservadas do Lote": the reservations of one lot position for sales
// order deliveries, seen from the lot. Adds a reservation of the lot to a delivery picked in
// the sales-order search, changes the reserved quantity, deactivates or reactivates a
// reservation (stamping who and when) and prints its customer label; reservations are never
// deleted. The rules it shares with the delivery's reservation window live in
// client/stock/Reserva_Entrega_Lote.h.
//
// Opened by the lot's reservation list with the properties Serie_Lote, ID_Lote,
// ID_Almoxarifado, ID_Terceiro (the lot position), ID_Pedido_Venda, ID_Pedido_Venda_Item,
// Data_Entrega_Item_PV (the reservation shown first), ID_Cliente and Cliente (that order customer's
// name); on closing, the property Atualizacao_OK tells whether a change was saved.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDateTime>

class QLabel;
class QLineEdit;
namespace vx {
class DBCalcEdit;
class DBComboBox;
} // namespace vx

class TfrmPR_Pedidos_por_Lote_Reservado : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Pedidos_por_Lote_Reservado(QWidget *owner = nullptr);

    // ---- Inputs ----
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV;
    qint64 ID_Cliente = 0;
    // The reservation's quantity when a change of an active one began, else 0.
    vx::Decimal Qtde_Lote_Antes_da_Alteracao;
    // A change was saved while the window was open (what the list reloads on).
    bool Alteracao_Gravada = false;

    vx::ClientDataSet cdsVD_Pedido_Item_Entrega_Reserva{QStringLiteral("cdsVD_Pedido_Item_Entrega_Reserva")};

    // ---- Controls ----
    QLineEdit *edtLote = nullptr, *edtDescricao_Lote = nullptr, *edtTerceiro = nullptr, *edtAlmoxarifado = nullptr,
              *edtCliente = nullptr, *edtResponsavel_Desativacao = nullptr;
    QLabel *lblCodigo_Unidade = nullptr;
    QToolButton *btnProcura_Pedido_Venda = nullptr;
    vx::DBCalcEdit *edtQuantidade = nullptr;
    vx::DBComboBox *dbcmbReserva_Ativa = nullptr, *dbcmbReserva_Confirm = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void cdsVD_Pedido_Item_Entrega_ReservaAfterScroll();
    void btnProcura_Pedido_VendaClick();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;
    void btnImprimirClick() override;
    void done(int result) override;

    // The reservations of the window's lot position in the current company.
    QString Montar_SQL_Reservas_do_Lote() const;

private:
    void Ler_Propriedades();
    void Habilitar_Edicao(bool Sim);
    vx::Field *Campo(const char *nome) const;
    vx::Decimal Quantidade() const;
    bool Combo_Ativa_Nao() const;
    // Steps of the confirm before the base save; false after showing a refusal.
    bool Verificar_Reserva();
};

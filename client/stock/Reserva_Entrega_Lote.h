#pragma once
// Lot reservations of sales order deliveries (VD_Pedido_Item_Entrega_Reserva) as their two
// editors share them: the delivery's reservations (sales) and the lot's (dispatch). Each
// routine reads one reservation row; the windows keep their own order of checks and texts.


#include "platform/format/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;
namespace vx {
class ClientDataSet;
} // namespace vx

struct TReserva_Entrega_Lote {
    int ID_Empresa = 0;
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDate Data_Entrega_Item_PV;
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
};

// The reservation of the dataset's current row (zeros and empty for null columns).
TReserva_Entrega_Lote Reserva_da_Linha(const vx::ClientDataSet &Reservas);

// What both editors show of the row's lot; nothing when the lot is not found. Cliente is the
// company name of the customer of the row's order.
struct TLote_da_Reserva {
    QString Numero_de_Lote, Descricao_Lote, Terceiro, Almoxarifado, Codigo_Unidade, Cliente;
};
std::optional<TLote_da_Reserva> Ler_Lote_da_Reserva(const TReserva_Entrega_Lote &Reserva);

// Why the current row may not be changed: an open separation asks for it, or its material is
// ready (active and confirmed); empty when it may.
QString Recusa_Alteracao_Reserva(const vx::ClientDataSet &Reservas);
bool Verificar_Reserva_em_Separacao(const TReserva_Entrega_Lote &Reserva);
// The lot is on an expedition of the delivery that is open or on a loading still running.
bool Verificar_Lote_Vinculado_a_Expedicao(const TReserva_Entrega_Lote &Reserva);

// A new reservation is made only in the warehouses 1, 3, 4, 8, 9 and 10.
bool Almoxarifado_Permite_Reserva(int ID_Almoxarifado);

// The imported-material and ownership checks between the order and the lot; each editor
// words the ownership refusals its own way. Empty when the lot may serve the order.
struct TTextos_Propriedade_Lote {
    QString Exige_Beneficiamento;    // not the company's lot, and the order is no processing service
    QString Nao_Pertence_ao_Cliente; // not the company's lot, nor the order customer's
    QString Pertence_a_Empresa;      // the company's lot on a processing-service order
};
QString Verificar_Lote_para_Pedido(const TReserva_Entrega_Lote &Reserva, bool Beneficiamento, qint64 ID_Cliente,
                                   const TTextos_Propriedade_Lote &Textos);
// The refusal of a by-product lot (group 6) or of an order item of a by-product; empty when neither.
QString Verificar_Sub_Produto_Reserva(const TReserva_Entrega_Lote &Reserva);
// When the quality parameters lock the programming, the lot's certificate against the order
// item of an active reservation: the text to show, empty when it passes.
QString Verificar_Certificado_Reserva(const TReserva_Entrega_Lote &Reserva, bool Ativa);

// The quantity rounded to three places is above 0 and not above the free quantity plus what the
// reservation held before the change.
bool Quantidade_Reserva_Valida(const vx::Decimal &Quantidade, const vx::Decimal &Livre, const vx::Decimal &Anterior);
// The lot position's free quantity (balance less reserved) as the stock module reports it.
vx::Decimal Saldo_Livre_da_Reserva(const TReserva_Entrega_Lote &Reserva);

// "Reserva Ativa" "N" without a stamp: stamps now and the current user; "S" with a stamp:
// clears both. The stamp itself, not the name on screen, tells whether one is recorded.
enum class TCarimbo_Desativacao { Mantido, Gravado, Limpo };
TCarimbo_Desativacao Carimbar_Desativacao_Reserva(vx::ClientDataSet &Reservas);

// The customer label of the reservation through the label service.
void Imprimir_Etiqueta_Reserva(QWidget *Dono, const TReserva_Entrega_Lote &Reserva);
// The editors' print: the customer label of the current row while browsing, refused when the
// row is missing or inactive.
void Imprimir_Etiqueta_Reserva_Atual(QWidget *Dono, const vx::ClientDataSet &Reservas);

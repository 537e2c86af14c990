#pragma once
// The windows a lot opens, shared by the stock balance tree and the flat lot list: movements,
// genealogy, quality history, the reservations of sales orders and of representatives, the
// lot register and the quality certificates. Each is opened by class name through the window
// registry with the opener as owner, its inputs set as properties, shown modally and freed;
// a window that is not part of the client yet answers that it is not available.
//
// The reservation windows take the lot position as one property "Lote" holding a map named as
// the members of their record (Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Lote,
// Qtde_Reservada; quantities as decimal texts with a full stop) and leave the property
// "Modificacoes_Efetuadas_na_Reserva" when they close.

#include "platform/format/Decimal.h"

#include <QString>
#include <QVariantMap>

#include <optional>

class QWidget;

// A lot position: the lot with its balance in one warehouse for one owner.
struct Posicao_do_Lote {
    int ID_Almoxarifado = 0;
    qint64 ID_Terceiro = 0;
    qint64 ID_Produto = 0;
    QString Serie_Lote;
    qint64 ID_Lote = 0;
    int ID_Qualid_Material = 0;
    vx::Decimal Saldo_Lote;
    vx::Decimal Qtde_Reservada;
};

// What the movement window shows: the product of the position in its warehouse and owner,
// narrowed to the lot when Com_Lote, and to one piece length when given.
void Abrir_Movimento_do_Item(QWidget *Dono, const Posicao_do_Lote &Posicao, bool Com_Lote,
                             const std::optional<vx::Decimal> &Lote_Comprimento = std::nullopt);
void Abrir_Rastreamento_do_Lote(QWidget *Dono, const QString &Serie_Lote, qint64 ID_Lote);
void Abrir_Rastreamento_da_Qualidade(QWidget *Dono, int ID_Qualid_Material, const QString &Serie_Lote, qint64 ID_Lote);

// The reservation windows; true when the user changed a reservation there.
bool Abrir_Pedidos_com_Reserva_do_Lote(QWidget *Dono, const Posicao_do_Lote &Posicao);
bool Abrir_Reservas_do_Lote_por_Representante(QWidget *Dono, const Posicao_do_Lote &Posicao);

// The lot register on the current company's lot, by the select it is given.
QString Sentenca_Cadastro_do_Lote(const QString &Serie_Lote, qint64 ID_Lote);
void Abrir_Cadastro_do_Lote(QWidget *Dono, const QString &Serie_Lote, qint64 ID_Lote);
void Abrir_Certificados_do_Lote(QWidget *Dono, const QString &Serie_Lote, qint64 ID_Lote);

// The record "Lote" of the reservation windows; Saldo_Lote only when Com_Saldo.
QVariantMap Registro_Lote_Reserva(const Posicao_do_Lote &Posicao, bool Com_Saldo);

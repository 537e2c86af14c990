#pragma once
// Whether a lot's standard quality certificate meets the material quality a sales-order
// item asks for, before the lot is reserved, destined or separated for that item.

#include "platform/format/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

// The first property of the certificate outside the quality's limits as a message (e.g.
// "Carbono (C) fora do limite máximo estabelecido"), the missing-certificate message, or
// an empty text when the lot may be used.
QString Validar_Certificado_Qualidade_do_Lote(int ID_Pedido_Venda, int ID_Pedido_Venda_Item, const QString &Serie_Lote,
                                              int ID_Lote);

// The lot whose standard certificate applies to the lot of the current company: its series
// followed by its number with at least six digits ("A000123"), or an empty text.
QString Retornar_Lote_Origem_do_Certificado(const QString &Serie_Lote, int ID_Lote);

// The certificate register's limit check: the first of the thirty properties outside the
// quality's limits as a message ("Ferro (Fe) fora do limite mínimo estabelecido"), or an
// empty text. Limites holds each property's minimum and maximum in the order of
// Colunas_Limites_Qualidade(), Valores the certificate's values in the order of
// Colunas_Propriedades_Certificado(); nulls are 0, a limit of 0 or less is no limit, and
// decimals are compared at three places rounded half to even.
QString Verificar_Limites_Qualidade(const QList<vx::Decimal> &Limites, const QList<vx::Decimal> &Valores);
// The limit columns of CQ_Qualidade_Material (minimum, maximum of each property) and the
// value columns of CQ_Certificado, both in checking order.
QStringList Colunas_Limites_Qualidade();
QStringList Colunas_Propriedades_Certificado();

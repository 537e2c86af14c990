#pragma once
// Whether a lot's standard quality certificate meets the material quality a sales-order
// item asks for, before the lot is reserved, destined or separated for that item.

#include <QString>

// The first property of the certificate outside the quality's limits as a message (e.g.
// "Carbono (C) fora do limite máximo estabelecido"), the missing-certificate message, or
// an empty text when the lot may be used.
QString Validar_Certificado_Qualidade_do_Lote(int ID_Pedido_Venda, int ID_Pedido_Venda_Item, const QString &Serie_Lote,
                                              int ID_Lote);

// The lot whose standard certificate applies to the lot of the current company: its series
// followed by its number with at least six digits ("A000123"), or an empty text.
QString Retornar_Lote_Origem_do_Certificado(const QString &Serie_Lote, int ID_Lote);

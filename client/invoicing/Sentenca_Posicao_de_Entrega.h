#pragma once
// The delivery position's base select (every open delivery of the company's approved orders,
// with what production, separation, expedition and reservations hold for it) and its order,
// shared by the filter dialog, the window and the benchmark of the daily searches. Each
// sub-select of a delivery is one look-up of the indexes on (order, item, delivery date).

#include <QString>

// A delivery's own rows in the table under Alias: same order, item and delivery date as A.
QString Da_Entrega_Posicao(const QString &Alias);
QString Sentenca_Posicao_de_Entrega(int Empresa);
QString Ordem_Posicao_de_Entrega();

#pragma once
// The select of the purchase order search's tree (approved and partly received orders of the
// company, each item with what is still to receive), shared by the search window and the
// benchmark of the daily searches; the caller appends its conditions and the order.

#include <QString>

QString Sentenca_Arvore_CO_Pedido(int Empresa);
QString Ordem_Arvore_CO_Pedido();

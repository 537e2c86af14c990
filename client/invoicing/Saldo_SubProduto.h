#pragma once
// The available balance of a by-product: what lies in stock for it less what loadings and
// released expeditions already hold. The invoice finalisation and the loading finalisation
// both check their quantities against it.

#include "platform/format/Decimal.h"

// ID_Entrada_Saida: the exit operation of the item (0 for none); only 124 S and 125 S change
// which lots count (received for processing under 901 E or 924 E and owned by Proprietario).
// ID_Carregamento_Desconsiderar: a loading whose own quantities are not taken off (0 for none).
vx::Decimal Retornar_Saldo_SubProduto(int ID_Produto, int ID_Entrada_Saida, int Proprietario, int ID_Carregamento_Desconsiderar);

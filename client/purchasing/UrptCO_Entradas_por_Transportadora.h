#pragma once
// "Posição de Entradas por Transportador" on A4 portrait: the receipts of the carrier filter
// (a clone of its cursor), each carrier on a page of its own with the sums of value, freight,
// insurance and freight cost under it, and the same sums of all at the end.

#include "client/purchasing/Relatorios_Recebimento.h"

class TrptCO_Entradas_por_Transportadora : public TRelatorio_Recebimento {
public:
    TrptCO_Entradas_por_Transportadora();

protected:
    QString Empresa() const override;
};

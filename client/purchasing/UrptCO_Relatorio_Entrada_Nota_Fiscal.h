#pragma once
// "Relatório de Entrada de Notas Fiscais" on A4 landscape: the receipts of the window's filter (a
// clone of its cursor) with their dates, supplier, operation, invoice, weight, value and first
// due date, and the sums of weight and value at the end.

#include "client/purchasing/Relatorios_Recebimento.h"

class TrptCO_Relatorio_Entrada_Nota_Fiscal : public TRelatorio_Recebimento {
public:
    TrptCO_Relatorio_Entrada_Nota_Fiscal();

protected:
    QString Empresa() const override;
};

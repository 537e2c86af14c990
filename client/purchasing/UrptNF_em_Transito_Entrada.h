#pragma once
// "Notas Fiscais em Trânsito de Entrada" on A4 portrait: the rows of the in-transit window (a
// clone of its cursor, so in the grid's order) under the current company's name. Its preview
// exports them to a spreadsheet only.

#include "client/purchasing/Relatorios_Recebimento.h"

class TrptNF_em_Transito_Entrada : public TRelatorio_Recebimento {
public:
    TrptNF_em_Transito_Entrada();

protected:
    QString Empresa() const override;
};

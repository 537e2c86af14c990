#pragma once
// "Relatório de Consumo por Matéria Prima" on A4 landscape: the quantity sold per month out of
// each raw-material lot (a clone of the window's cursor).

#include "client/purchasing/Relatorios_Recebimento.h"

class TrptCO_Consumo_por_Materia_Prima : public TRelatorio_Recebimento {
public:
    TrptCO_Consumo_por_Materia_Prima();

protected:
    QString Empresa() const override { return Nome_Fantasia_Empresa_Recebimento(); }
};

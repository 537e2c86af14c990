#pragma once
// "Materiais de Terceiros - Notas Fiscais Recebidas (Materiais Detalhados)" on A4 landscape: the
// received lots of the owner (a clone of the window's cursor) under the owner's name and the
// period; no totals.

#include "client/purchasing/Relatorios_Recebimento.h"

class TrptCO_Materiais_Terceiros_NF_Recebidas : public TRelatorio_Recebimento {
public:
    TrptCO_Materiais_Terceiros_NF_Recebidas();

    QString Periodo_Emissao, Proprietario_Lote;

protected:
    // The company's own third party's trade name.
    QString Empresa() const override;
};

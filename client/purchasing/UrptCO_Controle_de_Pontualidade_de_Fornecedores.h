#pragma once
// "Controle de Pontualidade de Fornecedores" on A4 landscape: the rows of the punctuality window
// (a clone of its cursor) under the operation type and period it was asked for, in tonnes.

#include "client/purchasing/Relatorios_Recebimento.h"

class TrptCO_Controle_de_Pontualidade_de_Fornecedores : public TRelatorio_Recebimento {
public:
    TrptCO_Controle_de_Pontualidade_de_Fornecedores();

    QString Tipo_Operacao, Periodo;

protected:
    QString Empresa() const override;
    QString Titulo() const override;
};

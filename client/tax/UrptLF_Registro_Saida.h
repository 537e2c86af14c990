#pragma once
// TrptLF_Registro_Saida ("Registro de Saídas", model P2): two lines per outgoing document, ICMS
// and IPI, with the base and tax of the operations with debit, the exempt and other amounts,
// and the totals of the period.

#include "client/tax/UrptLF_Registro_Entrada_Saida.h"

class TrptLF_Registro_Saida : public Listagem_Livro_Fiscal {
public:
    explicit TrptLF_Registro_Saida(QWidget *owner = nullptr);

    vx::Decimal Somatoria_Valor_Total_NF;
    Totais_Imposto_Livro Somatoria_ICMS, Somatoria_IPI;

    // Adds one tax of a row to its totals (Valor_Total_NF the row's accounting value).
    void Totalizar(Totais_Imposto_Livro &Totais, const Valores_Imposto_Livro &Row, int Status, const vx::Decimal &Valor_Total_NF) const;
};

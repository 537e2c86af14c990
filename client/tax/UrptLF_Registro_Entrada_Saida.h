#pragma once
// TrptLF_Registro_Entrada_Saida ("Registro de Entradas", model P1/A): one block of lines per
// incoming document, its ICMS and IPI split by tax code (1 with credit, 2 exempt or not taxed,
// 3 other), and the totals of the period per tax and code.

#include "client/tax/Listagem_Livro_Fiscal.h"

#include "platform/format/Decimal.h"

// The amounts of one tax of a row and the code rule of its lines.
struct Valores_Imposto_Livro {
    vx::Decimal Base, Valor, Isento, Outros, Alternativo_Base, Alternativo_Valor;
    // At least two of tax, exempt and other are positive: code 1 with the other two on lines below.
    bool Varios_Codigos() const;
    // "1", "2", "3" or empty; the amount of the base cell in Base_Celula.
    QString Codigo(vx::Decimal &Base_Celula) const;
    // The amounts of the tax ("ICMS" or "IPI") of the row being printed.
    static Valores_Imposto_Livro Ler(const vx::report::ReportContext &Linha, const QString &Imposto);
};

struct Totais_Imposto_Livro {
    vx::Decimal Base, Valor, Isento, Outros;
};

class TrptLF_Registro_Entrada_Saida : public Listagem_Livro_Fiscal {
public:
    explicit TrptLF_Registro_Entrada_Saida(QWidget *owner = nullptr);

    vx::Decimal Somatoria_Valor_Total_NF;
    Totais_Imposto_Livro Somatoria_ICMS, Somatoria_IPI;

    // Adds one tax of a row to its totals (Valor_Total_NF the row's accounting value).
    void Totalizar(Totais_Imposto_Livro &Totais, const Valores_Imposto_Livro &Row, int Status, const vx::Decimal &Valor_Total_NF) const;

private:
    void Zerar_Totais();
    Valores_Imposto_Livro icms_, ipi_;
};

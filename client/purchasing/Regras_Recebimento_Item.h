#pragma once
// The rules of a receipt line that need no server: the three-decimal comparisons, the
// discount limit and its two forms, the quantity limits of a lot line, the weight tolerance
// of the technical sheet and its message. The receipt item window asks them; they are tested
// without it.

#include "platform/format/Decimal.h"

#include <QString>

#include <functional>
#include <optional>

namespace vx::compras {

// Rounded to 3 decimals, ties to even: each side of a comparison of the line is taken so.
Decimal Tres_Casas(const Decimal &Valor);

// The discount value of a line: empty when accepted, else the refusal (below 0, or above 10%
// of price × quantity).
QString Verificar_Valor_Desconto(const Decimal &Desconto, const Decimal &Preco, const Decimal &Quantidade);
// The percent a discount value is of price × quantity, and the value of a percent; nullopt
// when any of the three is not above 0 (the other form is then left as it is).
std::optional<Decimal> Percentual_do_Desconto(const Decimal &Desconto, const Decimal &Preco, const Decimal &Quantidade);
std::optional<Decimal> Valor_do_Desconto(const Decimal &Percentual, const Decimal &Preco, const Decimal &Quantidade);
// The highest percent the percent edit takes.
inline constexpr int kPerc_Desconto_Maximo = 10;

// The net and gross quantities of a line: empty when accepted. A lot line of a product outside
// subgroup 8 takes at most 40 of each; the gross never below the net.
QString Verificar_Quantidades(bool Produto_SubGrupo_8, bool Com_Lote, const Decimal &Liquida, const Decimal &Bruta);

// Whether the net quantity lies outside the technical sheet's weight per piece (kg) for the
// pieces received, 0.3% either way; a weight of 0 has no tolerance to check.
bool Peso_Fora_da_Tolerancia(const Decimal &Quantidade, int Pecas, const Decimal &Peso_por_Peca);
// The warning of a weight outside the tolerance: the question for a user allowed to receive
// it anyway, else the refusal.
QString Texto_Peso_por_Peca(int Posicao, const Decimal &Quantidade, const Decimal &Peso_por_Peca, bool Autorizado);

// The order types received into the company named by the current company's company-51 parameter.
inline bool Tipo_Pedido_da_Empresa_51(int Tipo)
{
    return Tipo == 3 || Tipo == 4 || Tipo == 9 || Tipo == 10;
}

// A child lot the confirmation of a line created: withdrawn when the scope ends before the
// line was saved (a later check refused, the user answered No, the apply was refused).
class Lote_Filho_Pendente {
public:
    using Retirar = std::function<void(const QString &Serie, qint64 Lote)>;
    explicit Lote_Filho_Pendente(Retirar Retirar) : retirar_(std::move(Retirar)) {}
    ~Lote_Filho_Pendente();
    Lote_Filho_Pendente(const Lote_Filho_Pendente &) = delete;
    Lote_Filho_Pendente &operator=(const Lote_Filho_Pendente &) = delete;

    void Criado(const QString &Serie, qint64 Lote);
    void Gravado() { lote_ = 0; } // the line keeps it
    bool Pendente() const { return lote_ > 0; }

private:
    Retirar retirar_;
    QString serie_;
    qint64 lote_ = 0;
};

} // namespace vx::compras

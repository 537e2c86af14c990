/*
 * Judges a receipt line's discount, quantities and weight by arithmetic on the values passed in.
 * The functions named Verificar answer an empty text when the value is accepted and the refusal to
 * show otherwise, so a caller tests for emptiness. The class at the end is the one piece with
 * state: it holds a newly created child lot and hands it to the withdrawal callback on
 * destruction, unless Gravado was called first.
 */
#include "client/purchasing/Regras_Recebimento_Item.h"

#include "platform/format/Format.h"
#include "platform/widgets/Application.h"

namespace vx::compras {

Decimal Tres_Casas(const Decimal &Valor)
{
    return Valor.round(3, Rounding::HalfEven);
}

QString Verificar_Valor_Desconto(const Decimal &Desconto, const Decimal &Preco, const Decimal &Quantidade)
{
    // Rounding comes before the test, so -0.0004 counts as 0 and passes.
    if (Tres_Casas(Desconto) < Decimal(0))
        return QStringLiteral("O Valor do Desconto não pode ser menor que 0");
    // With price 2 and quantity 50 the limit is 10.000: a discount of 10.0005 rounds to 10.000 and
    // passes, while 10.0006 becomes 10.001 and is refused.
    if (Tres_Casas(Desconto) > Tres_Casas(Preco * Quantidade * Decimal::fromString(u"0.1")))
        return QStringLiteral("O Valor do Desconto não pode ser maior que 10%!");
    return {};
}

std::optional<Decimal> Percentual_do_Desconto(const Decimal &Desconto, const Decimal &Preco, const Decimal &Quantidade)
{
    // Requiring price and quantity above 0 also keeps the divisor below from being 0.
    if (Quantidade <= Decimal(0) || Preco <= Decimal(0) || Desconto <= Decimal(0))
        return std::nullopt;
    return (Desconto * Decimal(100)).divide(Preco * Quantidade, 10);
}

std::optional<Decimal> Valor_do_Desconto(const Decimal &Percentual, const Decimal &Preco, const Decimal &Quantidade)
{
    if (Quantidade <= Decimal(0) || Preco <= Decimal(0) || Percentual <= Decimal(0))
        return std::nullopt;
    return (Quantidade * Preco * Percentual).divide(Decimal(100), 10);
}

QString Verificar_Quantidades(bool Produto_SubGrupo_8, bool Com_Lote, const Decimal &Liquida, const Decimal &Bruta)
{
    const Decimal maximo(40);
    // Exactly 40 still passes, and either quantity above it is enough to refuse.
    if (!Produto_SubGrupo_8 && Com_Lote && (Liquida > maximo || Bruta > maximo))
        return QStringLiteral("Impossível realizar esta operação! Quantidades não podem exceder a Máxima permitida para este processo!");
    if (Bruta < Liquida)
        return QStringLiteral("Qtde. Recebida Maior que a Qtde. Bruta Recebida!");
    return {};
}

bool Peso_Fora_da_Tolerancia(const Decimal &Quantidade, int Pecas, const Decimal &Peso_por_Peca)
{
    if (Peso_por_Peca <= Decimal(0))
        return false;
    const Decimal q = Tres_Casas(Quantidade);
    const Decimal folga = Peso_por_Peca * Decimal::fromString(u"0.003");
    // Dividing by 1000 brings the sheet's weight to the quantity's unit: 10 pieces at 500 have a
    // margin of 1.5 each, so 4.985 to 5.015 is accepted, both ends included.
    const Decimal minimo = Tres_Casas((Decimal(Pecas) * (Peso_por_Peca - folga)).divide(Decimal(1000), 10));
    const Decimal maximo = Tres_Casas((Decimal(Pecas) * (Peso_por_Peca + folga)).divide(Decimal(1000), 10));
    return q < minimo || q > maximo;
}

QString Texto_Peso_por_Peca(int Posicao, const Decimal &Quantidade, const Decimal &Peso_por_Peca, bool Autorizado)
{
    const QString formato = QStringLiteral("#,##0.000");
    return QStringLiteral("Item: ") + QStringLiteral("%1").arg(Posicao, 3, 10, QLatin1Char('0')) + QStringLiteral(" - Peso informado ")
           + vx::formatFloat(formato, Quantidade) + QStringLiteral(" difere do peso por peça da Ficha Técnica ")
           + vx::formatFloat(formato, Peso_por_Peca) + QStringLiteral("\r")
           + (Autorizado ? QStringLiteral("Confirma mesmo assim o Recebimento deste item?")
                         : QStringLiteral("Apenas usuários autorizados podem efetuar o Recebimento com o peso por peça diferente do permitido na FT"));
}

Lote_Filho_Pendente::~Lote_Filho_Pendente()
{
    // A destructor throws nothing: a failure of the withdrawal is shown as any handler's.
    if (lote_ > 0 && retirar_)
        vx::guarded([this] { retirar_(serie_, lote_); });
}

// Replaces the pair held; a lot of 0 or below leaves the destructor nothing to withdraw.
void Lote_Filho_Pendente::Criado(const QString &Serie, qint64 Lote)
{
    serie_ = Serie;
    lote_ = Lote;
}

} // namespace vx::compras

// The rules of a receipt line without the window: the three-decimal rounding, the discount
// limit and its two forms, the quantity limits, the weight tolerance and its message, and the
// withdrawal of a child lot the line did not keep.

#include "client/purchasing/Regras_Recebimento_Item.h"

#include <gtest/gtest.h>

using namespace vx::compras;
using vx::Decimal;

namespace {

// Parses a literal into an exact decimal. A value such as 4.9845 has no exact binary form, so as a
// double it would not be a true tie.
Decimal d(const char *texto)
{
    return Decimal::fromString(QString::fromLatin1(texto));
}

} // namespace

// 4.9845 lies halfway between 4.984 and 4.985 and goes to the even 4; 4.9855 goes up to the even
// 6. -0.0005 is a tie as well and ends at zero. 5.0151 is no tie and simply goes to the nearest.
TEST(Regras_Recebimento_Item, ThreeDecimals_TiesGoToTheEvenDigit)
{
    EXPECT_EQ(Tres_Casas(d("4.9845")), d("4.984"));
    EXPECT_EQ(Tres_Casas(d("4.9855")), d("4.986"));
    EXPECT_EQ(Tres_Casas(d("-0.0005")), d("0"));
    EXPECT_EQ(Tres_Casas(d("5.0151")), d("5.015"));
}

// One discount case; an empty refusal text means that the value is accepted.
struct CasoDesconto {
    const char *desconto, *preco, *quantidade, *recusa;
};

class Desconto : public ::testing::TestWithParam<CasoDesconto> {};

// The gross here is 100.00 x 10.000 = 1000, so the highest discount is 100.00 and one cent more is
// refused.
TEST_P(Desconto, TheValueIsAcceptedUpToTenPercentOfTheGross)
{
    const CasoDesconto &c = GetParam();
    EXPECT_EQ(Verificar_Valor_Desconto(d(c.desconto), d(c.preco), d(c.quantidade)), QString::fromUtf8(c.recusa));
}

INSTANTIATE_TEST_SUITE_P(Casos, Desconto,
                         ::testing::Values(CasoDesconto{"100.00", "100.00", "10.000", ""},
                                           CasoDesconto{"100.01", "100.00", "10.000", "O Valor do Desconto não pode ser maior que 10%!"},
                                           CasoDesconto{"-0.01", "100.00", "10.000", "O Valor do Desconto não pode ser menor que 0"},
                                           CasoDesconto{"0", "100.00", "10.000", ""},
                                           // Half a mill below zero rounds to zero.
                                           CasoDesconto{"-0.0004", "100.00", "10.000", ""}));

// On a gross of 1000, a discount of 100 is 10 percent and 5 percent is 50. A zero price, quantity
// or percentage counts as not given, and the result is then empty instead of a division by zero or
// a discount of nothing.
TEST(Regras_Recebimento_Item, DiscountForms_ValueToPercentAndBack_NoneWithoutAllThree)
{
    EXPECT_EQ(*Percentual_do_Desconto(d("100.00"), d("100.00"), d("10.000")), d("10"));
    EXPECT_EQ(*Valor_do_Desconto(d("5"), d("100.00"), d("10.000")), d("50"));
    EXPECT_FALSE(Percentual_do_Desconto(d("100"), d("0"), d("10")));
    EXPECT_FALSE(Valor_do_Desconto(d("5"), d("100"), d("0")));
    EXPECT_FALSE(Valor_do_Desconto(d("0"), d("100"), d("10")));
}

// One quantity case: whether the product is of subgroup 8, whether the line has a lot, the net and
// gross quantities, and the refusal, empty when accepted.
struct CasoQuantidade {
    bool subgrupo8, lote;
    const char *liquida, *bruta, *recusa;
};

class Quantidades : public ::testing::TestWithParam<CasoQuantidade> {};

TEST_P(Quantidades, ALotLineTakesAtMostFortyOutsideSubgroup8_TheGrossNeverBelowTheNet)
{
    const CasoQuantidade &c = GetParam();
    EXPECT_EQ(Verificar_Quantidades(c.subgrupo8, c.lote, d(c.liquida), d(c.bruta)), QString::fromUtf8(c.recusa));
}

// Answers a net or a gross quantity above 40. The case of 39.000 net with 40.001 gross shows that
// the gross alone is enough to trigger it.
const char *const kLimite = "Impossível realizar esta operação! Quantidades não podem exceder a Máxima permitida para este processo!";
const char *const kBruta = "Qtde. Recebida Maior que a Qtde. Bruta Recebida!";

INSTANTIATE_TEST_SUITE_P(Casos, Quantidades,
                         ::testing::Values(CasoQuantidade{false, true, "40.000", "40.000", ""},
                                           CasoQuantidade{false, true, "40.001", "40.001", kLimite},
                                           CasoQuantidade{false, true, "39.000", "40.001", kLimite},
                                           CasoQuantidade{true, true, "40.001", "40.001", ""},
                                           CasoQuantidade{false, false, "40.001", "40.001", ""},
                                           CasoQuantidade{false, true, "40.000", "39.000", kBruta}));

struct CasoPeso {
    const char *quantidade;
    bool fora;
};

class Peso : public ::testing::TestWithParam<CasoPeso> {};

// 500 kg a piece, 10 pieces: 5 t within 0.3% either way.
TEST_P(Peso, TenPiecesOf500_WithinThreeTenthsOfAPercent)
{
    EXPECT_EQ(Peso_Fora_da_Tolerancia(d(GetParam().quantidade), 10, d("500")), GetParam().fora);
}

// The quantity is in tonnes and the piece weight in kilograms: 10 x 500 kg = 5 t, and 0.3% of that
// is 0.015 t. The limits 4.985 and 5.015 are still inside; one kilogram further is outside.
INSTANTIATE_TEST_SUITE_P(Casos, Peso,
                         ::testing::Values(CasoPeso{"4.985", false}, CasoPeso{"5.000", false}, CasoPeso{"5.015", false},
                                           CasoPeso{"4.984", true}, CasoPeso{"5.016", true}));

// Without a weight per piece the expected weight would be 0 and 99 would always be out of
// tolerance, so the check has to answer false first.
TEST(Regras_Recebimento_Item, NoWeightPerPiece_NothingToCheck)
{
    EXPECT_FALSE(Peso_Fora_da_Tolerancia(d("99"), 10, d("0")));
}

// The item number is padded to three digits (1 gives 001, 12 gives 012) and the weights take a
// decimal comma with three places. The last argument picks the ending: a question for an
// authorised user, a refusal for the others.
TEST(Regras_Recebimento_Item, WeightText_AsksTheAuthorisedUser_RefusesTheOthers)
{
    EXPECT_EQ(Texto_Peso_por_Peca(1, d("4.984"), d("500"), true),
              QStringLiteral("Item: 001 - Peso informado 4,984 difere do peso por peça da Ficha Técnica 500,000\r"
                             "Confirma mesmo assim o Recebimento deste item?"));
    EXPECT_EQ(Texto_Peso_por_Peca(12, d("4.984"), d("500"), false),
              QStringLiteral("Item: 012 - Peso informado 4,984 difere do peso por peça da Ficha Técnica 500,000\r"
                             "Apenas usuários autorizados podem efetuar o Recebimento com o peso por peça diferente do permitido na FT"));
}

// The withdrawal happens when the object goes out of scope, so each block is one life of it: no
// lot created, a lot created but not kept, and a lot kept after Gravado().
TEST(Regras_Recebimento_Item, ChildLot_WithdrawnUnlessTheLineKeptIt)
{
    // Declared outside the blocks because the callback writes to it while the objects are being
    // destroyed.
    QStringList retirados;
    const auto retirar = [&](const QString &serie, qint64 lote) { retirados << serie + QString::number(lote); };
    {
        Lote_Filho_Pendente nenhum(retirar);
    }
    {
        Lote_Filho_Pendente recusado(retirar);
        recusado.Criado(QStringLiteral("R"), 15301);
        EXPECT_TRUE(recusado.Pendente());
    }
    {
        Lote_Filho_Pendente gravado(retirar);
        gravado.Criado(QStringLiteral("R"), 15302);
        gravado.Gravado();
    }
    EXPECT_EQ(retirados, QStringList({"R15301"}));
}

// The title rules: the species' default account, the wallet groups and an amount's balance
// after an alteration.

#include "domain/Titulos.h"

#include <gtest/gtest.h>

namespace {

using vx::Decimal;

// Amounts are written as text so that they reach Decimal exactly, without passing through a binary
// floating-point number.
Decimal decimalDe(const char *texto)
{
    return Decimal::fromString(QString::fromLatin1(texto));
}

// The two lists together cover species 1 to 8, so moving one of them to the other account fails
// here.
TEST(Titulos, ReceivableSpeciesGoToAccount2_OthersTo3)
{
    for (int especie : {1, 2, 3, 8}) {
        EXPECT_TRUE(vx::domain::Especie_de_Contas_a_Receber(especie)) << especie;
        EXPECT_EQ(vx::domain::Conta_Padrao_da_Especie(especie), 2) << especie;
    }
    for (int especie : {4, 5, 6, 7}) {
        EXPECT_FALSE(vx::domain::Especie_de_Contas_a_Receber(especie)) << especie;
        EXPECT_EQ(vx::domain::Conta_Padrao_da_Especie(especie), 3) << especie;
    }
}

TEST(Titulos, Groups1_10And11AreTheWallet)
{
    // Running from 0 to 12 also tries the neighbours 0, 2, 9 and 12, which a range test written by
    // mistake would let in.
    for (int grupo = 0; grupo <= 12; ++grupo)
        EXPECT_EQ(vx::domain::Grupo_em_Carteira(grupo), grupo == 1 || grupo == 10 || grupo == 11) << grupo;
}

struct Caso_Saldo {
    const char *anterior, *saldo, *novo;
    const char *esperado; // nullptr: refused
};

TEST(Titulos, BalanceAfterAlteration_KeepsTheSettledPart)
{
    // In the last case 3.996 is settled. It rounds to 4.00, and so does the new 3.999, so the
    // change is accepted, and the balance is 3.999 - 3.996 = 0.003.
    const Caso_Saldo casos[] = {
        {"10.00", "6.00", "12.00", "8.00"},  // 4,00 settled stays settled
        {"10.00", "6.00", "3.00", nullptr},  // below the settled part
        {"10.00", "6.00", "4.00", "0.00"},   // exactly the settled part
        {"10.00", "10.00", "0.00", "0.00"},  // nothing settled: any new value
        {"0.00", "0.00", "7.35", "7.35"},
        {"10.00", "6.004", "3.999", "0.003"}, // two decimals decide, the balance is exact
    };
    for (const Caso_Saldo &c : casos) {
        const std::optional<Decimal> saldo = vx::domain::Saldo_apos_Alteracao(decimalDe(c.anterior), decimalDe(c.saldo), decimalDe(c.novo));
        // A refused case has no expected text, so the null pointer must be caught before decimalDe
        // would read it.
        if (!c.esperado) {
            EXPECT_FALSE(saldo.has_value()) << c.novo;
        } else {
            // ASSERT rather than EXPECT: it leaves the test when there is no balance, before the
            // next line dereferences the optional.
            ASSERT_TRUE(saldo.has_value()) << c.novo;
            EXPECT_EQ(*saldo, decimalDe(c.esperado)) << c.novo;
        }
    }
}

TEST(Titulos, KindsThatBringATitleIn_TheirSpeciesAndSide)
{
    struct Caso {
        int kind, especie;
        bool debito;
    };
    // Kinds 4 and 29 settle or reactivate a title and create none, so they expect species 0 and,
    // with it, no debit.
    const Caso casos[] = {{13, 4, true}, {14, 8, false}, {22, 2, false}, {2, 3, false}, {20, 6, true}, {4, 0, false}, {29, 0, false}};
    for (const Caso &c : casos) {
        EXPECT_EQ(vx::domain::Especie_Incluida_pelo_Tipo(c.kind), c.especie) << c.kind;
        EXPECT_EQ(vx::domain::Inclusao_de_Titulo_a_Debito(c.kind), c.debito) << c.kind;
    }
}

} // namespace

// Each case divides days x rate x balance by 3000. Seven days at 2.5 % on 1234.57 give 21604.975 /
// 3000 = 7.2016..., so 7.20; the half day at noon makes 10.5 days and 10.50.
TEST(Titulos, LateInterest_DaysTimesTheMonthlyRateRoundedOnce)
{
    const QDate vencimento(2024, 3, 1);
    const struct {
        QDateTime base;
        const char *percentual, *saldo, *juros;
    } casos[] = {
        {QDateTime(QDate(2024, 3, 11), QTime(0, 0)), "3", "1000.00", "10.00"},
        {QDateTime(QDate(2024, 3, 8), QTime(0, 0)), "2.5", "1234.57", "7.20"},
        {QDateTime(QDate(2024, 3, 11), QTime(12, 0)), "3", "1000.00", "10.50"},
        {QDateTime(QDate(2024, 3, 2), QTime(0, 0)), "1", "10.00", "0.00"},  // 0,0033...
        {QDateTime(QDate(2024, 3, 2), QTime(0, 0)), "1", "15.15", "0.01"},  // 0,00505, half up
    };
    for (const auto &c : casos) {
        // Names the failing case by its expected interest, since the cases carry no name.
        SCOPED_TRACE(c.juros);
        EXPECT_EQ(vx::domain::Juros_por_Atraso(c.base, vencimento, decimalDe(c.percentual), decimalDe(c.saldo)), decimalDe(c.juros));
    }
}

// The value and taxes of one invoice line, case by case: pieces, destination 5's deduction, the
// IPI inside the ICMS base, the customer abroad, the processing re-entry, the freight and
// insurance shares, the reduced base and an invoice's line kept in cents.

#include "domain/Valores_Item_NF.h"

#include <gtest/gtest.h>

namespace {

using vx::Decimal;
using vx::domain::Item_NF;

Decimal dec(const char *texto)
{
    return Decimal::fromString(QString::fromLatin1(texto));
}

// The six expected values share one type, so the compiler does not notice two of them swapped; a
// new case must keep the order given below.
struct Caso_Item_NF {
    const char *nome;
    Item_NF item;
    // Expected, to the cent: products value, value, IPI, ICMS base, ICMS, total.
    const char *produtos, *valor, *ipi, *baseIcms, *icms, *total;
};

// Sets the five inputs that the cases vary most and leaves the others at their defaults: no
// pieces, freight, insurance or expenses, and each flag off.
Item_NF itemNF(const char *quantidade, const char *preco, const char *ipi, const char *icms, const char *reducao)
{
    Item_NF i;
    i.Quantidade = dec(quantidade);
    i.Preco_Unitario = dec(preco);
    i.Aliquota_IPI = dec(ipi);
    i.Aliquota_ICMS = dec(icms);
    i.Reducao_ICMS = dec(reducao);
    return i;
}

// Takes the item by value and returns the changed copy, so a case can state its one difference
// inside the table's initializer.
template <typename F>
Item_NF com(Item_NF i, F &&mudar)
{
    mudar(i);
    return i;
}

TEST(Valores_Item_NF, EachRuleOfTheLine)
{
    // The first case traced: 2 x 1000 = 2000, of which 5 % IPI is 100. The base 2000 less 10 % is
    // 1800, 18 % of it is 324, and the total is 2000 + 100, because the ICMS is not added to it.
    const Caso_Item_NF casos[] = {
        {"plain: 2 t at 1.000, ICMS 18 % less 10 %, IPI 5 %", itemNF("2", "1000", "5", "18", "10"),
         "2000", "2000", "100", "1800", "324", "2100"},
        {"pieces are the quantity when given", com(itemNF("2", "100", "0", "0", "0"), [](Item_NF &i) { i.Pecas = 3; }),
         "300", "300", "0", "300", "0", "300"},
        {"destination 5 takes 7 % before the taxes", com(itemNF("1", "1000", "10", "18", "0"), [](Item_NF &i) { i.ID_Destino_Venda = 5; }),
         "1000", "930", "93", "930", "167.4", "1023"},
        {"destination 2/3: IPI and other expenses in the base, the base is the total",
         com(itemNF("1", "1000", "10", "18", "0"), [](Item_NF &i) {
             // The base is 1000 + 100 of IPI + 50 of expenses = 1150, and 18 % of it is 207. As
             // the base is the total here, the expenses reach the total too.
             i.Base_ICMS_com_IPI = true;
             i.Outras_Despesas = 50;
         }),
         "1000", "1000", "100", "1150", "207", "1150"},
        {"customer abroad: the ICMS inside its own base", com(itemNF("1", "1000", "0", "18", "0"), [](Item_NF &i) { i.Exterior = true; }),
         "1000", "1000", "0", "1219.51", "219.51", "1219.51"},
        {"customer abroad: the IPI is in the base too", com(itemNF("1", "1000", "10", "12", "0"), [](Item_NF &i) { i.Exterior = true; }),
         "1000", "1000", "100", "1250", "150", "1250"},
        {"processing re-entry: ICMS on the inputs' share only",
         com(itemNF("1", "1000", "0", "12", "0"), [](Item_NF &i) { i.Perc_Insumos_Beneficiamento = 40; }),
         "1000", "1000", "0", "400", "48", "1000"},
        {"freight and insurance shares carry IPI and ICMS, not the line's total",
         com(itemNF("1", "1000", "10", "12", "0"), [](Item_NF &i) {
             // The IPI is 10 % of 1000 + 100 + 50, so 115. The ICMS base is the same 1150 without
             // the IPI, and the total is 1000 + 115.
             i.Frete = 100;
             i.Seguro = 50;
         }),
         "1000", "1000", "115", "1150", "138", "1115"},
        {"destination 2/3 with the reduced base answered: the total carries it",
         com(itemNF("1", "1000", "0", "10", "20"), [](Item_NF &i) {
             // The base 1000 less 20 % is 800 and the ICMS 80 in this case and in the next; the
             // flag moves only the total, from 1000 to 800.
             i.Base_ICMS_com_IPI = true;
             i.Reduzir_Base_ICMS = true;
         }),
         "1000", "1000", "0", "800", "80", "800"},
        {"destination 2/3 without it: the total is the whole base",
         com(itemNF("1", "1000", "0", "10", "20"), [](Item_NF &i) { i.Base_ICMS_com_IPI = true; }),
         "1000", "1000", "0", "800", "80", "1000"},
        {"no ICMS rate: no ICMS, the base stays", itemNF("1.5", "10", "0", "0", "0"), "15", "15", "0", "15", "0", "15"},
        {"an invoice's line in cents: the taxes from the rounded value",
         com(itemNF("3.333", "1.23456", "5", "18", "0"), [](Item_NF &i) { i.Centavos_por_Etapa = true; }),
         "4.11", "4.11", "0.21", "4.11", "0.74", "4.32"},
    };
    // In the last case 3.333 x 1.23456 = 4.1147... is cut to 4.11 first. The taxes follow from
    // that: 0.2055 gives 0.21 and 0.7398 gives 0.74, and the total is 4.11 + 0.21.
    for (const Caso_Item_NF &c : casos) {
        SCOPED_TRACE(c.nome);
        const vx::domain::Valores_Item_NF v = vx::domain::Calcular_Valores_Item_NF(c.item);
        // Rounded here because cases without Centavos_por_Etapa return unrounded values, such as a
        // base of 1000 / 0.82. Deducao has no column of its own and shows through Valor.
        EXPECT_EQ(vx::domain::Centavos(v.Valor_Produtos), dec(c.produtos));
        EXPECT_EQ(vx::domain::Centavos(v.Valor), dec(c.valor));
        EXPECT_EQ(vx::domain::Centavos(v.Valor_IPI), dec(c.ipi));
        EXPECT_EQ(vx::domain::Centavos(v.Base_ICMS), dec(c.baseIcms));
        EXPECT_EQ(vx::domain::Centavos(v.Valor_ICMS), dec(c.icms));
        EXPECT_EQ(vx::domain::Centavos(v.Valor_Total), dec(c.total));
    }
}

// Rounded at each step an invoice's ICMS can differ by a cent from the one of the unrounded line;
// the invoice keeps the rounded steps.
TEST(Valores_Item_NF, CentsByStepRoundTheValueFirst)
{
    // Unrounded, half of 10.005 is 5.0025, which shows as 5.00. By steps, 10.005 first becomes
    // 10.01, whose half, 5.005, rounds up to 5.01.
    Item_NF i = itemNF("1", "10.005", "0", "50", "0");
    EXPECT_EQ(vx::domain::Centavos(vx::domain::Calcular_Valores_Item_NF(i).Valor_ICMS), dec("5")) << "50 % of 10,005";
    i.Centavos_por_Etapa = true;
    const vx::domain::Valores_Item_NF v = vx::domain::Calcular_Valores_Item_NF(i);
    // Compared without Centavos, so the test also proves that the function itself returned whole
    // cents.
    EXPECT_EQ(v.Valor, dec("10.01"));
    EXPECT_EQ(v.Valor_ICMS, dec("5.01")) << "50 % of 10,01";
}

} // namespace
